/*
 * Each counter window is built on the stack for the given client and run modally, and its result
 * is read after exec() returns, before the window is destroyed at the end of the function.
 */
#include "store/gui/AbrirLocacao.h"

#include "store/gui/uLocacoesAtraso.h"

#include "store/gui/uDevolucao.h"
#include "store/gui/uLocacaoCancelar.h"
#include "store/gui/uLocacaoPesquisar.h"
#include "store/gui/uLocacao.h"

bool abrirLocacao(QWidget* pai, int cliente)
{
    TformLocacao janela(cliente, pai);
    janela.exec();
    return janela.confirmada();
}

bool abrirDevolucao(QWidget* pai, int cliente)
{
    TformDevolucao janela(cliente, pai);
    janela.exec();
    return janela.confirmada();
}

void abrirLocacaoPesquisar(QWidget* pai, std::function<void()> novaLocacao)
{
    TformLocacaoPesquisar janela(pai);
    // The callback must be in place before exec(), which returns only once the search window
    // closes.
    janela.novaLocacao = std::move(novaLocacao);
    janela.exec();
}

bool abrirLocacaoCancelar(QWidget* pai, int cliente)
{
    TformLocacaoCancelar janela(cliente, pai);
    janela.exec();
    return janela.cancelou();
}

void abrirLocacoesAtraso(QWidget* pai)
{
    TformLocacoesAtraso janela(pai);
    janela.exec();
}
