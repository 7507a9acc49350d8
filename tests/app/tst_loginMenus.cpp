// From the login window to a guarded menu entry, through the real windows: a clerk without the
// grant is refused with the entry's caption; after "Troca de Usuário..." the master opens it.
#include "app/gui/Inicializacao.h"
#include "app/gui/LigacoesModulos.h"
#include "app/gui/uInicial.h"
#include "app/gui/uModuloConfig.h"
#include "base/Programa.h"
#include "base/funcaoConfigINI.h"
#include "db/Conexao.h"
#include "security/gui/uModuloLogin.h"
#include "support/BancoTeste.h"
#include "support/JanelaTeste.h"
#include "support/PlataformaTeste.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {
// Types name and password into the login window as a clerk would.
void logarPelaJanela(const QString& nome, const QString& senha)
{
    quandoAbrir<TformModuloLogin>([nome, senha](TformModuloLogin* j) {
        j->ed_funcionario->setFocus();
        j->ed_funcionario->lineEdit()->clear();
        QTest::keyClicks(j->ed_funcionario->lineEdit(), nome);
        QTest::keyClick(j->ed_funcionario->lineEdit(), Qt::Key_Return);
        j->ed_senha->clear();
        QTest::keyClicks(j->ed_senha, senha);
        QTest::keyClick(j->ed_senha, Qt::Key_Return);
    });
}
} // namespace

class TstLoginMenus : public QObject {
    Q_OBJECT
private slots:
    void refusedClerkThenMaster()
    {
        PlataformaTeste p;
        BancoTeste b;
        QVERIFY(b.ok());
        QCOMPARE(b.inserirFuncionario(QStringLiteral("GERENTE"), QStringLiteral("999")), 1);
        QCOMPARE(b.inserirFuncionario(QStringLiteral("JOAO"), QStringLiteral("4'56")), 2);
        fecharConexoes();
        funcaoConfigINIGravar(QStringLiteral("Outras_Config"), QStringLiteral("ChecaSomConexao"), QStringLiteral("nao"), configLocal());
        funcaoConfigINIGravar(QStringLiteral("Outras_Config"), QStringLiteral("ChecaSomBemVindo"), QStringLiteral("nao"), configLocal());

        TformInicial janela;
        ligarModulos(&janela);
        QSignalSpy fim(&janela, &TformInicial::inicializacaoTerminada);
        logarPelaJanela(QStringLiteral("joao"), QStringLiteral("4'56"));
        janela.resize(1280, 720);
        janela.show();
        QVERIFY(fim.wait(60000));
        QVERIFY(fim.first().first().toBool());
        QCOMPARE(programa().funcionarioCodigo, 2);
        QCOMPARE(programa().funcionarioNome, QStringLiteral("JOAO"));

        // JOAO holds no grant: the settings entry is refused with its caption (two blanks).
        p.limpar();
        janela.acao(QStringLiteral("MenuConfiguracoesGerais"))->trigger();
        QCOMPARE(p.mensagens.size(), 1);
        QCOMPARE(p.mensagens.first().texto, QStringLiteral("Você não tem permissão para executar esta ação."));
        QCOMPARE(p.mensagens.first().legenda, programa().nomeExibicao + QStringLiteral(" ") + programa().versaoArquivo
                + QStringLiteral(" -  Mensagem"));
        QCOMPARE(p.mensagens.first().icone, Icone::Aviso);

        // The master logs in through "Troca de Usuário..." and the same entry opens the dialog.
        logarPelaJanela(QStringLiteral("GERENTE"), QStringLiteral("999"));
        janela.acao(QStringLiteral("MenuTrocaUsuario"))->trigger();
        QCOMPARE(programa().funcionarioCodigo, 1);
        p.limpar();
        bool abriu = false;
        quandoAbrir<TformModuloConfig>([&abriu](TformModuloConfig* c) {
            abriu = true;
            c->reject();
        });
        janela.acao(QStringLiteral("MenuConfiguracoesGerais"))->trigger();
        QVERIFY(abriu);
        QVERIFY(!p.contem(QStringLiteral("permissão")));
    }
};

QTEST_MAIN(TstLoginMenus)
#include "tst_loginMenus.moc"
