#pragma once
// What other modules call to confirm the logged-in employee's password before a guarded change.
class QWidget;

// Asks the logged-in employee's password; true when it was typed right.
bool pedirSenhaFuncionarioLogado(QWidget* pai);
