// Payables on a real database: the split to the cent, what a payable refuses at input, paying one
// instalment with interest, paying a supplier across instalments, two tills on one instalment,
// and the receivable/payable balance over a span of due dates.
#include "base/Programa.h"
#include "db/Conexao.h"
#include "db/Transacao.h"
#include "db/funcaoQuery.h"
#include "finance/BalancoReceberPagar.h"
#include "finance/CaixaControle.h"
#include "finance/Parcelas.h"
#include "finance/Receber.h"
#include "finance/ReceberLista.h"
#include "security/funcaoVerificarPermissao.h"
#include "support/AmbienteTeste.h"

#include <QSqlQuery>
#include <QTest>

namespace {
// This is the name of the second database connection: OutroCaixa opens it, and it is passed as the
// last argument to realizarRecebimento so that a payment goes through that connection instead of
// the test's own.
const QString kOutro = QStringLiteral("Caixa2");

// The literals use a comma as the decimal separator, as in "33,33". The result is dereferenced
// without a check, so callers pass only literals that parse.
Dinheiro R(const char* texto) { return *Dinheiro::doTexto(QString::fromLatin1(texto)); }
// P() stands for the payables table descriptor; tabelaReceber() gives the receivables one.
const TabelaParcelas& P() { return tabelaPagar(); }

// The constructor opens the second connection and the destructor closes it, so the connection
// lasts for the enclosing scope. ok and erro report whether it opened.
struct OutroCaixa {
    OutroCaixa() { ok = abrirOutraConexao(kOutro, &erro); }
    ~OutroCaixa() { fecharOutraConexao(kOutro); }
    bool ok = false;
    QString erro;
};

// Opens a till with the given starting balance and returns its code. On failure it logs the error
// and returns -1, which the callers' "> 0" checks catch.
int abrirCaixa(const char* inicial = "100")
{
    QString erro;
    const auto c = abrirCaixaControle(R(inicial), QStringLiteral("Aberto por TESTE"), 1, &erro);
    if (!c)
        qWarning() << erro;
    return c.value_or(-1);
}

// Writes the supplier row straight into the table. A failing QVERIFY returns from this helper, not
// from the calling test.
void fornecedor(int codigo, const QString& nome)
{
    QVERIFY(funcaoExecutaQuery(QStringLiteral("INSERT INTO FORNECEDORES (FOR_CODIGO, FOR_NOME, FOR_APELIDO) VALUES (?, ?, ?)"),
        {codigo, nome, QStringLiteral("APELIDO")}));
}

// One instalment of `tab` written by the row writer; pago may be NULL.
int parcela(const TabelaParcelas& tab, int parceiro, const char* total, const char* pago = "0", const char* custo = "0",
    const QDate& vencimento = QDate::currentDate())
{
    // The document and note carry apostrophes, so the row writer must pass these values through
    // quotes without breaking the insert.
    ParcelaNova p;
    p.conta = QStringLiteral("COMPRAS");
    p.parcela = QStringLiteral("1/1");
    p.documento = QStringLiteral("NF'1");
    p.parceiro = parceiro;
    p.dtVencimento = vencimento;
    p.total = R(total);
    p.custo = R(custo);
    p.obs = QStringLiteral("fitas d'agua");
    // The paid amount is set only when pago is non-null. For nullptr, the column is set to NULL
    // after the insert.
    if (pago)
        p.recebido = R(pago);
    std::optional<int> c;
    QString erro;
    // The insert runs inside emTransacao. The lambda stores the new code in c and reports success
    // by whether c holds a value.
    emTransacao([&](Transacao& t, QString* e) { return (c = inserirParcela(t, tab, p, e)).has_value(); }, &erro);
    if (!c)
        qWarning() << erro;
    if (c && !pago)
        funcaoExecutaQuery(QStringLiteral("UPDATE %1 SET %2 = NULL WHERE %3 = ?").arg(tab.tabela, tab.recebido, tab.codigo), {*c});
    return c.value_or(-1);
}

Dinheiro pagoDe(int codigo)
{
    // Reads from PAGAR, so it applies only to payables.
    return Dinheiro::doBanco(valorQuery(QStringLiteral("SELECT PAG_VR_PAGO FROM PAGAR WHERE PAG_CODIGO = ?"), {codigo}));
}
int contar(const QString& sql) { return valorQuery(sql).toInt(); }
Dinheiro saldoAberto()
{
    // This is the final balance of the till row with CAI_STATUS = 0, which is the till the test
    // opened.
    return Dinheiro::doBanco(valorQuery(QStringLiteral("SELECT CAI_SALDOFINAL FROM CAIXA_CONTROLE WHERE CAI_STATUS = 0")));
}
} // namespace

