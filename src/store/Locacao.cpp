/*
 * Implements the counter's rental rules: reads wrapped in lerEmTransacao or emTransacao, plain
 * calculations for free copies, due dates and fees, and writers that take a caller's Transacao, so
 * the money side can run them in its own transaction. gravarLocacoes locks the client, then each
 * distinct film in ascending code, checks the copies through conferirCopiasReservadas, inserts one
 * row per film entry and lets cumprirReservas settle the client's reservations. Returns and
 * cancels touch a row only while LOC_STATUS is 0 and check the count of rows changed, so a rental
 * already handled on another till fails the call. The search queries share sqlLocacoesComNomes for
 * their joined names.
 */
#include "store/Locacao.h"

#include "db/Auditoria.h"
#include "db/Transacao.h"
#include "store/Reservas.h"
#include "db/TravarLinha.h"

#include <QMap>
#include <QSqlQuery>
#include <algorithm>
#include <tuple>

namespace {
// Writes only when the caller passed a pointer, so every error text in this file is optional to
// receive.
void preencher(QString* destino, const QString& texto)
{
    if (destino)
        *destino = texto;
}

// " 7 " gives 7; an empty text or "7x" gives nothing.
std::optional<int> inteiro(const QString& texto)
{
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}
} // namespace

QString textoTodosLocados()
{
    return QStringLiteral("Todos os exemplares deste filme já estão locados. Por isso é necessário que eles seja "
                          "devolvidos primeiro!");
}

QString textoJaNaLista()
{
    return QStringLiteral("Este filme já está adicionado na lista e não há mais exemplares disponíveis!");
}

QString textoClienteInvalido() { return QStringLiteral("Informe um cliente válido."); }
QString textoFilmeInvalido() { return QStringLiteral("Informe um filme válido."); }

QString textoSemLocacoes() { return QStringLiteral("Este cliente não está com nenhum filme locado."); }

std::optional<FilmeLocacao> buscarFilmeLocacao(int codigo, QString* erro, const QString& conexao)
{
    // Cleared first, so that nothing with an empty erro means no such film, while a filled one
    // means the database failed.
    preencher(erro, QString());
    std::optional<FilmeLocacao> achado;
    const bool ok = emTransacao(
        [&](Transacao& t, QString* e) {
            QSqlQuery q(t.db());
            if (!t.consultar(q,
                    QStringLiteral("SELECT F.FILME_CODIGO, F.FILME_TITULO, F.FILME_GENERO, F.FILME_DUB_LEG, "
                                   "P.PRE_NOME, F.FILME_PRECO, P.PRE_VALOR, F.FILME_QTD FROM FILMES F "
                                   "LEFT JOIN PRECOS P ON P.PRE_CODIGO = F.FILME_PRECO WHERE F.FILME_CODIGO = ?"),
                    {codigo}, e))
                return false;
            // The code reads q as positioned on its first row after t.consultar; no row leaves
            // achado empty, yet the transaction still reports success.
            if (q.isValid()) {
                FilmeLocacao f;
                f.codigo = q.value(0).toInt();
                f.titulo = q.value(1).toString();
                f.genero = q.value(2).toString();
                f.dubLeg = q.value(3).toString();
                f.precoNome = q.value(4).toString();
                // preco is the film's price class code; valor is that class's PRE_VALOR from the
                // LEFT JOIN, and both name and value come from a null row when the class is
                // missing.
                f.preco = q.value(5).toInt();
                f.valor = Dinheiro::doBanco(q.value(6));
                f.qtd = q.value(7).toInt();
                achado = f;
            }
            return true;
        },
        erro, conexao);
    // A database failure and a missing film both give nothing here; only erro tells them apart.
    return ok ? achado : std::nullopt;
}

std::optional<int> locacoesAbertasDoFilme(int filme, QString* erro, const QString& conexao)
{
    return lerEmTransacao<int>(
        [filme](Transacao& t, QString* e) -> std::optional<int> {
            // COUNT(*) always returns one row, 0 when the film has no open rental; status 0 is
            // open, and marcarDevolvidas writes -1 on return.
            const auto v = t.valor(QStringLiteral("SELECT COUNT(*) FROM LOCACOES WHERE LOC_FILME = ? AND LOC_STATUS = 0"),
                {filme}, e);
            if (!v)
                return std::nullopt;
            return v->toInt();
        },
        erro, conexao);
}

