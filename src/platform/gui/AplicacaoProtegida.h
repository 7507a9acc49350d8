#pragma once
// The program's QApplication. Rules report errors as values; an exception that still escapes an
// event handler (a slot, a timer, a key inside a modal dialog) would end the program. Here it
// ends only the event that raised it: the clerk sees the technical-error message and the program
// goes on.
#include <QApplication>

class AplicacaoProtegida : public QApplication {
public:
    AplicacaoProtegida(int& argc, char** argv);
    bool notify(QObject* receptor, QEvent* evento) override;
};

// The technical-error message for an exception caught by the net (error icon, through the
// platform's message stand-in).
void relatarExcecaoInesperada(const QString& texto);
