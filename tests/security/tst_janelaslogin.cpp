// The login window and the password prompt driven through their real widgets.
#include "base/EnderecoFabricante.h"
#include "base/Programa.h"
#include "base/funcaoConfigINI.h"
#include "db/funcaoQuery.h"
#include "db/funcaoReiniciarPrograma.h"
#include "platform/Ganchos.h"
#include "security/Login.h"
#include "security/funcaoSenha.h"
#include "security/gui/uModuloLogin.h"
#include "security/gui/uModuloPedirSenha.h"
#include "support/AmbienteTeste.h"
#include "support/JanelaTeste.h"
#include "support/PlataformaTeste.h"
#include "widgets/EstiloEdicao.h"
#include "widgets/funcaoCamposPadrao.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Reads the Base palette role, the background the edits use; tests compare it with the two colors
// below to tell which field the focus styling marks.
QColor fundo(QWidget* w) { return w->palette().color(QPalette::Base); }
// Expected backgrounds: verde on the field holding the focus, amarelo on a field that has just
// lost it, as the checks after each Enter show.
const QColor verde(210, 255, 210), amarelo(255, 255, 193);

} // namespace

// Drives the login window and the password prompt through real key and mouse events; each modal
// window is handled by a callback registered before the call that opens it.
class TstJanelasLogin : public QObject {
    Q_OBJECT
    int m_encerrou = 0;

private slots:
    void init()
    {
        m_encerrou = 0;
        // The hook becomes a counter so a test can assert how many times it fired; reset here
        // because init runs before each test.
        ganchos().encerrarPrograma = [this] { ++m_encerrou; };
    }

    void typingNameAndPasswordLogsIn()
    {
        AmbienteTeste amb;
        PlataformaTeste& p = amb.plataforma;
        QVERIFY(amb.ok());
        amb.inserirFuncionario(QStringLiteral("FUNCIONARIO PADRAO"), QStringLiteral("999"));
        const int ana = amb.inserirFuncionario(QStringLiteral("ANA PAULA"), QStringLiteral("XY'Z"));
        // QVERIFY inside the lambda only returns from the lambda, so this flag shows afterwards
        // that every check in it was reached.
        bool passou = false;
        // Registered before executarLogin because that call does not return while the modal window
        // is open; the lambda runs meanwhile and must end it by logging in or cancelling.
        quandoAbrirModal([&](QWidget* w) {
            auto* janela = qobject_cast<TformModuloLogin*>(w);
            QVERIFY(janela);
            QCOMPARE(janela->windowTitle(), QStringLiteral(".:: Vantri Vídeo Vizerido 1.2.0.0 - Login ::."));
            // Two rows were inserted above, so the combo lists both names.
            QCOMPARE(janela->ed_funcionario->count(), 2);
            QCOMPARE(janela->ed_funcionario->itemText(1), QStringLiteral("ANA PAULA"));
            QVERIFY(!janela->TimerAutoLogin->isActive()); // the default password was changed
            QTRY_VERIFY(janela->ed_funcionario->hasFocus() || janela->ed_funcionario->lineEdit()->hasFocus());
            QCOMPARE(fundo(janela->ed_funcionario), verde);
            QCOMPARE(fundo(janela->ed_senha), amarelo);
            // Lowercase typing is raised to capitals and the editable combo settles on the stored
            // name.
            QTest::keyClicks(janela->ed_funcionario->lineEdit(), QStringLiteral("ana paula"));
            QCOMPARE(janela->ed_funcionario->currentText(), QStringLiteral("ANA PAULA"));
            // Enter in the name only moves the focus to the password, and the two colors swap.
            QTest::keyClick(janela->ed_funcionario->lineEdit(), Qt::Key_Return);
            QVERIFY(janela->ed_senha->hasFocus());
            QCOMPARE(fundo(janela->ed_senha), verde);
            QCOMPARE(fundo(janela->ed_funcionario), amarelo);
            QVERIFY(janela->isVisible()); // Enter in the name does not log in
            // Wrong first: the window stays with the focus on the password.
            QTest::keyClicks(janela->ed_senha, QStringLiteral("xyz"));
            QCOMPARE(janela->ed_senha->text(), QStringLiteral("XYZ"));
            QTest::keyClick(janela->ed_senha, Qt::Key_Return);
            QVERIFY(janela->isVisible());
            QVERIFY(p.contem(QStringLiteral("ATENÇÃO: Senha Incorreta!")));
            QVERIFY(janela->ed_senha->hasFocus());
            capturarSePedido(janela, QStringLiteral("login"));
            janela->ed_senha->clear();
            // The apostrophe passes unchanged; after uppercasing this matches the stored password
            // exactly.
            QTest::keyClicks(janela->ed_senha, QStringLiteral("xy'z"));
            QTest::keyClick(janela->ed_senha, Qt::Key_Return);
            passou = true;
        });
        QVERIFY(executarLogin(nullptr, false));
        QVERIFY(passou);
        // A successful login leaves the logged employee's code and name in programa().
        QCOMPARE(programa().funcionarioCodigo, ana);
        QCOMPARE(programa().funcionarioNome, QStringLiteral("ANA PAULA"));
        QCOMPARE(m_encerrou, 0);
        QVERIFY(!QApplication::activeModalWidget());
    }

