#pragma once
// Dialogs of a designed fixed size that never squeeze their fields: where fonts or captions make
// the layout want more, the fixed size grows to what it wants.
#include <QSize>

class QWidget;

void tamanhoFixoQueCabe(QWidget* janela, const QSize& projetado);
