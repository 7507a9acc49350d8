#pragma once
// What the receivables browser and the dispatcher table call to reach the receivable windows.
class QWidget;

// The instalment plan window; true when a plan was saved.
bool abrirReceberParcelas(QWidget* pai);
// The editor on a new instalment (codigo 0) or on an existing one; true when saved.
bool abrirReceberEditar(QWidget* pai, int codigo);
// Receiving one instalment: the permission, the open register and an instalment still owed are
// checked first (each refusal shows its message); true when money was received.
bool abrirReceberReceber(QWidget* pai, int codigo);
// Receiving from one client (already picked); true when something was received.
bool abrirReceberCliente(QWidget* pai, int cliente);
