/*
 * Builds the price-class list queries from the chosen search field and text, parses amounts typed
 * as currency, and guards the deletion of a class a film still references. consultaPrecos uses an
 * exact match for code or value and a contains match for the name. excluirPreco hands the
 * precoEmUso check to excluirSeLivre.
 */
#include "store/Precos.h"

#include "base/funcaoMoeda.h"
#include "db/Transacao.h"
#include "db/funcaoPadraoLike.h"


QStringList camposPesquisaPrecos() { return {QStringLiteral("CÓDIGO"), QStringLiteral("NOME"), QStringLiteral("VALOR")}; }

// Any other text, an empty one included, falls back to the code field.
CampoPreco campoPrecoDaConfig(const QString& valor)
{
    if (valor == QStringLiteral("NOME"))
        return CampoPreco::Nome;
    if (valor == QStringLiteral("VALOR"))
        return CampoPreco::Valor;
    return CampoPreco::Codigo;
}

ConsultaSql consultaPrecos() { return {QStringLiteral("SELECT * FROM PRECOS ORDER BY PRE_NOME"), {}}; }

std::optional<double> lerValorPreco(const QString& texto)
{
    QString t = texto.trimmed();
    if (t.startsWith(QStringLiteral("R$")))
        t = t.mid(2).trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // With a comma present, points are thousands separators, so "R$ 1.234,50" becomes "1234,50"
    // before parsing. Without a comma the points are left for moedaParaNumeroOpcional.
    if (t.contains(QLatin1Char(',')))
        t.remove(QLatin1Char('.')); // thousands points as the list shows them ("R$ 1.234,50")
    const auto v = moedaParaNumeroOpcional(t);
    if (!v)
        return std::nullopt;
    // The parsed amount is rounded to cents by arredondarCentavos before it is used as the filter
    // value.
    return arredondarCentavos(*v);
}

ConsultaSql consultaPrecos(CampoPreco campo, const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return consultaPrecos();
    const QString ordem = QStringLiteral(" ORDER BY PRE_NOME");
    // This query matches nothing, so an unreadable code or amount shows an empty list instead of
    // every class.
    const ConsultaSql nenhum{QStringLiteral("SELECT * FROM PRECOS WHERE 1 = 0"), {}};
    switch (campo) {
    case CampoPreco::Codigo: {
        bool ok = false;
        const int codigo = t.toInt(&ok);
        if (!ok)
            return nenhum;
        return {QStringLiteral("SELECT * FROM PRECOS WHERE PRE_CODIGO = ?") + ordem, {codigo}};
    }
    case CampoPreco::Valor: {
        const auto v = lerValorPreco(t);
        if (!v)
            return nenhum;
        return {QStringLiteral("SELECT * FROM PRECOS WHERE PRE_VALOR = ?") + ordem, {*v}};
    }
    case CampoPreco::Nome:
        break;
    }
    // The pattern is passed as a bound parameter and is not spliced into the SQL.
    const QString padrao = padraoContem(t);
    return {QStringLiteral("SELECT * FROM PRECOS WHERE PRE_NOME") + likeContem(padrao) + ordem, {padrao}};
}

std::optional<bool> precoEmUso(Transacao& t, int codigo, QString* erro)
{
    // FIRST 1 stops at the first film found, since only existence matters.
    return t.existe(QStringLiteral("SELECT FIRST 1 1 FROM FILMES WHERE FILME_PRECO = ?"), {codigo}, erro);
}

std::optional<bool> precoEmUso(int codigo, QString* erro)
{
    // Opens its own read transaction, for a check made outside any running one.
    return lerEmTransacao<bool>([codigo](Transacao& t, QString* e) { return precoEmUso(t, codigo, e); }, erro);
}

ResultadoExclusao excluirPreco(int codigo, QString* erro, const QString& conexao)
{
    return excluirSeLivre(QStringLiteral("PRECOS"), codigo,
        [codigo](Transacao& t, QString* e) { return precoEmUso(t, codigo, e); }, erro, conexao);
}
