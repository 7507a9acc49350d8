/*
 * The receivables browser built over the payables table via tabelaPagar().
 */
#include "finance/gui/uModuloPagar.h"

#include "finance/Parcelas.h"

TformModuloPagar::TformModuloPagar(QWidget* parent) : TformModuloReceber(tabelaPagar(), parent) {}
