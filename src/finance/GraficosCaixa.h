#pragma once
// What the till's charts show for a date range: money in and out per day, the same per payment
// form, and films rented per day. Summed by the database (three grouped queries in one snapshot),
// so the figures add up to the cash book's totals for the same range.
#include "base/Dinheiro.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

struct ValoresCaixa {
    Dinheiro entrada, saida, jurosRecebidos, jurosPagos;
    // Opening balances of the other payment forms: booked as a negative out, yet no money moved,
    // so they stay out of `saida` and are shown on their own.
    Dinheiro saldosIniciais;
    // Money that came in and went out, interest included.
    Dinheiro entrou() const { return entrada + jurosRecebidos; }
    Dinheiro saiu() const { return saida + jurosPagos; }
    ValoresCaixa& operator+=(const ValoresCaixa& o);
};

struct CaixaDia {
    QDate dia;
    ValoresCaixa valores;
};

struct CaixaForma {
    QString forma; // the stored payment form; entries without one share textoSemForma()
    ValoresCaixa valores;
};

struct LocacoesDia {
    QDate dia;
    int filmes = 0; // rental rows (one per film) dated that day
};

struct GraficosCaixa {
    QDate inicio, fim;
    QList<CaixaDia> dias;       // every day of the range, in order; a day without entries is zero
    QList<CaixaForma> formas;   // forms with entries in the range, largest money in first
    QList<LocacoesDia> locacoes; // every day of the range, in order
    ValoresCaixa total() const;
    int totalLocacoes() const;
};

// The longest range the charts take (a year and a day: a whole leap year).
constexpr int maxDiasGraficosCaixa = 366;
QString textoSemForma();
// Why the range cannot be charted (invalid date, end before start, longer than the maximum);
// empty when it can.
QString validarPeriodoGraficos(const QDate& inicio, const QDate& fim);

// The three series for [inicio, fim], both days included. Nothing on a database error (*erro)
// or an invalid range.
std::optional<GraficosCaixa> graficosCaixa(const QDate& inicio, const QDate& fim, QString* erro = nullptr,
    const QString& conexao = QString());
