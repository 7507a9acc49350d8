/*
 * Keeps employee passwords as libsodium crypto_pwhash strings: hashSenha makes them and
 * conferirHashSenha checks them. lerSenhaGuardada reads the hash and the legacy plain column,
 * falling back to the plain column alone when the hash column cannot be queried.
 * conferirSenhaFuncionario accepts a match and upgrades a matching plain password to its hash;
 * gravarSenhaFuncionario writes a new hash and, when the password differs from the stored one,
 * revokes the employee's automatic logins.
 */
#include "security/funcaoSenha.h"

#include "base/funcaoConfigINI.h"
#include "db/Conexao.h"
#include "db/funcaoQuery.h"
#include "security/AutoLogin.h"

#include <QSqlError>
#include <QSqlQuery>
#include <sodium.h>

namespace {
bool sodiumPronto()
{
    // sodium_init runs once; a negative result makes every hash empty and every check false.
    static const bool ok = sodium_init() >= 0;
    return ok;
}

// Replaces a plain password that just matched with its hash; a failure leaves it as it was.
void trocarTextoPorHash(int funcionario, const QString& senha)
{
    const QString hash = hashSenha(senha);
    if (hash.isEmpty())
        return;
    QSqlQuery q(banco());
    if (!q.prepare(QStringLiteral("UPDATE FUNCIONARIOS SET FUN_SENHA_HASH = ?, FUN_SENHA = NULL WHERE FUN_CODIGO = ?")))
        return;
    q.addBindValue(hash);
    q.addBindValue(funcionario);
    q.exec();
}
} // namespace

QString senhaPadrao()
{
    static const QString padrao = QStringLiteral("123");
    const QString v = funcaoConfigINILer(QStringLiteral("Outras_Config"), QStringLiteral("SenhaPadrao"),
        configLocal(), padrao).trimmed();
    // A blank or whitespace-only ini value falls back to the built-in default.
    return v.isEmpty() ? padrao : v;
}

QString hashSenha(const QString& senha)
{
    if (!sodiumPronto())
        return {};
    const QByteArray bytes = senha.toUtf8();
    char saida[crypto_pwhash_STRBYTES];
    // Interactive limits keep a login fast; the output is a NUL-terminated ASCII string, hence
    // fromLatin1.
    if (crypto_pwhash_str(saida, bytes.constData(), static_cast<unsigned long long>(bytes.size()),
            crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return {};
    return QString::fromLatin1(saida);
}

bool conferirHashSenha(const QString& digitada, const QString& hash)
{
    if (hash.isEmpty() || !sodiumPronto())
        return false;
    const QByteArray h = hash.toLatin1();
    const QByteArray bytes = digitada.toUtf8();
    return crypto_pwhash_str_verify(h.constData(), bytes.constData(),
               static_cast<unsigned long long>(bytes.size())) == 0;
}

bool conferirSenha(const QString& digitada, const SenhaGuardada& guardada)
{
    // An exact, case-sensitive comparison; when plain text exists the hash is not consulted at
    // all.
    if (!guardada.texto.isEmpty())
        return guardada.texto == digitada;
    if (!guardada.hash.isEmpty())
        return conferirHashSenha(digitada, guardada.hash);
    return false;
}

std::optional<SenhaGuardada> lerSenhaGuardada(int funcionario, bool* existe, QString* erro)
{
    QSqlQuery q(banco());
    // comHash ends false when either prepare or exec fails, and the single-column query is tried
    // instead.
    bool comHash = q.prepare(QStringLiteral("SELECT FUN_SENHA_HASH, FUN_SENHA FROM FUNCIONARIOS WHERE FUN_CODIGO = ?"));
    if (comHash) {
        q.addBindValue(funcionario);
        comHash = q.exec();
    }
    if (!comHash) {
        // A database the start-up could not upgrade has no hash column yet.
        q.prepare(QStringLiteral("SELECT FUN_SENHA FROM FUNCIONARIOS WHERE FUN_CODIGO = ?"));
        q.addBindValue(funcionario);
        if (!q.exec()) {
            if (erro)
                *erro = q.lastError().text();
            return std::nullopt;
        }
    }
    SenhaGuardada g;
    // No row leaves both fields empty and *existe false, which conferirSenha never accepts.
    const bool achou = q.next();
    if (achou) {
        g.hash = comHash ? q.value(0).toString().trimmed() : QString();
        g.texto = q.value(comHash ? 1 : 0).toString();
    }
    if (existe)
        *existe = achou;
    return g;
}

bool conferirSenhaFuncionario(int funcionario, const QString& digitada, QString* erro)
{
    bool existe = false;
    const auto g = lerSenhaGuardada(funcionario, &existe, erro);
    if (!g || !existe || !conferirSenha(digitada, *g))
        return false;
    // Only a match through the plain column triggers the upgrade to a hash.
    if (!g->texto.isEmpty())
        trocarTextoPorHash(funcionario, digitada);
    return true;
}

bool senhaAindaPadrao(int funcionario, QString* erro)
{
    bool existe = false;
    const auto g = lerSenhaGuardada(funcionario, &existe, erro);
    return g && existe && conferirSenha(senhaPadrao(), *g);
}

bool gravarSenhaFuncionario(int funcionario, const QString& senha, QString* erro)
{
    const QString hash = hashSenha(senha);
    if (hash.isEmpty()) {
        if (erro)
            *erro = QStringLiteral("Não foi possível proteger a senha.");
        return false;
    }
    // Unreadable: take it as changed, so the automatic logins end.
    const auto antiga = lerSenhaGuardada(funcionario);
    // E.g. saving the same password again leaves mudou false, so the automatic logins stay.
    const bool mudou = !antiga || !conferirSenha(senha, *antiga);
    QSqlQuery q(banco());
    q.prepare(QStringLiteral("UPDATE FUNCIONARIOS SET FUN_SENHA_HASH = ?, FUN_SENHA = NULL WHERE FUN_CODIGO = ?"));
    q.addBindValue(hash);
    q.addBindValue(funcionario);
    if (!q.exec()) {
        if (erro)
            *erro = q.lastError().text();
        return false;
    }
    if (mudou)
        revogarAutoLoginFuncionario(funcionario);
    return true;
}
