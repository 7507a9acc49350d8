#pragma once
// Operations only the master employee (code 1) may carry out, whatever his grants say.
#include <QString>

QString textoSomenteMaster();
// True for employee 1; otherwise shows the refusal (warning, "Mensagem") and answers false.
bool verificarSomenteMaster(int funcionario);
bool verificarSomenteMaster();  // the logged-in employee
