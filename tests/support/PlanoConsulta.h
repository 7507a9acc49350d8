#pragma once
// The plan the engine chooses for a statement on the program's connection, as the engine itself
// reports it ("PLAN SORT (FILMES NATURAL)"); empty with *erro on a failure.
#include <QString>

QString planoConsulta(const QString& sql, QString* erro = nullptr);
