#pragma once
// Paying an employee: the employee by code or search, the commission earned in a period, salary,
// commission and extra costs; "Realizar Pagamento" hands the payment to the confirmation window,
// which books it.
#include "finance/FuncionariosPagar.h"

#include <QDialog>

class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TformModuloFuncionariosPagar : public QDialog {
    Q_OBJECT
public:
    explicit TformModuloFuncionariosPagar(QWidget* parent = nullptr);
    ~TformModuloFuncionariosPagar() override;

    QLineEdit* ed_codigo_funcionario;
    QPushButton* bntPesquisarFuncionario;
    QLineEdit* ed_nome;
    QLineEdit* ed_cpf;
    QLineEdit* ed_salario_cadastro;
    QLineEdit* ed_admissao;
    QLineEdit* ed_carteira;
    QLineEdit* ed_pis;
    QDateEdit* datainicial;
    QDateEdit* datafinal;
    QPushButton* bntCalcularComissao;
    QLineEdit* ed_salario;
    QLineEdit* ed_comissao;
    QLineEdit* ed_extras;
    QPlainTextEdit* ed_obs;
    QPushButton* bntRealizarPagamento;
    QPushButton* bntCancelar;

    bool fechar = false; // paid: the window closes without asking

    int funcionario() const { return m_funcionario ? m_funcionario->codigo : 0; }
    // Fills the employee's fields from the code typed; a new employee brings his salary.
    void carregarFuncionario(int codigo);
    void pesquisarFuncionario();
    // true when a commission above 0 was found.
    bool calcularComissao(bool avisarSemFuncionario = true);
    void realizarPagamento();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void montar();
    void naoLocalizado();
    QLineEdit* campo(CampoPagamento c) const;

    std::optional<FuncionarioPagamento> m_funcionario;
    bool m_procurando = false;
};
