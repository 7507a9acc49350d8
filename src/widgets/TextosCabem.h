#pragma once
// The save's first check in every window that writes typed text: each field's text fits the
// database (characters and width). When one does not, the clerk is told which field and what it
// cannot hold, the focus goes to it (its page shown) and nothing is written.
#include <QList>
#include <QString>

class QWidget;

struct CampoTexto {
    QWidget* campo;  // QLineEdit, QComboBox or QPlainTextEdit
    QString rotulo;
    int largura = 0; // 0: the edit's own maximum length, if it has one, else no limit
};

// Every typed-text field of the window that is enabled and not read-only, named by the caption
// given at layout time (marcarRotulo) or, lacking one, by its object name.
QList<CampoTexto> camposDeTexto(QWidget* janela);
void marcarRotulo(QWidget* campo, const QString& rotulo);
// False (message shown, focus on the field) when a field's text cannot be stored.
bool textosCabemOuAvisar(const QList<CampoTexto>& campos, const QString& legenda);