class TstPagar : public QObject {
    Q_OBJECT
private slots:
    // To the cent, the last instalment taking the remainder, cost split the same way.
    void planoAoCentavo()
    {
        // The plan splits 100 into three parts: 33,33 + 33,33 + 33,34. The last part takes the
        // cent left over from 100 − 66,66. The cost of 40 splits the same way into 13,33, 13,33
        // and 13,34.
        DadosPlano d;
        d.conta = QStringLiteral("COMPRAS");
        d.documento = QStringLiteral("NF 1");
        d.parceiro = 3;
        d.total = R("100");
        d.custo = R("40");
        d.quantidade = QStringLiteral("3");
        d.primeiroVencimento = QDate(2025, 1, 31);
        QString erro;
        const auto plano = gerarPlano(d, P(), &erro);
        QVERIFY2(plano, qPrintable(erro));
        QCOMPARE(plano->size(), 3);
        QCOMPARE(plano->at(0).total, R("33,33"));
        QCOMPARE(plano->at(1).total, R("33,33"));
        QCOMPARE(plano->at(2).total, R("33,34"));
        QCOMPARE(plano->at(0).custo + plano->at(1).custo + plano->at(2).custo, R("40"));
        QCOMPARE(plano->at(2).custo, R("13,34"));
        // Stepping one month from 31 January lands on 28 February, clamped to the shorter month.
        QCOMPARE(plano->at(1).dtVencimento, QDate(2025, 2, 28));
        QCOMPARE(plano->at(2).parcela, QStringLiteral("3/3"));
    }

    // What a payable refuses before anything is written: a document wider than its column, no
    // supplier, a total of 0 or less; employee and commission are not asked.
    void validacaoDoLadoPagar()
    {
        // These fields pass on the payables side. The 10-character document fits, and the two
        // instalments ask for nothing more.
        CamposParcela c;
        c.conta = QStringLiteral("COMPRAS");
        c.parcela = QStringLiteral("1/1");
        c.documento = QStringLiteral("1234567890");
        c.parceiro = QStringLiteral("3");
        c.parceiroNome = QStringLiteral("LUZ");
        c.dtEmissao = QStringLiteral("01/01/2025");
        c.hrEmissao = QStringLiteral("10:00:00");
        c.dtVencimento = QStringLiteral("01/02/2025");
        c.custo = QStringLiteral("0,00");
        c.total = QStringLiteral("80,00");
        c.obs = QStringLiteral("fitas");
        c.quantidade = QStringLiteral("2");
        QVERIFY(!validarParcela(c, P()));
        QVERIFY(!validarPlano(c, P()));
        // The receivable side would still ask for the employee.
        QCOMPARE(validarParcela(c)->campo, CampoParcela::Comissao);

        auto v = c;
        // Eleven characters are one too many for the payables column, while ten pass.
        v.documento = QStringLiteral("12345678901");
        QCOMPARE(validarParcela(v, P())->campo, CampoParcela::Documento);
        QCOMPARE(validarPlano(v, P())->campo, CampoParcela::Documento);
        QCOMPARE(validarParcela(v)->campo, CampoParcela::Comissao); // receivables hold 25: the document passes
        v = c;
        v.parceiroNome.clear();
        QCOMPARE(validarParcela(v, P())->texto, QStringLiteral("Informe o fornecedor."));
        QCOMPARE(validarPlano(v, P())->texto, QStringLiteral("Informe o fornecedor."));
        // A zero or negative total is refused. The single-instalment check names
        // CampoParcela::Custo and the plan check names Total.
        for (const char* total : {"0,00", "-5,00"}) {
            v = c;
            v.total = QString::fromLatin1(total);
            const auto f = validarParcela(v, P());
            QCOMPARE(f->texto, QStringLiteral("ATENÇÃO: O \"Valor Total\" não ser ser igual ou menor a zero!"));
            QCOMPARE(f->campo, CampoParcela::Custo);
            QCOMPARE(validarPlano(v, P())->campo, CampoParcela::Total);
        }
    }

