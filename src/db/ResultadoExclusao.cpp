#include "db/ResultadoExclusao.h"

#include "db/Conexao.h"
#include "db/Transacao.h"
#include "db/funcaoQuery.h"

#include <QSqlError>
#include <QSqlQuery>

ResultadoExclusao excluirSeLivre(const std::function<bool()>& emUso, const QString& sqlExcluir,
    const QVariant& chave, QString* erro)
{
    bool usado = false;
    const bool ok = emTransacao([&](Transacao&, QString* e) {
            try {
                usado = emUso();
            } catch (const ErroBanco& x) {
                *e = x.texto;
                return false;
            }
            if (usado)
                return true;
            QSqlQuery q(banco());
            q.prepare(sqlExcluir);
            q.addBindValue(chave);
            if (!q.exec()) {
                *e = q.lastError().text();
                return false;
            }
            return true;
        },
        erro);
    if (!ok)
        return ResultadoExclusao::Erro;
    return usado ? ResultadoExclusao::EmUso : ResultadoExclusao::Excluido;
}
