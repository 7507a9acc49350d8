#pragma once
// Deleting a row that other rows may still point to.
#include <QString>
#include <QVariant>
#include <functional>

enum class ResultadoExclusao { Excluido, EmUso, Erro };

// In one transaction: asks `emUso` (which may throw ErroBanco) and, when the row is free, runs
// `sqlExcluir` with `chave` bound. The check and the delete see the same snapshot, so a row that
// becomes used meanwhile is not deleted.
ResultadoExclusao excluirSeLivre(const std::function<bool()>& emUso, const QString& sqlExcluir,
    const QVariant& chave, QString* erro);
