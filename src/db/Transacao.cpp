/*
 * Tracks transaction nesting for each connection name and thread in a hash of Estado. The first
 * Transacao on a connection begins the database transaction and becomes the outer one; later ones
 * only raise the depth. A joined confirmar only lowers the depth. Any desfazer dooms the state and
 * keeps the first reason given. Only the outer one commits or rolls back, and a rollback runs the
 * undo callbacks. emTransacao wraps all of this in a retry loop for update conflicts.
 */
#include "db/Transacao.h"

#include "db/Conexao.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QThread>
#include <atomic>
#include <vector>

namespace {
// Nesting state of one connection: open depth, a doomed flag with its first reason, and callbacks
// that restore memory on rollback.
struct Estado {
    int profundidade = 0;
    bool condenada = false;
    QString motivo;
    std::vector<std::function<void()>> aoDesfazer;
};
// One entry per connection name. Qt connections belong to the thread that made them, so the
// state does too (a test's "other till" may run on its own thread).
QHash<QString, Estado>& estados()
{
    // thread_local: each thread has its own map, so one connection name open on two threads keeps
    // two separate states.
    thread_local QHash<QString, Estado> e;
    return e;
}
void rodarDesfazer(Estado& e)
{
    // Moved out first, so each callback runs once and the list is empty while they run; the newest
    // registered runs first.
    auto lista = std::move(e.aoDesfazer);
    e.aoDesfazer.clear();
    for (auto it = lista.rbegin(); it != lista.rend(); ++it)
        (*it)();
}
QString nomeOuBanco(const QString& c) { return c.isEmpty() ? nomeConexaoBanco() : c; }
void preencher(QString* destino, const QString& texto)
{
    if (destino)
        *destino = texto;
}
} // namespace

Transacao::Transacao(const QString& conexao)
    : m_conexao(nomeOuBanco(conexao))
{
    Estado& e = estados()[m_conexao];
    // Only the outermost one begins a transaction. If the connection is closed or BEGIN fails,
    // m_iniciada stays false and the depth is not raised.
    if (e.profundidade == 0) {
        QSqlDatabase d = db();
        if (!d.isOpen() || !d.transaction()) {
            m_erro = d.isOpen() ? d.lastError().text() : QStringLiteral("Sem conexão com o banco de dados.");
            return;
        }
        m_externa = true;
        // A new outer transaction discards the doom and the undo list left by the previous one.
        e.condenada = false;
        e.motivo.clear();
        e.aoDesfazer.clear();
    }
    ++e.profundidade;
    m_iniciada = true;
}

Transacao::~Transacao()
{
    // A Transacao that leaves scope without confirmar or desfazer rolls back, or, when joined,
    // dooms the outer one.
    if (m_iniciada && !m_encerrada)
        desfazer();
}

QSqlDatabase Transacao::db() const { return QSqlDatabase::database(m_conexao, false); }

bool Transacao::executar(const QString& sql, const QVariantList& parametros, QString* erro, int* linhasAfetadas)
{
    QSqlQuery q(db());
    if (!consultar(q, sql, parametros, erro))
        return false;
    if (linhasAfetadas)
        *linhasAfetadas = q.numRowsAffected();
    return true;
}

std::optional<QVariant> Transacao::valor(const QString& sql, const QVariantList& parametros, QString* erro)
{
    QSqlQuery q(db());
    if (!consultar(q, sql, parametros, erro))
        return std::nullopt;
    // consultar has already fetched the first row; an invalid position means there was none.
    return q.isValid() ? q.value(0) : QVariant();
}

std::optional<bool> Transacao::existe(const QString& sql, const QVariantList& parametros, QString* erro)
{
    QSqlQuery q(db());
    if (!consultar(q, sql, parametros, erro))
        return std::nullopt;
    return q.isValid();
}

bool Transacao::consultar(QSqlQuery& q, const QString& sql, const QVariantList& parametros, QString* erro)
{
    if (!m_iniciada) {
        preencher(erro, m_erro);
        return false;
    }
    q.setForwardOnly(true);
    if (!q.prepare(sql)) {
        preencher(erro, q.lastError().text());
        return false;
    }
    // Values bind in order to the ? marks.
    for (const QVariant& p : parametros)
        q.addBindValue(p);
    if (!q.exec()) {
        preencher(erro, q.lastError().text());
        return false;
    }
    // Firebird reports a lock or update conflict of SELECT ... WITH LOCK when the row is fetched,
    // not when the statement runs: a failed first fetch is an error, not "no row".
    if (q.isSelect() && !q.next() && q.lastError().isValid()) {
        preencher(erro, q.lastError().text());
        return false;
    }
    // A select is left on its first row, or past the end when it returned none; valor and existe
    // read q.isValid() for that.
    return true;
}

