// The general settings dialog on a real database and config-local.ini: keys created and saved,
// per-installation boxes written at each click, automatic login, the group name, the
// background picture, edit colours and Enter.
#include "app/ConfiguracoesGerais.h"
#include "app/configAutoLogin.h"
#include "app/gui/uModuloConfig.h"
#include "base/Programa.h"
#include "base/funcaoConfigINI.h"
#include "db/funcaoConfig.h"
#include "db/funcaoQuery.h"
#include "platform/Ganchos.h"
#include "security/AutoLogin.h"
#include "support/AmbienteTeste.h"
#include "support/JanelaTeste.h"
#include "support/PlataformaTeste.h"
#include "widgets/EstiloEdicao.h"
#include "widgets/funcaoCamposPadrao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {
QString valor(const QString& chave)
{
    // Fetches the VALOR stored under one CHAVE through a parameterised query, so the tests compare
    // saved settings as text, such as "true" or "false" for the boxes.
    return funcaoValorQuery(QStringLiteral("SELECT VALOR FROM CONFIGURACOES WHERE CHAVE = ?"), {chave});
}
// Counts every row of CONFIGURACOES; comparing it before opening, after opening and after
// confirming shows which step created rows and that saving added none.
int linhas() { return funcaoValorQuery(QStringLiteral("SELECT COUNT(*) FROM CONFIGURACOES")).toInt(); }
// Reads one key of one section from config-local.ini, the file that holds the per-installation
// boxes and the automatic login.
QString ini(const QString& secao, const QString& chave) { return funcaoConfigINILer(secao, chave, configLocal()); }

} // namespace

