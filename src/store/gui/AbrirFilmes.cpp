/*
 * Each entry point builds its window on the stack, runs it modally with exec() and frees it on
 * return; the film search takes false only in picking mode.
 */
#include "store/gui/AbrirFilmes.h"

#include "db/Dataset.h"
#include "db/TformBancoExclusivo.h"
#include "store/gui/uFilmesPesquisa.h"
#include "store/gui/uGeneros.h"
#include "store/gui/uPrecos.h"

void abrirFilmesPesquisa(QWidget* pai)
{
    TformFilmesPesquisa janela(true, pai);
    janela.exec();
}

void abrirGeneros(QWidget* pai)
{
    TformGeneros janela(true, pai);
    janela.exec();
}

void abrirPrecos(QWidget* pai)
{
    TformPrecos janela(true, pai);
    janela.exec();
}

bool escolherFilme(QWidget* pai)
{
    TformFilmesPesquisa janela(false, pai);
    janela.exec();
    // A pick counts only when the window reports one and the shared qFilmes dataset is not empty,
    // since the caller reads the film from its current row.
    return janela.filmeEscolhido() && !formBancoExclusivo()->qFilmes->vazio();
}
