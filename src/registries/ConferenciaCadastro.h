#pragma once
// What every registry's record dialog asks the database before a save, whichever its table:
// another row with the same document number, another row with the same name.
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <optional>

struct TabelaCadastro {
    QString tabela;           // fixed names, never typed by a user
    QString colunaCodigo;
    QString colunaNome;
    QString colunaDocumento;
};

// Whether `sql` returns a row; nothing on a database failure (*erro says why).
std::optional<bool> existeLinha(const QSqlDatabase& db, const QString& sql, const QVariantList& parametros, QString* erro);

// Another row (not `codigoAtual`, 0 for a new one) has this document, stored with or without
// separators. Nothing on a database failure.
std::optional<bool> documentoDuplicado(const TabelaCadastro& t, const QString& documento, int codigoAtual,
    QString* erro = nullptr);
// AceitarDuplicidadeDocFin of config-local.ini is "sim": duplicate documents may be saved.
bool aceitarDuplicidadeDocFin();
// What the save checks: the document (when not empty) is on another row and duplicates are not
// accepted. Nothing on a database failure.
std::optional<bool> documentoImpedeGravacao(const TabelaCadastro& t, const QString& documento, int codigoAtual,
    QString* erro = nullptr);
// Another row has exactly this name (under the column's collation). Nothing on a failure.
std::optional<bool> nomeExiste(const TabelaCadastro& t, const QString& nome, QString* erro = nullptr);
