#pragma once
// The search windows of the registries (clients, suppliers, employees) share one way of turning
// "search field + typed text" into SQL: each field names its column and kind; the text is always
// bound. A text that does not convert (letters for a code, a code too large, a bad date) gives a
// statement that finds no rows, never a database error.
#include "db/ConsultaSql.h"

#include <QDate>
#include <QList>
#include <QStringList>

enum class TipoCondicao {
    Exato,      // column = text
    Contem,     // column contains the text (typed % and _ are literal)
    Inteiro,    // column = whole number (codes)
    Dinheiro,   // column = amount ("12,5" or "12.5")
    Data,       // column = date (dd/mm/yyyy or yyyy-mm-dd)
    Aniversario,// day and month of the column, any year
    Documento,  // CPF/CNPJ: found stored as digits or in the printed form
};

struct CampoPesquisa {
    QString legenda;   // the item of the search-field list
    QString coluna;    // fixed column name
    TipoCondicao tipo;
};
// A field of a registry's fixed list, from its caption (UTF-8) and column.
inline CampoPesquisa campoPesquisa(const char* legenda, const char* coluna, TipoCondicao tipo)
{
    return {QString::fromUtf8(legenda), QString::fromLatin1(coluna), tipo};
}

struct CondicaoSql {
    QString sql;             // " CLI_NOME LIKE ? ESCAPE '\'" (leading blank), or " 1 = 0"
    QVariantList parametros;
    bool valida = true;      // false: the text did not convert, the condition finds nothing
};

CondicaoSql condicaoCampo(const CampoPesquisa& campo, const QString& texto);
// A date typed or picked for a date or birthday field.
QDate dataPesquisa(const QString& texto);

// "SELECT * FROM <tabela> WHERE <condition> [AND <extra>] [ORDER BY ...]".
// colunaOrdem empty: no ORDER BY. extra/parametrosExtra: a fixed condition with bound values.
ConsultaSql consultaPesquisa(const QString& tabela, const CampoPesquisa& campo, const QString& texto,
    const QString& extra = {}, const QVariantList& parametrosExtra = {}, const QString& colunaOrdem = {},
    bool descendente = false);
// " ORDER BY <coluna> ASC|DESC", empty for no column; a filtered list sorts on an expression of
// the column, so the engine reads and sorts what matches instead of walking the column's index.
QString ordemPesquisa(const QString& coluna, bool descendente, bool filtrada = false);

// Which keys the search text takes for a field (the stored values of these columns are bare digits
// or amounts): digits only for codes, documents and telephones; money: digits, one decimal mark
// and a leading sign.
enum class FiltroTecla { Livre, Digitos, Dinheiro };
bool teclaAceita(FiltroTecla filtro, const QString& textoAtual, int posicao, QChar c);

// One registry's search window as data: its table, the items of the search-field and ordering
// lists with their columns, and what its stored settings may still call by an older name. The
// client, supplier and employee searches are each one of these.
struct DefinicaoPesquisa {
    QString tabela;                              // fixed table name
    QString colunaNome;                          // the opening order; the column that cannot be hidden
    QList<CampoPesquisa> campos;                 // the search-field list, in order
    int campoPadrao = 0;                         // selected when the window opens
    QList<QPair<QString, QString>> ordenacoes;   // the ordering list: item and column
    int ordenacaoPadrao = -1;                    // selected when the window opens (-1: none)
    int ordenacoesConfiguraveis = -1;            // how many of them a setting may preselect (-1: all)
    QStringList colunasDigitos;                  // the search text takes digits only
    QList<QPair<QString, QString>> nomesAntigos; // a stored setting's old text and the item it means
};

// "SELECT * FROM <tabela> ORDER BY <colunaNome>".
ConsultaSql consultaInicialPesquisa(const DefinicaoPesquisa& d);
// A typed text in field `campo` (out of range: the default field), with an optional fixed
// condition and the ordering (-1: none).
ConsultaSql consultaPesquisaRegistro(const DefinicaoPesquisa& d, int campo, const QString& texto, int ordenar,
    bool descendente, const QString& extra = {}, const QVariantList& parametrosExtra = {});
// "Exibir Todos": every row in the chosen ordering.
ConsultaSql consultaTodosRegistros(const DefinicaoPesquisa& d, int ordenar, bool descendente);
QString colunaOrdenacao(const DefinicaoPesquisa& d, int indice);   // empty for no selection (-1)
FiltroTecla filtroTeclaCampo(const DefinicaoPesquisa& d, int campo);
// The item a stored setting selects (its text, or an older name of it) among the first `limite`
// items (-1: all); -1 when none.
int itemDaConfiguracao(const QStringList& itens, const QString& valor, const QList<QPair<QString, QString>>& nomesAntigos,
    int limite = -1);
