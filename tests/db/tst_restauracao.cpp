// Restoring never risks the live database: bad files of every kind leave it as it was, a good
// backup replaces it and the replaced file is kept, a database another program holds is never
// swapped; the automatic backups folder and the folder of the copies keep the newest.
#include "app/gui/uModuloBackup.h"
#include "base/Programa.h"
#include "base/RegistroArquivo.h"
#include "base/funcaoConfigINI.h"
#include "db/Conexao.h"
#include "db/PosseExclusiva.h"
#include "db/Restauracao.h"
#include "db/RotacaoBackups.h"
#include "db/funcaoBackup.h"
#include "db/funcaoQuery.h"
#include "support/AmbienteTeste.h"
#include "support/PlataformaTeste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Inserts a client with the next code from GEN_CLIENTES_ID. A failing QVERIFY here only leaves
// this helper.
void cliente(const QString& nome)
{
    QVERIFY(funcaoExecutaQuery(QStringLiteral("INSERT INTO CLIENTES (CLI_CODIGO, CLI_NOME) VALUES (?, ?)"),
        {funcaoProximoCodigo(QStringLiteral("GEN_CLIENTES_ID")), nome}));
}

// Reconnects when the connection is closed, as it is after a restore or fecharConexoes. Returns -1
// when it cannot connect, so any count comparison fails.
int clientes()
{
    QString erro;
    if (!banco().isOpen() && !conectarBanco(&erro))
        return -1;
    return valorQuery(QStringLiteral("SELECT COUNT(*) FROM CLIENTES")).toInt();
}

// A backup holding the client ANA; BRUNO is typed in after it.
ResultadoBackup backupComAnaDepoisBruno(const QString& arquivo)
{
    // ANA is in the database before gbak runs, so the backup holds one client.
    cliente(QStringLiteral("ANA"));
    const ResultadoBackup b = executarBackupGbak(ConfigBanco::deConfigLocal(), arquivo);
    // BRUNO goes in only after a successful backup and reconnection. The live database then holds
    // 2 clients and the backup 1, so a count of 1 proves the backup replaced the live data.
    if (b.ok && conectarBanco(nullptr))
        cliente(QStringLiteral("BRUNO"));
    return b;
}

// Gives an empty string when the file cannot be opened, so any contains check on it fails.
QString lerArquivo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// True only if the file opens and every byte is written; WriteOnly truncates an existing file.
bool escrever(const QString& caminho, const QByteArray& dados)
{
    QFile f(caminho);
    return f.open(QIODevice::WriteOnly) && f.write(dados) == dados.size();
}
} // namespace

class TstRestauracao : public QObject {
    Q_OBJECT
private slots:
    // Every test here needs gbak, so skipping in initTestCase skips the whole class.
    void initTestCase()
    {
        if (localizarGbak().isEmpty())
            QSKIP("gbak não instalado");
    }

