/*
 * Shows one prepared employee payment and books it once. preparar copies the payment, fills the
 * public fields and labels, and must run before finalizar. finalizar checks that the cash register
 * is open and stamps the current user as payer. It then calls finalizarPagamento and reports the
 * balance or the error. After that it shows the payments list modally and accepts. m_finalizado
 * both stops a second booking and is the only thing closeEvent lets through, and Escape is
 * swallowed, so the button is the way out.
 */
#include "finance/gui/uModuloFuncionariosPagarConfirmar.h"

#include "base/Programa.h"
#include "finance/funcaoCaixaSaldo.h"
#include "finance/gui/uModuloFuncionariosPagamentos.h"
#include "platform/Plataforma.h"
#include "widgets/EstiloEdicao.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// CustomizeWindowHint with only WindowTitleHint gives a title bar with no close, minimise or
// maximise buttons.
TformModuloFuncionariosPagarConfirmar::TformModuloFuncionariosPagarConfirmar(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("formModuloFuncionariosPagarConfirmar"));
    setWindowTitle(QStringLiteral("Funcionários"));
    lbFuncionario = new QLabel(this);
    lbFuncionario->setObjectName(QStringLiteral("lbFuncionario"));
    lbFuncionario->setWordWrap(true);
    lbValor = new QLabel(this);
    lbValor->setObjectName(QStringLiteral("lbValor"));
    QFont f = lbValor->font();
    f.setPointSizeF(f.pointSizeF() * 1.6);
    f.setBold(true);
    lbValor->setFont(f);
    lbValor->setAlignment(Qt::AlignCenter);
    bntFinalizar = novoBotao(this, "bntFinalizar", "FINALIZAR PAGAMENTO");
    bntFinalizar->setMinimumHeight(44);
    auto* l = new QVBoxLayout(this);
    l->addWidget(lbFuncionario);
    l->addWidget(lbValor);
    l->addWidget(bntFinalizar);
    connect(bntFinalizar, &QPushButton::clicked, this, &TformModuloFuncionariosPagarConfirmar::finalizar);
    setFixedSize(380, 170);
}

void TformModuloFuncionariosPagarConfirmar::preparar(const PagamentoFuncionario& p)
{
    m_pagamento = p;
    codigo_pagamento = p.codigo;
    // Stored as a double for callers that read valor_pagamento; the label below formats the
    // Dinheiro total itself.
    valor_pagamento = p.valores.total().paraDouble();
    st_funcionario_nome = p.funcionarioNome;
    lbFuncionario->setText(QStringLiteral("Pagamento nº %1 para o funcionário: %2").arg(p.codigo).arg(p.funcionarioNome));
    lbValor->setText(p.valores.total().moeda());
}

void TformModuloFuncionariosPagarConfirmar::finalizar()
{
    // A second click, or one queued while the message boxes were open, books nothing more.
    if (m_finalizado)
        return;
    m_finalizado = true;
    funcaoCaixaVerificarAberto();
    // A copy, so the payer stamped on it does not change m_pagamento.
    PagamentoFuncionario p = m_pagamento;
    p.pagador = programa().funcionarioCodigo;
    QString erro;
    const auto r = finalizarPagamento(p, &erro);
    if (r) {
        m_pago = true;
        mensagem(Icone::Nenhum, QStringLiteral("Mensagem"), textoSaldoDebito(r->saldoAntes, p.valores.total()));
    } else {
        // A failure still goes on to the list and closes the dialog; m_pago stays false, so pago()
        // tells the caller nothing was stored.
        mensagem(Icone::Erro, QStringLiteral("Mensagem"),
            textoErroTecnico(QStringLiteral("Erro ao contabilizar este valor no caixa"), erro, true));
    }
    {
        // Created on this dialog's parent and run modally before accept(), so the list is on
        // screen with the new payment while this dialog still waits.
        TformModuloFuncionariosPagamentos lista(parentWidget());
        lista.exec();
    }
    accept();
}

void TformModuloFuncionariosPagarConfirmar::closeEvent(QCloseEvent* e)
{
    if (!m_finalizado) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void TformModuloFuncionariosPagarConfirmar::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(e);
}
