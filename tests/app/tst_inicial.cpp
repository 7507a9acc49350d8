// The main window from start-up to closing: first run on a fresh folder, connection failures,
// start-up on an existing database, the notices, the status bar, the quick-access box and the
// dispatcher. Set VV_CAPTURAS=<dir> to save screenshots of the window.
#include "app/Avisos.h"
#include "app/BotoesAcessoRapido.h"
#include "app/gui/BarraStatus.h"
#include "app/gui/CaixaAcessoRapido.h"
#include "app/gui/Despachante.h"
#include "app/gui/DialogoPersonalizarBotoes.h"
#include "app/gui/FundoImagem.h"
#include "app/gui/Inicializacao.h"
#include "app/gui/PainelAvisos.h"
#include "app/gui/TabelaDespacho.h"
#include "app/gui/uInicial.h"
#include "base/Dinheiro.h"
#include "base/PastaPrograma.h"
#include "base/Programa.h"
#include "base/funcaoConfigINI.h"
#include "db/funcaoReiniciarPrograma.h"
#include "db/Conexao.h"
#include "db/Dataset.h"
#include "db/TformBanco.h"
#include "db/TformBancoExclusivo.h"
#include "db/funcaoBackup.h"
#include "db/funcaoQuery.h"
#include "finance/CaixaControle.h"
#include "platform/Ganchos.h"
#include "security/funcaoVerificarPermissao.h"
#include "security/gui/funcaoAbrirPermissoes.h"
#include "security/gui/uModuloLogin.h"
#include "support/AmbienteTeste.h"
#include "support/JanelaTeste.h"
#include "support/PlataformaTeste.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCommandLinkButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <memory>

namespace {
// Shows the window and waits for the start-up sequence; answers whether it went through.
bool iniciar(TformInicial& janela)
{
    // The spy is connected before show(), so an inicializacaoTerminada emitted while the window
    // shows or while the event loop runs is still recorded.
    QSignalSpy fim(&janela, &TformInicial::inicializacaoTerminada);
    janela.resize(1280, 720);
    janela.show();
    // wait() runs the event loop for up to 60 s; a start-up that never signals counts as a failure
    // instead of hanging the test.
    if (!fim.wait(60000))
        return false;
    // The first emission's first argument is read as a bool: true when start-up went through,
    // false when it stopped.
    return fim.first().first().toBool();
}

// The login window is not under test here: the master comes in without it.
void entrarComoMestreNaAbertura()
{
    // The hook is global, so every window started after this call logs in as employee 1. The name
    // is read from FUNCIONARIOS, so captions and panels see the stored name. Returning true
    // reports a successful login.
    ganchos().fazerLogin = [] {
        programa().funcionarioCodigo = 1;
        programa().funcionarioNome = funcaoValorQuery(QStringLiteral("SELECT FUN_NOME FROM FUNCIONARIOS WHERE FUN_CODIGO = 1"));
        return true;
    };
}

// The main window started on a database with MESTRE (1) and JOAO (2, no grants), JOAO logged in.
struct Principal {
    // amb is declared first, so it is built before the window and, in reverse order, destroyed
    // after it. The window never outlives its folder and database.
    AmbienteTeste amb;
    // The reference points into amb, which is already constructed because members initialise in
    // declaration order.
    PlataformaTeste& p = amb.plataforma;
    int joao = 0;
    // A pointer, so the window is created only after the constructor has prepared the database. It
    // stays null when the environment failed.
    std::unique_ptr<TformInicial> janela;
    // False when the environment failed, when JOAO did not get code 2, or when start-up did not
    // finish. Every test checks it before touching janela.
    bool iniciada = false;

    Principal()
    {
        // On a failed environment the constructor returns early, with janela null and iniciada
        // false.
        if (!amb.ok())
            return;
        amb.inserirFuncionario(QStringLiteral("MESTRE"));
        joao = amb.inserirFuncionario(QStringLiteral("JOAO"));
        // The environment's own connections are closed, so the window's start-up connects by
        // itself, as a real start does.
        fecharConexoes();
        // ChecaSomConexao = "nao" in the local ini keeps start-up from playing connection sounds.
        funcaoConfigINIGravar(QStringLiteral("Outras_Config"), QStringLiteral("ChecaSomConexao"), QStringLiteral("nao"),
            configLocal());
        // The code is captured by value, so the hook holds no reference to this object. It logs
        // JOAO in without any login window.
        ganchos().fazerLogin = [codigo = joao] {
            programa().funcionarioCodigo = codigo;
            return true;
        };
        janela = std::make_unique<TformInicial>();
        // The && short-circuits: the window is shown only when JOAO really has code 2.
        iniciada = joao == 2 && iniciar(*janela);
    }
    // Dereferences janela, so it is valid only after iniciada has been checked.
    Despachante* d() const { return janela->despachante(); }
    QAction* acao(const char* nome) const { return janela->acao(QString::fromLatin1(nome)); }
};
} // namespace

