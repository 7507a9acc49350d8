#pragma once
// A unit of work on one named connection. A Transacao opened while another is open on the same
// connection joins it: only the outermost one commits or rolls back, and a failure inside a
// joined one dooms the whole. Building-block rules take a Transacao& and never open one; the
// operation a clerk triggers opens exactly one, through emTransacao, which retries the whole
// work when another till changed the same rows (update conflict).
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <optional>

class QSqlQuery;

class Transacao {
public:
    explicit Transacao(const QString& conexao = QString()); // empty: the main connection "Banco"
    ~Transacao();                                           // rolls back what was not confirmed
    Transacao(const Transacao&) = delete;
    Transacao& operator=(const Transacao&) = delete;

    bool iniciada() const { return m_iniciada; } // false: could not start (erro() says why)
    bool externa() const { return m_externa; }   // the outermost one on its connection
    const QString& conexao() const { return m_conexao; }
    QSqlDatabase db() const;
    QString erro() const { return m_erro; }

    // Runs one statement with bound values; on failure fills *erro with the database's text.
    bool executar(const QString& sql, const QVariantList& parametros = {}, QString* erro = nullptr,
        int* linhasAfetadas = nullptr);
    // First column of the first row; an invalid QVariant when there is no row; nothing on error.
    std::optional<QVariant> valor(const QString& sql, const QVariantList& parametros = {},
        QString* erro = nullptr);
    // Whether the query returns a row; nothing on error.
    std::optional<bool> existe(const QString& sql, const QVariantList& parametros = {}, QString* erro = nullptr);
    // Prepares and runs a statement and leaves the query on its first row (for several columns
    // or rows). False with *erro on a database error.
    bool consultar(QSqlQuery& q, const QString& sql, const QVariantList& parametros = {},
        QString* erro = nullptr);

    // Outermost: commits, true when it landed. Joined: true unless the whole is already doomed.
    bool confirmar(QString* erro = nullptr);
    // Outermost: rolls back. Joined: dooms the whole, so the outermost will roll back.
    void desfazer(const QString& motivo = QString());

private:
    QString m_conexao, m_erro;
    bool m_iniciada = false, m_externa = false, m_encerrada = false;
};

// The outermost call runs `trabalho` in a new transaction on `conexao` (empty: "Banco") and
// commits when it returns true; on an update conflict it rolls back and runs it again, for up to a
// few seconds. Called while a transaction is open on the connection, it runs `trabalho` once inside
// it and a failure dooms the outer one. *erro gets the database's or the work's text.
bool emTransacao(const std::function<bool(Transacao& t, QString* erro)>& trabalho, QString* erro,
    const QString& conexao = QString());
bool erroDeConflito(const QString& textoErro);
// How many times emTransacao ran a work again after an update conflict, program-wide (the tests of
// several tills show it).
int repeticoesPorConflito();
// True while a transaction is open on the connection (empty: "Banco").
bool transacaoAberta(const QString& conexao = QString());
// What to put back in memory when the open transaction on the connection rolls back (the
// datasets' rows written inside it); dropped when it commits, ignored when none is open.
void aoDesfazerTransacao(const QString& conexao, std::function<void()> desfazer);

// A read on its own (joining the open transaction when there is one): runs `leitura` and hands back
// its result, or nothing with *erro filled.
template <class T>
std::optional<T> lerEmTransacao(const std::function<std::optional<T>(Transacao& t, QString* erro)>& leitura,
    QString* erro, const QString& conexao = QString())
{
    std::optional<T> r;
    if (!emTransacao([&](Transacao& t, QString* e) { return (r = leitura(t, e)).has_value(); }, erro, conexao))
        return std::nullopt;
    return r;
}
