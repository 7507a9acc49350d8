/*
 * Sums the cash book's columns over an inclusive date range in one aggregate query, whatever the
 * entries' periods, and keeps each null sum as an empty total rather than zero. It also builds the
 * texts of the balance window: formatted totals, the current balance, the two status lines and the
 * default start of the range.
 */
#include "finance/CaixaResumo.h"

#include "base/funcaoMoeda.h"
#include "db/Conexao.h"

#include <QSqlError>
#include <QSqlQuery>

std::optional<CaixaResumo> caixaResumoPeriodo(const QDate& inicio, const QDate& fim, bool* semLinha, QString* erro)
{
    if (semLinha)
        *semLinha = false;
    QSqlQuery q(banco());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral(
        "SELECT SUM(CAIXA_VCUSTO) AS CAIXA_VCUSTO, SUM(CAIXA_ENTRADA) AS CAIXA_ENTRADA, SUM(CAIXA_SAIDA) AS "
        "CAIXA_SAIDA, SUM(CAIXA_RJUROS) AS CAIXA_RJUROS, SUM(CAIXA_PJUROS) AS CAIXA_PJUROS, "
        "SUM((CAIXA_ENTRADA+CAIXA_RJUROS)-(CAIXA_VCUSTO+CAIXA_PJUROS)) AS CAIXA_LUCRO FROM CAIXA "
        "WHERE CAIXA_DATA >= ? AND CAIXA_DATA <= ?"));
    q.addBindValue(inicio);
    q.addBindValue(fim);
    if (!q.exec()) {
        if (erro)
            *erro = q.lastError().text();
        return std::nullopt;
    }
    // An aggregate query without GROUP BY yields one row even when no entry falls in the range, so
    // this branch is reached only in principle; semLinha tells it apart from a failed query, which
    // fills erro instead.
    if (!q.next()) {
        if (semLinha)
            *semLinha = true;
        return std::nullopt;
    }
    // A null sum (no entries in the range) stays empty, so textoTotalCaixa shows a blank box
    // instead of zero.
    auto total = [&q](int i) -> std::optional<double> {
        const QVariant v = q.value(i);
        if (v.isNull())
            return std::nullopt;
        return arredondarCentavos(v.toDouble());
    };
    // Index 5 is the profit, (in + interest received) - (cost + interest paid): in 100, interest
    // received 5, cost 60 and interest paid 2 give 43.
    return CaixaResumo{total(0), total(1), total(2), total(3), total(4), total(5)};
}

QString textoTotalCaixa(const std::optional<double>& valor)
{
    return valor ? formatarMoedaMilhar(*valor) : QString();
}

QString textoSaldoAtualCaixa(double saldo) { return formatarMoedaMilhar(saldo); }

QString textoStatusInicialCaixa() { return QStringLiteral("Exibindo valores com base em todos os lançamentos."); }

QString textoStatusPeriodoCaixa(const QDate& inicio, const QDate& fim)
{
    return QStringLiteral("Exibindo valores com base nos laçamentos entre as datas: ")
        + inicio.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" e ") + fim.toString(QStringLiteral("dd/MM/yyyy"))
        + QLatin1Char('.');
}

QDate inicioMesAtual(const QDate& hoje) { return QDate(hoje.year(), hoje.month(), 1); }
