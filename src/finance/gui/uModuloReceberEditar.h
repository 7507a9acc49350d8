#pragma once
// The receivable editor: one new instalment, or an existing one corrected (never what was
// received on it: that only changes by receiving).
#include <QDialog>

struct TabelaParcelas;
class QCheckBox;
class QGridLayout;
class QLabel;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TformModuloReceberEditar : public QDialog {
    Q_OBJECT
public:
    explicit TformModuloReceberEditar(QWidget* parent = nullptr);
    ~TformModuloReceberEditar() override;
    const TabelaParcelas& tabela() const { return m_tab; }

    // Before showing: a new instalment "1/1" of the logged-in employee, or the one to correct.
    void prepararAdicionar();
    bool prepararEditar(int codigo);

    bool fechar = false;
    bool foi_salvo = false;
    int codigo() const { return m_codigo; }

    QComboBox* ed_conta;
    QLineEdit* ed_parcela;
    QCheckBox* checkDocumento;
    QLineEdit* ed_documento;
    QLineEdit* ed_codigo_cliente;
    QLineEdit* ed_nome_cliente;
    QLineEdit* ed_dt_emissao;
    QLineEdit* ed_hr_emissao;
    QLineEdit* ed_dt_vencimento;
    QLineEdit* ed_dt_recebimento;
    QLineEdit* ed_hr_recimento;
    QCheckBox* checkCusto;
    QLineEdit* ed_valor_custo;
    QLineEdit* ed_valor_total;
    QLineEdit* valor_recebido;
    QLineEdit* ed_funcionario_codigo;
    QLineEdit* ed_funcionario_nome;
    QCheckBox* checkComissao;
    QLineEdit* ed_vr_comissao;
    QPlainTextEdit* ed_obs;
    QPushButton* bntConfirmar;
    QPushButton* bntCancelar;
    QPushButton* bntRecibo;
    QCheckBox* checkTotal = nullptr; // payables: "Valor Total (Saída)"

    void confirmar();
    void escolherCliente();
    void escolherFuncionario();

protected:
    // The payable editor: the same window over PAGAR, without employee, commission or receipt.
    TformModuloReceberEditar(const TabelaParcelas& tab, QWidget* parent);
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void montar();
    void montarPagar(QGridLayout* g, QLabel* rotuloCusto, QLabel* rotuloTotal);
    const TabelaParcelas& m_tab;
    QWidget* campoDe(int campo) const;
    int m_codigo = 0;
};
