#pragma once
// A store's worth of data for the measurements: clients with photos, films with genres, prices
// and a few covers, rentals (1 % still out), cash entries spread over daily periods (the last one
// open) with each employee's commission, and receivables partly settled. Deterministic: the same
// sizes give the same rows, dated back from the day they were generated. The file is kept under
// $VV_BENCH_DADOS (or /tmp/vv-bench) by a name made of the sizes, so a second run reuses it.
#include <QString>

struct TamanhosLoja {
    int clientes = 100000;
    int filmes = 50000;
    int locacoes = 1000000;
    int caixa = 200000;
    int periodos = 700;
    int receber = 100000;
    int funcionarios = 15;

    static TamanhosLoja vazia();
    static TamanhosLoja soFilmes(int filmes);
    // Goes into the file name; changes whenever what is generated changes.
    QString chave() const;
    QString descricao() const;
};

QString pastaDadosBench();
QString arquivoLoja(const TamanhosLoja& t);

// The kept file for these sizes, generated first when missing (`*gerado` tells which).
// Leaves no connection open.
QString garantirLoja(const TamanhosLoja& t, QString* erro, bool* gerado = nullptr);

// Copies the kept file into `pasta`, makes `pasta` the program folder (templates installed,
// config-local.ini naming the copy) and connects to the copy. The measurements change what they
// touch, so the kept file stays as generated.
bool abrirCopiaLoja(const QString& arquivo, const QString& pasta, QString* erro);

// Copies the kept file into `pasta`; the copy's path, or empty.
QString copiarLoja(const QString& arquivo, const QString& pasta);
// The program folder's config-local.ini naming `arquivo` (embedded engine, no sound).
void gravarConfigLocal(const QString& pasta, const QString& arquivo);
