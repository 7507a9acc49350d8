// The settings helpers against a real database: rows created on first read, writes skipped
// when nothing changes, keys found whatever their case, values too long refused, long templates kept.
#include "base/Programa.h"
#include "db/funcaoConfig.h"
#include "db/funcaoQuery.h"
#include "db/schema/funcaoVerificarTabelasFrameWork.h"
#include "store/LocacoesAtraso.h"
#include "support/AmbienteTeste.h"
#include "support/PlataformaTeste.h"

#include <QTest>

namespace {
// Compares upper-cased key against upper-cased parameter, so rows differing only in case are
// counted together; the tests use it to prove a single row exists.
int linhas(const QString& chave)
{
    return funcaoValorQuery(QStringLiteral("SELECT COUNT(*) FROM CONFIGURACOES WHERE UPPER(CHAVE) = UPPER(?)"), {chave})
        .toInt();
}

// Counts every insert and update of CONFIGURACOES from now on.
void contarEscritas()
{
    // Run once at a slot's start: the trigger adds a row to ESCRITAS after every insert or update
    // of CONFIGURACOES, so escritas() counts the writes made from then on.
    QVERIFY(funcaoExecutaQuery(QStringLiteral("CREATE TABLE ESCRITAS (N INTEGER)")));
    QVERIFY(funcaoExecutaQuery(QStringLiteral(
        "CREATE TRIGGER CONTA_ESCRITAS FOR CONFIGURACOES AFTER INSERT OR UPDATE AS BEGIN INSERT INTO ESCRITAS VALUES (1); END")));
}
int escritas() { return funcaoValorQuery(QStringLiteral("SELECT COUNT(*) FROM ESCRITAS")).toInt(); }
} // namespace

