#include "security/funcaoVerificarPermissao.h"

#include "base/Programa.h"
#include "db/Conexao.h"
#include "db/funcaoQuery.h"
#include "platform/Plataforma.h"

#include <QCryptographicHash>
#include <QSqlError>
#include <QSqlQuery>

QString funcaoMD5(const QString& texto)
{
    return QString::fromLatin1(QCryptographicHash::hash(texto.toUtf8(), QCryptographicHash::Md5).toHex().toUpper());
}

QString valorPermissao(int funcionario, const QString& acao) { return funcaoMD5(QString::number(funcionario) + acao); }

QString textoSemPermissao() { return QStringLiteral("Você não tem permissão para executar esta ação."); }

bool funcaoVerificarPermissao(int funcionario, const QString& acao)
{
    if (funcionario == 1)
        return true;
    QSqlQuery q(banco());
    q.prepare(QStringLiteral("SELECT PER_PERMISSAO FROM PERMISSOES WHERE PER_FUNCIONARIO = ? AND PER_ACAO = ?"));
    q.addBindValue(funcionario);
    q.addBindValue(acao);
    if (!q.exec())
        throw ErroBanco{q.lastError().text()};
    // PER_ACAO compares without case under its collation; the action name must match exactly.
    while (q.next())
        if (q.value(0).toString() == valorPermissao(funcionario, acao))
            return true;
    return false;
}

bool funcaoVerificarPermissao(const QString& acao) { return funcaoVerificarPermissao(programa().funcionarioCodigo, acao); }

bool verificarPermissaoOuAvisar(const QString& acao, const QString& legenda)
{
    bool ok = false;
    try {
        ok = funcaoVerificarPermissao(acao);
    } catch (const ErroBanco& e) {
        mensagem(Icone::Erro, legenda, textoErroTecnico(QStringLiteral("Erro ao verificar permissão."), e.texto));
        return false;
    }
    if (!ok)
        mensagem(Icone::Aviso, legenda, textoSemPermissao());
    return ok;
}

bool gravarPermissao(int funcionario, const QString& acao, bool concedida, QString* erro)
{
    const QString valor = concedida ? valorPermissao(funcionario, acao) : QString();
    QSqlQuery q(banco());
    q.prepare(QStringLiteral("UPDATE PERMISSOES SET PER_PERMISSAO = ? WHERE PER_FUNCIONARIO = ? AND PER_ACAO = ?"));
    q.addBindValue(valor);
    q.addBindValue(funcionario);
    q.addBindValue(acao);
    if (!q.exec()) {
        if (erro)
            *erro = q.lastError().text();
        return false;
    }
    if (q.numRowsAffected() > 0)
        return true;
    q.prepare(QStringLiteral("INSERT INTO PERMISSOES (PER_FUNCIONARIO, PER_ACAO, PER_PERMISSAO) VALUES (?, ?, ?)"));
    q.addBindValue(funcionario);
    q.addBindValue(acao);
    q.addBindValue(valor);
    if (!q.exec()) {
        if (erro)
            *erro = q.lastError().text();
        return false;
    }
    return true;
}
