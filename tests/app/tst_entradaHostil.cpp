// Hostile input against every search field and every parser a clerk's typing reaches: quotes,
// LIKE wildcards, backslashes, 10 kB of text, NUL, invalid UTF-8, huge numbers. No crash, no SQL
// error, and the text keeps its literal meaning (nothing here matches the one client and film).
#include "base/Dinheiro.h"
#include "db/ConsultaSql.h"
#include "db/Conexao.h"
#include "db/funcaoQuery.h"
#include "finance/CaixaLivro.h"
#include "registries/Clientes.h"
#include "registries/CondicaoPesquisa.h"
#include "registries/DocumentoFiscal.h"
#include "store/FilmesPesquisa.h"
#include "support/AmbienteTeste.h"

#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

namespace {

QStringList hostis()
{
    return {
        QStringLiteral("'"),
        QStringLiteral("'' OR 1=1 --"),
        QStringLiteral("x'; DELETE FROM CLIENTES; --"),
        QStringLiteral("%"),
        QStringLiteral("_"),
        QStringLiteral("\\"),
        QStringLiteral("100%_'\\\""),
        QString(10240, QLatin1Char('x')),
        QStringLiteral("a") + QChar(0) + QStringLiteral("b"),
        QString::fromUtf8("\xff\xfe\xc3 \xed\xa0\x80"),
        QStringLiteral("😀 ção"),
        QString(40, QLatin1Char('9')),
        QStringLiteral("-1"),
        QStringLiteral("1e309"),
        QStringLiteral("31/02/2026"),
        QStringLiteral("٣٤"),
    };
}

// Runs the statement as the program would; the number of rows, or -1 with the error in *erro.
int linhas(const ConsultaSql& c, QString* erro)
{
    QSqlQuery q(banco());
    q.setForwardOnly(true);
    if (!q.prepare(c.sql)) {
        *erro = q.lastError().text();
        return -1;
    }
    for (const QVariant& p : c.parametros)
        q.addBindValue(p);
    if (!q.exec()) {
        *erro = q.lastError().text();
        return -1;
    }
    int n = 0;
    while (q.next())
        ++n;
    return n;
}

} // namespace

class TstEntradaHostil : public QObject {
    Q_OBJECT
private slots:
    void pesquisasEAnalisadores()
    {
        AmbienteTeste amb;
        QVERIFY2(amb.ok(), qPrintable(amb.erro()));
        QVERIFY(funcaoExecutaQuery(QStringLiteral("INSERT INTO CLIENTES (CLI_NOME) VALUES ('QQQ')")));
        const int clientes = valorQuery(QStringLiteral("SELECT COUNT(*) FROM CLIENTES")).toInt();

        QStringList textos = hostis();
        // A bounded random run over the same alphabet, reproducible by its seed.
        QRandomGenerator aleatorio(20261213);
        const QString alfabeto = QStringLiteral("'\"%_\\;-/*=()aZ9 ,.çÃ") + QChar(0) + QChar(0xFFFD);
        for (int i = 0; i < 60; ++i) {
            QString t;
            const int n = int(aleatorio.bounded(300));
            for (int k = 0; k < n; ++k)
                t += alfabeto.at(int(aleatorio.bounded(alfabeto.size())));
            textos << t;
        }

        QString erro;
        for (const QString& t : textos) {
            const QString rotulo = t.left(30);
            for (int campo = 0; campo < tabelaPesquisaClientes().size(); ++campo) {
                const int n = linhas(consultaClientes(campo, t, std::nullopt, 0, false), &erro);
                QVERIFY2(n >= 0, qPrintable(QStringLiteral("cliente, campo %1, \"%2\": %3").arg(campo).arg(rotulo, erro)));
                QVERIFY2(n < clientes || clientes == 0 || t.isEmpty(), qPrintable(QStringLiteral("cliente, campo %1, \"%2\" achou todos").arg(campo).arg(rotulo)));
            }
            for (int campo = 0; campo < camposPesquisaFilmes().size(); ++campo) {
                const int n = linhas(consultaFilmes(CampoFilme(campo), t, CampoFilme::Titulo, false), &erro);
                QVERIFY2(n == 0, qPrintable(QStringLiteral("filme, campo %1, \"%2\": %3 %4").arg(campo).arg(rotulo).arg(n).arg(erro)));
            }
            FiltroCaixaLivro f;
            f.inicio = QDate(2000, 1, 1);
            f.fim = QDate(2100, 1, 1);
            f.conta = t;
            f.documento = t;
            f.formaPagamento = t;
            f.obs = t;
            QVERIFY2(linhas(consultaCaixaLivro(f), &erro) == 0, qPrintable(QStringLiteral("caixa \"%1\": %2").arg(rotulo, erro)));

            // Parsers: whatever they answer, they answer without crashing, and a money value that
            // comes back reads back the same.
            if (const auto d = Dinheiro::doTexto(t))
                QCOMPARE(Dinheiro::doTexto(d->texto()), d);
            const AnaliseDocumento a = analisarDocumento(t);
            QVERIFY(a.situacao != AnaliseDocumento::Cpf || a.exibir.size() == 14);
        }
        QCOMPARE(valorQuery(QStringLiteral("SELECT COUNT(*) FROM CLIENTES")).toInt(), clientes);
    }
};

QTEST_MAIN(TstEntradaHostil)
#include "tst_entradaHostil.moc"
