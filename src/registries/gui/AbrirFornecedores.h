#pragma once
// Entry points of the supplier windows for the dispatcher and other modules.
class QWidget;

void abrirFornecedoresPesquisa(QWidget* pai);
// Picking mode of the supplier search: true when a supplier was picked; it is then the current
// row of qFornecedores.
bool escolherFornecedor(QWidget* pai);
