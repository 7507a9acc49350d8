/*
 * Opens the supplier search modally, with ModoPesquisa 0 to browse or 1 to pick. A pick needs
 * ItemSelecionado 1 and a non-empty qFornecedores.
 */
#include "registries/gui/AbrirFornecedores.h"

#include "db/Dataset.h"
#include "db/TformBanco.h"
#include "registries/gui/uModuloFornecedoresPesquisa.h"

void abrirFornecedoresPesquisa(QWidget* pai)
{
    TformModuloFornecedoresPesquisa janela(pai);
    janela.ModoPesquisa = 0;
    janela.exec();
}

bool escolherFornecedor(QWidget* pai)
{
    TformModuloFornecedoresPesquisa janela(pai);
    janela.ModoPesquisa = 1;
    janela.exec();
    return janela.ItemSelecionado == 1 && !formBanco()->qFornecedores->vazio();
}
