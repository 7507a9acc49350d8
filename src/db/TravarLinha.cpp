/*
 * Locks one row of a known table inside the caller's transaction by selecting its key WITH LOCK; a
 * lock conflict comes back as the error consultar reports on the first fetch.
 */
#include "db/TravarLinha.h"

#include "db/Transacao.h"
#include "db/schema/DefinicaoTabela.h"

bool travarLinha(Transacao& t, const QString& tabela, const QVariant& chave, QString* erro)
{
    const DefinicaoTabela* def = definicaoTabela(tabela);
    if (!def) {
        if (erro)
            *erro = QStringLiteral("Tabela desconhecida: %1.").arg(tabela);
        return false;
    }
    const auto achou = t.valor(QStringLiteral("SELECT %1 FROM %2 WHERE %1 = ? WITH LOCK").arg(def->codigo, def->nome),
        {chave}, erro);
    if (!achou)
        return false;
    // A query that ran but found no row means the key is absent.
    if (!achou->isValid()) {
        if (erro)
            *erro = QStringLiteral("O registro %1 de %2 não existe mais.").arg(chave.toString(), def->nome);
        return false;
    }
    return true;
}
