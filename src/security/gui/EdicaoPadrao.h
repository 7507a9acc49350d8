#pragma once
// The program's edit look for the windows of this area: yellow at rest, green with the focus,
// Enter moves to the next control, capital letters where asked.
#include <QValidator>

class QWidget;
class QLineEdit;

namespace seguranca {

// Turns whatever is typed into capitals.
class ValidadorMaiusculas final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& texto, int& posicao) const override;
    void fixup(QString& texto) const override { texto = texto.toUpper(); }
};

// Colours every edit and editable drop-down of the window and makes Enter move to the next
// control. Widgets with the property "enterProprio" set to true keep their own Enter.
void aplicarEdicaoPadrao(QWidget* janela);
void usarMaiusculas(QLineEdit* edit);

} // namespace seguranca
