#include "documents/gui/AbrirRelatorios.h"

#include "documents/gui/TformRelatorios.h"

void abrirRelatorioLocadora(const QString& caminhoRelativo, QWidget* pai)
{
    formRelatorios()->mostrarModelo(caminhoRelativo, pai);
}

void abrirRelatorioModulo(const QString& caminhoRelativo, QWidget* pai, const QString& nomeDataset, Dataset* dataset)
{
    TformModuloRelatorios* r = formModuloRelatorios();
    r->limpar();
    if (dataset)
        r->adicionarDataset(nomeDataset, dataset);
    if (r->carregar(caminhoRelativo))
        r->mostrar(pai);
    r->limpar();
}
