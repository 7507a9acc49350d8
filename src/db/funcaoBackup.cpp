/*
 * Names backup files, builds Windows command lines, decides where a backup may be written, and
 * runs gbak itself. executarBackupGbak drives the live path: destinoBackupProibido vets the
 * target, localizarGbak finds the tool, and a private temporary file is created.
 * contarTabelasDoBanco sizes the progress before fecharConexoes closes the program's connections,
 * rodarGbak turns gbak's verbose lines into progress through tabelaNaLinhaGbak, and substituir
 * renames the finished file over the target. The name and command helpers only build strings and
 * touch no files.
 */
#include "db/funcaoBackup.h"

#include "base/Programa.h"
#include "base/funcaoRemoverAcentos.h"
#include "db/Conexao.h"
#include "platform/Plataforma.h"
#include "platform/Progresso.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUuid>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>

namespace {
// Wraps the text in double quotes as it is; quotes inside it are left unchanged.
QString aspas(const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); }

// Owner read and write only, with no group or other access; used both when creating the temporary
// file and after gbak has written it.
constexpr QFileDevice::Permissions privado = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Writes next to the final name, then replaces it in one step.
bool substituir(const QString& temporario, const QString& destino, QString* erro)
{
    std::error_code ec;
    // std::filesystem::rename reports failure through ec instead of throwing, so the caller gets a
    // readable message rather than an exception.
    std::filesystem::rename(QFile::encodeName(temporario).toStdString(), QFile::encodeName(destino).toStdString(), ec);
    if (ec && erro)
        *erro = QString::fromLocal8Bit(ec.message().c_str());
    return !ec;
}
} // namespace

bool ehBancoFirebird(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray h = f.read(20);
    // Needs all 20 header bytes; a shorter file or one whose first byte is not 1 is rejected
    // before any offset is read.
    if (h.size() < 20 || h.at(0) != 1) // page type 1: the header page
        return false;
    // Reads a little-endian 16-bit value; for example bytes 0x00 0x20 at offset 16 give 0x2000 =
    // 8192.
    const auto u16 = [&h](int i) { return quint16(quint8(h.at(i)) | quint8(h.at(i + 1)) << 8); };
    const quint16 pagina = u16(16);
    // A page size must be a power of two between 1024 and 32768: 8192 & 8191 is 0, so it passes,
    // while 3000 & 2999 is not 0, so it fails.
    const bool tamanhoValido = pagina >= 1024 && pagina <= 32768 && (pagina & (pagina - 1)) == 0;
    return tamanhoValido && (u16(18) & 0x8000) != 0; // the Firebird flag of the on-disk structure
}