    // tipo chooses how the bad file is made; trecho is a text the refusal message must contain.
    void arquivoRuimNaoTocaNoBanco_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("trecho");
        QTest::newRow("não é backup") << "lixo" << "não pôde ser restaurado";
        QTest::newRow("backup cortado") << "cortado" << "não pôde ser restaurado";
        QTest::newRow("backup de outro banco") << "outro" << "não é um backup deste programa";
        QTest::newRow("zip com dois backups") << "zip2" << "exatamente um backup";
        QTest::newRow("arquivo que não existe") << "nenhum" << "não existe";
    }

    // For each kind of bad file, the restore must fail with the expected message and a short
    // output. The database must still hold ANA alone, with no ".restaurando" file and no
    // "_antes_restauracao_" copy beside it.
    void arquivoRuimNaoTocaNoBanco()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, trecho);
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        cliente(QStringLiteral("ANA"));
        QTemporaryDir dir;
        const ConfigBanco cfg = ConfigBanco::deConfigLocal();
        QString arquivo = dir.filePath(QStringLiteral("b.fbk"));
        if (tipo == QLatin1String("lixo")) {
            // 50000 bytes of 'x', which gbak cannot read as a backup.
            QVERIFY(escrever(arquivo, QByteArray(50000, 'x')));
        } else if (tipo == QLatin1String("cortado")) {
            const ResultadoBackup b = executarBackupGbak(cfg, dir.filePath(QStringLiteral("inteiro.fbk")));
            QVERIFY2(b.ok, qPrintable(b.erro));
            QFile inteiro(b.arquivo);
            QVERIFY(inteiro.open(QIODevice::ReadOnly));
            // The first half of a real backup, so gbak stops partway through.
            QVERIFY(escrever(arquivo, inteiro.read(inteiro.size() / 2)));
        } else if (tipo == QLatin1String("outro")) {
            ConfigBanco outro = cfg;
            // A separate, freshly created database gives a valid gbak backup that does not belong
            // to this program.
            outro.database = dir.filePath(QStringLiteral("OUTRO.FDB"));
            QString erro;
            QVERIFY2(criarBancoFirebird(outro, &erro), qPrintable(erro));
            const ResultadoBackup b = executarBackupGbak(outro, arquivo);
            QVERIFY2(b.ok, qPrintable(b.erro + b.saida));
        } else if (tipo == QLatin1String("zip2")) {
            if (QStandardPaths::findExecutable(QStringLiteral("zip")).isEmpty())
                QSKIP("zip não instalado");
            QVERIFY(escrever(dir.filePath(QStringLiteral("a.fbk")), "a"));
            QVERIFY(escrever(dir.filePath(QStringLiteral("c.fbk")), "c"));
            arquivo = dir.filePath(QStringLiteral("dois.zip"));
            // -j stores the two files without their folders, so the archive holds two backups at
            // its top level.
            QCOMPARE(QProcess::execute(QStringLiteral("zip"), {QStringLiteral("-q"), QStringLiteral("-j"), arquivo,
                dir.filePath(QStringLiteral("a.fbk")), dir.filePath(QStringLiteral("c.fbk"))}), 0);
        } else {
            arquivo = dir.filePath(QStringLiteral("nao_existe.fbk"));
        }
        // The restore starts with the connection open, as it would be while the program runs.
        QVERIFY(conectarBanco(nullptr));
        const ResultadoRestauracao r = restaurarBackupSeguro(cfg, arquivo);
        QVERIFY(!r.ok);
        QVERIFY2(r.erro.contains(trecho), qPrintable(r.erro));
        // What a message shows stays short; gbak's whole output is in the log file.
        QVERIFY2(r.saida.count(QLatin1Char('\n')) < 15, qPrintable(r.saida));
        // For the other-database case, the log file must record the refusal together with gbak's
        // output.
        if (tipo == QLatin1String("outro"))
            QVERIFY(lerArquivo(arquivoRegistro()).contains(QStringLiteral("recusada: O arquivo não é um backup deste programa"))
                && lerArquivo(arquivoRegistro()).contains(QStringLiteral("gbak:")));
        QCOMPARE(clientes(), 1);
        QVERIFY(!QFile::exists(amb.arquivoBanco() + QStringLiteral(".restaurando")));
        QCOMPARE(QDir(amb.pasta()).entryList({QStringLiteral("*_antes_restauracao_*")}).size(), 0);
    }

    // A good backup is first verified, then restored. The live database drops from 2 clients to 1,
    // and the replaced file is kept and still holds both.
    void backupBomSubstituiEGuardaOAnterior()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        QTemporaryDir dir;
        const ConfigBanco cfg = ConfigBanco::deConfigLocal();
        const ResultadoBackup b = backupComAnaDepoisBruno(dir.filePath(QStringLiteral("ontem.fbk")));
        QVERIFY2(b.ok, qPrintable(b.erro));
        QCOMPARE(clientes(), 2);

        // The same backup zipped, as a store may keep it.
        QString arquivo = b.arquivo;
        // Without the zip tool, the plain .fbk is tested instead.
        if (!QStandardPaths::findExecutable(QStringLiteral("zip")).isEmpty()) {
            arquivo = dir.filePath(QStringLiteral("ontem.zip"));
            QCOMPARE(QProcess::execute(QStringLiteral("zip"), {QStringLiteral("-q"), arquivo, b.arquivo}), 0);
        }
        const ResultadoRestauracao v = verificarBackup(cfg, arquivo);
        QVERIFY2(v.ok, qPrintable(v.erro));
        // The verification reports row counts per table; the backup predates BRUNO, so CLIENTES
        // shows 1.
        QVERIFY(resumoLinhas(v.linhas).contains(QStringLiteral("CLIENTES: 1")));

        const ResultadoRestauracao r = restaurarBackupSeguro(cfg, arquivo);
        QVERIFY2(r.ok, qPrintable(r.erro + r.saida));
        QCOMPARE(clientes(), 1);
        QVERIFY(QFileInfo(r.anterior).isFile());
        QVERIFY(QFileInfo(r.anterior).fileName().contains(QStringLiteral("_antes_restauracao_")));
        // The replaced database still holds what the store had typed since the backup.
        fecharConexoes();
        ConfigBanco anterior = cfg;
        anterior.database = r.anterior;
        QString erro;
        QVERIFY2(abrirConexaoCom(anterior, QStringLiteral("anterior"), &erro), qPrintable(erro));
        {
            // The block ends before fecharOutraConexao, so the query no longer uses that
            // connection when it is removed.
            QSqlQuery q(QSqlDatabase::database(QStringLiteral("anterior"), false));
            QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM CLIENTES")) && q.next());
            QCOMPARE(q.value(0).toInt(), 2);
        }
        fecharOutraConexao(QStringLiteral("anterior"));
        QVERIFY(!QFile::exists(amb.arquivoBanco() + QStringLiteral(".restaurando")));
    }

    // While another process holds the database file, the restore is refused with textoBancoEmUso
    // and nothing is swapped. The other process's later write must land in the live database.
    void bancoAbertoPorOutroProgramaNaoETrocado()
    {
        const QString isql = QStandardPaths::findExecutable(QStringLiteral("isql-fb"));
        if (isql.isEmpty())
            QSKIP("isql-fb não instalado");
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        QTemporaryDir dir;
        const ConfigBanco cfg = ConfigBanco::deConfigLocal();
        const ResultadoBackup b = backupComAnaDepoisBruno(dir.filePath(QStringLiteral("ontem.fbk")));
        QVERIFY2(b.ok, qPrintable(b.erro));
        fecharConexoes();

        // Another program (isql, through the embedded engine like a second copy of ours) holds the file.
        QProcess outro;
        outro.setProcessChannelMode(QProcess::MergedChannels);
        outro.start(isql, {QStringLiteral("-q"), QStringLiteral("-user"), cfg.usuario, amb.arquivoBanco()});
        QVERIFY(outro.waitForStarted());
        // isql is killed and reaped on every way out of the slot, including a failed check.
        const auto encerrarOutro = qScopeGuard([&] { outro.kill(); outro.waitForFinished(); });
        QElapsedTimer relogio;
        relogio.start();
        // Polls until PosseExclusiva sees the file in use, which means isql has opened it. Each
        // try releases what it took, waits 50 ms and gives up after 20 s, showing isql's output.
        for (PosseExclusiva p; p.tomar(amb.arquivoBanco()) != PosseExclusiva::Situacao::EmUso;) {
            p.soltar();
            QVERIFY2(relogio.elapsed() < 20000, outro.readAll().constData());
            QTest::qWait(50);
        }

        // The rule, and the window, which says it without an empty technical part.
        ResultadoRestauracao r = restaurarBackupSeguro(cfg, b.arquivo);
        QVERIFY(!r.ok);
        QCOMPARE(r.erro, textoBancoEmUso());
        // The window path refuses too and shows the same text as a warning.
        QVERIFY(!restaurarEReiniciar(cfg, b.arquivo));
        QVERIFY(amb.plataforma.textos().contains(QStringLiteral("ATENÇÃO: ") + textoBancoEmUso()));
        QVERIFY(!amb.plataforma.contem(QStringLiteral("Dados técnicos do erro: \"\"")));
        amb.plataforma.limpar();
        QCOMPARE(QDir(amb.pasta()).entryList({QStringLiteral("*_antes_restauracao_*"), QStringLiteral("*.restaurando")}),
            QStringList());

        // What the other program writes afterwards lands in the live database.
        outro.write("INSERT INTO CLIENTES (CLI_CODIGO, CLI_NOME) VALUES (900, 'CARLA');\nCOMMIT;\nEXIT;\n");
        // Closing the write channel ends isql's input after EXIT, so it can finish.
        outro.closeWriteChannel();
        QVERIFY(outro.waitForFinished(20000));
        QVERIFY2(outro.exitCode() == 0, outro.readAll().constData());
        // ANA, BRUNO and CARLA: the live file was never replaced.
        QCOMPARE(clientes(), 3);
    }

    // Restoring where no database exists creates the file; r.anterior stays empty and no copy is
    // made.
    void primeiraRestauracaoNaoCitaBancoAnterior()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        QTemporaryDir dir;
        const ResultadoBackup b = backupComAnaDepoisBruno(dir.filePath(QStringLiteral("ontem.fbk")));
        QVERIFY2(b.ok, qPrintable(b.erro));
        fecharConexoes();
        ConfigBanco vazio = ConfigBanco::deConfigLocal();
        vazio.database = dir.filePath(QStringLiteral("NOVO.FDB"));
        const ResultadoRestauracao r = restaurarBackupSeguro(vazio, b.arquivo);
        QVERIFY2(r.ok, qPrintable(r.erro + r.saida));
        QVERIFY(QFileInfo(vazio.database).isFile());
        QCOMPARE(r.anterior, QString());
        QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("*_antes_restauracao_*")}), QStringList());
    }

    // A cancel requested during the restore proper stops it cleanly. One requested at the swap is
    // ignored, and every step before the swap offers a cancel while none from the swap on does.
    void cancelarSoAntesDaTroca()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        ProgressoTeste& progresso = amb.plataforma.progresso;
        QTemporaryDir dir;
        const ConfigBanco cfg = ConfigBanco::deConfigLocal();
        const ResultadoBackup b = backupComAnaDepoisBruno(dir.filePath(QStringLiteral("ontem.fbk")));
        QVERIFY2(b.ok, qPrintable(b.erro));
        const QString titulo = QStringLiteral("Restauração do backup");

        // Stopped while the copy is being restored: the live database is untouched, nothing is left over.
        progresso.limpar();
        // Cancels once the restore task reports at least 2 steps done, which is still before the
        // swap.
        progresso.cancelarQuando = [&](const PassoRegistrado& p) { return p.tarefa == titulo && p.feito >= 2; };
        ResultadoRestauracao r = restaurarBackupSeguro(cfg, b.arquivo);
        QVERIFY(r.cancelado);
        QVERIFY(!r.ok);
        // atendido shows that the cancel request was actually taken up.
        QVERIFY(progresso.atendido);
        QCOMPARE(clientes(), 2);
        QVERIFY(!QFile::exists(amb.arquivoBanco() + QStringLiteral(".restaurando")));
        QCOMPARE(QDir(amb.pasta()).entryList({QStringLiteral("*_antes_restauracao_*")}).size(), 0);

        // Asked during the swap it comes too late: the restore ends, and from the swap on no step
        // offered to stop.
        progresso.limpar();
        // The cancel is requested on the step whose text starts with "Colocando", the swap.
        progresso.cancelarQuando = [](const PassoRegistrado& p) { return p.texto.startsWith(QStringLiteral("Colocando")); };
        r = restaurarBackupSeguro(cfg, b.arquivo);
        QVERIFY2(r.ok, qPrintable(r.erro + r.saida));
        QVERIFY(!progresso.atendido);
        QCOMPARE(clientes(), 1);
        const QList<PassoRegistrado> passos = progresso.passosDe(titulo);
        // Ends holding the index of the last swap step, or -1 if there is none.
        qsizetype troca = -1;
        for (qsizetype i = 0; i < passos.size(); ++i)
            if (passos[i].texto.startsWith(QStringLiteral("Colocando")))
                troca = i;
        // More than two steps come before the swap.
        QVERIFY(troca > 2);
        for (qsizetype i = 0; i < passos.size(); ++i)
            QCOMPARE(passos[i].cancelavel, i < troca);
        // The last step reports the task complete.
        QCOMPARE(passos.last().feito, passos.last().total);
    }

    // Four dated backups are split across year folders, the first two in one and the last two in
    // the next, and 2 are kept. The two oldest are deleted across folders, and a file outside the
    // base_backup_date pattern stays.
    void pastaDeBackupsGuardaOsMaisNovos()
    {
        QTemporaryDir dir;
        const QString base = QStringLiteral("loja_1_2");
        QStringList todos;
        for (const QString& data : {QStringLiteral("2025_12_30"), QStringLiteral("2025_12_31"), QStringLiteral("2026_01_01"),
                 QStringLiteral("2026_01_02")}) {
            const QString ano = data.left(4);
            QVERIFY(QDir().mkpath(dir.filePath(ano)));
            const QString f = dir.filePath(ano + QLatin1Char('/') + base + QStringLiteral("_backup_") + data + QStringLiteral(".fbk"));
            QVERIFY(escrever(f, "x"));
            todos << f;
        }
        const QString outro = dir.filePath(QStringLiteral("2025/meu_backup_manual.fbk"));
        QVERIFY(escrever(outro, "x"));
        // Returns the paths it deleted.
        const QStringList apagados = apagarBackupsAntigos(dir.path(), base, 2);
        QCOMPARE(apagados.size(), 2);
        QVERIFY(!QFile::exists(todos[0]) && !QFile::exists(todos[1]));
        QVERIFY(QFile::exists(todos[2]) && QFile::exists(todos[3]) && QFile::exists(outro));
    }

    // The copies folder and the number kept come from the local settings. Of our three copies only
    // the oldest goes, while another program's file and our older copy in a subfolder both stay.
    void copiasDoBackupAutomaticoTambemGiram()
    {
        // Banco::Nenhum: no database is needed for this test.
        AmbienteTeste amb(AmbienteTeste::Banco::Nenhum);
        QVERIFY(amb.ok());
        QTemporaryDir copias;
        funcaoConfigINIGravar(QStringLiteral("Backup"), QStringLiteral("CaminhoAutomatico"), copias.path(), configLocal());
        funcaoConfigINIGravar(QStringLiteral("Backup"), QStringLiteral("Manter"), QStringLiteral("2"), configLocal());
        // The copies are named from the program's display name and version, matching what
        // apagarBackupsAntigosDoPrograma looks for.
        const QString base = nomeBaseBackup(programa().nomeExibicao, programa().versao);
        QStringList nossos;
        for (const QString& data : {QStringLiteral("2026_01_01"), QStringLiteral("2026_01_02"), QStringLiteral("2026_01_03")}) {
            nossos << copias.filePath(base + QStringLiteral("_backup_") + data + QStringLiteral(".fbk"));
            QVERIFY(escrever(nossos.last(), "x"));
        }
        // What else the folder holds is the user's: another program's backup, one in a folder below.
        const QString deOutro = copias.filePath(QStringLiteral("outro_programa_backup_2020_01_01.fbk"));
        QVERIFY(escrever(deOutro, "x"));
        QVERIFY(QDir().mkpath(copias.filePath(QStringLiteral("antigos"))));
        const QString abaixo = copias.filePath(QStringLiteral("antigos/") + base + QStringLiteral("_backup_2019_01_01.fbk"));
        QVERIFY(escrever(abaixo, "x"));

        // Only nossos[0] is deleted: the older copy under "antigos" is not counted among the
        // three, so subfolders of the copies folder are left alone.
        QCOMPARE(apagarBackupsAntigosDoPrograma(), QStringList{nossos[0]});
        QVERIFY(QFile::exists(nossos[1]) && QFile::exists(nossos[2]) && QFile::exists(deOutro) && QFile::exists(abaixo));
    }
};

QTEST_MAIN(TstRestauracao)
#include "tst_restauracao.moc"
