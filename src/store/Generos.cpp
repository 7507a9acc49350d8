/*
 * Gives the genre screen its queries and guards: consultaGeneros builds the list with an optional
 * contains filter, generoEmUso checks whether any film names the genre, either inside a caller's
 * transaction or in its own, and excluirGenero hands that check to excluirSeLivre as its guard.
 * nomesGeneros reads the names for suggestions through banco(), outside the transaction helpers.
 */
#include "store/Generos.h"

#include "db/Conexao.h"
#include "db/Transacao.h"
#include "db/funcaoPadraoLike.h"

#include <QSqlQuery>

ConsultaSql consultaGeneros() { return {QStringLiteral("SELECT * FROM GENEROS ORDER BY GEN_NOME"), {}}; }

ConsultaSql consultaGeneros(const QString& texto)
{
    // Text of spaces only counts as empty and lists every genre.
    if (texto.trimmed().isEmpty())
        return consultaGeneros();
    const QString padrao = padraoContem(texto.trimmed());
    return {QStringLiteral("SELECT * FROM GENEROS WHERE GEN_NOME") + likeContem(padrao) + QStringLiteral(" ORDER BY GEN_NOME"),
        {padrao}};
}

std::optional<bool> generoEmUso(Transacao& t, const QString& nome, QString* erro)
{
    return t.existe(QStringLiteral("SELECT FIRST 1 1 FROM FILMES WHERE FILME_GENERO = ?"), {nome}, erro);
}

std::optional<bool> generoEmUso(const QString& nome, QString* erro)
{
    return lerEmTransacao<bool>([&](Transacao& t, QString* e) { return generoEmUso(t, nome, e); }, erro);
}

ResultadoExclusao excluirGenero(const QString& nome, QString* erro, const QString& conexao)
{
    return excluirSeLivre(QStringLiteral("GENEROS"), nome,
        [nome](Transacao& t, QString* e) { return generoEmUso(t, nome, e); }, erro, conexao);
}

QStringList nomesGeneros()
{
    QStringList r;
    QSqlQuery q(banco());
    q.setForwardOnly(true);
    // A failed query gives an empty list with no error; GROUP BY returns each name once.
    if (q.exec(QStringLiteral("SELECT GEN_NOME FROM GENEROS GROUP BY GEN_NOME")))
        while (q.next())
            r << q.value(0).toString();
    return r;
}
