#include "security/gui/EdicaoPadrao.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

namespace seguranca {

namespace {
const QColor corRepouso(255, 255, 193);
const QColor corFoco(210, 255, 210);

void pintar(QWidget* w, const QColor& cor)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, cor);
    w->setPalette(p);
}

// The edit whose colour changes: an editable drop-down paints through its line edit.
QWidget* alvo(QWidget* w)
{
    if (auto* combo = qobject_cast<QComboBox*>(w->parentWidget()); combo && combo->lineEdit() == w)
        return combo;
    return w;
}

class FiltroEdicao final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        auto* w = qobject_cast<QWidget*>(objeto);
        if (!w)
            return false;
        switch (evento->type()) {
        case QEvent::FocusIn: pintar(alvo(w), corFoco); break;
        case QEvent::FocusOut: pintar(alvo(w), corRepouso); break;
        case QEvent::KeyPress: {
            const int tecla = static_cast<QKeyEvent*>(evento)->key();
            if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter)
                break;
            if (alvo(w)->property("enterProprio").toBool())
                break;
            // Enter behaves as Tab: on to the next control.
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QCoreApplication::sendEvent(w, &tab);
            return true;
        }
        default: break;
        }
        return false;
    }
};
} // namespace

QValidator::State ValidadorMaiusculas::validate(QString& texto, int&) const
{
    texto = texto.toUpper();
    return Acceptable;
}

void usarMaiusculas(QLineEdit* edit) { edit->setValidator(new ValidadorMaiusculas(edit)); }

void aplicarEdicaoPadrao(QWidget* janela)
{
    auto* filtro = new FiltroEdicao(janela);
    const auto instalar = [filtro](QWidget* w) {
        pintar(w, corRepouso);
        w->installEventFilter(filtro);
    };
    for (QLineEdit* e : janela->findChildren<QLineEdit*>()) {
        if (qobject_cast<QComboBox*>(e->parentWidget()) || qobject_cast<QAbstractSpinBox*>(e->parentWidget()))
            continue;
        if (e->isReadOnly())
            continue;
        instalar(e);
    }
    for (QComboBox* c : janela->findChildren<QComboBox*>()) {
        instalar(c);
        if (c->lineEdit())
            c->lineEdit()->installEventFilter(filtro);
    }
    for (QAbstractSpinBox* s : janela->findChildren<QAbstractSpinBox*>())
        instalar(s);
    for (QPlainTextEdit* t : janela->findChildren<QPlainTextEdit*>())
        instalar(t);
}

} // namespace seguranca
