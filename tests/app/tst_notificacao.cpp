// Pop-up notifications: look and place by kind, closing by time and by click, two at once, the
// owner keeping the focus, and the installed stand-in.
#include "app/NotificacaoAparencia.h"
#include "app/gui/NotificacoesGui.h"
#include "app/gui/funcaoExibirNotificacao.h"
#include "platform/Plataforma.h"
#include "support/JanelaTeste.h"
#include "support/AmbienteTeste.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <optional>

class TstNotificacao : public QObject {
    Q_OBJECT
    std::optional<AmbienteTeste> m_amb; // every case starts from a new program state

private slots:
    // Qt Test calls init before each test slot and cleanup after it, so emplace builds a new
    // environment without a database for every case, and reset destroys it before the next one
    // starts.
    void init() { m_amb.emplace(AmbienteTeste::Banco::Nenhum); }
    void cleanup() { m_amb.reset(); }

    void coresPorTipo()
    {
        // Each of the four known kinds maps to its own background colour, and the same value is
        // expected later as the palette of a shown notification.
        QCOMPARE(*corNotificacao(QStringLiteral("success")), QColor(212, 237, 201));
        QCOMPARE(*corNotificacao(QStringLiteral("danger")), QColor(248, 216, 217));
        QCOMPARE(*corNotificacao(QStringLiteral("warning")), QColor(255, 243, 205));
        QCOMPARE(*corNotificacao(QStringLiteral("info")), QColor(209, 236, 241));
        // The kind is matched case-sensitively, so "Success" gets no colour and the returned value
        // is empty.
        QVERIFY(!corNotificacao(QStringLiteral("Success")));
        // Worked example: on a 1366×768 screen, a 100-high, 350-wide notification goes to x = 1366
        // − 350 − 16 = 1000 and y = 768 − 100 − 46 = 622.
        QCOMPARE(posicaoNotificacao(QSize(1366, 768), 100, 350), QPoint(1000, 622));
    }

    void janelaNoCantoFechaSozinha()
    {
        QWidget dono;
        auto* l = new QVBoxLayout(&dono);
        auto* edicao = new QLineEdit(&dono);
        l->addWidget(edicao);
        dono.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dono));
        dono.activateWindow();
        edicao->setFocus();

        // A QPointer becomes null when the notification deletes itself, which is how the timed and
        // clicked closings are detected below.
        QPointer<QWidget> n = funcaoExibirNotificacao(&dono, QStringLiteral("success"), QStringLiteral("Salvo"), 100, 350,
            QStringLiteral("Cliente gravado com sucesso!"));
        QVERIFY(n && n->isVisible());
        QVERIFY(n->windowFlags() & Qt::FramelessWindowHint);
        const QRect tela = dono.screen()->geometry();
        // The same corner rule as posicaoNotificacao, applied to the owner's real screen size: 16
        // px from the right edge, 46 px from the bottom.
        QCOMPARE(n->geometry(), QRect(tela.width() - 350 - 16, tela.height() - 100 - 46, 350, 100));
        QCOMPARE(n->palette().color(QPalette::Window), QColor(212, 237, 201));
        auto* titulo = n->findChild<QLabel*>(QStringLiteral("lbTitulo"));
        auto* texto = n->findChild<QLabel*>(QStringLiteral("lbMensagem"));
        QVERIFY(titulo && texto);
        QVERIFY(titulo->font().bold());
        QCOMPARE(titulo->font().pointSize(), 12);
        QCOMPARE(texto->font().pointSize(), 12);
        QVERIFY(titulo->alignment() & Qt::AlignHCenter);
        QVERIFY(titulo->y() < texto->y());
        // QTRY_COMPARE polls until the focus is back on, or still on, the owner's edit.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(edicao));

        // A second one lands on the same spot, and each goes after its own five seconds.
        QTest::qWait(1000);
        // Shown one second after the first, in the same place; an empty message creates no
        // lbMensagem label at all.
        QPointer<QWidget> m = funcaoExibirNotificacao(&dono, QStringLiteral("info"), QStringLiteral("Só o título"), 100, 350, QString());
        QCOMPARE(m->geometry(), n->geometry());
        QVERIFY(!m->findChild<QLabel*>(QStringLiteral("lbMensagem")));
        capturarSePedido(n, "notificacao");
        // The first one was shown about five seconds before its deadline, so it must go now while
        // the second, shown one second later, is still up; then the second goes within two more
        // seconds, which shows each closes by its own timer.
        QTRY_VERIFY_WITH_TIMEOUT(n.isNull(), 5000);
        QVERIFY(!m.isNull());
        QTRY_VERIFY_WITH_TIMEOUT(m.isNull(), 2000);
    }

    void cliqueOuTeclaFecha()
    {
        // A null owner is accepted here, so no window is involved.
        QPointer<QWidget> n = funcaoExibirNotificacao(nullptr, QStringLiteral("danger"), QStringLiteral("Erro"), 100, 350,
            QStringLiteral("Mensagem"));
        // A click on the message label closes the whole notification.
        QTest::mouseClick(n->findChild<QLabel*>(QStringLiteral("lbMensagem")), Qt::LeftButton);
        QTRY_VERIFY(n.isNull());
        // "outro" is not one of the four kinds, so no colour applies.
        n = funcaoExibirNotificacao(nullptr, QStringLiteral("outro"), QStringLiteral("Aviso"), 80, 300, QString());
        QVERIFY(!n->autoFillBackground()); // unknown kind keeps the default colour
        // Any key pressed on the notification also closes it.
        QTest::keyClick(n, Qt::Key_A);
        QTRY_VERIFY(n.isNull());
    }

    void standInInstalado()
    {
        // Installs the window-based implementation, so a call through plataforma().notificacoes
        // shows a real window.
        notificacoesGuiInstalar();
        plataforma().notificacoes->exibir(nullptr, QStringLiteral("warning"), QStringLiteral("Sem alterações"), 100, 350,
            QStringLiteral("Nenhuma alteração realizada na tela de Cliente!"));
        QWidget* achada = nullptr;
        // The notification is found among the top-level windows by its object name; if several
        // match, the last visible one is kept.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("formNotificacao") && w->isVisible())
                achada = w;
        QVERIFY(achada);
        QCOMPARE(achada->findChild<QLabel*>(QStringLiteral("lbTitulo"))->text(), QStringLiteral("Sem alterações"));
        // Closed here so it does not stay open when the environment is reset in cleanup.
        achada->close();
    }
};

QTEST_MAIN(TstNotificacao)
#include "tst_notificacao.moc"
