// Bringing a database up to the program's tables: a new database gets every object once, old
// tables gain the later columns at their end, leftovers of a dropped table are reported.
#include "base/Programa.h"
#include "db/Conexao.h"
#include "db/funcaoQuery.h"
#include "db/Dataset.h"
#include "db/TformBancoExclusivo.h"
#include "db/schema/Colunas.h"
#include "db/schema/DefinicaoTabela.h"
#include "db/schema/Indices.h"
#include "db/schema/funcaoVerificarTabelasFrameWork.h"
#include "support/AmbienteTeste.h"
#include "support/CatalogoFilmes.h"
#include "support/PlataformaTeste.h"

#include <QDate>
#include <QSqlQuery>
#include <QTest>

namespace {
// Runs a Latin-1 SQL text whose first value is a count and turns it into an int; a value that does
// not parse as a number becomes 0 through toInt.
int contar(const char* sql) { return funcaoValorQuery(QString::fromLatin1(sql)).toInt(); }

// Asks the catalogue RDB$INDICES about each declared index by name and collects every name whose
// count is not the text "1". An empty result means every declared index exists, which the tests
// use both before and after garantirIndices.
QStringList indicesQueFaltam()
{
    QStringList r;
    for (const DefinicaoIndice& d : definicoesIndices())
        if (funcaoValorQuery(QStringLiteral("SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_NAME = ?"),
                {QString::fromLatin1(d.nome)}) != QStringLiteral("1"))
            r << QString::fromLatin1(d.nome);
    return r;
}

// Adds a cash-control period opened now by employee 1. The tests pass status 0 for a period still
// open and 1 for a closed one.
void periodoCaixa(int codigo, int status)
{
    // A failing QVERIFY here marks the test as failed but only returns from this helper, so the
    // calling slot carries on.
    QVERIFY(funcaoExecutaQuery(QStringLiteral("INSERT INTO CAIXA_CONTROLE (CAI_CODIGO, CAI_DATAABERTURA, "
                                              "CAI_FUNCIONARIOABRIU, CAI_STATUS) VALUES (?, CURRENT_TIMESTAMP, 1, ?)"),
        {codigo, status}));
}
} // namespace

// Every slot except colunasDeclaradasExistem builds its own AmbienteTeste, so each starts from the
// database kind it names.
class TstEsquema : public QObject {
    Q_OBJECT
private slots:
    // From an empty database, one run of the check must make twelve tables, each with a primary
    // key, plus ten generators, ten triggers and ten procedures, and show no message. A second
    // pass must create no table and no further generator.
    void emptyDatabaseGetsEveryObjectOnce()
    {
        // Banco::Vazio gives a database with none of the program's objects; the slots that use the
        // default constructor instead rely on the tables being there already.
        AmbienteTeste amb(AmbienteTeste::Banco::Vazio);
        PlataformaTeste& p = amb.plataforma;
        QVERIFY2(amb.ok(), qPrintable(amb.erro()));
        // Everything counted below comes from this single run.
        funcaoVerificarTabelasFrameWork();
        // RDB$VIEW_BLR IS NULL keeps views out of the count, and SYSTEM_FLAG 0 or null keeps out
        // the engine's own relations.
        QCOMPARE(contar("SELECT COUNT(*) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$VIEW_BLR IS NULL"), 12);
        QCOMPARE(contar("SELECT COUNT(*) FROM RDB$GENERATORS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"), 10);
        // The primary-key count matches the table count: one key per table.
        QCOMPARE(contar("SELECT COUNT(*) FROM RDB$RELATION_CONSTRAINTS WHERE RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"), 12);
        QCOMPARE(contar("SELECT COUNT(*) FROM RDB$TRIGGERS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"), 10);
        QCOMPARE(contar("SELECT COUNT(*) FROM RDB$PROCEDURES WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"), 10);
        // The name is compared in full, trailing underscore included, so a name built differently
        // would give 0 here.
        QCOMPARE(contar("SELECT COUNT(*) FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = 'SP_GEN_FUNCIONARIOS_PAGAMENTOS_'"), 1);
        // The recorded texts go into the failure message, so any unexpected warning shows up in
        // the test output.
        QVERIFY2(p.mensagens.isEmpty(), qPrintable(p.textos().join(QLatin1Char('\n'))));
        // The numbering works through the trigger.
        QVERIFY(funcaoExecutaQuery(QStringLiteral("INSERT INTO CLIENTES_GRUPO (CLI_GRUPO_NOME) VALUES ('A')")));
        // The insert gives no CLI_GRUPO_ID, so 1 here can only have come from the generator
        // through the trigger.
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT MAX(CLI_GRUPO_ID) FROM CLIENTES_GRUPO")), QStringLiteral("1"));

        // The list is emptied so that it afterwards holds only what the second pass creates.
        objetosCriados().clear();
        funcaoCorrigirBancoFramework(); // runs the table check again
        // Created tables are recorded with a text starting with "tabela"; other kinds of object
        // may still appear without failing the test.
        for (const QString& o : objetosCriados())
            QVERIFY2(!o.startsWith(QStringLiteral("tabela")), qPrintable(o));
        // Still ten, so the second pass created no generator again.
        QCOMPARE(contar("SELECT COUNT(*) FROM RDB$GENERATORS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"), 10);
        QVERIFY(p.mensagens.isEmpty());
    }

