// Instalment plans and receiving on a real database: the split, due dates and interest as tables,
// whole-or-nothing saves, receipts with interest, cost and commission, the per-client spread,
// and a second connection to the same file playing the other till.
#include "base/Programa.h"
#include "db/Conexao.h"
#include "db/Transacao.h"
#include "db/funcaoConfig.h"
#include "db/funcaoQuery.h"
#include "finance/CaixaControle.h"
#include "finance/Parcelas.h"
#include "finance/Receber.h"
#include "security/funcaoVerificarPermissao.h"
#include "support/AmbienteTeste.h"

#include <QSqlQuery>
#include <QTest>

namespace {
// Connection name for the second till. OutroCaixa opens it, and passing it as the last argument to
// debitoParceiro, realizarRecebimento or receberDoParceiro runs that call on the second connection
// instead of the default one.
const QString kOutro = QStringLiteral("Caixa2");

// Parses a comma-decimal literal such as "33,35" through Dinheiro::doTexto and dereferences the
// result directly, so each literal passed here has to be one the parser accepts.
Dinheiro R(const char* texto) { return *Dinheiro::doTexto(QString::fromLatin1(texto)); }

// Builds an expected share list in the order given, for the split table below.
QList<Dinheiro> lista(std::initializer_list<const char*> l)
{
    QList<Dinheiro> r;
    for (const char* s : l)
        r << R(s);
    return r;
}

// Scoped second connection to the same database file. It opens in the constructor and closes when
// the test's scope ends. Tests check ok before using kOutro and print erro when it failed.
struct OutroCaixa {
    OutroCaixa() { ok = abrirOutraConexao(kOutro, &erro); }
    ~OutroCaixa() { fecharOutraConexao(kOutro); }
    bool ok = false;
    QString erro;
};

// Opens a till period with an opening balance of 100 for employee 1. It returns the period code,
// or -1 after logging why it failed, so callers check for a value above 0. Receipts are refused
// while no period is open.
int abrirCaixa()
{
    QString erro;
    const auto c = abrirCaixaControle(R("100"), QStringLiteral("Aberto por TESTE"), 1, &erro);
    if (!c)
        qWarning() << erro;
    return c.value_or(-1);
}

// Inserts a client with an explicit code. QVERIFY inside a void helper only returns from the
// helper: a failure is recorded, but the calling test keeps running.
void cliente(int codigo, const QString& nome)
{
    QVERIFY(funcaoExecutaQuery(QStringLiteral("INSERT INTO CLIENTES (CLI_CODIGO, CLI_NOME) VALUES (?, ?)"), {codigo, nome}));
}

// One instalment written by the row writer; recebido may be NULL.
int parcela(int cliente, const char* total, const char* recebido = "0", const char* custo = "0",
    const char* comissao = "0", const QDate& vencimento = QDate::currentDate())
{
    // Every instalment here is a single "1/1" on account VENDAS for employee 1. Amounts come in as
    // text so callers can write "100" or "0,98".
    ParcelaNova p;
    p.conta = QStringLiteral("VENDAS");
    p.parcela = QStringLiteral("1/1");
    p.parceiro = cliente;
    p.dtVencimento = vencimento;
    p.total = R(total);
    p.custo = R(custo);
    p.comissao = R(comissao);
    p.funcionario = 1;
    p.obs = QStringLiteral("venda d'agua");
    // When recebido is null the field keeps its default, and the UPDATE below turns the column
    // into NULL afterwards. That is how tests reach a row whose received amount is NULL.
    if (recebido)
        p.recebido = R(recebido);
    std::optional<int> c;
    QString erro;
    // The insert runs in its own transaction. The lambda stores the new code in c and reports
    // whether one was produced, so a refused insert leaves c empty and the helper returns -1.
    emTransacao([&](Transacao& t, QString* e) { return (c = inserirParcela(t, tabelaReceber(), p, e)).has_value(); }, &erro);
    if (!c)
        qWarning() << erro;
    if (c && !recebido)
        funcaoExecutaQuery(QStringLiteral("UPDATE RECEBER SET REC_VR_RECEBIDO = NULL WHERE REC_CODIGO = ?"), {*c});
    return c.value_or(-1);
}

Dinheiro recebidoDe(int codigo)
{
    return Dinheiro::doBanco(valorQuery(QStringLiteral("SELECT REC_VR_RECEBIDO FROM RECEBER WHERE REC_CODIGO = ?"), {codigo}));
}
// Scalar query read as an int. Every use is a row count.
int contar(const QString& sql, const QVariantList& p = {}) { return valorQuery(sql, p).toInt(); }
// The column name is pasted into the SQL text because a column cannot be a bound parameter. Only
// literal column names from this file are passed.
Dinheiro somaCaixa(const char* coluna)
{
    return Dinheiro::doBanco(valorQuery(QStringLiteral("SELECT SUM(%1) FROM CAIXA").arg(QString::fromLatin1(coluna))));
}
} // namespace

