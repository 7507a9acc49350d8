/*
 * Builds the till's chart data for a date range. graficosCaixa first checks the range with
 * validarPeriodoGraficos. Inside one read transaction it then fills a zero slot for every day and
 * runs three grouped queries: cash sums per day, cash sums per payment form, and rental rows per
 * day. Each result row goes into its day slot or its form bucket. Both cash queries share the
 * kSomas select list and the valores reader, so their five sums keep one column order, and
 * total()/totalLocacoes() add the per-day lists back up.
 */
#include "finance/GraficosCaixa.h"

#include "db/Transacao.h"

#include <QHash>
#include <QSqlQuery>
#include <algorithm>

// Adds field by field; used for range totals and to merge form groups that end up with one name.
ValoresCaixa& ValoresCaixa::operator+=(const ValoresCaixa& o)
{
    entrada += o.entrada;
    saida += o.saida;
    jurosRecebidos += o.jurosRecebidos;
    jurosPagos += o.jurosPagos;
    saldosIniciais += o.saldosIniciais;
    return *this;
}

ValoresCaixa GraficosCaixa::total() const
{
    ValoresCaixa t;
    for (const CaixaDia& d : dias)
        t += d.valores;
    return t;
}

int GraficosCaixa::totalLocacoes() const
{
    int n = 0;
    for (const LocacoesDia& d : locacoes)
        n += d.filmes;
    return n;
}

QString textoSemForma() { return QStringLiteral("(sem forma)"); }

QString validarPeriodoGraficos(const QDate& inicio, const QDate& fim)
{
    if (!inicio.isValid() || !fim.isValid())
        return QStringLiteral("Informe as duas datas do período.");
    if (fim < inicio)
        return QStringLiteral("A data final deve ser igual ou posterior à data inicial.");
    // Both ends count: when fim is 365 days after inicio the range has 366 days and passes, and
    // one more day gives 367 and is refused.
    if (inicio.daysTo(fim) + 1 > maxDiasGraficosCaixa)
        return QStringLiteral("Escolha um período de até %1 dias.").arg(maxDiasGraficosCaixa);
    return QString();
}

namespace {
// Reads five sums from column primeira on, in the order kSomas selects them: entrada, saida,
// jurosRecebidos, jurosPagos, saldosIniciais.
ValoresCaixa valores(const QSqlQuery& q, int primeira)
{
    return ValoresCaixa{Dinheiro::doBanco(q.value(primeira)), Dinheiro::doBanco(q.value(primeira + 1)),
        Dinheiro::doBanco(q.value(primeira + 2)), Dinheiro::doBanco(q.value(primeira + 3)),
        Dinheiro::doBanco(q.value(primeira + 4))};
}

// Opening balances are the entries marked CAIXA_VPAGAMENTO = 0.
const QString kSomas = QStringLiteral(
    "SUM(CAIXA_ENTRADA), SUM(CASE WHEN CAIXA_VPAGAMENTO = 0 THEN 0 ELSE CAIXA_SAIDA END), SUM(CAIXA_RJUROS), "
    "SUM(CAIXA_PJUROS), SUM(CASE WHEN CAIXA_VPAGAMENTO = 0 THEN -CAIXA_SAIDA ELSE 0 END) FROM CAIXA "
    "WHERE CAIXA_DATA >= ? AND CAIXA_DATA <= ? ");
} // namespace

std::optional<GraficosCaixa> graficosCaixa(const QDate& inicio, const QDate& fim, QString* erro, const QString& conexao)
{
    const QString invalido = validarPeriodoGraficos(inicio, fim);
    if (!invalido.isEmpty()) {
        if (erro)
            *erro = invalido;
        return std::nullopt;
    }
    return lerEmTransacao<GraficosCaixa>(
        [&](Transacao& t, QString* e) -> std::optional<GraficosCaixa> {
            GraficosCaixa g;
            g.inicio = inicio;
            g.fim = fim;
            // n counts both ends. Every day gets a zero slot first, so days without rows still
            // appear in order.
            const int n = int(inicio.daysTo(fim)) + 1;
            g.dias.reserve(n);
            g.locacoes.reserve(n);
            for (int i = 0; i < n; ++i) {
                g.dias << CaixaDia{inicio.addDays(i), {}};
                g.locacoes << LocacoesDia{inicio.addDays(i), 0};
            }
            const QVariantList faixa{inicio, fim};

            QSqlQuery q(t.db());
            // kSomas ends with a space so the appended GROUP BY stays a separate word. A row with
            // CAIXA_VPAGAMENTO = 0 counts only in the fifth sum, negated: an opening balance
            // stored as CAIXA_SAIDA -200,00 adds 0 to saida and 200,00 to saldosIniciais.
            if (!t.consultar(q, QStringLiteral("SELECT CAIXA_DATA, ") + kSomas + QStringLiteral("GROUP BY CAIXA_DATA"),
                    faixa, e))
                return std::nullopt;
            // The loop reads the current row before calling next(), so a result with no row
            // (isValid false) runs zero times.
            for (bool tem = q.isValid(); tem; tem = q.next()) {
                const qint64 i = inicio.daysTo(q.value(0).toDate());
                // The index is the row's day offset from inicio; an offset outside [0, n) is
                // skipped instead of indexing past the list.
                if (i >= 0 && i < n)
                    g.dias[int(i)].valores = valores(q, 1);
            }

            // NULL and blank forms are one bar; the collation may also fold case and accents.
            QSqlQuery f(t.db());
            if (!t.consultar(f, QStringLiteral("SELECT CAIXA_FPAGAMENTO, ") + kSomas
                        + QStringLiteral("GROUP BY CAIXA_FPAGAMENTO"),
                    faixa, e))
                return std::nullopt;
            QHash<QString, int> indice;
            for (bool tem = f.isValid(); tem; tem = f.next()) {
                // The query groups by the stored text, so "DINHEIRO " and "DINHEIRO", or NULL and
                // "", arrive as separate rows. After trimming they share one name, and indice
                // sends them to one bucket whose sums are added.
                QString forma = f.value(0).toString().trimmed();
                if (forma.isEmpty())
                    forma = textoSemForma();
                auto it = indice.constFind(forma);
                if (it == indice.cend()) {
                    it = indice.insert(forma, int(g.formas.size()));
                    g.formas << CaixaForma{forma, {}};
                }
                // += rather than assignment, because several grouped rows can land on the same
                // name.
                g.formas[*it].valores += valores(f, 1);
            }
            // Largest money in (entrada plus interest received) comes first; equal amounts fall
            // back to name order.
            std::stable_sort(g.formas.begin(), g.formas.end(), [](const CaixaForma& a, const CaixaForma& b) {
                return a.valores.entrou() != b.valores.entrou() ? a.valores.entrou() > b.valores.entrou()
                                                                : a.forma < b.forma;
            });

            QSqlQuery l(t.db());
            if (!t.consultar(l,
                    QStringLiteral("SELECT LOC_DT_LOCACAO, COUNT(*) FROM LOCACOES WHERE LOC_DT_LOCACAO >= ? "
                                   "AND LOC_DT_LOCACAO <= ? GROUP BY LOC_DT_LOCACAO"),
                    faixa, e))
                return std::nullopt;
            for (bool tem = l.isValid(); tem; tem = l.next()) {
                const qint64 i = inicio.daysTo(l.value(0).toDate());
                // COUNT(*) counts rental rows, one per film, dated that day; days without rentals
                // keep 0.
                if (i >= 0 && i < n)
                    g.locacoes[int(i)].filmes = l.value(1).toInt();
            }
            return g;
        },
        erro, conexao);
}
