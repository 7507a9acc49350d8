/*
 * Fixes a window at its designed size, grown in either dimension to the layout's total size hint
 * wherever that hint is larger.
 */
#include "widgets/TamanhoFixo.h"

#include <QLayout>
#include <QWidget>

void tamanhoFixoQueCabe(QWidget* janela, const QSize& projetado)
{
    janela->ensurePolished(); // the style's fonts and margins count
    QSize tamanho = projetado;
    if (QLayout* l = janela->layout()) {
        l->activate();
        tamanho = tamanho.expandedTo(l->totalSizeHint());
    }
    janela->setFixedSize(tamanho);
}