// Each database test builds its own AmbienteTeste and counts rows of CAIXA and RECEBER as absolute
// numbers, so it relies on starting with none of its own.
class TstReceber : public QObject {
    Q_OBJECT
private slots:
    // With a005 each share is a multiple of 0,05 and the last share takes the remainder: 100/3
    // gives 33,35 twice, then 100 − 66,70 = 33,30. The rows with small totals show when 0,05 steps
    // are dropped for cents. For example, 0,05 in 3 gives 0,01, 0,01, 0,03. Both splits are exact
    // to the cent.
    void divisaoSomaOTotal_data()
    {
        QTest::addColumn<QString>("total");
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("a005");
        QTest::addColumn<QList<Dinheiro>>("esperado");
        QTest::newRow("100/3") << "100" << 3 << true << lista({"33,35", "33,35", "33,30"});
        QTest::newRow("10/6") << "10" << 6 << true << lista({"1,65", "1,65", "1,65", "1,65", "1,65", "1,75"});
        QTest::newRow("10/4") << "10" << 4 << true << lista({"2,50", "2,50", "2,50", "2,50"});
        QTest::newRow("120/12") << "120" << 12 << true << QList<Dinheiro>(12, R("10"));
        QTest::newRow("1 parcela") << "7,77" << 1 << true << lista({"7,77"});
        QTest::newRow("excede: ao centavo") << "0,10" << 3 << true << lista({"0,03", "0,03", "0,04"});
        QTest::newRow("1/3") << "1" << 3 << true << lista({"0,35", "0,35", "0,30"});
        QTest::newRow("zero") << "0" << 3 << true << lista({"0", "0", "0"});
        QTest::newRow("centavos") << "100" << 3 << false << lista({"33,33", "33,33", "33,34"});
        QTest::newRow("1 em 50: ao centavo") << "1" << 50 << true << QList<Dinheiro>(50, R("0,02"));
        QTest::newRow("0,05 em 3") << "0,05" << 3 << true << lista({"0,01", "0,01", "0,03"});
        QTest::newRow("ultima abaixo de 0,05") << "0,14" << 3 << true << lista({"0,04", "0,04", "0,06"});
    }
    // Checks both the exact list and that the shares add back to the parsed total, so a split that
    // is close but off by a cent fails.
    void divisaoSomaOTotal()
    {
        QFETCH(QString, total);
        QFETCH(int, n);
        QFETCH(bool, a005);
        QFETCH(QList<Dinheiro>, esperado);
        const auto r = dividirEmParcelas(*Dinheiro::doTexto(total), n, a005);
        QVERIFY(r);
        QCOMPARE(*r, esperado);
        Dinheiro soma;
        for (const Dinheiro& d : *r)
            soma += d;
        QCOMPARE(soma, *Dinheiro::doTexto(total));
    }

    // Every plan a clerk can ask for, on both sides: no instalment of 0,00 (it would show as
    // received the moment it is stored), the shares add up to the total, and only a total below
    // one cent per instalment is refused.
    void planoNuncaTemParcelaZerada()
    {
        // Runs through both tables, because receivables and payables share the plan generator but
        // carry their own table description.
        for (const TabelaParcelas* tab : {&tabelaReceber(), &tabelaPagar()}) {
            for (int centavos = 1; centavos <= 200; ++centavos) {
                for (int n = 1; n <= 99; ++n) {
                    DadosPlano d;
                    d.total = Dinheiro::deCentavos(centavos);
                    d.quantidade = QString::number(n);
                    d.primeiroVencimento = QDate(2026, 1, 31);
                    QString erro;
                    const auto plano = gerarPlano(d, *tab, &erro);
                    // The case label is built before any check, so each failure names the amount,
                    // the count and the table.
                    const QByteArray caso = QStringLiteral("%1 em %2 (%3)").arg(d.total.texto()).arg(n).arg(tab->tabela).toUtf8();
                    // Fewer cents than instalments cannot give every share at least one cent. For
                    // example, 0,02 in 3 must be refused with the shared message rather than
                    // produce a zero share.
                    if (centavos < n) {
                        QVERIFY2(!plano, caso.constData());
                        QCOMPARE(erro, textoMenosDeUmCentavo());
                        continue;
                    }
                    QVERIFY2(plano && plano->size() == n, caso.constData());
                    Dinheiro soma;
                    for (const ParcelaNova& p : *plano) {
                        // A zero or negative share ends the whole test at once. QFAIL returns from
                        // the slot, so the remaining cases are not run.
                        if (p.total <= Dinheiro())
                            QFAIL(caso.constData());
                        soma += p.total;
                    }
                    QVERIFY2(soma == d.total, caso.constData());
                }
            }
        }
    }

    // A count of zero and a negative total each yield no split at all, not an empty list.
    void divisaoRecusaZeroENegativo()
    {
        QVERIFY(!dividirEmParcelas(R("100"), 0));
        QVERIFY(!dividirEmParcelas(R("-5"), 2));
    }

    // The dates show that each due date is taken from the first date plus j steps, not from the
    // previous due date. From 31/01 monthly gives 28/02, then 31/03, back on the 31st. Quinzenal
    // is 14 days. Bimestral from 31/12 lands on 28/02 and then 30/04. Anual from 29/02 gives
    // 28/02.
    void vencimentos_data()
    {
        QTest::addColumn<QDate>("primeiro");
        QTest::addColumn<int>("intervalo");
        QTest::addColumn<QList<QDate>>("esperado");
        QTest::newRow("mensal de 31/01") << QDate(2025, 1, 31) << int(Intervalo::Mensal)
                                         << QList<QDate>{QDate(2025, 1, 31), QDate(2025, 2, 28), QDate(2025, 3, 31)};
        QTest::newRow("bissexto") << QDate(2024, 1, 31) << int(Intervalo::Mensal)
                                  << QList<QDate>{QDate(2024, 1, 31), QDate(2024, 2, 29), QDate(2024, 3, 31)};
        QTest::newRow("quinzenal 14 dias") << QDate(2025, 1, 1) << int(Intervalo::Quinzenal)
                                           << QList<QDate>{QDate(2025, 1, 1), QDate(2025, 1, 15), QDate(2025, 1, 29)};
        QTest::newRow("bimestral") << QDate(2025, 12, 31) << int(Intervalo::Bimestral)
                                   << QList<QDate>{QDate(2025, 12, 31), QDate(2026, 2, 28), QDate(2026, 4, 30)};
        QTest::newRow("anual 29/02") << QDate(2024, 2, 29) << int(Intervalo::Anual)
                                     << QList<QDate>{QDate(2024, 2, 29), QDate(2025, 2, 28), QDate(2026, 2, 28)};
    }
    void vencimentos()
    {
        QFETCH(QDate, primeiro);
        QFETCH(int, intervalo);
        QFETCH(QList<QDate>, esperado);
        for (int j = 0; j < esperado.size(); ++j)
            QCOMPARE(vencimentoParcela(primeiro, Intervalo(intervalo), j), esperado.at(j));
        // Also pins the enum to the intervalosParcelas list: Intervalo::Mensal used as an index
        // must name "MENSAL".
        QCOMPARE(intervalosParcelas().at(int(Intervalo::Mensal)), QStringLiteral("MENSAL"));
    }

