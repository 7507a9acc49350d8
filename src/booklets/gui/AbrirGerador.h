#pragma once
// Entry point of the payment booklet generator for the dispatcher.
class QWidget;

// The generator window as it runs inside this program: booklets, A4 receipts, change.
void abrirGeradorFinanceiro(QWidget* pai);
