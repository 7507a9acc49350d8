/*
 * Shows the list import dialog modally and returns when it closes.
 */
#include "registries/gui/AbrirImportarLista.h"

#include "registries/gui/uModuloImportarDadosLista.h"

void abrirImportarDadosLista(QWidget* pai)
{
    TformModuloImportarDadosLista janela(pai);
    janela.exec();
}
