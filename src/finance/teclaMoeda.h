#pragma once
// Which typed keys a money edit accepts. The edit asks with the text it would keep (the selected
// part removed) and the caret position; the answer says what to do with the key.
#include <QChar>
#include <QString>

enum class AcaoTecla {
    Aceitar,         // type `caractere` (may differ from the key: "." typed as ",")
    Rejeitar,        // swallow the key
    ProximoControle, // Enter: move to the next control, swallow the key
    Repassar,        // not a typing key (Tab, arrows, shortcuts): let the edit handle it
};

struct DecisaoTecla {
    AcaoTecla acao;
    QChar caractere;
};

// Typed characters as the filter sees them.
inline constexpr char16_t kTeclaEnter = u'\r';
inline constexpr char16_t kTeclaBackspace = u'\b';
inline constexpr char16_t kTeclaTab = u'\t';

// Money edits: Enter moves on; digits and Backspace; one comma with at most two digits after it;
// "." (thousands) only before the comma; "+"/"-" only at the start.
DecisaoTecla avaliarTeclaMoeda(QChar tecla, const QString& texto, int cursor);

// Opening balances: digits, Backspace, Tab and one comma with at most two digits after it; no sign.
DecisaoTecla avaliarTeclaSaldoInicial(QChar tecla, const QString& texto, int cursor);
