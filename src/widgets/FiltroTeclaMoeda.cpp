/*
 * Each key press in a line edit becomes one character, with Enter and Backspace as special codes.
 * It is handed to the rules of the chosen mode together with the text as it would be once the
 * selection is removed. Their decision passes the key on, drops it, moves to the next control, or
 * inserts a substitute character.
 */
#include "widgets/FiltroTeclaMoeda.h"

#include "finance/teclaMoeda.h"
#include "widgets/EstiloEdicao.h"

#include <QKeyEvent>
#include <QLineEdit>

FiltroTeclaMoeda::FiltroTeclaMoeda(Modo modo, QObject* parent) : QObject(parent), m_modo(modo) {}

bool FiltroTeclaMoeda::eventFilter(QObject* o, QEvent* e)
{
    auto* ed = qobject_cast<QLineEdit*>(o);
    if (!ed || e->type() != QEvent::KeyPress)
        return false;
    auto* k = static_cast<QKeyEvent*>(e);
    // Pasting could bring in anything the keys refuse.
    if (k->matches(QKeySequence::Paste))
        return true;
    QChar tecla;
    switch (k->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: tecla = QChar(kTeclaEnter); break;
    case Qt::Key_Backspace: tecla = QChar(kTeclaBackspace); break;
    case Qt::Key_Tab:
    // Tab keys go through untouched, so the focus still moves.
    case Qt::Key_Backtab: return false;
    default:
        if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier) || k->text().isEmpty()
            || !k->text().at(0).isPrint())
            return false; // navigation, Delete and shortcuts such as copy
        tecla = k->text().at(0);
    }
    // The text as it will be once the selection is replaced.
    QString texto = ed->text();
    int cursor = ed->cursorPosition();
    // With "12,50" and "50" selected, the rules see "12," with the cursor at 3.
    if (ed->hasSelectedText()) {
        cursor = ed->selectionStart();
        texto.remove(cursor, ed->selectedText().size());
    }
    const DecisaoTecla d = m_modo == Modo::SaldoInicial
        ? avaliarTeclaSaldoInicial(tecla, texto, cursor)
        : avaliarTeclaMoeda(tecla, texto, cursor);
    switch (d.acao) {
    case AcaoTecla::Repassar: return false;
    case AcaoTecla::Rejeitar: return true;
    case AcaoTecla::ProximoControle: irParaProximoControle(ed); return true;
    case AcaoTecla::Aceitar:
        // The same character is left for the edit to type. A different one is inserted here, and
        // insert() also replaces the selection.
        if (d.caractere == tecla)
            return false;
        ed->insert(QString(d.caractere));
        return true;
    }
    // Reached only for an AcaoTecla value the switch does not list.
    return false;
}

void instalarFiltroMoeda(QLineEdit* edicao)
{
    edicao->installEventFilter(new FiltroTeclaMoeda(FiltroTeclaMoeda::Modo::Moeda, edicao));
}

void instalarFiltroSaldoInicial(QLineEdit* edicao)
{
    edicao->installEventFilter(new FiltroTeclaMoeda(FiltroTeclaMoeda::Modo::SaldoInicial, edicao));
}
