// Staff pay on a real database: the payment row, its cash entry and the balance landing together
// (or not at all), another till moving the balance meanwhile, the commission period with both
// ends, and the form's checks on amounts.
#include "base/Programa.h"
#include "db/Conexao.h"
#include "db/Transacao.h"
#include "db/funcaoQuery.h"
#include "finance/CaixaControle.h"
#include "finance/CaixaLivro.h"
#include "finance/FuncionariosPagar.h"
#include "support/AmbienteTeste.h"

#include <QTest>

namespace {
// Name of the second till's connection, used both by OutroCaixa and by emTransacao calls meant for
// that till.
const QString kOutro = QStringLiteral("Caixa2");

// Dereferences the parse result directly, so it takes only literals the money parser accepts, such
// as "10,50" or "1.000,00".
Dinheiro R(const char* t) { return *Dinheiro::doTexto(QString::fromLatin1(t)); }
// Both helpers run on the default connection.
QVariant valor(const char* sql, const QVariantList& p = {}) { return valorQuery(QString::fromUtf8(sql), p); }
// Reads a column as Dinheiro through the database conversion, so a null column comes back as
// Dinheiro().
Dinheiro dinheiro(const char* sql, const QVariantList& p = {}) { return Dinheiro::doBanco(valor(sql, p)); }

// Opens the second connection on construction and closes it when the scope ends; ok and erro
// report whether the open worked.
struct OutroCaixa {
    OutroCaixa() { ok = abrirOutraConexao(kOutro, &erro); }
    ~OutroCaixa() { fecharOutraConexao(kOutro); }
    bool ok = false;
    QString erro;
};

// Employees 1 (who pays) and 12 (paid; an apostrophe in the name), a period opened with 5.000,00.
int prepararLoja(AmbienteTeste& b)
{
    // Returns -1 when the environment failed or the first employee did not get code 1, so callers
    // test the result with > 0.
    if (!b.ok() || b.inserirFuncionario(QStringLiteral("MESTRE")) != 1)
        return -1;
    // The apostrophe is doubled inside the SQL literal, and the insert's result is not checked.
    funcaoExecutaQuery(QStringLiteral("INSERT INTO FUNCIONARIOS (FUN_CODIGO, FUN_NOME, FUN_SALARIO) VALUES (12, 'JOÃO D''ÁVILA', 1000)"));
    QString erro;
    // Opens a period with 5000 and returns its code, or -1 after logging the error.
    const auto periodo = abrirCaixaControle(R("5000"), QStringLiteral("x"), 1, &erro);
    if (!periodo)
        qWarning() << erro;
    return periodo.value_or(-1);
}

// The defaults make 1000 + 150 + 50 = 1200 for employee 12 over November, paid by employee 1. The
// payment code is reserved from the database before anything is written.
PagamentoFuncionario pagamento(const char* salario = "1000", const char* comissao = "150", const char* extras = "50")
{
    PagamentoFuncionario p;
    p.codigo = *reservarCodigoPagamento();
    p.funcionario = 12;
    p.funcionarioNome = QStringLiteral("JOÃO D'ÁVILA");
    p.inicio = QDate(2026, 11, 1);
    p.fim = QDate(2026, 11, 30);
    p.valores = {R(salario), R(comissao), R(extras)};
    p.obs = QStringLiteral("novembro");
    p.pagador = 1;
    return p;
}

// A sales entry of 100 carrying a commission for the given employee on the given day. The
// commission is passed in its database form.
void lancarComissao(int funcionario, const QDate& dia, const char* valorComissao)
{
    QVERIFY(funcaoExecutaQuery(QStringLiteral("INSERT INTO CAIXA (CAIXA_CONTA, CAIXA_DOCUMENTO, CAIXA_DATA, CAIXA_HORA, "
                                              "CAIXA_ENTRADA, CAIXA_FUNCIONARIO, CAIXA_VCOMISSAO, CAIXA_FPAGAMENTO) VALUES "
                                              "('VENDAS', '*', ?, '10:00', 100, ?, ?, 'DINHEIRO')"),
        {dia, funcionario, R(valorComissao).paraBanco()}));
}
} // namespace