// Each slot builds its own AmbienteTeste before any dialog, so what a dialog loads comes from that
// slot's database and config-local.ini; the first slot checks that the table starts empty.
class TstConfiguracoesGerais : public QObject {
    Q_OBJECT
private slots:
    // Opens the dialog on an empty table, checks its tabs and default boxes, confirms, and then
    // checks the single message, the key count and the stored values.
    void abrirEConfirmarComTabelaVazia()
    {
        AmbienteTeste amb;
        PlataformaTeste& p = amb.plataforma;
        // If the environment could not be built, the slot stops here with the environment's own
        // error text.
        QVERIFY2(amb.ok(), qPrintable(amb.erro()));
        // An empty table here means every row counted below was created by opening the dialog.
        QCOMPARE(linhas(), 0);
        TformModuloConfig w;
        QCOMPARE(w.windowTitle(), QStringLiteral(".:: Configurações Gerais do Sistema ::."));
        QCOMPARE(w.PageControlPadroes->currentIndex(), 0);
        QCOMPARE(w.PageControlPadroes->count(), 3);
        QCOMPARE(w.PageControlPadroes->tabText(2), QStringLiteral("Cadastros (Clientes, Fornecedores, Funcionarios)"));
        // Opening creates every key the dialog shows.
        const int chaves = int(camposConfiguracoesGerais().size()) + 2;
        // The expected count is the field list's size plus two rows outside that list, so a field
        // added to camposConfiguracoesGerais raises the expected count with it; with 40 fields, 42
        // rows are expected.
        QCOMPARE(linhas(), chaves);
        // Sound and backup boxes are on when config-local.ini says nothing.
        QVERIFY(w.ChecaSomBemVindo->isChecked() && w.ChecaSomConexao->isChecked() && w.ChecaPeguntarBackup->isChecked());
        // Menu buttons and automatic login start off, unlike the sound and backup boxes.
        QVERIFY(!w.formPrincipal_MENU_BOTOES->isChecked() && !w.ChecaAutoLogin->isChecked());
        QVERIFY(!w.checkAceitarDuplicidadeDocFin->isChecked());

        w.show();
        // The loop below captures each tab, so it waits until the window is actually on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        for (int i = 0; i < 3; ++i) {
            w.PageControlPadroes->setCurrentIndex(i);
            // One capture per tab, named config0, config1 and config2.
            capturarSePedido(&w, QStringLiteral("config%1").arg(i));
        }
        // Confirming must close the dialog as Accepted and show exactly one informational message.
        w.bntConfirmar->click();
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(p.mensagens.size(), 1);
        QCOMPARE(p.mensagens[0].icone, Icone::Informacao);
        QCOMPARE(p.mensagens[0].legenda, QStringLiteral("Vantri Vídeo Vizerido - Mensagem"));
        QCOMPARE(p.mensagens[0].texto, QStringLiteral("Suas preferências foram salvas com sucesso!"));
        // The count is unchanged after saving, so confirming updates the rows that opening
        // created; the loop then checks that each listed key appears exactly once.
        QCOMPARE(linhas(), chaves);
        for (const CampoConfiguracao& c : camposConfiguracoesGerais())
            QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT COUNT(*) FROM CONFIGURACOES WHERE CHAVE = ?"), {c.chave}),
                QStringLiteral("1"));
        // Unticked boxes reach the table as the text "false".
        QCOMPARE(valor(QStringLiteral("formPrincipal_MENU_BOTOES")), QStringLiteral("false"));
        QCOMPARE(valor(QStringLiteral("formPrincipal_AVISOS")), QStringLiteral("false"));
        // The duplication box is kept in config-local.ini as "sim" or "nao", not in the table, and
        // it is written on confirm.
        QCOMPARE(ini(QStringLiteral("Outras_Config"), QStringLiteral("AceitarDuplicidadeDocFin")), QStringLiteral("nao"));
        // Sound boxes are written only when clicked.
        QVERIFY(ini(QStringLiteral("Outras_Config"), QStringLiteral("ChecaSomBemVindo")).isEmpty());
    }

    // Values written before opening must appear in the widgets; edits must reach the table through
    // confirmar; a cancelled second dialog must leave the table as the first one saved it.
    void valoresIdaEVolta()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        funcaoAtualizaConfig(QStringLiteral("NOME/RAZÃO SOCIAL"), QStringLiteral("formClientesPesquisa_CAMPO"));
        funcaoAtualizaConfig(QStringLiteral("SP"), QStringLiteral("formClientesCadastro_ESTADO"));
        funcaoAtualizaConfig(QStringLiteral("Centro"), QStringLiteral("formFornecedoresCadastro_BAIRRO"));
        funcaoAtualizaConfig(QStringLiteral("PAG_XYZ"), QStringLiteral("formPagar_CAMPO_ORDEM")); // typed by hand
        funcaoAtualizaConfig(QStringLiteral("true"), QStringLiteral("formPrincipal_AVISOS"));
        funcaoConfigINIGravar(QStringLiteral("Outras_Config"), QStringLiteral("AceitarDuplicidadeDocFin"), QStringLiteral("sim"), configLocal());
        funcaoConfigINIGravar(QStringLiteral("Outras_Config"), QStringLiteral("ChecaSomConexao"), QStringLiteral("nao"), configLocal());

        TformModuloConfig w;
        // campo finds a field's widget by its configuration key; qobject_cast yields null when
        // that widget is of a different type.
        auto combo = [&w](const char* k) { return qobject_cast<QComboBox*>(w.campo(QString::fromLatin1(k))); };
        auto edit = [&w](const char* k) { return qobject_cast<QLineEdit*>(w.campo(QString::fromLatin1(k))); };
        QCOMPARE(combo("formClientesPesquisa_CAMPO")->currentText(), QStringLiteral("NOME/RAZÃO SOCIAL"));
        // The state combo offers 27 entries, and the stored "SP" is selected among them.
        QCOMPARE(combo("formClientesCadastro_ESTADO")->count(), 27);
        QCOMPARE(combo("formClientesCadastro_ESTADO")->currentText(), QStringLiteral("SP"));
        QCOMPARE(combo("formPagar_CAMPO_ORDEM")->currentText(), QStringLiteral("PAG_XYZ"));
        QCOMPARE(edit("formFornecedoresCadastro_BAIRRO")->text(), QStringLiteral("Centro"));
        QVERIFY(w.formPrincipal_AVISOS->isChecked());
        QVERIFY(w.checkAceitarDuplicidadeDocFin->isChecked());
        QVERIFY(!w.ChecaSomConexao->isChecked() && w.ChecaSomBemVindo->isChecked());

        combo("formClientesCadastro_ESTADO")->setCurrentText(QStringLiteral("RJ"));
        combo("formClientesCadastro_CASA")->setCurrentText(QStringLiteral("ALUGADA"));
        edit("formFuncionariosCadastro_FUNCAO")->setText(QStringLiteral("ATENDENTE"));
        w.formPrincipal_MENU_BOTOES->setChecked(true);
        w.formPrincipal_AVISOS->setChecked(false);
        w.checkAceitarDuplicidadeDocFin->setChecked(false);
        // confirmar is called directly instead of clicking, so only the saved values are checked
        // here, not the dialog's result.
        w.confirmar();
        QCOMPARE(valor(QStringLiteral("formClientesCadastro_ESTADO")), QStringLiteral("RJ"));
        QCOMPARE(valor(QStringLiteral("formClientesCadastro_CASA")), QStringLiteral("ALUGADA"));
        QCOMPARE(valor(QStringLiteral("formFuncionariosCadastro_FUNCAO")), QStringLiteral("ATENDENTE"));
        // Fields left untouched are saved with the values they were loaded with.
        QCOMPARE(valor(QStringLiteral("formPagar_CAMPO_ORDEM")), QStringLiteral("PAG_XYZ"));
        QCOMPARE(valor(QStringLiteral("formClientesPesquisa_CAMPO")), QStringLiteral("NOME/RAZÃO SOCIAL"));
        QCOMPARE(valor(QStringLiteral("formPrincipal_MENU_BOTOES")), QStringLiteral("true"));
        QCOMPARE(valor(QStringLiteral("formPrincipal_AVISOS")), QStringLiteral("false"));
        QCOMPARE(ini(QStringLiteral("Outras_Config"), QStringLiteral("AceitarDuplicidadeDocFin")), QStringLiteral("nao"));

        // Cancelling keeps the table as it was.
        TformModuloConfig c;
        // A second dialog loads ATENDENTE, which the first one saved, and gets a different value
        // that must not be kept.
        qobject_cast<QLineEdit*>(c.campo(QStringLiteral("formFuncionariosCadastro_FUNCAO")))->setText(QStringLiteral("GERENTE"));
        // Cancelling closes the dialog as Rejected without writing, so the table still holds the
        // earlier value.
        c.bntCancelar->click();
        QCOMPARE(c.result(), int(QDialog::Rejected));
        QCOMPARE(valor(QStringLiteral("formFuncionariosCadastro_FUNCAO")), QStringLiteral("ATENDENTE"));
    }

    // The sound and backup boxes write config-local.ini at each click, without confirm, and
    // rejecting the dialog afterwards does not undo them.
    void caixasDoArquivoLocalGravadasACadaClique()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        TformModuloConfig w;
        w.show();
        // Mouse clicks need a shown, exposed window.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QList<QPair<QCheckBox*, QString>> caixas = {{w.ChecaSomBemVindo, QStringLiteral("ChecaSomBemVindo")},
            {w.ChecaSomConexao, QStringLiteral("ChecaSomConexao")}, {w.ChecaPeguntarBackup, QStringLiteral("ChecaPeguntarBackup")}};
        for (const auto& [caixa, chave] : caixas) {
            // Clicks six pixels from the left edge, halfway down, on the box itself; the boxes
            // start ticked, so the first click writes "nao" and the second writes "sim".
            QTest::mouseClick(caixa, Qt::LeftButton, {}, QPoint(6, caixa->height() / 2));
            QCOMPARE(ini(QStringLiteral("Outras_Config"), chave), QStringLiteral("nao"));
            QTest::mouseClick(caixa, Qt::LeftButton, {}, QPoint(6, caixa->height() / 2));
            QCOMPARE(ini(QStringLiteral("Outras_Config"), chave), QStringLiteral("sim"));
        }
        // A third click leaves the connection sound off; after reject, a new dialog still reads it
        // off, which proves the click alone saved it.
        QTest::mouseClick(w.ChecaSomConexao, Qt::LeftButton, {}, QPoint(6, w.ChecaSomConexao->height() / 2));
        w.reject();
        TformModuloConfig outra;
        QVERIFY(!outra.ChecaSomConexao->isChecked());
        QVERIFY(outra.ChecaSomBemVindo->isChecked());
    }

    // Loads a stored automatic login, changes employee, enables and disables it again, and checks
    // after each step what config-local.ini holds and what the widgets show.
    void autoLogin()
    {
        AmbienteTeste amb;
        PlataformaTeste& p = amb.plataforma;
        QVERIFY(amb.ok());
        amb.inserirFuncionario(QStringLiteral("JOAO"));
        amb.inserirFuncionario(QStringLiteral("MARIA"));
        for (const auto& [k, v] : {std::pair{"Habilitado", "sim"}, {"Funcionario", "MARIA"}, {"Senha", "segredo"}})
            funcaoConfigINIGravar(QStringLiteral("Auto_Login"), QString::fromLatin1(k), QString::fromLatin1(v), configLocal());

        TformModuloConfig w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.ChecaAutoLogin->isChecked());
        // The name combo lists the employees from the database, not only the stored one.
        QCOMPARE(w.ed_funcionario_nome->count(), 2);
        QCOMPARE(w.ed_funcionario_nome->itemText(0), QStringLiteral("JOAO"));
        QCOMPARE(w.ed_funcionario_nome->currentText(), QStringLiteral("MARIA"));
        QCOMPARE(w.ed_funcionario_senha->text(), QStringLiteral("SEGREDO")); // a password field shows capitals
        QCOMPARE(w.ed_funcionario_senha->echoMode(), QLineEdit::Password);

        // Another employee is kept only with his own password, and the password itself never
        // reaches the file: a token stands in for it.
        w.ed_funcionario_nome->setFocus();
        // Up selects JOAO while the field still holds MARIA's password, so the dialog warns once,
        // unticks the box, writes Habilitado as "nao" and moves focus to the password field.
        QTest::keyClick(w.ed_funcionario_nome, Qt::Key_Up);
        QCOMPARE(p.textos(), QStringList{QStringLiteral("ATENÇÃO: Senha Incorreta!")});
        QVERIFY(!w.ChecaAutoLogin->isChecked());
        QCOMPARE(ini(QStringLiteral("Auto_Login"), QStringLiteral("Habilitado")), QStringLiteral("nao"));
        QVERIFY(w.ed_funcionario_senha->hasFocus());
        QTest::keyClicks(w.ed_funcionario_senha, QStringLiteral("123"));
        QTest::keyClick(w.ed_funcionario_senha, Qt::Key_Return);
        QCOMPARE(ini(QStringLiteral("Auto_Login"), QStringLiteral("Habilitado")), QStringLiteral("nao")); // box still off
        // Ticking the box with a matching password writes the employee, "**" in place of the
        // password, and a non-empty Token.
        QTest::mouseClick(w.ChecaAutoLogin, Qt::LeftButton, {}, QPoint(6, w.ChecaAutoLogin->height() / 2));
        QVERIFY(w.ChecaAutoLogin->isChecked());
        QCOMPARE(ini(QStringLiteral("Auto_Login"), QStringLiteral("Habilitado")), QStringLiteral("sim"));
        QCOMPARE(ini(QStringLiteral("Auto_Login"), QStringLiteral("Funcionario")), QStringLiteral("JOAO"));
        QCOMPARE(ini(QStringLiteral("Auto_Login"), QStringLiteral("Senha")), QStringLiteral("**"));
        QVERIFY(!ini(QStringLiteral("Auto_Login"), QStringLiteral("Token")).isEmpty());
        {
            // Reads the raw bytes of config-local.ini, so no password typed in this slot may
            // appear in the file anywhere, whatever the key.
            QFile f(programa().arquivo(configLocal()));
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray conteudo = f.readAll();
            QVERIFY(!conteudo.contains("=123"));
            QVERIFY(!conteudo.contains("segredo"));
        }

        // Unticking writes "nao", replaces both the employee and the password with "**", and
        // empties the password field.
        QTest::mouseClick(w.ChecaAutoLogin, Qt::LeftButton, {}, QPoint(6, w.ChecaAutoLogin->height() / 2));
        QVERIFY(!w.ChecaAutoLogin->isChecked());
        QCOMPARE(ini(QStringLiteral("Auto_Login"), QStringLiteral("Habilitado")), QStringLiteral("nao"));
        QCOMPARE(ini(QStringLiteral("Auto_Login"), QStringLiteral("Funcionario")), QStringLiteral("**"));
        QCOMPARE(ini(QStringLiteral("Auto_Login"), QStringLiteral("Senha")), QStringLiteral("**"));
        QVERIFY(w.ed_funcionario_senha->text().isEmpty());
        // Typing with the box off keeps nothing.
        QTest::keyClicks(w.ed_funcionario_senha, QStringLiteral("x"));
        QCOMPARE(ini(QStringLiteral("Auto_Login"), QStringLiteral("Senha")), QStringLiteral("**"));

        // A new dialog over the unticked state shows no employee and no password.
        TformModuloConfig outra;
        QVERIFY(!outra.ChecaAutoLogin->isChecked());
        QVERIFY(outra.ed_funcionario_nome->currentText().isEmpty());
        QVERIFY(outra.ed_funcionario_senha->text().isEmpty());
    }

    // Ticking the box keeps automatic login only with the chosen employee's own password; the
    // box never stays ticked over nothing kept.
    void autoLoginSoComASenhaCerta_data()
    {
        // Columns: the password typed for LIA, whether a stored login for LIA exists and the test
        // then moves to JOAO, and whether the box should end up ticked.
        QTest::addColumn<QString>("digitada");
        QTest::addColumn<bool>("trocarFuncionario");
        QTest::addColumn<bool>("aceita");
        QTest::newRow("small letters become capitals") << QStringLiteral("s3nha") << false << true;
        QTest::newRow("wrong password") << QStringLiteral("ERRADA") << false << false;
        // With a stored login for LIA the field shows "**"; moving to JOAO without typing must be
        // refused.
        QTest::newRow("another employee while the field shows **") << QString() << true << false;
    }

    void autoLoginSoComASenhaCerta()
    {
        QFETCH(QString, digitada);
        QFETCH(bool, trocarFuncionario);
        QFETCH(bool, aceita);
        AmbienteTeste b;
        PlataformaTeste& p = b.plataforma;
        QVERIFY(b.ok());
        b.inserirFuncionario(QStringLiteral("JOAO"));
        // LIA is given the password S3NHA, while JOAO is inserted without one being passed.
        b.inserirFuncionario(QStringLiteral("LIA"), QStringLiteral("S3NHA"));
        // Only the switching row starts from an enabled login for LIA.
        if (trocarFuncionario)
            QVERIFY(gravarAutoLoginHabilitado(QStringLiteral("LIA"), QStringLiteral("S3NHA")));
        // The token is read before the dialog opens, so the switching row can check afterwards
        // that it no longer validates.
        const QString tokenAntes = ini(QStringLiteral("Auto_Login"), QStringLiteral("Token"));

        TformModuloConfig w;
        // ativar must report the dialog as active before any keys are sent to it.
        QVERIFY(ativar(&w));
        if (trocarFuncionario) {
            QCOMPARE(w.ed_funcionario_senha->text(), QStringLiteral("**"));
            w.ed_funcionario_nome->setFocus();
            QTest::keyClick(w.ed_funcionario_nome, Qt::Key_Up); // LIA -> JOAO
        } else {
            // Ticked first: the dialog waits for the name and the password.
            QTest::mouseClick(w.ChecaAutoLogin, Qt::LeftButton, {}, QPoint(6, w.ChecaAutoLogin->height() / 2));
            // Ticking before any choice shows no message and moves focus to the name combo.
            QVERIFY(p.mensagens.isEmpty());
            QVERIFY(w.ed_funcionario_nome->hasFocus());
            // Each choice in the combo moves focus to the password field; the test returns to the
            // combo to go one more item down, to LIA.
            QTest::keyClick(w.ed_funcionario_nome, Qt::Key_Down); // JOAO: now the password
            QVERIFY(w.ed_funcionario_senha->hasFocus());
            w.ed_funcionario_nome->setFocus();
            QTest::keyClick(w.ed_funcionario_nome, Qt::Key_Down);
            QCOMPARE(w.ed_funcionario_nome->currentText(), QStringLiteral("LIA"));
            QVERIFY(w.ed_funcionario_senha->hasFocus());
            QTest::keyClicks(w.ed_funcionario_senha, digitada);
            QTest::keyClick(w.ed_funcionario_senha, Qt::Key_Return);
        }
        // The ticked box and Habilitado in config-local.ini must agree with the expected result.
        QCOMPARE(w.ChecaAutoLogin->isChecked(), aceita);
        QCOMPARE(ini(QStringLiteral("Auto_Login"), QStringLiteral("Habilitado")), aceita ? QStringLiteral("sim") : QStringLiteral("nao"));
        if (aceita) {
            QVERIFY(p.mensagens.isEmpty());
            QCOMPARE(w.ed_funcionario_senha->text(), QStringLiteral("S3NHA"));
            QCOMPARE(ini(QStringLiteral("Auto_Login"), QStringLiteral("Funcionario")), QStringLiteral("LIA"));
            // conferirTokenAutoLogin gives a value above zero for the token just written.
            QVERIFY(conferirTokenAutoLogin(ini(QStringLiteral("Auto_Login"), QStringLiteral("Token"))) > 0);
        } else {
            QCOMPARE(p.textos(), QStringList{QStringLiteral("ATENÇÃO: Senha Incorreta!")});
            QCOMPARE(p.mensagens[0].icone, Icone::Aviso);
            QVERIFY(w.ed_funcionario_senha->hasFocus());
            if (trocarFuncionario)
                QCOMPARE(conferirTokenAutoLogin(tokenAntes), 0); // the previous employee's login is gone too
        }
    }

    // The group name next to the code field follows the code as it is typed, with no message for a
    // code that is not found.
    void nomeDoGrupo()
    {
        AmbienteTeste amb;
        PlataformaTeste& p = amb.plataforma;
        QVERIFY(amb.ok());
        // The group is inserted directly with code 3, and that code is stored as the setting, so
        // the dialog shows OURO on opening.
        QVERIFY(funcaoExecutaQuery(QStringLiteral("INSERT INTO CLIENTES_GRUPO (CLI_GRUPO_ID, CLI_GRUPO_NOME) VALUES (3, 'OURO')")));
        funcaoAtualizaConfig(QStringLiteral("3"), QStringLiteral("formClientesCadastro_GRUPO"));
        TformModuloConfig w;
        QCOMPARE(w.ed_grupo_nome->text(), QStringLiteral("OURO"));
        auto* codigo = qobject_cast<QLineEdit*>(w.campo(QStringLiteral("formClientesCadastro_GRUPO")));
        codigo->setText(QStringLiteral("4"));
        QCOMPARE(w.ed_grupo_nome->text(), QString());
        // Text that starts with 3 but carries more than the code finds no group and clears the
        // name.
        codigo->setText(QStringLiteral("3' OR '1'='1"));
        QCOMPARE(w.ed_grupo_nome->text(), QString());
        // A leading space is still read as code 3, so the name comes back.
        codigo->setText(QStringLiteral(" 3"));
        QCOMPARE(w.ed_grupo_nome->text(), QStringLiteral("OURO"));
        QVERIFY(p.mensagens.isEmpty());
    }

    // A file chosen through the platform prompt is copied to the background path, the hook is
    // called once and the dialog shows the new picture.
    void imagemDeFundoTrocada()
    {
        AmbienteTeste amb;
        PlataformaTeste& p = amb.plataforma;
        QVERIFY(amb.ok());
        int recarregou = 0;
        // The hook only counts its calls, so each slot checks how many times the background was
        // reloaded.
        ganchos().aoTrocarImagemFundo = [&recarregou] { ++recarregou; };
        const QString origem = QDir(amb.pasta()).filePath(QStringLiteral("nova.jpg"));
        // A real 64 by 48 JPG is written so that the chosen file can be loaded as a picture.
        QImage img(64, 48, QImage::Format_RGB32);
        img.fill(Qt::darkCyan);
        QVERIFY(img.save(origem, "JPG"));

        TformModuloConfig w;
        QVERIFY(w.ImagemFundoWeb->pixmap().isNull());
        // Each click takes the next queued path as the file chosen in the prompt.
        p.arquivos.enqueue(origem);
        w.bntTrocarImagem->click();
        QCOMPARE(p.textos(), QStringList{QStringLiteral("Imagem alterada com sucesso!")});
        QCOMPARE(p.mensagens[0].icone, Icone::Informacao);
        QCOMPARE(recarregou, 1);
        QFile a(origem), c(caminhoImagemFundo());
        QVERIFY(a.open(QIODevice::ReadOnly) && c.open(QIODevice::ReadOnly));
        // Byte equality with the source shows the file was copied as it is, not saved again from
        // the loaded picture.
        QCOMPARE(c.readAll(), a.readAll());
        QVERIFY(!w.ImagemFundoWeb->pixmap().isNull());
        capturarSePedido(&w, QStringLiteral("configImagem"));
    }

    // Two clicks, one with an empty path and one with a missing file, must show no message, call
    // no hook and create no background file.
    void imagemCanceladaOuAusenteNaoMudaNada()
    {
        AmbienteTeste amb;
        PlataformaTeste& p = amb.plataforma;
        QVERIFY(amb.ok());
        int recarregou = 0;
        ganchos().aoTrocarImagemFundo = [&recarregou] { ++recarregou; };
        TformModuloConfig w;
        p.arquivos.enqueue(QString());
        w.bntTrocarImagem->click();
        p.arquivos.enqueue(QDir(amb.pasta()).filePath(QStringLiteral("nao_existe.jpg")));
        w.bntTrocarImagem->click();
        QVERIFY(p.mensagens.isEmpty());
        QCOMPARE(recarregou, 0);
        QVERIFY(!QFile::exists(caminhoImagemFundo()));
    }

    // A directory placed at the background path with ".novo" added makes the change fail; the
    // error message appears, the current picture stays in place and the hook is not called.
    void copiaQueFalhaMantemAImagemAtual()
    {
        AmbienteTeste amb;
        PlataformaTeste& p = amb.plataforma;
        QVERIFY(amb.ok());
        int recarregou = 0;
        ganchos().aoTrocarImagemFundo = [&recarregou] { ++recarregou; };
        QImage img(64, 48, QImage::Format_RGB32);
        img.fill(Qt::darkCyan);
        QVERIFY(img.save(caminhoImagemFundo(), "JPG"));
        // The chosen file is a copy of the current background, so the failure comes only from the
        // blocked path.
        QVERIFY(QFile::copy(caminhoImagemFundo(), caminhoImagemFundo() + QStringLiteral(".x")));
        TformModuloConfig w;
        QVERIFY(QDir().mkpath(caminhoImagemFundo() + QStringLiteral(".novo")));
        p.arquivos.enqueue(caminhoImagemFundo() + QStringLiteral(".x"));
        w.bntTrocarImagem->click();
        QCOMPARE(p.textos(), QStringList{QStringLiteral("Falha ao selecionar imagem! Tente novamente!")});
        QCOMPARE(p.mensagens[0].icone, Icone::Erro);
        QVERIFY(QFile::exists(caminhoImagemFundo()));
        QCOMPARE(recarregou, 0);
    }

    // Fields change colour when they gain or lose focus, and Enter moves to the next field instead
    // of confirming the dialog.
    void coresEEnter()
    {
        AmbienteTeste amb;
        PlataformaTeste& p = amb.plataforma;
        QVERIFY(amb.ok());
        TformModuloConfig w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The window is activated so that setFocus actually gives focus; QTRY_VERIFY waits for it.
        w.activateWindow();
        w.PageControlPadroes->setCurrentIndex(2);
        auto* bairro = w.campo(QStringLiteral("formClientesCadastro_BAIRRO"));
        auto* cep = w.campo(QStringLiteral("formClientesCadastro_CEP"));
        QCOMPARE(cep->palette().color(QPalette::Base), corCampoRepouso());
        bairro->setFocus();
        QTRY_VERIFY(bairro->hasFocus());
        QCOMPARE(bairro->palette().color(QPalette::Base), corCampoFoco());
        // Enter moves focus from BAIRRO to CEP, and the two fields swap colours.
        QTest::keyClick(bairro, Qt::Key_Return);
        QVERIFY(cep->hasFocus());
        QCOMPARE(bairro->palette().color(QPalette::Base), corCampoRepouso());
        QCOMPARE(cep->palette().color(QPalette::Base), corCampoFoco());
        QVERIFY(w.isVisible()); // Enter does not confirm the dialog
        QVERIFY(p.mensagens.isEmpty());
    }
};

QTEST_MAIN(TstConfiguracoesGerais)
#include "tst_configuracoesGerais.moc"
