#pragma once
// Entry points of the employee search for the dispatcher and other modules.
#include <QString>

class QWidget;

void abrirFuncionariosPesquisa(QWidget* pai);
// Picking mode: true with the picked employee's code and name; qFuncionarios then stands on him.
bool escolherFuncionarioPesquisa(QWidget* pai, int* codigo, QString* nome);
