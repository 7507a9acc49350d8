#pragma once
// config-local.ini [Auto_Login]: the employee logged in automatically at start-up.
//
// Hand-over note: security/AutoLogin.h brings habilitarAutoLogin(funcionario, senha) and
// desabilitarAutoLogin(), which keep the password protected. When it is merged, make these two
// functions call those and delete the bodies below. Until then the password is stored as typed,
// which must not ship.
#include <QString>

struct AutoLoginConfig {
    bool habilitado = false;
    QString funcionario;
    QString senha;
};

AutoLoginConfig lerAutoLoginConfig();
bool gravarAutoLoginHabilitado(const QString& funcionario, const QString& senha);
// Habilitado "nao", Funcionario and Senha "**".
bool gravarAutoLoginDesabilitado();
