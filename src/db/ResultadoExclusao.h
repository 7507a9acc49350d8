#pragma once
// Deleting a row that other rows may still point to, and the row lock that makes it safe.
#include <QString>
#include <QVariant>
#include <functional>

class Transacao;

enum class ResultadoExclusao { Excluido, EmUso, Erro };

// Identifies the row to lock: table and key column come from the caller's fixed names, never
// from input; the key value is bound.
struct LinhaTravada {
    QString tabela;
    QString colunaChave;
};

// In one transaction: locks the row (when `travar` names a table), asks `emUso` (which may throw
// ErroBanco) and, when the row is free, runs `sqlExcluir` with `chave` bound.
// A snapshot does not see references added by a transaction still open, so the check alone
// would let such a row be deleted. Writers that add a reference lock the same parent row
// (travarLinha) in their own transaction: whichever comes second waits for the first, then
// retries on a fresh snapshot and sees its work. Without `travar` only committed references count.
ResultadoExclusao excluirSeLivre(const std::function<bool()>& emUso, const QString& sqlExcluir,
    const QVariant& chave, QString* erro, const LinhaTravada& travar = {});

// Locks one row for the rest of the transaction (SELECT ... WITH LOCK). *existe tells whether the
// row is there (a parent deleted meanwhile). False with *erro on a database error; an update
// conflict makes emTransacao retry the whole work.
bool travarLinha(Transacao& t, const LinhaTravada& linha, const QVariant& chave, bool* existe, QString* erro);