class TstInicial : public QObject {
    Q_OBJECT
private slots:
    void firstRunCreatesTheDatabaseAndClosingMakesABackup()
    {
        // With Banco::Nenhum there is no database, so start-up must ask whether to create one.
        AmbienteTeste amb(AmbienteTeste::Banco::Nenhum);
        PlataformaTeste& p = amb.plataforma;
        // A queued answer to the single question expected, the offer to create the database.
        p.respostas << true; // create the database
        {
            // Inner scope, so the window is destroyed before the environment.
            TformInicial janela;
            // The status bar fits its texts from the start, before start-up has run.
            for (int i : {0, 2}) {
                const QLabel* painel = janela.barraStatus->painel(i);
                // The text's pixel width in the bar's font must fit the panel's inner width; a cut
                // text fails and is shown as the message.
                QVERIFY2(QFontMetrics(janela.barraStatus->font()).horizontalAdvance(painel->text())
                        <= painel->contentsRect().width(),
                    qPrintable(painel->text()));
            }
            // The real login: the new database's default employee goes straight in.
            ganchos().fazerLogin = [&janela] { return executarLogin(&janela, false); };
            QVERIFY(iniciar(janela));
            // Only the creation question is shown; the successful connection and login add no
            // messages.
            QCOMPARE(p.mensagens.size(), 1);
            QVERIFY(p.mensagens[0].pergunta);
            QCOMPARE(p.mensagens[0].legenda, QStringLiteral("Vantri Vídeo Vizerido 1.2.0.0 - Mensagem"));
            QVERIFY(p.mensagens[0].texto.startsWith(QStringLiteral("Não foi localizado o Banco de Dados.")));
            // Both the new database file and temp.db exist in the program folder after creation.
            QVERIFY(QFile::exists(programa().caminhoBancoPadrao()));
            QVERIFY(QFile::exists(programa().arquivo(QStringLiteral("temp.db"))));
            // Sound order matters: the connection sound, then the welcome sound. ChecaSomConexao
            // is not set in this test.
            QCOMPARE(p.sons, (QStringList{programa().arquivo(QStringLiteral("conectado.wav")),
                                 programa().arquivo(QStringLiteral("bemvindo.wav"))}));
            // After creating the database, start-up writes Criar_Banco = "nao" back to the local
            // ini.
            QCOMPARE(funcaoConfigINILer(QStringLiteral("Banco_Dados"), QStringLiteral("Criar_Banco"), configLocal()),
                QStringLiteral("nao"));
            QCOMPARE(programa().funcionarioCodigo, 1);
            QCOMPARE(programa().funcionarioNome, QStringLiteral("FUNCIONARIO PADRAO"));
            // The catalogue and the rentals wait for the windows that list them.
            QVERIFY(!formBancoExclusivo()->qFilmes->ativo());
            QVERIFY(!formBancoExclusivo()->qLocacoes->ativo());
            QVERIFY(formBancoExclusivo()->qPrecos->ativo());
            QVERIFY(programa().logInicial.contains(QStringLiteral("Banco de Dados Conectado.")));
            // Settings not set yet: box and notices stay hidden, the caption keeps the maker's address.
            QVERIFY(!janela.formPrincipal_MENU_BOTOES->isVisible());
            QVERIFY(!janela.panelAvisos->isVisible());
            QCOMPARE(janela.windowTitle(), QStringLiteral(".:: Vantri Vídeo Vizerido :: https://www.vantri.com.br ::."));
            QCOMPARE(janela.barraStatus->painel(0)->text(), QStringLiteral("Vantri Vídeo Vizerido 1.2.0.0"));
            QVERIFY(!janela.ImgFundo->temImagem()); // no logo.jpg: no picture, no message

            // limpar() drops the start-up records, so the checks below count only what closing
            // produces. The queued false answers the one closing question.
            p.limpar();
            p.respostas << false;
            // close() returns true only when the close event was accepted.
            QVERIFY(janela.close());
            QCOMPARE(p.mensagens.size(), 1);
            QCOMPARE(p.mensagens[0].legenda, QStringLiteral("Realizar procedimento de Backup"));
            // The expected file is backups/<year>/ plus a name that ends in the current date as
            // yyyy_MM_dd.
            const QString fbk = QDir(amb.pasta()).filePath(QStringLiteral("backups/%1/vantri_video_vizerido_1_2_backup_%2.fbk")
                    .arg(QDate::currentDate().year())
                    .arg(QDate::currentDate().toString(QStringLiteral("yyyy_MM_dd"))));
            // The backup must exist and be non-empty even though the question was answered with
            // false. The path is printed on failure.
            QVERIFY2(QFileInfo(fbk).size() > 0, qPrintable(fbk));
        }
    }

