#pragma once
// Entry points of the client, group and company windows for the dispatcher and other modules.
class QWidget;

void abrirClientesPesquisa(QWidget* pai);
void abrirClientesGrupos(QWidget* pai);
void abrirEmpresa(QWidget* pai);
// Picking mode of the client search: true when a client was picked; it is then the current row
// of qClientes.
bool escolherCliente(QWidget* pai);