    // Interest is zero when the instalment is paid on time or early, and when the rate is zero or
    // negative. A single day at 1 % on 30,50 still yields one cent.
    void juros_data()
    {
        QTest::addColumn<QString>("devido");
        QTest::addColumn<QString>("taxa");
        QTest::addColumn<int>("dias");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("100 x 3% x 10") << "100" << "3" << 10 << "0,98";
        QTest::newRow("60 x 2% x 45") << "60" << "2" << 45 << "1,77";
        QTest::newRow("em dia") << "100" << "3" << 0 << "0";
        QTest::newRow("adiantado") << "100" << "3" << -5 << "0";
        QTest::newRow("taxa zero") << "100" << "0" << 30 << "0";
        QTest::newRow("taxa negativa") << "100" << "-2" << 30 << "0";
        QTest::newRow("um dia") << "30,50" << "1" << 1 << "0,01";
    }
    void juros()
    {
        QFETCH(QString, devido);
        QFETCH(QString, taxa);
        QFETCH(int, dias);
        QFETCH(QString, esperado);
        const QDate hoje(2025, 6, 15);
        // The due date is hoje minus dias, so a negative dias means a due date in the future. A
        // fixed hoje keeps the results independent of the day the test runs.
        QCOMPARE(jurosAtraso(*Dinheiro::doTexto(devido), *Dinheiro::doTexto(taxa), hoje.addDays(-dias), hoje),
            *Dinheiro::doTexto(esperado));
    }

    // 100,00 due 61 days ago at 3 %: 6,00 proposed; 50,00 + 6,00 received today. What is still
    // owed bears interest only from that receipt on: nothing more the same day.
    void jurosDesdeOUltimoRecebimento()
    {
        AmbienteTeste b;
        QVERIFY(b.ok());
        QVERIFY(abrirCaixa() > 0);
        cliente(1, QStringLiteral("ANA"));
        const QDate hoje = QDate::currentDate();
        const int p = parcela(1, "100", "0", "0", "0", hoje.addDays(-61));
        const Dinheiro taxa = R("3");
        auto lida = lerParcela(tabelaReceber(), p);
        QVERIFY(lida);
        // The proposal reads the instalment's due date and received state from the row read back,
        // not from the helper's arguments.
        QCOMPARE(jurosPropostos(*lida, taxa, hoje), R("6"));
        FalhaRecebimento f;
        // The initializer follows the order parcela, valor, juros, forma. The 6,00 interest goes
        // to the till, and 50 is still owed.
        QVERIFY2(realizarRecebimento(tabelaReceber(), {p, R("50"), R("6"), QStringLiteral("DINHEIRO"), {}}, 1, &f),
            qPrintable(f.texto));
        // Re-read after the receipt, so jurosPropostos sees the new receipt date and balance.
        lida = lerParcela(tabelaReceber(), p);
        QVERIFY(lida);
        // Days after today, with 50 still owed. Ten days gives 0,49, half of the 0,98 that 100
        // earns in ten days in the juros table. Zero days gives nothing, since interest now runs
        // from the receipt.
        const struct {
            int dias;
            const char* juros;
        } casos[] = {{0, "0"}, {10, "0,49"}, {40, "1,97"}};
        for (const auto& c : casos)
            QCOMPARE(jurosPropostos(*lida, taxa, hoje.addDays(c.dias)), R(c.juros));
    }

    // A missing rate setting reads as zero, and the key is created with the text "0". Later a
    // value that does not parse, such as "abc", also reads as zero rather than failing.
    void taxaAusenteCriadaComZero()
    {
        AmbienteTeste b;
        QVERIFY(b.ok());
        QCOMPARE(taxaJurosAtraso(), Dinheiro());
        QCOMPARE(valorQuery(QStringLiteral("SELECT VALOR FROM CONFIGURACOES WHERE CHAVE = 'formVendasNova_JUROS_ATRASOS'"))
                     .toString(),
            QStringLiteral("0"));
        QVERIFY(funcaoAtualizaConfig(QStringLiteral("2,5"), QStringLiteral("formVendasNova_JUROS_ATRASOS")));
        QCOMPARE(taxaJurosAtraso(), R("2,5"));
        QVERIFY(funcaoAtualizaConfig(QStringLiteral("abc"), QStringLiteral("formVendasNova_JUROS_ATRASOS")));
        QCOMPARE(taxaJurosAtraso(), Dinheiro());
    }