    void connectionFailuresShowTheirMessagesAndEnd_data()
    {
        // Each row gives the connection settings written to the ini, whether the database file
        // exists, and how the first message must begin.
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("porta");
        QTest::addColumn<bool>("arquivoExiste");
        QTest::addColumn<QString>("inicio");
        // An unknown host with an empty port and no file: the message names the expected local
        // server.
        QTest::newRow("outro computador") << QStringLiteral("host.invalido") << QString() << false
                                          << QStringLiteral("Seu servidor não é \"127.0.0.1\"");
        // The local host on port 1, with an empty file at the database path: the message says the
        // database exists at that path.
        QTest::newRow("arquivo existe") << QStringLiteral("127.0.0.1") << QStringLiteral("1") << true
                                        << QStringLiteral("Seu banco de dados existe no caminho informado.");
    }

    void connectionFailuresShowTheirMessagesAndEnd()
    {
        QFETCH(QString, host);
        QFETCH(QString, porta);
        QFETCH(bool, arquivoExiste);
        QFETCH(QString, inicio);
        AmbienteTeste amb(AmbienteTeste::Banco::Nenhum);
        PlataformaTeste& p = amb.plataforma;
        const QString arquivo = QDir(amb.pasta()).filePath(QStringLiteral("LOJA.FDB"));
        // Opening with WriteOnly creates an empty file; the temporary QFile closes it at the end
        // of the statement.
        if (arquivoExiste)
            QFile(arquivo).open(QIODevice::WriteOnly);
        // Host, port and database are written to the local ini's Banco_Dados section, where
        // start-up reads its connection settings.
        funcaoConfigINIGravar(QStringLiteral("Banco_Dados"), QStringLiteral("HostName"), host, configLocal());
        funcaoConfigINIGravar(QStringLiteral("Banco_Dados"), QStringLiteral("Port"), porta, configLocal());
        funcaoConfigINIGravar(QStringLiteral("Banco_Dados"), QStringLiteral("Database"), arquivo, configLocal());
        bool configAberta = false;
        // Captures configAberta by reference; the hook records that start-up offered the
        // connection settings after the failure.
        ganchos().abrirConfigConexao = [&] { configAberta = true; };
        {
            TformInicial janela;
            // Start-up reports failure and leaves the window hidden.
            QVERIFY(!iniciar(janela));
            QVERIFY(!janela.isVisible());
        }
        QVERIFY(configAberta);
        QCOMPARE(p.mensagens.size(), 2); // no creation offered
        QVERIFY2(p.mensagens[0].texto.startsWith(inicio), qPrintable(p.mensagens[0].texto));
        // Besides its opening sentence, the error message carries the driver's technical detail
        // after a blank line, in quotes.
        QVERIFY(p.mensagens[0].texto.contains(QStringLiteral("\n\nDados técnicos do erro: \"")));
        QCOMPARE(p.mensagens[0].icone, Icone::Erro);
        QCOMPARE(p.mensagens[0].legenda, programa().legendaMensagemVersao());
        // The second message is the closing notice that the program could not connect.
        QVERIFY(p.mensagens[1].texto.startsWith(QStringLiteral("ATENÇÃO: Não foi possível conectar-se")));
        // A failed start-up plays no sounds.
        QVERIFY(p.sons.isEmpty());
    }

    void aSecondCopyOnTheEmbeddedDatabaseIsToldPlainly()
    {
        // findExecutable returns an empty string when isql-fb is not on the PATH, and the test is
        // then skipped.
        const QString isql = QStandardPaths::findExecutable(QStringLiteral("isql-fb"));
        if (isql.isEmpty())
            QSKIP("isql-fb não instalado");
        AmbienteTeste amb;
        PlataformaTeste& p = amb.plataforma;
        QVERIFY(amb.ok());
        // The environment's connections are closed, so the only holder of the file is the external
        // process.
        fecharConexoes();
        // Another program holds the file with its own embedded engine.
        QProcess outro;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        // The child process gets its user name through its environment.
        ambiente.insert(QStringLiteral("ISC_USER"), QStringLiteral("SYSDBA"));
        outro.setProcessEnvironment(ambiente);
        // Output on stdout or stderr both wake waitForReadyRead, so a reply or an error counts as
        // the file being opened.
        outro.setProcessChannelMode(QProcess::MergedChannels);
        outro.start(isql, {amb.arquivoBanco()});
        QVERIFY(outro.waitForStarted());
        // The query makes isql open the database. Waiting for its reply ensures the file is held
        // before the window starts.
        outro.write("SELECT COUNT(*) FROM RDB$DATABASE;\n");
        QVERIFY(outro.waitForReadyRead(10000));
        {
            TformInicial janela;
            QVERIFY(!iniciar(janela));
        }
        // Closing isql's input ends its session; the test waits up to 10 s for it to exit.
        outro.closeWriteChannel();
        outro.waitForFinished(10000);
        // One message only, telling the user plainly that another program holds the database.
        QCOMPARE(p.mensagens.size(), 1);
        QVERIFY2(p.mensagens[0].texto.startsWith(QStringLiteral("O banco de dados já está aberto por outro programa")),
            qPrintable(p.mensagens[0].texto));
    }

