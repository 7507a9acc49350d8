#pragma once
// Receiving one instalment, in part or in full, with the late interest proposed.
#include "base/Dinheiro.h"

#include <QDate>
#include <QDialog>

struct TabelaParcelas;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

class TformModuloReceberReceber : public QDialog {
    Q_OBJECT
public:
    explicit TformModuloReceberReceber(QWidget* parent = nullptr);
    ~TformModuloReceberReceber() override;

    // Before showing: the instalment; proposes what is owed and the late interest.
    bool preparar(int codigo);

    bool fechar = false;
    Dinheiro devido() const { return m_devido; }

    QGroupBox* boxInformacoes;
    QLineEdit* ed_conta;
    QLineEdit* ed_parcela;
    QLineEdit* ed_documento;
    QLineEdit* ed_nome_cliente;
    QLineEdit* ed_dt_emissao;
    QLineEdit* ed_hr_emissao;
    QLineEdit* ed_dt_vencimento;
    QLineEdit* ed_vr_total;
    QLineEdit* ed_funcionario_nome;
    QLineEdit* ed_comissao;
    QLineEdit* ed_valor_recebido;
    QCheckBox* checkJuros;
    QLineEdit* ed_juros_recebidos;
    QComboBox* fpagamento;
    QCheckBox* checkRecibo;
    QCheckBox* checkReciboA4;
    QPushButton* bntConfirmar;
    QPushButton* bntCancelar;

    void confirmar();

protected:
    // Paying one payable: the same window over PAGAR, money going out, no interest proposed and
    // no receipt.
    TformModuloReceberReceber(const TabelaParcelas& tab, QWidget* parent);
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void montar();
    const TabelaParcelas& m_tab;
    int m_codigo = 0;
    Dinheiro m_devido;
};
