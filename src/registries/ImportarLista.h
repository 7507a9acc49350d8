#pragma once
// Import of a list of names, one per line, as new clients or suppliers: the name goes in both
// the name and the nickname (trade-name) column. Names already there, in either column and
// whatever their case and accents (as the record dialog compares them), are skipped; so are names
// inserted earlier in the same run.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

struct TabelaImportacao {
    QString tabela;   // CLIENTES / FORNECEDORES
    QString nome;     // CLI_NOME / FOR_NOME
    QString apelido;  // CLI_APELIDO / FOR_APELIDO
};
// The tables of the window's list ("" first, then "CLIENTES", "FORNECEDORES").
const QStringList& tabelasImportacao();
// Only those two tables; nothing for any other text.
std::optional<TabelaImportacao> tabelaImportacao(const QString& tabela);

inline constexpr int kTamanhoNomeImportado = 99;
// A line as it is stored: trimmed, at most its first 99 characters, in capitals.
QString nomeImportado(const QString& linha);

// Checked before anything is written: the first line the database cannot store (characters
// outside its set), as the sentence that names it; nothing when every line fits.
std::optional<QString> linhaRecusada(const QStringList& linhas);

// One log line per name handled, in order (blank lines write none).
struct ResultadoImportacao {
    QStringList log;
    int inseridos = 0;
    bool cancelado = false; // stopped by the user: nothing was kept, inseridos is 0
};
// Inserts the lines one by one, all in one transaction: a line that fails is logged with
// "ERRO: #" and the others go on; the rows are kept together at the end, so a run stopped on
// the progress dialog keeps none. Nothing (with *erro) when the existing names cannot be read or
// the whole cannot be committed. `aCada` is told of each log line as it is written.
std::optional<ResultadoImportacao> importarLista(const TabelaImportacao& tabela, const QStringList& linhas,
    QString* erro, const std::function<void(const QString&)>& aCada = {});
