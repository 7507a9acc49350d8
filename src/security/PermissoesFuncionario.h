#pragma once
// The stored grants of one employee as the permission editor sees them: only a stored value
// that equals the grant value counts (the master employee gets no exception here).
#include <QSet>
#include <QString>
#include <optional>

// Actions of the editor the employee holds a valid grant for; nothing (with *erro) on failure.
std::optional<QSet<QString>> lerPermissoesFuncionario(int funcionario, QString* erro = nullptr);
// Stores a decision for every action of the editor in one transaction: the grant value for
// the ticked ones, empty text for the rest; existing rows are updated, missing ones inserted.
bool gravarPermissoesFuncionario(int funcionario, const QSet<QString>& marcadas, QString* erro = nullptr);
