/*
 * Gives one installation a login without typing a password. The local INI keeps a token
 * "id.secret", and the CONFIGURACOES table keeps a row keyed "AutoLogin_" plus the id, holding
 * "<employee code>:<SHA-256 hex of secret>". Enabling checks the employee's name and password,
 * inserts the row, and only then rewrites the INI, deleting the row of the token it replaces.
 * Checking a token looks up the row by id, compares hashes, and yields the employee code.
 * Suspending only switches Habilitado off, leaving the token and its row in place.
 */
#include "security/AutoLogin.h"

#include "base/IniFile.h"
#include "base/Programa.h"
#include "base/funcaoConfigINI.h"
#include "db/Conexao.h"
#include "db/Transacao.h"
#include "db/funcaoQuery.h"
#include "security/funcaoSenha.h"

#include <QCryptographicHash>
#include <QSqlError>
#include <QSqlQuery>
#include <sodium.h>

namespace {
const QString secao = QStringLiteral("Auto_Login");
const QString prefixoChave = QStringLiteral("AutoLogin_");

// Returns an empty string if libsodium cannot start, and callers treat that as failure. Each byte
// becomes two hex characters: 8 gives 16, 32 gives 64.
QString aleatorioHex(int bytes)
{
    if (sodium_init() < 0)
        return {};
    QByteArray b(bytes, Qt::Uninitialized);
    randombytes_buf(b.data(), size_t(b.size()));
    return QString::fromLatin1(b.toHex());
}

QString resumo(const QString& segredo)
{
    // Latin-1 is lossless here because the secret is hex text.
    return QString::fromLatin1(QCryptographicHash::hash(segredo.toLatin1(), QCryptographicHash::Sha256).toHex());
}

bool separarToken(const QString& token, QString* id, QString* segredo)
{
    // Splits at the first dot, and the dot may not be first or last. Example: "ab.cd" gives id
    // "ab" and secret "cd", while ".cd" and "ab." are rejected.
    const int ponto = token.indexOf(QLatin1Char('.'));
    if (ponto <= 0 || ponto == token.size() - 1)
        return false;
    *id = token.left(ponto);
    *segredo = token.mid(ponto + 1);
    return true;
}

void apagarChaveDoToken(const QString& token)
{
    QString id, segredo;
    // An empty or malformed token leaves the table untouched.
    if (separarToken(token, &id, &segredo))
        funcaoExecutaQuery(QStringLiteral("DELETE FROM CONFIGURACOES WHERE CHAVE = ?"), {prefixoChave + id});
}

int codigoPorNome(const QString& nome)
{
    // When names are duplicated, the lowest code wins. With no match the null value converts to 0,
    // which habilitarAutoLogin rejects.
    return funcaoValorQuery(QStringLiteral("SELECT FIRST 1 FUN_CODIGO FROM FUNCIONARIOS WHERE FUN_NOME = ? "
                                           "ORDER BY FUN_CODIGO"),
        {nome})
        .toInt();
}
} // namespace

ConfigAutoLogin lerConfigAutoLogin()
{
    IniFile ini(programa().arquivo(configLocal()));
    ini.carregar();
    ConfigAutoLogin c;
    // Only the exact text "sim" enables auto-login.
    c.habilitado = ini.ler(secao, QStringLiteral("Habilitado")) == QStringLiteral("sim");
    c.funcionario = ini.ler(secao, QStringLiteral("Funcionario"));
    c.senha = ini.ler(secao, QStringLiteral("Senha"));
    c.token = ini.ler(secao, QStringLiteral("Token"));
    return c;
}

bool habilitarAutoLogin(const QString& funcionario, const QString& senha)
{
    const int codigo = codigoPorNome(funcionario);
    if (codigo <= 0 || !conferirSenhaFuncionario(codigo, senha))
        return false;
    const QString id = aleatorioHex(8);
    const QString segredo = aleatorioHex(32);
    if (id.isEmpty() || segredo.isEmpty())
        return false;
    const QString valor = QString::number(codigo) + QLatin1Char(':') + resumo(segredo);
    // The new row is inserted before the old token's row is deleted, so a failed insert leaves the
    // previous auto-login working.
    if (!funcaoExecutaQuery(QStringLiteral("INSERT INTO CONFIGURACOES (CHAVE, VALOR, DESCRICAO) VALUES (?, ?, ?)"),
            {prefixoChave + id, valor, QStringLiteral("Login automático de uma instalação")}))
        return false;

    IniFile ini(programa().arquivo(configLocal()));
    ini.carregar();
    apagarChaveDoToken(ini.ler(secao, QStringLiteral("Token")));
    ini.gravar(secao, QStringLiteral("Habilitado"), QStringLiteral("sim"));
    ini.gravar(secao, QStringLiteral("Funcionario"), funcionario);
    // The password itself is never written to the INI.
    ini.gravar(secao, QStringLiteral("Senha"), QStringLiteral("**"));
    ini.gravar(secao, QStringLiteral("Token"), id + QLatin1Char('.') + segredo);
    return ini.salvar();
}

void desabilitarAutoLogin()
{
    IniFile ini(programa().arquivo(configLocal()));
    ini.carregar();
    // Removes the table row, so the old token no longer matches even if a copy of it survives.
    apagarChaveDoToken(ini.ler(secao, QStringLiteral("Token")));
    ini.gravar(secao, QStringLiteral("Habilitado"), QStringLiteral("nao"));
    ini.gravar(secao, QStringLiteral("Funcionario"), QStringLiteral("**"));
    ini.gravar(secao, QStringLiteral("Senha"), QStringLiteral("**"));
    ini.gravar(secao, QStringLiteral("Token"), QString());
    ini.salvar();
}

void suspenderAutoLogin()
{
    funcaoConfigINIGravar(secao, QStringLiteral("Habilitado"), QStringLiteral("nao"), configLocal());
}

int conferirTokenAutoLogin(const QString& token)
{
    QString id, segredo;
    if (!separarToken(token, &id, &segredo))
        return 0;
    const QString valor = funcaoValorQuery(QStringLiteral("SELECT VALOR FROM CONFIGURACOES WHERE CHAVE = ?"),
        {prefixoChave + id});
    const int doisPontos = valor.indexOf(QLatin1Char(':'));
    // A missing row returns an empty value (indexOf gives -1), and a value with no code before the
    // colon is also rejected.
    if (doisPontos <= 0)
        return 0;
    const QByteArray esperado = valor.mid(doisPontos + 1).toLatin1();
    const QByteArray obtido = resumo(segredo).toLatin1();
    // Sizes are checked first because sodium_memcmp compares only the given length, and it
    // compares in constant time.
    if (esperado.size() != obtido.size() || sodium_memcmp(esperado.constData(), obtido.constData(), size_t(obtido.size())) != 0)
        return 0;
    return valor.left(doisPontos).toInt();
}

void revogarAutoLoginFuncionario(int funcionario)
{
    QString erro;
    emTransacao([funcionario](Transacao& t, QString* e) { return revogarAutoLoginFuncionario(t, funcionario, e); }, &erro);
}

bool revogarAutoLoginFuncionario(Transacao& t, int funcionario, QString* erro)
{
    // The trailing colon keeps code 1 from also matching rows that start "12:".
    return t.executar(QStringLiteral("DELETE FROM CONFIGURACOES WHERE CHAVE STARTING WITH ? AND VALOR STARTING WITH ?"),
        {prefixoChave, QString::number(funcionario) + QLatin1Char(':')}, erro);
}