    void planoGeradoTemporarioESalvoInteiro()
    {
        AmbienteTeste b;
        QVERIFY(b.ok());
        cliente(12, QStringLiteral("D'ÁVILA"));
        DadosPlano d;
        d.conta = QStringLiteral("VENDAS");
        d.documento = QStringLiteral("NF 1");
        d.parceiro = 12;
        d.total = R("100");
        d.custo = R("10");
        d.comissao = R("12");
        d.funcionario = 1;
        d.obs = QStringLiteral("pacote");
        // A quantity written with a leading zero keeps it in the labels, giving "1/03" rather than
        // "1/3".
        d.quantidade = QStringLiteral("03");
        d.primeiroVencimento = QDate(2025, 1, 31);
        QString erro;
        const auto plano = gerarPlano(d, tabelaReceber(), &erro);
        QVERIFY2(plano, qPrintable(erro));
        QCOMPARE(plano->size(), 3);
        QCOMPARE(plano->at(0).parcela, QStringLiteral("1/03"));
        QCOMPARE(plano->at(2).parcela, QStringLiteral("3/03"));
        QCOMPARE(plano->at(1).dtVencimento, QDate(2025, 2, 28));
        // The plan splits with 0,05 steps, like 100/3 in the split table. Cost 10 and commission
        // 12 are split too and must still add up.
        QCOMPARE(plano->at(2).total, R("33,30"));
        QCOMPARE(plano->at(0).custo + plano->at(1).custo + plano->at(2).custo, R("10"));
        QCOMPARE(plano->at(0).comissao + plano->at(1).comissao + plano->at(2).comissao, R("12"));

        // Through the scratch table and back, unchanged.
        QVERIFY2(gravarPlanoTemp(*plano, tabelaReceber(), &erro), qPrintable(erro));
        // Writing the same plan twice must leave three rows, not six, in the scratch table.
        QVERIFY2(gravarPlanoTemp(*plano, tabelaReceber(), &erro), qPrintable(erro)); // replaced, not appended
        const auto lido = lerPlanoTemp(tabelaReceber(), &erro);
        QVERIFY2(lido, qPrintable(erro));
        QCOMPARE(lido->size(), 3);
        QCOMPARE(lido->at(2).total, R("33,30"));
        QCOMPARE(lido->at(1).dtVencimento, QDate(2025, 2, 28));
        QCOMPARE(lido->at(0).funcionario, 1);

        // salvarPlano returns the new codes in plan order, so the third code is the "3/03" row
        // with its own due date, 31/03.
        const auto codigos = salvarPlano(*lido, tabelaReceber(), &erro);
        QVERIFY2(codigos, qPrintable(erro));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM RECEBER WHERE REC_CLIENTE = 12")), 3);
        QCOMPARE(Dinheiro::doBanco(valorQuery(QStringLiteral("SELECT SUM(REC_VR_TOTAL) FROM RECEBER"))), R("100"));
        const auto g = lerParcela(tabelaReceber(), codigos->at(2));
        QVERIFY(g);
        QCOMPARE(g->dados.parcela, QStringLiteral("3/03"));
        QCOMPARE(g->dados.dtVencimento, QDate(2025, 3, 31));
        QCOMPARE(g->dados.obs, QStringLiteral("pacote"));
        // After clearing, reading the scratch table gives an empty list, not a failure.
        QVERIFY(limparPlanoTemp(tabelaReceber(), &erro));
        QCOMPARE(lerPlanoTemp(tabelaReceber(), &erro)->size(), 0);

        // A plan whose last row the database refuses leaves nothing behind.
        QList<ParcelaNova> ruim = *plano;
        // A 40-character account name that the database refuses on the third row. The earlier two
        // rows of the same save must be rolled back with it.
        ruim[2].conta = QString(40, QLatin1Char('X'));
        QVERIFY(!salvarPlano(ruim, tabelaReceber(), &erro));
        QVERIFY(!erro.isEmpty());
        // Still the three rows from the successful save above.
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM RECEBER")), 3);

        // Count 0, or a total of 0, generates nothing.
        d.quantidade = QStringLiteral("0");
        // d still holds the full valid plan, so only the changed field can cause the refusal.
        QVERIFY(!gerarPlano(d, tabelaReceber(), &erro));
        d.quantidade = QStringLiteral("2");
        d.total = Dinheiro();
        QVERIFY(!gerarPlano(d, tabelaReceber(), &erro));
    }

    // Both validators walk the fields in their window's order and report the first bad one. c is
    // fully valid. Each block below breaks two fields to show which one each validator reaches
    // first.
    void validacaoNaOrdemDasJanelas()
    {
        CamposParcela c{QStringLiteral("VENDAS"), QStringLiteral("1/1"), QStringLiteral("*"), QStringLiteral("1"),
            QStringLiteral("ANA"), QStringLiteral("01/01/2025"), QStringLiteral("10:00"), QStringLiteral("01/02/2025"),
            QStringLiteral("0,00"), QStringLiteral("10,00"), QStringLiteral("0,00"), QStringLiteral("1"),
            QStringLiteral("MASTER"), QStringLiteral("obs"), QStringLiteral("3")};
        QVERIFY(!validarParcela(c));
        QVERIFY(!validarPlano(c));
        CamposParcela v = c;
        v.parcela.clear();
        v.obs.clear();
        QCOMPARE(validarParcela(v)->campo, CampoParcela::Parcela);
        // With both the label and obs empty, the plan validator skips the label and stops at obs.
        // So obs is required by both validators.
        QCOMPARE(validarPlano(v)->campo, CampoParcela::Obs); // the plan has no label field
        v = c;
        v.total = QStringLiteral("0,00");
        // A zero total is reported with the informational flag set, not as an error.
        QCOMPARE(validarParcela(v)->texto, QStringLiteral("ATENÇÃO: O \"Valor Total\" não ser ser igual ou menor a zero!"));
        QVERIFY(validarParcela(v)->informacao);
        // 0,004 is nonzero as typed but nothing once written at cent precision, so both validators
        // treat it as a bad total.
        v.total = QStringLiteral("0,004"); // below a cent is nothing once written
        QCOMPARE(validarParcela(v)->campo, CampoParcela::Total);
        QCOMPARE(validarPlano(v)->campo, CampoParcela::Total);
        v.total = QStringLiteral("0,00");
        // The plan validator words the zero-total message differently from the single instalment
        // one.
        QCOMPARE(validarPlano(v)->texto, QStringLiteral("Informe o valor total da dívida."));
        v = c;
        v.quantidade = QStringLiteral("0");
        QCOMPARE(validarPlano(v)->campo, CampoParcela::Quantidade);
        // 0,02 in 3 instalments is less than a cent each. It is reported on the quantity field
        // with the same message the plan generator uses.
        v.total = QStringLiteral("0,02");
        v.quantidade = QStringLiteral("3");
        QCOMPARE(validarPlano(v)->campo, CampoParcela::Quantidade);
        QCOMPARE(validarPlano(v)->texto, textoMenosDeUmCentavo());
        v = c;
        v.funcionarioNome.clear();
        v.obs.clear();
        // Without an employee name, the single instalment check stops at the employee, while the
        // plan check still reports obs first.
        QCOMPARE(validarParcela(v)->campo, CampoParcela::Funcionario);
        QCOMPARE(validarPlano(v)->campo, CampoParcela::Obs);
    }

