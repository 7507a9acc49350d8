/*
 * The single-instalment receiving window constructed over tabelaPagar(), the payables table.
 */
#include "finance/gui/uModuloPagarPagar.h"

#include "finance/Parcelas.h"

TformModuloPagarPagar::TformModuloPagarPagar(QWidget* parent) : TformModuloReceberReceber(tabelaPagar(), parent) {}
