#include "store/Generos.h"

#include "db/Conexao.h"
#include "db/funcaoQuery.h"
#include "store/funcaoPadraoLike.h"

#include <QSqlError>
#include <QSqlQuery>

ConsultaSql consultaGeneros() { return {QStringLiteral("SELECT * FROM GENEROS ORDER BY GEN_NOME"), {}}; }

ConsultaSql consultaGeneros(const QString& texto)
{
    if (texto.trimmed().isEmpty())
        return consultaGeneros();
    return {QStringLiteral("SELECT * FROM GENEROS WHERE GEN_NOME LIKE ?") + escapeLike()
            + QStringLiteral(" ORDER BY GEN_NOME"),
        {padraoContem(texto.trimmed())}};
}

namespace {
bool usado(QSqlQuery& q, const QString& nome, QString* erro)
{
    q.prepare(QStringLiteral("SELECT FIRST 1 1 FROM FILMES WHERE FILME_GENERO = ?"));
    q.addBindValue(nome);
    if (!q.exec()) {
        *erro = q.lastError().text();
        throw ErroBanco{*erro};
    }
    return q.next();
}
} // namespace

bool generoEmUso(const QString& nome)
{
    QSqlQuery q(banco());
    QString erro;
    return usado(q, nome, &erro);
}

ResultadoExclusao excluirGenero(const QString& nome, QString* erro)
{
    bool emUso = false;
    const bool ok = emTransacao(
        [&](QString* e) {
            QSqlQuery q(banco());
            try {
                emUso = usado(q, nome, e);
            } catch (const ErroBanco&) {
                return false;
            }
            if (emUso)
                return true;
            q.prepare(QStringLiteral("DELETE FROM GENEROS WHERE GEN_NOME = ?"));
            q.addBindValue(nome);
            if (!q.exec()) {
                *e = q.lastError().text();
                return false;
            }
            return true;
        },
        erro);
    if (!ok)
        return ResultadoExclusao::Erro;
    return emUso ? ResultadoExclusao::EmUso : ResultadoExclusao::Excluido;
}

QStringList nomesGeneros()
{
    QStringList r;
    QSqlQuery q(banco());
    q.setForwardOnly(true);
    if (q.exec(QStringLiteral("SELECT GEN_NOME FROM GENEROS GROUP BY GEN_NOME")))
        while (q.next())
            r << q.value(0).toString();
    return r;
}
