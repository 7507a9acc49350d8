// The progress dialog and the command reader behind the long tasks: the dialog shows the step and
// offers "Cancelar" only while every open task may stop; a command read line by line stops halfway.
#include "platform/Plataforma.h"
#include "platform/Progresso.h"
#include "platform/gui/ProgressoGui.h"
#include "support/AmbienteTeste.h"
#include "support/JanelaTeste.h"
#include "support/PlataformaTeste.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

class TstProgresso : public QObject {
    Q_OBJECT
private slots:
    void init() { falharEmAvisos(); }

    void dialogoMostraOPassoECancelaSoQuandoPode()
    {
        PlataformaTeste p;
        ProgressoGui g(0);
        plataformaInstalar(Plataforma{nullptr, nullptr, nullptr, nullptr, nullptr, &g});
        {
            TarefaLonga backup(QStringLiteral("Backup do banco de dados"));
            QVERIFY(backup.passo(1, 4, QStringLiteral("Copiando a tabela CLIENTES...")));
            QDialog* d = g.dialogo();
            QVERIFY(d && d->isVisible());
            QCOMPARE(d->windowTitle(), QStringLiteral("Backup do banco de dados"));
            QCOMPARE(d->findChild<QLabel*>(QStringLiteral("lblProgresso"))->text(), QStringLiteral("Copiando a tabela CLIENTES..."));
            QProgressBar* barra = d->findChild<QProgressBar*>();
            QCOMPARE(barra->maximum(), 4);
            QCOMPARE(barra->value(), 1);
            QVERIFY(g.botaoCancelar()->isVisible());
            capturarSePedido(d, "progresso");

            // Past the safe point: no button, and Esc or the close box do nothing.
            backup.permitirCancelar(false);
            QVERIFY(!g.botaoCancelar()->isVisible());
            QTest::keyClick(d, Qt::Key_Escape);
            d->close();
            QVERIFY(d->isVisible());
            QVERIFY(backup.passo(2, 4));

            backup.permitirCancelar(true);
            QTest::mouseClick(g.botaoCancelar(), Qt::LeftButton);
            QVERIFY(!backup.passo(3, 4));
            QVERIFY(backup.cancelado());
        }
        QVERIFY(!g.dialogo());

        // A task inside one that cannot stop cannot stop either; the old request is gone.
        {
            TarefaLonga sair(QStringLiteral("Backup ao fechar o programa"), false);
            TarefaLonga interna(QStringLiteral("Verificação do backup"));
            QVERIFY(interna.passo(0, 0, QStringLiteral("Restaurando a tabela FILMES...")));
            QCOMPARE(g.dialogo()->windowTitle(), QStringLiteral("Verificação do backup"));
            QCOMPARE(g.dialogo()->findChild<QProgressBar*>()->maximum(), 0); // unknown total: a moving bar
            QVERIFY(!g.botaoCancelar()->isVisible());
            QTest::keyClick(g.dialogo(), Qt::Key_Escape);
            QVERIFY(interna.passo(1, 1));
        }
        QVERIFY(!g.dialogo());
    }

    void comandoLidoLinhaALinhaParaNoMeio()
    {
        const QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        QStringList linhas;
        int silencios = 0;
        QElapsedTimer relogio;
        relogio.start();
        const ResultadoComando parado = executarProcesso(QStringLiteral("/bin/sh"),
            {QStringLiteral("-c"), QStringLiteral("echo um; echo dois; exec sleep 30")}, ambiente, 60000,
            [&](const QString& linha) {
                if (linha.isEmpty())
                    return linhas.size() < 2 || ++silencios < 3; // a stop asked while the command is quiet
                linhas << linha;
                return true;
            });
        QVERIFY(parado.iniciou);
        QVERIFY(parado.interrompido);
        QCOMPARE(parado.codigoSaida, -1);
        QCOMPARE(linhas, (QStringList{QStringLiteral("um"), QStringLiteral("dois")}));
        QVERIFY2(relogio.elapsed() < 10000, qPrintable(QString::number(relogio.elapsed())));

        // Run to its end: every line, the last one without its line break too.
        linhas.clear();
        const ResultadoComando inteiro = executarProcesso(QStringLiteral("/bin/sh"),
            {QStringLiteral("-c"), QStringLiteral("echo um; printf 'dois\\r\\n'; printf tres; exit 3")}, ambiente, 60000,
            [&](const QString& linha) {
                if (!linha.isEmpty())
                    linhas << linha;
                return true;
            });
        QVERIFY(!inteiro.interrompido);
        QCOMPARE(inteiro.codigoSaida, 3);
        QCOMPARE(linhas, (QStringList{QStringLiteral("um"), QStringLiteral("dois"), QStringLiteral("tres")}));
        QCOMPARE(inteiro.saida, QStringLiteral("um\ndois\r\ntres"));
    }
};

QTEST_MAIN(TstProgresso)
#include "tst_progresso.moc"
