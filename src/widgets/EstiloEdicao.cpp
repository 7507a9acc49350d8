/*
 * Small helpers, each giving a control one behaviour or look. Capitals come either by rewriting
 * edited text or through a validator. Palette colours mark read-only and edit states, buttons can
 * be pressed with Enter, and a focus-chain walk moves to the next control.
 */
#include "widgets/EstiloEdicao.h"

#include "widgets/funcaoCamposPadrao.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

void maiusculas(QLineEdit* edit)
{
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& t) {
        const QString m = t.toUpper();
        // Skips a needless setText, which would also reset the undo history.
        if (m == t)
            return;
        // setText sends the cursor to the end; the saved position puts it back.
        const int pos = edit->cursorPosition();
        edit->setText(m);
        edit->setCursorPosition(pos);
    });
}

QValidator::State ValidadorMaiusculas::validate(QString& texto, int&) const
{
    texto = texto.toUpper();
    // Never rejects: any text is accepted once in capitals.
    return Acceptable;
}

void usarMaiusculas(QLineEdit* edit) { edit->setValidator(new ValidadorMaiusculas(edit)); }

void pintarSomenteLeitura(QWidget* edit, bool somenteLeitura)
{
    edit->setProperty("somenteLeitura", somenteLeitura);
    QPalette p = edit->palette();
    // Read-only takes the window's button colour; editable returns to the resting field colour.
    const QColor cor = somenteLeitura ? edit->palette().color(QPalette::Button) : corCampoRepouso();
    // Only the Active and Inactive groups change; the Disabled look stays as it is.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
        p.setColor(g, QPalette::Base, cor);
    edit->setPalette(p);
}

QPushButton* novoBotao(QWidget* pai, const char* nome, const char* texto)
{
    auto* b = new QPushButton(QString::fromUtf8(texto), pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setAutoDefault(true);
    return b;
}

void pintarEdicao(QWidget* w, const QColor& cor)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, cor);
    // A non-editable combo paints its face with Button, so that role changes too.
    if (qobject_cast<QComboBox*>(w) && !static_cast<QComboBox*>(w)->isEditable())
        p.setColor(QPalette::Button, cor);
    w->setPalette(p);
}

void irParaProximoControle(QWidget* w)
{
    QWidget* janela = w->window();
    QWidget* p = w;
    // The 2000-step cap ends the walk if the chain never leads back to w.
    for (int i = 0; i < 2000; ++i) {
        p = p->nextInFocusChain();
        if (!p || p == w)
            return;
        // Skips w's inner children, widgets of other windows and widgets that hand their focus to
        // a proxy.
        if (w->isAncestorOf(p) || p->window() != janela || p->focusProxy())
            continue;
        if (!p->isVisible() || !p->isEnabled() || !(p->focusPolicy() & Qt::TabFocus))
            continue;
        p->setFocus(Qt::TabFocusReason);
        return;
    }
}