    void receberComJurosCustoEComissao()
    {
        AmbienteTeste b;
        QVERIFY(b.ok());
        QVERIFY(abrirCaixa() > 0);
        cliente(1, QStringLiteral("ANA"));
        QString erro;

        // Partial with interest: the interest goes to the till, not to the instalment.
        const int p1 = parcela(1, "100", "0", "30", "10");
        FalhaRecebimento f;
        auto r = realizarRecebimento(tabelaReceber(), {p1, R("50"), R("0,98"), QStringLiteral("DINHEIRO"), {}}, 1, &f);
        QVERIFY2(r, qPrintable(f.texto));
        QVERIFY(!r->quitada);
        QCOMPARE(r->restante, R("50"));
        // Cost and commission are credited in proportion to the amount received: 30 × 50/100 = 15
        // and 10 × 50/100 = 5.
        QCOMPARE(r->custo, R("15"));
        QCOMPARE(r->comissao, R("5"));
        // The 0,98 interest does not count into REC_VR_RECEBIDO on a partial receipt.
        QCOMPARE(recebidoDe(p1), R("50"));
        QSqlQuery q(banco());
        QVERIFY(q.exec(QStringLiteral("SELECT CAIXA_ENTRADA, CAIXA_RJUROS, CAIXA_VCUSTO, CAIXA_VCOMISSAO, CAIXA_CLIENTE, "
                                      "CAIXA_FUNCIONARIO, CAIXA_CONTA, CAIXA_VATUAL FROM CAIXA")));
        QVERIFY(q.next());
        QCOMPARE(Dinheiro::doBanco(q.value(0)), R("50"));
        QCOMPARE(Dinheiro::doBanco(q.value(1)), R("0,98"));
        QCOMPARE(Dinheiro::doBanco(q.value(2)), R("15"));
        QCOMPARE(Dinheiro::doBanco(q.value(3)), R("5"));
        QCOMPARE(q.value(4).toInt(), 1);
        QCOMPARE(q.value(5).toInt(), 1);
        QCOMPARE(q.value(6).toString(), QStringLiteral("VENDAS"));
        // Running till balance on the only entry: opening 100 + 50 + 0,98 = 150,98.
        QCOMPARE(Dinheiro::doBanco(q.value(7)), R("150,98"));
        // Releases the query's result set before further receipts run on the same connection.
        q.finish();

        // 40 + 0,98 of the 100 leaves 60 owed, not 59,02.
        const int p2 = parcela(1, "100");
        QVERIFY(realizarRecebimento(tabelaReceber(), {p2, R("40"), R("0,98"), QStringLiteral("DINHEIRO"), {}}, 1, &f));
        QCOMPARE(recebidoDe(p2), R("40"));
        // Settling it: the interest counts into what was received.
        r = realizarRecebimento(tabelaReceber(), {p2, R("60"), R("0,98"), QStringLiteral("PIX"), {}}, 1, &f);
        QVERIFY2(r, qPrintable(f.texto));
        QVERIFY(r->quitada);
        // 40 + 60 + 0,98 interest. The interest is added to received only on the receipt that
        // settles the instalment.
        QCOMPARE(recebidoDe(p2), R("100,98"));

        // Refusals: already received, more than the debt, zero, negative interest; nothing written.
        const int antes = contar(QStringLiteral("SELECT COUNT(*) FROM CAIXA"));
        // p2 is settled, so any further amount is refused as already received and flagged as a
        // refusal.
        QVERIFY(!realizarRecebimento(tabelaReceber(), {p2, R("1"), {}, QStringLiteral("DINHEIRO"), {}}, 1, &f));
        QCOMPARE(f.texto, textoJaRecebida(tabelaReceber()));
        QVERIFY(f.recusa);
        // p1 has 50 left, so one cent more is refused.
        QVERIFY(!realizarRecebimento(tabelaReceber(), {p1, R("50,01"), {}, QStringLiteral("DINHEIRO"), {}}, 1, &f));
        QCOMPARE(f.texto, textoMaiorQueDivida());
        // 0,004 rounds to nothing, so it gets the same message as zero and negative amounts.
        for (const char* nada : {"0", "0,004", "-1"}) {
            QVERIFY(!realizarRecebimento(tabelaReceber(), {p1, R(nada), {}, QStringLiteral("DINHEIRO"), {}}, 1, &f));
            QCOMPARE(f.texto, QStringLiteral("Informe um valor positivo."));
        }
        QVERIFY(!realizarRecebimento(tabelaReceber(), {p1, R("1"), R("-1"), QStringLiteral("DINHEIRO"), {}}, 1, &f));
        QCOMPARE(f.texto, QStringLiteral("Os juros não podem ser negativos."));
        // None of the refusals wrote a till entry or changed p1.
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM CAIXA")), antes);
        QCOMPARE(recebidoDe(p1), R("50"));

        // A NULL received reads as nothing received.
        const int p3 = parcela(1, "20", nullptr);
        // Confirms the helper really left NULL, so the receipt below runs on a NULL received
        // column.
        QVERIFY(valorQuery(QStringLiteral("SELECT REC_VR_RECEBIDO FROM RECEBER WHERE REC_CODIGO = ?"), {p3}).isNull());
        QVERIFY2(realizarRecebimento(tabelaReceber(), {p3, R("20"), {}, QStringLiteral("DINHEIRO"), {}}, 1, &f),
            qPrintable(f.texto));
        QCOMPARE(recebidoDe(p3), R("20"));
    }