namespace {
// The same file: same device and inode, whatever path or link leads to it.
bool mesmoArquivo(const QString& a, const QString& b)
{
    // When either path cannot be stat'ed the result is false, so a missing file is never taken for
    // the database.
    struct stat sa {}, sb {};
    return ::stat(QFile::encodeName(a).constData(), &sa) == 0 && ::stat(QFile::encodeName(b).constData(), &sb) == 0
        && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// The canonical form of a path that may not exist yet: its folder resolved, the name kept.
QString caminhoResolvido(const QString& caminho)
{
    const QFileInfo info(caminho);
    if (info.exists())
        return info.canonicalFilePath();
    // The folder is resolved even when the file is not there yet, so a symlinked program folder
    // still matches. When the folder is missing too, the path is only cleaned.
    const QString pasta = QFileInfo(info.absolutePath()).canonicalFilePath();
    return pasta.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : pasta + QLatin1Char('/') + info.fileName();
}
} // namespace

QString destinoBackupProibido(const ConfigBanco& cfg, const QString& destino, const QString& pastaPrograma)
{
    const QString recusa = QStringLiteral("O backup não pode ser gravado em ") + destino + QStringLiteral(": ");
    const bool existe = QFileInfo::exists(destino);
    // Only an embedded or local database can be compared by inode; a remote database's path names
    // a file on another machine.
    if (existe && (cfg.embutido() || cfg.hostLocal()) && mesmoArquivo(destino, cfg.database))
        return recusa + QStringLiteral("é o próprio banco de dados. Escolha outro nome de arquivo (.fbk).");
    if (existe && ehBancoFirebird(destino))
        return recusa + QStringLiteral("é um banco de dados. Escolha outro nome de arquivo (.fbk).");
    const QString pasta = caminhoResolvido(pastaPrograma);
    const QString alvo = caminhoResolvido(destino);
    // Paths outside the program folder are allowed here. The trailing "/" keeps a sibling such as
    // "/opt/p2" from matching "/opt/p".
    if (pasta.isEmpty() || !alvo.startsWith(pasta + QLatin1Char('/')))
        return {};
    // Example: with folder /opt/p and target /opt/p/backups/a/x.fbk, relativo is
    // "backups/a/x.fbk", which is allowed at the next step.
    const QString relativo = alvo.mid(pasta.size() + 1);
    if (relativo.startsWith(QStringLiteral("backups/")))
        return {};
    // Everything else in the program folder belongs to the program (settings, scratch
    // databases, templates, log), except an old backup being replaced.
    static const QStringList doPrograma = {QStringLiteral("config-local.ini"), QStringLiteral("config.ini"),
        QStringLiteral("temp.db"), QStringLiteral("gerador_dados.db3"), QStringLiteral("comando.bat"),
        QStringLiteral("registro.log")};
    const QString sufixo = QFileInfo(alvo).suffix().toLower();
    const bool backupAntigo = sufixo == QStringLiteral("fbk") || sufixo == QStringLiteral("zip");
    // Inside the program folder, the listed files and the configs/ and relatorios/ trees are
    // refused. An existing file is refused too unless it ends in .fbk or .zip, so /opt/p/notes.txt
    // is refused only if it exists.
    if (doPrograma.contains(relativo, Qt::CaseInsensitive) || relativo.startsWith(QStringLiteral("configs/"))
        || relativo.startsWith(QStringLiteral("relatorios/")) || (existe && !backupAntigo))
        return recusa + QStringLiteral("é um arquivo que o programa usa. Escolha outro nome de arquivo (.fbk).");
    return {};
}

QString nomeBaseBackup(const QString& nomeExibicao, const QString& versao)
{
    // Example: "Loja Nova" and "1.2" give "loja nova_1.2", which is passed through
    // funcaoRemoverAcentos and then becomes "loja_nova_1_2" after the two replacements.
    QString s = funcaoRemoverAcentos((nomeExibicao + QLatin1Char('_') + versao).toLower());
    s.replace(QLatin1Char(' '), QLatin1Char('_'));
    s.replace(QLatin1Char('.'), QLatin1Char('_'));
    return s;
}

QString nomeBackupSemExtensao(const QString& nomeExibicao, const QString& versao, const QDate& data)
{
    return nomeBaseBackup(nomeExibicao, versao) + QStringLiteral("_backup_") + data.toString(QStringLiteral("yyyy_MM_dd"));
}

QString nomeArquivoBackup(const QString& nomeExibicao, const QString& versao, const QDate& data)
{
    return nomeBackupSemExtensao(nomeExibicao, versao, data) + QStringLiteral(".fbk");
}

QString caminhoBackupAutomatico(const QString& pasta, const QDate& data)
{
    return QDir::cleanPath(pasta + QStringLiteral("/backups/") + QString::number(data.year()) + QLatin1Char('/')
        + nomeArquivoBackup(programa().nomeExibicao, programa().versao, data));
}

QString filtroBackup()
{
    return QStringLiteral("Backup do ") + programa().nomeExibicao + QLatin1Char(' ') + programa().versao
        + QStringLiteral(" |*.fbk");
}

QString comandoMkdirBackup(const QString& pastaPrograma, int ano)
{
    // pastaPrograma is joined without a separator, so it must already end with a backslash.
    return QStringLiteral("mkdir ") + aspas(pastaPrograma + QStringLiteral("backups\\") + QString::number(ano) + QLatin1Char('\\'));
}

QString comandoGbakBackup(const QString& gbak, const QString& usuario, const QString& senha, const QString& host,
    const QString& database, const QString& arquivo)
{
    // The user and password are written into the command line, as comando.bat carries them.
    return QStringList{aspas(gbak), QStringLiteral("-b -v -t -user"), aspas(usuario), QStringLiteral("-password"),
        aspas(senha), aspas(host + QLatin1Char(':') + database), aspas(arquivo)}
        .join(QLatin1Char(' '));
}

QString comandoGbakRestauracao(const QString& gbak, const QString& usuario, const QString& senha,
    const QString& arquivo, const QString& host, const QString& database)
{
    return QStringList{aspas(gbak), QStringLiteral("-r -v -o -REP -user"), aspas(usuario), QStringLiteral("-password"),
        aspas(senha), aspas(arquivo), aspas(host + QLatin1Char(':') + database)}
        .join(QLatin1Char(' '));
}

QString comandoCopiaBackup(const QString& arquivo, const QString& pasta)
{
    return QStringLiteral("Copy ") + aspas(arquivo) + QLatin1Char(' ') + aspas(pasta);
}

QStringList scriptComandoBat(const QString& executavel, const QStringList& comandos, const QString& pastaPrograma,
    bool reiniciar)
{
    const QString matar = QStringLiteral("taskkill /IM ") + executavel + QStringLiteral(" /F");
    // The program is stopped by image name before the commands run and again after them.
    QStringList s{QStringLiteral("@echo off"), matar, matar, matar, QStringLiteral("taskkill /IM Vantri_Controle_Fin /F"),
        QStringLiteral("cls"), QStringLiteral("@echo on")};
    s << comandos << QStringLiteral("@echo off") << matar;
    if (reiniciar)
        s << QStringLiteral("cd ") + pastaPrograma << QStringLiteral("start ") + executavel;
    s << QStringLiteral("exit");
    return s;
}

QString alvoGbak(const ConfigBanco& cfg)
{
    if (cfg.embutido())
        return cfg.database;
    const int porta = cfg.porta.toInt();
    // A port that is empty or not a number reads as 0 and is left out. Example: host "srv", port
    // "3050" and database "/d/b.fdb" give "srv/3050:/d/b.fdb"; with no port the result is
    // "srv:/d/b.fdb".
    return cfg.host.trimmed() + (porta > 0 ? QLatin1Char('/') + QString::number(porta) : QString()) + QLatin1Char(':')
        + cfg.database;
}

QString ultimasLinhasGbak(const QString& saida)
{
    const QStringList linhas = saida.trimmed().split(QLatin1Char('\n'));
    // With 20 lines only the last 15 are kept; with 15 or fewer the whole trimmed text is
    // returned.
    return linhas.size() > 15 ? linhas.mid(linhas.size() - 15).join(QLatin1Char('\n')) : saida.trimmed();
}

QString localizarGbak()
{
    // The program folder is tried first with both names, and a match counts only if it is an
    // executable regular file.
    for (const char* nome : {"gbak", "gbak.exe"}) {
        const QString local = programa().arquivo(QString::fromLatin1(nome));
        const QFileInfo info(local);
        if (info.isFile() && info.isExecutable())
            return local;
    }
    QString r = QStandardPaths::findExecutable(QStringLiteral("gbak"));
    // When gbak is not on PATH, two fixed Linux install folders are searched as a last resort.
    if (r.isEmpty())
        r = QStandardPaths::findExecutable(QStringLiteral("gbak"),
            {QStringLiteral("/usr/lib/firebird/3.0/bin"), QStringLiteral("/opt/firebird/bin")});
    return r;
}

QString tabelaNaLinhaGbak(const QString& linha)
{
    // Example: the line `writing data for table "CLIENTES"` captures CLIENTES. Quotes are optional
    // and the name stops at a quote or a blank.
    static const QRegularExpression re(QStringLiteral("(?:writing|restoring)(?: data for)? table\\s+\"?([^\"\\s]+)"));
    const QRegularExpressionMatch m = re.match(linha);
    return m.hasMatch() ? m.captured(1) : QString();
}

int contarTabelasDoBanco(const ConfigBanco& cfg)
{
    // A unique connection name keeps this counter from colliding with any connection that is
    // already open.
    const QString nome = QStringLiteral("ContarTabelas_") + QUuid::createUuid().toString(QUuid::Id128);
    int n = 0;
    QString erro;
    if (abrirConexaoCom(cfg, nome, &erro)) {
        QSqlQuery q(QSqlDatabase::database(nome, false));
        // Only user tables are counted: system tables (with a nonzero flag) and views (which have
        // view BLR) are excluded.
        if (q.exec(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
                                  "AND RDB$VIEW_BLR IS NULL"))
            && q.next())
            n = q.value(0).toInt();
    }
    // Closed even when the open failed; on any error the count stays 0.
    fecharOutraConexao(nome);
    return n;
}