    void startUpOnAnExistingDatabase()
    {
        AmbienteTeste amb;
        PlataformaTeste& p = amb.plataforma;
        // Installed before the database is prepared, so the window started below logs in as
        // employee 1.
        entrarComoMestreNaAbertura();
        QVERIFY(amb.ok());
        fecharConexoes();
        const QDate hoje = QDate::currentDate();
        funcaoConfigINIGravar(QStringLiteral("Outras_Config"), QStringLiteral("ChecaSomConexao"), QStringLiteral("nao"), configLocal());
        // A direct connection, with no parent widget, used to insert the data the start-up will
        // show.
        QVERIFY(conectarBanco(nullptr));
        // Helper that runs a statement with bound values and prints the driver's error, so a
        // failing insert shows its reason.
        const auto exec = [](const char* sql, const QVariantList& v = {}) {
            QString erro;
            const bool ok = funcaoExecutaQuery(QString::fromLatin1(sql), v, &erro);
            if (!ok)
                qWarning("%s", qPrintable(erro));
            return ok;
        };
        // The company's short name and telephone feed the caption; the stored "(11) 3333-4444"
        // appears as "(11) 33334444" in the title checked below.
        QVERIFY(exec("INSERT INTO EMPRESA (EMP_NOME, EMP_APELIDO, EMP_DOC_FIN, EMP_TELEFONE, EMP_LOGADOURO, EMP_NUMERO, "
                     "EMP_BAIRRO, EMP_CEP, EMP_CIDADE, EMP_ESTADO, EMP_PAIS) VALUES ('LOCADORA X LTDA', 'LOCADORA X', "
                     "'1', '(11) 3333-4444', 'R', '1', 'B', '1', 'C', 'SP', 'BR')"));
        // Born exactly 30 years before today, so the birthday notice counts 1.
        QVERIFY(exec("INSERT INTO CLIENTES (CLI_NOME, CLI_NASCIMENTO) VALUES ('ANA', ?)", {hoje.addYears(-30)}));
        // These two CONFIGURACOES rows switch on the notices panel and the quick-access box.
        QVERIFY(exec("INSERT INTO CONFIGURACOES (CHAVE, VALOR) VALUES ('formPrincipal_AVISOS', 'true')"));
        QVERIFY(exec("INSERT INTO CONFIGURACOES (CHAVE, VALOR) VALUES ('formInicial_MENU_BOTOES', 'true')"));
        // Due today, nothing received yet (null): counts. Fully received: does not.
        QVERIFY(exec("INSERT INTO RECEBER (REC_CONTA, REC_DT_EMISSAO, REC_HR_EMISSAO, REC_DT_VENCIMENTO, REC_VR_TOTAL, "
                     "REC_VR_RECEBIDO) VALUES ('A', ?, CURRENT_TIME, ?, 50, NULL)", {hoje, hoje}));
        QVERIFY(exec("INSERT INTO RECEBER (REC_CONTA, REC_DT_EMISSAO, REC_HR_EMISSAO, REC_DT_VENCIMENTO, REC_VR_TOTAL, "
                     "REC_VR_RECEBIDO) VALUES ('B', ?, CURRENT_TIME, ?, 30, 30)", {hoje, hoje}));
        QVERIFY(exec("INSERT INTO RECEBER (REC_CONTA, REC_DT_EMISSAO, REC_HR_EMISSAO, REC_DT_VENCIMENTO, REC_VR_TOTAL) "
                     "VALUES ('C', ?, CURRENT_TIME, ?, 7.5)", {hoje, hoje.addMonths(1)}));
        // The fixture connection is closed, so the window's start-up opens its own.
        fecharConexoes();
        // Installs the program's files into the folder; the background image found below comes
        // from them.
        instalarArquivosPrograma(amb.pasta());

        TformInicial janela;
        QVERIFY(iniciar(janela));
        QVERIFY(janela.ImgFundo->temImagem());
        QVERIFY2(p.mensagens.isEmpty(), qPrintable(p.textos().join(QLatin1Char('\n'))));
        QVERIFY(p.sons.isEmpty()); // ChecaSomConexao = "nao"
        qInfo("inicialização: %lld ms", janela.inicializacao()->duracaoMs());
        // Start-up on an existing database must take under 1000 ms; the time is also logged.
        QVERIFY2(janela.inicializacao()->duracaoMs() < 1000, qPrintable(QString::number(janela.inicializacao()->duracaoMs())));
        QCOMPARE(janela.windowTitle(),
            QStringLiteral(".:: Vantri Vídeo Vizerido :: LOCADORA X :: (11) 33334444 :: https://www.vantri.com.br ::."));
        QCOMPARE(janela.barraStatus->painel(1)->text(), QStringLiteral("LOCADORA X"));
        // Status panel 2 ends with the current year.
        QVERIFY(janela.barraStatus->painel(2)->text().endsWith(QString::number(hoje.year())));

        QVERIFY(janela.panelAvisos->isVisible());
        QCOMPARE(janela.panelAvisos->linha(0)->text(), QStringLiteral("Clientes Fazendo Aniversário Hoje [1]"));
        QCOMPARE(janela.panelAvisos->linha(2)->text(), QStringLiteral("Contas a Receber Hoje [R$ 50,00]"));
        QCOMPARE(janela.panelAvisos->linha(4)->text(), QStringLiteral("Contas a Pagar Hoje [R$ 0,00]"));
        // A click refreshes.
        QVERIFY(exec("INSERT INTO RECEBER (REC_CONTA, REC_DT_EMISSAO, REC_HR_EMISSAO, REC_DT_VENCIMENTO, REC_VR_TOTAL) "
                     "VALUES ('D', ?, CURRENT_TIME, ?, 10)", {hoje, hoje}));
        QTest::mouseClick(janela.panelAvisos, Qt::LeftButton);
        QCOMPARE(janela.panelAvisos->linha(2)->text(), QStringLiteral("Contas a Receber Hoje [R$ 60,00]"));

        // formInicial_MENU_BOTOES is enough; without config.ini the eight buttons stay.
        QVERIFY(janela.formPrincipal_MENU_BOTOES->isVisible());
        // Eight buttons: the initial set, since no employee choice is saved.
        QCOMPARE(janela.formPrincipal_MENU_BOTOES->botoes().size(), 8);
        QVERIFY(janela.formPrincipal_MENU_BOTOES->linkPersonalizar()->isVisible());
        capturarSePedido(&janela, QStringLiteral("janela-principal"));
        capturarSePedido(janela.panelAvisos, QStringLiteral("avisos"));
    }