class TstFuncaoConfig : public QObject {
    Q_OBJECT
private slots:
    // Reading an unknown key returns an empty value and inserts one row with a generated
    // description. A second read writes nothing, and a key with a default stores that default.
    void unknownKeyIsCreatedOnceWithItsDescription()
    {
        AmbienteTeste amb;
        QVERIFY2(amb.ok(), qPrintable(amb.erro()));
        contarEscritas();
        QCOMPARE(funcaoPegaConfig(QStringLiteral("formTeste_CHAVE")), QString());
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT DESCRICAO FROM CONFIGURACOES WHERE CHAVE = ?"),
                     {QStringLiteral("formTeste_CHAVE")}),
            QStringLiteral("Configuracoes da Chave: formTeste_CHAVE"));
        // One write: the insert made by the first read.
        QCOMPARE(escritas(), 1);
        QCOMPARE(funcaoPegaConfig(QStringLiteral("formTeste_CHAVE")), QString());
        // Still one: the second read found the row and wrote nothing.
        QCOMPARE(escritas(), 1);
        QCOMPARE(linhas(QStringLiteral("formTeste_CHAVE")), 1);
        // The interest rate starts at zero rather than empty.
        QCOMPARE(funcaoPegaConfig(QStringLiteral("formVendasNova_JUROS_ATRASOS")), QStringLiteral("0"));
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT VALOR FROM CONFIGURACOES WHERE CHAVE = ?"),
                     {QStringLiteral("formVendasNova_JUROS_ATRASOS")}),
            QStringLiteral("0"));
        // A successful first read logs nothing.
        QVERIFY(programa().logInicial.isEmpty());
    }

    void writesOnlyChangesAndIgnoresCase()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        contarEscritas();
        // A new key: the update creates the row, which counts as one write.
        QVERIFY(funcaoAtualizaConfig(QStringLiteral("true"), QStringLiteral("formPrincipal_AVISOS")));
        QCOMPARE(escritas(), 1);
        QVERIFY(funcaoAtualizaConfig(QStringLiteral("true"), QStringLiteral("formPrincipal_AVISOS")));
        QCOMPARE(escritas(), 1); // same value: no write
        // The key differs only in case, so it hits the same row: writes go to 2 and the row count
        // stays 1.
        QVERIFY(funcaoAtualizaConfig(QStringLiteral("false"), QStringLiteral("FORMPRINCIPAL_AVISOS")));
        QCOMPARE(escritas(), 2);
        QCOMPARE(linhas(QStringLiteral("formPrincipal_AVISOS")), 1);
        QCOMPARE(funcaoPegaConfig(QStringLiteral("formprincipal_avisos")), QStringLiteral("false"));
        // The row keeps the spelling it was created with.
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT CHAVE FROM CONFIGURACOES")), QStringLiteral("formPrincipal_AVISOS"));
    }

    void tooLongValueIsRefused()
    {
        AmbienteTeste amb;
        PlataformaTeste& p = amb.plataforma;
        QVERIFY(amb.ok());
        // A value of exactly kTamanhoValorConfig characters is accepted; one character more is
        // refused.
        const QString cheio(kTamanhoValorConfig, QLatin1Char('x'));
        QVERIFY(funcaoAtualizaConfig(cheio, QStringLiteral("formTeste_LONGO")));
        // The refused update leaves the stored value as it was.
        QVERIFY(!funcaoAtualizaConfig(cheio + QLatin1Char('y'), QStringLiteral("formTeste_LONGO")));
        QCOMPARE(funcaoPegaConfig(QStringLiteral("formTeste_LONGO")), cheio);
        // A refused value for a key with no row creates no row.
        QVERIFY(!funcaoAtualizaConfig(cheio + QLatin1Char('y'), QStringLiteral("formTeste_NOVO")));
        QCOMPARE(linhas(QStringLiteral("formTeste_NOVO")), 0);
        // A refusal returns false without showing any message.
        QVERIFY(p.mensagens.isEmpty());
    }

    // The overdue reminder is a template: its default plus 500 characters fits, also in a file
    // made when values held 100 characters (widened at start-up, rows kept).
    void textTemplateFitsAlsoAfterUpgrade()
    {
        AmbienteTeste amb(AmbienteTeste::Banco::Vazio);
        QVERIFY(amb.ok());
        // The old layout, with VALOR limited to 100 characters, plus one existing row.
        QVERIFY(funcaoExecutaQuery(QStringLiteral("CREATE TABLE CONFIGURACOES (CHAVE VARCHAR(100) CHARACTER SET WIN1252 NOT NULL "
                                                  "COLLATE WIN_PTBR, VALOR VARCHAR(100) CHARACTER SET WIN1252 COLLATE WIN_PTBR, "
                                                  "DESCRICAO VARCHAR(255) CHARACTER SET WIN1252 COLLATE WIN_PTBR)")));
        QVERIFY(funcaoExecutaQuery(QStringLiteral("INSERT INTO CONFIGURACOES (CHAVE, VALOR) VALUES ('formPrincipal_AVISOS', 'true')")));
        // The correction must widen VALOR and keep the row inserted above.
        funcaoCorrigirBancoFramework();
        const QString chave = QStringLiteral("formLocacoesAtraso_MENSAGEM");
        const QString longo = textoPadraoLembrete() + QString(500, QLatin1Char('a'));
        QVERIFY(longo.size() > 600);
        QVERIFY(funcaoAtualizaConfig(longo, chave));
        QCOMPARE(funcaoPegaConfig(chave), longo);
        // The row that existed before the widening still reads back its value.
        QCOMPARE(funcaoPegaConfig(QStringLiteral("formPrincipal_AVISOS")), QStringLiteral("true"));
    }

    // The database is empty, so CONFIGURACOES does not exist and the read fails.
    void readErrorGoesToTheLog()
    {
        AmbienteTeste amb(AmbienteTeste::Banco::Vazio);
        PlataformaTeste& p = amb.plataforma;
        QVERIFY(amb.ok());
        // The failed read returns an empty value and adds exactly one log entry, which starts with
        // the warning text and the technical details.
        QCOMPARE(funcaoPegaConfig(QStringLiteral("formPrincipal_AVISOS")), QString());
        QCOMPARE(programa().logInicial.size(), 1);
        QVERIFY(programa().logInicial.first().startsWith(
            QStringLiteral("ATENÇÃO: Não foi possível checar esta configurações!\n\nDados técnicos do erro: \" ")));
        // Writing fails too, and neither failure shows a message.
        QVERIFY(!funcaoAtualizaConfig(QStringLiteral("true"), QStringLiteral("formPrincipal_AVISOS")));
        QVERIFY(p.mensagens.isEmpty());
    }
};

QTEST_MAIN(TstFuncaoConfig)
#include "tst_funcaoConfig.moc"