    // 100,00 with cost 40,00: paying 60,00 + 5,00 interest leaves the interest out of what was
    // paid; settling the rest takes its interest in.
    void pagarComJuros()
    {
        AmbienteTeste b;
        QVERIFY(b.ok());
        QVERIFY(abrirCaixa() > 0);
        fornecedor(12, QStringLiteral("DISTRIBUIDORA D'OESTE"));
        // The instalment is 100 with a cost of 40 and fell due ten days ago.
        const int p = parcela(P(), 12, "100", "0", "40", QDate::currentDate().addDays(-10));
        FalhaRecebimento f;
        Recebimento r{p, R("60"), R("5"), QStringLiteral("DINHEIRO"), {}};
        auto res = realizarRecebimento(P(), r, 1, &f);
        QVERIFY2(res, qPrintable(f.texto));
        QVERIFY(!res->quitada);
        QCOMPARE(pagoDe(p), R("60"));
        QSqlQuery q(banco());
        QVERIFY(q.exec(QStringLiteral("SELECT CAIXA_SAIDA, CAIXA_PJUROS, CAIXA_VCUSTO, CAIXA_ENTRADA, CAIXA_RJUROS, "
                                      "CAIXA_FORNECEDOR, CAIXA_CLIENTE, CAIXA_FUNCIONARIO, CAIXA_CONTA, CAIXA_VATUAL FROM CAIXA")));
        QVERIFY(q.next());
        QCOMPARE(Dinheiro::doBanco(q.value(0)), R("60"));
        QCOMPARE(Dinheiro::doBanco(q.value(1)), R("5"));
        // The recorded cost is the paid share of the cost: 60 × 40 / 100 = 24. The interest does
        // not enter this share.
        QCOMPARE(Dinheiro::doBanco(q.value(2)), R("24"));
        QCOMPARE(Dinheiro::doBanco(q.value(3)), Dinheiro());
        QCOMPARE(Dinheiro::doBanco(q.value(4)), Dinheiro());
        QCOMPARE(q.value(5).toInt(), 12);
        QVERIFY(q.value(6).isNull() || q.value(6).toInt() == 0);
        QCOMPARE(q.value(7).toInt(), 1); // who paid
        QCOMPARE(q.value(8).toString(), QStringLiteral("COMPRAS"));
        // The till balance after the payment is 100 − 60 paid − 5 interest = 35.
        QCOMPARE(Dinheiro::doBanco(q.value(9)), R("35"));
        q.finish();
        QCOMPARE(saldoAberto(), R("35"));

        // More than what is left: refused in the payables' words, nothing written.
        QVERIFY(!realizarRecebimento(P(), {p, R("40,01"), {}, QStringLiteral("DINHEIRO"), {}}, 1, &f));
        QCOMPARE(f.texto, QStringLiteral("O valor a pagar deve ser igual ou menor que o valor da dívida!"));
        QVERIFY(f.recusa);
        res = realizarRecebimento(P(), {p, R("40"), R("2"), QStringLiteral("PIX"), {}}, 1, &f);
        QVERIFY2(res, qPrintable(f.texto));
        QVERIFY(res->quitada);
        // The settling payment of 40 plus 2 interest raises the paid amount to 102 = 60 + 40 + 2,
        // so on settlement the interest counts in what was paid. The till drops to 35 − 42 = −7.
        QCOMPARE(pagoDe(p), R("102"));
        QCOMPARE(saldoAberto(), R("-7"));
        QVERIFY(!realizarRecebimento(P(), {p, R("1"), {}, QStringLiteral("DINHEIRO"), {}}, 1, &f));
        QCOMPARE(f.texto, QStringLiteral("Esta conta já foi paga. Se tiver algum dado errado edite-a!"));

        // A NULL paid amount reads as nothing paid.
        const int nulo = parcela(P(), 12, "20", nullptr);
        QVERIFY2(realizarRecebimento(P(), {nulo, R("20"), {}, QStringLiteral("DINHEIRO"), {}}, 1, &f), qPrintable(f.texto));
        QCOMPARE(pagoDe(nulo), R("20"));
        // Three cash rows are expected: two payments on p and one on nulo. The refused attempts
        // wrote none.
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM CAIXA")), 3);
    }

