#include "widgets/TextosCabem.h"

#include "db/TextoGravado.h"
#include "platform/Plataforma.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabWidget>

namespace {
const char* const kRotulo = "vvRotulo";

QString textoDe(QWidget* w)
{
    // One-line texts are stored trimmed.
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text().trimmed();
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentText().trimmed();
    if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        return p->toPlainText();
    return {};
}

int larguraDe(const CampoTexto& c)
{
    if (c.largura > 0)
        return c.largura;
    if (auto* e = qobject_cast<QLineEdit*>(c.campo))
        return e->maxLength() < 32767 ? e->maxLength() : 0;
    return 0;
}

// A field on a page not shown (a tab of the record) is brought into view before the focus goes there.
void mostrarPagina(QWidget* w)
{
    for (QWidget* filho = w, *pai = w->parentWidget(); pai; filho = pai, pai = pai->parentWidget())
        if (auto* pilha = qobject_cast<QStackedWidget*>(pai)) {
            // A tab widget's pages: through the tab widget, so its tab bar follows.
            if (auto* abas = qobject_cast<QTabWidget*>(pilha->parentWidget()))
                abas->setCurrentWidget(filho);
            else
                pilha->setCurrentWidget(filho);
        }
}
} // namespace

void marcarRotulo(QWidget* campo, const QString& rotulo)
{
    QString r = rotulo.trimmed();
    if (r.endsWith(QLatin1Char(':')))
        r.chop(1);
    campo->setProperty(kRotulo, r);
}

QList<CampoTexto> camposDeTexto(QWidget* janela)
{
    QList<CampoTexto> r;
    // In the order Tab walks them, so the first field at fault is the first one the clerk meets.
    for (QWidget* w = janela->nextInFocusChain(); w && w != janela; w = w->nextInFocusChain()) {
        if (!janela->isAncestorOf(w) || !w->isEnabled())
            continue;
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            // A combo's own edit is checked through the combo; masks hold digits only.
            if (e->isReadOnly() || qobject_cast<QComboBox*>(e->parentWidget()) || !e->inputMask().isEmpty())
                continue;
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            if (!c->isEditable())
                continue;
        } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
            if (p->isReadOnly())
                continue;
        } else {
            continue;
        }
        const QString rotulo = w->property(kRotulo).toString();
        r << CampoTexto{w, rotulo.isEmpty() ? w->objectName() : rotulo, 0};
    }
    return r;
}

bool textosCabemOuAvisar(const QList<CampoTexto>& campos, const QString& legenda)
{
    QList<TextoGravado> textos;
    for (const CampoTexto& c : campos)
        textos << TextoGravado{c.rotulo, textoDe(c.campo), larguraDe(c)};
    const std::optional<TextoRecusado> recusa = textoRecusado(textos);
    if (!recusa)
        return true;
    mensagem(Icone::Aviso, legenda, recusa->mensagem);
    QWidget* w = campos[recusa->indice].campo;
    mostrarPagina(w);
    w->setFocus();
    return false;
}
