#pragma once
// The "Permissões..." entry: check, pick an employee, refuse the master, open the editor.
#include <QString>
#include <functional>

class QWidget;

// How the employee is picked; the small list by default. The employee search can take over
// later (true with the picked code and name).
using SeletorFuncionario = std::function<bool(QWidget* pai, int* codigo, QString* nome)>;
SeletorFuncionario& seletorFuncionarioPermissoes();

void abrirPermissoes(QWidget* pai);
