#include "db/ResultadoExclusao.h"

#include "db/Conexao.h"
#include "db/Transacao.h"
#include "db/funcaoQuery.h"

#include <QSqlError>
#include <QSqlQuery>

bool travarLinha(Transacao& t, const LinhaTravada& linha, const QVariant& chave, bool* existe, QString* erro)
{
    QSqlQuery q(t.db());
    const QString sql = QStringLiteral("SELECT %2 FROM %1 WHERE %2 = ? WITH LOCK").arg(linha.tabela, linha.colunaChave);
    if (!t.consultar(q, sql, {chave}, erro))
        return false;
    if (existe)
        *existe = q.isValid();
    return true;
}

ResultadoExclusao excluirSeLivre(const std::function<bool()>& emUso, const QString& sqlExcluir,
    const QVariant& chave, QString* erro, const LinhaTravada& travar)
{
    bool usado = false;
    const bool ok = emTransacao([&](Transacao& t, QString* e) {
            usado = false;
            if (!travar.tabela.isEmpty() && !travarLinha(t, travar, chave, nullptr, e))
                return false;
            try {
                usado = emUso();
            } catch (const ErroBanco& x) {
                *e = x.texto;
                return false;
            }
            if (usado)
                return true;
            return t.executar(sqlExcluir, {chave}, e);
        },
        erro);
    if (!ok)
        return ResultadoExclusao::Erro;
    return usado ? ResultadoExclusao::EmUso : ResultadoExclusao::Excluido;
}