    // Per supplier: oldest code first, one cash entry, the interest only in the till; refused
    // above the debt and without the paying permission.
    void porFornecedor()
    {
        AmbienteTeste b;
        QVERIFY(b.ok());
        // MESTRE must get code 1, and all the calls to realizarRecebimento in this file pass 1 as
        // the employee. BETO starts without the paying permission.
        QCOMPARE(b.inserirFuncionario(QStringLiteral("MESTRE")), 1);
        const int beto = b.inserirFuncionario(QStringLiteral("BETO"));
        QVERIFY(abrirCaixa("500") > 0);
        fornecedor(1, QStringLiteral("LUZ"));
        fornecedor(12, QStringLiteral("SOMBRA"));
        // Supplier 12's instalment must stay unpaid, which shows that paying supplier 1 touches
        // only that supplier's instalments.
        const int outra = parcela(P(), 12, "99");
        const int a = parcela(P(), 1, "30", nullptr, "6");
        const int c = parcela(P(), 1, "50", "0", "10");
        RecebimentoParceiro rp{1, R("60"), R("2"), QStringLiteral("DINHEIRO"), QStringLiteral("COMPRAS"), QStringLiteral("*"),
            QStringLiteral("Pagamento de Valores para o Fornecedor LUZ"), beto, {}};
        FalhaRecebimento f;
        QVERIFY(!receberDoParceiro(P(), rp, &f));
        QCOMPARE(f.texto, textoSemPermissao());
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM CAIXA")), 0);
        QVERIFY(gravarPermissao(beto, QStringLiteral("RealizarPagamentoDasContasPagar"), true));

        // Payment goes by lowest code first: a, which started with NULL paid, takes its full 30,
        // and c takes the remaining 30 of its 50.
        const auto r = receberDoParceiro(P(), rp, &f);
        QVERIFY2(r, qPrintable(f.texto));
        QCOMPARE(pagoDe(a), R("30"));
        QCOMPARE(pagoDe(c), R("30"));
        QCOMPARE(pagoDe(outra), Dinheiro());
        QCOMPARE(r->custo, R("12")); // 60 x 16 / 80
        // Of the 80 owed, 20 remains after paying 60.
        QCOMPARE(r->restante, R("20"));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM CAIXA")), 1);
        QCOMPARE(Dinheiro::doBanco(valorQuery(QStringLiteral("SELECT CAIXA_SAIDA FROM CAIXA"))), R("60"));
        QCOMPARE(Dinheiro::doBanco(valorQuery(QStringLiteral("SELECT CAIXA_PJUROS FROM CAIXA"))), R("2"));
        QCOMPARE(valorQuery(QStringLiteral("SELECT CAIXA_FORNECEDOR FROM CAIXA")).toInt(), 1);
        QCOMPARE(valorQuery(QStringLiteral("SELECT CAIXA_FUNCIONARIO FROM CAIXA")).toInt(), beto);
        // The till balance is 500 − 60 paid − 2 interest = 438.
        QCOMPARE(saldoAberto(), R("438"));

        rp.valor = R("20,01");
        QVERIFY(!receberDoParceiro(P(), rp, &f));
        // This refusal for paying a supplier uses different wording from the single-instalment
        // refusal in pagarComJuros.
        QCOMPARE(f.texto, QStringLiteral("O valor a pagar deve ser menor ou igual ao valor da dívida."));
        QCOMPARE(pagoDe(c), R("30"));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM CAIXA")), 1);

        // The list grouped by supplier: one row each, by name, paid NULL as 0.
        const ConsultaSql g = consultaAgrupada(P());
        QSqlQuery q(banco());
        QVERIFY(q.exec(g.sql));
        QVERIFY(q.next());
        QCOMPARE(q.value(QStringLiteral("FOR_NOME")).toString(), QStringLiteral("LUZ"));
        QCOMPARE(Dinheiro::doBanco(q.value(QStringLiteral("PAG_VR_TOTAL"))), R("80"));
        QCOMPARE(Dinheiro::doBanco(q.value(QStringLiteral("PAG_VR_PAGO"))), R("60"));
        QCOMPARE(Dinheiro::doBanco(q.value(QStringLiteral("PAG_VR_CUSTO"))), R("16"));
        QVERIFY(q.next());
        QCOMPARE(q.value(QStringLiteral("FOR_NOME")).toString(), QStringLiteral("SOMBRA"));
        // Supplier 12 has one instalment, so its grouped row is checked only for order.
        QVERIFY(!q.next());
    }

