// The backup on exit with the real gbak and the embedded engine: the dated file, the copy, the
// chosen file (verified like the automatic one), a failed run that must not replace a good
// backup, and destinations that would destroy the database or the program's files.
#include "base/Programa.h"
#include "base/funcaoConfigINI.h"
#include "db/BackupAoSair.h"
#include "db/Conexao.h"
#include "db/Dataset.h"
#include "db/funcaoQuery.h"
#include "support/AmbienteTeste.h"
#include "support/PlataformaTeste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
// bytes() returns the whole file, or an empty array when it cannot be opened. A destination that
// does not exist therefore compares as empty.
QByteArray bytes(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
// lerArquivo decodes the bytes as UTF-8. It is used to read registro.log from disk.
QString lerArquivo(const QString& caminho) { return QString::fromUtf8(bytes(caminho)); }
} // namespace

class TstBackup : public QObject {
    Q_OBJECT
private slots:
    void automaticBackupIsARealBackupWithItsCopy()
    {
        // These tests need the real gbak. Without it they are skipped, not failed.
        if (localizarGbak().isEmpty())
            QSKIP("gbak não instalado");
        AmbienteTeste amb;
        PlataformaTeste& p = amb.plataforma;
        QVERIFY(amb.ok());
        QTemporaryDir copia;
        // With ChecaPeguntarBackup set to nao, no question is asked, which the empty p.mensagens
        // later confirms. CaminhoAutomatico names the folder that receives the copy.
        funcaoConfigINIGravar(QStringLiteral("Outras_Config"), QStringLiteral("ChecaPeguntarBackup"), QStringLiteral("nao"), configLocal());
        funcaoConfigINIGravar(QStringLiteral("Backup"), QStringLiteral("CaminhoAutomatico"), copia.path(), configLocal());
        // The backup on exit shows its progress but offers no "Cancelar": a stop asked anyway is ignored.
        p.progresso.cancelarNoPasso = 3;
        // An empty optional means no backup was attempted. Otherwise ok tells success, and erro
        // and saida carry the reason and gbak's output for the failure message.
        const std::optional<ResultadoBackup> r = funcaoBackupAoSair();
        QVERIFY(r);
        QVERIFY2(r->ok, qPrintable(r->erro + QLatin1Char('\n') + r->saida));
        // The stop requested at step 3 was never honoured.
        QVERIFY(!p.progresso.atendido);
        // More than 3 steps in each phase proves the run went past the step where the stop was
        // requested.
        QVERIFY(p.progresso.passosDe(QStringLiteral("Backup do banco de dados")).size() > 3);
        QVERIFY(p.progresso.passosDe(QStringLiteral("Verificação do backup")).size() > 3);
        for (const PassoRegistrado& passo : p.progresso.passos)
            QVERIFY(!passo.cancelavel);
        QVERIFY2(p.mensagens.isEmpty(), qPrintable(p.textos().join(QLatin1Char('\n'))));
        // The expected file name comes from the program folder and today's date. The result must
        // name exactly that file.
        const QString fbk = caminhoBackupAutomatico(amb.pasta(), QDate::currentDate());
        QCOMPARE(r->arquivo, fbk);
        const qint64 tamanho = QFileInfo(fbk).size();
        // A file over 1000 bytes shows gbak wrote a real backup rather than an empty or truncated
        // file.
        QVERIFY(tamanho > 1000);
        // The copy in the CaminhoAutomatico folder has the same file name and the same size as the
        // backup.
        QCOMPARE(QFileInfo(copia.filePath(QFileInfo(fbk).fileName())).size(), tamanho);
        // Private to its owner, like config-local.ini: the backup and its copy.
        for (const QString& arquivo : {fbk, copia.filePath(QFileInfo(fbk).fileName())})
            QVERIFY2((QFile::permissions(arquivo) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser))
                    == (QFileDevice::ReadOwner | QFileDevice::WriteOwner),
                qPrintable(arquivo + QStringLiteral(" %1").arg(int(QFile::permissions(arquivo)), 0, 16)));
        // It is a real backup: gbak restores it into a working database.
        QProcess restaurar;
        // The restore inherits the system environment plus ISC_USER. Nothing about the user goes
        // on the gbak command line.
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("ISC_USER"), QStringLiteral("SYSDBA"));
        restaurar.setProcessEnvironment(ambiente);
        // Merged channels let readAll() show stdout and stderr together when the restore fails.
        restaurar.setProcessChannelMode(QProcess::MergedChannels);
        // gbak -c restores the .fbk into RESTAURADO.FDB inside the temporary copy folder, so the
        // scratch database goes away with that folder.
        restaurar.start(localizarGbak(), {QStringLiteral("-c"), fbk, copia.filePath(QStringLiteral("RESTAURADO.FDB"))});
        // The wait is capped at 60 s, so a hung gbak fails the test instead of blocking it.
        QVERIFY(restaurar.waitForFinished(60000));
        QVERIFY2(restaurar.exitCode() == 0, restaurar.readAll().constData());
        // The password travels in the environment, never on the command line; the backup is
        // proven by restoring it into a scratch file.
        QCOMPARE(p.comandos.size(), 2);
        // The first recorded command backs up (-b) the test's database file.
        QVERIFY(p.comandos[0].contains(QStringLiteral(" -b -v -t ") + amb.arquivoBanco()));
        // The second recorded command restores (-c) the same .fbk, which is how the program checks
        // its own backup.
        QVERIFY(p.comandos[1].contains(QStringLiteral(" -c -v -o ") + fbk));
        for (const QString& c : p.comandos)
            QVERIFY(!c.contains(ConfigBanco::deConfigLocal().senha));
        // Only the prefix of the verification line is checked; the text after "FUNCIONARIOS: " is
        // not compared.
        QVERIFY(programa().logInicial.join(QLatin1Char('\n')).contains(QStringLiteral("Backup automático verificado: FUNCIONARIOS: ")));
        // The log outlives the program: it is a file in the program folder.
        QVERIFY(lerArquivo(amb.pasta() + QStringLiteral("/registro.log")).contains(QStringLiteral("Backup automático verificado: FUNCIONARIOS: ")));
    }

    void failedBackupShowsGbakWordsAndKeepsTheDaysGoodFile()
    {
        if (localizarGbak().isEmpty())
            QSKIP("gbak não instalado");
        AmbienteTeste amb;
        PlataformaTeste& p = amb.plataforma;
        QVERIFY(amb.ok());
        funcaoConfigINIGravar(QStringLiteral("Outras_Config"), QStringLiteral("ChecaPeguntarBackup"), QStringLiteral("nao"), configLocal());
        // A first good run creates today's file, and its size is kept to compare after the
        // failure.
        const std::optional<ResultadoBackup> bom = funcaoBackupAoSair();
        QVERIFY(bom && bom->ok);
        const QString fbk = caminhoBackupAutomatico(amb.pasta(), QDate::currentDate());
        const qint64 tamanho = QFileInfo(fbk).size();
        QVERIFY(tamanho > 1000);
        // limpar() drops what the first run recorded, so the single expected message belongs to
        // the failing run.
        p.limpar();
        // Pointing Database at a file that does not exist makes gbak fail.
        funcaoConfigINIGravar(QStringLiteral("Banco_Dados"), QStringLiteral("Database"), amb.pasta() + QStringLiteral("/NAO_EXISTE.FDB"),
            configLocal());
        const std::optional<ResultadoBackup> falha = funcaoBackupAoSair();
        QVERIFY(falha && !falha->ok);
        QCOMPARE(p.mensagens.size(), 1);
        QCOMPARE(p.mensagens[0].icone, Icone::Erro);
        QVERIFY(p.mensagens[0].texto.contains(QStringLiteral("Dados técnicos do erro")));
        QVERIFY(!falha->saida.isEmpty());
        // trimmed() drops the trailing newline, and section(-1) takes the last line of gbak's
        // output. That line must appear in the message shown.
        QVERIFY(p.mensagens[0].texto.contains(falha->saida.trimmed().section(QLatin1Char('\n'), -1)));
        // The failed run leaves the day's good file at its old size.
        QCOMPARE(QFileInfo(fbk).size(), tamanho);
        // No ".parcial" file is left beside the day's file after the failure.
        QVERIFY(!QFile::exists(fbk + QStringLiteral(".parcial")));
    }

    void askingModeWritesTheChosenFile()
    {
        if (localizarGbak().isEmpty())
            QSKIP("gbak não instalado");
        AmbienteTeste amb;
        PlataformaTeste& p = amb.plataforma;
        QVERIFY(amb.ok());
        QTemporaryDir destino;
        const QString escolhido = destino.filePath(QStringLiteral("meu_backup"));
        // true answers the question with yes. The path given to the file dialog has no extension,
        // and the program adds ".fbk".
        p.respostas << true;
        p.arquivos << escolhido;
        const std::optional<ResultadoBackup> r = funcaoBackupAoSair();
        QVERIFY(r && r->ok);
        // The first message shown is the backup question.
        QCOMPARE(p.mensagens[0].texto, textoPerguntaBackup());
        QVERIFY(QFileInfo(escolhido + QStringLiteral(".fbk")).size() > 1000);
        // Proved like the automatic one: restored into a scratch copy, the result in the log file.
        QCOMPARE(p.comandos.size(), 2);
        QVERIFY(p.comandos[1].contains(QStringLiteral(" -c -v -o ") + escolhido + QStringLiteral(".fbk")));
        QVERIFY(lerArquivo(amb.pasta() + QStringLiteral("/registro.log")).contains(QStringLiteral("Backup escolhido verificado: FUNCIONARIOS: ")));
        QVERIFY((QFile::permissions(escolhido + QStringLiteral(".fbk")) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser))
            == (QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        // The chosen folder is remembered in Ultima_Pasta.
        QCOMPARE(funcaoConfigINILer(QStringLiteral("Backup"), QStringLiteral("Ultima_Pasta"), configLocal()), destino.path());
        // A chosen destination means no backups folder is created in the program folder.
        QVERIFY(!QDir(amb.pasta() + QStringLiteral("/backups")).exists());
    }

    void destinationsThatWouldDestroyDataAreRefused_data()
    {
        QTest::addColumn<QString>("destino"); // {banco}, {pasta}: the database and the program folder
        QTest::addColumn<QString>("como");    // how the destination is made before the backup
        QTest::addColumn<bool>("recusado");
        QTest::newRow("o próprio banco") << "{banco}" << "" << true;
        // {fora} is a temporary folder outside the program folder. The links and the other
        // database are made there before the backup.
        QTest::newRow("link para o banco") << "{fora}/link.fbk" << "symlink" << true;
        QTest::newRow("outro nome do banco (hard link)") << "{fora}/dados.fbk" << "hardlink" << true;
        QTest::newRow("outro banco Firebird") << "{fora}/OUTRO.FDB" << "banco" << true;
        QTest::newRow("config-local.ini") << "{pasta}/config-local.ini" << "" << true;
        QTest::newRow("arquivo do programa que ainda não existe") << "{pasta}/config.ini" << "" << true;
        QTest::newRow("modelo de relatório") << "{pasta}/relatorios/novo.fbk" << "" << true;
        QTest::newRow("qualquer arquivo existente da pasta") << "{pasta}/temp.db" << "" << true;
        // A new file under backups is accepted even though it lies inside the program folder.
        QTest::newRow("backup novo na pasta backups") << "{pasta}/backups/meu.fbk" << "" << false;
        // An existing file outside the program folder that is not a database is overwritten, not
        // refused.
        QTest::newRow("backup antigo substituído fora") << "{fora}/antigo.fbk" << "texto" << false;
    }

    void destinationsThatWouldDestroyDataAreRefused()
    {
        QFETCH(QString, destino);
        QFETCH(QString, como);
        QFETCH(bool, recusado);
        // The row's values are fetched before the gbak check, so skipped rows still read their
        // data.
        if (localizarGbak().isEmpty())
            QSKIP("gbak não instalado");
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        QTemporaryDir fora;
        // The placeholders become real paths for this environment. Each row gets a fresh temporary
        // folder.
        destino.replace(QStringLiteral("{banco}"), amb.arquivoBanco())
            .replace(QStringLiteral("{pasta}"), amb.pasta())
            .replace(QStringLiteral("{fora}"), fora.path());
        // The configuration is read once. The banco row copies it with only the database path
        // changed.
        const ConfigBanco cfg = ConfigBanco::deConfigLocal();
        QString erro;
        if (como == QLatin1String("symlink")) {
            QVERIFY(QFile::link(amb.arquivoBanco(), destino));
        } else if (como == QLatin1String("hardlink")) {
            // The hard link is made with the ln command, so the file gets a second name without a
            // copy; exit code 0 is required.
            QCOMPARE(QProcess::execute(QStringLiteral("ln"), {amb.arquivoBanco(), destino}), 0);
        } else if (como == QLatin1String("banco")) {
            ConfigBanco outro = cfg;
            outro.database = destino;
            // criarBancoFirebird creates a second, real Firebird database at the destination.
            QVERIFY2(criarBancoFirebird(outro, &erro), qPrintable(erro));
        } else if (como == QLatin1String("texto")) {
            QFile f(destino);
            // A small text file stands for an old backup that may be replaced.
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write("backup velho") > 0);
        }
        // The row count and the file size are captured first, to prove the database is untouched
        // after a refusal.
        const int funcionarios = valorQuery(QStringLiteral("SELECT COUNT(*) FROM FUNCIONARIOS")).toInt();
        const qint64 tamanhoBanco = QFileInfo(amb.arquivoBanco()).size();
        // The live database's header moves with every transaction: it is checked by its rows.
        const bool ehOBanco = destino == amb.arquivoBanco() || como.endsWith(QStringLiteral("link"));
        // The destination's bytes before the attempt; empty when it does not exist yet.
        const QByteArray antes = bytes(destino);

        // executarBackupGbak is called directly with the configuration and the destination,
        // without the exit flow, question or dialog.
        const ResultadoBackup r = executarBackupGbak(cfg, destino);
        if (!recusado) {
            QVERIFY2(r.ok, qPrintable(r.erro + r.saida));
            // Accepted destinations only need to end up holding a non-trivial file.
            QVERIFY(QFileInfo(destino).size() > 1000);
            return;
        }
        QVERIFY(!r.ok);
        // Every refusal's reason starts with the same fixed sentence, which the clerk's warning
        // repeats.
        QVERIFY2(r.erro.startsWith(QStringLiteral("O backup não pode ser gravado em ")), qPrintable(r.erro));
        avisarFalhaBackup(r); // what the clerk reads: the reason, no empty technical part
        // The warning shown is exactly the fixed heading plus the reason, with no technical part.
        QCOMPARE(amb.plataforma.textos(),
            QStringList{QStringLiteral("ATENÇÃO: Não foi possível realizar o backup do banco de dados.\n") + r.erro});
        QVERIFY(amb.plataforma.comandos.isEmpty()); // gbak never ran
        // The database itself and its links are skipped here, as explained above.
        if (!ehOBanco)
            QCOMPARE(bytes(destino), antes);
        QCOMPARE(QFileInfo(amb.arquivoBanco()).size(), tamanhoBanco);
        // Reconnecting and counting FUNCIONARIOS proves the database still opens with the same
        // rows.
        QVERIFY2(conectarBanco(&erro), qPrintable(erro));
        QCOMPARE(valorQuery(QStringLiteral("SELECT COUNT(*) FROM FUNCIONARIOS")).toInt(), funcionarios);
    }

    void cancellingTheFileDialogMakesNoBackup()
    {
        AmbienteTeste amb;
        PlataformaTeste& p = amb.plataforma;
        QVERIFY(amb.ok());
        p.respostas << true;
        // A null path answers the file dialog, as a cancelled dialog would.
        p.arquivos << QString();
        // No result at all means no backup was attempted, so this test needs no gbak.
        QVERIFY(!funcaoBackupAoSair());
        QVERIFY(!QDir(amb.pasta() + QStringLiteral("/backups")).exists());
    }
};

QTEST_MAIN(TstBackup)
#include "tst_backup.moc"
