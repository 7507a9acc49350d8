#pragma once
// Receiving one amount from a client, spread over the client's pending instalments oldest
// first, with one cash entry per receipt; stays open for further receipts.
#include "base/Dinheiro.h"

#include <QDialog>

struct TabelaParcelas;
class Dataset;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;

class TformModuloReceberCliente : public QDialog {
    Q_OBJECT
public:
    explicit TformModuloReceberCliente(QWidget* parent = nullptr);
    ~TformModuloReceberCliente() override;

    // Before showing: the client whose instalments are received.
    bool preparar(int cliente);

    Dinheiro valor_devido, valor_recebido, juros_recebido, valor_de_custo, comissao_funcionario;
    bool fechar = false;

    QLineEdit* ed_codigo;
    QLineEdit* ed_nome;
    QLineEdit* ed_apelido;
    QLineEdit* ed_cpf;
    QTableView* DBGrid1;
    QLineEdit* edValorDevido;
    QLineEdit* edReceberAgora;
    QLineEdit* edJurosReceber;
    QComboBox* ed_pagamento;
    QComboBox* edContaLacamento;
    QLineEdit* ed_documento;
    QLineEdit* ed_obs;
    QPushButton* bntReceber;
    QPushButton* bntFechar;
    QCheckBox* checkRecibo;

    void receber();
    // Re-reads the pending instalments and what the client owes.
    void atualizar();

protected:
    // Paying one supplier: the same window over PAGAR, money going out, no receipt.
    TformModuloReceberCliente(const TabelaParcelas& tab, QWidget* parent);
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void montar();
    const TabelaParcelas& m_tab;
    void atualizarBotao();
    int m_cliente = 0;
    QString m_nome;
    Dataset* m_pendentes = nullptr;
};
