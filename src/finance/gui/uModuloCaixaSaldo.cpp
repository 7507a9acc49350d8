/*
 * Shows cash totals for a date range together with the current cash balance. On the first show,
 * the range is set from the start of the current month to today, the six totals are loaded and the
 * current balance is filled in. That balance is not refreshed again while the window is open.
 * filtrar reloads only the period totals and the status line. carregarTotais returns whether it
 * got totals, found no rows, or failed. It reports failures itself, while filtrar handles the
 * no-rows case. abrirCaixaSaldo opens the window as a modal dialog.
 */
#include "finance/gui/uModuloCaixaSaldo.h"

#include "base/Programa.h"
#include "finance/CaixaResumo.h"
#include "finance/funcaoCaixaSaldo.h"
#include "finance/gui/uGraficosCaixa.h"
#include "platform/Plataforma.h"
#include "widgets/AoEnter.h"
#include "widgets/CampoData.h"
#include "widgets/EstiloEdicao.h"
#include "widgets/funcaoCamposPadrao.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Builds a read-only, unfocusable, right-aligned box that holds one total.
QLineEdit* total(QWidget* pai, const QString& nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    e->setMinimumWidth(150);
    pintarEdicao(e, corCampoRepouso());
    return e;
}
} // namespace

TformModuloCaixaSaldo::TformModuloCaixaSaldo(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("formModuloCaixaSaldo"));
    setWindowTitle(QStringLiteral(".:: Saldo em Caixa - Balanços/Saldo Atual ::."));

    auto* filtro = new QGroupBox(QStringLiteral("Filtro entre Datas (Vencimento/Emissão)..."), this);
    datainicial = novoCampoData(filtro, "datainicial");
    datafinal = novoCampoData(filtro, "datafinal");
    bntFiltrar = new QPushButton(QStringLiteral("Filtrar por Data"), filtro);
    bntFiltrar->setObjectName(QStringLiteral("bntFiltrar"));
    bntFiltrar->setAutoDefault(false);
    auto* lf = new QHBoxLayout(filtro);
    lf->addWidget(datainicial);
    lf->addWidget(new QLabel(QStringLiteral("até"), filtro));
    lf->addWidget(datafinal);
    lf->addSpacing(8);
    lf->addWidget(bntFiltrar);
    lf->addStretch(1);

    auto* totais = new QGroupBox(QStringLiteral("Balanço do Período"), this);
    auto* g = new QGridLayout(totais);
    g->setHorizontalSpacing(12);
    ed_custo = total(totais, QStringLiteral("ed_custo"));
    ed_entrada = total(totais, QStringLiteral("ed_entrada"));
    ed_saida = total(totais, QStringLiteral("ed_saida"));
    ed_recebidos = total(totais, QStringLiteral("ed_recebidos"));
    ed_pagos = total(totais, QStringLiteral("ed_pagos"));
    ed_lucro = total(totais, QStringLiteral("ed_lucro"));
    const QList<QPair<QString, QLineEdit*>> campos = {
        {QStringLiteral("Valor de Custo"), ed_custo}, {QStringLiteral("Entrada"), ed_entrada},
        {QStringLiteral("Saída (Vr. Neutro)"), ed_saida}, {QStringLiteral("Juros Recebidos"), ed_recebidos},
        {QStringLiteral("Juros Pagos"), ed_pagos}, {QStringLiteral("Lucro"), ed_lucro}};
    for (int i = 0; i < campos.size(); ++i) {
        // Each label sits over its value. Items 0 to 2 go in column 0 and items 3 to 5 in column
        // 1. For example, "Juros Pagos" is i=4: label at row (4%3)*2 = 2, column 4/3 = 1, with its
        // value at row 3.
        const int linha = (i % 3) * 2, coluna = i / 3;
        g->addWidget(new QLabel(campos[i].first, totais), linha, coluna);
        g->addWidget(campos[i].second, linha + 1, coluna);
    }

    auto* lbSaldo = new QLabel(QStringLiteral("Saldo Atual:"), this);
    QFont grande = lbSaldo->font();
    grande.setPointSize(grande.pointSize() + 4);
    grande.setBold(true);
    lbSaldo->setFont(grande);
    saldo_atual = total(this, QStringLiteral("saldo_atual"));
    saldo_atual->setFont(grande);
    auto* ls = new QHBoxLayout;
    ls->addWidget(lbSaldo);
    ls->addWidget(saldo_atual, 1);

    status = new QLabel(textoStatusInicialCaixa(), this);
    status->setObjectName(QStringLiteral("status"));
    status->setWordWrap(true);

    bntRelatorios = new QPushButton(QStringLiteral("Relatórios"), this);
    bntRelatorios->setObjectName(QStringLiteral("bntRelatorios"));
    bntGraficos = new QPushButton(QStringLiteral("Gráficos"), this);
    bntGraficos->setObjectName(QStringLiteral("bntGraficos"));
    bntRelatorios->hide();
    bntGraficos->setAutoDefault(false);
    auto* lb = new QHBoxLayout;
    lb->addStretch(1);
    lb->addWidget(bntGraficos);

    auto* l = new QVBoxLayout(this);
    l->addWidget(filtro);
    l->addWidget(totais);
    l->addLayout(ls);
    l->addWidget(status);
    l->addStretch(1);
    l->addLayout(lb);

    AplicarEventosPadrao(this, true);
    // Enter in the end date filters instead of moving on (this filter runs before the colours').
    aoEnter(datafinal, [this] { filtrar(); });
    connect(bntFiltrar, &QPushButton::clicked, this, &TformModuloCaixaSaldo::filtrar);
    connect(bntGraficos, &QPushButton::clicked, this,
        [this] { abrirGraficosCaixa(datainicial->date(), datafinal->date(), this); });
    resize(560, 360);
}

