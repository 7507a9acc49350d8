/*
 * Exercises the Dinheiro money type through its factories and formatters: lenient and clerk-typed
 * parsing, rounding to cents and to five cents, an even split, and the round trip through database
 * values. Amounts are compared as whole ten-thousandths of a real through dezMilesimos(), so
 * expected values carry four implied decimals. Each test function gets a fresh AmbienteTeste in
 * init() and drops it in cleanup(). Each *_data function only fills a table, and the slot of the
 * same name runs once per row.
 */
#include "base/Dinheiro.h"
#include "support/AmbienteTeste.h"

#include <QTest>
#include <optional>

class TstDinheiro : public QObject {
    Q_OBJECT
    std::optional<AmbienteTeste> m_amb; // every case starts from a new program state

private slots:
    // emplace destroys any environment still held before constructing the new one with
    // Banco::Nenhum.
    void init() { m_amb.emplace(AmbienteTeste::Banco::Nenhum); }
    // Destroying the environment here means the next init() never sees this case's state.
    void cleanup() { m_amb.reset(); }

    // Expected values are the amount times 10000, so "1234,56" is 1234.56 reais and 12345600.
    // Either mark may be the decimal one, and up to four decimals are kept.
    void texto_data()
    {
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<bool>("valido");
        QTest::addColumn<qint64>("dezMilesimos");
        QTest::newRow("virgula") << "1234,56" << true << Q_INT64_C(12345600);
        QTest::newRow("ponto decimal") << "12.5" << true << Q_INT64_C(125000);
        QTest::newRow("milhar e virgula") << "1.234,56" << true << Q_INT64_C(12345600);
        // With both marks present and the dot last, the comma groups and the dot is decimal.
        QTest::newRow("milhar ingles") << "1,234.56" << true << Q_INT64_C(12345600);
        // With two dots and no comma, both dots group: 1234567 × 10000 = 12345670000.
        QTest::newRow("so milhar") << "1.234.567" << true << Q_INT64_C(12345670000);
        QTest::newRow("moeda") << "R$ 1.234,50" << true << Q_INT64_C(12345000);
        QTest::newRow("negativo") << "-3,2" << true << Q_INT64_C(-32000);
        QTest::newRow("quatro casas") << "2,6751" << true << Q_INT64_C(26751);
        QTest::newRow("branco em volta") << "  7 " << true << Q_INT64_C(70000);
        QTest::newRow("vazio") << "" << false << Q_INT64_C(0);
        QTest::newRow("letras") << "12a" << false << Q_INT64_C(0);
        // A fifth decimal does not fit in ten-thousandths, so the text is refused instead of
        // rounded.
        QTest::newRow("cinco casas") << "1,00001" << false << Q_INT64_C(0);
        // A dot followed by a two-digit group is refused as grouping.
        QTest::newRow("grupo torto") << "1.23,45" << false << Q_INT64_C(0);
        QTest::newRow("so virgula") << "," << false << Q_INT64_C(0);
    }
    // An invalid parse holds no value, so only valid rows dereference d.
    void texto()
    {
        QFETCH(QString, entrada);
        QFETCH(bool, valido);
        QFETCH(qint64, dezMilesimos);
        const auto d = Dinheiro::doTexto(entrada);
        QCOMPARE(d.has_value(), valido);
        if (valido)
            QCOMPARE(d->dezMilesimos(), dezMilesimos);
    }

    // What a clerk types: "." only groups thousands, "," is the decimal mark, two decimals at most.
    void digitado_data()
    {
        // Expected values here are cents, not ten-thousandths; digitado() scales them by 100
        // before comparing.
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<bool>("valido");
        QTest::addColumn<qint64>("centavos");
        QTest::newRow("milhar") << "1.500" << true << Q_INT64_C(150000);
        QTest::newRow("milhar e uma casa") << "1.500,5" << true << Q_INT64_C(150050);
        QTest::newRow("dois grupos") << "12.345.678,90" << true << Q_INT64_C(1234567890);
        QTest::newRow("sem milhar") << "1500,5" << true << Q_INT64_C(150050);
        QTest::newRow("moeda") << "R$ 1.234,56" << true << Q_INT64_C(123456);
        // A leading comma means zero reais: ",5" is 0,50, so 50 cents.
        QTest::newRow("so centavos") << ",5" << true << Q_INT64_C(50);
        QTest::newRow("negativo") << "-12,3" << true << Q_INT64_C(-1230);
        // The largest accepted amount, 999999999999999 cents (fifteen digits); the row one real
        // above it is refused.
        QTest::newRow("o maior") << "9.999.999.999.999,99" << true << Q_INT64_C(999999999999999);
        QTest::newRow("tres casas") << "12,345" << false << Q_INT64_C(0);
        QTest::newRow("quatro casas") << "1,0049" << false << Q_INT64_C(0);
        // The lenient parser reads "12.5" as a decimal, but here a dot only groups, and "50" is
        // not a three-digit group.
        QTest::newRow("ponto decimal") << "1.50" << false << Q_INT64_C(0);
        QTest::newRow("ponto depois da virgula") << "1,5.0" << false << Q_INT64_C(0);
        QTest::newRow("duas virgulas") << "1,2,3" << false << Q_INT64_C(0);
        QTest::newRow("grupo longo") << "1234.567" << false << Q_INT64_C(0);
        QTest::newRow("grupo vazio") << ".500" << false << Q_INT64_C(0);
        QTest::newRow("texto") << "doze" << false << Q_INT64_C(0);
        QTest::newRow("letra no meio") << "12a" << false << Q_INT64_C(0);
        QTest::newRow("alem da coluna") << "10.000.000.000.000" << false << Q_INT64_C(0);
        QTest::newRow("vazio") << " " << false << Q_INT64_C(0);
    }
    // Converts the expected cents to ten-thousandths: the "1.500,5" row gives 150050 × 100 =
    // 15005000.
    void digitado()
    {
        QFETCH(QString, entrada);
        QFETCH(bool, valido);
        QFETCH(qint64, centavos);
        const auto d = Dinheiro::digitado(entrada);
        QCOMPARE(d.has_value(), valido);
        if (valido)
            QCOMPARE(d->dezMilesimos(), centavos * 100);
    }

