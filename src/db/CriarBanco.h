#pragma once
// Creates (when missing) and brings up to date the database named by config-local.ini, with the
// scratch and booklet stores: what the first start and --criar-banco do.
#include <QString>
#include <QStringList>

struct ResultadoCriarBanco {
    bool ok = false;
    bool arquivoCriado = false;
    QStringList criados; // what was created, for the technician's report
    QString erro;
};

ResultadoCriarBanco criarEAtualizarBanco();

// A new database file for the program folder already set (tests, benchmarks, a technician's
// fresh start): names it in config-local.ini, creates it, connects both connections and, unless
// `vazio`, creates every table.
bool prepararBancoNovo(const QString& arquivo, bool vazio, QString* erro);
