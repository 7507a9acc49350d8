#pragma once
// Restoring a backup without ever risking the live database: the backup is first restored into a
// new file beside it and checked for this program's tables; only then is the live file replaced
// (embedded: kept under a dated name; server: after a safety backup, put back if the replace fails).
#include <QString>
#include <QStringList>
#include <QDateTime>
#include <QVector>
#include <utility>

struct ConfigBanco;

struct ResultadoRestauracao {
    bool ok = false;
    bool cancelado = false; // stopped by the user before anything changed
    QString erro;     // a sentence for the user
    QString saida;    // gbak's own output, when it ran
    QString anterior; // where the replaced database was kept (embedded) or its safety backup (server)
    QVector<std::pair<QString, qint64>> linhas; // rows of the main tables in the restored copy
};

// The tables whose rows a verification counts (and whose presence says "a backup of this program").
const QStringList& tabelasPrincipais();

// A .fbk as is; a .zip is unpacked into pastaPrivada and must hold exactly one .fbk.
// Empty with *erro set otherwise.
QString prepararArquivoBackup(const QString& arquivo, const QString& pastaPrivada, QString* erro);

// Restores the backup into a scratch file (on this computer for the embedded engine, beside the
// database on a server), counts the main tables and removes the scratch file. A cancelled check
// stops gbak and removes the scratch file too.
ResultadoRestauracao verificarBackup(const ConfigBanco& cfg, const QString& arquivo);

// The whole safe restore. The program's connections are closed; the caller restarts the program
// on success and reconnects on failure. It can be cancelled until the restored copy takes the
// place of the database, not after.
ResultadoRestauracao restaurarBackupSeguro(const ConfigBanco& cfg, const QString& arquivo);

// "FUNCIONARIOS: 3, CLIENTES: 120, ...".
QString resumoLinhas(const QVector<std::pair<QString, qint64>>& linhas);

// The dated name the replaced embedded database is kept under ("..._antes_restauracao_yyyy_MM_dd_HHmmss.FDB").
QString nomeBancoAnterior(const QString& database, const QDateTime& quando);
