#pragma once
// Paying one payable instalment: the receiving window over PAGAR, money going out.
#include "finance/gui/uModuloReceberReceber.h"

class TformModuloPagarPagar : public TformModuloReceberReceber {
    Q_OBJECT
public:
    explicit TformModuloPagarPagar(QWidget* parent = nullptr);

    QLineEdit*& ed_nome_fornecedor = ed_nome_cliente;
    QLineEdit*& ed_valor_pago = ed_valor_recebido;
    QLineEdit*& ed_juros_pagos = ed_juros_recebidos;
};
