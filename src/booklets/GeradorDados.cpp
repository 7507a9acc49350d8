/*
 * Manages the generator's SQLite connection, its payer and receipt rows, and two lookups in the
 * main database. Calls that pass nomeConexaoGerador() run their queries on the named connection
 * that abrirGeradorDados opens. nomesClientesAtivos and clienteAtivoComoPagador pass no name and
 * so use the default connection. The payer helpers read and write the same twelve columns in
 * kColunasPagador's order. Writes fill a row's codigo from last_insert_rowid, and the receipt
 * writer copies its results back to the caller only after the transaction succeeds.
 */
#include "booklets/GeradorDados.h"

#include "base/Programa.h"
#include "db/Transacao.h"
#include "db/schema/funcaoVerificarTabelasFrameWork.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

QString nomeConexaoGerador() { return QStringLiteral("GeradorDados"); }

namespace {
QString txt(const QSqlQuery& q, int i) { return q.value(i).isNull() ? QString() : q.value(i).toString(); }
} // namespace

bool abrirGeradorDados(QString* erro)
{
    // The connection is registered once and reused after that; database(name, false) gets the
    // handle without opening it.
    QSqlDatabase db = QSqlDatabase::contains(nomeConexaoGerador())
        ? QSqlDatabase::database(nomeConexaoGerador(), false)
        : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nomeConexaoGerador());
    const QString arquivo = programa().arquivo(QStringLiteral("gerador_dados.db3"));
    // When it is already open on the same file, it returns at once without checking the tables
    // again.
    if (db.isOpen() && db.databaseName() == arquivo)
        return true;
    // Closed first, so a connection open on another file is repointed at the program folder's
    // file.
    db.close();
    db.setDatabaseName(arquivo);
    if (!db.open()) {
        if (erro)
            *erro = db.lastError().text();
        return false;
    }
    // The tables are checked, and created when missing, only after a successful open.
    return funcaoVerificarTabelasGerador(nomeConexaoGerador(), erro);
}

void fecharGeradorDados()
{
    if (!QSqlDatabase::contains(nomeConexaoGerador()))
        return;
    {
        // The handle lives in its own block so it is destroyed before removeDatabase, which Qt
        // expects to be called when no QSqlDatabase object still uses the connection.
        QSqlDatabase db = QSqlDatabase::database(nomeConexaoGerador(), false);
        db.close();
    }
    QSqlDatabase::removeDatabase(nomeConexaoGerador());
}

std::optional<int> proximoNumeroRecibo(QString* erro)
{
    return lerEmTransacao<int>(
        [](Transacao& t, QString* e) -> std::optional<int> {
            const auto v = t.valor(QStringLiteral("SELECT MAX(RECIBO_NUMERO) AS RESULTADO FROM RECIBOS"), {}, e);
            if (!v)
                return std::nullopt;
            // MAX over an empty RECIBOS is NULL, giving 1; with 41 as the highest number the next
            // is 42.
            return v->isNull() ? 1 : v->toInt() + 1;
        },
        erro, nomeConexaoGerador());
}

namespace {
// pagadorDaLinha and valoresPagador address these columns by position, so their field order must
// match this list.
const QString kColunasPagador = QStringLiteral(
    "CLI_NOME, CLI_DOC_FIN, CLI_DOC_ID, CLI_LOGADOURO, CLI_NUMERO, CLI_COMPLEMENTO, CLI_BAIRRO, CLI_CEP, "
    "CLI_CIDADE, CLI_ESTADO, CLI_AV1, CLI_AV2");

// Reads twelve consecutive columns starting at desde into the payer fields in that order, for
// example desde 1 when column 0 holds CLI_CODIGO; codigo is left to the caller.
PagadorGerador pagadorDaLinha(const QSqlQuery& q, int desde)
{
    PagadorGerador p;
    QString* campos[] = {&p.nome, &p.docFin, &p.docId, &p.logradouro, &p.numero, &p.complemento, &p.bairro, &p.cep,
        &p.cidade, &p.estado, &p.av1, &p.av2};
    int i = desde;
    for (QString* c : campos)
        *c = txt(q, i++);
    return p;
}

// Values in kColunasPagador order, without codigo, used for the UPDATE's first twelve placeholders
// and for the INSERT.
QVariantList valoresPagador(const PagadorGerador& p)
{
    return {p.nome, p.docFin, p.docId, p.logradouro, p.numero, p.complemento, p.bairro, p.cep, p.cidade, p.estado,
        p.av1, p.av2};
}
} // namespace

