#pragma once
// Row locks for checks that another till could invalidate: a guarded delete locks the row it
// deletes before looking for rows that point to it, and every writer that points a new row at a
// parent locks the parent first. Whichever comes second waits for the first to end and then
// fails with an update conflict, so emTransacao runs it again on what the first one left.
#include <QString>
#include <QVariant>

class Transacao;

// SELECT <key> FROM <tabela> WHERE <key> = ? WITH LOCK, inside `t`. The table must be one of the
// program's tables; its key column comes from the table's definition. False with *erro when the
// table is not known, the row does not exist (any more) or the database fails.
bool travarLinha(Transacao& t, const QString& tabela, const QVariant& chave, QString* erro);