    // The largest amount a column holds, received whole by one till while the other reads it:
    // settled to the cent, nothing left owing.
    void recebimentoNoLimiteDaColunaQuita()
    {
        AmbienteTeste b;
        QVERIFY(b.ok());
        QString erro;
        // Opened with a zero balance rather than 100, so the till entry and the period's balance
        // both equal the largest amount.
        QVERIFY2(abrirCaixaControle(Dinheiro(), QStringLiteral("Aberto por TESTE"), 1, &erro), qPrintable(erro));
        cliente(1, QStringLiteral("ANA"));
        const Dinheiro maior = R("9999999999999,99");
        const int p = parcela(1, "9999999999999,99");
        OutroCaixa outro;
        QVERIFY2(outro.ok, qPrintable(outro.erro));
        // Read on the second connection. It must see the full amount as owed, to the cent.
        const auto devido = debitoParceiro(tabelaReceber(), 1, &erro, kOutro);
        QVERIFY2(devido, qPrintable(erro));
        QCOMPARE(devido->devido, maior);
        FalhaRecebimento f;
        // Received on the second connection and committed. The checks that follow read through the
        // default connection.
        const auto r = realizarRecebimento(tabelaReceber(), {p, maior, {}, QStringLiteral("DINHEIRO"), {}}, 1, &f, kOutro);
        QVERIFY2(r, qPrintable(f.texto));
        QVERIFY(r->quitada);
        QCOMPARE(r->restante, Dinheiro());
        QCOMPARE(recebidoDe(p), maior);
        QCOMPARE(somaCaixa("CAIXA_ENTRADA"), maior);
        // Once settled, the instalment no longer counts among the client's open ones.
        QCOMPARE(debitoParceiro(tabelaReceber(), 1, &erro)->parcelas, 0);
    }

    void semPermissaoOuCaixaFechadoRecusa()
    {
        AmbienteTeste b;
        QVERIFY(b.ok());
        cliente(1, QStringLiteral("ANA"));
        const int p = parcela(1, "30");
        // The first employee inserted gets code 1, the employee every other receipt here uses.
        // BETO gets the next code.
        QCOMPARE(b.inserirFuncionario(QStringLiteral("MESTRE")), 1);
        const int func = b.inserirFuncionario(QStringLiteral("BETO"));
        FalhaRecebimento f;
        // No period open: refused by the till, nothing credited.
        QVERIFY(!realizarRecebimento(tabelaReceber(), {p, R("10"), {}, QStringLiteral("DINHEIRO"), {}}, 1, &f));
        QVERIFY(f.recusa);
        QCOMPARE(recebidoDe(p), Dinheiro());
        QVERIFY(abrirCaixa() > 0);
        QVERIFY(!realizarRecebimento(tabelaReceber(), {p, R("10"), {}, QStringLiteral("DINHEIRO"), {}}, func, &f));
        QCOMPARE(f.texto, textoSemPermissao());
        QVERIFY(f.recusa);
        RecebimentoParceiro rp{1, R("10"), {}, QStringLiteral("DINHEIRO"), QStringLiteral("VENDAS"), QStringLiteral("*"),
            QStringLiteral("obs"), func, {}};
        QVERIFY(!receberDoParceiro(tabelaReceber(), rp, &f));
        QCOMPARE(f.texto, textoSemPermissao());
        // Once BETO has the permission, the per-client receipt goes through and writes exactly one
        // till entry.
        QVERIFY(gravarPermissao(func, QStringLiteral("RealizarRecebimentoEmContasReceber"), true));
        QVERIFY2(receberDoParceiro(tabelaReceber(), rp, &f), qPrintable(f.texto));
        QCOMPARE(recebidoDe(p), R("10"));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM CAIXA")), 1);
    }

    void porClienteMaisAntigasPrimeiro()
    {
        AmbienteTeste b;
        QVERIFY(b.ok());
        QVERIFY(abrirCaixa() > 0);
        cliente(1, QStringLiteral("ANA"));
        cliente(12, QStringLiteral("BIA"));
        // Another client's debt, which must stay untouched.
        const int outra = parcela(12, "99");
        // a and c are both due today, and a is written first. The 60 fills a (30) and puts the
        // remaining 30 into c.
        const int a = parcela(1, "30", "0", "6", "3");
        const int c = parcela(1, "50", "0", "10", "5");
        FalhaRecebimento f;
        RecebimentoParceiro rp{1, R("60"), R("2"), QStringLiteral("DINHEIRO"), QStringLiteral("VENDAS"),
            QStringLiteral("*"), QStringLiteral("Recebimento de Valores do Cliente ANA"), 1, {}};
        const auto r = receberDoParceiro(tabelaReceber(), rp, &f);
        QVERIFY2(r, qPrintable(f.texto));
        QCOMPARE(recebidoDe(a), R("30"));
        QCOMPARE(recebidoDe(c), R("30"));
        QCOMPARE(recebidoDe(outra), Dinheiro());
        QCOMPARE(r->creditos.size(), 2);
        QVERIFY(r->creditos.at(0).quitada);
        QCOMPARE(r->restante, R("20"));
        // Cost and commission are spread over what the client owed in total: (6 + 10) and (3 + 5)
        // out of 80, applied to the 60 received.
        QCOMPARE(r->custo, R("12"));   // 60 x 16 / 80
        QCOMPARE(r->comissao, R("6")); // 60 x 8 / 80
        // One till entry for the whole per-client receipt, however many instalments it touched.
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM CAIXA")), 1);
        QCOMPARE(somaCaixa("CAIXA_ENTRADA"), R("60"));
        QCOMPARE(somaCaixa("CAIXA_RJUROS"), R("2"));

        // More than the client owes: refused, nothing written.
        rp.valor = R("20,01");
        QVERIFY(!receberDoParceiro(tabelaReceber(), rp, &f));
        QCOMPARE(f.texto, textoMaiorQueDividaCliente());
        QVERIFY(f.recusa);
        QCOMPARE(recebidoDe(c), R("30"));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM CAIXA")), 1);

        // An instalment received above its total (interest) does not lower what the others owe.
        QCOMPARE(debitoParceiro(tabelaReceber(), 1)->devido, R("20"));
        // c is settled with 5 of interest, so its received amount becomes 55 against a total of
        // 50. The extra 5 must not be taken off d.
        QVERIFY(realizarRecebimento(tabelaReceber(), {c, R("20"), R("5"), QStringLiteral("DINHEIRO"), {}}, 1, &f));
        const int d = parcela(1, "40");
        QCOMPARE(debitoParceiro(tabelaReceber(), 1)->devido, R("40"));
        // Only open instalments are counted, so the settled a and c are left out.
        QCOMPARE(debitoParceiro(tabelaReceber(), 1)->parcelas, 1);
        QVERIFY(d > 0);
    }

