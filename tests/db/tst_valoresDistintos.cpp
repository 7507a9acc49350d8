// Combo suggestions from a history column: distinct non-empty values in the column's order, the
// same whether read by hopping along the index or, past the engine's recursion limit, by a scan.
#include "db/Transacao.h"
#include "db/ValoresDistintos.h"
#include "support/AmbienteTeste.h"

#include <QTest>

namespace {
bool lancar(Transacao& t, const QVariant& conta, QString* e)
{
    return t.executar(QStringLiteral("INSERT INTO CAIXA (CAIXA_CONTA, CAIXA_DATA, CAIXA_ENTRADA, CAIXA_SAIDA) "
                                     "VALUES (?, CURRENT_DATE, 1, 0)"),
        {conta}, e);
}
} // namespace

class TstValoresDistintos : public QObject {
    Q_OBJECT
private slots:
    void distinctValuesInOrder()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        QString erro;
        QVERIFY2(emTransacao(
                     [](Transacao& t, QString* e) {
                         for (const char* c : {"VENDAS", "ALUGUEL", "VENDAS", "", "LOCACAO", "ALUGUEL"})
                             if (!lancar(t, QString::fromLatin1(c), e))
                                 return false;
                         return true;
                     },
                     &erro),
            qPrintable(erro));
        QCOMPARE(valoresDistintos(QStringLiteral("CAIXA"), QStringLiteral("CAIXA_CONTA")),
            (QStringList{QStringLiteral("ALUGUEL"), QStringLiteral("LOCACAO"), QStringLiteral("VENDAS")}));
        QVERIFY(valoresDistintos(QStringLiteral("PAGAR"), QStringLiteral("PAG_CONTA")).isEmpty());
    }

    void moreValuesThanTheRecursionAllows()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        QString erro;
        QVERIFY2(emTransacao(
                     [](Transacao& t, QString* e) {
                         for (int i = 0; i < 1100; ++i)
                             if (!lancar(t, QStringLiteral("CONTA %1").arg(i, 4, 10, QLatin1Char('0')), e))
                                 return false;
                         return true;
                     },
                     &erro),
            qPrintable(erro));
        const QStringList v = valoresDistintos(QStringLiteral("CAIXA"), QStringLiteral("CAIXA_CONTA"));
        QCOMPARE(v.size(), 1100);
        QCOMPARE(v.first(), QStringLiteral("CONTA 0000"));
        QCOMPARE(v.last(), QStringLiteral("CONTA 1099"));
    }
};

QTEST_MAIN(TstValoresDistintos)
#include "tst_valoresDistintos.moc"
