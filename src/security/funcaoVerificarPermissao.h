#pragma once
// Permission checks: a grant is the MD5 of "<employee code><action>" in 32 upper-case hex digits,
// stored in PERMISSOES; employee 1 (the master) passes every check.
#include <QString>

QString funcaoMD5(const QString& texto);                     // 32 upper-case hex digits
QString valorPermissao(int funcionario, const QString& acao);
// Throws ErroBanco when the database fails: the caller's operation must not run.
bool funcaoVerificarPermissao(const QString& acao);
bool funcaoVerificarPermissao(int funcionario, const QString& acao);
// Shows "Você não tem permissão para executar esta ação." (warning) with the given caption when refused.
bool verificarPermissaoOuAvisar(const QString& acao, const QString& legenda);
QString textoSemPermissao();
// Stores one decision: updates the (employee, action) row or inserts it. Call inside a transaction
// when storing several.
bool gravarPermissao(int funcionario, const QString& acao, bool concedida, QString* erro = nullptr);