Copia verificarCopia(int qtd, int abertas, int naLista)
{
    if (abertas >= qtd)
        return Copia::TodosLocados;
    if (naLista > 0 && abertas + naLista >= qtd)
        return Copia::JaNaLista;
    return Copia::Livre;
}

QDate dataDevolucao(const QString& valorDias, const QDate& hoje)
{
    const std::optional<int> n = inteiro(valorDias);
    // "abc" gives hoje + 1; "0" gives today itself and "-2" two days before today, since the
    // number is used unchecked.
    return hoje.addDays(n ? *n : 1);
}

Dinheiro taxaMulta(const QString& valorConfig)
{
    const std::optional<Dinheiro> v = Dinheiro::doTexto(valorConfig);
    // A readable but negative setting such as "-1" gives a zero rate, like an unreadable one.
    if (!v || v->negativo())
        return Dinheiro();
    return *v;
}

Dinheiro multaAtraso(const Dinheiro& preco, const Dinheiro& taxa, const QDate& vencimento, const QDate& hoje)
{
    // Due on the 1st and returned on the 4th gives daysTo 3; at a price of 5.00 and a rate of 2,
    // that is 5.00 / 100 x 2 = 0.10 a day, 0.30 in all.
    if (!vencimento.isValid() || vencimento >= hoje)
        return Dinheiro();
    return preco.percentual(taxa) * vencimento.daysTo(hoje);
}

// primeira lets a query with extra leading columns reuse the same reader by starting further along
// the row.
LocacaoAberta lerLocacaoAberta(const QSqlQuery& q, int primeira)
{
    LocacaoAberta l;
    l.codigo = q.value(primeira).toInt();
    l.filme = q.value(primeira + 1).toInt();
    l.titulo = q.value(primeira + 2).toString();
    l.dtLocacao = q.value(primeira + 3).toDate();
    l.dtDevolucao = q.value(primeira + 4).toDate();
    l.preco = Dinheiro::doBanco(q.value(primeira + 5));
    return l;
}

std::optional<QList<LocacaoAberta>> locacoesAbertasDoCliente(int cliente, QString* erro, const QString& conexao)
{
    return lerEmTransacao<QList<LocacaoAberta>>(
        [cliente](Transacao& t, QString* e) -> std::optional<QList<LocacaoAberta>> {
            QSqlQuery q(t.db());
            if (!t.consultar(q,
                    QStringLiteral("SELECT L.LOC_CODIGO, L.LOC_FILME, F.FILME_TITULO, L.LOC_DT_LOCACAO, "
                                   "L.LOC_DT_DEVOLUCAO, P.PRE_VALOR FROM LOCACOES L "
                                   "LEFT JOIN FILMES F ON F.FILME_CODIGO = L.LOC_FILME "
                                   "LEFT JOIN PRECOS P ON P.PRE_CODIGO = F.FILME_PRECO "
                                   "WHERE L.LOC_CLIENTE = ? AND L.LOC_STATUS = 0 ORDER BY L.LOC_CODIGO"),
                    {cliente}, e))
                return std::nullopt;
            QList<LocacaoAberta> lista;
            // The loop takes the current row before calling next, because the query already stands
            // on its first row; starting with next would drop it.
            for (bool tem = q.isValid(); tem; tem = q.next())
                lista << lerLocacaoAberta(q);
            return lista;
        },
        erro, conexao);
}

Dinheiro multaTotal(const QList<LocacaoAberta>& locacoes, const Dinheiro& taxa, const QDate& hoje)
{
    Dinheiro total;
    for (const LocacaoAberta& l : locacoes)
        total += multaAtraso(l.preco, taxa, l.dtDevolucao, hoje);
    // The per-rental fees keep their fractions in the sum, and only the total is rounded to the
    // cent.
    return total.arredondadoCentavos();
}

