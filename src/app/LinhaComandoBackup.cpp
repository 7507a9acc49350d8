/*
 * Command-line entry points for backup, restore and verification. Each reads ConfigBanco from
 * config-local.ini, hands the work to the database layer, prints its outcome to saida or erros,
 * and returns the exit code. A backup runs gbak, then verifies the file, and only after an
 * automatic run does it prune old copies. Exit code 1 means the step itself failed. Exit code 2
 * means a backup file was written but failed verification.
 */
#include "app/LinhaComandoBackup.h"

#include "base/Programa.h"
#include "base/funcaoConfigINI.h"
#include "db/Conexao.h"
#include "db/Restauracao.h"
#include "db/RotacaoBackups.h"
#include "db/funcaoBackup.h"

#include <QDate>
#include <QFileInfo>
#include <QTextStream>

int linhaComandoBackup(const QString& arquivo, QTextStream& saida, QTextStream& erros)
{
    const ConfigBanco cfg = ConfigBanco::deConfigLocal();
    // An empty file name selects automatic mode. The destination comes from the program folder and
    // today's date, and an extra copy goes to [Backup] CaminhoAutomatico. A named file is made
    // absolute against the current directory and gets no extra copy.
    const bool automatico = arquivo.isEmpty();
    const QString destino = automatico ? caminhoBackupAutomatico(programa().pasta, QDate::currentDate())
                                       : QFileInfo(arquivo).absoluteFilePath();
    const QString copia = automatico
        ? funcaoConfigINILer(QStringLiteral("Backup"), QStringLiteral("CaminhoAutomatico"), configLocal())
        : QString();
    const ResultadoBackup r = executarBackupGbak(cfg, destino, copia);
    if (!r.ok) {
        // Only the tail of gbak's output is printed, through ultimasLinhasGbak.
        erros << "ERRO: " << r.erro << '\n' << ultimasLinhasGbak(r.saida) << '\n';
        return 1;
    }
    // The file just written is checked separately, so a damaged backup is reported even though
    // gbak succeeded.
    const ResultadoRestauracao v = verificarBackup(cfg, destino);
    if (!v.ok) {
        erros << "ERRO: o backup foi gravado em " << destino << ", mas a verificação falhou: " << v.erro << '\n'
              << v.saida << '\n';
        return 2;
    }
    saida << "backup: " << destino << '\n' << "verificado: " << resumoLinhas(v.linhas) << '\n';
    // Pruning comes after the verified backup, so a failed or unverified run returns before any
    // older backup is deleted.
    if (automatico)
        for (const QString& apagado : apagarBackupsAntigosDoPrograma())
            saida << "apagado (antigo): " << apagado << '\n';
    return 0;
}

int linhaComandoRestaurar(const QString& arquivo, QTextStream& saida, QTextStream& erros)
{
    // restaurarBackupSeguro does the work. When it keeps the database that was replaced, that path
    // comes back in r.anterior and is printed.
    const ResultadoRestauracao r = restaurarBackupSeguro(ConfigBanco::deConfigLocal(), QFileInfo(arquivo).absoluteFilePath());
    if (!r.ok) {
        erros << "ERRO: " << r.erro << '\n';
        if (!r.saida.isEmpty())
            erros << r.saida << '\n';
        return 1;
    }
    saida << "restaurado: " << resumoLinhas(r.linhas) << '\n';
    if (!r.anterior.isEmpty())
        saida << "banco anterior guardado em: " << r.anterior << '\n';
    return 0;
}

int linhaComandoVerificarBackup(const QString& arquivo, QTextStream& saida, QTextStream& erros)
{
    // Only verifies the file; nothing in the configured database is replaced.
    const ResultadoRestauracao r = verificarBackup(ConfigBanco::deConfigLocal(), QFileInfo(arquivo).absoluteFilePath());
    if (!r.ok) {
        erros << "ERRO: " << r.erro << '\n';
        if (!r.saida.isEmpty())
            erros << r.saida << '\n';
        return 1;
    }
    saida << "verificado: " << resumoLinhas(r.linhas) << '\n';
    return 0;
}
