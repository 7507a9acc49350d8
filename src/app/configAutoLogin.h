#pragma once
// config-local.ini [Auto_Login]: the employee logged in automatically at start-up.
// Enabling checks the employee's password and stores a token instead of it (security/AutoLogin.h).
#include <QString>

struct AutoLoginConfig {
    bool habilitado = false;
    QString funcionario;
    QString senha;
};

AutoLoginConfig lerAutoLoginConfig();
// False when the name or password is wrong (nothing stored).
bool gravarAutoLoginHabilitado(const QString& funcionario, const QString& senha);
// Habilitado "nao", Funcionario and Senha "**".
bool gravarAutoLoginDesabilitado();
