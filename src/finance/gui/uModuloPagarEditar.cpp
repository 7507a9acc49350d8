/*
 * The receivable editor constructed over tabelaPagar(), the payables table.
 */
#include "finance/gui/uModuloPagarEditar.h"

#include "finance/Parcelas.h"

TformModuloPagarEditar::TformModuloPagarEditar(QWidget* parent) : TformModuloReceberEditar(tabelaPagar(), parent) {}
