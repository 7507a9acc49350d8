/*
 * The instalment-plan window constructed over tabelaPagar(), the payables table.
 */
#include "finance/gui/uModuloPagarParcelas.h"

#include "finance/Parcelas.h"

TformModuloPagarParcelas::TformModuloPagarParcelas(QWidget* parent) : TformModuloReceberParcelas(tabelaPagar(), parent) {}
