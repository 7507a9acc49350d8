/*
 * Shows the generator window modally over the given parent until closed.
 */
#include "booklets/gui/AbrirGerador.h"

#include "booklets/gui/uProgramaGerador.h"

void abrirGeradorFinanceiro(QWidget* pai)
{
    TformProgramaGerador janela(pai);
    janela.exec();
}