std::optional<QList<int>> gravarLocacoes(Transacao& t, int cliente, const QList<int>& filmes, const QDate& dtLocacao,
    const QDate& dtDevolucao, int funcionario, QString* erro)
{
    // How many copies of each film this rental takes; a QMap walks the codes in ascending order,
    // so two tills lock the same films in the same order and never wait on each other in a circle.
    QMap<int, int> pedidos;
    // Repeated films are counted: the list {7, 3, 7} gives {3: 1, 7: 2}.
    for (int f : filmes)
        ++pedidos[f];
    // An empty list refuses before any lock is taken.
    if (pedidos.isEmpty()) {
        preencher(erro, QStringLiteral("É necessário ter filme adicionados!"));
        return std::nullopt;
    }
    // The client first, as the receivable writer does: a delete of the client on another till
    // then waits for this rental and refuses, instead of leaving it pointing at nobody.
    if (!travarLinha(t, QStringLiteral("CLIENTES"), cliente, erro))
        return std::nullopt;
    for (auto it = pedidos.cbegin(); it != pedidos.cend(); ++it) {
        QSqlQuery q(t.db());
        // WITH LOCK holds the film's row until the transaction ends, so another till renting the
        // same film waits here.
        if (!t.consultar(q, QStringLiteral("SELECT FILME_QTD, FILME_TITULO FROM FILMES WHERE FILME_CODIGO = ? WITH LOCK"),
                {it.key()}, erro))
            return std::nullopt;
        // The film was deleted after it was added to the list.
        if (!q.isValid()) {
            preencher(erro, QStringLiteral("O filme %1 não existe mais.").arg(it.key()));
            return std::nullopt;
        }
        const int qtd = q.value(0).toInt();
        const QString titulo = q.value(1).toString();
        // The result set is released before conferirCopiasReservadas runs its own statements on
        // the same transaction.
        q.finish();
        // it.value() is how many copies of this film the list asks for, checked against qtd under
        // the lock.
        if (!conferirCopiasReservadas(t, it.key(), qtd, titulo, cliente, it.value(), erro))
            return std::nullopt;
    }
    QList<int> codigos;
    // Walks the original list, not pedidos: {7, 3, 7} inserts three rows, and codigos keeps the
    // list's order, one code per entry.
    for (int filme : filmes) {
        // A Firebird generator value is not given back on rollback, so a refused rental leaves a
        // gap in the rental codes.
        const auto cod = t.valor(QStringLiteral("SELECT GEN_ID(GEN_LOCACOES_ID, 1) FROM RDB$DATABASE"), {}, erro);
        if (!cod)
            return std::nullopt;
        if (!t.executar(QStringLiteral("INSERT INTO LOCACOES (LOC_CODIGO, LOC_CLIENTE, LOC_FILME, LOC_DT_LOCACAO, "
                                       "LOC_DT_DEVOLUCAO, LOC_STATUS, LOC_F_LOCACAO) VALUES (?, ?, ?, ?, ?, 0, ?)"),
                {cod->toInt(), cliente, filme, dtLocacao, dtDevolucao, funcionario}, erro))
            return std::nullopt;
        codigos << cod->toInt();
    }
    // codigos[i] is the rental of filmes[i], the pairing cumprirReservas receives.
    if (!cumprirReservas(t, cliente, filmes, codigos, erro))
        return std::nullopt;
    return codigos;
}

bool marcarDevolvidas(Transacao& t, const QList<int>& locacoes, int funcionario, QString* erro)
{
    // An empty selection refuses with a message instead of succeeding with nothing done.
    if (locacoes.isEmpty()) {
        preencher(erro, QStringLiteral("Selecione os filmes para devolver."));
        return false;
    }
    for (int codigo : locacoes) {
        int linhas = 0;
        // The LOC_STATUS = 0 condition makes the update a no-op for a rental already returned,
        // cancelled or absent.
        if (!t.executar(QStringLiteral("UPDATE LOCACOES SET LOC_STATUS = -1, LOC_F_DEVOLUCAO = ? "
                                       "WHERE LOC_CODIGO = ? AND LOC_STATUS = 0"),
                {funcionario, codigo}, erro, &linhas))
            return false;
        // Returns false on the first such rental; the rows already marked in t are left to the
        // caller's transaction to undo.
        if (linhas != 1) {
            preencher(erro, QStringLiteral("A locação %1 já foi devolvida ou cancelada em outro caixa.").arg(codigo));
            return false;
        }
    }
    return true;
}

