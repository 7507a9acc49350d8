// The test environment itself: what one case leaves behind never reaches the next, and a
// script that was not followed fails the case.
#include "base/Programa.h"
#include "db/Conexao.h"
#include "db/funcaoQuery.h"
#include "platform/Ganchos.h"
#include "platform/Plataforma.h"
#include "support/AmbienteTeste.h"
#include "support/JanelaTeste.h"

#include <QDialog>
#include <QTest>

// The slots run in order on one object, so the second case reads m_pastaAnterior as set by the
// first.
class TstAmbienteTeste : public QObject {
    Q_OBJECT
    QString m_pastaAnterior;

private slots:
    // Leaves behind a row, an employee code and a login hook, so the next case can check that none
    // of them survive.
    void aCaseWritesIntoItsOwnCopy()
    {
        AmbienteTeste amb;
        QVERIFY2(amb.ok(), qPrintable(amb.erro()));
        m_pastaAnterior = amb.pasta();
        QVERIFY(funcaoExecutaQuery(QStringLiteral("INSERT INTO GENEROS (GEN_NOME) VALUES ('DEIXADO')")));
        programa().funcionarioCodigo = 7;
        ganchos().fazerLogin = [] { return true; };
    }

    void theNextCaseStartsFromTheFreshDatabaseStateAndHooks()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        QVERIFY(amb.pasta() != m_pastaAnterior);
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT COUNT(*) FROM GENEROS WHERE GEN_NOME = 'DEIXADO'")),
            QStringLiteral("0"));
        QCOMPARE(programa().funcionarioCodigo, 0);
        QCOMPARE(programa().pasta, amb.pasta());
        QVERIFY(!ganchos().fazerLogin); // nobody logs in without the login window
        QVERIFY(ganchos().encerrarPrograma);
    }

    void anEmptyDatabaseHasNoTables()
    {
        // Banco::Vazio gives a database with no tables of its own; the count covers only
        // non-system relations.
        AmbienteTeste amb(AmbienteTeste::Banco::Vazio);
        QVERIFY(amb.ok());
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 0")),
            QStringLiteral("0"));
    }

    void withoutADatabaseNothingIsConnected()
    {
        // Banco::Nenhum opens no connection but still sets the program's folder.
        AmbienteTeste amb(AmbienteTeste::Banco::Nenhum);
        QVERIFY(!banco().isOpen());
        QCOMPARE(programa().pasta, amb.pasta());
    }

    // A message shown after a nested stand-in ended reaches the one before it.
    void aStandInPutsThePreviousOneBack()
    {
        AmbienteTeste amb(AmbienteTeste::Banco::Nenhum);
        {
            // When interna goes out of scope, amb.plataforma receives messages again.
            PlataformaTeste interna;
            mensagem(Icone::Informacao, QStringLiteral("L"), QStringLiteral("dentro"));
            QCOMPARE(interna.textos(), QStringList{QStringLiteral("dentro")});
        }
        mensagem(Icone::Informacao, QStringLiteral("L"), QStringLiteral("fora"));
        QCOMPARE(amb.plataforma.textos(), QStringList{QStringLiteral("fora")});
    }

    void anUnusedAnswerFailsTheCase()
    {
        AmbienteTeste amb(AmbienteTeste::Banco::Nenhum);
        amb.plataforma.respostas << true;
        // The failure only happens when amb's destructor checks the script, so it is declared here
        // with Continue.
        QEXPECT_FAIL("", "the scripted answer was never asked for", Continue);
    }

    void aWindowThatNeverOpensFailsTheCase()
    {
        AmbienteTeste amb(AmbienteTeste::Banco::Nenhum);
        // The 50 ms limit runs out during the 200 ms qWait, and the timer fails the case.
        quandoAbrir<QDialog>([](QDialog*) {}, 50);
        QEXPECT_FAIL("", "no dialog was opened", Continue);
        QTest::qWait(200);
    }

    void anExpectedWarningIsDeclared()
    {
        AmbienteTeste amb(AmbienteTeste::Banco::Nenhum);
        // ignoreMessage has to come before the warning; QtTest also fails a case whose declared
        // message never appears.
        QTest::ignoreMessage(QtWarningMsg, "um aviso esperado");
        qWarning("um aviso esperado");
    }
};

QTEST_MAIN(TstAmbienteTeste)
#include "tst_ambienteTeste.moc"