ResultadoComando rodarGbak(TarefaLonga& tarefa, const QString& gbak, const QStringList& argumentos,
    const QProcessEnvironment& ambiente, int tempoLimiteMs, int tabelas, const QString& acao)
{
    // Each table shows twice: its definition, then its rows (a restore skips the rows of an
    // empty table, so it may end short of the total and jumps there).
    const int passos = 2 * tabelas;
    int feitas = 0;
    // Progress starts at 0 of 2×tables; with 0 tables the total is 0 throughout.
    tarefa.passo(0, passos);
    ResultadoComando c = plataforma().sistema->executarLendo(gbak, argumentos, ambiente, tempoLimiteMs,
        [&](const QString& linha) {
            const QString tabela = tabelaNaLinhaGbak(linha);
            if (tabela.isEmpty())
                return tarefa.texto(QString());
            // A database with more tables than expected grows the total instead of overflowing it.
            const int total = tabelas > 0 ? qMax(passos, feitas + 1) : 0;
            const QString texto = linha.contains(QStringLiteral("data for table"))
                ? acao + QLatin1Char(' ') + tabela + QStringLiteral("...")
                : QStringLiteral("Preparando a tabela ") + tabela + QStringLiteral("...");
            return tarefa.passo(feitas++, total, texto);
        });
    // Only a clean finish jumps the bar to full; a failed, unstarted or interrupted run leaves it
    // where it stopped.
    if (c.iniciou && c.codigoSaida == 0 && !c.interrompido) {
        const int total = qMax(passos, feitas);
        tarefa.passo(total, total);
    }
    return c;
}

