// The data layer against a real embedded Firebird file: generated codes, case-insensitive
// locate, lookups, lazy blobs, display formats and client-side ordering.
#include "db/Conexao.h"
#include "db/Dataset.h"
#include "db/TformBanco.h"
#include "db/TformBancoExclusivo.h"
#include "db/Transacao.h"
#include "db/TravarLinha.h"
#include "db/funcaoQuery.h"
#include "support/AmbienteTeste.h"
#include "support/PlataformaTeste.h"

#include <QDate>
#include <QSqlQuery>
#include <QTest>

class TstDataset : public QObject {
    Q_OBJECT
private slots:
    void insertPostGetsGeneratedCode()
    {
        AmbienteTeste amb;
        QVERIFY2(amb.ok(), qPrintable(amb.erro()));
        // The first argument names the dataset, and the warnings for unknown fields quote that
        // name. The second is the connection.
        Dataset d(QStringLiteral("qClientesGrupo"), nomeConexaoBanco());
        d.setSql(QStringLiteral("SELECT * FROM CLIENTES_GRUPO ORDER BY CLI_GRUPO_ID"));
        QVERIFY2(d.abrir(), qPrintable(d.ultimoErro()));
        QVERIFY(d.vazio());
        // Each insert gets its code from the generator: OURO gets 1, PRATA gets 2.
        for (const char* nome : {"OURO", "PRATA"}) {
            QVERIFY(d.inserir());
            d.setValor(QStringLiteral("CLI_GRUPO_NOME"), QString::fromLatin1(nome));
            QVERIFY2(d.gravar(), qPrintable(d.ultimoErro()));
        }
        QCOMPARE(d.quantidade(), 2);
        QCOMPARE(d.valor(QStringLiteral("CLI_GRUPO_ID")).toInt(), 2);
        // linhaAtual counts from 0, so the saved PRATA, the second row, sits at 1.
        QCOMPARE(d.linhaAtual(), 1);
        // A pending row is never dropped by a new insert: only its owner saves or cancels it.
        QVERIFY(d.inserir());
        d.setValor(QStringLiteral("CLI_GRUPO_NOME"), QStringLiteral("DIGITADO"));
        // A second inserir is refused while one is pending. The state and the typed value stay as
        // they were.
        QVERIFY(!d.inserir());
        QCOMPARE(d.estado(), Dataset::Inserindo);
        QCOMPARE(d.valor(QStringLiteral("CLI_GRUPO_NOME")).toString(), QStringLiteral("DIGITADO"));
        d.cancelar();
        // A supplied code is kept and does not move the generator.
        QVERIFY(d.inserir());
        // An explicit code of 50 is sent with the insert.
        d.setValor(QStringLiteral("CLI_GRUPO_ID"), 50);
        d.setValor(QStringLiteral("CLI_GRUPO_NOME"), QStringLiteral("BRONZE"));
        QVERIFY(d.gravar());
        // GEN_ID with step 0 reads the generator without moving it. It still shows 2 after BRONZE
        // was saved with 50.
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT GEN_ID(GEN_CLIENTES_GRUPO_ID, 0) FROM RDB$DATABASE")),
            QStringLiteral("2"));
        // Edit and delete write through to the table.
        QVERIFY(d.localizar(QStringLiteral("CLI_GRUPO_NOME"), QStringLiteral("prata")));
        QVERIFY(d.editar());
        d.setValor(QStringLiteral("CLI_GRUPO_NOME"), QStringLiteral("PRATA VIP"));
        QVERIFY(d.gravar());
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT CLI_GRUPO_NOME FROM CLIENTES_GRUPO WHERE CLI_GRUPO_ID = ?"), {2}),
            QStringLiteral("PRATA VIP"));
        QVERIFY(d.excluir());
        // After deleting PRATA VIP, the table and the dataset both hold OURO and BRONZE.
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT COUNT(*) FROM CLIENTES_GRUPO")), QStringLiteral("2"));
        QCOMPARE(d.quantidade(), 2);
        // primeiro() moves to OURO, code 1. The Codigo format with width 3 pads that to "001".
        d.setFormato(QStringLiteral("CLI_GRUPO_ID"), Formato::Codigo, 3);
        d.primeiro();
        QCOMPARE(d.textoExibicao(QStringLiteral("CLI_GRUPO_ID")), QStringLiteral("001"));
    }

    void defaultsTriggersAndAccents()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        Dataset d(QStringLiteral("qClientes"), nomeConexaoBanco());
        d.setSql(QStringLiteral("SELECT * FROM CLIENTES ORDER BY CLI_CODIGO"));
        QVERIFY(d.abrir());
        QVERIFY(d.inserir());
        d.setValor(QStringLiteral("CLI_NOME"), QStringLiteral("JOÃO D'ÁVILA"));
        d.setValor(QStringLiteral("CLI_SALARIO"), 1234.56);
        d.setValor(QStringLiteral("CLI_NASCIMENTO"), QDate(1990, 2, 3));
        QVERIFY2(d.gravar(), qPrintable(d.ultimoErro()));
        // The first client in an empty table gets code 1.
        QCOMPARE(d.valor(QStringLiteral("CLI_CODIGO")).toInt(), 1);
        QCOMPARE(d.valor(QStringLiteral("CLI_STATUS")).toInt(), 1); // column default read back
        QCOMPARE(d.valor(QStringLiteral("CLI_SALARIO")).toDouble(), 1234.56);
        d.setFormato(QStringLiteral("CLI_SALARIO"), Formato::Moeda);
        // Moeda shows the value with the R$ sign, dot thousands and comma decimals: 1234.56
        // becomes "R$ 1.234,56".
        QCOMPARE(d.textoExibicao(QStringLiteral("CLI_SALARIO")), QStringLiteral("R$ 1.234,56"));
        // The date is shown as dd/MM/yyyy without any format being set.
        QCOMPARE(d.textoExibicao(QStringLiteral("CLI_NASCIMENTO")), QStringLiteral("03/02/1990"));
        // WIN_PTBR: case- and accent-insensitive comparison.
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT COUNT(*) FROM CLIENTES WHERE CLI_NOME = ?"),
                     {QStringLiteral("joao d'avila")}),
            QStringLiteral("1"));
        // Reopening reads the row back from the table, so the accents and the apostrophe survive
        // the round trip.
        QVERIFY(d.reabrir());
        QCOMPARE(d.texto(QStringLiteral("CLI_NOME")), QStringLiteral("JOÃO D'ÁVILA"));
    }

    void blobsAreReadWhenAsked()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        QSqlQuery q(banco());
        // The row is inserted with a plain QSqlQuery, bypassing Dataset, with a 5000-byte picture.
        QVERIFY(q.prepare(QStringLiteral("INSERT INTO CLIENTES (CLI_NOME, CLI_FOTO, CLI_OBS) VALUES (?, ?, ?)")));
        q.addBindValue(QStringLiteral("ANA"));
        q.addBindValue(QByteArray(5000, 'x'));
        q.addBindValue(QStringLiteral("cliente antiga"));
        QVERIFY(q.exec());
        Dataset d(QStringLiteral("qClientes"), nomeConexaoBanco());
        d.setSql(QStringLiteral("SELECT * FROM CLIENTES ORDER BY CLI_CODIGO"));
        QVERIFY(d.abrir());
        QVERIFY(d.campos().contains(QStringLiteral("CLI_FOTO")));
        // Opening did not fetch the picture: a change made after the open is what the row reads.
        QVERIFY(funcaoExecutaQuery(QStringLiteral("UPDATE CLIENTES SET CLI_FOTO = ?"), {QByteArray(7000, 'y')}));
        // Reading 7000 bytes, not 5000, shows the picture was fetched when asked, not when the
        // dataset opened.
        QCOMPARE(d.valor(QStringLiteral("CLI_FOTO")).toByteArray().size(), 7000);
        QCOMPARE(d.texto(QStringLiteral("CLI_OBS")), QStringLiteral("cliente antiga"));
        QVERIFY(d.editar());
        d.setValor(QStringLiteral("CLI_FOTO"), QByteArray("abc"));
        QVERIFY2(d.gravar(), qPrintable(d.ultimoErro()));
        // The 3 bytes written through Dataset are what the table now holds.
        QCOMPARE(valorQuery(QStringLiteral("SELECT CLI_FOTO FROM CLIENTES")).toByteArray(), QByteArray("abc"));
    }

    void lookupsFollowTheOtherDataset()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        funcaoExecutaQuery(QStringLiteral("INSERT INTO CLIENTES_GRUPO (CLI_GRUPO_NOME) VALUES ('OURO')"));
        funcaoExecutaQuery(QStringLiteral("INSERT INTO CLIENTES (CLI_NOME, CLI_GRUPO) VALUES ('BIA', 1)"));
        // Group 9 does not exist, so ALE's lookup has nothing to find.
        funcaoExecutaQuery(QStringLiteral("INSERT INTO CLIENTES (CLI_NOME, CLI_GRUPO) VALUES ('ALE', 9)"));
        TformBanco* h = amb.criarHolders();
        // The group dataset is opened before the clients, so GRUPO_NAME has rows to look up in.
        QVERIFY(h->qClientesGrupo->abrir());
        QVERIFY(h->qClientes->abrir());
        // BIA's group 1 resolves to OURO. The next row, ALE with group 9, gives null.
        QCOMPARE(h->qClientes->texto(QStringLiteral("GRUPO_NOME")), QStringLiteral("OURO"));
        h->qClientes->proximo();
        QVERIFY(h->qClientes->valor(QStringLiteral("GRUPO_NOME")).isNull());
        // Ordering by a column flips with the direction; the current row goes to the first.
        h->qClientes->ordenar(QStringLiteral("CLI_NOME"), true);
        QCOMPARE(h->qClientes->linhaAtual(), 0);
        QCOMPARE(h->qClientes->texto(QStringLiteral("CLI_NOME")), QStringLiteral("ALE"));
        h->qClientes->ordenar(QStringLiteral("CLI_NOME"), false);
        QCOMPARE(h->qClientes->texto(QStringLiteral("CLI_NOME")), QStringLiteral("BIA"));
        // The video-store holder opened the small tables and the scratch lists; the catalogue and
        // the rentals are read by the windows that list them.
        QVERIFY(amb.exclusivo()->qPrecos->ativo());
        QVERIFY(amb.exclusivo()->qTempLocacoes->ativo());
        QVERIFY(!amb.exclusivo()->qFilmes->ativo());
        QVERIFY(!amb.exclusivo()->qLocacoes->ativo());
    }

    void aJoinKeepsEveryColumn()
    {
        AmbienteTeste b;
        QVERIFY(b.ok());
        QVERIFY(funcaoExecutaQuery(QStringLiteral("INSERT INTO CLIENTES_GRUPO (CLI_GRUPO_NOME) VALUES ('OURO')")));
        QVERIFY(funcaoExecutaQuery(
            QStringLiteral("INSERT INTO CLIENTES (CLI_NOME, CLI_GRUPO, CLI_OBS) VALUES ('BIA', 1, 'antiga')")));
        // The column count comes from RDB$RELATION_FIELDS, so the test follows changes to the
        // CLIENTES schema.
        const int colunasClientes = funcaoValorQuery(
            QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'CLIENTES'")).toInt();
        Dataset d(QStringLiteral("d"), nomeConexaoBanco());
        // One table: the large columns leave the statement and are read on demand, all still fields.
        d.setSql(QStringLiteral("SELECT * FROM CLIENTES C WHERE C.CLI_CODIGO > 0"));
        QVERIFY2(d.abrir(), qPrintable(d.ultimoErro()));
        // Every CLIENTES column is still a field, large ones included.
        QCOMPARE(d.campos().size(), colunasClientes);
        QCOMPARE(d.texto(QStringLiteral("CLI_OBS")), QStringLiteral("antiga"));
        // A join (or a second table) keeps the statement as written: the other table's columns too.
        for (const char* sql : {"SELECT * FROM CLIENTES C LEFT JOIN CLIENTES_GRUPO G ON G.CLI_GRUPO_ID = C.CLI_GRUPO",
                 "SELECT * FROM CLIENTES C, CLIENTES_GRUPO G WHERE G.CLI_GRUPO_ID = C.CLI_GRUPO"}) {
            d.setSql(QString::fromLatin1(sql));
            QVERIFY2(d.abrir(), qPrintable(d.ultimoErro()));
            // The +2 are CLIENTES_GRUPO's columns, added by both the join and the two-table form.
            QCOMPARE(d.campos().size(), colunasClientes + 2);
            QCOMPARE(d.texto(QStringLiteral("CLI_GRUPO_NOME")), QStringLiteral("OURO"));
            QCOMPARE(d.texto(QStringLiteral("CLI_OBS")), QStringLiteral("antiga"));
        }
    }

    void unknownFieldsAreLoud()
    {
        AmbienteTeste b;
        QVERIFY(b.ok());
        Dataset d(QStringLiteral("qGrupos"), nomeConexaoBanco());
        d.setSql(QStringLiteral("SELECT * FROM CLIENTES_GRUPO"));
        QVERIFY(d.abrir());
        QVERIFY(d.inserir());
        d.setValor(QStringLiteral("CLI_GRUPO_NOME"), QStringLiteral("OURO"));
        // ignoreMessage silences the warning and also requires it: if the warning never comes, the
        // test fails.
        QTest::ignoreMessage(QtWarningMsg, "Dataset qGrupos: o campo CLI_GRUPO_NOMEE não existe");
        d.setValor(QStringLiteral("CLI_GRUPO_NOMEE"), QStringLiteral("PRATA"));
        // The save with an unknown field is refused, and the table stays empty.
        QVERIFY(!d.gravar());
        QVERIFY2(d.ultimoErro().contains(QStringLiteral("CLI_GRUPO_NOMEE")), qPrintable(d.ultimoErro()));
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT COUNT(*) FROM CLIENTES_GRUPO")), QStringLiteral("0"));
        // Reading one is as loud, once per name; reopening starts clean.
        d.cancelar();
        QVERIFY(d.abrir());
        QTest::ignoreMessage(QtWarningMsg, "Dataset qGrupos: o campo GRUPO não existe");
        QVERIFY(d.valor(QStringLiteral("GRUPO")).isNull());
        QVERIFY(d.valor(QStringLiteral("GRUPO")).isNull());
        // Two reads of GRUPO leave its name in the list only once.
        QCOMPARE(d.camposInexistentes(), QStringList{QStringLiteral("GRUPO")});
        QVERIFY(d.abrir());
        // A fresh abrir() empties the list of unknown fields.
        QVERIFY(d.camposInexistentes().isEmpty());
        QVERIFY(d.inserir());
        d.setValor(QStringLiteral("CLI_GRUPO_NOME"), QStringLiteral("OURO"));
        QVERIFY2(d.gravar(), qPrintable(d.ultimoErro()));
    }

    void rowsWrittenInARolledBackTransactionGoBack()
    {
        AmbienteTeste b;
        QVERIFY(b.ok());
        QVERIFY(funcaoExecutaQuery(QStringLiteral("INSERT INTO CLIENTES_GRUPO (CLI_GRUPO_NOME) VALUES ('OURO')")));
        Dataset d(QStringLiteral("qGrupos"), nomeConexaoBanco());
        d.setSql(QStringLiteral("SELECT * FROM CLIENTES_GRUPO ORDER BY CLI_GRUPO_ID"));
        QVERIFY(d.abrir());
        QString erro;
        // An insert, an edit and a delete, each undone by a later failure in the same work.
        QVERIFY(d.inserir());
        d.setValor(QStringLiteral("CLI_GRUPO_NOME"), QStringLiteral("PRATA"));
        // The save succeeds inside the work, then the lambda fails. emTransacao returns false and
        // hands the lambda's text back through erro.
        QVERIFY(!emTransacao([&](Transacao&, QString* e) {
            if (!d.gravar())
                return false;
            *e = QStringLiteral("falha depois");
            return false;
        }, &erro));
        QCOMPARE(erro, QStringLiteral("falha depois"));
        // The rolled-back row leaves the dataset's count at 1. The row stays in Inserindo with its
        // typed value.
        QCOMPARE(d.quantidade(), 1);
        QCOMPARE(d.estado(), Dataset::Inserindo); // the clerk's input is still there to save again
        QCOMPARE(d.texto(QStringLiteral("CLI_GRUPO_NOME")), QStringLiteral("PRATA"));
        // The comma expression copies the dataset's error into e and still yields false, so a
        // failed save rolls the work back with its reason.
        QVERIFY2(emTransacao([&](Transacao&, QString* e) { return d.gravar() || (*e = d.ultimoErro(), false); }, &erro),
            qPrintable(erro));
        QCOMPARE(d.quantidade(), 2);
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT COUNT(*) FROM CLIENTES_GRUPO")), QStringLiteral("2"));

        QVERIFY(d.primeiro());
        QVERIFY(d.editar());
        d.setValor(QStringLiteral("CLI_GRUPO_NOME"), QStringLiteral("DIAMANTE"));
        // "&& false" forces a rollback even when the save worked.
        QVERIFY(!emTransacao([&](Transacao&, QString*) { return d.gravar() && false; }, &erro));
        QCOMPARE(d.estado(), Dataset::Editando);
        // cancelar() brings back the value the table still holds, OURO.
        d.cancelar();
        QCOMPARE(d.texto(QStringLiteral("CLI_GRUPO_NOME")), QStringLiteral("OURO"));

        // The delete is undone too: the row stays in the dataset and in the table.
        QVERIFY(!emTransacao([&](Transacao&, QString*) { return d.excluir() && false; }, &erro));
        QCOMPARE(d.quantidade(), 2);
        QCOMPARE(d.texto(QStringLiteral("CLI_GRUPO_NOME")), QStringLiteral("OURO"));
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT COUNT(*) FROM CLIENTES_GRUPO")), QStringLiteral("2"));
    }

    void nestedWorkJoinsAndRowLocksHoldTheParent()
    {
        AmbienteTeste b;
        QVERIFY(b.ok());
        QVERIFY(funcaoExecutaQuery(QStringLiteral("INSERT INTO CLIENTES_GRUPO (CLI_GRUPO_NOME) VALUES ('OURO')")));
        QString erro;
        // The inner failure, with its text, undoes the outer work too.
        QVERIFY(!emTransacao([&](Transacao& t, QString* e) {
            // The inner emTransacao joins the outer work. Its failure text lands in the outer e,
            // and the PRATA insert is undone with it.
            return t.executar(QStringLiteral("INSERT INTO CLIENTES_GRUPO (CLI_GRUPO_NOME) VALUES ('PRATA')"), {}, e)
                && emTransacao([](Transacao& u, QString* f) {
                       return u.executar(QStringLiteral("INSERT INTO TABELA_QUE_NAO_EXISTE VALUES (1)"), {}, f);
                   }, e);
        }, &erro));
        QVERIFY2(erro.contains(QStringLiteral("TABELA_QUE_NAO_EXISTE")), qPrintable(erro));
        // Only OURO, inserted before the work began, remains.
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT COUNT(*) FROM CLIENTES_GRUPO")), QStringLiteral("1"));

        // Locks: a table outside the program's list and a missing row are refused.
        QVERIFY(!emTransacao([](Transacao& t, QString* e) { return travarLinha(t, QStringLiteral("RDB$DATABASE"), 1, e); }, &erro));
        QVERIFY(erro.contains(QStringLiteral("RDB$DATABASE")));
        // Code 7 does not exist in CLIENTES_GRUPO, so the lock fails with "não existe mais".
        QVERIFY(!emTransacao([](Transacao& t, QString* e) { return travarLinha(t, QStringLiteral("CLIENTES_GRUPO"), 7, e); }, &erro));
        QVERIFY(erro.contains(QStringLiteral("não existe mais")));
        // A locked row: the other till's change to it, made after this one started, conflicts.
        QVERIFY2(abrirOutraConexao(QStringLiteral("Caixa2"), &erro), qPrintable(erro));
        {
            // The other till's transaction starts before the lock is taken.
            Transacao outro(QStringLiteral("Caixa2"));
            QVERIFY(outro.iniciada());
            QVERIFY(emTransacao([](Transacao& t, QString* e) { return travarLinha(t, QStringLiteral("CLIENTES_GRUPO"), 1, e); }, &erro));
            QVERIFY(!outro.executar(QStringLiteral("DELETE FROM CLIENTES_GRUPO WHERE CLI_GRUPO_ID = 1"), {}, &erro));
            // erroDeConflito must recognise the other till's failed delete as a conflict.
            QVERIFY2(erroDeConflito(erro), qPrintable(erro));
        }
        // The inner block ends outro before its connection is closed.
        fecharOutraConexao(QStringLiteral("Caixa2"));
    }
};

// QTEST_MAIN runs every private slot. Each one builds its own AmbienteTeste.
QTEST_MAIN(TstDataset)
#include "tst_dataset.moc"
