/*
 * Computes how much is still owed on receivables and on payables due within a date range. Both are
 * summed from their instalment tables inside one lerEmTransacao call.
 */
#include "finance/BalancoReceberPagar.h"

#include "db/Transacao.h"
#include "finance/Parcelas.h"

namespace {
// Sums total minus received, with a null received counting as zero, over instalments due from
// inicio to fim inclusive that are not fully paid. Example: a total of 100 with 40 received adds
// 60, while 100 received adds nothing.
std::optional<Dinheiro> aindaDevido(Transacao& t, const TabelaParcelas& tab, const QDate& inicio, const QDate& fim,
    QString* erro)
{
    const QString total = tab.col(QStringLiteral("VR_TOTAL"));
    const QString venc = tab.col(QStringLiteral("DT_VENCIMENTO"));
    const auto v = t.valor(QStringLiteral("SELECT SUM(%1 - COALESCE(%2, 0)) FROM %3 WHERE %4 >= ? AND %4 <= ? "
                                          "AND COALESCE(%2, 0) < %1")
                               .arg(total, tab.recebido, tab.tabela, venc),
        {inicio, fim}, erro);
    if (!v)
        return std::nullopt;
    return Dinheiro::doBanco(*v);
}
} // namespace

std::optional<BalancoReceberPagar> balancoReceberPagar(const QDate& inicio, const QDate& fim, QString* erro,
    const QString& conexao)
{
    return lerEmTransacao<BalancoReceberPagar>(
        [&](Transacao& t, QString* e) -> std::optional<BalancoReceberPagar> {
            const auto r = aindaDevido(t, tabelaReceber(), inicio, fim, e);
            // Payables are queried only when receivables succeeded, so e keeps the first failure.
            const auto p = r ? aindaDevido(t, tabelaPagar(), inicio, fim, e) : std::nullopt;
            if (!p)
                return std::nullopt;
            return BalancoReceberPagar{*r, *p};
        },
        erro, conexao);
}