ResultadoBackup executarBackupGbak(const ConfigBanco& cfg, const QString& destino, const QString& copiarPara)
{
    ResultadoBackup r;
    r.arquivo = destino;
    // Checked before gbak runs: gbak would write its stream over whatever the name points at.
    r.erro = destinoBackupProibido(cfg, destino, programa().pasta);
    if (!r.erro.isEmpty())
        return r;
    const QString gbak = localizarGbak();
    if (gbak.isEmpty()) {
        r.erro = QStringLiteral("O programa gbak (firebird3.0-utils) não foi encontrado neste computador.");
        return r;
    }
    if (!QDir().mkpath(QFileInfo(destino).absolutePath())) {
        r.erro = QStringLiteral("Não foi possível criar a pasta ") + QFileInfo(destino).absolutePath() + QLatin1Char('.');
        return r;
    }
    const QString temporario = destino + QStringLiteral(".parcial");
    // A stale temporary file from an earlier run is removed first, because the NewOnly open below
    // fails if the file exists.
    QFile::remove(temporario);
    // A backup holds every record of the store: only its owner reads it. gbak keeps the mode of
    // a file it overwrites, so the file is created private before gbak writes into it.
    {
        QFile vazio(temporario);
        if (!vazio.open(QIODevice::WriteOnly | QIODevice::NewOnly, privado)) {
            r.erro = QStringLiteral("Não foi possível gravar ") + temporario + QStringLiteral(": ") + vazio.errorString();
            return r;
        }
    }

    TarefaLonga tarefa(QStringLiteral("Backup do banco de dados"));
    // The tables are counted through the counter's own connection before fecharConexoes closes
    // every connection.
    const int tabelas = contarTabelasDoBanco(cfg);
    // The embedded engine lets one program at a time hold the file.
    fecharConexoes();
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    // gbak reads the credentials from these variables, so its arguments carry only flags, the
    // target and the file.
    ambiente.insert(QStringLiteral("ISC_USER"), cfg.usuario);
    ambiente.insert(QStringLiteral("ISC_PASSWORD"), cfg.senha);
    const ResultadoComando c = rodarGbak(tarefa, gbak,
        {QStringLiteral("-b"), QStringLiteral("-v"), QStringLiteral("-t"), alvoGbak(cfg), temporario}, ambiente,
        30 * 60 * 1000, tabelas, QStringLiteral("Copiando a tabela"));
    r.saida = c.saida;
    if (c.interrompido) {
        QFile::remove(temporario);
        r.cancelado = true;
        r.erro = QStringLiteral("O backup foi cancelado; nenhum arquivo foi gravado.");
        return r;
    }
    // gbak exiting with 0 is not enough: the temporary file must also exist before it replaces
    // destino.
    if (!c.iniciou || c.codigoSaida != 0 || !QFileInfo(temporario).isFile()) {
        QFile::remove(temporario);
        r.erro = c.iniciou ? QStringLiteral("O gbak terminou com erro (código %1).").arg(c.codigoSaida)
                           : QStringLiteral("Não foi possível executar ") + gbak + QLatin1Char('.');
        return r;
    }
    // The file is complete: from here on it is kept.
    tarefa.permitirCancelar(false);
    QString erro;
    // The permissions are set again after gbak has written the file, before it takes destino's
    // name.
    QFile::setPermissions(temporario, privado);
    if (!substituir(temporario, destino, &erro)) {
        QFile::remove(temporario);
        r.erro = QStringLiteral("Não foi possível gravar ") + destino + QStringLiteral(": ") + erro;
        return r;
    }
    if (!copiarPara.trimmed().isEmpty()) {
        tarefa.texto(QStringLiteral("Copiando o backup para ") + copiarPara.trimmed() + QStringLiteral("..."));
        // The copy keeps destino's file name and follows the same path: it is copied to a
        // temporary name, made private, then renamed.
        const QString copia = QDir(copiarPara.trimmed()).filePath(QFileInfo(destino).fileName());
        const QString copiaTemp = copia + QStringLiteral(".parcial");
        QFile::remove(copiaTemp);
        if (!QDir().mkpath(copiarPara.trimmed()) || !QFile::copy(destino, copiaTemp)
            || !QFile::setPermissions(copiaTemp, privado) || !substituir(copiaTemp, copia, &erro)) {
            QFile::remove(copiaTemp);
            // The main backup is already in place when this fails, yet ok stays false and the
            // error names both the backup and the copy folder.
            r.erro = QStringLiteral("O backup foi feito em ") + destino
                + QStringLiteral(", mas não foi possível copiá-lo para ") + copiarPara + QLatin1Char('.');
            return r;
        }
    }
    r.ok = true;
    return r;
}
