#pragma once
// Paying one supplier an amount spread over its pending instalments, oldest first, with one cash
// entry per payment; stays open for further payments.
#include "finance/gui/uModuloReceberCliente.h"

class TformModuloPagarFornecedor : public TformModuloReceberCliente {
    Q_OBJECT
public:
    explicit TformModuloPagarFornecedor(QWidget* parent = nullptr);

    // What the supplier still owes to be paid, and the current payment.
    Dinheiro& valor_pagado = valor_devido;
    Dinheiro& valor_pago = valor_recebido;
    Dinheiro& juros_pago = juros_recebido;
    QLineEdit*& edPagarAgora = edReceberAgora;
    QLineEdit*& edJurosPagar = edJurosReceber;
    QPushButton*& bntPagar = bntReceber;

    void pagar() { receber(); }
};
