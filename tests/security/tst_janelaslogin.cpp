// The login window and the password prompt driven through their real widgets.
#include "base/EnderecoFabricante.h"
#include "base/Programa.h"
#include "base/funcaoConfigINI.h"
#include "db/funcaoQuery.h"
#include "db/funcaoReiniciarPrograma.h"
#include "security/Login.h"
#include "security/funcaoSenha.h"
#include "security/gui/uModuloLogin.h"
#include "security/gui/uModuloPedirSenha.h"
#include "security/gui/uModuloPermissoes.h"
#include "support/BancoTeste.h"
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
void naProximaJanela(std::function<void(QWidget*)> passo)
{
    QTimer::singleShot(0, qApp, [passo] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible()) {
            naProximaJanela(passo);
            return;
        }
        passo(w);
    });
}

QColor fundo(QWidget* w) { return w->palette().color(QPalette::Base); }
const QColor verde(210, 255, 210), amarelo(255, 255, 193);

} // namespace

class TstJanelasLogin : public QObject {
    Q_OBJECT
    int m_encerrou = 0;

private slots:
    void init()
    {
        m_encerrou = 0;
        acaoEncerrarPrograma() = [this] { ++m_encerrou; };
        ganchosLogin() = GanchosLogin{};
    }

    void typingNameAndPasswordLogsIn()
    {
        PlataformaTeste p;
        BancoTeste b;
        QVERIFY(b.ok());
        b.inserirFuncionario(QStringLiteral("FUNCIONARIO PADRAO"), QStringLiteral("999"));
        const int ana = b.inserirFuncionario(QStringLiteral("ANA PAULA"), QStringLiteral("XY'Z"));
        bool passou = false;
        naProximaJanela([&](QWidget* w) {
            auto* janela = qobject_cast<TformModuloLogin*>(w);
            QVERIFY(janela);
            QCOMPARE(janela->windowTitle(), QStringLiteral(".:: Vantri Vídeo Vizerido 1.2.0.0 - Login ::."));
            QCOMPARE(janela->ed_funcionario->count(), 2);
            QCOMPARE(janela->ed_funcionario->itemText(1), QStringLiteral("ANA PAULA"));
            QVERIFY(!janela->TimerAutoLogin->isActive()); // the default password was changed
            QTRY_VERIFY(janela->ed_funcionario->hasFocus() || janela->ed_funcionario->lineEdit()->hasFocus());
            QCOMPARE(fundo(janela->ed_funcionario), verde);
            QCOMPARE(fundo(janela->ed_senha), amarelo);
            QTest::keyClicks(janela->ed_funcionario->lineEdit(), QStringLiteral("ana paula"));
            QCOMPARE(janela->ed_funcionario->currentText(), QStringLiteral("ANA PAULA"));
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
            QTest::keyClicks(janela->ed_senha, QStringLiteral("xy'z"));
            QTest::keyClick(janela->ed_senha, Qt::Key_Return);
            passou = true;
        });
        QVERIFY(executarLogin(nullptr, false));
        QVERIFY(passou);
        QCOMPARE(programa().funcionarioCodigo, ana);
        QCOMPARE(programa().funcionarioNome, QStringLiteral("ANA PAULA"));
        QCOMPARE(m_encerrou, 0);
        QVERIFY(!QApplication::activeModalWidget());
    }

    void defaultEmployeeLogsInByItself()
    {
        PlataformaTeste p;
        BancoTeste b;
        QVERIFY(b.ok());
        b.inserirFuncionario(QStringLiteral("FUNCIONARIO PADRAO"), senhaPadrao());
        QVERIFY(executarLogin(nullptr, false));
        QCOMPARE(programa().funcionarioCodigo, 1);
        QVERIFY(p.mensagens.isEmpty());
        // A user switch fills the fields but waits for "Entrar".
        programa().funcionarioCodigo = 0;
        naProximaJanela([](QWidget* w) {
            auto* janela = qobject_cast<TformModuloLogin*>(w);
            QVERIFY(janela->Desabilitar_AutoLogin());
            QCOMPARE(janela->ed_funcionario->currentText(), QStringLiteral("FUNCIONARIO PADRAO"));
            QTest::qWait(60);
            QVERIFY(janela->isVisible());
            QTest::mouseClick(janela->bntEntrar, Qt::LeftButton);
        });
        QVERIFY(executarLogin(nullptr, true));
        QCOMPARE(programa().funcionarioCodigo, 1);
    }

