#include "security/funcaoRepararFuncionarios.h"

#include "db/Conexao.h"
#include "db/Dataset.h"
#include "db/funcaoQuery.h"
#include "db/schema/DefinicaoTabela.h"
#include "security/funcaoSenha.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

namespace {
// Runs one statement; on failure the driver text goes to *erro when a pointer is given.
bool executar(const QString& sql, QString* erro)
{
    QSqlQuery q(banco());
    if (q.exec(sql))
        return true;
    if (erro)
        *erro = q.lastError().text();
    return false;
}

// "FUN_NOME VARCHAR(100) CHARACTER SET WIN1252 NOT NULL COLLATE WIN_PTBR"
//   -> "FUN_NOME" varchar(100) character set WIN1252 collate WIN_PTBR
// The collation stays: names are found regardless of case and accents, as in the normal table.
QString colunaReserva(const QString& definicao)
{
    // The column name is everything before the first space, the type everything after it.
    const int espaco = definicao.indexOf(QLatin1Char(' '));
    QString tipo = definicao.mid(espaco + 1);
    // Cuts from the first clause keyword to the end, e.g. "VARCHAR(100) CHARACTER SET WIN1252 NOT
    // NULL COLLATE WIN_PTBR" leaves "VARCHAR(100)"; NOT NULL, DEFAULT and SEGMENT SIZE are dropped
    // for good.
    static const QRegularExpression fim(QStringLiteral(
        "\\s+(CHARACTER SET|NOT NULL|DEFAULT|COLLATE|SEGMENT SIZE)\\b.*$|\\s*CHARACTER SET\\b.*$"));
    static const QRegularExpression conjunto(QStringLiteral("\\bCHARACTER SET (\\w+)"));
    static const QRegularExpression colacao(QStringLiteral("\\bCOLLATE (\\w+)"));
    tipo.remove(fim);
    tipo = tipo.trimmed().toLower();
    tipo.replace(QStringLiteral("decimal(15,2)"), QStringLiteral("decimal(15, 2)"));
    // Character set and collation are searched in the full definition and appended again in
    // lower-case form, in that order.
    if (const QRegularExpressionMatch m = conjunto.match(definicao); m.hasMatch())
        tipo += QStringLiteral(" character set ") + m.captured(1);
    if (const QRegularExpressionMatch m = colacao.match(definicao); m.hasMatch())
        tipo += QStringLiteral(" collate ") + m.captured(1);
    return QLatin1Char('"') + definicao.left(espaco) + QStringLiteral("\" ") + tipo;
}
} // namespace

QString sqlTabelaFuncionariosReserva()
{
    // FUN_CODIGO is always written as an integer primary key, so its own definition in the list is
    // skipped.
    QStringList linhas{QStringLiteral("\"FUN_CODIGO\" integer PRIMARY KEY")};
    const QStringList colunas = zTABELA_FUNCIONARIOS().colunas;
    for (const QString& c : colunas)
        if (!c.startsWith(QStringLiteral("FUN_CODIGO ")))
            linhas << colunaReserva(c);
    // The login keeps password hashes here; older databases get it from the start-up upgrade.
    linhas << QStringLiteral("\"FUN_SENHA_HASH\" varchar(128)");
    return QStringLiteral("CREATE TABLE \"FUNCIONARIOS\" (\n") + linhas.join(QStringLiteral(",\n"))
        + QStringLiteral("\n)");
}

// The trigger numbers a row only when the insert leaves fun_codigo null, so the explicit code 1 of
// the default employee is kept.
QString sqlGatilhoFuncionariosReserva()
{
    return QStringList{QStringLiteral("CREATE TRIGGER \"FUNCIONARIOS_BI\""), QStringLiteral("ACTIVE"),
        QStringLiteral("BEFORE INSERT"), QStringLiteral("POSITION 0"), QStringLiteral("ON \"FUNCIONARIOS\""),
        QStringLiteral("as"), QStringLiteral("begin"), QStringLiteral("if (new.fun_codigo is null) then"),
        QStringLiteral("new.fun_codigo = gen_id(gen_funcionarios_id,1);"), QStringLiteral("end")}
        .join(QLatin1Char('\n'));
}

