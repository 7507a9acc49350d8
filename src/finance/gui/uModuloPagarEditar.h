/*
 * Payable names for the receivable editor's fields; each is a reference bound to the base member,
 * so it sees the pointer the base constructor stores.
 */
#pragma once
// The payable editor: the receivable one over PAGAR.
#include "finance/gui/uModuloReceberEditar.h"

class TformModuloPagarEditar : public TformModuloReceberEditar {
    Q_OBJECT
public:
    explicit TformModuloPagarEditar(QWidget* parent = nullptr);

    QLineEdit*& ed_for_codigo = ed_codigo_cliente;
    QLineEdit*& ed_nome_fornecedor = ed_nome_cliente;
    QLineEdit*& ed_dt_pagamento = ed_dt_recebimento;
    QLineEdit*& ed_hr_pagamento = ed_hr_recimento;
    QLineEdit*& valor_pago = valor_recebido;
};
