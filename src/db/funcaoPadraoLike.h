#pragma once
// "Contains" searches with LIKE: the typed text is matched literally, so % and _ typed by the
// clerk are not wildcards. Use as "<column>" + likeContem(padrao) with padrao = padraoContem(text)
// bound to the "?".
#include <QString>

QString padraoContem(const QString& texto);
// No column holds more: a longer search text finds nothing, and is not sent (past ~8,000
// characters the engine fails on the pattern with "string right truncation").
constexpr qsizetype kMaiorTextoPesquisa = 1000;
// Every character fits the database's character set (WIN1252): a text with one that does not
// can match no stored value, and the engine fails on it instead of finding nothing.
bool textoCabeNoBanco(const QString& texto);
// " LIKE CAST(? AS VARCHAR(n) ...) COLLATE WIN_PTBR ESCAPE '\'": the bound pattern is typed as wide
// as itself, not like the column, so a pattern longer than the column ("%1993%" on a 4-character
// year) neither finds nothing nor raises "string right truncation"; the store's collation keeps
// the match blind to case and accents.
QString likeContem(const QString& padrao);
// The sort key of a filtered list: the column wrapped in an expression of the same type and
// collation. Ordered by the bare column, the engine walks that column's whole index to honour
// the ORDER BY and reads every row in index order to test the condition (3 s at half a million
// films); by the expression it reads the table once and sorts only what the condition kept.
QString chaveOrdemFiltrada(const QString& coluna);
