/*
 * Builds the film search's SQL from a field enum: the campos table maps each CampoFilme position
 * to its caption and its column, so the enum order and the table order must stay the same.
 * consultaFilmes picks an exact match for code and quantity or a contains pattern for the other
 * fields, and both branches order through chaveOrdemFiltrada, while consultaTodosFilmes orders on
 * the bare column. Input that cannot match gives a query with WHERE 1 = 0, so a caller always gets
 * a query it can run. configurarGradeFilmes sets the list's columns and titles on a Dataset.
 */
#include "store/FilmesPesquisa.h"

#include "db/Dataset.h"
#include "db/funcaoPadraoLike.h"
#include "store/Filmes.h"
#include "store/Generos.h"

namespace {
// legenda is the caption shown and looked up by indiceCampoFilme; coluna is the only text of a
// field that reaches the SQL.
struct Campo {
    const char* legenda;
    const char* coluna;
};
// Same order as the lists of the window.
constexpr Campo campos[] = {
    {"CÓDIGO", "FILME_CODIGO"},
    {"QTD.", "FILME_QTD"},
    {"TIPO", "FILME_TIPO"},
    {"GÊNERO", "FILME_GENERO"},
    {"DUB/LEG?", "FILME_DUB_LEG"},
    {"TÍTULO DO FILME", "FILME_TITULO"},
    {"ANO", "FILME_ANO"},
    {"DIRETOR", "FILME_DIRETOR"},
    {"ELENCO", "FILME_ELENCO"},
};

// The leading space lets the result be appended straight after a column name.
QString direcao(bool descendente) { return descendente ? QStringLiteral(" DESC") : QStringLiteral(" ASC"); }

// The whole list: the engine walks the column's index and stops after the rows asked for.
QString ordem(CampoFilme ordenar, bool descendente)
{
    return QStringLiteral(" ORDER BY ") + colunaCampoFilme(ordenar) + direcao(descendente);
}

QString ordemFiltrada(CampoFilme ordenar, bool descendente)
{
    // Only the filtered queries pass the column through chaveOrdemFiltrada; the full list in ordem
    // orders on the column as it is.
    return QStringLiteral(" ORDER BY ") + chaveOrdemFiltrada(colunaCampoFilme(ordenar)) + direcao(descendente);
}
} // namespace

const QStringList& camposPesquisaFilmes()
{
    // Built once on the first call; the reference returned stays valid for the whole program.
    static const QStringList lista = [] {
        QStringList l;
        for (const Campo& c : campos)
            l << QString::fromUtf8(c.legenda);
        return l;
    }();
    return lista;
}

// The caption must match exactly, so "Código" gives -1 while "CÓDIGO" gives 0.
int indiceCampoFilme(const QString& legenda) { return int(camposPesquisaFilmes().indexOf(legenda)); }

QString colunaCampoFilme(CampoFilme campo)
{
    const int i = int(campo);
    // An index outside the table falls back to the title column; for example,
    // int(CampoFilme::Elenco) is 8, the last entry, FILME_ELENCO.
    return i >= 0 && i < int(std::size(campos)) ? QString::fromLatin1(campos[i].coluna) : QStringLiteral("FILME_TITULO");
}

bool campoFilmeSoDigitos(CampoFilme campo)
{
    // ANO takes digits only, yet consultaFilmes still searches it with the contains branch, not
    // the exact one.
    return campo == CampoFilme::Codigo || campo == CampoFilme::Qtd || campo == CampoFilme::Ano;
}

QStringList sugestoesCampoFilme(CampoFilme campo)
{
    switch (campo) {
    case CampoFilme::Tipo:
        return tiposFilme();
    case CampoFilme::Genero:
        // Reads the genre names from the database on each call.
        return nomesGeneros();
    case CampoFilme::DubLeg:
        return dubLegFilme();
    default:
        return {};
    }
}

ConsultaSql consultaFilmes(CampoFilme campo, const QString& texto, CampoFilme ordenar, bool descendente)
{
    const QString coluna = colunaCampoFilme(campo);
    if (campo == CampoFilme::Codigo || campo == CampoFilme::Qtd) {
        bool ok = false;
        // Spaces around the number are dropped, so " 12 " gives 12; "12a" fails and gives the
        // empty query, still with its ordering.
        const int n = texto.trimmed().toInt(&ok);
        if (!ok)
            return {QStringLiteral("SELECT * FROM FILMES WHERE 1 = 0") + ordemFiltrada(ordenar, descendente), {}};
        return {QStringLiteral("SELECT * FROM FILMES WHERE ") + coluna + QStringLiteral(" = ?")
                + ordemFiltrada(ordenar, descendente),
            {n}};
    }
    // Text longer than kMaiorTextoPesquisa once trimmed, or text that textoCabeNoBanco rejects,
    // gives the empty query instead of being sent.
    if (texto.trimmed().size() > kMaiorTextoPesquisa || !textoCabeNoBanco(texto))
        return {QStringLiteral("SELECT * FROM FILMES WHERE 1 = 0") + ordemFiltrada(ordenar, descendente), {}};
    // The pattern is bound as a parameter; only the column name from campos is put into the SQL
    // text.
    const QString padrao = padraoContem(texto.trimmed());
    return {QStringLiteral("SELECT * FROM FILMES WHERE ") + coluna + likeContem(padrao) + ordemFiltrada(ordenar, descendente),
        {padrao}};
}

ConsultaSql consultaTodosFilmes(CampoFilme ordenar, bool descendente)
{
    return {QStringLiteral("SELECT * FROM FILMES") + ordem(ordenar, descendente), {}};
}

void configurarGradeFilmes(Dataset* filmes)
{
    // The grid's columns differ from the search fields: they add PRECO_NOME and FILME_ESPERA and
    // leave out FILME_ELENCO.
    const std::pair<const char*, const char*> colunas[] = {
        {"FILME_CODIGO", "Código"},
        {"FILME_QTD", "Qtd."},
        {"FILME_TIPO", "Tipo"},
        {"FILME_GENERO", "Gênero"},
        {"FILME_DUB_LEG", "Dub/Leg?"},
        {"FILME_TITULO", "Título do Filme"},
        {"PRECO_NOME", "Preço"},
        {"FILME_ANO", "Ano"},
        {"FILME_DIRETOR", "Diretor"},
        {"FILME_ESPERA", "Na Fila"}, // clients waiting for a copy
    };
    QStringList lista;
    // Each title is set as its column is listed; the whole order is handed to the dataset once the
    // loop ends.
    for (const auto& [campo, rotulo] : colunas) {
        lista << QString::fromLatin1(campo);
        filmes->setRotulo(QString::fromLatin1(campo), QString::fromUtf8(rotulo));
    }
    filmes->setColunas(lista);
}
