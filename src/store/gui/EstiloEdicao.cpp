/*
 * Edit behaviour for one window: the shared default events, capitals while typing, painting for
 * read-only fields and buttons that Enter presses. Each helper works only on the widgets it is
 * given and keeps nothing of its own beyond the properties and connections it sets on them.
 */
#include "store/gui/EstiloEdicao.h"

#include "registries/gui/funcaoCamposPadrao.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

// The program-wide field behaviour; "enterProprio" widgets keep their own Enter.
void aplicarEstiloEdicao(QWidget* janela)
{
    // QPlainTextEdit is not a QTextEdit, so both types need a loop; setTabChangesFocus makes Tab
    // leave a multi-line editor instead of inserting a tab.
    for (auto* pt : janela->findChildren<QPlainTextEdit*>())
        pt->setTabChangesFocus(true);
    for (auto* te : janela->findChildren<QTextEdit*>())
        te->setTabChangesFocus(true);
    AplicarEventosPadrao(janela, true);
}

void maiusculas(QLineEdit* edit)
{
    // textEdited fires only for user edits and not for setText, so the setText below does not call
    // this handler again; when the text is already upper case nothing changes.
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
    // Read-only takes the widget's button colour; only the Active and Inactive groups change, so
    // the Disabled look stays as it was.
    const QColor cor = somenteLeitura ? edit->palette().color(QPalette::Button) : corCampoRepouso();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
        p.setColor(g, QPalette::Base, cor);
    edit->setPalette(p);
}

QPushButton* novoBotao(QWidget* pai, const char* nome, const char* texto)
{
    auto* b = new QPushButton(QString::fromUtf8(texto), pai);
    b->setObjectName(QString::fromLatin1(nome));
    // With autoDefault, Enter presses the button while it has the focus.
    b->setAutoDefault(true);
    return b;
}