    void defaultEmployeeLogsInByItself()
    {
        AmbienteTeste amb;
        PlataformaTeste& p = amb.plataforma;
        QVERIFY(amb.ok());
        // Inserted with senhaPadrao(), so no modal callback is needed: the login completes by
        // itself and shows no message.
        amb.inserirFuncionario(QStringLiteral("FUNCIONARIO PADRAO"), senhaPadrao());
        QVERIFY(executarLogin(nullptr, false));
        QCOMPARE(programa().funcionarioCodigo, 1);
        QVERIFY(p.mensagens.isEmpty());
        // A user switch fills the fields but waits for "Entrar".
        programa().funcionarioCodigo = 0;
        quandoAbrirModal([](QWidget* w) {
            auto* janela = qobject_cast<TformModuloLogin*>(w);
            // Must return true; the 60 ms wait that follows and the visible window then show that
            // nothing pressed Entrar automatically.
            QVERIFY(janela->Desabilitar_AutoLogin());
            QCOMPARE(janela->ed_funcionario->currentText(), QStringLiteral("FUNCIONARIO PADRAO"));
            QTest::qWait(60);
            QVERIFY(janela->isVisible());
            // Only this click ends the modal and lets executarLogin return.
            QTest::mouseClick(janela->bntEntrar, Qt::LeftButton);
        });
        QVERIFY(executarLogin(nullptr, true));
        QCOMPARE(programa().funcionarioCodigo, 1);
    }

    // A user switch fills the default employee's password; Enter from the name selects it, so
    // the password typed next replaces it instead of being appended.
    void enterFromTheNameSelectsTheFilledPassword()
    {
        AmbienteTeste b;
        PlataformaTeste& p = b.plataforma;
        QVERIFY(b.ok());
        b.inserirFuncionario(QStringLiteral("FUNCIONARIO PADRAO"), senhaPadrao());
        b.inserirFuncionario(QStringLiteral("RUI"), QStringLiteral("R1"));
        programa().funcionarioCodigo = 0;
        quandoAbrir<TformModuloLogin>([](TformModuloLogin* janela) {
            // A switch pre-fills the password of the default employee while the focus starts on
            // the name.
            QVERIFY(!janela->ed_senha->text().isEmpty()); // filled for the default employee
            QTRY_VERIFY(janela->ed_funcionario->hasFocus() || janela->ed_funcionario->lineEdit()->hasFocus());
            // Selects the whole name so the typed text replaces the prefilled one instead of being
            // appended.
            janela->ed_funcionario->lineEdit()->selectAll();
            QTest::keyClicks(janela->ed_funcionario->lineEdit(), QStringLiteral("rui"));
            QTest::keyClick(janela->ed_funcionario->lineEdit(), Qt::Key_Return);
            QVERIFY(janela->ed_senha->hasFocus());
            QTest::keyClicks(janela->ed_senha, QStringLiteral("r1"));
            // Reads R1 rather than the prefilled password followed by R1, which proves the
            // selection was replaced.
            QCOMPARE(janela->ed_senha->text(), QStringLiteral("R1"));
            QTest::keyClick(janela->ed_senha, Qt::Key_Return);
        });
        QVERIFY(executarLogin(nullptr, true));
        QCOMPARE(programa().funcionarioNome, QStringLiteral("RUI"));
        QVERIFY(p.mensagens.isEmpty());
    }

    void leavingWithoutLogin()
    {
        AmbienteTeste amb;
        PlataformaTeste& p = amb.plataforma;
        QVERIFY(amb.ok());
        amb.inserirFuncionario(QStringLiteral("FUNCIONARIO PADRAO"), QStringLiteral("999"));
        quandoAbrirModal([&](QWidget* w) {
            // Esc and closing the window do not get past the login.
            QTest::keyClick(w, Qt::Key_Escape);
            // close() returns false because the window refuses the close, so it stays visible.
            QVERIFY(!w->close());
            QVERIFY(w->isVisible());
            // Esc and close each record one message, hence two identical entries.
            QCOMPARE(p.textos(), (QStringList{QStringLiteral("Não logado..."), QStringLiteral("Não logado...")}));
            // Cancelar is the way out; it adds the help text checked below as the third message.
            QTest::mouseClick(qobject_cast<TformModuloLogin*>(w)->bntCancelar, Qt::LeftButton);
        });
        QVERIFY(!executarLogin(nullptr, false));
        // A cancelled login returns false and fires the end hook once.
        QCOMPARE(m_encerrou, 1);
        QCOMPARE(p.mensagens.size(), 3);
        QCOMPARE(p.mensagens[2].texto, QStringLiteral("ATENÇÃO: Precisando de ajuda, para qualquer problema, envie um "
                                                      "e-mail para: ")
                + emailSuporte() + QStringLiteral(" - tentaremos responder o mais rápido possível!"));
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(programa().funcionarioCodigo, 0);
    }

