#include "widgets/funcaoCamposPadrao.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace {
const char* const kMarcado = "vvCamposPadrao";

// The protected-member pointer route reaches Qt's own tab-order logic and the signal check
// without subclassing every control.
struct Acesso : QWidget {
    static bool proximoControle(QWidget* janela)
    {
        return (janela->*(&Acesso::focusNextPrevChild))(true);
    }
    static bool sinalConectado(const QObject* o, const QMetaMethod& sinal)
    {
        return (o->*(&Acesso::isSignalConnected))(sinal);
    }
};

bool tipoEditavel(const QWidget* w)
{
    if (qobject_cast<const QLineEdit*>(w)) {
        // The line edit inside a combo or a spin box belongs to its owner.
        const QWidget* pai = w->parentWidget();
        return !w->focusProxy() && !qobject_cast<const QComboBox*>(pai) && !qobject_cast<const QAbstractSpinBox*>(pai);
    }
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w)
        || qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w);
}

bool somenteLeitura(const QWidget* w)
{
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->isReadOnly();
    if (auto* s = qobject_cast<const QAbstractSpinBox*>(w))
        return s->isReadOnly();
    if (auto* p = qobject_cast<const QPlainTextEdit*>(w))
        return p->isReadOnly();
    if (auto* t = qobject_cast<const QTextEdit*>(w))
        return t->isReadOnly();
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return c->lineEdit() && c->lineEdit()->isReadOnly();
    return false;
}

// Only the active and inactive groups: a disabled field keeps the disabled look.
void pintar(QWidget* w, const QColor& cor)
{
    if (w->property(kCoresProprias).toBool())
        return;
    QPalette p = w->palette();
    for (const auto grupo : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(grupo, QPalette::Base, cor);
        if (qobject_cast<QComboBox*>(w))
            p.setColor(grupo, QPalette::Button, cor);  // a closed non-editable combo paints its button
    }
    w->setPalette(p);
}

void restaurarCor(QWidget* w)
{
    if (w->property(kCoresProprias).toBool())
        return;
    const QPalette origem = w->parentWidget() ? w->parentWidget()->palette() : QApplication::palette(w);
    QPalette p = w->palette();
    for (const auto grupo : {QPalette::Active, QPalette::Inactive})
        for (const auto papel : {QPalette::Base, QPalette::Button})
            p.setColor(grupo, papel, origem.color(grupo, papel));
    w->setPalette(p);
}

bool retornoConectado(const QWidget* w)
{
    static const QMetaMethod retorno = QMetaMethod::fromSignal(&QLineEdit::returnPressed);
    auto* e = qobject_cast<const QLineEdit*>(w);
    return e && Acesso::sinalConectado(e, retorno);
}

// Function keys are the window's (F4 confirms, F2 picks...): the window is asked first, so that a
// drop-down list or a date edit with the focus does not take F4 for opening itself. A key the
// window leaves alone still reaches the control.
bool teclaDaJanela(QWidget* w, QKeyEvent* k)
{
    if (k->key() < Qt::Key_F1 || k->key() > Qt::Key_F35)
        return false;
    QWidget* janela = w->window();
    if (janela == w)
        return false;
    k->setAccepted(true);
    QCoreApplication::sendEvent(janela, k);
    const bool tratada = k->isAccepted();
    k->setAccepted(true);
    return tratada;
}

class FiltroCamposPadrao final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        const QEvent::Type tipo = ev->type();
        if (tipo != QEvent::FocusIn && tipo != QEvent::FocusOut && tipo != QEvent::KeyPress
            && tipo != QEvent::ReadOnlyChange)
            return false;
        // Installed on widgets only. An open combo list or calendar holds the keyboard itself,
        // so Enter there never arrives here.
        auto* w = static_cast<QWidget*>(obj);
        if (tipo == QEvent::KeyPress && teclaDaJanela(w, static_cast<QKeyEvent*>(ev)))
            return true;
        if (tipo == QEvent::ReadOnlyChange) {
            if (somenteLeitura(w))
                restaurarCor(w);
            else
                pintar(w, w->hasFocus() ? corCampoFoco() : corCampoRepouso());
            return false;
        }
        if (somenteLeitura(w))
            return false;
        if (tipo == QEvent::FocusIn) {
            pintar(w, corCampoFoco());
            return false;
        }
        if (tipo == QEvent::FocusOut) {
            // A popup list or another window taking the keyboard is not leaving the field.
            const Qt::FocusReason motivo = static_cast<QFocusEvent*>(ev)->reason();
            if (motivo != Qt::PopupFocusReason && motivo != Qt::ActiveWindowFocusReason)
                pintar(w, corCampoRepouso());
            return false;
        }
        const int tecla = static_cast<QKeyEvent*>(ev)->key();
        if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter)
            return false;
        if (w->property(kEnterProprio).toBool())
            return false;
        if (retornoConectado(w)) {
            // The field runs its own Enter, and the key stops there: an unhandled Enter would
            // travel on and press the dialog's default button.
            static_cast<QObject*>(w)->event(ev);
            ev->accept();  // an ignored key would still be offered to the parents
            return true;
        }
        Acesso::proximoControle(w->window());
        ev->accept();
        return true;
    }
};

QObject* filtro()
{
    static QPointer<QObject> instancia;
    if (!instancia)
        instancia = new FiltroCamposPadrao(QCoreApplication::instance());
    return instancia;
}

void aplicarUm(QWidget* w, bool pintarAgora)
{
    if (!w->property(kMarcado).toBool()) {
        w->setProperty(kMarcado, true);
        w->installEventFilter(filtro());
        if (auto* pt = qobject_cast<QPlainTextEdit*>(w))
            pt->setTabChangesFocus(true);
        else if (auto* te = qobject_cast<QTextEdit*>(w))
            te->setTabChangesFocus(true);
    }
    if (pintarAgora && !somenteLeitura(w))
        pintar(w, w->hasFocus() ? corCampoFoco() : corCampoRepouso());
}

// Popups (a date edit's calendar, completer lists) and a grid's cell editors run their own keys.
bool parteDeOutroControle(const QWidget* w, const QWidget* form)
{
    if (w->window() != form->window())
        return true;
    for (const QWidget* p = w->parentWidget(); p && p != form; p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(p))
            return true;
    return false;
}
} // namespace

QColor corCampoFoco() { return QColor(210, 255, 210); }
QColor corCampoRepouso() { return QColor(255, 255, 193); }

void AplicarEventosPadrao(QWidget* form, bool pintar)
{
    if (!form)
        return;
    const QList<QWidget*> filhos = form->findChildren<QWidget*>();
    for (QWidget* w : filhos) {
        if (parteDeOutroControle(w, form))
            continue;
        if (tipoEditavel(w))
            aplicarUm(w, pintar);
        else if (auto* grade = qobject_cast<QAbstractItemView*>(w))
            grade->setTabKeyNavigation(false);
    }
}

void AplicarEventosPadraoControle(QWidget* controle, bool pintar)
{
    if (controle && tipoEditavel(controle))
        aplicarUm(controle, pintar);
}

void AplicarComboEditavel(QComboBox* combo, bool pintar)
{
    if (!combo)
        return;
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    if (QCompleter* c = combo->completer()) {
        c->setCaseSensitivity(Qt::CaseInsensitive);
        c->setFilterMode(Qt::MatchContains);
        c->setCompletionMode(QCompleter::PopupCompletion);
    }
    aplicarUm(combo, pintar);
}
