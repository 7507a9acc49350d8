#pragma once
// The suggestions of a combo (accounts, payment forms) are the values of a column of a long history
// table. They are taken from its most recent rows only (the newest codes of the table's generator,
// a range of its key), so the account list of a store with years of receivables costs the same as
// a new store's: what the staff used lately, in order; anything else can still be typed.
#include <QString>
#include <QStringList>

// The distinct non-empty values among the newest `recentes` rows, in the column's order. `tabela`
// and `coluna` are the program's own names, never typed text. A table whose codes do not come
// from a generator is read whole.
QStringList valoresDistintos(const QString& tabela, const QString& coluna, const QString& conexao = QString(),
    int recentes = 5000);