bool Transacao::confirmar(QString* erro)
{
    // A second confirmar, or one on a Transacao that never started, fails; m_erro is empty unless
    // the start failed.
    if (!m_iniciada || m_encerrada) {
        preencher(erro, m_erro);
        return false;
    }
    Estado& e = estados()[m_conexao];
    m_encerrada = true;
    --e.profundidade;
    // Joined: nothing reaches the database, and the result says whether the outer one can still
    // commit.
    if (!m_externa) {
        if (e.condenada)
            preencher(erro, e.motivo);
        return !e.condenada;
    }
    QSqlDatabase d = db();
    if (e.condenada) {
        d.rollback();
        rodarDesfazer(e);
        preencher(erro, e.motivo);
        return false;
    }
    // A failed commit rolls back and restores memory, and reports the database's text.
    if (!d.commit()) {
        m_erro = d.lastError().text();
        d.rollback();
        rodarDesfazer(e);
        preencher(erro, m_erro);
        return false;
    }
    // Committed: the undo callbacks are dropped without running.
    e.aoDesfazer.clear();
    return true;
}

void Transacao::desfazer(const QString& motivo)
{
    if (!m_iniciada || m_encerrada)
        return;
    Estado& e = estados()[m_conexao];
    m_encerrada = true;
    --e.profundidade;
    // Only the first reason is kept; a later desfazer with another reason does not replace it.
    if (!e.condenada) {
        e.condenada = true;
        e.motivo = motivo;
    }
    if (m_externa) {
        db().rollback();
        rodarDesfazer(e);
    }
}

void aoDesfazerTransacao(const QString& conexao, std::function<void()> desfazer)
{
    Estado& e = estados()[nomeOuBanco(conexao)];
    // With no open transaction the callback is dropped, because nothing can roll back.
    if (e.profundidade > 0)
        e.aoDesfazer.push_back(std::move(desfazer));
}

bool transacaoAberta(const QString& conexao)
{
    // value() on a missing name gives a default Estado with depth 0 and inserts nothing.
    return estados().value(nomeOuBanco(conexao)).profundidade > 0;
}

// The words match regardless of case; -913 is matched as literal text.
bool erroDeConflito(const QString& textoErro)
{
    return textoErro.contains(QStringLiteral("update conflicts"), Qt::CaseInsensitive)
        || textoErro.contains(QStringLiteral("deadlock"), Qt::CaseInsensitive)
        || textoErro.contains(QStringLiteral("-913"));
}

namespace {
// Counts retries across all threads; it is atomic because several threads may retry at once.
std::atomic<int> g_repeticoes{0};
} // namespace

int repeticoesPorConflito() { return g_repeticoes.load(); }

bool emTransacao(const std::function<bool(Transacao& t, QString* erro)>& trabalho, QString* erro,
    const QString& conexao)
{
    // Decided once, before the first attempt. A nested call never retries, because its failure
    // dooms the outer transaction, and only the outer one can run again.
    const bool aninhada = transacaoAberta(conexao);
    QString ultimo;
    // Under contention (several tills booking into one period) a clerk rather waits a few seconds
    // than sees a conflict: retry for up to kPrazoMs, not a fixed number of times.
    constexpr qint64 kPrazoMs = 8000;
    QElapsedTimer relogio;
    relogio.start();
    for (int tentativa = 0;; ++tentativa) {
        // A new Transacao for each attempt, so every retry starts with a fresh BEGIN.
        Transacao t(conexao);
        if (!t.iniciada()) {
            ultimo = t.erro();
            break;
        }
        ultimo.clear();
        if (trabalho(t, &ultimo)) {
            if (t.confirmar(&ultimo))
                return true;
        } else {
            t.desfazer(ultimo);
        }
        // Stops when the call is nested, when the error is not a conflict, or after 8 s counted
        // from the first attempt; an attempt started just before the deadline still runs in full.
        if (aninhada || !erroDeConflito(ultimo) || relogio.elapsed() > kPrazoMs)
            break;
        // Then waits 5 ms plus a random 0 to 20×(attempt number) ms, with the attempt number
        // capped at 10: the first retry waits 5–24 ms, and from the tenth on 5–204 ms.
        ++g_repeticoes;
        // Random waits, so that tills that met on the same row do not meet again.
        QThread::msleep(5u + QRandomGenerator::global()->bounded(20u * unsigned(qMin(tentativa + 1, 10))));
    }
    // A failure without text, such as work returning false without setting one, still gets a
    // message.
    if (ultimo.isEmpty())
        ultimo = QStringLiteral("A operação foi desfeita.");
    preencher(erro, ultimo);
    return false;
}
