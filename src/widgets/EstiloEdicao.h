#pragma once
// Small pieces of edit behaviour the windows share, beside the standard field behaviour of
// widgets/funcaoCamposPadrao.h (colours and the Enter key): capitals, the read-only look,
// buttons that Enter presses, moving on to the next control.
#include <QColor>
#include <QValidator>

class QWidget;
class QLineEdit;
class QPushButton;

// Typed letters become capitals, keeping the cursor where it was.
void maiusculas(QLineEdit* edit);

// Turns whatever is typed into capitals before it lands (passwords, the line of a lookup combo:
// no text is set behind the field's back).
class ValidadorMaiusculas final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& texto, int& posicao) const override;
    void fixup(QString& texto) const override { texto = texto.toUpper(); }
};
void usarMaiusculas(QLineEdit* edit);

// A read-only edit painted like the window (the film code while editing a film).
void pintarSomenteLeitura(QWidget* edit, bool somenteLeitura);
// A named button that Enter presses when it has the focus.
QPushButton* novoBotao(QWidget* pai, const char* nome, const char* texto);
// Paints an edit's background (a drop-down's button too).
void pintarEdicao(QWidget* w, const QColor& cor);
// Gives the focus to the next control of w's window in tab order (skipping w's own inner parts).
void irParaProximoControle(QWidget* w);
