/*
 * Reads a column's distinct non-empty values, grouped and sorted, on the given connection or the
 * main one; if the query fails to run, the result is an empty list.
 */
#include "db/ValoresDistintos.h"

#include "db/Conexao.h"
#include "db/schema/DefinicaoTabela.h"

#include <QSqlQuery>

QStringList valoresDistintos(const QString& tabela, const QString& coluna, const QString& conexao, int recentes)
{
    QSqlQuery q(QSqlDatabase::database(conexao.isEmpty() ? nomeConexaoBanco() : conexao, false));
    q.setForwardOnly(true);
    const DefinicaoTabela* def = definicaoTabela(tabela);
    QString sql = QStringLiteral("SELECT %2 FROM %1 WHERE %2 <> ''").arg(tabela, coluna);
    // Keeps keys above the generator's current value minus recentes: with the generator at 12000
    // and recentes at 5000, codes from 7001 on are kept.
    if (def && def->numerada) {
        // The generator's last value, not MAX(): a key range read on the primary key's index.
        sql += QStringLiteral(" AND %1 > GEN_ID(GEN_%2_ID, 0) - ?").arg(def->codigo, def->nome);
        q.prepare(sql + QStringLiteral(" GROUP BY %1 ORDER BY %1").arg(coluna));
        q.addBindValue(recentes);
    } else {
        // Unknown tables and tables without a generator are read whole.
        q.prepare(sql + QStringLiteral(" GROUP BY %1 ORDER BY %1").arg(coluna));
    }
    QStringList r;
    if (!q.exec())
        return r;
    while (q.next())
        r << q.value(0).toString();
    return r;
}
