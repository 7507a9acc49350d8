/*
 * Keeps a per-film queue of reservations: a client waits, is given a held copy until a date, and
 * then picks it up, cancels or lets the hold expire. Every writer first locks the film row with
 * travarFilme. distribuirCopias then hands the free copies (stock minus open rentals minus held
 * reservations) to the oldest waiting clients. The public calls wrap these steps in their own
 * transactions, while conferirCopiasReservadas, cumprirReservas and separarReservasDaDevolucao run
 * inside the caller's rental or return transaction.
 */
#include "store/Reservas.h"

#include "db/Auditoria.h"
#include "db/Transacao.h"
#include "registries/funcaoFormatarTelefone.h"
#include "store/Locacao.h"

#include <QMap>
#include <QSet>
#include <QSqlQuery>
#include <algorithm>

namespace {
// Writes the message only when the caller asked for one, since erro may be null.
void preencher(QString* destino, const QString& texto)
{
    if (destino)
        *destino = texto;
}

// Dates shown to the clerk as day/month/year.
QString data(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

// Status codes of waiting and held reservations, bound as SQL parameters.
constexpr int kAguardando = int(EstadoReserva::Aguardando);
constexpr int kSeparada = int(EstadoReserva::Separada);

// The column order here is the order lerReserva reads by index, and the trailing space lets a
// caller append its clauses. The left joins keep a reservation whose client or film row is gone,
// with an empty name or title.
QString sqlReservas()
{
    return QStringLiteral("SELECT R.RES_CODIGO, R.RES_CLIENTE, R.RES_FILME, C.CLI_NOME, C.CLI_TELEFONE, C.CLI_CELULAR, "
                          "F.FILME_TITULO, R.RES_DATA, R.RES_STATUS, R.RES_SEPARADA_ATE FROM RESERVAS R "
                          "LEFT JOIN CLIENTES C ON C.CLI_CODIGO = R.RES_CLIENTE "
                          "LEFT JOIN FILMES F ON F.FILME_CODIGO = R.RES_FILME ");
}

// Indexes 0 to 9 follow the select list of sqlReservas, so changing one means changing the other.
Reserva lerReserva(const QSqlQuery& q)
{
    Reserva r;
    r.codigo = q.value(0).toInt();
    r.cliente = q.value(1).toInt();
    r.filme = q.value(2).toInt();
    r.clienteNome = q.value(3).toString();
    r.telefone = q.value(4).toString();
    r.celular = q.value(5).toString();
    r.titulo = q.value(6).toString();
    r.data = q.value(7).toDateTime();
    r.estado = EstadoReserva(q.value(8).toInt());
    r.separadaAte = q.value(9).toDate();
    return r;
}

// resto is appended verbatim to the select, so it carries the WHERE, ORDER and ROWS clauses, and p
// carries its values.
std::optional<QList<Reserva>> lerReservas(Transacao& t, const QString& resto, const QVariantList& p, QString* erro)
{
    QSqlQuery q(t.db());
    if (!t.consultar(q, sqlReservas() + resto, p, erro))
        return std::nullopt;
    QList<Reserva> r;
    for (bool tem = q.isValid(); tem; tem = q.next())
        r << lerReserva(q);
    return r;
}

std::optional<Reserva> lerReservaPorCodigo(Transacao& t, int codigo, QString* erro)
{
    const auto r = lerReservas(t, QStringLiteral("WHERE R.RES_CODIGO = ?"), {codigo}, erro);
    if (!r)
        return std::nullopt;
    // An unknown code is reported as an error, not returned as an empty result.
    if (r->isEmpty()) {
        preencher(erro, QStringLiteral("Reserva não encontrada."));
        return std::nullopt;
    }
    return r->first();
}

// The film row locked: every writer of rentals, returns and holds takes this lock first.
std::optional<int> travarFilme(Transacao& t, int filme, QString* erro, QString* titulo = nullptr)
{
    QSqlQuery q(t.db());
    // WITH LOCK keeps the row locked for the rest of the transaction, so other writers on the same
    // film wait here.
    if (!t.consultar(q, QStringLiteral("SELECT FILME_QTD, FILME_TITULO FROM FILMES WHERE FILME_CODIGO = ? WITH LOCK"),
            {filme}, erro))
        return std::nullopt;
    if (!q.isValid()) {
        preencher(erro, QStringLiteral("O filme %1 não existe mais.").arg(filme));
        return std::nullopt;
    }
    if (titulo)
        *titulo = q.value(1).toString();
    // The result is the film's stock of copies, FILME_QTD.
    return q.value(0).toInt();
}

std::optional<int> contar(Transacao& t, const QString& sql, const QVariantList& p, QString* erro)
{
    const auto v = t.valor(sql, p, erro);
    if (!v)
        return std::nullopt;
    return v->toInt();
}

std::optional<int> abertasDoFilme(Transacao& t, int filme, QString* erro)
{
    // Open rentals (LOC_STATUS 0) each occupy a copy.
    return contar(t, QStringLiteral("SELECT COUNT(*) FROM LOCACOES WHERE LOC_FILME = ? AND LOC_STATUS = 0"), {filme}, erro);
}

// Under the film's lock: free copies go to the oldest waiting clients.
bool distribuirCopias(Transacao& t, int filme, const QDate& hoje, int dias, QList<Reserva>* separadas, QString* erro)
{
    const auto qtd = travarFilme(t, filme, erro);
    if (!qtd)
        return false;
    const auto abertas = abertasDoFilme(t, filme, erro);
    const auto seguras = contar(t, QStringLiteral("SELECT COUNT(*) FROM RESERVAS WHERE RES_FILME = ? AND RES_STATUS = ?"),
        {filme, kSeparada}, erro);
    if (!abertas || !seguras)
        return false;
    // Example: a stock of 3 with 1 open rental and 1 held reservation leaves 1 free copy, so only
    // the oldest waiting reservation becomes held. A difference of zero or less assigns nothing.
    for (int livres = *qtd - *abertas - *seguras; livres > 0; --livres) {
        // One reservation per pass, the oldest by date and then by code, so queue order is kept.
        // An empty queue ends the loop early.
        const auto proxima = lerReservas(t,
            QStringLiteral("WHERE R.RES_FILME = ? AND R.RES_STATUS = ? ORDER BY R.RES_DATA, R.RES_CODIGO ROWS 1"),
            {filme, kAguardando}, erro);
        if (!proxima)
            return false;
        if (proxima->isEmpty())
            break;
        Reserva r = proxima->first();
        r.estado = EstadoReserva::Separada;
        // The hold lasts dias days from hoje.
        r.separadaAte = hoje.addDays(dias);
        if (!t.executar(QStringLiteral("UPDATE RESERVAS SET RES_STATUS = ?, RES_SEPARADA_ATE = ?, "
                                       "RES_DT_STATUS = CURRENT_TIMESTAMP WHERE RES_CODIGO = ?"),
                {kSeparada, r.separadaAte, r.codigo}, erro))
            return false;
        // Each newly held reservation is handed back so the caller can notify the client.
        if (separadas)
            *separadas << r;
    }
    return true;
}
} // namespace

QString Reserva::contato() const
{
    // Prefers the mobile and falls back to the phone; with both blank there is no contact text.
    const QString numero = !celular.trimmed().isEmpty() ? celular : telefone;
    return numero.trimmed().isEmpty() ? QString() : funcaoFormatarTelefone(numero);
}

QString textoEstadoReserva(const Reserva& r)
{
    switch (r.estado) {
    case EstadoReserva::Aguardando: return QStringLiteral("AGUARDANDO");
    case EstadoReserva::Separada: return QStringLiteral("SEPARADA ATÉ ") + data(r.separadaAte);
    case EstadoReserva::Cumprida: return QStringLiteral("CUMPRIDA");
    case EstadoReserva::Cancelada: return QStringLiteral("CANCELADA");
    case EstadoReserva::Expirada: return QStringLiteral("EXPIRADA");
    }
    // Reached only for a status value outside the enum, and gives an empty text.
    return {};
}

QString textoSepareExemplar(const Reserva& r)
{
    const QString contato = r.contato();
    // The dash and the contact are left out when the client has no number.
    return QStringLiteral("Este filme está reservado para ") + r.clienteNome
        + (contato.isEmpty() ? QString() : QStringLiteral(" — ") + contato) + QStringLiteral(". Separe o exemplar.");
}

QString textoExemplarReservado()
{
    return QStringLiteral("O exemplar livre deste filme está separado para a reserva de outro cliente.");
}

QString textoJaNaFila() { return QStringLiteral("Este cliente já está na fila deste filme."); }

QString textoPadraoAvisoReserva() { return QStringLiteral("Seu filme {filme} chegou e está separado até {data}."); }

QString textoAvisoReserva(const QString& modelo, const Reserva& r)
{
    // A template that is blank after trimming uses the default. The default has no {nome}, though
    // a store's own template may use it.
    QString t = modelo.trimmed().isEmpty() ? textoPadraoAvisoReserva() : modelo;
    t.replace(QStringLiteral("{nome}"), r.clienteNome);
    t.replace(QStringLiteral("{filme}"), r.titulo);
    t.replace(QStringLiteral("{data}"), data(r.separadaAte));
    return t;
}

int diasReserva(const QString& valorConfig)
{
    bool ok = false;
    const int n = valorConfig.trimmed().toInt(&ok);
    // "3" gives 3, while an empty, non-numeric, zero or negative setting gives 2 days.
    return ok && n >= 1 ? n : 2;
}

std::optional<int> fazerReserva(int cliente, int filme, int funcionario, const QDateTime& quando, int dias,
    QList<Reserva>* separadas, QString* erro, const QString& conexao)
{
    // Filled inside the transaction, but handed to the caller only when ok is true.
    std::optional<int> codigo;
    QList<Reserva> novas;
    const bool ok = emTransacao(
        [&](Transacao& t, QString* e) {
            // Cleared first, so the list holds only what the last run of the body produced.
            novas.clear();
            // The film is locked before any check, following the rule that every writer takes this
            // lock first.
            if (!travarFilme(t, filme, e))
                return false;
            const auto cli = t.existe(QStringLiteral("SELECT 1 FROM CLIENTES WHERE CLI_CODIGO = ?"), {cliente}, e);
            if (!cli)
                return false;
            if (!*cli) {
                preencher(e, QStringLiteral("Informe um cliente válido."));
                return false;
            }
            // A reservation of this client for this film still in status 0 or 1 blocks a second
            // one. Finished reservations do not.
            const auto ja = t.existe(QStringLiteral("SELECT 1 FROM RESERVAS WHERE RES_CLIENTE = ? AND RES_FILME = ? "
                                                    "AND RES_STATUS IN (0, 1)"),
                {cliente, filme}, e);
            if (!ja)
                return false;
            if (*ja) {
                preencher(e, textoJaNaFila());
                return false;
            }
            // The next code comes from the GEN_RESERVAS_ID generator, read through the single-row
            // RDB$DATABASE table.
            const auto cod = t.valor(QStringLiteral("SELECT GEN_ID(GEN_RESERVAS_ID, 1) FROM RDB$DATABASE"), {}, e);
            if (!cod)
                return false;
            codigo = cod->toInt();
            // Inserted with status 0, with quando stamped both as the reservation date and as the
            // status time.
            if (!t.executar(QStringLiteral("INSERT INTO RESERVAS (RES_CODIGO, RES_CLIENTE, RES_FILME, RES_DATA, "
                                           "RES_FUNCIONARIO, RES_STATUS, RES_DT_STATUS) VALUES (?, ?, ?, ?, ?, 0, ?)"),
                    {*codigo, cliente, filme, quando, funcionario, quando}, e))
                return false;
            // If a copy is free right now, the new reservation may be held at once and come back
            // in separadas.
            return distribuirCopias(t, filme, quando.date(), dias, &novas, e);
        },
        erro, conexao);
    if (!ok)
        return std::nullopt;
    // The caller's list is extended, not replaced.
    if (separadas)
        *separadas << novas;
    return codigo;
}

bool cancelarReserva(int codigo, const QDate& hoje, int dias, QList<Reserva>* separadas, QString* erro,
    const QString& conexao)
{
    QList<Reserva> novas;
    const bool ok = emTransacao(
        [&](Transacao& t, QString* e) {
            novas.clear();
            const auto r = lerReservaPorCodigo(t, codigo, e);
            // The reservation is read before the lock because its film is known only from that
            // row.
            if (!r || !travarFilme(t, r->filme, e))
                return false;
            bool mudou = false;
            // The update runs inside auditarMudanca under CANCELAMENTO, and it changes the row
            // only while the reservation is still in status 0 or 1.
            if (!auditarMudanca(t, QStringLiteral("CANCELAMENTO"), QStringLiteral("RESERVAS"), codigo, [&] {
                    int linhas = 0;
                    if (!t.executar(QStringLiteral("UPDATE RESERVAS SET RES_STATUS = 3, RES_DT_STATUS = CURRENT_TIMESTAMP "
                                                   "WHERE RES_CODIGO = ? AND RES_STATUS IN (0, 1)"),
                            {codigo}, e, &linhas))
                        return false;
                    // Zero rows means another till already finished, cancelled or expired the
                    // reservation, and the body then returns false.
                    mudou = linhas == 1;
                    return mudou;
                }, e)) {
                if (!mudou)
                    preencher(e, QStringLiteral("Esta reserva já foi cumprida, cancelada ou expirou em outro caixa."));
                return false;
            }
            // A cancelled hold or queue place may free a copy for the next waiting client.
            return distribuirCopias(t, r->filme, hoje, dias, &novas, e);
        },
        erro, conexao);
    if (ok && separadas)
        *separadas << novas;
    return ok;
}

std::optional<QDate> prorrogarReserva(int codigo, const QDate& hoje, int dias, QString* erro, const QString& conexao)
{
    return lerEmTransacao<QDate>(
        [&](Transacao& t, QString* e) -> std::optional<QDate> {
            const auto r = lerReservaPorCodigo(t, codigo, e);
            if (!r || !travarFilme(t, r->filme, e))
                return std::nullopt;
            if (r->estado != EstadoReserva::Separada) {
                preencher(e, QStringLiteral("Só uma reserva com o exemplar separado pode ser prorrogada."));
                return std::nullopt;
            }
            // Extends from the later of the current end and today. With dias 2, a hold that ended
            // yesterday runs to hoje + 2, and a hold ending tomorrow runs to tomorrow + 2.
            const QDate nova = std::max(r->separadaAte, hoje).addDays(dias);
            int linhas = 0;
            if (!t.executar(QStringLiteral("UPDATE RESERVAS SET RES_SEPARADA_ATE = ? WHERE RES_CODIGO = ? AND RES_STATUS = 1"),
                    {nova, codigo}, e, &linhas))
                return std::nullopt;
            return nova;
        },
        erro, conexao);
}

bool marcarRetirada(int codigo, QString* erro, const QString& conexao)
{
    return emTransacao(
        [&](Transacao& t, QString* e) {
            const auto r = lerReservaPorCodigo(t, codigo, e);
            if (!r || !travarFilme(t, r->filme, e))
                return false;
            int linhas = 0;
            // Only a reservation in status 1 moves to status 2, and linhas tells whether it was
            // still in that status.
            if (!t.executar(QStringLiteral("UPDATE RESERVAS SET RES_STATUS = 2, RES_DT_STATUS = CURRENT_TIMESTAMP "
                                           "WHERE RES_CODIGO = ? AND RES_STATUS = 1"),
                    {codigo}, e, &linhas))
                return false;
            if (linhas != 1) {
                preencher(e, QStringLiteral("Só uma reserva com o exemplar separado pode ser marcada como retirada."));
                return false;
            }
            return true;
        },
        erro, conexao);
}

std::optional<QList<Reserva>> expirarReservas(const QDate& hoje, int dias, QString* erro, const QString& conexao)
{
    // Films to look at, read without locks; each is then settled in its own locked transaction.
    const auto filmes = lerEmTransacao<QList<int>>(
        [&](Transacao& t, QString* e) -> std::optional<QList<int>> {
            QSqlQuery q(t.db());
            // A film qualifies when a hold has passed its date, or when a reservation is waiting
            // while the stock exceeds open rentals plus holds.
            if (!t.consultar(q,
                    QStringLiteral("SELECT DISTINCT R.RES_FILME FROM RESERVAS R WHERE (R.RES_STATUS = 1 AND "
                                   "R.RES_SEPARADA_ATE < ?) OR (R.RES_STATUS = 0 AND (SELECT F.FILME_QTD FROM FILMES F "
                                   "WHERE F.FILME_CODIGO = R.RES_FILME) > (SELECT COUNT(*) FROM LOCACOES L WHERE "
                                   "L.LOC_FILME = R.RES_FILME AND L.LOC_STATUS = 0) + (SELECT COUNT(*) FROM RESERVAS S "
                                   "WHERE S.RES_FILME = R.RES_FILME AND S.RES_STATUS = 1)) ORDER BY 1"),
                    {hoje}, e))
                return std::nullopt;
            QList<int> r;
            for (bool tem = q.isValid(); tem; tem = q.next())
                r << q.value(0).toInt();
            return r;
        },
        erro, conexao);
    if (!filmes)
        return std::nullopt;
    QList<Reserva> novas;
    for (int filme : *filmes) {
        QList<Reserva> destaVez;
        const bool ok = emTransacao(
            [&](Transacao& t, QString* e) {
                destaVez.clear();
                if (!travarFilme(t, filme, e))
                    return false;
                // Expires the holds whose date is before hoje, then hands the freed copies to the
                // queue under the same lock.
                return t.executar(QStringLiteral("UPDATE RESERVAS SET RES_STATUS = 4, RES_DT_STATUS = CURRENT_TIMESTAMP "
                                                 "WHERE RES_FILME = ? AND RES_STATUS = 1 AND RES_SEPARADA_ATE < ?"),
                           {filme, hoje}, e)
                    && distribuirCopias(t, filme, hoje, dias, &destaVez, e);
            },
            erro, conexao);
        if (!ok)
            return std::nullopt;
        novas << destaVez;
    }
    return novas;
}

std::optional<QList<Reserva>> reservasAtivas(QString* erro, const QString& conexao)
{
    return lerEmTransacao<QList<Reserva>>(
        [](Transacao& t, QString* e) {
            // The descending status puts status 1 (held) before status 0 (waiting) within each
            // film, and the rest follows queue order.
            return lerReservas(t,
                QStringLiteral("WHERE R.RES_STATUS IN (0, 1) ORDER BY F.FILME_TITULO, R.RES_FILME, R.RES_STATUS DESC, "
                               "R.RES_DATA, R.RES_CODIGO"),
                {}, e);
        },
        erro, conexao);
}

std::optional<QHash<int, int>> esperasPorFilme(const QList<int>& filmes, QString* erro, const QString& conexao)
{
    return lerEmTransacao<QHash<int, int>>(
        [&](Transacao& t, QString* e) -> std::optional<QHash<int, int>> {
            QHash<int, int> r;
            // Duplicates are dropped so each film code is bound only once.
            const QList<int> unicos = QSet<int>(filmes.begin(), filmes.end()).values();
            // In slices, so that a long list never makes one huge statement.
            for (qsizetype i = 0; i < unicos.size(); i += 100) {
                // Example: 250 films run as slices of 100, 100 and 50 placeholders.
                const QList<int> parte = unicos.mid(i, 100);
                QStringList marcas;
                QVariantList p;
                for (int f : parte) {
                    marcas << QStringLiteral("?");
                    p << f;
                }
                QSqlQuery q(t.db());
                if (!t.consultar(q,
                        QStringLiteral("SELECT RES_FILME, COUNT(*) FROM RESERVAS WHERE RES_STATUS = 0 AND RES_FILME IN (")
                            + marcas.join(QLatin1Char(',')) + QStringLiteral(") GROUP BY RES_FILME"),
                        p, e))
                    return std::nullopt;
                // Films with nobody waiting get no entry, and QHash::value yields 0 for them.
                for (bool tem = q.isValid(); tem; tem = q.next())
                    r.insert(q.value(0).toInt(), q.value(1).toInt());
            }
            return r;
        },
        erro, conexao);
}

QString sqlEsperasDoFilme(const QString& colunaFilme)
{
    // colunaFilme is spliced into the SQL as written, so it must name a column of the outer query.
    // The alias RE keeps the inner RESERVAS apart from an outer one.
    return QStringLiteral("(SELECT COUNT(*) FROM RESERVAS RE WHERE RE.RES_FILME = ") + colunaFilme
        + QStringLiteral(" AND RE.RES_STATUS = 0)");
}

std::optional<int> copiasOcupadas(int filme, int cliente, QString* erro, const QString& conexao)
{
    // Counts open rentals plus the holds of other clients, so the client's own hold does not count
    // against them.
    return lerEmTransacao<int>(
        [&](Transacao& t, QString* e) -> std::optional<int> {
            return contar(t,
                QStringLiteral("SELECT (SELECT COUNT(*) FROM LOCACOES WHERE LOC_FILME = ? AND LOC_STATUS = 0) + "
                               "(SELECT COUNT(*) FROM RESERVAS WHERE RES_FILME = ? AND RES_STATUS = 1 AND RES_CLIENTE <> ?) "
                               "FROM RDB$DATABASE"),
                {filme, filme, cliente}, e);
        },
        erro, conexao);
}

bool conferirCopiasReservadas(Transacao& t, int filme, int qtd, const QString& titulo, int cliente, int pedidos,
    QString* erro)
{
    // Both counts in one statement: this runs for every film of every rental.
    QSqlQuery q(t.db());
    if (!t.consultar(q,
            QStringLiteral("SELECT (SELECT COUNT(*) FROM LOCACOES WHERE LOC_FILME = ? AND LOC_STATUS = 0), "
                           "(SELECT COUNT(*) FROM RESERVAS WHERE RES_FILME = ? AND RES_STATUS = ? AND RES_CLIENTE <> ?) "
                           "FROM RDB$DATABASE"),
            {filme, filme, kSeparada, cliente}, erro))
        return false;
    // q.finish releases the result before the next statement runs on the same transaction.
    const int abertas = q.value(0).toInt(), deOutros = q.value(1).toInt();
    q.finish();
    // First check: rentals alone use up every copy. Example: a stock of 2 with 2 open rentals and
    // 1 copy asked gives 3 > 2.
    if (abertas + pedidos > qtd) {
        preencher(erro, textoTodosLocados() + QStringLiteral("\n\n") + titulo);
        return false;
    }
    // The second check adds other clients' holds. A stock of 2 with 1 open rental, 1 hold of
    // someone else and 1 copy asked gives 3 > 2, so the oldest such hold is named in the refusal.
    if (abertas + deOutros + pedidos > qtd) {
        // Named only when refusing: the oldest hold of another client.
        const auto separadas = lerReservas(t,
            QStringLiteral("WHERE R.RES_FILME = ? AND R.RES_STATUS = ? AND R.RES_CLIENTE <> ? ORDER BY R.RES_DATA, "
                           "R.RES_CODIGO ROWS 1"),
            {filme, kSeparada, cliente}, erro);
        if (!separadas || separadas->isEmpty())
            return false;
        const Reserva& r = separadas->first();
        preencher(erro, textoExemplarReservado() + QStringLiteral("\n\n") + titulo + QStringLiteral("\n\n")
                + QStringLiteral("Reserva nº %1 de %2, separada até %3.").arg(r.codigo).arg(r.clienteNome, data(r.separadaAte)));
        return false;
    }
    return true;
}

bool cumprirReservas(Transacao& t, int cliente, const QList<int>& filmes, const QList<int>& locacoes, QString* erro)
{
    QSet<int> feitos;
    // filmes[i] pairs with locacoes[i], and the extra entries of the longer list are ignored.
    for (qsizetype i = 0; i < filmes.size() && i < locacoes.size(); ++i) {
        if (feitos.contains(filmes[i]))
            continue; // one active reservation per client and film
        feitos.insert(filmes[i]);
        // Marks a waiting or held reservation of this client for the film as fulfilled by that
        // rental. With no such reservation no row changes, and that is not an error.
        if (!t.executar(QStringLiteral("UPDATE RESERVAS SET RES_STATUS = 2, RES_LOCACAO = ?, RES_DT_STATUS = CURRENT_TIMESTAMP "
                                       "WHERE RES_CLIENTE = ? AND RES_FILME = ? AND RES_STATUS IN (0, 1)"),
                {locacoes[i], cliente, filmes[i]}, erro))
            return false;
    }
    return true;
}

bool separarReservasDaDevolucao(Transacao& t, const QList<int>& locacoes, const QDate& hoje, int dias,
    QList<Reserva>* separadas, QString* erro)
{
    // A set, so a film returned in several copies is settled only once.
    QSet<int> filmes;
    for (int codigo : locacoes) {
        // A rental code with no row gives an invalid value and is skipped.
        const auto f = t.valor(QStringLiteral("SELECT LOC_FILME FROM LOCACOES WHERE LOC_CODIGO = ?"), {codigo}, erro);
        if (!f)
            return false;
        if (f->isValid())
            filmes.insert(f->toInt());
    }
    QList<int> ordem = filmes.values();
    std::sort(ordem.begin(), ordem.end()); // the same lock order as the rental writer
    // Locked even when nobody waits in this snapshot: a till queueing a client right now holds
    // the same lock, so one of the two sees the other and the copy is never left unheld.
    for (int filme : ordem)
        if (!distribuirCopias(t, filme, hoje, dias, separadas, erro))
            return false;
    return true;
}
