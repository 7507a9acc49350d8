#pragma once
// Employee passwords are kept as a salted, slow hash (Argon2id) in FUN_SENHA_HASH, never in the
// clear. A plain FUN_SENHA written by older versions (or typed into the database to reset a
// forgotten password) is still accepted, once: the login replaces it with its hash.
#include <QString>
#include <optional>

// The password of the employee the program creates on an empty database (three digits).
// config-local.ini [Outras_Config] SenhaPadrao can change it.
QString senhaPadrao();

// Argon2id string for FUN_SENHA_HASH ("$argon2id$..."); empty if hashing fails.
QString hashSenha(const QString& senha);
bool conferirHashSenha(const QString& digitada, const QString& hash);

// What an employee row keeps: FUN_SENHA_HASH and the legacy FUN_SENHA.
struct SenhaGuardada {
    QString hash;
    QString texto;
};
// A legacy plain password wins over the hash (it is newer: the hash clears it). With neither,
// nothing matches: an employee saved without a password cannot log in until one is given.
bool conferirSenha(const QString& digitada, const SenhaGuardada& guardada);

// Reads the employee's stored password; nothing (with *erro) when the database fails.
std::optional<SenhaGuardada> lerSenhaGuardada(int funcionario, bool* existe = nullptr, QString* erro = nullptr);
// Checks the employee's password; a matching plain password is replaced by its hash. False when
// it does not match or the database fails (then *erro says why, otherwise it is left empty).
bool conferirSenhaFuncionario(int funcionario, const QString& digitada, QString* erro = nullptr);
// Is the employee's password still the default one? False when the database fails (*erro).
bool senhaAindaPadrao(int funcionario, QString* erro = nullptr);
// Stores a new password (hash, FUN_SENHA cleared). A changed password also ends the automatic
// logins set up with the old one.
bool gravarSenhaFuncionario(int funcionario, const QString& senha, QString* erro = nullptr);
