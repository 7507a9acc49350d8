#pragma once
// The standard behaviour of editable fields, shared by every window: yellow at rest, green while
// the field has the focus, and Enter moves to the next control in tab order (the key itself is
// swallowed, so memos get no line break and dialogs do not fire their default button).
//
// Taken: QLineEdit, QComboBox, QAbstractSpinBox (spin boxes, date and time edits), QPlainTextEdit
// and QTextEdit. Read-only ones are left alone, and a field that turns read-only later gets the
// window's colour back (and editable again, yellow). One event filter serves the whole program.
//
// Memos and grids pass Tab on to the next control (arrows move between cells). Function keys go
// to the window first, whatever field has the focus (a drop-down list keeps F4 only when the
// window has no use for it). A window that handles a field itself opts out per
// field with a dynamic property: kEnterProprio = true keeps the field's own Enter key (a search
// text that runs the search, a synopsis that breaks lines), kCoresProprias = true its own
// colours. A QLineEdit whose returnPressed signal is connected when the key arrives runs its own
// Enter (returnPressed fires, the focus stays) and the key goes no further.
#include <QColor>

class QComboBox;
class QWidget;

inline constexpr char kEnterProprio[] = "vvEnterProprio";
inline constexpr char kCoresProprias[] = "vvCoresProprias";

QColor corCampoFoco();     // 210, 255, 210
QColor corCampoRepouso();  // 255, 255, 193

// Every editable control inside the form (at any depth). pintar: paint them yellow now; pass false
// when the window already coloured them. Safe to call again (after adding controls).
void AplicarEventosPadrao(QWidget* form, bool pintar = false);
// The same for one control created after the form's call.
void AplicarEventosPadraoControle(QWidget* controle, bool pintar = false);
// An editable combo used as a typed lookup list: Enter never adds the typed text as a new item,
// typing completes case-insensitively from the list, and the standard behaviour applies.
void AplicarComboEditavel(QComboBox* combo, bool pintar = false);
