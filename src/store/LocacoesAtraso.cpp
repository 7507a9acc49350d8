/*
 * Finds open rentals past their due date, groups them by client, and builds each client's reminder
 * text and wa.me link. locacoesEmAtraso reads one ordered query inside a read transaction and
 * folds consecutive rows of the same client into one ClienteEmAtraso. textoLembrete then fills a
 * template from that record. enderecoWhatsApp turns the client's mobile and that text into the
 * address.
 */
#include "store/LocacoesAtraso.h"

#include "db/Transacao.h"

#include <QSqlQuery>
#include <QUrl>
#include <algorithm>

// hoje is the day lateness is measured against, and taxaMulta goes to multaTotal. Nothing is
// returned when the query fails.
std::optional<QList<ClienteEmAtraso>> locacoesEmAtraso(const QDate& hoje, const Dinheiro& taxaMulta, QString* erro,
    const QString& conexao)
{
    return lerEmTransacao<QList<ClienteEmAtraso>>(
        [&](Transacao& t, QString* e) -> std::optional<QList<ClienteEmAtraso>> {
            QSqlQuery q(t.db());
            // Only open rentals (LOC_STATUS 0) due strictly before hoje count, so a rental due
            // today is not late. The inner join drops rentals whose client row is gone. The ORDER
            // BY puts each client's rows together, oldest due date first, and the grouping below
            // relies on that.
            if (!t.consultar(q,
                    QStringLiteral("SELECT L.LOC_CLIENTE, C.CLI_NOME, C.CLI_TELEFONE, C.CLI_CELULAR, L.LOC_CODIGO, "
                                   "L.LOC_FILME, F.FILME_TITULO, L.LOC_DT_LOCACAO, L.LOC_DT_DEVOLUCAO, P.PRE_VALOR "
                                   "FROM LOCACOES L JOIN CLIENTES C ON C.CLI_CODIGO = L.LOC_CLIENTE "
                                   "LEFT JOIN FILMES F ON F.FILME_CODIGO = L.LOC_FILME "
                                   "LEFT JOIN PRECOS P ON P.PRE_CODIGO = F.FILME_PRECO "
                                   "WHERE L.LOC_STATUS = 0 AND L.LOC_DT_DEVOLUCAO < ? "
                                   "ORDER BY L.LOC_CLIENTE, L.LOC_DT_DEVOLUCAO, L.LOC_CODIGO"),
                    {hoje}, e))
                return std::nullopt;
            QList<ClienteEmAtraso> r;
            // The loop expects consultar to leave q on the first row when there is one; an empty
            // result leaves r empty.
            for (bool tem = q.isValid(); tem; tem = q.next()) {
                const int cliente = q.value(0).toInt();
                // A new record starts whenever the client code changes, which works only because
                // the rows arrive sorted by client.
                if (r.isEmpty() || r.last().cliente != cliente) {
                    ClienteEmAtraso c;
                    c.cliente = cliente;
                    c.nome = q.value(1).toString();
                    c.telefone = q.value(2).toString();
                    c.celular = q.value(3).toString();
                    // Taken from the client's first row, which by the ordering has the oldest due
                    // date. A rental due three days before hoje gives diasAtraso 3, and here it is
                    // always at least 1.
                    c.vencimento = q.value(8).toDate();
                    c.diasAtraso = int(c.vencimento.daysTo(hoje));
                    r << c;
                }
                // The columns from index 4 on are read as the rental by lerLocacaoAberta.
                r.last().locacoes << lerLocacaoAberta(q, 4);
            }
            // The fee is worked out per client, over all of that client's late rentals, once the
            // grouping is done.
            for (ClienteEmAtraso& c : r)
                c.multa = multaTotal(c.locacoes, taxaMulta, hoje);
            // The sort is stable, so clients with the same days late keep the ascending
            // client-code order of the query.
            std::stable_sort(r.begin(), r.end(),
                [](const ClienteEmAtraso& a, const ClienteEmAtraso& b) { return a.diasAtraso > b.diasAtraso; });
            return r;
        },
        erro, conexao);
}

QString textoPadraoLembrete()
{
    return QStringLiteral("Olá, {nome}! Lembramos que {filmes} deveria(m) ter sido devolvido(s) em {vencimento} "
                          "({dias} dia(s) de atraso). Multa até hoje: R$ {multa}. Obrigado!");
}

QString textoLembrete(const QString& modelo, const ClienteEmAtraso& c)
{
    // Titles A, B, C become "A, B e C". A single title stands alone, and a client with no rentals
    // gives an empty {filmes}.
    QStringList titulos;
    for (const LocacaoAberta& l : c.locacoes)
        titulos << l.titulo;
    QString filmes = titulos.join(QStringLiteral(", "));
    if (titulos.size() > 1)
        filmes = titulos.mid(0, titulos.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" e ") + titulos.last();
    // Only an empty template falls back to the default, and every occurrence of each placeholder
    // is replaced.
    QString r = modelo.isEmpty() ? textoPadraoLembrete() : modelo;
    r.replace(QStringLiteral("{nome}"), c.nome);
    r.replace(QStringLiteral("{filmes}"), filmes);
    r.replace(QStringLiteral("{vencimento}"), c.vencimento.toString(QStringLiteral("dd/MM/yyyy")));
    r.replace(QStringLiteral("{dias}"), QString::number(c.diasAtraso));
    r.replace(QStringLiteral("{multa}"), c.multa.texto());
    return r;
}

QString enderecoWhatsApp(const QString& celular, const QString& texto)
{
    // Example: "(011) 98765-4321" keeps the digits "011987654321". The leading zero is dropped,
    // leaving 11 digits, and the result is "5511987654321".
    QString digitos;
    for (const QChar ch : celular)
        if (ch.isDigit())
            digitos += ch;
    while (digitos.startsWith(QLatin1Char('0')))
        digitos.remove(0, 1); // the long-distance prefix typed before the area code
    // Twelve or thirteen digits starting with 55 are taken as already carrying the country code.
    // Otherwise only 10 or 11 digits are accepted, and those get 55 in front.
    if (!(digitos.startsWith(QStringLiteral("55")) && (digitos.size() == 12 || digitos.size() == 13))) {
        if (digitos.size() != 10 && digitos.size() != 11)
            return QString(); // no area code: the number cannot be reached from outside its area
        digitos.prepend(QStringLiteral("55"));
    }
    // The text is percent-encoded as UTF-8, so accents, spaces and line breaks survive in the
    // query string.
    return QStringLiteral("https://wa.me/") + digitos + QStringLiteral("?text=")
        + QString::fromLatin1(QUrl::toPercentEncoding(texto));
}