    // CAIXA is built from its current definition minus the four later columns. After the check and
    // the correction, those four must follow the old columns in their declared order.
    void oldCaixaGainsTheLaterColumnsAtItsEnd()
    {
        AmbienteTeste amb(AmbienteTeste::Banco::Vazio);
        QVERIFY(amb.ok());
        const QStringList novas{QStringLiteral("CAIXA_IDCONTROLE"), QStringLiteral("CAIXA_FUNCIONARIO"),
            QStringLiteral("CAIXA_CLIENTE"), QStringLiteral("CAIXA_FORNECEDOR")};
        QStringList colunas;
        // Each definition entry starts with the column name and a space, so section(' ', 0, 0)
        // yields the name; the entries kept retain their full type text.
        for (const QString& c : zTABELA_CAIXA().colunas)
            if (!novas.contains(c.section(QLatin1Char(' '), 0, 0)))
                colunas << c;
        // The table exists before the check runs, so the check has to alter CAIXA rather than
        // create it.
        QVERIFY(funcaoExecutaQuery(QStringLiteral("CREATE TABLE CAIXA (") + colunas.join(QStringLiteral(", ")) + QLatin1Char(')')));
        funcaoVerificarTabelasFrameWork();
        funcaoCorrigirBancoFramework();
        QSqlQuery q(banco());
        // RDB$FIELD_POSITION gives the stored column order, and TRIM strips the padding from the
        // catalogue's fixed-length names.
        QVERIFY(q.exec(QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = "
                                      "'CAIXA' ORDER BY RDB$FIELD_POSITION")));
        QStringList ordem;
        while (q.next())
            ordem << q.value(0).toString();
        // With, say, 10 old columns, ordem holds 14 names and mid(10) must be exactly the four new
        // ones, in this order.
        QCOMPARE(ordem.mid(ordem.size() - 4), novas);
        // The size check also rules out duplicated or extra columns.
        QCOMPARE(ordem.size(), colunas.size() + 4);
    }

    // With PAGAR dropped from a full database, the check reports trouble with the table's
    // GENERATOR and PROCEDURE, yet still rebuilds the table with its key and its trigger.
    void droppedTableWithLeftoversIsRebuiltWithTwoWarnings()
    {
        AmbienteTeste amb;
        PlataformaTeste& p = amb.plataforma;
        QVERIFY(amb.ok());
        QVERIFY(funcaoExecutaQuery(QStringLiteral("DROP TABLE PAGAR")));
        funcaoVerificarTabelasFrameWork();
        // The lists are compared in order: the generator warning first, then the procedure
        // warning, and nothing else.
        QCOMPARE(p.textos(), (QStringList{QStringLiteral("AVISO: Ocorreu um erro ao verificar GENERATOR da tabela PAGAR!"),
                                 QStringLiteral("AVISO: Ocorreu um erro ao verificar PROCEDURE da tabela PAGAR!")}));
        // The warning is shown under the application's title.
        QCOMPARE(p.mensagens.first().legenda, programa().tituloAplicacao);
        QCOMPARE(contar("SELECT COUNT(*) FROM RDB$RELATION_CONSTRAINTS WHERE RDB$RELATION_NAME = 'PAGAR' AND "
                        "RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"),
            1);
        // PAGAR_BI must exist again, because the insert below leaves PAG_CODIGO to it.
        QCOMPARE(contar("SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = 'PAGAR_BI'"), 1);
        QVERIFY(funcaoExecutaQuery(QStringLiteral("INSERT INTO PAGAR (PAG_CONTA, PAG_DT_EMISSAO, PAG_HR_EMISSAO, "
                                                  "PAG_VR_TOTAL) VALUES ('LUZ', CURRENT_DATE, CURRENT_TIME, 10)")));
        // The insert gives no PAG_CODIGO, so a non-empty value shows that the rebuilt trigger
        // filled it in.
        QVERIFY(!funcaoValorQuery(QStringLiteral("SELECT PAG_CODIGO FROM PAGAR")).isEmpty());
    }

    void indicesGarantidosPeloNome()
    {
        AmbienteTeste b;
        QVERIFY(b.ok());
        // A new database has them all; running again creates nothing.
        QCOMPARE(indicesQueFaltam(), QStringList());
        objetosCriados().clear();
        // garantirIndices returns the indexes it could not make; an empty list means all of them
        // are in place.
        QCOMPARE(garantirIndices(), QStringList());
        QVERIFY(objetosCriados().isEmpty());
        // An old database without some of them: they are created.
        QVERIFY(funcaoExecutaQuery(QStringLiteral("DROP INDEX IX_LOCACOES_CLIENTE")));
        QVERIFY(funcaoExecutaQuery(QStringLiteral("DROP INDEX IX_CLIENTES_NOME")));
        QCOMPARE(garantirIndices(), QStringList());
        // The comparison is ordered, so the creation order must match this list.
        QCOMPARE(objetosCriados(),
            (QStringList{QStringLiteral("índice IX_LOCACOES_CLIENTE"), QStringLiteral("índice IX_CLIENTES_NOME")}));
        QCOMPARE(indicesQueFaltam(), QStringList());
    }

    // The unique index on open cash periods cannot be built while two periods are open. The
    // failure is reported and logged without stopping the other indexes, and later runs build the
    // index.
    void umSoCaixaAbertoQuandoOBancoPermite()
    {
        AmbienteTeste b;
        QVERIFY(b.ok());
        // Without the index, the database can hold the duplicate open periods inserted below, as
        // an older database could.
        QVERIFY(funcaoExecutaQuery(QStringLiteral("DROP INDEX UQ_CAIXA_CONTROLE_ABERTO")));
        periodoCaixa(1, 0);
        periodoCaixa(2, 0);
        // Period 3 is closed, so it does not collide with the open ones.
        periodoCaixa(3, 1);
        // Two open periods from an older version: skipped, logged, the other indexes unharmed.
        programa().logInicial.clear();
        const QStringList falhas = garantirIndices();
        // Only one index fails, and the failure text begins with that index's name.
        QCOMPARE(falhas.size(), 1);
        QVERIFY(falhas.first().startsWith(QStringLiteral("UQ_CAIXA_CONTROLE_ABERTO")));
        QCOMPARE(programa().logInicial.size(), 1);
        QCOMPARE(indicesQueFaltam(), QStringList{QStringLiteral("UQ_CAIXA_CONTROLE_ABERTO")});
        // Once one is closed, the next start creates it; from then on a second open one is refused.
        QVERIFY(funcaoExecutaQuery(QStringLiteral("UPDATE CAIXA_CONTROLE SET CAI_STATUS = 1 WHERE CAI_CODIGO = 1")));
        QCOMPARE(garantirIndices(), QStringList());
        QCOMPARE(indicesQueFaltam(), QStringList());
        // A further closed period still goes in, with periods 1 and 3 already closed.
        periodoCaixa(4, 1);
        QString erro;
        // Period 5 would be open alongside period 2: the insert fails, and the error text names
        // the index.
        QVERIFY(!funcaoExecutaQuery(QStringLiteral("INSERT INTO CAIXA_CONTROLE (CAI_CODIGO, CAI_DATAABERTURA, "
                                                   "CAI_FUNCIONARIOABRIU, CAI_STATUS) VALUES (5, CURRENT_TIMESTAMP, 1, 0)"),
            {}, &erro));
        QVERIFY2(erro.contains(QStringLiteral("UQ_CAIXA_CONTROLE_ABERTO")), qPrintable(erro));
    }

    // Needs no database. Each declared (table, column) pair must name a known table definition
    // and, within it, an entry whose first word is that column.
    void colunasDeclaradasExistem()
    {
        for (const auto& [tabela, coluna] : colunasDeclaradas()) {
            const DefinicaoTabela* d = definicaoTabela(QString(tabela));
            // On a null definition QVERIFY2 returns from the slot, so d is never dereferenced
            // below.
            QVERIFY2(d, qPrintable(QString(tabela)));
            bool achou = false;
            for (const QString& c : d->colunas)
                achou = achou || c.section(QLatin1Char(' '), 0, 0) == QString(coluna);
            QVERIFY2(achou, qPrintable(QString(tabela) + QLatin1Char('.') + QString(coluna)));
        }
    }

    // Adds a film, a client, 30 rentals on consecutive days and one more with a different third
    // argument. After the holders are created, only the price dataset may be open.
    void inicioNaoCarregaOHistoricoDeLocacoes()
    {
        AmbienteTeste b;
        QVERIFY(b.ok());
        QVERIFY(inserirGenero(QStringLiteral("ACAO")));
        QCOMPARE(inserirPreco(QStringLiteral("NORMAL"), 3), 1);
        QVERIFY(inserirFilme({1, QStringLiteral("MATRIX")}));
        const int cliente = inserirCliente(QStringLiteral("ANA"));
        for (int i = 0; i < 30; ++i)
            QVERIFY(inserirLocacao(cliente, 1, -1, QDate(2020, 1, 1).addDays(i)));
        QVERIFY(inserirLocacao(cliente, 1, 0));
        // The holders are created only after the data exists, so an open dataset would reveal that
        // start-up loaded these rows.
        b.criarHolders();
        // Neither the rentals (not even the open ones) nor the catalogue: their windows read them.
        QVERIFY(!b.exclusivo()->qLocacoes->ativo());
        QVERIFY(!b.exclusivo()->qFilmes->ativo());
        // The price dataset is open, which shows start-up did run, so the two closed datasets are
        // not a sign of a failed start.
        QVERIFY(b.exclusivo()->qPrecos->ativo());
    }
};

QTEST_MAIN(TstEsquema)
#include "tst_esquema.moc"
