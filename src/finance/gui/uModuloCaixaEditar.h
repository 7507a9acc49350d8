#pragma once
// The cash book entry editor: adds an entry through the cash writer or corrects one, with the
// live balance while adding and the six remembered field check boxes.
#include "base/Dinheiro.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimeEdit;

class TformModuloCaixaEditar : public QDialog {
    Q_OBJECT
public:
    explicit TformModuloCaixaEditar(QWidget* parent = nullptr);
    ~TformModuloCaixaEditar() override;

    // Before showing: a new entry (codigo 0) or the entry to correct.
    void prepararAdicionar();
    bool prepararEditar(int codigo);

    bool e_adicionar = true;
    Dinheiro caixa_valor_atual_antes, caixa_valor_atual_novo, edicaoSaldoAntes, edicaoSaldoDepois;
    bool fechar = false;
    bool foi_salvo = false;
    int codigoSalvo() const { return m_codigo; }

    QLineEdit* DBEdit1;
    QComboBox* ed_conta;
    QLineEdit* ed_documento;
    QDateEdit* ed_dt_emissao;
    QTimeEdit* ed_hr_emissao;
    QLineEdit* ed_Vr_Custo;
    QLineEdit* ed_entrada;
    QLineEdit* ed_saida;
    QLineEdit* ed_juros_recebidos;
    QLineEdit* ed_juros_pagos;
    QLineEdit* ed_saldo_caixa;
    QLineEdit* ed_funcionario_codigo;
    QComboBox* ed_funcionario;
    QLineEdit* ed_comissao;
    QComboBox* ed_pagamento;
    QPlainTextEdit* ed_obs;
    QLineEdit* edClienteNome;
    QPushButton* btnCliente;
    QLineEdit* edFornecedorNome;
    QPushButton* btnFornecedor;
    QCheckBox* checkDocumento;
    QCheckBox* checkSaida;
    QCheckBox* checkJurosRecebidos;
    QCheckBox* checkJurosPagos;
    QCheckBox* checkComissao;
    QCheckBox* checkSaldoCaixa;
    QPushButton* bntConfirmar;
    QPushButton* bntCancelar;

    // "Confirmar Lançamento [F4]".
    void confirmar();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void escolherCliente();
    void escolherFornecedor();
    void escolherFuncionario();
    void montar();
    void carregarFuncionarios();
    void aplicarCheck(QCheckBox* c, QWidget* campo, bool gravar);
    void atualizarSaldoAoVivo();
    void copiarCustoParaSaida();
    QWidget* campoDe(int campo) const;
    int m_codigo = 0;
    int m_cliente = 0, m_fornecedor = 0;
    bool m_carregando = false;
};
