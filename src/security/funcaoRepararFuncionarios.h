#pragma once
// Repairs of a database the login cannot work with: no employees table, or no employee.
#include <QString>

// Stand-in definition of FUNCIONARIOS (names and types only) and its numbering trigger.
QString sqlTabelaFuncionariosReserva();
QString sqlGatilhoFuncionariosReserva();
// The employee the program creates on an empty table: code 1 "FUNCIONARIO PADRAO" with the
// default password (hashed).
bool inserirFuncionarioPadrao(QString* erro = nullptr);
// Whether FUNCIONARIOS exists as a user table. *ok is false when the question itself failed.
bool tabelaFuncionariosExiste(bool* ok, QString* erro = nullptr);
// Generator (when missing), table, trigger and the default employee.
bool criarTabelaFuncionariosReserva(QString* erro = nullptr);