    void endedFromOutsideClosesWithTheBackupAndNoQuestion()
    {
        Principal pr;
        QVERIFY(pr.iniciada);
        ::raise(SIGTERM); // logout, shutdown
        // QTRY_VERIFY_WITH_TIMEOUT keeps processing events while it polls, so the signal's effect
        // can reach the window within 30 s.
        QTRY_VERIFY_WITH_TIMEOUT(!pr.janela->isVisible(), 30000);
        // Ending this way asks nothing.
        QVERIFY(pr.p.mensagens.isEmpty());
        // The automatic backup for today's date exists and is not empty.
        QVERIFY(QFileInfo(caminhoBackupAutomatico(pr.amb.pasta(), QDate::currentDate())).size() > 0);
    }

    // "Cancelar" in "Troca de Usuário..." ends a running program as closing its window does:
    // with the exit backup.
    void cancellingAUserSwitchMakesTheExitBackup()
    {
        AmbienteTeste amb;
        PlataformaTeste& p = amb.plataforma;
        QVERIFY(amb.ok());
        amb.inserirFuncionario(QStringLiteral("FUNCIONARIO PADRAO"), QStringLiteral("999"));
        entrarComoMestreNaAbertura();
        fecharConexoes();
        // Both settings, with the key names spelled as the program reads them, are set to "nao" in
        // the local ini.
        for (const char* chave : {"ChecaSomConexao", "ChecaPeguntarBackup"})
            funcaoConfigINIGravar(QStringLiteral("Outras_Config"), QString::fromLatin1(chave), QStringLiteral("nao"), configLocal());
        int encerrou = 0;
        TformInicial janela;
        // Runs when the program ends. It checks that the window is already hidden at that point
        // and counts how many times ending happens.
        ganchos().encerrarPrograma = [&] {
            QVERIFY(!janela.isVisible()); // the window closed (and backed up) before the end
            ++encerrou;
        };
        // The switch uses the real login window, with true as the second argument, unlike the
        // start-up login.
        ganchos().trocarUsuario = [&janela] { return executarLogin(&janela, true); };
        QVERIFY(iniciar(janela));
        const QString fbk = caminhoBackupAutomatico(amb.pasta(), QDate::currentDate());
        // No backup exists before the switch, so the one checked later comes from the
        // cancellation.
        QVERIFY(!QFile::exists(fbk));

        // quandoAbrir arranges for the login window, once it opens, to have its Cancelar button
        // clicked.
        quandoAbrir<TformModuloLogin>([](TformModuloLogin* login) { login->bntCancelar->click(); });
        janela.despachante()->executar(QStringLiteral("MenuTrocaUsuario"));
        // Exactly one end of the program.
        QCOMPARE(encerrou, 1);
        QVERIFY(!janela.isVisible());
        // The first recorded message is the help notice shown as the program ends.
        QVERIFY(p.textos().first().startsWith(QStringLiteral("ATENÇÃO: Precisando de ajuda")));
        QVERIFY2(QFileInfo(fbk).size() > 0, qPrintable(p.textos().join(QLatin1Char('\n'))));
    }

