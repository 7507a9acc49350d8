#pragma once
// The last step of paying an employee: "FINALIZAR PAGAMENTO" books the payment and its cash entry
// together, says the balance, then opens the payments list. A fixed dialog with no close box or
// closing key: its one button is the only way on.
#include "finance/FuncionariosPagar.h"

#include <QDialog>

class QLabel;
class QPushButton;

class TformModuloFuncionariosPagarConfirmar : public QDialog {
    Q_OBJECT
public:
    explicit TformModuloFuncionariosPagarConfirmar(QWidget* parent = nullptr);

    void preparar(const PagamentoFuncionario& p);

    int codigo_pagamento = 0;
    double valor_pagamento = 0;
    QString st_funcionario_nome;

    QLabel* lbFuncionario;
    QLabel* lbValor;
    QPushButton* bntFinalizar;

    // true once the payment landed (nothing is stored otherwise).
    bool pago() const { return m_pago; }
    void finalizar();

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    PagamentoFuncionario m_pagamento;
    bool m_pago = false, m_finalizado = false;
};
