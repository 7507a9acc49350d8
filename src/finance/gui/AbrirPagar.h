#pragma once
// What the payables browser and the dispatcher table call to reach the payable windows.
class QWidget;

// "Contas a Pagar...": the browser, modally.
void abrirJanelaPagar(QWidget* pai);
// The instalment plan window; true when a plan was saved.
bool abrirPagarParcelas(QWidget* pai);
// The editor on a new instalment (codigo 0) or on an existing one; true when saved.
bool abrirPagarEditar(QWidget* pai, int codigo);
// Paying one instalment: the permission, the open register and an instalment still owed are
// checked first (each refusal shows its message); true when money was paid.
bool abrirPagarPagar(QWidget* pai, int codigo);
// Paying one supplier (already picked); true when something was paid.
bool abrirPagarFornecedor(QWidget* pai, int fornecedor);
// "Balanço Receber/Pagar...".
void abrirBalancoReceberPagar(QWidget* pai);
