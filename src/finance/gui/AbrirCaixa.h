#pragma once
// What the dispatcher table and other modules call to reach the cash windows.
class QWidget;

void abrirJanelaCaixaControle(QWidget* pai);
void abrirJanelaCaixaLivro(QWidget* pai);
void abrirJanelaCaixaHistorico(QWidget* pai);
void abrirCalcularTroco(QWidget* pai);
