#pragma once
// The cash balance window: cash book totals over a date range and the running balance.
#include <QDialog>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

class TformModuloCaixaSaldo : public QDialog {
    Q_OBJECT
public:
    explicit TformModuloCaixaSaldo(QWidget* parent = nullptr);

    QDateEdit* datainicial;
    QDateEdit* datafinal;
    QPushButton* bntFiltrar;
    QLineEdit* ed_custo;
    QLineEdit* ed_entrada;
    QLineEdit* ed_saida;
    QLineEdit* ed_recebidos;
    QLineEdit* ed_pagos;
    QLineEdit* ed_lucro;
    QLineEdit* saldo_atual;
    QLabel* status;
    QPushButton* bntRelatorios;
    QPushButton* bntGraficos;

    // "Filtrar por Data".
    void filtrar();

protected:
    void showEvent(QShowEvent* e) override;

private:
    enum class Carga { Ok, SemLinha, Erro };
    Carga carregarTotais();
    bool m_mostrado = false;
};

// Opens the window modally (the dispatcher has checked the permission).
void abrirCaixaSaldo(QWidget* pai);
