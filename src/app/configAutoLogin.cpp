#include "app/configAutoLogin.h"

#include "security/AutoLogin.h"

// The settings dialog's view of automatic login; the password itself never reaches the file
// (see security/AutoLogin.h).
AutoLoginConfig lerAutoLoginConfig()
{
    const ConfigAutoLogin c = lerConfigAutoLogin();
    return AutoLoginConfig{c.habilitado, c.funcionario, c.senha};
}

bool gravarAutoLoginHabilitado(const QString& funcionario, const QString& senha)
{
    const ConfigAutoLogin atual = lerConfigAutoLogin();
    // "**" is what the dialog shows for a token already stored for this employee.
    if (senha == QStringLiteral("**") && atual.habilitado && atual.funcionario == funcionario && !atual.token.isEmpty())
        return true;
    return habilitarAutoLogin(funcionario, senha);
}

bool gravarAutoLoginDesabilitado()
{
    desabilitarAutoLogin();
    return true;
}