bool cancelarLocacoes(const QList<int>& locacoes, QString* erro, const QString& conexao)
{
    return emTransacao(
        [&](Transacao& t, QString* e) {
            // An empty list writes nothing and succeeds.
            for (int codigo : locacoes) {
                bool removida = true;
                // The delete runs inside auditarMudanca, and a false from the lambda makes the
                // whole call fail.
                if (!auditarMudanca(t, QStringLiteral("CANCELAMENTO"), QStringLiteral("LOCACOES"), codigo, [&] {
                        int linhas = 0;
                        if (!t.executar(QStringLiteral("DELETE FROM LOCACOES WHERE LOC_CODIGO = ? AND LOC_STATUS = 0"),
                                {codigo}, e, &linhas))
                            return false;
                        // removida separates a missing row from a database error, since both fail
                        // auditarMudanca; only a missing row gets the other-till message.
                        removida = linhas == 1;
                        return removida;
                    }, e)) {
                    if (!removida)
                        preencher(e, QStringLiteral("A locação %1 já foi devolvida ou cancelada em outro caixa.").arg(codigo));
                    return false;
                }
            }
            return true;
        },
        erro, conexao);
}

namespace {
// Every rental column with the names the lists and the templates print (CLIENTE_NOME and F_LOCACAO
// as the shared rentals dataset calls its lookups), so that a printout does not depend on how
// another window left the client or employee lists.
QString sqlLocacoesComNomes()
{
    // CLI_NOME is read twice, once under its own name and once as CLIENTE_NOME, the name the
    // shared rentals dataset uses.
    return QStringLiteral("SELECT L.*, C.CLI_NOME, C.CLI_NOME AS CLIENTE_NOME, F.FILME_TITULO, FL.FUN_NOME AS F_LOCACAO "
                          "FROM LOCACOES L LEFT JOIN CLIENTES C ON C.CLI_CODIGO = L.LOC_CLIENTE "
                          "LEFT JOIN FILMES F ON F.FILME_CODIGO = L.LOC_FILME "
                          "LEFT JOIN FUNCIONARIOS FL ON FL.FUN_CODIGO = L.LOC_F_LOCACAO");
}
} // namespace

std::optional<ConsultaSql> consultaLocacoes(FiltroLocacao f, const QString& texto, const QDate& inicio, const QDate& fim)
{
    const QString base = sqlLocacoesComNomes();
    const QString ordem = QStringLiteral(" ORDER BY L.LOC_CODIGO DESC");
    switch (f) {
    case FiltroLocacao::Abertas:
        return ConsultaSql{base + QStringLiteral(" WHERE L.LOC_STATUS = 0") + ordem, {}};
    case FiltroLocacao::Todas:
        return ConsultaSql{base + ordem, {}};
    case FiltroLocacao::Periodo:
        // Both dates are inclusive bounds on the rental date.
        return ConsultaSql{base + QStringLiteral(" WHERE L.LOC_DT_LOCACAO >= ? AND L.LOC_DT_LOCACAO <= ?") + ordem,
            {inicio, fim}};
    case FiltroLocacao::Codigo:
    case FiltroLocacao::Cliente:
    case FiltroLocacao::Filme: {
        // Code, client and film need a whole number; "abc" gives nothing instead of a query.
        const std::optional<int> v = inteiro(texto);
        if (!v)
            return std::nullopt;
        const QString coluna = f == FiltroLocacao::Codigo ? QStringLiteral("L.LOC_CODIGO")
            : f == FiltroLocacao::Cliente               ? QStringLiteral("L.LOC_CLIENTE")
                                                        : QStringLiteral("L.LOC_FILME");
        return ConsultaSql{base + QStringLiteral(" WHERE ") + coluna + QStringLiteral(" = ?") + ordem, {*v}};
    }
    }
    // Reached only with a value outside the enum.
    return std::nullopt;
}