void TformModuloCaixaSaldo::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_mostrado)
        return;
    m_mostrado = true;
    const QDate hoje = QDate::currentDate();
    datainicial->setDate(inicioMesAtual(hoje));
    datafinal->setDate(hoje);
    datainicial->setFocus();
    carregarTotais();
    // The current balance is set only here, on the first show.
    saldo_atual->setText(textoSaldoAtualCaixa(funcaoCaixaSaldoAtual()));
}

TformModuloCaixaSaldo::Carga TformModuloCaixaSaldo::carregarTotais()
{
    bool semLinha = false;
    QString erro;
    const auto r = caixaResumoPeriodo(datainicial->date(), datafinal->date(), &semLinha, &erro);
    if (!r) {
        // On any failure, all six totals are cleared so totals from an earlier period are not left
        // on screen.
        for (QLineEdit* e : {ed_custo, ed_entrada, ed_saida, ed_recebidos, ed_pagos, ed_lucro})
            e->clear();
        // No rows is not treated as an error here; filtrar tells the clerk. Other failures are
        // reported here.
        if (semLinha)
            return Carga::SemLinha;
        mensagem(Icone::Erro, programa().legendaMensagem(),
            textoErroTecnico(QStringLiteral("Não foi possível calcular os valores do caixa."), erro));
        return Carga::Erro;
    }
    ed_custo->setText(textoTotalCaixa(r->custo));
    ed_entrada->setText(textoTotalCaixa(r->entrada));
    ed_saida->setText(textoTotalCaixa(r->saida));
    ed_recebidos->setText(textoTotalCaixa(r->jurosRecebidos));
    ed_pagos->setText(textoTotalCaixa(r->jurosPagos));
    ed_lucro->setText(textoTotalCaixa(r->lucro));
    return Carga::Ok;
}

void TformModuloCaixaSaldo::filtrar()
{
    // Only the no-rows case is handled here, because carregarTotais already reported errors. The
    // status line follows the dates in every case.
    if (carregarTotais() == Carga::SemLinha) {
        datainicial->setFocus();
        mensagem(Icone::Informacao, programa().legendaMensagem(),
            QStringLiteral("Nenhum resultado foi encontrado. Reveja os critérios da sua busca!"));
    }
    status->setText(textoStatusPeriodoCaixa(datainicial->date(), datafinal->date()));
}

void abrirCaixaSaldo(QWidget* pai)
{
    // The window lives on the stack, runs modally and is destroyed when exec returns.
    TformModuloCaixaSaldo janela(pai);
    janela.exec();
}