    void caminhadaEmCentavos()
    {
        AmbienteTeste b;
        QVERIFY(b.ok());
        QVERIFY(abrirCaixa() > 0);
        cliente(1, QStringLiteral("ANA"));
        // The 0,05 instalment has NULL received. The 0,20 exactly covers it and the 0,15 one,
        // leaving nothing for d.
        const int a = parcela(1, "0,05", nullptr);
        const int c = parcela(1, "0,15");
        const int d = parcela(1, "0,10");
        FalhaRecebimento f;
        RecebimentoParceiro rp{1, R("0,20"), {}, QStringLiteral("DINHEIRO"), QStringLiteral("VENDAS"), QStringLiteral("*"),
            QStringLiteral("obs"), 1, {}};
        const auto r = receberDoParceiro(tabelaReceber(), rp, &f);
        QVERIFY2(r, qPrintable(f.texto));
        QCOMPARE(recebidoDe(a), R("0,05"));
        QCOMPARE(recebidoDe(c), R("0,15"));
        QCOMPARE(recebidoDe(d), Dinheiro());
        // d gets no credit, and its receipt date stays NULL rather than becoming today's date with
        // a zero amount.
        QVERIFY(valorQuery(QStringLiteral("SELECT REC_DT_RECEBIMENTO FROM RECEBER WHERE REC_CODIGO = ?"), {d}).isNull());
        QCOMPARE(r->creditos.size(), 2);
    }

    void doisCaixasNaMesmaParcela()
    {
        AmbienteTeste b;
        QVERIFY(b.ok());
        QVERIFY(abrirCaixa() > 0);
        cliente(1, QStringLiteral("ANA"));
        const int cheia = parcela(1, "100");
        const int parcial = parcela(1, "100");
        OutroCaixa outro;
        QVERIFY2(outro.ok, qPrintable(outro.erro));

        // Till A has begun when till B receives the whole and commits: A must not receive it again.
        for (const auto& [codigo, valor, texto] :
            {std::tuple{cheia, R("100"), textoJaRecebida(tabelaReceber())}, std::tuple{parcial, R("60"), textoMaiorQueDivida()}}) {
            int tentativas = 0;
            QString erro;
            FalhaRecebimento fb;
            std::optional<ResultadoRecebimento> ra;
            // emTransacao runs the body a second time after the first attempt fails, as tentativas
            // == 2 shows. Only the first run lets B receive, so the second run sees B's committed
            // receipt and must refuse.
            const bool ok = emTransacao(
                [&](Transacao& t, QString* e) {
                    // A reads the instalment first, in its snapshot.
                    if (!t.valor(QStringLiteral("SELECT REC_VR_RECEBIDO FROM RECEBER WHERE REC_CODIGO = ?"), {codigo}, e))
                        return false;
                    // B's receipt commits on its own connection while A's transaction is already
                    // open.
                    if (tentativas++ == 0
                        && !realizarRecebimento(tabelaReceber(), {codigo, valor, {}, QStringLiteral("DINHEIRO"), {}}, 1, &fb,
                            kOutro)) {
                        *e = fb.texto;
                        return false;
                    }
                    FalhaRecebimento fa;
                    ra = receberParcela(t, tabelaReceber(), {codigo, valor, {}, QStringLiteral("DINHEIRO"), {}}, &fa);
                    if (!ra)
                        *e = fa.texto;
                    return ra.has_value();
                },
                &erro);
            QVERIFY(!ok);
            QCOMPARE(erro, texto);
            QCOMPARE(tentativas, 2);
            // Only B's amount is recorded. A's receipt is in neither run's result.
            QCOMPARE(recebidoDe(codigo), valor);
        }
        // B's two receipts are the only till entries: 100 + 60.
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM CAIXA")), 2);
        QCOMPARE(somaCaixa("CAIXA_ENTRADA"), R("160"));
    }

    // The editor of till A lowers the total while till B receives part of it: A's write sees B's
    // receipt and is refused below it, so the client's debt never shrinks by an edit.
    void totalEditadoNaoFicaAbaixoDoRecebido()
    {
        AmbienteTeste b;
        QVERIFY(b.ok());
        QVERIFY(abrirCaixa() > 0);
        cliente(1, QStringLiteral("ANA"));
        const int codigo = parcela(1, "100");
        OutroCaixa outro;
        QVERIFY2(outro.ok, qPrintable(outro.erro));
        // The edit is prepared from the row as it was before B's receipt.
        auto editada = lerParcela(tabelaReceber(), codigo);
        QVERIFY(editada);
        ParcelaNova p = editada->dados;
        p.total = R("50");
        int tentativas = 0;
        QString erro;
        const bool ok = emTransacao(
            [&](Transacao& t, QString* e) {
                if (!t.valor(QStringLiteral("SELECT REC_VR_TOTAL FROM RECEBER WHERE REC_CODIGO = ?"), {codigo}, e))
                    return false;
                FalhaRecebimento fb;
                if (tentativas++ == 0
                    && !realizarRecebimento(tabelaReceber(), {codigo, R("60"), {}, QStringLiteral("DINHEIRO"), {}}, 1, &fb, kOutro)) {
                    *e = fb.texto;
                    return false;
                }
                // Lowering 100 to 50 is refused once B has received 60. The refusal comes on the
                // rerun that sees that receipt.
                return atualizarParcela(t, tabelaReceber(), codigo, p, e);
            },
            &erro);
        QVERIFY(!ok);
        QCOMPARE(erro, textoTotalMenorQueRecebido(tabelaReceber()));
        QCOMPARE(Dinheiro::doBanco(valorQuery(QStringLiteral("SELECT REC_VR_TOTAL FROM RECEBER WHERE REC_CODIGO = ?"), {codigo})),
            R("100"));
        QCOMPARE(recebidoDe(codigo), R("60"));
        // Down to exactly what was received is fine: the instalment is then settled.
        p.total = R("60");
        QVERIFY2(emTransacao([&](Transacao& t, QString* e) { return atualizarParcela(t, tabelaReceber(), codigo, p, e); }, &erro),
            qPrintable(erro));
        QCOMPARE(debitoParceiro(tabelaReceber(), 1)->devido, Dinheiro());
    }

