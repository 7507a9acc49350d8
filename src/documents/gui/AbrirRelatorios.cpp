#include "documents/gui/AbrirRelatorios.h"

#include "documents/gui/TformRelatorios.h"

void abrirRelatorioLocadora(const QString& caminhoRelativo, QWidget* pai)
{
    formRelatorios()->mostrarModelo(caminhoRelativo, pai);
}
