// Combo suggestions from a history column: the distinct non-empty values of its newest rows, in
// the column's order, without reading the whole table.
#include "db/Transacao.h"
#include "db/ValoresDistintos.h"
#include "support/AmbienteTeste.h"

#include <QTest>

namespace {
// Adds one CAIXA row for today with the given account, entry 1 and exit 0; on failure it returns
// false with the reason in e, which stops the calling loop at that row.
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
        // All rows go in through one transaction; if any insert fails the lambda returns false and
        // QVERIFY2 shows the error text.
        QVERIFY2(emTransacao(
                     [](Transacao& t, QString* e) {
                         for (const char* c : {"VENDAS", "ALUGUEL", "VENDAS", "", "LOCACAO", "ALUGUEL"})
                             if (!lancar(t, QString::fromLatin1(c), e))
                                 return false;
                         return true;
                     },
                     &erro),
            qPrintable(erro));
        // Six rows give three answers: the repeated VENDAS and ALUGUEL count once, the empty
        // account is left out, and the rest come in ascending order. A table with no rows gives an
        // empty list.
        QCOMPARE(valoresDistintos(QStringLiteral("CAIXA"), QStringLiteral("CAIXA_CONTA")),
            (QStringList{QStringLiteral("ALUGUEL"), QStringLiteral("LOCACAO"), QStringLiteral("VENDAS")}));
        QVERIFY(valoresDistintos(QStringLiteral("PAGAR"), QStringLiteral("PAG_CONTA")).isEmpty());
    }

    void onlyTheNewestRowsCount()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        QString erro;
        QVERIFY2(emTransacao(
                     [](Transacao& t, QString* e) {
                         for (const char* c : {"ANTIGA", "VENDAS", "ALUGUEL", "VENDAS"})
                             if (!lancar(t, QString::fromLatin1(c), e))
                                 return false;
                         return true;
                     },
                     &erro),
            qPrintable(erro));
        // With a limit of 3 only the newest VENDAS, ALUGUEL and VENDAS rows are read, so ANTIGA,
        // the oldest row, drops out although it is distinct.
        QCOMPARE(valoresDistintos(QStringLiteral("CAIXA"), QStringLiteral("CAIXA_CONTA"), QString(), 3),
            (QStringList{QStringLiteral("ALUGUEL"), QStringLiteral("VENDAS")}));
    }
};

QTEST_MAIN(TstValoresDistintos)
#include "tst_valoresDistintos.moc"
