#pragma once
// The program's edit look and keys: edits are pale yellow at rest and green with the focus, and
// Enter moves to the next control.
#include <QColor>

class QWidget;

QColor corEdicaoFoco();    // 210,255,210
QColor corEdicaoNormal();  // 255,255,193
// Applies the colours and the Enter key to every edit, drop-down, date and number box under raiz.
void aplicarCoresEdicao(QWidget* raiz);
void pintarEdicao(QWidget* w, const QColor& cor);
// Gives the focus to the next control of w's window in tab order (skipping w's own inner parts).
void irParaProximoControle(QWidget* w);
