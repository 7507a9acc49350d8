// The backup window and the connection settings window as a clerk and a technician use them.
#include "app/gui/uModuloBackup.h"
#include "app/gui/uModuloConfigBanco.h"
#include "app/gui/uModuloFirebirdStatus.h"
#include "base/Programa.h"
#include "base/funcaoConfigINI.h"
#include "db/Conexao.h"
#include "db/VerificacaoServidor.h"
#include "db/funcaoBackup.h"
#include "platform/Ganchos.h"
#include "security/funcaoVerificarPermissao.h"
#include "support/AmbienteTeste.h"
#include "support/JanelaTeste.h"
#include "support/PlataformaTeste.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Returns an empty array when the file cannot be opened.
QByteArray conteudo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class TstBackupJanelas : public QObject {
    Q_OBJECT
private slots:
    // A clerk without permission presses both buttons; each is refused with the same message, and
    // no external command is recorded.
    void semPermissaoNuncaRodaOGbak()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        amb.inserirFuncionario(QStringLiteral("MESTRE"));
        const int caixa = amb.inserirFuncionario(QStringLiteral("CAIXA"));
        // Makes sure the clerk is not employee 1, whom the other tests log in as.
        QVERIFY(caixa > 1);
        amb.logar(caixa);
        TformModuloBackup janela;
        janela.btnBackup->click();
        janela.btnRestaurar->click();
        QCOMPARE(amb.plataforma.mensagens.size(), 2);
        for (const MensagemRegistrada& m : amb.plataforma.mensagens)
            QCOMPARE(m.texto, textoSemPermissao());
        QVERIFY(amb.plataforma.comandos.isEmpty());
    }

    void backupPelaJanelaEVerificado()
    {
        // The real backup needs the gbak program; without it the test is skipped.
        if (localizarGbak().isEmpty())
            QSKIP("gbak não instalado");
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        amb.logar(1);
        QTemporaryDir dir;
        TformModuloBackup janela;
        QVERIFY(ativar(&janela));
        capturarSePedido(&janela, "backup");
        // The queued path answers the next file dialog. The chosen name "hoje" is written as
        // "hoje.fbk".
        amb.plataforma.arquivos << dir.filePath(QStringLiteral("hoje"));
        janela.btnBackup->click();
        // More than 1000 bytes shows that a real backup file was written.
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("hoje.fbk"))).size() > 1000);
        QCOMPARE(amb.plataforma.mensagens.size(), 1);
        QVERIFY2(amb.plataforma.mensagens[0].texto.startsWith(QStringLiteral("Backup realizado e verificado com sucesso")),
            qPrintable(amb.plataforma.mensagens[0].texto));
        QVERIFY(banco().isOpen()); // the tills go on working
        // The folder of the last backup is remembered under Backup/Ultima_Pasta.
        QCOMPARE(funcaoConfigINILer(QStringLiteral("Backup"), QStringLiteral("Ultima_Pasta"), configLocal()), dir.path());

        // "Cancelar" on the progress: the file of the earlier backup stays as it was, the tills go on.
        const QByteArray anterior = conteudo(dir.filePath(QStringLiteral("hoje.fbk")));
        amb.plataforma.limpar();
        // The progress dialog reports a cancel at step 4.
        amb.plataforma.progresso.cancelarNoPasso = 4;
        amb.plataforma.arquivos << dir.filePath(QStringLiteral("hoje.fbk"));
        janela.btnBackup->click();
        QCOMPARE(amb.plataforma.textos(), QStringList{QStringLiteral("O backup foi cancelado; nenhum arquivo foi gravado.")});
        // The earlier file is byte for byte the same.
        QCOMPARE(conteudo(dir.filePath(QStringLiteral("hoje.fbk"))), anterior);
        // No extra or partial file is left in the folder.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("hoje.fbk")});
        QVERIFY(banco().isOpen());

        // "Escolher Pasta": confirmed keeps the folder; cancelled empties the box, not the setting.
        amb.plataforma.arquivos << dir.filePath(QStringLiteral("ESCOLHA UMA PASTA E CLIQUE EM SALVAR"));
        janela.btnEscolherPasta->click();
        QCOMPARE(janela.edCaminhoBackupAutomatico->text(), dir.path());
        // An empty answer stands for a cancelled dialog.
        amb.plataforma.arquivos << QString();
        janela.btnEscolherPasta->click();
        QVERIFY(janela.edCaminhoBackupAutomatico->text().isEmpty());
        // The stored setting keeps the earlier folder even though the box was emptied.
        QCOMPARE(funcaoConfigINILer(QStringLiteral("Backup"), QStringLiteral("CaminhoAutomatico"), configLocal()), dir.path());
    }

    void conexaoRuimNaoMexeNoIniEBoaGravaEReinicia()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        const QString ini = programa().arquivo(configLocal());
        // Snapshot of the settings file, to prove that a failed confirm leaves it unchanged.
        const QByteArray antes = conteudo(ini);
        int encerrou = 0;
        // Replaces the program's exit with a counter, so a successful confirm can be seen without
        // ending the test.
        ganchos().encerrarPrograma = [&] { ++encerrou; };

        TformModuloConfigBanco janela;
        QVERIFY(ativar(&janela));
        capturarSePedido(&janela, "config-banco");
        // An empty host stays empty: it means the embedded engine.
        QVERIFY(janela.ed_HostName->text().isEmpty());
        QCOMPARE(janela.ed_Password->echoMode(), QLineEdit::Password);
        // A database file that does not exist makes the connection fail.
        janela.ed_Database->setText(amb.pasta() + QStringLiteral("/NAO_EXISTE.FDB"));
        janela.btnConfirmar->click();
        QCOMPARE(amb.plataforma.mensagens.size(), 1);
        QVERIFY(amb.plataforma.mensagens[0].texto.startsWith(QStringLiteral("Conexão mal sucedida, ocorreu o seguinte erro: \n")));
        QCOMPARE(conteudo(ini), antes);
        QCOMPARE(encerrou, 0);

        amb.plataforma.limpar();
        // A port that is not a whole number is refused when testing.
        janela.ed_Port->setText(QStringLiteral("abc"));
        janela.btnTestar->click();
        QVERIFY(amb.plataforma.contem(QStringLiteral("não é um número inteiro válido")));

        amb.plataforma.limpar();
        janela.ed_Port->setText(QStringLiteral("0"));
        janela.ed_Database->setText(amb.arquivoBanco());
        janela.btnTestar->click();
        QCOMPARE(amb.plataforma.textos(), QStringList{QStringLiteral("Conectado com sucesso!")});
        janela.btnConfirmar->click();
        // A good connection writes the database path and an empty host, ends the program once, and
        // the last command starts the program's own executable again.
        QVERIFY(amb.plataforma.contem(QStringLiteral("As novas configurações foram aplicadas")));
        QCOMPARE(funcaoConfigINILer(QStringLiteral("Banco_Dados"), QStringLiteral("Database"), configLocal()), amb.arquivoBanco());
        QCOMPARE(funcaoConfigINILer(QStringLiteral("Banco_Dados"), QStringLiteral("HostName"), configLocal()), QString());
        QCOMPARE(encerrou, 1);
        QVERIFY(amb.plataforma.comandos.last().startsWith(QCoreApplication::applicationFilePath()));
    }

    void versaoDoIsql_data()
    {
        QTest::addColumn<QString>("saida");
        QTest::addColumn<QString>("versao");
        // Each row gives isql output and the version token expected from it; empty output gives an
        // empty version.
        QTest::newRow("isql 3") << "ISQL Version: LI-V3.0.11.33703 Firebird 3.0\n" << "LI-V3.0.11.33703";
        QTest::newRow("isql antigo") << "isql version LI-V2.5.9.27139 Firebird 2.5" << "LI-V2.5.9.27139";
        QTest::newRow("nada") << "" << "";
    }
    void versaoDoIsql()
    {
        QFETCH(QString, saida);
        QFETCH(QString, versao);
        QCOMPARE(versaoNaSaidaIsql(saida), versao);
    }

    void dicaDoBackupVazioSoQuandoEleExiste()
    {
        // Runs without a database. The first window opens with no message; the hint appears only
        // after an empty backup file with that name exists.
        AmbienteTeste amb(AmbienteTeste::Banco::Nenhum);
        QVERIFY(amb.ok());
        {
            TformModuloConfigBanco janela;
            QVERIFY(ativar(&janela));
            QVERIFY2(amb.plataforma.mensagens.isEmpty(), qPrintable(amb.plataforma.textos().join(QLatin1Char('\n'))));
        }
        const QString vazio = amb.pasta() + QStringLiteral("/VIZERIDO_DADOS_VAZIO.fbk");
        QFile f(vazio);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        TformModuloConfigBanco janela;
        QVERIFY(ativar(&janela));
        QCOMPARE(amb.plataforma.textos(),
            QStringList{QStringLiteral("Caso seja a primeira execução do programa clique no botão de restauração e "
                                       "selecione o arquivo \"") + vazio + QLatin1Char('"')});
    }

    void verificacaoDoServidorDizOQueFalta()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        ConfigBanco cfg = ConfigBanco::deConfigLocal();
        LocaisFirebird semNada;
        // The embedded engine points at a missing library, so the check fails and names the
        // package to install.
        semNada.motorEmbutido = {amb.pasta() + QStringLiteral("/nada.so")};
        ResultadoVerificacao r = verificarServidorFirebird(cfg, semNada);
        QVERIFY(!r.conectado);
        QVERIFY(r.texto().contains(QStringLiteral("firebird3.0-server-core")));

        // Embedded and present: the file is opened and said so.
        r = verificarServidorFirebird(cfg);
        QVERIFY2(r.conectado, qPrintable(r.texto()));

        cfg.database = amb.pasta() + QStringLiteral("/SUMIU.FDB");
        r = verificarServidorFirebird(cfg);
        QVERIFY(r.texto().contains(QStringLiteral("ERRO: O arquivo de banco dados ") + cfg.database));

        // A lock folder this user cannot use is named as the cause, not the database file.
        {
            const QByteArray travas = qgetenv("FIREBIRD_LOCK");
            const auto voltar = qScopeGuard([&] { qputenv("FIREBIRD_LOCK", travas); });
            // The guard puts the lock variable back when the block ends, even if a check inside
            // returns early.
            qputenv("FIREBIRD_LOCK", QFile::encodeName(amb.arquivoBanco())); // a file, not a folder
            r = verificarServidorFirebird(ConfigBanco::deConfigLocal());
            QVERIFY2(r.texto().contains(QStringLiteral("ERRO: Este usuário não tem permissão na pasta de travas do Firebird ")
                         + amb.arquivoBanco()),
                qPrintable(r.texto()));
            // The message blames the lock folder and does not report the database as missing.
            QVERIFY(!r.texto().contains(QStringLiteral("não existe")));
        }

        // A local server is running only when its address answers: a process with the server's
        // name proves nothing (none listens on port 1). The installed version is shown.
        cfg.host = QStringLiteral("127.0.0.1");
        cfg.porta = QStringLiteral("1");
        LocaisFirebird parado = locaisFirebirdPadrao();
        parado.programaServidor = {amb.arquivoBanco()}; // any existing file stands for the program
        r = verificarServidorFirebird(cfg, parado);
        QVERIFY(r.texto().contains(QStringLiteral("Serviço de Banco de Dados Firebird: Parado! Problema...")));
        QVERIFY(r.texto().contains(QStringLiteral("127.0.0.1, porta 1.")));
        QVERIFY(r.texto().contains(QStringLiteral("systemctl start")));
        // The version is checked only where isql-fb is installed.
        if (!QStandardPaths::findExecutable(QStringLiteral("isql-fb")).isEmpty())
            QVERIFY2(r.texto().contains(QStringLiteral("(versão ")), qPrintable(r.texto()));
        cfg.porta = QStringLiteral("0");

        // A remote host that does not answer: told within the probe's time.
        cfg.host = QStringLiteral("127.0.0.1.invalid");
        r = verificarServidorFirebird(cfg);
        // With porta set back to "0", the message names port 3050.
        QVERIFY(r.texto().contains(QStringLiteral("não responde na porta 3050")));

        TformModuloFirebirdStatus janela;
        QVERIFY(ativar(&janela));
        // The status window runs the same check and shows the connected message in its memo.
        QVERIFY(janela.verificar());
        capturarSePedido(&janela, "status-firebird");
        QVERIFY(janela.memo->toPlainText().contains(QStringLiteral("Banco de Dados Conectado com Sucesso! OK...")));
    }
};

QTEST_MAIN(TstBackupJanelas)
#include "tst_backupJanelas.moc"
