/*
 * Declares the plan window with its widgets and three state flags public, and the table reference
 * and grid model private. The public constructor binds the receivable table; the protected one
 * takes any TabelaParcelas, which is kept only by reference.
 */
#pragma once
// The instalment plan window: an amount split into instalments in the scratch table, shown,
// then saved together.
#include <QDialog>

struct TabelaParcelas;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;

class TformModuloReceberParcelas : public QDialog {
    Q_OBJECT
public:
    explicit TformModuloReceberParcelas(QWidget* parent = nullptr);
    ~TformModuloReceberParcelas() override;

    // True from a successful generation until the next limparParcelas; salvar refuses while it is
    // false.
    bool esta_gerado = false;
    // Set just before a successful save closes the window, so closeEvent skips its question.
    bool fechar = false;
    // Makes closeEvent finish with Accepted instead of Rejected.
    bool foi_salvo = false;

    QComboBox* ed_conta;
    QCheckBox* checkDocumento;
    QLineEdit* ed_documento;
    QLineEdit* ed_codigo_cliente;
    QLineEdit* ed_nome_cliente;
    QPushButton* btnCliente;
    QCheckBox* checkCusto;
    QLineEdit* ed_valor_custo;
    QLineEdit* ed_valor_total;
    QCheckBox* checkComissao;
    QLineEdit* ed_vr_comissao;
    QPlainTextEdit* ed_obs;
    QLineEdit* ed_funcionario_codigo;
    QLineEdit* ed_funcionario_nome;
    QPushButton* btnFuncionario;
    QGroupBox* boxParcelas;
    QLineEdit* parcelas;
    QDateEdit* vencimento;
    QComboBox* Intervalo;
    QPushButton* bntAddPagmento;
    QPushButton* bntLimpar;
    QTableView* DBGrid1;
    QPushButton* bntConfirmar;
    QPushButton* bntCancelar;
    QCheckBox* checkTotal = nullptr; // payables: "Vr. Total"

    const TabelaParcelas& tabela() const { return m_tab; }
    void confirmarParcelas(); // "Confirmar Parcelas"
    void limparParcelas();    // "Limpar Parcelas"
    void salvar();            // "Confirmar (Salvar)"
    void escolherCliente();
    void escolherFuncionario();

protected:
    // The payable plan: the same window over PAGAR_TEMP, without employee or commission.
    TformModuloReceberParcelas(const TabelaParcelas& tab, QWidget* parent);
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void montar();
    const TabelaParcelas& m_tab;
    void travarEntradas(bool travar);
    void atualizarGrade();
    QWidget* campoDe(int campo) const;
    QStandardItemModel* m_modelo;
    // Set by Esc so the close it triggers skips the question; closeEvent resets it.
    bool m_esc = false;
};
