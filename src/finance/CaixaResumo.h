#pragma once
// Totals of the cash book over a date range (every entry dated in it, whatever its period) and
// the texts of the balance window.
#include <QDate>
#include <QString>
#include <optional>

struct CaixaResumo {
    // Empty when the range has no entries (the sums are null).
    std::optional<double> custo, entrada, saida, jurosRecebidos, jurosPagos, lucro;
};

// The summary with the range as bound dates. Nothing when the query fails (*erro says why)
// or, in principle, returns no row (*semLinha set).
std::optional<CaixaResumo> caixaResumoPeriodo(const QDate& inicio, const QDate& fim, bool* semLinha = nullptr,
    QString* erro = nullptr);

// "R$ 1.234,50"; empty text for an empty total.
QString textoTotalCaixa(const std::optional<double>& valor);
QString textoSaldoAtualCaixa(double saldo);
QString textoStatusInicialCaixa();
QString textoStatusPeriodoCaixa(const QDate& inicio, const QDate& fim);
// First day of the current month.
QDate inicioMesAtual(const QDate& hoje = QDate::currentDate());