    void quickAccessCustomisation()
    {
        AmbienteTeste amb(AmbienteTeste::Banco::Nenhum);
        QStringList acionados;
        // The callback records each entry name that a button triggers.
        CaixaAcessoRapido caixa([&](const QString& nome) { acionados << nome; });
        // The argument selects whose saved choice to load. With nothing saved for 7, the initial
        // eight buttons appear.
        caixa.carregarBotoes(7);
        QCOMPARE(caixa.botoes().size(), 8);
        {
            DialogoPersonalizarBotoes d(7);
            QCOMPARE(d.windowTitle(), QStringLiteral(".:: Personalizar Botões ::."));
            // The height grows with the 19 entries: 17 * 19 + 160 = 483.
            QCOMPARE(d.size(), QSize(250, 17 * 19 + 160));
            QCOMPARE(d.caixas().size(), 19);
            for (QCheckBox* c : d.caixas()) {
                QVERIFY(c->isChecked());
                // Every box starts checked; only MenuLocacao and MenuPrecos are left checked.
                c->setChecked(c->objectName() == QStringLiteral("MenuLocacao") || c->objectName() == QStringLiteral("MenuPrecos"));
            }
            capturarSePedido(&d, QStringLiteral("personalizar"));
            // salvar() stores the choice for 7; the reload below reads it.
            d.salvar();
        }
        caixa.carregarBotoes(7);
        // Pending events are processed so geometry reflects the new layout before it is read.
        QApplication::processEvents();
        const QList<QCommandLinkButton*> botoes = caixa.botoes();
        QCOMPARE(botoes.size(), 2);
        QCOMPARE(botoes[0]->text(), QStringLiteral("Locação..."));
        // The second button sits 5 px from each side at y 61 and is 40 px high; the box then
        // measures 112 px.
        QCOMPARE(botoes[1]->geometry(), QRect(5, 61, caixa.width() - 10, 40));
        QCOMPARE(caixa.height(), 112);
        QTest::mouseClick(botoes[1], Qt::LeftButton);
        QCOMPARE(acionados, QStringList{QStringLiteral("MenuPrecos")});
        // The next employee, without a choice of his own, sees the initial set again.
        caixa.carregarBotoes(8);
        QCOMPARE(caixa.botoes().size(), 8);
        QCOMPARE(caixa.height(), 369);
        QCOMPARE(caixa.width(), 212);
    }

    // Every caption of the quick-access buttons shows whole, the longest included; the notices
    // panel stays to the right of the box.
    void quickAccessCaptionsAreNotCut()
    {
        AmbienteTeste amb(AmbienteTeste::Banco::Nenhum);
        TformInicial janela;
        CaixaAcessoRapido* caixa = janela.formPrincipal_MENU_BOTOES;
        {
            // All 19 entries are shown by saving the dialog's default state.
            DialogoPersonalizarBotoes d(7); // every entry shown
            d.salvar();
        }
        caixa->carregarBotoes(7);
        QCOMPARE(caixa->botoes().size(), 19);
        for (QCommandLinkButton* b : caixa->botoes())
            QVERIFY2(b->sizeHint().width() <= b->width(), qPrintable(b->text()));
        // The longest captions push the box beyond its 212 px default width.
        QVERIFY(caixa->width() > 212);
        // The notices panel starts 8 px after the box, which itself starts 8 px from the window's
        // edge.
        QCOMPARE(janela.panelAvisos->x(), 8 + caixa->width() + 8);
        capturarSePedido(&janela, QStringLiteral("acesso-rapido"));
    }

    void startUpWithoutTheLoginWindowStops()
    {
        // No login hook is installed in this test, so start-up cannot log anyone in.
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        fecharConexoes();
        funcaoConfigINIGravar(QStringLiteral("Outras_Config"), QStringLiteral("ChecaSomConexao"), QStringLiteral("nao"),
            configLocal());
        TformInicial janela;
        QVERIFY(!iniciar(janela));
        // Start-up stops silently, with no message and with no employee logged in.
        QCOMPARE(programa().funcionarioCodigo, 0);
        QVERIFY(amb.plataforma.mensagens.isEmpty());
    }

    void everyQuickAccessButtonIsAMenuEntry()
    {
        Principal pr;
        QVERIFY(pr.iniciada);
        // Each quick-access entry must exist in the dispatcher with the same caption.
        for (const EntradaAcessoRapido& e : entradasAcessoRapido()) {
            QVERIFY2(pr.d()->entrada(e.nome), qPrintable(e.nome));
            QCOMPARE(pr.d()->entrada(e.nome)->legenda, e.legenda);
        }
        // Every module is part of the program now: its entries are enabled.
        QVERIFY(pr.acao("MenuImportarLista")->isEnabled());
        QVERIFY(pr.acao("MenuBalancoReceberPagar")->isEnabled());
        QVERIFY(pr.acao("MenuLocacao")->isEnabled());
        QVERIFY(pr.acao("MenuFilmes")->isEnabled());
        QVERIFY(pr.acao("MenuSair")->isEnabled());
        // MenuSaldoCaixa exists but is not visible.
        QVERIFY(!pr.acao("MenuSaldoCaixa")->isVisible());
        QCOMPARE(pr.acao("MenuLocacao")->shortcut(), QKeySequence(Qt::Key_F2));
        QCOMPARE(pr.acao("MenuFilmes")->shortcut(), QKeySequence(QStringLiteral("Ctrl+F2")));
    }