    void passwordPrompt()
    {
        AmbienteTeste amb;
        PlataformaTeste& p = amb.plataforma;
        QVERIFY(amb.ok());
        amb.inserirFuncionario(QStringLiteral("FUNCIONARIO PADRAO"), senhaPadrao());
        const int rui = amb.inserirFuncionario(QStringLiteral("RUI"), QStringLiteral("R'1"));
        // Still the default password: authorised without asking.
        amb.logar(1);
        {
            TformModuloPedirSenha janela;
            // Employee 1 still has the default password, so exec returns Accepted with no callback
            // registered; the prompt does not wait for typing.
            QCOMPARE(janela.exec(), int(QDialog::Accepted));
            QVERIFY(janela.autorizado());
        }
        amb.logar(rui);
        quandoAbrirModal([&](QWidget* w) {
            auto* janela = qobject_cast<TformModuloPedirSenha*>(w);
            // The title carries the logged employee's code.
            QCOMPARE(janela->windowTitle(), QStringLiteral("Entre com sua senha... - Funcionário: %1").arg(rui));
            QTRY_VERIFY(janela->ed_senha->hasFocus());
            // The default password is refused for an employee who changed it; only the logged
            // employee's own password is accepted.
            QTest::keyClicks(janela->ed_senha, senhaPadrao());
            QTest::keyClick(janela->ed_senha, Qt::Key_Return);
            QCOMPARE(p.textos(), QStringList{QStringLiteral(
                "ATENÇÃO: Senha inválida. Você precisa digitar a senha do funcionario que estiver logado!")});
            QCOMPARE(p.mensagens[0].icone, Icone::Aviso);
            QVERIFY(janela->isVisible());
            capturarSePedido(janela, QStringLiteral("pedirsenha"));
            janela->ed_senha->clear();
            QTest::keyClicks(janela->ed_senha, QStringLiteral("r'1"));
            QTest::keyClick(janela->ed_senha, Qt::Key_Return);
        });
        // Returns true once the callback enters the right password, apostrophe included.
        QVERIFY(pedirSenhaFuncionarioLogado(nullptr));
        quandoAbrirModal([](QWidget* w) { QTest::mouseClick(qobject_cast<TformModuloPedirSenha*>(w)->bntCancelar, Qt::LeftButton); });
        // Cancelling the prompt makes the same call return false.
        QVERIFY(!pedirSenhaFuncionarioLogado(nullptr));
    }

    void enterMovesToTheNextEdit()
    {
        AmbienteTeste amb(AmbienteTeste::Banco::Nenhum);
        QWidget janela;
        auto* a = new QLineEdit(&janela);
        auto* c = new QComboBox(&janela);
        c->setEditable(true);
        auto* d = new QLineEdit(&janela);
        auto* layout = new QVBoxLayout(&janela);
        // The casts give the braced list a single element type, QWidget*, so the range-for can
        // deduce it.
        for (QWidget* w : {static_cast<QWidget*>(a), static_cast<QWidget*>(c), static_cast<QWidget*>(d)})
            layout->addWidget(w);
        // Installs Enter-moves-on and focus colors on all three children; uppercasing is then
        // applied to the first edit alone.
        AplicarEventosPadrao(&janela, true);
        usarMaiusculas(a);
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        a->setFocus();
        QTest::keyClicks(a, QStringLiteral("joao"));
        QCOMPARE(a->text(), QStringLiteral("JOAO"));
        QTest::keyClick(a, Qt::Key_Return);
        // QTRY_VERIFY polls because the focus move may happen after queued events; an editable
        // combo may pass the focus to its line edit, so both are accepted.
        QTRY_VERIFY(c->hasFocus() || c->lineEdit()->hasFocus());
        QCOMPARE(fundo(c), verde);
        QCOMPARE(fundo(a), amarelo);
        // Sends Enter to whichever widget holds the focus, since for the combo that may be its
        // inner line edit.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(d->hasFocus());
        QCOMPARE(fundo(c), amarelo);
    }

};

// QTEST_MAIN creates a QApplication, which these widget tests need.
QTEST_MAIN(TstJanelasLogin)
#include "tst_janelaslogin.moc"
