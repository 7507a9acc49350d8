/*
 * Runs one statement at a time on the main connection through preparar, which prepares, binds and
 * executes; the public functions differ only in what they read back: success with the error text,
 * the first value, a labelled notice, a catalogue check on a given connection, or a generator's
 * next value.
 */
#include "db/funcaoQuery.h"

#include "base/funcaoMoeda.h"
#include "db/Conexao.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

namespace {
// Forward-only because callers read at most one row; values bind by position, so the list must
// follow the order of the "?" marks in the text.
bool preparar(QSqlQuery& q, const QString& sql, const QVariantList& parametros)
{
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        return false;
    for (const QVariant& p : parametros)
        q.addBindValue(p);
    return q.exec();
}
} // namespace

bool funcaoExecutaQuery(const QString& sql, const QVariantList& parametros, QString* erro)
{
    QSqlQuery q(banco());
    if (preparar(q, sql, parametros))
        return true;
    if (erro)
        *erro = q.lastError().text();
    return false;
}

QVariant valorQuery(const QString& sql, const QVariantList& parametros, bool* ok)
{
    QSqlQuery q(banco());
    const bool rodou = preparar(q, sql, parametros);
    if (ok)
        *ok = rodou;
    if (!rodou || !q.next())
        return {};
    return q.value(0);
}

QString funcaoValorQuery(const QString& sql, const QVariantList& parametros)
{
    const QVariant v = valorQuery(sql, parametros);
    if (v.isNull())
        return QString();
    // Doubles print with 15 significant digits: 1234.5 gives "1234.5", 1e16 gives "1e+16".
    if (v.typeId() == QMetaType::Double)
        return QString::number(v.toDouble(), 'g', 15);
    return v.toString().trimmed();
}

bool funcaoFirebirdVerificarCamposTabelas(const QString& coluna, const QString& tabela, const QSqlDatabase& db)
{
    QSqlQuery q(db);
    if (!preparar(q, QStringLiteral("select rdb$field_name from rdb$relation_fields where rdb$relation_name=? "
                                    "AND rdb$field_name = ?"),
            {tabela, coluna}))
        return false;
    return q.next();
}

std::optional<QString> funcaoGerarAviso(const QString& rotulo, const QString& sql, const QString& tipo,
    const QVariantList& parametros, QString* erro)
{
    const QString t = tipo.toLower();
    QSqlQuery q(banco());
    if (!preparar(q, sql, parametros)) {
        if (erro)
            *erro = q.lastError().text();
        return std::nullopt;
    }
    if (!q.next())
        return QString();
    // Read by name, so the query must call its column RESULTADO; tipo is compared in lower case,
    // and any value other than "string" or "moeda" gives an empty string.
    const QVariant v = q.value(QStringLiteral("RESULTADO"));
    if (t == QStringLiteral("string"))
        return rotulo + QStringLiteral(" [") + (v.isNull() ? QString() : v.toString()) + QLatin1Char(']');
    if (t == QStringLiteral("moeda"))
        return rotulo + QStringLiteral(" [") + funcaoNumeroParaMoeda(v.isNull() ? 0.0 : v.toDouble()) + QLatin1Char(']');
    return QString();
}

int funcaoProximoCodigo(const QString& gerador)
{
    // The name goes into the SQL text, so only capitals, digits, _ and $ pass: "GEN_FILMES_ID"
    // runs, "gen_x" returns -1 without touching the database.
    static const QRegularExpression valido(QStringLiteral("^[A-Z_][A-Z0-9_$]*$"));
    if (!valido.match(gerador).hasMatch())
        return -1;
    QSqlQuery q(banco());
    if (!q.exec(QStringLiteral("SELECT GEN_ID(%1, 1) FROM RDB$DATABASE").arg(gerador)) || !q.next())
        return -1;
    return q.value(0).toInt();
}
