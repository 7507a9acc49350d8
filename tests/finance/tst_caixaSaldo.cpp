// The open cash period and its running balance on a real database, the cash book totals over a
// date range, and the balance window.
#include "base/Programa.h"
#include "db/Conexao.h"
#include "db/Transacao.h"
#include "db/funcaoQuery.h"
#include "finance/CaixaResumo.h"
#include "finance/funcaoCaixaSaldo.h"
#include "finance/gui/uModuloCaixaSaldo.h"
#include "support/AmbienteTeste.h"
#include "support/JanelaTeste.h"
#include "support/PlataformaTeste.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
// Inserts one CAIXA_CONTROLE row with the given code, status and final balance, opened now by
// employee 1 with an opening balance of 0. In these tests status 0 is the open period and status 1
// is a closed one. A failing QVERIFY here returns from this helper only, but the failure is
// already recorded against the test.
void periodo(int codigo, int status, double saldo)
{
    QVERIFY(funcaoExecutaQuery(QStringLiteral("INSERT INTO CAIXA_CONTROLE (CAI_CODIGO, CAI_DATAABERTURA, CAI_SALDOINICIAL, "
                                              "CAI_SALDOFINAL, CAI_FUNCIONARIOABRIU, CAI_STATUS) VALUES (?, CURRENT_TIMESTAMP, 0, ?, 1, ?)"),
        {codigo, saldo, status}));
}

// Reads the stored final balance of one period; with no such row the null value gives 0.0.
double saldoDe(int codigo)
{
    return funcaoValorQuery(QStringLiteral("SELECT CAI_SALDOFINAL FROM CAIXA_CONTROLE WHERE CAI_CODIGO = ?"), {codigo})
        .toDouble();
}

// One cash book entry: cost, in, out, interest received, interest paid.
void lancamento(const QDate& data, int controle, const QString& forma, double custo, double entrada, double saida,
    double rjuros, double pjuros)
{
    // The values are bound in placeholder order: date, cost, in, out, interest received, interest
    // paid, payment form, control period.
    QVERIFY(funcaoExecutaQuery(
        QStringLiteral("INSERT INTO CAIXA (CAIXA_CONTA, CAIXA_DATA, CAIXA_VCUSTO, CAIXA_ENTRADA, CAIXA_SAIDA, CAIXA_RJUROS, "
                       "CAIXA_PJUROS, CAIXA_FPAGAMENTO, CAIXA_IDCONTROLE) VALUES ('TESTE', ?, ?, ?, ?, ?, ?, ?, ?)"),
        {data, custo, entrada, saida, rjuros, pjuros, forma, controle}));
}
} // namespace

class TstCaixaSaldo : public QObject {
    Q_OBJECT
private slots:
    // An empty database has no control table. The check then returns 0 and sets the current period
    // to 0, but leaves the open flag as it was, shows no message, and does the same whichever flag
    // it starts from.
    void semTabelaDeControle()
    {
        AmbienteTeste amb(AmbienteTeste::Banco::Vazio);
        PlataformaTeste& p = amb.plataforma;
        QVERIFY(amb.ok());
        for (bool aberto : {true, false}) {
            programa().caixaAberto = aberto;
            // Starting from 7 proves that the check resets the code rather than just leaving it at
            // 0.
            programa().caixaControleAtual = 7;
            QCOMPARE(funcaoCaixaVerificarAberto(), 0);
            QCOMPARE(programa().caixaAberto, aberto);
            QCOMPARE(programa().caixaControleAtual, 0);
        }
        QVERIFY(p.mensagens.isEmpty());
    }

