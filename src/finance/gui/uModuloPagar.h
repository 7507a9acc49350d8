#pragma once
// The payables browser: the receivables one over PAGAR, with the supplier's name from a join.
#include "finance/gui/uModuloReceber.h"

class TformModuloPagar : public TformModuloReceber {
    Q_OBJECT
public:
    explicit TformModuloPagar(QWidget* parent = nullptr);

    QCheckBox*& checkAPagar = checkAReceber;
    QCheckBox*& checkPagas = checkRecebidas;
    QPushButton*& btnPagar = btnReceber;
    QLineEdit*& edFornecedor = edCliente;

    void pagar() { receber(); }
    void pesquisarFornecedor() { pesquisarCliente(); }
};
