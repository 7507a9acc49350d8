/*
 * Runs a modal change calculator with two value boxes, one for the sale and one for the amount
 * received, and labels that show the change. Every edit of either box runs the shared calculation.
 * A result fills both labels, and no result clears only the change label. The dialog filters the
 * boxes' own events: focus in rewrites the text and selects it, and focus out either normalises
 * the text or shows a notice. Keys are screened so that only digits, one comma and a leading sign
 * reach a box. Enter moves from the sale box to the received box and then closes the dialog.
 */
#include "finance/gui/uModuloCalcularTroco.h"

#include "finance/CalcularTroco.h"
#include "platform/Plataforma.h"
#include "widgets/DesligarFilhos.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Wraps one value box in a titled group and adds the group to the given layout. The title doubles
// as the tooltip, the text colour tells the two boxes apart, and the length is capped at 12
// characters.
QLineEdit* caixaValor(QWidget* pai, const char* nome, const char* titulo, const QColor& cor, QVBoxLayout* l)
{
    auto* g = new QGroupBox(QString::fromUtf8(titulo), pai);
    auto* e = new QLineEdit(g);
    e->setObjectName(QString::fromLatin1(nome));
    e->setToolTip(QString::fromUtf8(titulo));
    e->setMaxLength(12);
    e->setAlignment(Qt::AlignCenter);
    QPalette p = e->palette();
    p.setColor(QPalette::Text, cor);
    e->setPalette(p);
    auto* lg = new QVBoxLayout(g);
    lg->addWidget(e);
    l->addWidget(g);
    return e;
}
} // namespace

TformModuloCalcularTroco::TformModuloCalcularTroco(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("formModuloCalcularTroco"));
    setWindowTitle(QStringLiteral(".:: CALCULAR TROCO ::."));
    QFont grande = font();
    grande.setPointSize(20);
    grande.setBold(true);
    setFont(grande);
    auto* l = new QVBoxLayout(this);
    edVenda = caixaValor(this, "edVenda", "VALOR DA VENDA", QColor(0, 0, 255), l);
    edRecebido = caixaValor(this, "edRecebido", "VALOR RECEBIDO", QColor(0, 128, 0), l);
    lbVendaRecebido = new QLabel(this);
    lbVendaRecebido->setObjectName(QStringLiteral("lbVendaRecebido"));
    lbVendaRecebido->setAlignment(Qt::AlignCenter);
    QPalette pm = lbVendaRecebido->palette();
    pm.setColor(QPalette::WindowText, QColor(128, 0, 0));
    lbVendaRecebido->setPalette(pm);
    l->addWidget(lbVendaRecebido);
    auto* g = new QGroupBox(QStringLiteral("TROCO"), this);
    lb_troco = new QLabel(g);
    lb_troco->setObjectName(QStringLiteral("lb_troco"));
    lb_troco->setAlignment(Qt::AlignCenter);
    QPalette pt = lb_troco->palette();
    pt.setColor(QPalette::WindowText, QColor(255, 0, 0));
    lb_troco->setPalette(pt);
    QFont enorme = grande;
    enorme.setPointSize(32);
    lb_troco->setFont(enorme);
    auto* lg = new QVBoxLayout(g);
    lg->addWidget(lb_troco);
    l->addWidget(g);
    // Both boxes share one filter and one recalculation slot, and eventFilter tells them apart by
    // pointer.
    for (QLineEdit* e : {edVenda, edRecebido}) {
        e->installEventFilter(this);
        connect(e, &QLineEdit::textChanged, this, &TformModuloCalcularTroco::atualizarTroco);
    }
    setFixedSize(420, 440);
}

// On each show the focus goes to the sale box when it is empty and to the received box otherwise,
// and both result labels start blank.
void TformModuloCalcularTroco::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    (edVenda->text().isEmpty() ? edVenda : edRecebido)->setFocus();
    lbVendaRecebido->clear();
    lb_troco->clear();
}

void TformModuloCalcularTroco::atualizarTroco()
{
    const auto t = calcularTroco(edVenda->text(), edRecebido->text());
    // When the calculation gives no result only the change label is cleared, so lbVendaRecebido
    // keeps its last text.
    if (!t) {
        lb_troco->clear();
        return;
    }
    lb_troco->setText(t->troco);
    lbVendaRecebido->setText(t->vendaRecebido);
}

bool TformModuloCalcularTroco::eventFilter(QObject* o, QEvent* e)
{
    auto* caixa = qobject_cast<QLineEdit*>(o);
    // Objects other than the two boxes pass to the base filter untouched.
    if (!caixa || (caixa != edVenda && caixa != edRecebido))
        return QDialog::eventFilter(o, e);
    if (e->type() == QEvent::FocusIn) {
        // selectAll is deferred with a zero timer so that it runs after the line edit has handled
        // the focus event itself.
        caixa->setText(textoAoEntrarTroco(caixa->text()));
        QTimer::singleShot(0, caixa, &QLineEdit::selectAll);
    } else if (e->type() == QEvent::FocusOut) {
        // An accepted value replaces the text, while a rejected one stays as typed and only raises
        // a notice, so the focus still leaves.
        const auto t = textoAoSairTroco(caixa->text());
        if (t)
            caixa->setText(*t);
        else
            mensagem(Icone::Informacao, QStringLiteral("Mensagem"), QStringLiteral("ATENÇÃO: Valor parece inválido."));
    } else if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const int tecla = k->key();
        // Returning true keeps Enter away from the dialog's own default-button handling.
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            if (caixa == edVenda)
                edRecebido->setFocus();
            else
                accept();
            return true;
        }
        // Pasting could bring in anything the keys refuse; the keys that only move the caret or
        // select (Home, End, Ctrl+A, Shift+arrows) type nothing and pass.
        if (k->matches(QKeySequence::Paste))
            return true;
        const QString t = k->text();
        // Backspace, keys with Ctrl, Alt or Meta (shortcuts such as Ctrl+A) and keys with no
        // printable text pass to the box unfiltered.
        if (tecla == Qt::Key_Backspace || (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            || t.isEmpty() || !t.at(0).isPrint())
            return false;
        // An event that carries several characters at once is refused whole.
        if (t.size() != 1)
            return true;
        const QChar c = t.at(0);
        if (c.isDigit())
            return false;
        // A comma is refused only when the box already has one outside the selection it would
        // replace. With "12,5" fully selected, typing "," passes because it overwrites the old
        // comma.
        if (c == QLatin1Char(','))
            return caixa->text().contains(QLatin1Char(',')) && !caixa->selectedText().contains(QLatin1Char(','));
        // A sign is accepted only at the start: with the caret at position 3 in "100", '-' is
        // swallowed.
        if (c == QLatin1Char('+') || c == QLatin1Char('-'))
            return caixa->cursorPosition() != 0;
        // Every other printable character, letters and dots included, is swallowed.
        return true;
    }
    return QDialog::eventFilter(o, e);
}

// The dialog lives on the stack and is destroyed when exec returns.
void abrirCalcularTroco(QWidget* pai)
{
    TformModuloCalcularTroco janela(pai);
    janela.exec();
}

TformModuloCalcularTroco::~TformModuloCalcularTroco()
{
    desligarFilhos(this);
}
