#pragma once
// The program's edit behaviour for one window: edits are yellow at rest and green with the
// focus, and Enter moves to the next control. Controls that handle Enter themselves set the
// property "enterProprio" to true (a search text that runs the search, a synopsis memo).
// Kept in one place so the shared version can replace it in one step.
class QWidget;
class QLineEdit;
class QPushButton;

void aplicarEstiloEdicao(QWidget* janela);
// Typed letters become capitals, keeping the cursor where it was.
void maiusculas(QLineEdit* edit);
// A read-only edit painted like the window (the film code while editing a film).
void pintarSomenteLeitura(QWidget* edit, bool somenteLeitura);
// A named button that Enter presses when it has the focus.
QPushButton* novoBotao(QWidget* pai, const char* nome, const char* texto);