    void dispatcherChecksThePermissionFirst()
    {
        Principal pr;
        QVERIFY(pr.iniciada);
        bool consultou = false, controle = false;
        // definirAbertura replaces what an entry opens with a flag setter, so the test sees
        // whether the entry got as far as opening.
        pr.d()->definirAbertura(QStringLiteral("MenuConsultarLocacoes"), [&](Despachante&) { consultou = true; });
        pr.d()->definirAbertura(QStringLiteral("MenuControleCaixa"), [&](Despachante&) { controle = true; });
        QVERIFY(pr.acao("MenuConsultarLocacoes")->isEnabled());
        pr.acao("MenuConsultarLocacoes")->trigger();
        // JOAO has no grants; triggering the enabled action gives one refusal and opens neither
        // entry.
        QCOMPARE(pr.p.textos(), QStringList{QStringLiteral("Você não tem permissão para executar esta ação.")});
        QCOMPARE(pr.p.mensagens[0].legenda, QStringLiteral("Vantri Vídeo Vizerido - Mensagem"));
        QVERIFY(!consultou && !controle);
    }

    // Over the whole dispatcher table: every guarded entry refuses an employee without its grants
    // and opens for one with them (register open, picks answered).
    void everyGuardedEntryChecksItsGrants()
    {
        Principal pr;
        QVERIFY(pr.iniciada);
        QString erro;
        // The register is opened first, so entries that need it get past that check; a failure
        // prints the reason.
        QVERIFY2(abrirCaixaControle(Dinheiro(), QStringLiteral("x"), 1, &erro), qPrintable(erro));
        // The client and supplier pickers always report a pick, so picking entries reach their
        // opening.
        ganchos().escolherCliente = [](QWidget*) { return true; };
        ganchos().escolherFornecedor = [](QWidget*) { return true; };
        int guardadas = 0;
        for (const EntradaDespacho& e : tabelaDespacho()) {
            // Entries without actions have no permission check and are skipped.
            if (e.acoes.isEmpty())
                continue;
            ++guardadas;
            bool abriu = false;
            pr.d()->definirAbertura(e.nome, [&abriu](Despachante&) { abriu = true; });
            pr.p.mensagens.clear();
            // First all of the entry's actions are refused, and running the entry must show the
            // refusal and open nothing.
            for (const QString& a : e.acoes)
                QVERIFY(gravarPermissao(pr.joao, a, false));
            pr.d()->executar(e.nome);
            QVERIFY2(!abriu && pr.p.contem(QStringLiteral("Você não tem permissão para executar esta ação.")), qPrintable(e.nome));
            // Then all are granted, and it must open; the messages are printed when it does not.
            for (const QString& a : e.acoes)
                QVERIFY(gravarPermissao(pr.joao, a, true));
            pr.p.mensagens.clear();
            pr.d()->executar(e.nome);
            QVERIFY2(abriu, qPrintable(e.nome + QLatin1Char(' ') + pr.p.textos().join(QLatin1Char('|'))));
            // The grants are revoked again, so the next entry starts from an employee with none.
            for (const QString& a : e.acoes)
                QVERIFY(gravarPermissao(pr.joao, a, false));
        }
        qInfo("%d entradas com permissão", guardadas);
        // The table must hold at least 20 guarded entries.
        QVERIFY(guardadas >= 20);
    }

    void closedRegisterOpensCashControlInstead()
    {
        Principal pr;
        QVERIFY(pr.iniciada);
        bool consultou = false, controle = false;
        pr.d()->definirAbertura(QStringLiteral("MenuConsultarLocacoes"), [&](Despachante&) { consultou = true; });
        pr.d()->definirAbertura(QStringLiteral("MenuControleCaixa"), [&](Despachante&) { controle = true; });
        // Both permissions are granted, but no register has been opened in this test.
        QVERIFY(gravarPermissao(pr.joao, QStringLiteral("PesquisarLocacoes"), true));
        QVERIFY(gravarPermissao(pr.joao, QStringLiteral("ConsultarCaixaControle"), true));
        pr.d()->executar(QStringLiteral("MenuConsultarLocacoes"));
        QCOMPARE(pr.p.mensagens.size(), 1);
        // With the register closed, the consult entry shows this notice and opens cash control
        // instead.
        QVERIFY(pr.p.mensagens[0].texto.startsWith(QStringLiteral("O Caixa encontra-se fechado")));
        QCOMPARE(pr.p.mensagens[0].legenda, QStringLiteral("Mensagem"));
        QVERIFY(controle && !consultou);
    }

    void twoActionsShowTheSecondRefusal()
    {
        Principal pr;
        QVERIFY(pr.iniciada);
        // JOAO holds ConsultarContasReceber only, so the entry's other permission check refuses
        // him.
        QVERIFY(gravarPermissao(pr.joao, QStringLiteral("ConsultarContasReceber"), true));
        pr.d()->definirAbertura(QStringLiteral("MenuBalancoReceberPagar"), [](Despachante&) {});
        pr.d()->executar(QStringLiteral("MenuBalancoReceberPagar"));
        QCOMPARE(pr.p.mensagens.size(), 1);
        // The refusal carries this caption, with its double space, unlike the caption of the
        // single-check refusal at 556.
        QCOMPARE(pr.p.mensagens[0].legenda, QStringLiteral("Vantri Vídeo Vizerido 1.2.0.0 -  Mensagem"));
    }

