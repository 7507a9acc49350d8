#pragma once
// The payable instalment plan: the receivable one over PAGAR.
#include "finance/gui/uModuloReceberParcelas.h"

class TformModuloPagarParcelas : public TformModuloReceberParcelas {
    Q_OBJECT
public:
    explicit TformModuloPagarParcelas(QWidget* parent = nullptr);

    QLineEdit*& ed_codigo_fornecedor = ed_codigo_cliente;
    QLineEdit*& ed_nome_fornecedor = ed_nome_cliente;
};
