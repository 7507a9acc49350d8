#include "db/ValoresDistintos.h"

#include "db/Conexao.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {
QStringList ler(QSqlQuery& q)
{
    QStringList r;
    while (q.next()) {
        const QString v = q.value(0).toString();
        if (!v.isEmpty())
            r << v;
    }
    return r;
}
} // namespace

QStringList valoresDistintos(const QString& tabela, const QString& coluna, const QString& conexao)
{
    QSqlDatabase db = QSqlDatabase::database(conexao.isEmpty() ? nomeConexaoBanco() : conexao, false);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // MIN over "greater than the last one" walks the column's index a step at a time.
    if (q.exec(QStringLiteral("WITH RECURSIVE V (VALOR) AS (SELECT MIN(%2) FROM %1 UNION ALL "
                              "SELECT (SELECT MIN(%2) FROM %1 WHERE %2 > V.VALOR) FROM V WHERE V.VALOR IS NOT NULL) "
                              "SELECT VALOR FROM V WHERE VALOR IS NOT NULL")
                   .arg(tabela, coluna))) {
        const QStringList r = ler(q);
        // The recursion limit stops the hops part way with an error: then the whole table is read.
        if (!q.lastError().isValid())
            return r;
    }
    QSqlQuery t(db);
    t.setForwardOnly(true);
    if (!t.exec(QStringLiteral("SELECT %2 FROM %1 WHERE %2 IS NOT NULL GROUP BY %2 ORDER BY %2").arg(tabela, coluna)))
        return {};
    return ler(t);
}