    // With the connection closed, the check returns 0 but keeps the flag and period 5 it had. It
    // shows exactly the one support message, and balance reads and writes fail quietly with 0.0
    // and false.
    void erroDoBancoMantemOEstado()
    {
        AmbienteTeste amb;
        PlataformaTeste& p = amb.plataforma;
        QVERIFY(amb.ok());
        programa().caixaAberto = true;
        programa().caixaControleAtual = 5;
        desconectarBanco();
        // Qt says so each time a statement meets the closed connection.
        QTest::ignoreMessage(QtWarningMsg, "QSqlQuery::exec: database not open");
        QTest::ignoreMessage(QtWarningMsg, "QSqlQuery::exec: database not open");
        QTest::ignoreMessage(QtWarningMsg, "QSqlQuery::prepare: database not open");
        QCOMPARE(funcaoCaixaVerificarAberto(), 0);
        QVERIFY(programa().caixaAberto);
        QCOMPARE(programa().caixaControleAtual, 5);
        QCOMPARE(p.textos(), QStringList{QStringLiteral("Houve um erro ao tentar verificar o Caixa. Se o problema "
                                                        "continuar entre em contato com o suporte e atualize sua versão.")});
        QCOMPARE(funcaoCaixaSaldoAtual(), 0.0);
        QVERIFY(!funcaoCaixaSaldoGravar(1));
    }

