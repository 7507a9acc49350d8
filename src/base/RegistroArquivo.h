#pragma once
// The start-up and backup log (Programa::logInicial) kept in the file registro.log of the program
// folder too, dated, so that what start-up and the backups did is still there after the program
// ends. Above 1 MB the file becomes registro.log.1 and a new one starts.
#include <QString>

QString arquivoRegistro();            // <program folder>/registro.log
void gravarRegistro();                // appends the lines logged since the previous call
void registrar(const QString& linha); // programa().log, then gravarRegistro
