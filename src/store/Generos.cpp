#include "store/Generos.h"

#include "db/Conexao.h"
#include "db/funcaoPadraoLike.h"
#include "db/funcaoQuery.h"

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
    return excluirSeLivre([&] {
        QSqlQuery q(banco());
        QString e;
        return usado(q, nome, &e);
    }, QStringLiteral("DELETE FROM GENEROS WHERE GEN_NOME = ?"), nome, erro);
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
