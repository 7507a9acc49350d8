#pragma once
// Alt+letter for every caption a clerk can press: the buttons (push, tool, check and radio) and
// the menu bar of a window share one set of letters, each menu has its own. A caption that already
// carries a letter keeps it while no earlier caption of its window holds it; the others get the
// first free letter that starts a word, else any free letter or digit of theirs. Only A-Z and 0-9:
// an accented letter cannot be reached with Alt on every keyboard.
#include <QChar>
#include <QString>

class QMenu;
class QWidget;

void atribuirAceleradores(QWidget* janela);
void atribuirAceleradores(QMenu* menu);
// From now on every window of the program gets its letters when it is shown or comes back to the
// front (after a dialog of its own closes, captions rebuilt meanwhile get theirs), every menu when
// it opens. Safe to call more than once.
void instalarAceleradores();
// The letter of a caption ("&Sim" gives 'S', "A && B" none), upper case; a null QChar when none.
QChar letraAceleradora(const QString& legenda);
