#pragma once
// The indexes the program's searches and lists need, ensured at every start by name: created when
// missing, on new and old databases alike. A failure is logged and tried again at the next start.
// Modules add their indexes to the one table in Indices.cpp.
#include <QString>
#include <QStringList>

struct DefinicaoIndice {
    const char* nome;
    const char* criar;      // the CREATE INDEX statement
    const char* impedimento; // optional: a query whose row means "not yet" (the index is skipped)
    const char* motivo;      // logged when skipped
};

const QList<DefinicaoIndice>& definicoesIndices();
// Creates the missing indexes of the table; returns what it could not create, with the reason
// ("IX_NOME: ..."), also written to the start-up log.
QStringList garantirIndices();
