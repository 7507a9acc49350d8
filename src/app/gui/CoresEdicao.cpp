/*
 * Gives edits their colours and their Enter-moves-on behaviour. The two colours come from the
 * standard field colour functions, the behaviour comes from AplicarEventosPadrao, and focus moves
 * along the window's tab chain.
 */
#include "app/gui/CoresEdicao.h"

#include "registries/gui/funcaoCamposPadrao.h"

#include <QComboBox>
#include <QPalette>
#include <QWidget>

QColor corEdicaoFoco() { return corCampoFoco(); }
QColor corEdicaoNormal() { return corCampoRepouso(); }

void pintarEdicao(QWidget* w, const QColor& cor)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, cor);
    // A non-editable drop-down draws its face with the Button role, so it gets the colour too.
    if (qobject_cast<QComboBox*>(w) && !static_cast<QComboBox*>(w)->isEditable())
        p.setColor(QPalette::Button, cor);
    w->setPalette(p);
}

// One behaviour for the whole program: the standard field events.
void aplicarCoresEdicao(QWidget* raiz) { AplicarEventosPadrao(raiz, true); }

void irParaProximoControle(QWidget* w)
{
    QWidget* janela = w->window();
    QWidget* p = w;
    // The 2000-step cap bounds the walk. It also ends when the chain runs out or comes back to w.
    for (int i = 0; i < 2000; ++i) {
        p = p->nextInFocusChain();
        if (!p || p == w)
            return;
        // Skips w's own children (such as an inner line edit), widgets in other windows, and
        // widgets that hand their focus to a proxy.
        if (w->isAncestorOf(p) || p->window() != janela || p->focusProxy())
            continue;
        if (!p->isVisible() || !p->isEnabled() || !(p->focusPolicy() & Qt::TabFocus))
            continue;
        p->setFocus(Qt::TabFocusReason);
        return;
    }
}
