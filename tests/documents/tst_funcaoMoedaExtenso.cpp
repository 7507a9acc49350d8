// Amounts in words: the worked examples and the edges (largest amount, group joining, cent
// rounding, the error text) in one table.
#include "documents/funcaoMoedaExtenso.h"
#include "support/AmbienteTeste.h"

#include <QTest>
#include <optional>

class TstFuncaoMoedaExtenso : public QObject {
    Q_OBJECT
    std::optional<AmbienteTeste> m_amb; // every case starts from a new program state

private slots:
    // Runs before every data row and builds a fresh environment with no database, so no row sees
    // state left by the one before.
    void init() { m_amb.emplace(AmbienteTeste::Banco::Nenhum); }
    // Destroys that environment after the row, before init builds the next one.
    void cleanup() { m_amb.reset(); }

    void palavras_data()
    {
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("esperado");
        // Each case's text is both the expected answer and the row name. The double is passed as
        // written, so rows such as 2.675 test how the function rounds a value that binary cannot
        // hold exactly.
        const struct {
            double v;
            const char* t;
        } casos[] = {
            {0.00, "zero"},
            {0.01, "um centavo"},
            {0.50, "cinquenta centavos"},
            {1.00, "um real"},
            {1.01, "um real e um centavo"},
            {21.00, "vinte e um reais"},
            {100.00, "cem reais"},
            {101.00, "cento e um reais"},
            {121.35, "cento e vinte e um reais e trinta e cinco centavos"},
            {1000.00, "um mil reais"},
            {1001.00, "um mil, um real"},
            {1234.56, "um mil, duzentos e trinta e quatro reais e cinquenta e seis centavos"},
            {100000.00, "cem mil reais"},
            {1000000.00, "um milhão de reais"},
            {2500000.00, "dois milhões, quinhentos mil reais"},
            {1000000000000000.00, "Erro: valor superior a 999 trilhões."},
            {999999999999999.0,
                "novecentos e noventa e nove trilhões, novecentos e noventa e nove bilhões, novecentos e noventa e "
                "nove milhões, novecentos e noventa e nove mil, novecentos e noventa e nove reais"},
            {1100.00, "um mil, cem reais"},
            {1010.00, "um mil, dez reais"},
            {2.344, "dois reais e trinta e quatro centavos"},
            // cents: exact halves go to the even neighbour
            {0.125, "doze centavos"},
            {0.375, "trinta e oito centavos"},
            {0.625, "sessenta e dois centavos"},
            // the decimal amount, not the binary double below it: as "R$ 2,68" shows it
            {2.675, "dois reais e sessenta e oito centavos"},
            {0.10, "dez centavos"},
            {0.19, "dezenove centavos"},
            {0.20, "vinte centavos"},
            {16.00, "dezesseis reais"},
            {110.00, "cento e dez reais"},
            {1000001.00, "um milhão, um real"},
            {2000000000.00, "dois bilhões de reais"},
            {1001000.00, "um milhão, um mil reais"},
            {1000000000000.00, "um trilhão de reais"},
            {3000000.10, "três milhões de reais e dez centavos"},
            // outside the expected range, answered sensibly
            {2.999, "três reais"},
            {0.001, "zero"},
            {-5.0, "menos cinco reais"},
        };
        // Decoded as UTF-8 because the expected texts hold accented letters such as milhão and
        // três.
        for (const auto& c : casos)
            QTest::newRow(c.t) << c.v << QString::fromUtf8(c.t);
    }
    void palavras()
    {
        QFETCH(double, valor);
        QFETCH(QString, esperado);
        // Rows worth tracing: 0.125 gives doze centavos, with the half going to the even
        // neighbour. 2.999 rounds to 3.00 and so reads três reais with no cents. 1001 joins its
        // groups with a comma, um mil, um real. 10^15 is past the largest amount and returns the
        // error text. -5 gets menos in front.
        QCOMPARE(funcaoMoedaExtenso(valor), esperado);
    }
};

QTEST_GUILESS_MAIN(TstFuncaoMoedaExtenso)
#include "tst_funcaoMoedaExtenso.moc"