namespace {
// The default employee takes code 1 by hand; the generator must not hand out 1 again.
bool acertarGerador(bool inseriu)
{
    bool ok = false;
    // Step 0 reads the generator without advancing it; below 1 it is set to 1, so the next gen_id
    // hands out 2.
    const QVariant atual = valorQuery(QStringLiteral("SELECT GEN_ID(GEN_FUNCIONARIOS_ID, 0) FROM RDB$DATABASE"), {}, &ok);
    if (ok && atual.toLongLong() < 1)
        funcaoExecutaQuery(QStringLiteral("SET GENERATOR GEN_FUNCIONARIOS_ID TO 1"));
    return inseriu;
}
} // namespace

bool inserirFuncionarioPadrao(QString* erro)
{
    const QString hash = hashSenha(senhaPadrao());
    QSqlQuery q(banco());
    // An empty hash (hashing failed) skips straight to the plain-text insert.
    if (!hash.isEmpty()) {
        q.prepare(QStringLiteral("INSERT INTO \"FUNCIONARIOS\" (\"FUN_CODIGO\", \"FUN_NOME\", \"FUN_SEXO\", "
                                 "\"FUN_SENHA_HASH\", \"FUN_STATUS\") VALUES (?, ?, ?, ?, ?)"));
        q.addBindValue(1);
        q.addBindValue(QStringLiteral("FUNCIONARIO PADRAO"));
        q.addBindValue(QStringLiteral("0"));
        q.addBindValue(hash);
        q.addBindValue(1);
        if (q.exec())
            return acertarGerador(true);
    }
    // A database not yet upgraded has no hash column: keep the plain password for the next start.
    q.prepare(QStringLiteral("INSERT INTO \"FUNCIONARIOS\" (\"FUN_CODIGO\", \"FUN_NOME\", \"FUN_SEXO\", "
                             "\"FUN_SENHA\", \"FUN_STATUS\") VALUES (?, ?, ?, ?, ?)"));
    // Fallback for a table without FUN_SENHA_HASH; only this second attempt's error reaches *erro.
    q.addBindValue(1);
    q.addBindValue(QStringLiteral("FUNCIONARIO PADRAO"));
    q.addBindValue(QStringLiteral("0"));
    q.addBindValue(senhaPadrao());
    q.addBindValue(1);
    if (q.exec())
        return acertarGerador(true);
    if (erro)
        *erro = q.lastError().text();
    return false;
}

bool tabelaFuncionariosExiste(bool* ok, QString* erro)
{
    QSqlQuery q(banco());
    // Views and system relations are excluded, so only a user table named FUNCIONARIOS counts.
    const bool executou = q.exec(QStringLiteral(
        "SELECT RDB$RELATION_NAME FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'FUNCIONARIOS' AND "
        "RDB$VIEW_BLR IS NULL AND (RDB$SYSTEM_FLAG = 0 OR RDB$SYSTEM_FLAG IS NULL) ORDER BY RDB$RELATION_NAME"));
    if (ok)
        *ok = executou;
    if (!executou) {
        if (erro)
            *erro = q.lastError().text();
        return false;
    }
    // True when a row came back; a failed query also answers false, with *ok telling the two
    // apart.
    return q.next();
}

bool criarTabelaFuncionariosReserva(QString* erro)
{
    // Checked first because creating an existing generator would fail the whole repair.
    const bool temGerador = !funcaoValorQuery(QStringLiteral(
        "SELECT RDB$GENERATOR_NAME FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = 'GEN_FUNCIONARIOS_ID'"))
                                 .isEmpty();
    if (!temGerador && !executar(QStringLiteral("CREATE GENERATOR GEN_FUNCIONARIOS_ID"), erro))
        return false;
    const bool ok = executar(sqlTabelaFuncionariosReserva(), erro) && executar(sqlGatilhoFuncionariosReserva(), erro)
        && inserirFuncionarioPadrao(erro);
    // Runs whether or not the repair succeeded, since part of it may already exist.
    datasetEsquecerEstruturas();
    return ok;
}
