#pragma once
// Automatic login without the employee's password on disk. config-local.ini [Auto_Login] keeps
// Habilitado, Funcionario (the name), Senha = "**" and Token = "<id>.<secret>", both random;
// the database keeps only the SHA-256 of the secret, with the employee's code, under the
// CONFIGURACOES key "AutoLogin_<id>". The secret is 256 random bits, so a fast hash is enough:
// the slow hash is for passwords people choose. Each installation has its own key, so
// disabling one till does not disturb another, and a changed password ends them all.
#include <QString>

class Transacao;

struct ConfigAutoLogin {
    bool habilitado = false;
    QString funcionario;
    QString senha;   // "**", or a plain password left by older versions
    QString token;
};
ConfigAutoLogin lerConfigAutoLogin();

// Checks the password, then stores a new token for this installation and switches automatic
// login on. False (nothing changed) when the name or password is wrong.
bool habilitarAutoLogin(const QString& funcionario, const QString& senha);
// Habilitado = "nao", Funcionario and Senha = "**", and this installation's token forgotten.
void desabilitarAutoLogin();
// After a failed automatic login: only Habilitado = "nao", as the next start must ask.
void suspenderAutoLogin();
// Code of the employee this installation's token logs in, or 0 when it is not valid.
int conferirTokenAutoLogin(const QString& token);
// Ends every automatic login of an employee (his password changed).
void revogarAutoLoginFuncionario(int funcionario);
// The same inside the transaction that stores the new password: both land or neither does.
bool revogarAutoLoginFuncionario(Transacao& t, int funcionario, QString* erro);