    // Shown, written in words and stored, an amount rounds the same way everywhere.
    void arredondamentos()
    {
        // texto() rounds a half cent away from zero: 26750 ten-thousandths shows as 2,68, and the
        // negative case below mirrors it as -2,68.
        QCOMPARE(Dinheiro::doTexto(QStringLiteral("2,675"))->texto(), QStringLiteral("2,68"));
        // As a double, 1.005 lies just below the half, but held as 10050 ten-thousandths it still
        // shows as 1,01.
        QCOMPARE(Dinheiro::doTexto(QStringLiteral("1,005"))->texto(), QStringLiteral("1,01"));
        // 10,05 × 10 / 100 = 1,005 follows the same tie rule and shows as 1,01.
        QCOMPARE(Dinheiro::doTexto(QStringLiteral("10,05"))->percentual(Dinheiro::deReais(10)).texto(),
            QStringLiteral("1,01"));
        QCOMPARE(Dinheiro::doTexto(QStringLiteral("-2,675"))->texto(), QStringLiteral("-2,68"));
        // 333,33 × 30 / 100 = 99,999, which rounds to cents as 100,00.
        QCOMPARE(Dinheiro::doTexto(QStringLiteral("333,33"))->percentual(Dinheiro::deReais(30)).arredondadoCentavos().texto(),
            QStringLiteral("100,00"));
        // 1234,56 × 12,5 / 100 = 154,32 exactly, so rounding leaves it unchanged.
        QCOMPARE(Dinheiro::doTexto(QStringLiteral("1234,56"))->percentual(*Dinheiro::doTexto(QStringLiteral("12,5")))
                     .arredondadoCentavos().texto(),
            QStringLiteral("154,32"));
        // Ties to even at 0,05: 0,025 -> 0,00 and 0,075 -> 0,10.
        QCOMPARE(Dinheiro::doTexto(QStringLiteral("0,025"))->arredondado005().texto(), QStringLiteral("0,00"));
        QCOMPARE(Dinheiro::doTexto(QStringLiteral("0,075"))->arredondado005().texto(), QStringLiteral("0,10"));
        // 0,03 is not a tie; it is nearer 0,05 than 0,00.
        QCOMPARE(Dinheiro::doTexto(QStringLiteral("0,03"))->arredondado005().texto(), QStringLiteral("0,05"));
        // 0.1 + 0.2 is slightly above 0.3 as a double, yet it lands on exactly 3000
        // ten-thousandths.
        QCOMPARE(Dinheiro::deDouble(0.1 + 0.2).dezMilesimos(), Q_INT64_C(3000));
        // moeda() adds the R$ prefix, a dot every three integer digits and two decimals.
        QCOMPARE(Dinheiro::doTexto(QStringLiteral("1234567,8"))->moeda(), QStringLiteral("R$ 1.234.567,80"));
    }

    // 100 reais in 3 gives 33,33 for the first parts and puts the leftover cent on the last,
    // 33,34, so the parts add back to exactly 100.
    void dividir()
    {
        const QList<Dinheiro> p = Dinheiro::deReais(100).dividir(3);
        QCOMPARE(p.size(), 3);
        QCOMPARE(p[0].texto(), QStringLiteral("33,33"));
        QCOMPARE(p[2].texto(), QStringLiteral("33,34"));
        Dinheiro soma;
        for (const Dinheiro& d : p)
            soma += d;
        QCOMPARE(soma, Dinheiro::deReais(100));
    }

    // doBanco takes each shape a driver may return: null, double, dotted text and integer. Null
    // gives a default Dinheiro.
    void banco()
    {
        QCOMPARE(Dinheiro::doBanco(QVariant()), Dinheiro());
        QCOMPARE(Dinheiro::doBanco(QVariant(12.34)).texto(), QStringLiteral("12,34"));
        QCOMPARE(Dinheiro::doBanco(QVariant(QStringLiteral("12.34"))).texto(), QStringLiteral("12,34"));
        QCOMPARE(Dinheiro::doBanco(QVariant(qlonglong(7))).texto(), QStringLiteral("7,00"));
        // The largest amount a column holds comes back as the same cents, not ...999,9904.
        QCOMPARE(Dinheiro::doBanco(QVariant(9999999999999.99)), Dinheiro::deCentavos(Q_INT64_C(999999999999999)));
        // A negative double with cents comes back as the same cents: -123456789012,34 gives
        // -12345678901234.
        QCOMPARE(Dinheiro::doBanco(QVariant(-123456789012.34)), Dinheiro::deCentavos(Q_INT64_C(-12345678901234)));
        // paraBanco stores the cent-rounded value, so 2,675 is written as 2.68, the same as
        // texto() shows.
        QCOMPARE(Dinheiro::doTexto(QStringLiteral("2,675"))->paraBanco().toDouble(), 2.68);
    }
};

// The GUI-less main is enough because this test creates no widgets.
QTEST_GUILESS_MAIN(TstDinheiro)
#include "tst_dinheiro.moc"
