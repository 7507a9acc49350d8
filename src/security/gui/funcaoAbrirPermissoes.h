#pragma once
// The "Permissões..." entry: check, pick an employee, refuse the master, open the editor.
// The employee is picked by ganchos().escolherFuncionario (the employee search, once it is
// plugged in) or else by the small list of names.
class QWidget;

void abrirPermissoes(QWidget* pai);
