/*
 * Implements the film record's database rules, each wrapped in a transaction helper: reads go
 * through lerEmTransacao, the save through emTransacao and the delete through excluirSeLivre, and
 * a database failure gives nothing or false with the error text. The two existence checks share
 * the local existe helper and its FIRST 1 query. filmeTemLocacoes comes in two forms: one runs
 * inside a caller's transaction, so excluirFilme can hand it to excluirSeLivre as its guard, and
 * the other opens its own. The type lists and the default type touch no database.
 */
#include "store/Filmes.h"

#include "db/Dataset.h"
#include "db/Transacao.h"
#include "db/TravarLinha.h"
#include "db/schema/Colunas.h"

namespace {
std::optional<bool> existe(const QString& sql, const QVariantList& parametros, QString* erro)
{
    return lerEmTransacao<bool>([&](Transacao& t, QString* e) { return t.existe(sql, parametros, e); }, erro);
}
} // namespace

std::optional<int> proximoCodigoFilme(QString* erro)
{
    return lerEmTransacao<int>(
        [](Transacao& t, QString* e) -> std::optional<int> {
            // On an empty FILMES, MAX gives NULL, which toInt reads as 0; with codes up to 41 the
            // proposal is 42.
            const auto v = t.valor(QStringLiteral("SELECT MAX(FILME_CODIGO) FROM FILMES"), {}, e);
            if (!v)
                return std::nullopt;
            return v->toInt() + 1;
        },
        erro);
}

std::optional<bool> filmeCodigoExiste(int codigo, QString* erro)
{
    return existe(QStringLiteral("SELECT FIRST 1 1 FROM FILMES WHERE FILME_CODIGO = ?"), {codigo}, erro);
}

std::optional<bool> filmeTituloExiste(const QString& titulo, QString* erro)
{
    return existe(QStringLiteral("SELECT FIRST 1 1 FROM FILMES WHERE FILME_TITULO = ?"), {titulo}, erro);
}

std::optional<bool> filmeTemLocacoes(Transacao& t, int codigo, QString* erro)
{
    return t.existe(QStringLiteral("SELECT FIRST 1 1 FROM LOCACOES WHERE LOC_FILME = ?"), {codigo}, erro);
}

std::optional<bool> filmeTemLocacoes(int codigo, QString* erro)
{
    return lerEmTransacao<bool>([codigo](Transacao& t, QString* e) { return filmeTemLocacoes(t, codigo, e); }, erro);
}

ResultadoExclusao excluirFilme(int codigo, QString* erro, const QString& conexao)
{
    return excluirSeLivre(QStringLiteral("FILMES"), codigo,
        [codigo](Transacao& t, QString* e) { return filmeTemLocacoes(t, codigo, e); }, erro, conexao);
}

bool gravarFilme(Dataset* filmes, QString* erro)
{
    // The transaction is opened on the dataset's own connection, so the two locks and the post go
    // through the same one.
    return emTransacao(
        [filmes](Transacao& t, QString* e) {
            // Genre is locked before price; if either lock fails, the post is never tried.
            if (!travarLinha(t, QStringLiteral("GENEROS"), filmes->valor(cFILMES::FILME_GENERO), e)
                || !travarLinha(t, QStringLiteral("PRECOS"), filmes->valor(cFILMES::FILME_PRECO), e))
                return false;
            if (filmes->gravar())
                return true;
            *e = filmes->ultimoErro();
            return false;
        },
        erro, filmes->conexao());
}

QStringList tiposFilme()
{
    return {QStringLiteral("DVD"), QStringLiteral("VHS"), QStringLiteral("CD"), QStringLiteral("GAME"),
        QStringLiteral("BLU-RAY"), QStringLiteral("OUTROS")};
}

QStringList dubLegFilme()
{
    return {QStringLiteral("DUB/LEG"), QStringLiteral("DUB"), QStringLiteral("LEG"), QStringLiteral("NÃO")};
}

// The match is exact and case-sensitive: "VHS" stays, while "vhs", "BLU-RAY", "DVD" or an empty
// setting all give "DVD".
QString tipoPadraoFilme(const QString& valorConfig)
{
    for (const char* t : {"VHS", "CD", "GAME", "OUTROS"})
        if (valorConfig == QLatin1String(t))
            return valorConfig;
    return QStringLiteral("DVD");
}

ConsultaSql consultaLocacoesDoFilme(int codigo)
{
    // The LEFT JOIN keeps a rental whose client row is gone, with a null CLIENTE_NOME; newest
    // rental first, ties broken by the higher rental code.
    return {QStringLiteral("SELECT L.LOC_CODIGO, L.LOC_CLIENTE, C.CLI_NOME AS CLIENTE_NOME, L.LOC_DT_LOCACAO, "
                           "L.LOC_DT_DEVOLUCAO FROM LOCACOES L LEFT JOIN CLIENTES C ON C.CLI_CODIGO = L.LOC_CLIENTE "
                           "WHERE L.LOC_FILME = ? ORDER BY L.LOC_DT_LOCACAO DESC, L.LOC_CODIGO DESC"),
        {codigo}};
}
