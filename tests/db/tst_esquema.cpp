// Bringing a database up to the program's tables: a new database gets every object once, old
// tables gain the later columns at their end, leftovers of a dropped table are reported.
#include "base/Programa.h"
#include "db/Conexao.h"
#include "db/funcaoQuery.h"
#include "db/schema/DefinicaoTabela.h"
#include "db/schema/funcaoVerificarTabelasFrameWork.h"
#include "support/BancoTeste.h"
#include "support/PlataformaTeste.h"

#include <QSqlQuery>
#include <QTest>

namespace {
int contar(const char* sql) { return funcaoValorQuery(QString::fromLatin1(sql)).toInt(); }
} // namespace

class TstEsquema : public QObject {
    Q_OBJECT
private slots:
    void emptyDatabaseGetsEveryObjectOnce()
    {
        PlataformaTeste p;
        BancoTeste b(true);
        QVERIFY2(b.ok(), qPrintable(b.erro()));
        funcaoVerificarTabelasFrameWork();
        QCOMPARE(contar("SELECT COUNT(*) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$VIEW_BLR IS NULL"), 12);
        QCOMPARE(contar("SELECT COUNT(*) FROM RDB$GENERATORS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"), 10);
        QCOMPARE(contar("SELECT COUNT(*) FROM RDB$RELATION_CONSTRAINTS WHERE RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"), 12);
        QCOMPARE(contar("SELECT COUNT(*) FROM RDB$TRIGGERS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"), 10);
        QCOMPARE(contar("SELECT COUNT(*) FROM RDB$PROCEDURES WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"), 10);
        QCOMPARE(contar("SELECT COUNT(*) FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = 'SP_GEN_FUNCIONARIOS_PAGAMENTOS_'"), 1);
        QVERIFY2(p.mensagens.isEmpty(), qPrintable(p.textos().join(QLatin1Char('\n'))));
        // The numbering works through the trigger.
        QVERIFY(funcaoExecutaQuery(QStringLiteral("INSERT INTO CLIENTES_GRUPO (CLI_GRUPO_NOME) VALUES ('A')")));
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT MAX(CLI_GRUPO_ID) FROM CLIENTES_GRUPO")), QStringLiteral("1"));

        objetosCriados().clear();
        funcaoCorrigirBancoFramework(); // runs the table check again
        for (const QString& o : objetosCriados())
            QVERIFY2(!o.startsWith(QStringLiteral("tabela")), qPrintable(o));
        QCOMPARE(contar("SELECT COUNT(*) FROM RDB$GENERATORS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"), 10);
        QVERIFY(p.mensagens.isEmpty());
    }

    void oldCaixaGainsTheLaterColumnsAtItsEnd()
    {
        PlataformaTeste p;
        BancoTeste b(true);
        QVERIFY(b.ok());
        const QStringList novas{QStringLiteral("CAIXA_IDCONTROLE"), QStringLiteral("CAIXA_FUNCIONARIO"),
            QStringLiteral("CAIXA_CLIENTE"), QStringLiteral("CAIXA_FORNECEDOR")};
        QStringList colunas;
        for (const QString& c : zTABELA_CAIXA().colunas)
            if (!novas.contains(c.section(QLatin1Char(' '), 0, 0)))
                colunas << c;
        QVERIFY(funcaoExecutaQuery(QStringLiteral("CREATE TABLE CAIXA (") + colunas.join(QStringLiteral(", ")) + QLatin1Char(')')));
        funcaoVerificarTabelasFrameWork();
        funcaoCorrigirBancoFramework();
        QSqlQuery q(banco());
        QVERIFY(q.exec(QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = "
                                      "'CAIXA' ORDER BY RDB$FIELD_POSITION")));
        QStringList ordem;
        while (q.next())
            ordem << q.value(0).toString();
        QCOMPARE(ordem.mid(ordem.size() - 4), novas);
        QCOMPARE(ordem.size(), colunas.size() + 4);
    }

    void droppedTableWithLeftoversIsRebuiltWithTwoWarnings()
    {
        PlataformaTeste p;
        BancoTeste b;
        QVERIFY(b.ok());
        QVERIFY(funcaoExecutaQuery(QStringLiteral("DROP TABLE PAGAR")));
        funcaoVerificarTabelasFrameWork();
        QCOMPARE(p.textos(), (QStringList{QStringLiteral("AVISO: Ocorreu um erro ao verificar GENERATOR da tabela PAGAR!"),
                                 QStringLiteral("AVISO: Ocorreu um erro ao verificar PROCEDURE da tabela PAGAR!")}));
        QCOMPARE(p.mensagens.first().legenda, programa().tituloAplicacao);
        QCOMPARE(contar("SELECT COUNT(*) FROM RDB$RELATION_CONSTRAINTS WHERE RDB$RELATION_NAME = 'PAGAR' AND "
                        "RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"),
            1);
        QCOMPARE(contar("SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = 'PAGAR_BI'"), 1);
        QVERIFY(funcaoExecutaQuery(QStringLiteral("INSERT INTO PAGAR (PAG_CONTA, PAG_DT_EMISSAO, PAG_HR_EMISSAO, "
                                                  "PAG_VR_TOTAL) VALUES ('LUZ', CURRENT_DATE, CURRENT_TIME, 10)")));
        QVERIFY(!funcaoValorQuery(QStringLiteral("SELECT PAG_CODIGO FROM PAGAR")).isEmpty());
    }
};

QTEST_MAIN(TstEsquema)
#include "tst_esquema.moc"
