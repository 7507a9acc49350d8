#pragma once

class QObject;

// Called first in a window's destructor: Qt hides a window that dies while shown only in
// ~QDialog/~QWidget, after the window's own members are gone, and the focus-out that hiding
// causes (editingFinished, an editable combo's activated) would run the window's slots on them.
void desligarFilhos(QObject* janela);
