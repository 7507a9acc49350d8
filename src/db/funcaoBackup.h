#pragma once
// Backup files made with gbak: their names, the Windows command lines (comando.bat) and, on this
// system, running gbak directly with the connection closed.
#include "platform/Plataforma.h"

#include <QDate>
#include <QString>
#include <QStringList>

struct ConfigBanco;
class TarefaLonga;

// "vantri_video_vizerido_1_2": lower case, no accents, blanks and points as "_".
QString nomeBaseBackup(const QString& nomeExibicao, const QString& versao);
// base + "_backup_" + yyyy_mm_dd (no extension), the save dialog's proposed name.
QString nomeBackupSemExtensao(const QString& nomeExibicao, const QString& versao, const QDate& data);
QString nomeArquivoBackup(const QString& nomeExibicao, const QString& versao, const QDate& data);
// <program folder>/backups/<year>/<name>.fbk
QString caminhoBackupAutomatico(const QString& pasta, const QDate& data);
QString filtroBackup();

// Windows command lines, as comando.bat carries them (paths already in Windows form).
QString comandoMkdirBackup(const QString& pastaPrograma, int ano);
QString comandoGbakBackup(const QString& gbak, const QString& usuario, const QString& senha, const QString& host,
    const QString& database, const QString& arquivo);
QString comandoGbakRestauracao(const QString& gbak, const QString& usuario, const QString& senha,
    const QString& arquivo, const QString& host, const QString& database);
QString comandoCopiaBackup(const QString& arquivo, const QString& pasta);
// The script around the commands; without restart it ends after stopping the program.
QStringList scriptComandoBat(const QString& executavel, const QStringList& comandos, const QString& pastaPrograma,
    bool reiniciar);

// What gbak is given as the database: the file itself (embedded) or host[/port]:file.
QString alvoGbak(const ConfigBanco& cfg);
// gbak of the program folder when present, else the one on PATH; empty when none.
QString localizarGbak();

// The end of gbak's verbose output, where it says what went wrong.
QString ultimasLinhasGbak(const QString& saida);

// The table a line of gbak's verbose output is about ("writing table X", "writing data for table
// X", "restoring table X", "restoring data for table X"); empty for any other line.
QString tabelaNaLinhaGbak(const QString& linha);
// The program's own tables in the database (the steps of a copy of it); 0 when it cannot be read.
int contarTabelasDoBanco(const ConfigBanco& cfg);
// gbak with its verbose output on the task: two steps per table, the table's name as the text,
// the last step equal to the total when it ends well. tabelas: the steps expected (0: unknown).
// A stop asked on the task kills gbak (interrompido).
ResultadoComando rodarGbak(TarefaLonga& tarefa, const QString& gbak, const QStringList& argumentos,
    const QProcessEnvironment& ambiente, int tempoLimiteMs, int tabelas, const QString& acao);

// Whether the file starts with a Firebird database header page (any ODS of the Firebird family).
bool ehBancoFirebird(const QString& arquivo);
// Why destino must not receive a backup, or empty when it may: it is the database itself (the
// same file however it is reached: link, other name), another Firebird database, or a file the
// program uses in its folder.
QString destinoBackupProibido(const ConfigBanco& cfg, const QString& destino, const QString& pastaPrograma);

struct ResultadoBackup {
    bool ok = false;
    bool cancelado = false; // stopped by the user: nothing was written
    QString arquivo;
    QString erro;  // a sentence for the user
    QString saida; // gbak's own output
};

// Closes the program's connections and runs "gbak -b -v -t" into destino through a temporary
// name: destino is replaced only when gbak succeeded (a cancelled run removes the temporary file
// and leaves destino as it was). The user and password go through
// ISC_USER/ISC_PASSWORD, never on the command line. copiarPara (may be empty) receives a copy.
ResultadoBackup executarBackupGbak(const ConfigBanco& cfg, const QString& destino, const QString& copiarPara = {});
