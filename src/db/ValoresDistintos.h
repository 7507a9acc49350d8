#pragma once
// The suggestions of a combo (accounts, payment forms) are the distinct values of a column of a
// long history table. With an index on the column they are read by hopping along it, one look-up
// per distinct value, instead of reading every row: the account list of a store with years of
// receivables costs a few milliseconds, not a scan.
#include <QString>
#include <QStringList>

// The distinct non-empty values in the column's order. `tabela` and `coluna` are the program's own
// names, never typed text. Falls back to reading the table when the hops cannot run (more distinct
// values than the engine's recursion allows).
QStringList valoresDistintos(const QString& tabela, const QString& coluna, const QString& conexao = QString());