    void leavingWithoutLogin()
    {
        PlataformaTeste p;
        BancoTeste b;
        QVERIFY(b.ok());
        b.inserirFuncionario(QStringLiteral("FUNCIONARIO PADRAO"), QStringLiteral("999"));
        naProximaJanela([&](QWidget* w) {
            // Esc and closing the window do not get past the login.
            QTest::keyClick(w, Qt::Key_Escape);
            QVERIFY(!w->close());
            QVERIFY(w->isVisible());
            QCOMPARE(p.textos(), (QStringList{QStringLiteral("Não logado..."), QStringLiteral("Não logado...")}));
            QTest::mouseClick(qobject_cast<TformModuloLogin*>(w)->bntCancelar, Qt::LeftButton);
        });
        QVERIFY(!executarLogin(nullptr, false));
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
        PlataformaTeste p;
        BancoTeste b;
        QVERIFY(b.ok());
        b.inserirFuncionario(QStringLiteral("FUNCIONARIO PADRAO"), senhaPadrao());
        const int rui = b.inserirFuncionario(QStringLiteral("RUI"), QStringLiteral("R'1"));
        // Still the default password: authorised without asking.
        b.logar(1);
        {
            TformModuloPedirSenha janela;
            QCOMPARE(janela.exec(), int(QDialog::Accepted));
            QVERIFY(janela.autorizado());
        }
        b.logar(rui);
        naProximaJanela([&](QWidget* w) {
            auto* janela = qobject_cast<TformModuloPedirSenha*>(w);
            QCOMPARE(janela->windowTitle(), QStringLiteral("Entre com sua senha... - Funcionário: %1").arg(rui));
            QTRY_VERIFY(janela->ed_senha->hasFocus());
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
        QVERIFY(pedirSenhaFuncionarioLogado(nullptr));
        naProximaJanela([](QWidget* w) { QTest::mouseClick(qobject_cast<TformModuloPedirSenha*>(w)->bntCancelar, Qt::LeftButton); });
        QVERIFY(!pedirSenhaFuncionarioLogado(nullptr));
    }

    void enterMovesToTheNextEdit()
    {
        QWidget janela;
        auto* a = new QLineEdit(&janela);
        auto* c = new QComboBox(&janela);
        c->setEditable(true);
        auto* d = new QLineEdit(&janela);
        auto* layout = new QVBoxLayout(&janela);
        for (QWidget* w : {static_cast<QWidget*>(a), static_cast<QWidget*>(c), static_cast<QWidget*>(d)})
            layout->addWidget(w);
        AplicarEventosPadrao(&janela, true);
        usarMaiusculas(a);
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        a->setFocus();
        QTest::keyClicks(a, QStringLiteral("joao"));
        QCOMPARE(a->text(), QStringLiteral("JOAO"));
        QTest::keyClick(a, Qt::Key_Return);
        QTRY_VERIFY(c->hasFocus() || c->lineEdit()->hasFocus());
        QCOMPARE(fundo(c), verde);
        QCOMPARE(fundo(a), amarelo);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(d->hasFocus());
        QCOMPARE(fundo(c), amarelo);
    }

    void permissionEditorPicture()
    {
        if (qEnvironmentVariableIsEmpty("VV_CAPTURAS"))
            QSKIP("only when taking pictures");
        PlataformaTeste p;
        BancoTeste b;
        QVERIFY(b.ok());
        TformModuloPermissoes editor;
        editor.funcionario_sendo_editado = 2;
        editor.ed_funcionario_nome->setText(QStringLiteral("ESSAS CONFIGURAÇÕES SÃO À RESPEITO DE: MARIA DA SILVA"));
        editor.show();
        QTest::mouseClick(editor.bntSupervisor, Qt::LeftButton);
        capturarSePedido(&editor, QStringLiteral("permissoes"));
    }
};

QTEST_MAIN(TstJanelasLogin)
#include "tst_janelaslogin.moc"