std::optional<PagadorGerador> primeiroPagadorGerador(QString* erro)
{
    return lerEmTransacao<PagadorGerador>(
        [](Transacao& t, QString* e) -> std::optional<PagadorGerador> {
            QSqlQuery q(t.db());
            if (!t.consultar(q,
                    QStringLiteral("SELECT CLI_CODIGO, ") + kColunasPagador
                        + QStringLiteral(" FROM CLIENTES ORDER BY CLI_CODIGO LIMIT 1"),
                    {}, e))
                return std::nullopt;
            // An empty table is not an error: it returns a default payer with codigo 0, while a
            // failed query returns nothing.
            if (!q.isValid())
                return PagadorGerador{};
            PagadorGerador p = pagadorDaLinha(q, 1);
            p.codigo = q.value(0).toInt();
            return p;
        },
        erro, nomeConexaoGerador());
}

bool gravarPagadorGerador(Transacao& t, PagadorGerador& p, QString* erro)
{
    int linhas = 0;
    // Only a positive codigo tries an UPDATE; linhas stays 0 when the UPDATE is skipped or when
    // that row no longer exists.
    if (p.codigo > 0) {
        QVariantList v = valoresPagador(p);
        v << p.codigo;
        if (!t.executar(QStringLiteral("UPDATE CLIENTES SET CLI_NOME = ?, CLI_DOC_FIN = ?, CLI_DOC_ID = ?, "
                                       "CLI_LOGADOURO = ?, CLI_NUMERO = ?, CLI_COMPLEMENTO = ?, CLI_BAIRRO = ?, "
                                       "CLI_CEP = ?, CLI_CIDADE = ?, CLI_ESTADO = ?, CLI_AV1 = ?, CLI_AV2 = ? "
                                       "WHERE CLI_CODIGO = ?"),
                v, erro, &linhas))
            return false;
    }
    // Both of those cases fall through to an INSERT with CLI_STATUS 1, so a payer whose row was
    // deleted gets a new row and a new codigo.
    if (linhas > 0)
        return true;
    if (!t.executar(QStringLiteral("INSERT INTO CLIENTES (") + kColunasPagador
                + QStringLiteral(", CLI_STATUS) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1)"),
            valoresPagador(p), erro))
        return false;
    const auto id = t.valor(QStringLiteral("SELECT last_insert_rowid()"), {}, erro);
    if (!id)
        return false;
    p.codigo = id->toInt();
    return true;
}

bool gravarReciboGerador(PagadorGerador& pagador, ReciboGerador& recibo, QString* erro)
{
    // Works on copies that are reset from the caller's values inside the lambda and written back
    // only when the transaction succeeds, so a failure leaves the caller's codes as they were.
    PagadorGerador p = pagador;
    ReciboGerador r = recibo;
    const bool ok = emTransacao(
        [&](Transacao& t, QString* e) {
            p = pagador;
            r = recibo;
            if (!gravarPagadorGerador(t, p, e))
                return false;
            // The receipt is always pointed at the payer row just written, whatever cliente it
            // held before.
            r.cliente = p.codigo;
            const QVariantList v{r.numero, r.valor.paraBanco(), r.cliente, r.extenso, r.data, r.referente};
            int linhas = 0;
            // The same six values serve the UPDATE, with the code appended for WHERE, and the
            // INSERT. linhas stays 0 for a new receipt or for one whose row is gone, and both
            // cases then insert.
            if (r.codigo > 0
                && !t.executar(QStringLiteral("UPDATE RECIBOS SET RECIBO_NUMERO = ?, RECIBO_VALOR = ?, RECIBO_CLIENTE = ?, "
                                              "RECIBO_EXTENSO = ?, RECIBO_DATA = ?, RECIBO_REFERENTE = ? "
                                              "WHERE RECIBO_CODIGO = ?"),
                    v + QVariantList{r.codigo}, e, &linhas))
                return false;
            if (linhas == 0) {
                if (!t.executar(QStringLiteral("INSERT INTO RECIBOS (RECIBO_NUMERO, RECIBO_VALOR, RECIBO_CLIENTE, "
                                               "RECIBO_EXTENSO, RECIBO_DATA, RECIBO_REFERENTE) VALUES (?, ?, ?, ?, ?, ?)"),
                        v, e))
                    return false;
                const auto id = t.valor(QStringLiteral("SELECT last_insert_rowid()"), {}, e);
                if (!id)
                    return false;
                r.codigo = id->toInt();
            }
            return true;
        },
        erro, nomeConexaoGerador());
    if (ok) {
        pagador = p;
        recibo = r;
    }
    return ok;
}

