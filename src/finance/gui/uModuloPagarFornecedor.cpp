/*
 * The receivables-per-client window constructed over tabelaPagar(), the payables table.
 */
#include "finance/gui/uModuloPagarFornecedor.h"

#include "finance/Parcelas.h"

TformModuloPagarFornecedor::TformModuloPagarFornecedor(QWidget* parent) : TformModuloReceberCliente(tabelaPagar(), parent) {}
