#pragma once
// One statement on the main connection, reported as a simple outcome. Values always travel
// as bound parameters ("?" in the text).
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <optional>

bool funcaoExecutaQuery(const QString& sql, const QVariantList& parametros = {}, QString* erro = nullptr);
// First column of the first row as text; empty when there is no row, the value is null or it fails.
QString funcaoValorQuery(const QString& sql, const QVariantList& parametros = {});
QVariant valorQuery(const QString& sql, const QVariantList& parametros = {}, bool* ok = nullptr);
bool funcaoFirebirdVerificarCamposTabelas(const QString& coluna, const QString& tabela, const QSqlDatabase& db);
// label + " [" + RESULTADO + "]" ("string"), or with RESULTADO as money ("moeda"); empty when
// there is no row; nothing (with *erro) when the query fails.
std::optional<QString> funcaoGerarAviso(const QString& rotulo, const QString& sql, const QString& tipo,
    const QVariantList& parametros = {}, QString* erro = nullptr);

// Next value of a generator (GEN_<TABLE>_ID); -1 on error. Qt's Firebird driver does not hand
// back INSERT ... RETURNING rows, so writers that need the new code take it from here first.
int funcaoProximoCodigo(const QString& gerador);

