#include "app/gui/CoresEdicao.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {
class FiltroCoresEdicao final : public QObject {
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
            pintarEdicao(w, corEdicaoFoco());
            break;
        case QEvent::FocusOut:
            pintarEdicao(w, corEdicaoNormal());
            break;
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(e);
            const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
            if (enter && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier))) {
                // An open drop-down list takes Enter as its choice.
                if (auto* c = qobject_cast<QComboBox*>(w); c && c->view() && c->view()->isVisible())
                    return false;
                irParaProximoControle(w);
                return true;
            }
            break;
        }
        default:
            break;
        }
        return false;
    }
};

bool ehEdicao(QWidget* w)
{
    if (w->focusProxy() || w->focusPolicy() == Qt::NoFocus)
        return false; // inner parts of drop-downs and date boxes, and display-only boxes
    return qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w);
}
} // namespace

QColor corEdicaoFoco() { return QColor(210, 255, 210); }
QColor corEdicaoNormal() { return QColor(255, 255, 193); }

void pintarEdicao(QWidget* w, const QColor& cor)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, cor);
    if (qobject_cast<QComboBox*>(w) && !static_cast<QComboBox*>(w)->isEditable())
        p.setColor(QPalette::Button, cor);
    w->setPalette(p);
}

void aplicarCoresEdicao(QWidget* raiz)
{
    auto* filtro = new FiltroCoresEdicao(raiz);
    const QList<QWidget*> filhos = raiz->findChildren<QWidget*>();
    for (QWidget* w : filhos) {
        if (!ehEdicao(w))
            continue;
        pintarEdicao(w, w->hasFocus() ? corEdicaoFoco() : corEdicaoNormal());
        w->installEventFilter(filtro);
    }
}

void irParaProximoControle(QWidget* w)
{
    QWidget* janela = w->window();
    QWidget* p = w;
    for (int i = 0; i < 2000; ++i) {
        p = p->nextInFocusChain();
        if (!p || p == w)
            return;
        if (w->isAncestorOf(p) || p->window() != janela || p->focusProxy())
            continue;
        if (!p->isVisible() || !p->isEnabled() || !(p->focusPolicy() & Qt::TabFocus))
            continue;
        p->setFocus(Qt::TabFocusReason);
        return;
    }
}