    // Only a closed period exists, so the check returns -1 and clears the open flag. Reading gives
    // 0.0, writing is refused, and adding yields no value.
    void semPeriodoAberto()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        periodo(1, 1, 50);
        programa().caixaAberto = true;
        QCOMPARE(funcaoCaixaVerificarAberto(), -1);
        QVERIFY(!programa().caixaAberto);
        QCOMPARE(funcaoCaixaSaldoAtual(), 0.0);
        QVERIFY(!funcaoCaixaSaldoGravar(10));
        QString erro;
        // emTransacao reports the lambda's result, so an empty optional from caixaSaldoAdicionar
        // makes it return false.
        QVERIFY(!emTransacao([](Transacao& t, QString* e) { return caixaSaldoAdicionar(t, 5, e).has_value(); }, &erro));
        // The closed period's 50 is left untouched by the refused write and add.
        QCOMPARE(saldoDe(1), 50.0);
    }

    // Without the unique index, periods 1 and 2 are both open (status 0). The check settles on the
    // higher code, 2, and ignores period 3 although its code is higher, because it is closed.
    void doisPeriodosAbertosValeOMaior()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        // A database from before the one-open-period index could hold two.
        QVERIFY(funcaoExecutaQuery(QStringLiteral("DROP INDEX UQ_CAIXA_CONTROLE_ABERTO")));
        periodo(1, 0, 10);
        periodo(2, 0, 20);
        periodo(3, 1, 99);
        QCOMPARE(funcaoCaixaVerificarAberto(), 2);
        QVERIFY(programa().caixaAberto);
        QCOMPARE(programa().caixaControleAtual, 2);
        QCOMPARE(funcaoCaixaSaldoAtual(), 20.0);
        // 25.505 is stored as 25.51, so writing rounds to two decimals, and only the current
        // period 2 changes while period 1 keeps 10.
        QVERIFY(funcaoCaixaSaldoGravar(25.505));
        QCOMPARE(saldoDe(2), 25.51);
        QCOMPARE(saldoDe(1), 10.0);

        // Adding runs inside the caller's transaction: a rolled-back operation leaves no trace.
        std::optional<double> novo;
        QString erro;
        // The add returns the new balance: 25.51 + 10.24 = 35.75.
        QVERIFY2(emTransacao([&novo](Transacao& t, QString* e) { return (novo = caixaSaldoAdicionar(t, 10.24, e)).has_value(); }, &erro),
            qPrintable(erro));
        QCOMPARE(*novo, 35.75);
        // The add of 100 succeeds inside the transaction, but the lambda then fails. The whole
        // transaction is undone, so the balance is still 35.75 afterwards and not 135.75.
        QVERIFY(!emTransacao([](Transacao& t, QString* e) {
                if (!caixaSaldoAdicionar(t, 100, e))
                    return false;
                *e = QStringLiteral("falha depois do saldo");
                return false;
            },
            &erro));
        QCOMPARE(saldoDe(2), 35.75);
        QCOMPARE(funcaoCaixaSaldoAtual(), 35.75);
    }

    // Two connections work on the same open period that starts at 100.
    void doisCaixasSomamSemPerder()
    {
        AmbienteTeste b;
        QVERIFY(b.ok());
        periodo(1, 0, 100);
        QString erro;
        QVERIFY2(abrirOutraConexao(QStringLiteral("Caixa2"), &erro), qPrintable(erro));
        {
            // The other till's transaction began first; this till adds 10 and commits meanwhile.
            Transacao outro(QStringLiteral("Caixa2"));
            QVERIFY(outro.iniciada());
            QVERIFY(emTransacao([](Transacao& t, QString* e) { return caixaSaldoAdicionar(t, 10, e).has_value(); }, &erro));
            // Its snapshot predates the committed +10, so adding on it fails, and the error must
            // be one that erroDeConflito recognises.
            QVERIFY(!caixaSaldoAdicionar(outro, 5, &erro));
            QVERIFY2(erroDeConflito(erro), qPrintable(erro));
        }
        // Run again, as every operation through emTransacao is: nothing is lost.
        std::optional<double> novo;
        // Retried on Caixa2 from a fresh transaction, the add sees 110 and returns 100 + 10 + 5 =
        // 115.
        QVERIFY2(emTransacao([&novo](Transacao& t, QString* e) { return (novo = caixaSaldoAdicionar(t, 5, e)).has_value(); },
                     &erro, QStringLiteral("Caixa2")),
            qPrintable(erro));
        QCOMPARE(*novo, 115.0);
        // The second connection is closed before the balance is read back on the default one.
        fecharOutraConexao(QStringLiteral("Caixa2"));
        QCOMPARE(saldoDe(1), 115.0);
    }

    // Period 1 is closed and period 2 is open. The entries spread over both periods, three forms
    // and two months.
    void saldoPorFormaEResumo()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        periodo(1, 1, 0);
        periodo(2, 0, 0);
        QCOMPARE(funcaoCaixaSaldoPorForma(2, QStringLiteral("CARTÃO")), 0.0); // no rows: null sum
        const QDate d(2026, 3, 10);
        lancamento(d, 2, QStringLiteral("CARTÃO"), 5, 50, 0, 2, 0);
        lancamento(d.addDays(1), 2, QStringLiteral("CARTÃO"), 0, 0, 10, 0, 1);
        lancamento(d, 2, QStringLiteral("CHEQUE"), 0, 30, 0, 0, 0);
        lancamento(d, 1, QStringLiteral("CARTÃO"), 0, 1000, 0, 0, 0);
        lancamento(d.addMonths(1), 1, QStringLiteral("DINHEIRO"), 0, 7, 0, 0, 0);
        // Only period 2 card rows count: 50 in + 2 interest received − 10 out − 1 interest paid =
        // 41. The cost of 5 is left out, and so is period 1's 1000.
        QCOMPARE(funcaoCaixaSaldoPorForma(2, QStringLiteral("CARTÃO")), 41.0);
        QCOMPARE(funcaoCaixaSaldoPorForma(2, QStringLiteral("CHEQUE")), 30.0);
        // A form name with a quote travels as a value.
        QCOMPARE(funcaoCaixaSaldoPorForma(2, QStringLiteral("X' OR '1'='1")), 0.0);

        // March: every entry dated in it, whatever the period.
        const auto r = caixaResumoPeriodo(QDate(2026, 3, 1), QDate(2026, 3, 31));
        QVERIFY(r);
        QCOMPARE(*r->custo, 5.0);
        // 50 + 30 + 1000 = 1080.
        QCOMPARE(*r->entrada, 1080.0);
        QCOMPARE(*r->saida, 10.0);
        QCOMPARE(*r->jurosRecebidos, 2.0);
        QCOMPARE(*r->jurosPagos, 1.0);
        // Profit is in − cost + interest received − interest paid: 1080 − 5 + 2 − 1 = 1076. Money
        // out does not enter it.
        QCOMPARE(*r->lucro, 1076.0);
        // Both ends of the range count.
        QCOMPARE(*caixaResumoPeriodo(d.addDays(1), d.addMonths(1))->entrada, 7.0);
        // A range with no rows still gives a summary, but every total in it is empty, and an empty
        // total prints as an empty string.
        const auto vazio = caixaResumoPeriodo(QDate(2020, 1, 1), QDate(2020, 1, 31));
        QVERIFY(vazio && !vazio->entrada && !vazio->lucro);
        QCOMPARE(textoTotalCaixa(vazio->entrada), QString());
    }

    // The period holds 1234.5. One entry is today, and one is the day before the month began, so
    // it falls outside the default range.
    void janelaDeSaldo()
    {
        AmbienteTeste amb;
        PlataformaTeste& p = amb.plataforma;
        QVERIFY(amb.ok());
        periodo(1, 0, 1234.5);
        const QDate hoje = QDate::currentDate();
        lancamento(hoje, 1, QStringLiteral("DINHEIRO"), 100, 2500, 300, 10, 5);
        lancamento(inicioMesAtual(hoje).addDays(-1), 1, QStringLiteral("DINHEIRO"), 0, 40, 0, 0, 0);

        TformModuloCaixaSaldo w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The window opens on the first of the current month through today, showing only today's
        // entry. Profit is 2500 − 100 + 10 − 5 = 2405.
        QCOMPARE(w.datainicial->date(), inicioMesAtual(hoje));
        QCOMPARE(w.datafinal->date(), hoje);
        QCOMPARE(w.ed_custo->text(), QStringLiteral("R$ 100,00"));
        QCOMPARE(w.ed_entrada->text(), QStringLiteral("R$ 2.500,00"));
        QCOMPARE(w.ed_saida->text(), QStringLiteral("R$ 300,00"));
        QCOMPARE(w.ed_recebidos->text(), QStringLiteral("R$ 10,00"));
        QCOMPARE(w.ed_pagos->text(), QStringLiteral("R$ 5,00"));
        QCOMPARE(w.ed_lucro->text(), QStringLiteral("R$ 2.405,00"));
        // The current balance comes from the period, not from the entries.
        QCOMPARE(w.saldo_atual->text(), QStringLiteral("R$ 1.234,50"));
        QCOMPARE(w.status->text(), QStringLiteral("Exibindo valores com base em todos os lançamentos."));
        QVERIFY(w.datainicial->hasFocus());

        // Enter in the start date moves on; Enter in the end date filters.
        w.datainicial->setDate(hoje.addYears(-1));
        // Enter in the start date only moves focus; the totals do not change until Enter in the
        // end date.
        QTest::keyClick(w.datainicial, Qt::Key_Return);
        QVERIFY(w.datafinal->hasFocus());
        QTest::keyClick(w.datafinal, Qt::Key_Return);
        // A range starting a year back also takes the entry from last month: 2500 + 40 = 2540.
        QCOMPARE(w.ed_entrada->text(), QStringLiteral("R$ 2.540,00"));
        QCOMPARE(w.status->text(),
            QStringLiteral("Exibindo valores com base nos laçamentos entre as datas: ") + hoje.addYears(-1).toString(
                QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" e ") + hoje.toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char('.'));

        capturarSePedido(&w, "caixaSaldo");
        // A range without entries shows empty totals, not the no-results message.
        w.datainicial->setDate(QDate(2001, 1, 1));
        w.datafinal->setDate(QDate(2001, 1, 31));
        w.bntFiltrar->click();
        // With no entries the totals are blank, the status still names the range, and no message
        // box appears.
        QCOMPARE(w.ed_entrada->text(), QString());
        QCOMPARE(w.ed_lucro->text(), QString());
        QCOMPARE(w.status->text(), QStringLiteral("Exibindo valores com base nos laçamentos entre as datas: 01/01/2001 e 31/01/2001."));
        QVERIFY(p.mensagens.isEmpty());
        // Filtering leaves the period balance unchanged.
        QCOMPARE(w.saldo_atual->text(), QStringLiteral("R$ 1.234,50"));

        // Escape closes the window.
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(!w.isVisible());
    }
};

QTEST_MAIN(TstCaixaSaldo)
#include "tst_caixaSaldo.moc"