    // A corrected debt (receivable or payable) leaves the audit trail its total before and after.
    void edicaoDeParcelaFicaNaAuditoria()
    {
        AmbienteTeste b;
        QVERIFY(b.ok());
        cliente(1, QStringLiteral("ANA"));
        // A supplier with code 1, so the payable row has a partner, just as the receivable has
        // client 1.
        QVERIFY(funcaoExecutaQuery(QStringLiteral("INSERT INTO FORNECEDORES (FOR_CODIGO, FOR_NOME) VALUES (1, 'DIST')")));
        for (const TabelaParcelas* tab : {&tabelaReceber(), &tabelaPagar()}) {
            ParcelaNova p;
            p.conta = QStringLiteral("VENDAS");
            p.parcela = QStringLiteral("1/1");
            p.parceiro = 1;
            p.dtVencimento = QDate::currentDate();
            // Starts at the largest amount and edits down to 1, so the before and after totals
            // differ by their whole width.
            p.total = R("9999999999999,99");
            p.funcionario = 1;
            QString erro;
            std::optional<int> codigo;
            QVERIFY2(emTransacao([&](Transacao& t, QString* e) { return (codigo = inserirParcela(t, *tab, p, e)).has_value(); },
                         &erro),
                qPrintable(erro));
            p.total = R("1");
            QVERIFY2(emTransacao([&](Transacao& t, QString* e) { return atualizarParcela(t, *tab, *codigo, p, e); }, &erro),
                qPrintable(erro));
            QSqlQuery q(banco());
            QVERIFY(q.prepare(QStringLiteral("SELECT AUD_OPERACAO, AUD_ANTES, AUD_DEPOIS FROM AUDITORIA WHERE AUD_TABELA = ? "
                                             "AND AUD_CHAVE = ?")));
            q.addBindValue(tab->tabela);
            q.addBindValue(QString::number(*codigo));
            QVERIFY(q.exec() && q.next());
            QCOMPARE(q.value(0).toString(), QStringLiteral("EDIÇÃO"));
            // The column name comes from the table description, so the same check covers both
            // tables. Matching only the integer part avoids depending on how decimals are written
            // in the audit text.
            QVERIFY2(q.value(1).toString().contains(tab->col(QStringLiteral("VR_TOTAL: 9999999999999"))),
                qPrintable(q.value(1).toString()));
            QVERIFY2(q.value(2).toString().contains(tab->col(QStringLiteral("VR_TOTAL: 1"))), qPrintable(q.value(2).toString()));
        }
    }

    void doisCaixasNoMesmoCliente()
    {
        AmbienteTeste b;
        QVERIFY(b.ok());
        QVERIFY(abrirCaixa() > 0);
        cliente(1, QStringLiteral("ANA"));
        const int a = parcela(1, "30");
        const int c = parcela(1, "50");
        OutroCaixa outro;
        QVERIFY2(outro.ok, qPrintable(outro.erro));
        // A per-client request for client 1 with no interest, for employee 1.
        const auto pedido = [](const char* v) {
            return RecebimentoParceiro{1, R(v), {}, QStringLiteral("DINHEIRO"), QStringLiteral("VENDAS"), QStringLiteral("*"),
                QStringLiteral("obs"), 1, {}};
        };

        // Till B takes 50 from the client while till A, already begun, tries 60 of the 80 it saw.
        int tentativas = 0;
        QString erro;
        const bool ok = emTransacao(
            [&](Transacao& t, QString* e) {
                // A reads the client's total owed (80) in its snapshot before B acts.
                if (!t.valor(QStringLiteral("SELECT SUM(REC_VR_TOTAL) FROM RECEBER"), {}, e))
                    return false;
                FalhaRecebimento fb, fa;
                // B takes 50 and commits: a is settled and c has 20 received, so 30 is still owed.
                if (tentativas++ == 0 && !receberDoParceiro(tabelaReceber(), pedido("50"), &fb, kOutro)) {
                    *e = fb.texto;
                    return false;
                }
                // On the rerun, A's 60 exceeds the 30 still owed and is refused for the whole
                // client.
                if (!receberDoParceiro(tabelaReceber(), pedido("60"), &fa)) {
                    *e = fa.texto;
                    return false;
                }
                return true;
            },
            &erro);
        QVERIFY(!ok);
        QCOMPARE(erro, textoMaiorQueDividaCliente());
        QCOMPARE(tentativas, 2);
        QCOMPARE(recebidoDe(a), R("30"));
        QCOMPARE(recebidoDe(c), R("20"));
        // Only B's receipt reached the till.
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM CAIXA")), 1);
        QCOMPARE(somaCaixa("CAIXA_ENTRADA"), R("50"));
    }
};

// Runs every private slot of TstReceber in declaration order.
QTEST_MAIN(TstReceber)
#include "tst_receber.moc"
