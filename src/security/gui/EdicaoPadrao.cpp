#include "security/gui/EdicaoPadrao.h"

#include "registries/gui/funcaoCamposPadrao.h"

#include <QLineEdit>

namespace seguranca {

QValidator::State ValidadorMaiusculas::validate(QString& texto, int&) const
{
    texto = texto.toUpper();
    return Acceptable;
}

void usarMaiusculas(QLineEdit* edit) { edit->setValidator(new ValidadorMaiusculas(edit)); }

// The program-wide field behaviour; "enterProprio" widgets keep their own Enter.
void aplicarEdicaoPadrao(QWidget* janela) { AplicarEventosPadrao(janela, true); }

} // namespace seguranca
