#pragma once
// Deleting a row that other rows may still point to.
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

class Transacao;

enum class ResultadoExclusao { Excluido, EmUso, Erro };

// In one transaction: locks the row of `tabela` whose key is `chave`, asks `emUso` and, when the row
// is free, deletes it. Writers that point a new row at this one lock it too (travarLinha), so a
// row that another till starts using meanwhile either waits for this delete (and then finds its
// parent gone) or makes it conflict, and the delete runs again and sees the new row.
ResultadoExclusao excluirSeLivre(const QString& tabela, const QVariant& chave,
    const std::function<std::optional<bool>(Transacao& t, QString* erro)>& emUso, QString* erro,
    const QString& conexao = QString());
