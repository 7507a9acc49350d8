/*
 * Runs each staff pay window modally as a stack object with parent pai; the window is gone once
 * exec returns.
 */
#include "finance/gui/AbrirFuncionariosPagar.h"

#include "finance/gui/uModuloFuncionariosPagamentos.h"
#include "finance/gui/uModuloFuncionariosPagar.h"

void abrirFuncionariosPagar(QWidget* pai)
{
    TformModuloFuncionariosPagar janela(pai);
    janela.exec();
}

void abrirFuncionariosPagamentos(QWidget* pai)
{
    TformModuloFuncionariosPagamentos janela(pai);
    janela.exec();
}