std::optional<ReciboGerador> lerReciboGerador(int codigo, QString* erro)
{
    return lerEmTransacao<ReciboGerador>(
        [codigo](Transacao& t, QString* e) -> std::optional<ReciboGerador> {
            QSqlQuery q(t.db());
            if (!t.consultar(q,
                    QStringLiteral("SELECT RECIBO_NUMERO, RECIBO_VALOR, RECIBO_CLIENTE, RECIBO_EXTENSO, RECIBO_DATA, "
                                   "RECIBO_REFERENTE FROM RECIBOS WHERE RECIBO_CODIGO = ?"),
                    {codigo}, e))
                return std::nullopt;
            // A missing code is an error with a message, unlike an empty payer table.
            if (!q.isValid()) {
                if (e)
                    *e = QStringLiteral("Recibo %1 não encontrado.").arg(codigo);
                return std::nullopt;
            }
            ReciboGerador r;
            r.codigo = codigo;
            r.numero = q.value(0).toInt();
            r.valor = Dinheiro::doBanco(q.value(1));
            r.cliente = q.value(2).toInt();
            r.extenso = txt(q, 3);
            r.data = q.value(4).toDate();
            r.referente = txt(q, 5);
            return r;
        },
        erro, nomeConexaoGerador());
}

std::optional<QStringList> nomesClientesAtivos(QString* erro)
{
    return lerEmTransacao<QStringList>(
        [](Transacao& t, QString* e) -> std::optional<QStringList> {
            QSqlQuery q(t.db());
            // With no connection name this reads the default connection and lists, by name, the
            // rows whose CLI_STATUS is not 0.
            if (!t.consultar(q, QStringLiteral("SELECT CLI_NOME FROM CLIENTES WHERE CLI_STATUS <> 0 ORDER BY CLI_NOME"), {}, e))
                return std::nullopt;
            QStringList r;
            for (bool ha = q.isValid(); ha; ha = q.next())
                r << txt(q, 0);
            return r;
        },
        erro);
}

std::optional<std::optional<PagadorGerador>> clienteAtivoComoPagador(const QString& nome, QString* erro)
{
    return lerEmTransacao<std::optional<PagadorGerador>>(
        [&](Transacao& t, QString* e) -> std::optional<std::optional<PagadorGerador>> {
            QSqlQuery q(t.db());
            // The two empty literals fill the av1 and av2 positions, so twelve columns line up
            // with pagadorDaLinha from 0 and the guarantors come back blank. UPPER on both sides
            // makes the match case-blind, and FIRST 1 keeps a single row when names repeat.
            if (!t.consultar(q,
                    QStringLiteral("SELECT FIRST 1 CLI_NOME, CLI_DOC_FIN, CLI_DOC_ID, CLI_LOGADOURO, CLI_NUMERO, "
                                   "CLI_COMPLEMENTO, CLI_BAIRRO, CLI_CEP, CLI_CIDADE, CLI_ESTADO, '', '' FROM CLIENTES "
                                   "WHERE CLI_STATUS <> 0 AND UPPER(CLI_NOME) = UPPER(CAST(? AS VARCHAR(200)))"),
                    {nome.trimmed()}, e))
                return std::nullopt;
            // The outer optional is empty only when the query fails; no matching client gives an
            // outer value holding an empty inner one.
            if (!q.isValid())
                return std::optional<PagadorGerador>{};
            return std::optional<PagadorGerador>(pagadorDaLinha(q, 0));
        },
        erro);
}
