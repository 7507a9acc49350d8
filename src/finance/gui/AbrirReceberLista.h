#pragma once
// What the dispatcher table calls to reach the receivables browser.
class QWidget;

// "Contas a Receber...": the browser, modally.
void abrirJanelaReceber(QWidget* pai);
