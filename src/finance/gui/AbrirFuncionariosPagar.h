#pragma once
// What the dispatcher table calls to reach the staff pay windows.
class QWidget;

// "Pagar Funcionários...": the payment form, then its confirmation and the payments list.
void abrirFuncionariosPagar(QWidget* pai);
// "Consultar Pagamentos": the payments list on its own.
void abrirFuncionariosPagamentos(QWidget* pai);
