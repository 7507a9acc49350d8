/*
 * Turns a label order into printable rows, one row per label, with the columns named by
 * camposEtiquetas. linhasEtiquetas reads the film fields and stock quantity of the distinct
 * requested codes inside one transaction. It then emits the blank rows to skip, followed by each
 * requested film's rows in the order of the request.
 */
#include "store/EtiquetasFilmes.h"

#include "db/Transacao.h"

#include <QHash>
#include <QSqlQuery>
#include <algorithm>

QString textoCodigoBarrasFilme(int codigo)
{
    // Zero-padded to at least six digits, then to an even length: 42 gives 000042, and 1234567
    // gives 01234567.
    QString t = QString::number(codigo).rightJustified(6, QLatin1Char('0'));
    if (t.size() % 2)
        t.prepend(QLatin1Char('0'));
    return t;
}

QStringList camposEtiquetas()
{
    return {QStringLiteral("FILME_CODIGO"), QStringLiteral("FILME_TITULO"), QStringLiteral("FILME_GENERO"),
        QStringLiteral("FILME_DUB_LEG"), QStringLiteral("FILME_TIPO"), QStringLiteral("CODIGO_BARRAS")};
}

std::optional<QList<QVariantList>> linhasEtiquetas(const PedidoEtiquetas& p, QString* erro, bool* demais)
{
    struct Filme {
        QString titulo, genero, dubLeg, tipo;
        int qtd = 0;
    };
    // Sorting and removing duplicates gives each code to the query only once; the output still
    // follows p.filmes, repeats included.
    QList<int> unicos = p.filmes;
    std::sort(unicos.begin(), unicos.end());
    unicos.erase(std::unique(unicos.begin(), unicos.end()), unicos.end());
    QHash<int, Filme> filmes;
    // The engine takes a bounded IN list; a few hundred codes per statement.
    constexpr int kLote = 500;
    const bool ok = emTransacao(
        [&](Transacao& t, QString* e) {
            // Each statement takes at most kLote codes as bound parameters, so 1200 distinct codes
            // run as 500, 500 and 200.
            for (int i = 0; i < unicos.size(); i += kLote) {
                const QList<int> lote = unicos.mid(i, kLote);
                QStringList marcas(lote.size(), QStringLiteral("?"));
                QVariantList parametros;
                for (int c : lote)
                    parametros << c;
                QSqlQuery q(t.db());
                if (!t.consultar(q,
                        QStringLiteral("SELECT FILME_CODIGO, FILME_TITULO, FILME_GENERO, FILME_DUB_LEG, FILME_TIPO, "
                                       "FILME_QTD FROM FILMES WHERE FILME_CODIGO IN (%1)")
                            .arg(marcas.join(QLatin1Char(','))),
                        parametros, e))
                    return false;
                for (; q.isValid(); q.next())
                    filmes.insert(q.value(0).toInt(), Filme{q.value(1).toString(), q.value(2).toString(),
                                                          q.value(3).toString(), q.value(4).toString(), q.value(5).toInt()});
            }
            return true;
        },
        erro);
    if (!ok)
        return std::nullopt;

    QList<QVariantList> linhas;
    // The skipped positions become blank rows first and count against kMaximoEtiquetas.
    const int pular = std::clamp(p.pular, 0, kMaximoEtiquetas);
    const QVariantList vazia{QVariant(), QString(), QString(), QString(), QString(), QString()};
    for (int i = 0; i < pular; ++i)
        linhas << vazia;
    qint64 total = pular;
    for (int codigo : p.filmes) {
        const auto it = filmes.constFind(codigo);
        // Codes not found in FILMES produce no labels and no error.
        if (it == filmes.cend())
            continue;
        // Per copy uses the stock quantity and per film uses the requested count, each at least 1.
        // For example, skipping 3 plus films with quantities 2 and 0 gives 3 + 2 + 1 = 6 rows.
        const int n = p.porExemplar ? std::max(1, it->qtd) : std::max(1, p.porFilme);
        total += n;
        // The whole order fails once the running total passes the limit; no partial list is
        // returned.
        if (total > kMaximoEtiquetas) {
            if (demais)
                *demais = true;
            if (erro)
                *erro = QStringLiteral("São etiquetas demais para uma vez só (o máximo é %L1). Escolha menos filmes.")
                            .arg(kMaximoEtiquetas);
            return std::nullopt;
        }
        const QVariantList linha{codigo, it->titulo, it->genero, it->dubLeg, it->tipo, textoCodigoBarrasFilme(codigo)};
        for (int k = 0; k < n; ++k)
            linhas << linha;
    }
    return linhas;
}
