#pragma once
// The stored grants of one employee as the permission editor sees them: only a stored value
// that equals the grant value counts (the master employee gets no exception here).
#include <QSet>
#include <QString>

// Actions of the editor the employee holds a valid grant for. Throws ErroBanco on failure.
QSet<QString> lerPermissoesFuncionario(int funcionario);
// Stores a decision for every action of the editor in one transaction: the grant value for
// the ticked ones, empty text for the rest; existing rows are updated, missing ones inserted.
bool gravarPermissoesFuncionario(int funcionario, const QSet<QString>& marcadas, QString* erro = nullptr);
