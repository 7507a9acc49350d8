#include "app/configAutoLogin.h"

#include "app/IniFile.h"
#include "app/Programa.h"
#include "app/funcaoConfigINI.h"

namespace {
const QString kSecao = QStringLiteral("Auto_Login");

bool gravar(const QString& habilitado, const QString& funcionario, const QString& senha)
{
    IniFile ini(programa().arquivo(configLocal()));
    if (!ini.carregar())
        return false;
    ini.gravar(kSecao, QStringLiteral("Habilitado"), habilitado);
    ini.gravar(kSecao, QStringLiteral("Funcionario"), funcionario);
    ini.gravar(kSecao, QStringLiteral("Senha"), senha);
    return ini.salvar();
}
} // namespace

AutoLoginConfig lerAutoLoginConfig()
{
    IniFile ini(programa().arquivo(configLocal()));
    AutoLoginConfig c;
    if (!ini.carregar())
        return c;
    c.habilitado = ini.ler(kSecao, QStringLiteral("Habilitado")) == QLatin1String("sim");
    c.funcionario = ini.ler(kSecao, QStringLiteral("Funcionario"));
    c.senha = ini.ler(kSecao, QStringLiteral("Senha"));
    return c;
}

// Stand-in: clear-text password until habilitarAutoLogin() replaces this body.
bool gravarAutoLoginHabilitado(const QString& funcionario, const QString& senha)
{
    return gravar(QStringLiteral("sim"), funcionario, senha);
}

// Stand-in: desabilitarAutoLogin() replaces this body.
bool gravarAutoLoginDesabilitado()
{
    return gravar(QStringLiteral("nao"), QStringLiteral("**"), QStringLiteral("**"));
}
