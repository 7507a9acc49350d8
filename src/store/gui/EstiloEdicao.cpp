#include "store/gui/EstiloEdicao.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {
const QColor corFoco(210, 255, 210);
const QColor corRepouso(255, 255, 193);

bool ehEdicao(QObject* o)
{
    return qobject_cast<QLineEdit*>(o) || qobject_cast<QComboBox*>(o) || qobject_cast<QAbstractSpinBox*>(o)
        || qobject_cast<QPlainTextEdit*>(o) || qobject_cast<QTextEdit*>(o);
}

void pintar(QWidget* w, const QColor& cor)
{
    if (w->property("somenteLeitura").toBool())
        return;
    QPalette p = w->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(g, QPalette::Base, cor);
        if (qobject_cast<QComboBox*>(w))
            p.setColor(g, QPalette::Button, cor);
    }
    w->setPalette(p);
}

class FiltroEdicao final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w)
            return false;
        switch (e->type()) {
        case QEvent::FocusIn:
            pintar(w, corFoco);
            break;
        case QEvent::FocusOut:
            pintar(w, corRepouso);
            break;
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(e);
            if ((k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) || w->property("enterProprio").toBool())
                break;
            if (auto* c = qobject_cast<QComboBox*>(w); c && c->view() && c->view()->isVisible())
                break;
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QApplication::sendEvent(w, &tab);
            return true;
        }
        default:
            break;
        }
        return false;
    }
};
} // namespace

void aplicarEstiloEdicao(QWidget* janela)
{
    auto* filtro = new FiltroEdicao(janela);
    const auto filhos = janela->findChildren<QWidget*>();
    for (QWidget* w : filhos) {
        if (!ehEdicao(w) || qobject_cast<QLineEdit*>(w->parent()))
            continue;
        // A combo box's own line edit is painted through the combo box.
        if (qobject_cast<QLineEdit*>(w) && qobject_cast<QComboBox*>(w->parentWidget()))
            continue;
        if (auto* pt = qobject_cast<QPlainTextEdit*>(w))
            pt->setTabChangesFocus(true);
        if (auto* te = qobject_cast<QTextEdit*>(w))
            te->setTabChangesFocus(true);
        w->installEventFilter(filtro);
        pintar(w, w->hasFocus() ? corFoco : corRepouso);
    }
}

void maiusculas(QLineEdit* edit)
{
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& t) {
        const QString m = t.toUpper();
        if (m == t)
            return;
        const int pos = edit->cursorPosition();
        edit->setText(m);
        edit->setCursorPosition(pos);
    });
}

void pintarSomenteLeitura(QWidget* edit, bool somenteLeitura)
{
    edit->setProperty("somenteLeitura", somenteLeitura);
    QPalette p = edit->palette();
    const QColor cor = somenteLeitura ? edit->palette().color(QPalette::Button) : corRepouso;
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
        p.setColor(g, QPalette::Base, cor);
    edit->setPalette(p);
}
