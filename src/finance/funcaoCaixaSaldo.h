#pragma once
// The open cash period and its running balance (CAI_SALDOFINAL of the open CAIXA_CONTROLE row with
// the highest code).
#include <QString>
#include <optional>

class Transacao;

// Refreshes programa().caixaAberto / caixaControleAtual and returns the open period's code
// (-1 none open, 0 when the table is missing or on error).
int funcaoCaixaVerificarAberto();
double funcaoCaixaSaldoAtual();
bool funcaoCaixaSaldoGravar(double valor);
double funcaoCaixaSaldoPorForma(int periodo, const QString& forma);
// Adds a net amount to the running balance in one statement, inside the caller's transaction,
// so that two tills booking at once never lose an update. Returns the new balance, or nothing
// when no period is open or the statement fails.
std::optional<double> caixaSaldoAdicionar(Transacao& t, double valorLiquido, QString* erro);
