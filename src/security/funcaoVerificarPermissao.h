#pragma once
// Permission checks: a grant is the MD5 of "<employee code><action>" in 32 upper-case hex digits,
// stored in PERMISSOES; employee 1 (the master) passes every check.
#include <QString>

class Transacao;

QString funcaoMD5(const QString& texto);                     // 32 upper-case hex digits
QString valorPermissao(int funcionario, const QString& acao);
// False when refused and when the database fails (then *erro says why): the caller's operation
// must not run.
bool funcaoVerificarPermissao(const QString& acao, QString* erro = nullptr);
bool funcaoVerificarPermissao(int funcionario, const QString& acao, QString* erro = nullptr);
// Shows "Você não tem permissão para executar esta ação." (warning) with the given caption when refused.
bool verificarPermissaoOuAvisar(const QString& acao, const QString& legenda);
QString textoSemPermissao();
// Stores one decision inside `t`: updates the (employee, action) row or inserts it.
bool gravarPermissao(Transacao& t, int funcionario, const QString& acao, bool concedida, QString* erro);
// The same decision in a transaction of its own (or joining the open one).
bool gravarPermissao(int funcionario, const QString& acao, bool concedida, QString* erro = nullptr);
