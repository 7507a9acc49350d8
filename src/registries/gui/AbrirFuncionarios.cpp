#include "registries/gui/AbrirFuncionarios.h"

#include "db/Dataset.h"
#include "db/TformBanco.h"
#include "registries/gui/uModuloFuncionariosPesquisa.h"

namespace {
// The search filters the shared employee query; other windows look names up in it, so it goes
// back to every employee when the search closes.
void restaurarFuncionarios(int codigo)
{
    Dataset* f = formBanco()->qFuncionarios;
    f->setSql(QStringLiteral("SELECT * FROM FUNCIONARIOS ORDER BY FUN_CODIGO"));
    f->abrir();
    if (codigo > 0)
        f->localizar(QStringLiteral("FUN_CODIGO"), codigo);
}
} // namespace

void abrirFuncionariosPesquisa(QWidget* pai)
{
    {
        TformModuloFuncionariosPesquisa janela(pai);
        janela.ModoPesquisa = 0;
        janela.exec();
    }
    restaurarFuncionarios(0);
}

bool escolherFuncionarioPesquisa(QWidget* pai, int* codigo, QString* nome)
{
    int c = 0;
    QString n;
    {
        TformModuloFuncionariosPesquisa janela(pai);
        janela.ModoPesquisa = 1;
        janela.exec();
        Dataset* f = formBanco()->qFuncionarios;
        if (janela.ItemSelecionado == 1 && !f->vazio()) {
            c = f->valor(QStringLiteral("FUN_CODIGO")).toInt();
            n = f->texto(QStringLiteral("FUN_NOME"));
        }
    }
    restaurarFuncionarios(c);
    if (c <= 0)
        return false;
    *codigo = c;
    *nome = n;
    return true;
}
