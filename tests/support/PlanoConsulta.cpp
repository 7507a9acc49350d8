/*
 * Asks the Firebird engine, through its C API, which plan it chooses for a statement. The
 * statement is prepared on the program's own attachment inside a short transaction of its own, and
 * the plan info item is read back. The statement is then dropped and the transaction rolled back,
 * so nothing is executed or left open.
 */
#include "support/PlanoConsulta.h"

#include "db/Conexao.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>
#include <ibase.h>

namespace {
// fb_interpret reads one message from the status vector per call and moves p forward. The messages
// are joined with spaces.
QString textoStatus(const ISC_STATUS* status)
{
    char buf[512];
    QString r;
    const ISC_STATUS* p = status;
    while (fb_interpret(buf, sizeof buf, &p) > 0)
        r += QString::fromLocal8Bit(buf) + QLatin1Char(' ');
    return r.trimmed();
}
} // namespace

QString planoConsulta(const QString& sql, QString* erro)
{
    const QVariant h = banco().driver()->handle();
    bool ok = false;
    isc_db_handle db = h.toUInt(&ok); // Qt's driver hands its attachment handle out as such
    if (!ok || !db) {
        if (erro)
            *erro = QStringLiteral("sem conexão Firebird");
        return {};
    }
    ISC_STATUS_ARRAY status{};
    isc_tr_handle tr = 0;
    isc_stmt_handle stmt = 0;
    QString plano;
    const QByteArray texto = sql.toUtf8();
    char item = isc_info_sql_get_plan;
    char resposta[8192];
    // The || chain stops at the first call that fails, and status then holds that call's error.
    if (isc_start_transaction(status, &tr, 1, &db, 0, nullptr) || isc_dsql_allocate_statement(status, &db, &stmt)
        || isc_dsql_prepare(status, &tr, &stmt, 0, texto.constData(), SQL_DIALECT_V6, nullptr)
        || isc_dsql_sql_info(status, &stmt, 1, &item, sizeof resposta, resposta)) {
        if (erro)
            *erro = textoStatus(status);
    } else if (resposta[0] == isc_info_sql_get_plan) {
        // The reply holds the item byte, then a two-byte length that isc_vax_integer decodes, then
        // the plan text. A length of 26 takes the 26 bytes that start at offset 3.
        const int tamanho = int(isc_vax_integer(resposta + 1, 2));
        plano = QString::fromLatin1(resposta + 3, tamanho).trimmed();
    }
    // Cleanup gets its own status array, so a failing drop or rollback cannot change the error
    // already reported.
    ISC_STATUS_ARRAY fim{};
    if (stmt)
        isc_dsql_free_statement(fim, &stmt, DSQL_drop);
    if (tr)
        isc_rollback_transaction(fim, &tr);
    return plano;
}
