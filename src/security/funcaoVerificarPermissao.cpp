/*
 * Checks and stores per-action grants. A row is valid only when PER_PERMISSAO holds the uppercase
 * hex MD5 of the employee code followed by the action name, so a value copied to another employee
 * or action does not match. Employee 1 passes every check without a query. gravarPermissao updates
 * or inserts inside the caller's Transacao and audits only a change in the effective grant.
 */
#include "security/funcaoVerificarPermissao.h"

#include "base/Programa.h"
#include "db/Conexao.h"
#include "db/Auditoria.h"
#include "db/Transacao.h"
#include "platform/Plataforma.h"

#include <QCryptographicHash>
#include <QSqlError>
#include <QSqlQuery>

QString funcaoMD5(const QString& texto)
{
    return QString::fromLatin1(QCryptographicHash::hash(texto.toUtf8(), QCryptographicHash::Md5).toHex().toUpper());
}

// E.g. employee 12 and action "X" hash the text "12X".
QString valorPermissao(int funcionario, const QString& acao) { return funcaoMD5(QString::number(funcionario) + acao); }

QString textoSemPermissao() { return QStringLiteral("Você não tem permissão para executar esta ação."); }

bool funcaoVerificarPermissao(int funcionario, const QString& acao, QString* erro)
{
    if (funcionario == 1)
        return true;
    QSqlQuery q(banco());
    q.prepare(QStringLiteral("SELECT PER_PERMISSAO FROM PERMISSOES WHERE PER_FUNCIONARIO = ? AND PER_ACAO = ?"));
    q.addBindValue(funcionario);
    q.addBindValue(acao);
    if (!q.exec()) {
        if (erro)
            *erro = q.lastError().text();
        return false;
    }
    // PER_ACAO compares without case under its collation; the action name must match exactly.
    while (q.next())
        if (q.value(0).toString() == valorPermissao(funcionario, acao))
            return true;
    return false;
}

bool funcaoVerificarPermissao(const QString& acao, QString* erro)
{
    return funcaoVerificarPermissao(programa().funcionarioCodigo, acao, erro);
}

bool verificarPermissaoOuAvisar(const QString& acao, const QString& legenda)
{
    QString erro;
    const bool ok = funcaoVerificarPermissao(acao, &erro);
    // The error is checked first: a database failure shows a technical message and denies.
    if (!erro.isEmpty()) {
        mensagem(Icone::Erro, legenda, textoErroTecnico(QStringLiteral("Erro ao verificar permissão."), erro));
        return false;
    }
    if (!ok)
        mensagem(Icone::Aviso, legenda, textoSemPermissao());
    return ok;
}

bool gravarPermissao(Transacao& t, int funcionario, const QString& acao, bool concedida, QString* erro)
{
    // A denial stores empty text; the row is kept rather than deleted.
    const QString valor = concedida ? valorPermissao(funcionario, acao) : QString();
    const auto antes = t.valor(QStringLiteral("SELECT PER_PERMISSAO FROM PERMISSOES WHERE PER_FUNCIONARIO = ? AND PER_ACAO = ?"),
        {funcionario, acao}, erro);
    if (!antes)
        return false;
    // An invalid value means no row, so the next step inserts instead of updating.
    const bool existia = antes->isValid();
    // A stored value other than the valid one counts as not granted before the change.
    const bool tinha = existia && antes->toString() == valorPermissao(funcionario, acao);
    if (existia) {
        if (!t.executar(QStringLiteral("UPDATE PERMISSOES SET PER_PERMISSAO = ? WHERE PER_FUNCIONARIO = ? AND PER_ACAO = ?"),
                {valor, funcionario, acao}, erro))
            return false;
    } else if (!t.executar(QStringLiteral("INSERT INTO PERMISSOES (PER_FUNCIONARIO, PER_ACAO, PER_PERMISSAO) VALUES (?, ?, ?)"),
                   {funcionario, acao, valor}, erro)) {
        return false;
    }
    // No audit record when nothing changes, e.g. re-saving an action that was already granted.
    if (tinha == concedida)
        return true;
    const auto texto = [](bool c) { return c ? QStringLiteral("concedida") : QStringLiteral("negada"); };
    return registrarAuditoria(t,
        {QStringLiteral("PERMISSÃO"), QStringLiteral("PERMISSOES"), QStringLiteral("%1/%2").arg(funcionario).arg(acao),
            texto(tinha), texto(concedida)},
        erro);
}

// Standalone form: one action in its own transaction.
bool gravarPermissao(int funcionario, const QString& acao, bool concedida, QString* erro)
{
    return emTransacao(
        [&](Transacao& t, QString* e) { return gravarPermissao(t, funcionario, acao, concedida, e); }, erro);
}