class TstFuncionariosPagar : public QObject {
    Q_OBJECT
private slots:
    // Paying 1200 from 5000 leaves 3800. The result, the period row and the cash entry all show
    // the same figure.
    void pagamentoComCaixaESaldoJuntos()
    {
        AmbienteTeste b;
        const int periodo = prepararLoja(b);
        QVERIFY(periodo > 0);
        const PagamentoFuncionario p = pagamento();
        QString erro;
        const auto r = finalizarPagamento(p, &erro);
        QVERIFY2(r, qPrintable(erro));
        QCOMPARE(r->saldoAntes, R("5000"));
        QCOMPARE(r->saldoDepois, R("3800"));
        // This balance text writes amounts without thousands separators: 5000,00 and 1200,00.
        QCOMPARE(textoSaldoDebito(r->saldoAntes, p.valores.total()), QStringLiteral("Seu saldo é de: R$ 5000,00 Débitaremos: R$ 1200,00"));
        QCOMPARE(dinheiro("SELECT CAI_SALDOFINAL FROM CAIXA_CONTROLE WHERE CAI_CODIGO = ?", {periodo}), R("3800"));

        QCOMPARE(valor("SELECT COUNT(*) FROM FUNCIONARIOS_PAGAMENTOS").toInt(), 1);
        QCOMPARE(valor("SELECT FPAG_CODIGO FROM FUNCIONARIOS_PAGAMENTOS").toInt(), p.codigo);
        QCOMPARE(valor("SELECT FPAG_FUNCIONARIO FROM FUNCIONARIOS_PAGAMENTOS").toInt(), 12);
        QCOMPARE(valor("SELECT FPAG_DATA_PAG FROM FUNCIONARIOS_PAGAMENTOS").toDate(), QDate::currentDate());
        QCOMPARE(valor("SELECT FPAG_DT_INICIAL FROM FUNCIONARIOS_PAGAMENTOS").toDate(), QDate(2026, 11, 1));
        QCOMPARE(valor("SELECT FPAG_DT_FINAL FROM FUNCIONARIOS_PAGAMENTOS").toDate(), QDate(2026, 11, 30));
        QCOMPARE(dinheiro("SELECT FPAG_SALARIO FROM FUNCIONARIOS_PAGAMENTOS"), R("1000"));
        QCOMPARE(dinheiro("SELECT FPAG_COMISSAO FROM FUNCIONARIOS_PAGAMENTOS"), R("150"));
        QCOMPARE(dinheiro("SELECT FPAG_CUSTO FROM FUNCIONARIOS_PAGAMENTOS"), R("50"));

        // The cash entry: money out, booked by who pays, pointing at the payment.
        QCOMPARE(valor("SELECT COUNT(*) FROM CAIXA").toInt(), 1);
        QCOMPARE(valor("SELECT CAIXA_CODIGO FROM CAIXA").toInt(), r->lancamento);
        // The whole 1200 is booked both as money out and as cost, with nothing in.
        QCOMPARE(dinheiro("SELECT CAIXA_SAIDA FROM CAIXA"), R("1200"));
        QCOMPARE(dinheiro("SELECT CAIXA_VCUSTO FROM CAIXA"), R("1200"));
        QCOMPARE(dinheiro("SELECT CAIXA_ENTRADA FROM CAIXA"), Dinheiro());
        // The entry records the balance left after it, 3800.
        QCOMPARE(dinheiro("SELECT CAIXA_VATUAL FROM CAIXA"), R("3800"));
        // The entry is booked by the payer, 1, not by the paid employee, 12.
        QCOMPARE(valor("SELECT CAIXA_FUNCIONARIO FROM CAIXA").toInt(), 1);
        QCOMPARE(valor("SELECT CAIXA_IDCONTROLE FROM CAIXA").toInt(), periodo);
        QCOMPARE(valor("SELECT CAIXA_CONTA FROM CAIXA").toString(), QStringLiteral("PAGAMENTOS DE FUNCIONARIOS"));
        // The document field holds the payment code as text, so the entry can be traced back to
        // the payment.
        QCOMPARE(valor("SELECT CAIXA_DOCUMENTO FROM CAIXA").toString(), QString::number(p.codigo));
        QCOMPARE(valor("SELECT CAIXA_FPAGAMENTO FROM CAIXA").toString(), QStringLiteral("DINHEIRO"));
        // The expected remark ends right after DOCUMENTO: and its opening quote, with the date
        // formatted dd/MM/yyyy.
        QCOMPARE(valor("SELECT CAIXA_OBS FROM CAIXA").toString(),
            QStringLiteral("PAGAMENTO PARA O FUNCIONARIO: \"JOÃO D'ÁVILA\" NO DIA \"%1\" DOCUMENTO: \"")
                .arg(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))));
        QVERIFY(valor("SELECT CAIXA_CLIENTE FROM CAIXA").isNull());
    }

    // On its first run, the outer transaction reads the balance and so fixes its snapshot. The
    // other till then books 10 and commits. The payment then runs on the changed balance.
    void outroCaixaMexeNoSaldoNoMeio()
    {
        AmbienteTeste b;
        const int periodo = prepararLoja(b);
        QVERIFY(periodo > 0);
        OutroCaixa outro;
        QVERIFY2(outro.ok, qPrintable(outro.erro));
        const PagamentoFuncionario p = pagamento();

        // This till has begun (its snapshot taken) when the other one books 10,00 and commits.
        int tentativas = 0;
        std::optional<ResultadoPagamento> r;
        QString erro;
        const bool ok = emTransacao(
            [&](Transacao& t, QString* e) {
                // This read happens before the other till writes, so the snapshot already exists
                // when it commits.
                if (!t.valor(QStringLiteral("SELECT CAI_SALDOFINAL FROM CAIXA_CONTROLE"), {}, e))
                    return false;
                // Post-increment means only the first run books the 10 on the other till; the
                // retry does not book it again.
                if (tentativas++ == 0) {
                    LancamentoCaixa l;
                    l.conta = QStringLiteral("VENDAS");
                    l.entrada = R("10");
                    l.funcionario = 1;
                    if (!emTransacao([&](Transacao& t2, QString* e2) { return lancarNoCaixa(t2, l, e2).has_value(); }, e,
                            kOutro))
                        return false;
                }
                return (r = finalizarPagamento(p, e)).has_value();
            },
            &erro);
        QVERIFY2(ok, qPrintable(erro));
        // Two runs show that the first attempt failed and emTransacao ran the lambda again. The
        // retry pays from 5010 and leaves 3810.
        QCOMPARE(tentativas, 2);
        QCOMPARE(r->saldoAntes, R("5010"));
        QCOMPARE(r->saldoDepois, R("3810"));
        QCOMPARE(dinheiro("SELECT CAI_SALDOFINAL FROM CAIXA_CONTROLE WHERE CAI_CODIGO = ?", {periodo}), R("3810"));
        QCOMPARE(valor("SELECT COUNT(*) FROM FUNCIONARIOS_PAGAMENTOS").toInt(), 1);
        // The other till's sale and the payment make two cash entries, and there is one payment
        // row.
        QCOMPARE(valor("SELECT COUNT(*) FROM CAIXA").toInt(), 2);
    }

    // Whatever stops the cash entry, the payment row is not left behind and the balance stays.
    void falhaNoCaixaNaoGravaNada_data()
    {
        // Each row names how to break the payment and a fragment that the error text must contain.
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("erroEsperado");
        QTest::newRow("falha no caixa") << "gatilho" << "falha forcada";
        QTest::newRow("caixa fechado") << "fechado" << textoCaixaFechado();
        QTest::newRow("funcionário apagado") << "apagado" << "não existe mais";
        QTest::newRow("valor negativo") << "negativo" << textoValorNegativo();
        QTest::newRow("só custos extras") << "extras" << textoSalarioComissaoZero();
    }
    // In every case the payment fails and leaves no payment row and no cash entry, and the balance
    // stays at 5000.
    void falhaNoCaixaNaoGravaNada()
    {
        QFETCH(QString, caso);
        QFETCH(QString, erroEsperado);
        AmbienteTeste b;
        const int periodo = prepararLoja(b);
        QVERIFY(periodo > 0);
        PagamentoFuncionario p = pagamento();
        if (caso == QStringLiteral("gatilho")) {
            // The exception and a before-insert trigger on CAIXA make every cash insert fail, so
            // whatever the payment wrote before it has to be undone with it.
            QVERIFY(funcaoExecutaQuery(QStringLiteral("CREATE EXCEPTION E_TESTE_CAIXA 'falha forcada'")));
            QVERIFY(funcaoExecutaQuery(QStringLiteral(
                "CREATE TRIGGER T_TESTE_CAIXA FOR CAIXA BEFORE INSERT AS BEGIN EXCEPTION E_TESTE_CAIXA; END")));
        } else if (caso == QStringLiteral("fechado")) {
            // Closing every period leaves no open one to pay from.
            QVERIFY(funcaoExecutaQuery(QStringLiteral("UPDATE CAIXA_CONTROLE SET CAI_STATUS = 1")));
        } else if (caso == QStringLiteral("apagado")) {
            // Removing employee 12 after the payment was built means the payment refers to someone
            // who no longer exists.
            QVERIFY(funcaoExecutaQuery(QStringLiteral("DELETE FROM FUNCIONARIOS WHERE FUN_CODIGO = 12")));
        } else if (caso == QStringLiteral("negativo")) {
            p.valores.custo = R("-50");
        } else {
            // Salary and commission are zero and only extras of 100 remain, which the rules
            // refuse.
            p.valores = {Dinheiro(), Dinheiro(), R("100")};
        }
        QString erro;
        QVERIFY(!finalizarPagamento(p, &erro));
        QVERIFY2(erro.contains(erroEsperado), qPrintable(erro));
        QCOMPARE(valor("SELECT COUNT(*) FROM FUNCIONARIOS_PAGAMENTOS").toInt(), 0);
        QCOMPARE(valor("SELECT COUNT(*) FROM CAIXA").toInt(), 0);
        QCOMPARE(dinheiro("SELECT CAI_SALDOFINAL FROM CAIXA_CONTROLE WHERE CAI_CODIGO = ?", {periodo}), R("5000"));
    }

    // Commission sums by employee over a date range that includes both ends.
    void comissaoDoPeriodoComAsDuasPontas()
    {
        AmbienteTeste b;
        QVERIFY(prepararLoja(b) > 0);
        const QDate inicio(2026, 10, 1), fim(2026, 10, 31);
        lancarComissao(12, inicio.addDays(-1), "1000");  // before
        lancarComissao(12, inicio, "10,50");
        lancarComissao(12, QDate(2026, 10, 15), "20");
        lancarComissao(12, fim, "0,25");
        lancarComissao(12, fim.addDays(1), "1000");      // after
        lancarComissao(1, QDate(2026, 10, 15), "500");   // someone else
        QString erro;
        // Only the three rows inside October count: 10,50 + 20 + 0,25 = 30,75. The rows on 30
        // September and 1 November are left out, and so is employee 1's 500.
        QCOMPARE(comissaoFuncionario(12, inicio, fim, &erro), std::optional(R("30,75")));
        // A one-day range equal to the end date still includes it.
        QCOMPARE(comissaoFuncionario(12, fim, fim), std::optional(R("0,25")));
        // No entries at all: 0, not nothing.
        QCOMPARE(comissaoFuncionario(12, QDate(2025, 1, 1), QDate(2025, 1, 31)), std::optional(Dinheiro()));
        QCOMPARE(comissaoFuncionario(7, inicio, fim), std::optional(Dinheiro()));
    }

    // Each row feeds the form's raw texts. Campo is the field blamed, or -1 when the form is
    // accepted, and total is the accepted sum as text.
    void camposDoFormulario_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("salario");
        QTest::addColumn<QString>("comissao");
        QTest::addColumn<QString>("extras");
        QTest::addColumn<int>("campo"); // -1: accepted
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("total");
        const int ok = -1;
        QTest::newRow("sem funcionário") << "" << "1000" << "0" << "0" << int(CampoPagamento::Funcionario)
                                         << textoSelecioneFuncionario() << "";
        QTest::newRow("salário negativo") << "ANA" << "-1" << "10" << "0" << int(CampoPagamento::Salario)
                                          << textoValorNegativo() << "";
        QTest::newRow("comissão negativa") << "ANA" << "100" << "-10" << "0" << int(CampoPagamento::Comissao)
                                           << textoValorNegativo() << "";
        QTest::newRow("extras negativos") << "ANA" << "100" << "0" << "-0,01" << int(CampoPagamento::Extras)
                                          << textoValorNegativo() << "";
        // Extras alone are refused, and the error points at the salary field.
        QTest::newRow("só extras") << "ANA" << "0" << "0" << "100" << int(CampoPagamento::Salario)
                                   << textoSalarioComissaoZero() << "";
        // Empty fields count as zero, so all-empty falls under the same zero rule.
        QTest::newRow("vazios") << "ANA" << "" << "" << "" << int(CampoPagamento::Salario) << textoSalarioComissaoZero() << "";
        // A lone comma cannot be read, and the error blames the field where it was typed.
        QTest::newRow("ilegível") << "ANA" << "1000" << "," << "0" << int(CampoPagamento::Comissao)
                                  << "ATENÇÃO: Valor parece inválido." << "";
        // The dot is a thousands separator: 1000 + 150 + 50 = 1200,00.
        QTest::newRow("1200") << "ANA" << "1.000,00" << "150" << "50" << ok << "" << "1200,00";
        // An empty salary counts as zero, so a commission of 0,01 alone is enough.
        QTest::newRow("só comissão") << "ANA" << "" << "0,01" << "" << ok << "" << "0,01";
        // Money has two decimals: a third is refused, never rounded behind the clerk's back.
        QTest::newRow("tres casas") << "ANA" << "0,005" << "0,005" << "0,005" << int(CampoPagamento::Salario)
                                    << "ATENÇÃO: Valor parece inválido." << "";
        // "1.500" reads as one thousand five hundred, not 1.5, so the total is 1500,05.
        QTest::newRow("milhar") << "ANA" << "1.500" << "0,05" << "" << ok << "" << "1500,05";
    }
    void camposDoFormulario()
    {
        QFETCH(QString, nome);
        QFETCH(QString, salario);
        QFETCH(QString, comissao);
        QFETCH(QString, extras);
        QFETCH(int, campo);
        QFETCH(QString, texto);
        QFETCH(QString, total);
        ValoresPagamento v;
        // validarPagamento returns a failure only when something is wrong, and fills v when the
        // fields are accepted.
        const auto falha = validarPagamento({nome, salario, comissao, extras}, &v);
        if (campo < 0) {
            QVERIFY2(!falha, qPrintable(falha ? falha->texto : QString()));
            QCOMPARE(v.total().texto(), total);
        } else {
            QVERIFY(falha);
            QCOMPARE(int(falha->campo), campo);
            QCOMPARE(falha->texto, texto);
        }
    }
};

QTEST_MAIN(TstFuncionariosPagar)
#include "tst_funcionariosPagar.moc"