ConsultaSql consultaTermoCliente(int cliente)
{
    // The same joined rows as the Abertas filter, limited to one client.
    return {sqlLocacoesComNomes() + QStringLiteral(" WHERE L.LOC_CLIENTE = ? AND L.LOC_STATUS = 0 ORDER BY L.LOC_CODIGO DESC"),
        {cliente}};
}

std::optional<LocacaoEditada> lerLocacao(int codigo, QString* erro, const QString& conexao)
{
    return lerEmTransacao<LocacaoEditada>(
        [codigo](Transacao& t, QString* e) -> std::optional<LocacaoEditada> {
            QSqlQuery q(t.db());
            if (!t.consultar(q,
                    QStringLiteral("SELECT LOC_CLIENTE, LOC_FILME, LOC_DT_LOCACAO, LOC_DT_DEVOLUCAO, LOC_STATUS, "
                                   "LOC_F_EDICAO FROM LOCACOES WHERE LOC_CODIGO = ?"),
                    {codigo}, e))
                return std::nullopt;
            if (!q.isValid()) {
                preencher(e, QStringLiteral("Locação não encontrada."));
                return std::nullopt;
            }
            LocacaoEditada l;
            l.codigo = codigo;
            l.cliente = q.value(0).toInt();
            l.filme = q.value(1).toInt();
            l.dtLocacao = q.value(2).toDate();
            l.dtDevolucao = q.value(3).toDate();
            // Any status other than 0 reads as returned.
            l.devolvida = q.value(4).toInt() != 0;
            l.funcionarioEdicao = q.value(5).toInt();
            return l;
        },
        erro, conexao);
}

bool salvarLocacaoEditada(const LocacaoEditada& l, QString* erro, const QString& conexao)
{
    return emTransacao(
        [&](Transacao& t, QString* e) {
            // Client and film locked so that neither is deleted under the row.
            for (const auto& [sql, valor, texto] :
                {std::tuple{QStringLiteral("SELECT CLI_CODIGO FROM CLIENTES WHERE CLI_CODIGO = ? WITH LOCK"), l.cliente,
                     textoClienteInvalido()},
                    std::tuple{QStringLiteral("SELECT FILME_CODIGO FROM FILMES WHERE FILME_CODIGO = ? WITH LOCK"), l.filme,
                        textoFilmeInvalido()}}) {
                const auto v = t.valor(sql, {valor}, e);
                if (!v)
                    return false;
                // An invalid value is how t.valor reports that the SELECT found no row.
                if (!v->isValid()) {
                    preencher(e, texto);
                    return false;
                }
            }
            int linhas = 0;
            // Every field is written back, status included, as -1 for returned and 0 for open.
            if (!t.executar(QStringLiteral("UPDATE LOCACOES SET LOC_CLIENTE = ?, LOC_FILME = ?, LOC_DT_LOCACAO = ?, "
                                           "LOC_DT_DEVOLUCAO = ?, LOC_STATUS = ?, LOC_F_EDICAO = ? WHERE LOC_CODIGO = ?"),
                    {l.cliente, l.filme, l.dtLocacao, l.dtDevolucao, l.devolvida ? -1 : 0, l.funcionarioEdicao, l.codigo},
                    e, &linhas))
                return false;
            // The row was deleted after lerLocacao read it.
            if (linhas != 1) {
                preencher(e, QStringLiteral("Locação não encontrada."));
                return false;
            }
            return true;
        },
        erro, conexao);
}

EstadoLocacao estadoLocacao(int status, const QDate& vencimento, const QDate& hoje)
{
    // Any status other than 0 is returned; an open rental due today is NoPrazo and becomes
    // Atrasada the day after.
    if (status != 0)
        return EstadoLocacao::Devolvida;
    return hoje <= vencimento ? EstadoLocacao::NoPrazo : EstadoLocacao::Atrasada;
}
