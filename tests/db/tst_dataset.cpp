// The data layer against a real embedded Firebird file: generated codes, case-insensitive
// locate, lookups, lazy blobs, display formats and client-side ordering.
#include "db/Conexao.h"
#include "db/Dataset.h"
#include "db/TformBanco.h"
#include "db/TformBancoExclusivo.h"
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
        Dataset d(QStringLiteral("qClientesGrupo"), nomeConexaoBanco());
        d.setSql(QStringLiteral("SELECT * FROM CLIENTES_GRUPO ORDER BY CLI_GRUPO_ID"));
        QVERIFY2(d.abrir(), qPrintable(d.ultimoErro()));
        QVERIFY(d.vazio());
        for (const char* nome : {"OURO", "PRATA"}) {
            QVERIFY(d.inserir());
            d.setValor(QStringLiteral("CLI_GRUPO_NOME"), QString::fromLatin1(nome));
            QVERIFY2(d.gravar(), qPrintable(d.ultimoErro()));
        }
        QCOMPARE(d.quantidade(), 2);
        QCOMPARE(d.valor(QStringLiteral("CLI_GRUPO_ID")).toInt(), 2);
        QCOMPARE(d.linhaAtual(), 1);
        // A supplied code is kept and does not move the generator.
        QVERIFY(d.inserir());
        d.setValor(QStringLiteral("CLI_GRUPO_ID"), 50);
        d.setValor(QStringLiteral("CLI_GRUPO_NOME"), QStringLiteral("BRONZE"));
        QVERIFY(d.gravar());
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
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT COUNT(*) FROM CLIENTES_GRUPO")), QStringLiteral("2"));
        QCOMPARE(d.quantidade(), 2);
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
        QCOMPARE(d.valor(QStringLiteral("CLI_CODIGO")).toInt(), 1);
        QCOMPARE(d.valor(QStringLiteral("CLI_STATUS")).toInt(), 1); // column default read back
        QCOMPARE(d.valor(QStringLiteral("CLI_SALARIO")).toDouble(), 1234.56);
        d.setFormato(QStringLiteral("CLI_SALARIO"), Formato::Moeda);
        QCOMPARE(d.textoExibicao(QStringLiteral("CLI_SALARIO")), QStringLiteral("R$ 1.234,56"));
        QCOMPARE(d.textoExibicao(QStringLiteral("CLI_NASCIMENTO")), QStringLiteral("03/02/1990"));
        // WIN_PTBR: case- and accent-insensitive comparison.
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT COUNT(*) FROM CLIENTES WHERE CLI_NOME = ?"),
                     {QStringLiteral("joao d'avila")}),
            QStringLiteral("1"));
        QVERIFY(d.reabrir());
        QCOMPARE(d.texto(QStringLiteral("CLI_NOME")), QStringLiteral("JOÃO D'ÁVILA"));
    }

    void blobsAreReadWhenAsked()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        QSqlQuery q(banco());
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
        QCOMPARE(d.valor(QStringLiteral("CLI_FOTO")).toByteArray().size(), 7000);
        QCOMPARE(d.texto(QStringLiteral("CLI_OBS")), QStringLiteral("cliente antiga"));
        QVERIFY(d.editar());
        d.setValor(QStringLiteral("CLI_FOTO"), QByteArray("abc"));
        QVERIFY2(d.gravar(), qPrintable(d.ultimoErro()));
        QCOMPARE(valorQuery(QStringLiteral("SELECT CLI_FOTO FROM CLIENTES")).toByteArray(), QByteArray("abc"));
    }

    void lookupsFollowTheOtherDataset()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        funcaoExecutaQuery(QStringLiteral("INSERT INTO CLIENTES_GRUPO (CLI_GRUPO_NOME) VALUES ('OURO')"));
        funcaoExecutaQuery(QStringLiteral("INSERT INTO CLIENTES (CLI_NOME, CLI_GRUPO) VALUES ('BIA', 1)"));
        funcaoExecutaQuery(QStringLiteral("INSERT INTO CLIENTES (CLI_NOME, CLI_GRUPO) VALUES ('ALE', 9)"));
        TformBanco* h = amb.criarHolders();
        QVERIFY(h->qClientesGrupo->abrir());
        QVERIFY(h->qClientes->abrir());
        QCOMPARE(h->qClientes->texto(QStringLiteral("GRUPO_NOME")), QStringLiteral("OURO"));
        h->qClientes->proximo();
        QVERIFY(h->qClientes->valor(QStringLiteral("GRUPO_NOME")).isNull());
        // Ordering by a column flips with the direction; the current row goes to the first.
        h->qClientes->ordenar(QStringLiteral("CLI_NOME"), true);
        QCOMPARE(h->qClientes->linhaAtual(), 0);
        QCOMPARE(h->qClientes->texto(QStringLiteral("CLI_NOME")), QStringLiteral("ALE"));
        h->qClientes->ordenar(QStringLiteral("CLI_NOME"), false);
        QCOMPARE(h->qClientes->texto(QStringLiteral("CLI_NOME")), QStringLiteral("BIA"));
        // The video-store holder opened everything, scratch tables included.
        QVERIFY(amb.exclusivo()->qFilmes->ativo());
        QVERIFY(amb.exclusivo()->qTempLocacoes->ativo());
    }
};

QTEST_MAIN(TstDataset)
#include "tst_dataset.moc"
