/*
 * Deletes a row only when the caller's emUso check reports it unused. The check runs inside the
 * same transaction after the row is locked, and the delete is audited.
 */
#include "db/ResultadoExclusao.h"

#include "db/Auditoria.h"
#include "db/Transacao.h"
#include "db/TravarLinha.h"
#include "db/schema/DefinicaoTabela.h"

ResultadoExclusao excluirSeLivre(const QString& tabela, const QVariant& chave,
    const std::function<std::optional<bool>(Transacao& t, QString* erro)>& emUso, QString* erro,
    const QString& conexao)
{
    const DefinicaoTabela* def = definicaoTabela(tabela);
    if (!def) {
        if (erro)
            *erro = QStringLiteral("Tabela desconhecida: %1.").arg(tabela);
        return ResultadoExclusao::Erro;
    }
    bool usado = false;
    const bool ok = emTransacao([&](Transacao& t, QString* e) {
            // Reset at the start of the body, so if the body runs again only its last answer
            // counts.
            usado = false;
            if (!travarLinha(t, tabela, chave, e))
                return false;
            const auto u = emUso(t, e);
            if (!u)
                return false;
            usado = *u;
            // A row in use ends the body with true and deletes nothing, and the result becomes
            // EmUso; a nullopt from emUso rolls back as Erro.
            return usado || auditarMudanca(t, QStringLiteral("EXCLUSÃO"), def->nome, chave, [&] {
                return t.executar(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(def->nome, def->codigo), {chave}, e);
            }, e);
        },
        erro, conexao);
    if (!ok)
        return ResultadoExclusao::Erro;
    return usado ? ResultadoExclusao::EmUso : ResultadoExclusao::Excluido;
}
