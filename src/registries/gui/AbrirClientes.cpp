/*
 * Opens the client, client group and company windows as modal dialogs. The client search runs with
 * ModoPesquisa 0 to browse, or with ModoPesquisa 1 to pick a client.
 */
#include "registries/gui/AbrirClientes.h"

#include "db/Dataset.h"
#include "db/TformBanco.h"
#include "registries/gui/uModuloClientesGrupos.h"
#include "registries/gui/uModuloClientesPesquisa.h"
#include "registries/gui/uModuloEmpresa.h"

void abrirClientesPesquisa(QWidget* pai)
{
    TformModuloClientesPesquisa janela(pai);
    janela.TituloTabela = QStringLiteral("Cliente");
    janela.ModoPesquisa = 0;
    janela.exec();
}

void abrirClientesGrupos(QWidget* pai)
{
    TformModuloClientesGrupos janela(true, pai);
    janela.exec();
}

void abrirEmpresa(QWidget* pai)
{
    TformModuloEmpresa janela(pai);
    janela.exec();
}

bool escolherCliente(QWidget* pai)
{
    TformModuloClientesPesquisa janela(pai);
    janela.ModoPesquisa = 1;
    janela.exec();
    // A pick counts only when the dialog set ItemSelecionado to 1 and qClientes still has a row to
    // stand on.
    return janela.ItemSelecionado == 1 && !formBanco()->qClientes->vazio();
}