    // Till A has begun when till B pays the same instalment and commits: A runs again, sees it
    // and pays nothing twice.
    void doisCaixasNaMesmaParcela()
    {
        AmbienteTeste b;
        QVERIFY(b.ok());
        QVERIFY(abrirCaixa() > 0);
        fornecedor(1, QStringLiteral("LUZ"));
        // The first instalment is paid in full by the other till; the second gets 60 from each
        // till, and 120 would exceed its 100.
        const int cheia = parcela(P(), 1, "100");
        const int parcial = parcela(P(), 1, "100");
        OutroCaixa outro;
        QVERIFY2(outro.ok, qPrintable(outro.erro));
        for (const auto& [codigo, valor, texto] : {std::tuple{cheia, R("100"), textoJaRecebida(P())},
                 std::tuple{parcial, R("60"), textoMaiorQueDivida(P())}}) {
            int tentativas = 0;
            QString erro;
            const bool ok = emTransacao(
                [&](Transacao& t, QString* e) {
                    // Reading the instalment first puts the transaction in progress before the
                    // other till acts.
                    if (!t.valor(QStringLiteral("SELECT PAG_VR_PAGO FROM PAGAR WHERE PAG_CODIGO = ?"), {codigo}, e))
                        return false;
                    FalhaRecebimento fb, fa;
                    // The other till pays only on the first run. On the rerun that the existing
                    // comment describes, tentativas is no longer 0, so it does not pay again.
                    if (tentativas++ == 0
                        && !realizarRecebimento(P(), {codigo, valor, {}, QStringLiteral("DINHEIRO"), {}}, 1, &fb, kOutro)) {
                        *e = fb.texto;
                        return false;
                    }
                    if (!receberParcela(t, P(), {codigo, valor, {}, QStringLiteral("DINHEIRO"), {}}, &fa)) {
                        *e = fa.texto;
                        return false;
                    }
                    return true;
                },
                &erro);
            QVERIFY(!ok);
            QCOMPARE(erro, texto);
            QCOMPARE(tentativas, 2);
            // The paid amount equals only the other till's payment, so the instalment is paid
            // once.
            QCOMPARE(pagoDe(codigo), valor);
        }
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM CAIXA")), 2);
        // Both cash rows come from the other till, 100 + 60 = 160, which leaves 100 − 160 = −60 in
        // the open till.
        QCOMPARE(Dinheiro::doBanco(valorQuery(QStringLiteral("SELECT SUM(CAIXA_SAIDA) FROM CAIXA"))), R("160"));
        QCOMPARE(saldoAberto(), R("-60"));
    }

    // What is still owed in the span, both bounds inclusive; NULL paid or received counts as 0;
    // settled and over-settled instalments are left out.
    void balanco()
    {
        AmbienteTeste b;
        QVERIFY(b.ok());
        fornecedor(1, QStringLiteral("LUZ"));
        QVERIFY(funcaoExecutaQuery(QStringLiteral("INSERT INTO CLIENTES (CLI_CODIGO, CLI_NOME) VALUES (1, 'ANA')")));
        const QDate de(2025, 3, 1), ate(2025, 3, 31);
        const TabelaParcelas& rec = tabelaReceber();
        // Receivables inside March: 60 + 80 = 140. The over-received instalment and the ones dated
        // the day before the start and the day after the end add nothing.
        parcela(rec, 1, "100", "40", "0", de);         // 60
        parcela(rec, 1, "80", nullptr, "0", ate);      // 80: due on the end date, nothing received
        parcela(rec, 1, "100", "105", "0", de);        // received with interest
        parcela(rec, 1, "500", "0", "0", ate.addDays(1));
        parcela(rec, 1, "500", "0", "0", de.addDays(-1));
        // Payables inside March: 150 + 50 = 200. The fully paid instalment and the one after the
        // end add nothing.
        parcela(P(), 1, "150", nullptr, "0", de);      // 150
        parcela(P(), 1, "70", "20", "0", ate);         // 50
        parcela(P(), 1, "90", "90", "0", de);          // paid
        parcela(P(), 1, "300", "0", "0", ate.addDays(1));
        const auto r = balancoReceberPagar(de, ate);
        QVERIFY(r);
        QCOMPARE(r->receber, R("140"));
        QCOMPARE(r->pagar, R("200"));
        // The result is receivables minus payables, 140 − 200 = −60, and it is formatted with the
        // sign after "R$".
        QCOMPARE(r->lucro(), R("-60"));
        QCOMPARE(r->lucro().moeda(), QStringLiteral("R$ -60,00"));
        // An end before the start gives zeros.
        const auto vazio = balancoReceberPagar(ate, de);
        QVERIFY(vazio);
        QCOMPARE(vazio->receber, Dinheiro());
        QCOMPARE(vazio->pagar, Dinheiro());
    }
};

QTEST_MAIN(TstPagar)
#include "tst_pagar.moc"
