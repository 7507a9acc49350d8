#pragma once
// "Devolução de Filmes": the client's open rentals, the ones chosen for return (F2 one, F3 all),
// the late fee of those, and the confirmation that returns them and takes money in one step.
#include "base/Dinheiro.h"
#include "store/Locacao.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

class TformDevolucao final : public QDialog {
    Q_OBJECT
public:
    explicit TformDevolucao(int cliente, QWidget* parent = nullptr);
    ~TformDevolucao() override;

    QLineEdit* ed_codigo_cliente;
    QLineEdit* ed_nome_cliente;
    QLineEdit* DBEdit5;
    QLineEdit* DBEdit6;
    QTableWidget* ExibeDados;
    QTableWidget* DBGrid1;
    QPushButton* bntDevolverSelecionado;
    QPushButton* bntDevolverTodos;
    QPushButton* bntConfirmarLocacao;
    QPushButton* bntCancelarEdicao;
    QGroupBox* GrupoFinanceiro;
    QLineEdit* edReceberAgora;
    QLineEdit* edValorDevido;
    QComboBox* ed_pagamento;
    QComboBox* edContaLacamento;
    QLineEdit* ed_documento;
    QLineEdit* edJurosReceber;
    // A film's code typed or scanned here (Enter) moves its rental to the list being returned.
    QLineEdit* ed_codigo_filme;

    Dinheiro valor_devido, valor_recebido, juros_recebido;
    Dinheiro multaTotalAberta() const { return m_multaTotal; }
    bool confirmada() const { return m_confirmada; }

    void devolverSelecionado();
    void devolverTodos();
    void lerCodigoFilme();
    void confirmar();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void montar();
    void carregar();
    void mostrarListas();
    void atualizarMulta();
    void habilitarDinheiro(bool sim);

    int m_cliente = 0;
    QString m_nomeCliente;
    QList<LocacaoAberta> m_locados, m_devolver;
    Dinheiro m_taxa, m_multaTotal;
    QString m_taxaTexto;
    bool m_semLocacoes = false, m_erroAbrir = false, m_mostrada = false, m_confirmada = false;
};