    void reportEntryShowsTheNoticeThenThePreview()
    {
        Principal pr;
        QVERIFY(pr.iniciada);
        pr.d()->executar(QStringLiteral("RelFilmes"));
        // Two messages: the report notice, then the preview.
        QCOMPARE(pr.p.mensagens.size(), 2);
        QCOMPARE(pr.p.mensagens[0].texto, Despachante::textoAvisoRelatorio());
        QCOMPARE(pr.p.mensagens[0].icone, Icone::Informacao);
        // The preview message names the report file.
        QVERIFY(pr.p.mensagens[1].texto.contains(QStringLiteral("FilmesLista.fr3")));
        // What the report read goes when the preview closes: the catalogue, not open before it, is
        // closed; the prices, open before, are open again.
        QVERIFY(!formBancoExclusivo()->qFilmes->ativo());
        QVERIFY(formBancoExclusivo()->qPrecos->ativo());
    }

    void homePageEntryOpensTheSite()
    {
        Principal pr;
        QVERIFY(pr.iniciada);
        pr.d()->executar(QStringLiteral("MenuPaginaInicial"));
        // The entry opens exactly one address, the program's site.
        QCOMPARE(pr.p.enderecos, QStringList{QStringLiteral("https://www.vantri.com.br")});
    }

    void formSettingsEntryIsAPlaceholder()
    {
        Principal pr;
        QVERIFY(pr.iniciada);
        pr.d()->executar(QStringLiteral("MenuConfiguracoesFormularios"));
        // The entry only shows a fixed text.
        QCOMPARE(pr.p.textos().last(), QStringLiteral("ESPAÇO PARA CONFIGURAR CAMPOS DE PESQUISA PADRÃO, PREENCHIMENTO "
                                                      "AUTOMÁTICO, ETC.\n\nespecifico de cada programa"));
    }

    void userSwitchLogsInAgain()
    {
        Principal pr;
        QVERIFY(pr.iniciada);
        // A switch hook that logs employee 1 in; the dispatcher applies it.
        ganchos().trocarUsuario = [] {
            programa().funcionarioCodigo = 1;
            return true;
        };
        pr.d()->executar(QStringLiteral("MenuTrocaUsuario"));
        QCOMPARE(programa().funcionarioCodigo, 1);
    }

    void userSwitchWithoutTheLoginWindowKeepsTheEmployee()
    {
        Principal pr;
        QVERIFY(pr.iniciada);
        // No switch hook is installed in this test, so JOAO stays logged in.
        pr.d()->executar(QStringLiteral("MenuTrocaUsuario"));
        QCOMPARE(programa().funcionarioCodigo, pr.joao);
    }

    void entryThatPicksARecordOpensOnlyAfterAPick()
    {
        Principal pr;
        QVERIFY(pr.iniciada);
        // The dispatcher asks the database whether the register is open, not the flag.
        QVERIFY(abrirCaixaControle(Dinheiro(), QStringLiteral("teste"), 1, nullptr));
        bool escolheu = false, abriu = false;
        pr.d()->definirAbertura(QStringLiteral("ContasaReceberporCliente"), [&](Despachante&) { abriu = true; });
        QVERIFY(pr.d()->disponivel(QStringLiteral("ContasaReceberporCliente"))); // the client search picks
        // The hook reads escolheu by reference, so each run sees its current value.
        ganchos().escolherCliente = [&](QWidget*) { return escolheu; };
        // The entry has no permission check of its own.
        pr.d()->executar(QStringLiteral("ContasaReceberporCliente"));
        // With no pick, nothing opens and nothing is said.
        QVERIFY(!abriu && pr.p.mensagens.isEmpty());
        escolheu = true;
        pr.d()->executar(QStringLiteral("ContasaReceberporCliente"));
        QVERIFY(abriu);
    }

    void masterPermissionsCannotBeEditedEvenByHimself()
    {
        Principal pr;
        QVERIFY(pr.iniciada);
        // The logged-in employee is set directly to the master.
        programa().funcionarioCodigo = 1;
        // The employee picker answers with employee 1.
        ganchos().escolherFuncionario = [](QWidget*, int* codigo, QString* nome) {
            *codigo = 1;
            *nome = QStringLiteral("FUNCIONARIO PADRAO");
            return true;
        };
        pr.d()->executar(QStringLiteral("MenuPermissesdeFuncionarios"));
        // Even the master gets this refusal when trying to edit his own permissions.
        QCOMPARE(pr.p.textos().last(), QStringLiteral("O funcionário 1 tem que ter direito total sobre o programa, não pode ser modificado!"));
    }
};

// QTEST_MAIN creates the application object and runs the private slots in declaration order. The
// .moc include supplies the meta-object code for a class declared in a .cpp file.
QTEST_MAIN(TstInicial)
#include "tst_inicial.moc"
