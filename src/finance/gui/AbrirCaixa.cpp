/*
 * Opens each cash window as a modal dialog on the stack, parented to pai; the dialog is destroyed
 * when exec returns.
 */
#include "finance/gui/AbrirCaixa.h"

#include "finance/gui/uModuloCaixaControle.h"
#include "finance/gui/uModuloCaixaControleHistorico.h"
#include "finance/gui/uModuloCaixaLivro.h"

void abrirJanelaCaixaControle(QWidget* pai)
{
    TformModuloCaixaControle janela(pai);
    janela.exec();
}

void abrirJanelaCaixaLivro(QWidget* pai)
{
    TformModuloCaixaLivro janela(pai);
    janela.exec();
}

void abrirJanelaCaixaHistorico(QWidget* pai)
{
    TformModuloCaixaControleHistorico janela(pai);
    janela.exec();
}
