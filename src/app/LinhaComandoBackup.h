#pragma once
// --backup [FILE], --restaurar FILE, --verificar-backup FILE: for a cron job or a technician, with
// exit codes and no window.
#include <QString>

class QTextStream;

// Each returns the process exit code (0 success) and writes what happened to saida/erros.
int linhaComandoBackup(const QString& arquivo, QTextStream& saida, QTextStream& erros);
int linhaComandoRestaurar(const QString& arquivo, QTextStream& saida, QTextStream& erros);
int linhaComandoVerificarBackup(const QString& arquivo, QTextStream& saida, QTextStream& erros);
