#include "store/gui/AbrirLocacao.h"

#include "store/gui/uDevolucao.h"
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
