// Money text both ways and the money key filters: the rules as tables, then the filter on a real
// edit driven by key presses.
#include "base/funcaoMoeda.h"
#include "finance/gui/FiltroTeclaMoeda.h"
#include "finance/teclaMoeda.h"
#include "support/AmbienteTeste.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <optional>

Q_DECLARE_METATYPE(AcaoTecla)

class TstMoeda : public QObject {
    Q_OBJECT
    std::optional<AmbienteTeste> m_amb; // every case starts from a new program state

private slots:
    void init() { m_amb.emplace(AmbienteTeste::Banco::Nenhum); }
    void cleanup() { m_amb.reset(); }

    void paraNumero_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<double>("esperado");
        QTest::newRow("R$ 12,5") << QStringLiteral("R$ 12,5") << 12.5;
        QTest::newRow("vazio") << QString() << 0.0;
        QTest::newRow("ponto decimal") << QStringLiteral("12.50") << 12.5;
        QTest::newRow("formatado") << QStringLiteral("R$ 1234,50") << 1234.5;
        QTest::newRow("negativo") << QStringLiteral("R$ -5,00") << -5.0;
        QTest::newRow("r minusculo e espacos") << QStringLiteral("  r$ 7,25 ") << 7.25;
    }
    void paraNumero()
    {
        QFETCH(QString, texto);
        QFETCH(double, esperado);
        QCOMPARE(funcaoMoedaParaNumero(texto), esperado);
    }

    void textosInvalidosLancamErro()
    {
        for (const char* t : {"1.234,56", "abc", "R$ ", "12,5,0", "nan", "inf"}) {
            bool lancou = false;
            try {
                funcaoMoedaParaNumero(QString::fromLatin1(t));
            } catch (const ErroConversao&) {
                lancou = true;
            }
            QVERIFY2(lancou, t);
        }
    }

    void paraMoeda_data()
    {
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("semMilhar");
        QTest::addColumn<QString>("comMilhar");
        QTest::newRow("1234.567") << 1234.567 << QStringLiteral("R$ 1234,57") << QStringLiteral("R$ 1.234,57");
        QTest::newRow("1234.5") << 1234.5 << QStringLiteral("R$ 1234,50") << QStringLiteral("R$ 1.234,50");
        QTest::newRow("zero") << 0.0 << QStringLiteral("R$ 0,00") << QStringLiteral("R$ 0,00");
        QTest::newRow("-5") << -5.0 << QStringLiteral("R$ -5,00") << QStringLiteral("R$ -5,00");
        QTest::newRow("-0.001") << -0.001 << QStringLiteral("R$ 0,00") << QStringLiteral("R$ 0,00");
        QTest::newRow("enorme") << 1e17 << QStringLiteral("R$ 100000000000000000,00")
                                << QStringLiteral("R$ 100.000.000.000.000.000,00");
        // Halves of a cent that the binary double holds a hair below or above.
        QTest::newRow("2,675") << 2.675 << QStringLiteral("R$ 2,68") << QStringLiteral("R$ 2,68");
        QTest::newRow("1,005") << 1.005 << QStringLiteral("R$ 1,01") << QStringLiteral("R$ 1,01");
        QTest::newRow("10,05 x 10%") << 10.05 * 0.1 << QStringLiteral("R$ 1,01") << QStringLiteral("R$ 1,01");
        QTest::newRow("milhoes") << 1234567.891 << QStringLiteral("R$ 1234567,89") << QStringLiteral("R$ 1.234.567,89");
    }
    void paraMoeda()
    {
        QFETCH(double, valor);
        QFETCH(QString, semMilhar);
        QFETCH(QString, comMilhar);
        QCOMPARE(funcaoNumeroParaMoeda(valor), semMilhar);
        QCOMPARE(formatarMoedaMilhar(valor), comMilhar);
        // What the formatter writes reads back to the same cents.
        QCOMPARE(paraCentavos(funcaoMoedaParaNumero(semMilhar)), paraCentavos(valor));
    }

    void teclaMoeda_data()
    {
        QTest::addColumn<QString>("tecla");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<bool>("ponto");
        QTest::addColumn<AcaoTecla>("acao");
        QTest::addColumn<QString>("digitado");
        const auto A = AcaoTecla::Aceitar, R = AcaoTecla::Rejeitar;
        QTest::newRow("digito") << "5" << "12" << 2 << false << A << "5";
        QTest::newRow("primeira virgula") << "," << "12" << 2 << false << A << ",";
        QTest::newRow("segunda virgula") << "," << "12,5" << 4 << false << R << "";
        QTest::newRow("ponto recusado") << "." << "12" << 2 << false << R << "";
        QTest::newRow("ponto vira virgula") << "." << "12" << 2 << true << A << ",";
        QTest::newRow("ponto com virgula ja") << "." << "1,2" << 3 << true << R << "";
        QTest::newRow("menos no inicio") << "-" << "12" << 0 << false << A << "-";
        QTest::newRow("mais no meio") << "+" << "12" << 1 << false << R << "";
        QTest::newRow("letra") << "a" << "" << 0 << false << R << "";
        QTest::newRow("backspace") << "\b" << "12" << 2 << false << A << "\b";
        QTest::newRow("enter") << "\r" << "12" << 2 << false << AcaoTecla::ProximoControle << "";
    }
    void teclaMoeda()
    {
        QFETCH(QString, tecla);
        QFETCH(QString, texto);
        QFETCH(int, cursor);
        QFETCH(bool, ponto);
        QFETCH(AcaoTecla, acao);
        QFETCH(QString, digitado);
        const DecisaoTecla d = avaliarTeclaMoeda(tecla.at(0), texto, cursor, ponto);
        QCOMPARE(d.acao, acao);
        if (acao == AcaoTecla::Aceitar)
            QCOMPARE(QString(d.caractere), digitado);
    }

    void teclaSaldoInicial_data()
    {
        QTest::addColumn<QString>("tecla");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<bool>("aceita");
        QTest::newRow("digito") << "5" << "12" << 2 << true;
        QTest::newRow("virgula") << "," << "12" << 2 << true;
        QTest::newRow("segunda virgula") << "," << "1,2" << 3 << false;
        QTest::newRow("segunda casa") << "5" << "12,3" << 4 << true;
        QTest::newRow("terceira casa") << "5" << "12,34" << 5 << false;
        QTest::newRow("inteiro com duas casas") << "9" << "12,34" << 1 << true;
        QTest::newRow("virgula deixando tres casas") << "," << "12345" << 2 << false;
        QTest::newRow("backspace com duas casas") << "\b" << "12,34" << 5 << true;
        QTest::newRow("sinal") << "-" << "" << 0 << false;
        QTest::newRow("enter") << "\r" << "1" << 1 << false;
    }
    void teclaSaldoInicial()
    {
        QFETCH(QString, tecla);
        QFETCH(QString, texto);
        QFETCH(int, cursor);
        QFETCH(bool, aceita);
        QCOMPARE(avaliarTeclaSaldoInicial(tecla.at(0), texto, cursor).acao == AcaoTecla::Aceitar, aceita);
    }

    void filtroNumaEdicaoDeVerdade()
    {
        QWidget janela;
        auto* l = new QVBoxLayout(&janela);
        auto* valor = new QLineEdit(&janela);
        auto* parcela = new QLineEdit(&janela);
        auto* saldo = new QLineEdit(&janela);
        auto* depois = new QLineEdit(&janela);
        for (QLineEdit* e : {valor, parcela, saldo, depois})
            l->addWidget(e);
        instalarFiltroMoeda(valor);
        instalarFiltroMoeda(parcela, true);
        instalarFiltroSaldoInicial(saldo);
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));

        valor->setFocus();
        QTest::keyClicks(valor, QStringLiteral("-12a,5,0.x"));
        QCOMPARE(valor->text(), QStringLiteral("-12,50"));
        // Replacing a selection that holds the comma may type a new comma.
        valor->selectAll();
        QTest::keyClicks(valor, QStringLiteral(",7"));
        QCOMPARE(valor->text(), QStringLiteral(",7"));
        QTest::keyClick(valor, Qt::Key_Backspace);
        QCOMPARE(valor->text(), QStringLiteral(","));
        QTest::keyClick(valor, Qt::Key_Return);
        QVERIFY(parcela->hasFocus());

        QTest::keyClicks(parcela, QStringLiteral("3.5.1"));
        QCOMPARE(parcela->text(), QStringLiteral("3,51"));

        saldo->setFocus();
        QTest::keyClicks(saldo, QStringLiteral("-100,257"));
        QCOMPARE(saldo->text(), QStringLiteral("100,25"));
        QTest::keyClick(saldo, Qt::Key_Backspace);
        QCOMPARE(saldo->text(), QStringLiteral("100,2"));
    }
};

QTEST_MAIN(TstMoeda)
#include "tst_moeda.moc"
