// The cash writer, edits and deletions, the periods (open, close, opening balances, history) and
// the cash book filter on a real database; a second connection to the same file plays the other till.
#include "base/Programa.h"
#include "db/Conexao.h"
#include "db/Transacao.h"
#include "db/funcaoQuery.h"
#include "finance/CaixaControle.h"
#include "finance/CaixaLivro.h"
#include "support/AmbienteTeste.h"
#include "support/PlataformaTeste.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

namespace {
// Each slot holds an AmbienteTeste for its duration, opens a period with abrir and drives the cash
// functions, checking CAI_SALDOFINAL through saldoDe, often against sums read straight from CAIXA.
// Bookings go through lancar, which wraps lancarNoCaixa in emTransacao on the named connection.
// kOutro names the other till's connection, which exists only while an OutroCaixa is alive. Two
// slots put the other till's write or close inside the first call of a transaction callback,
// guarded by a counter, to see how the first till's work reacts.
const QString kOutro = QStringLiteral("CaixaB");

// Parses a decimal with a comma separator, as in "1,005", and dereferences the result unchecked,
// so every literal passed here must parse.
Dinheiro R(const char* texto) { return *Dinheiro::doTexto(QString::fromLatin1(texto)); }

// The other till: a second attachment to the same database file.
struct OutroCaixa {
    // Clones the default connection under kOutro, so the second till works on the same file
    // through its own session and transactions; ok records whether that open succeeded.
    OutroCaixa()
    {
        QSqlDatabase d = QSqlDatabase::cloneDatabase(banco(), kOutro);
        ok = d.open();
    }
    // Closes and then removes kOutro; the handle from database() is a temporary that is gone
    // before removeDatabase runs, and the constructor's copy went out of scope when it returned.
    ~OutroCaixa()
    {
        QSqlDatabase::database(kOutro, false).close();
        QSqlDatabase::removeDatabase(kOutro);
    }
    bool ok = false;
};

// Reads the stored final balance of a period by its code; the tests assert on this column rather
// than on totals computed in memory.
Dinheiro saldoDe(int periodo)
{
    return Dinheiro::doBanco(valorQuery(QStringLiteral("SELECT CAI_SALDOFINAL FROM CAIXA_CONTROLE WHERE CAI_CODIGO = ?"), {periodo}));
}

// Builds a plain sale entry where only the amount and payment form vary; account, employee 1 and
// observation are fixed, and the other amounts keep their defaults.
LancamentoCaixa entrada(const char* valor, const QString& forma = QStringLiteral("DINHEIRO"))
{
    LancamentoCaixa l;
    l.conta = QStringLiteral("VENDAS");
    l.entrada = R(valor);
    l.formaPagamento = forma;
    l.funcionario = 1;
    l.obs = QStringLiteral("teste");
    return l;
}

// An empty conexao selects the default connection, kOutro the other till. The callback reassigns
// codigo on each call and reports success by has_value, so the returned code comes from the last
// call emTransacao made; the error text is copied out only when erro is given.
std::optional<int> lancar(const LancamentoCaixa& l, QString* erro = nullptr, const QString& conexao = QString())
{
    std::optional<int> codigo;
    QString e;
    emTransacao([&](Transacao& t, QString* err) { return (codigo = lancarNoCaixa(t, l, err)).has_value(); }, &e, conexao);
    if (erro)
        *erro = e;
    return codigo;
}

// Opens a period as employee 1 with the given opening balance and returns its code, or -1 with a
// warning, which is why callers check periodo > 0.
int abrir(const char* saldo)
{
    QString erro;
    const auto c = abrirCaixaControle(R(saldo), QStringLiteral("Aberto às 08:00 por TESTE"), 1, &erro);
    if (!c)
        qWarning() << erro;
    return c.value_or(-1);
}

// Runs a scalar query and converts its value to int, used for COUNT and status checks.
int contar(const QString& sql, const QVariantList& p = {}) { return valorQuery(sql, p).toInt(); }
} // namespace

class TstCaixaLivro : public QObject {
    Q_OBJECT
private slots:
    void lancarEditarEApagarMovemOSaldo()
    {
        AmbienteTeste b;
        QVERIFY(b.ok());
        const int periodo = abrir("1000");
        QVERIFY(periodo > 0);

        LancamentoCaixa l = entrada("100");
        l.jurosRecebidos = R("5");
        QString erro;
        const auto codigo = lancar(l, &erro);
        QVERIFY2(codigo, qPrintable(erro));
        // Opening 1000 + 100 in + 5 interest received = 1105; the entry also records this balance
        // in saldoInformado and the period it was booked into.
        QCOMPARE(saldoDe(periodo), R("1105"));
        int controle = 0;
        auto lido = lerLancamentoCaixa(*codigo, &controle);
        QVERIFY(lido);
        QCOMPARE(*lido->saldoInformado, R("1105"));
        QCOMPARE(controle, periodo);

        // 100 -> 80: the balance follows by the difference; the stored balance of the entry stays.
        l.entrada = R("80");
        // Keeping the stored date and time means only the amount changes: 1105 - (100 - 80) =
        // 1085.
        l.data = lido->data;
        l.hora = lido->hora;
        QVERIFY2(emTransacao([&](Transacao& t, QString* e) { return editarLancamentoCaixa(t, *codigo, l, e); }, &erro),
            qPrintable(erro));
        QCOMPARE(saldoDe(periodo), R("1085"));
        QCOMPARE(*lerLancamentoCaixa(*codigo)->saldoInformado, R("1105"));

        // An entry written before periods existed joins the open one with its whole new effect.
        QVERIFY(funcaoExecutaQuery(QStringLiteral("INSERT INTO CAIXA (CAIXA_CODIGO, CAIXA_CONTA, CAIXA_ENTRADA, CAIXA_SAIDA) "
                                                  "VALUES (900, 'ANTIGA', 10, 0)")));
        // Entry 900 has no period link; editing it to 30 adds all 30 rather than the 20 difference
        // from its old 10, so 1085 + 30 = 1115, and afterwards it is linked to the open period.
        LancamentoCaixa antiga = entrada("30");
        antiga.data = QDate::currentDate();
        antiga.hora = QTime(9, 0);
        QVERIFY2(emTransacao([&](Transacao& t, QString* e) { return editarLancamentoCaixa(t, 900, antiga, e); }, &erro),
            qPrintable(erro));
        QCOMPARE(saldoDe(periodo), R("1115"));
        lerLancamentoCaixa(900, &controle);
        QCOMPARE(controle, periodo);

        // Deleting an entry of the open period takes its effect back: balance = opening + entries.
        QVERIFY(emTransacao([&](Transacao& t, QString* e) { return apagarLancamentoCaixa(t, *codigo, e); }, &erro));
        // Removing the 80 + 5 entry gives 1115 - 85 = 1030, which equals 1000 plus the 30 left in
        // entry 900.
        QCOMPARE(saldoDe(periodo), R("1030"));
        QCOMPARE(saldoDe(periodo),
            R("1000") + Dinheiro::doBanco(valorQuery(QStringLiteral("SELECT SUM(CAIXA_ENTRADA + CAIXA_RJUROS - CAIXA_SAIDA - "
                                                                   "CAIXA_PJUROS) FROM CAIXA WHERE CAIXA_IDCONTROLE = ?"), {periodo})));

        // A closed period keeps its final balance when its entries are edited or deleted.
        const auto resumo = resumoFechamento(periodo, &erro);
        QVERIFY(resumo);
        // Closes with no counted cash and no out-parameter for a changed summary, since nothing
        // was booked after resumoFechamento.
        QCOMPARE(fecharCaixaControle(periodo, *resumo, std::nullopt, 1, nullptr, &erro), ResultadoFechamento::Fechado);
        antiga.entrada = R("500");
        QVERIFY(emTransacao([&](Transacao& t, QString* e) { return editarLancamentoCaixa(t, 900, antiga, e); }, &erro));
        QVERIFY(emTransacao([&](Transacao& t, QString* e) { return apagarLancamentoCaixa(t, 900, e); }, &erro));
        // The edit to 500 and the deletion of 900 both succeed, yet the closed period keeps 1030.
        QCOMPARE(saldoDe(periodo), R("1030"));
    }

    // Amounts with more decimals than the columns keep: whichever till adds, edits or deletes the
    // entry, the balance stays the opening value plus the entries as stored.
    void saldoSegueOsValoresGuardados()
    {
        AmbienteTeste b;
        QVERIFY(b.ok());
        const int periodo = abrir("100");
        QVERIFY(periodo > 0);
        OutroCaixa outro;
        QVERIFY(outro.ok);
        struct Caso {
            const char *entrada, *saida, *jurosRecebidos, *jurosPagos;
        };
        // Each case has more than two decimals in some column, so the stored amounts differ from
        // the typed ones.
        const QList<Caso> casos{{"1,005", "0", "1,005", "0"}, {"0", "2,0049", "0", "0,0051"},
            {"10,125", "3,335", "0,005", "1,0049"}, {"0,0050", "0", "0,0150", "0,0049"}};
        // Expected balance: the opening 100 plus the net of all entries as the CAIXA columns hold
        // them, so each step compares against stored values.
        const auto guardado = [&] {
            return R("100")
                + Dinheiro::doBanco(valorQuery(QStringLiteral("SELECT SUM(CAIXA_ENTRADA + CAIXA_RJUROS - CAIXA_SAIDA - "
                                                              "CAIXA_PJUROS) FROM CAIXA WHERE CAIXA_IDCONTROLE = ?"),
                    {periodo}));
        };
        const auto lancamento = [](const Caso& c) {
            LancamentoCaixa l = entrada(c.entrada);
            l.saida = R(c.saida);
            l.jurosRecebidos = R(c.jurosRecebidos);
            l.jurosPagos = R(c.jurosPagos);
            l.data = QDate::currentDate();
            l.hora = QTime(10, 0);
            return l;
        };
        // Even indexes use the default connection and odd ones the other till, so the bookings
        // alternate between tills.
        const auto conexao = [](qsizetype i) { return i % 2 ? kOutro : QString(); };
        QList<int> codigos;
        QString erro;
        for (qsizetype i = 0; i < casos.size(); ++i) {
            const auto codigo = lancar(lancamento(casos[i]), &erro, conexao(i));
            QVERIFY2(codigo, qPrintable(erro));
            codigos << *codigo;
            QCOMPARE(saldoDe(periodo), guardado());
        }
        // Summing the typed amounts instead would give 100 + 2,01 - 2,01 + 5,7901 + 0,0151 =
        // 105,8052, which does not match the figure built from the stored columns.
        QCOMPARE(saldoDe(periodo), R("105,84")); // 100 + 2,02 - 2,01 + 5,80 + 0,03
        for (qsizetype i = 0; i < codigos.size(); ++i) {
            // Entry i is rewritten with case i+1, the last wrapping to the first, through the
            // connection of i+1, so each edit runs on the till that did not write that entry.
            const LancamentoCaixa l = lancamento(casos[(i + 1) % casos.size()]);
            QVERIFY2(emTransacao([&](Transacao& t, QString* e) { return editarLancamentoCaixa(t, codigos[i], l, e); },
                         &erro, conexao(i + 1)),
                qPrintable(erro));
            QCOMPARE(saldoDe(periodo), guardado());
        }
        // Deletions follow the booking pattern, each on the till that wrote the entry; after the
        // last one the balance is back at the opening 100.
        for (qsizetype i = 0; i < codigos.size(); ++i) {
            QVERIFY2(emTransacao([&](Transacao& t, QString* e) { return apagarLancamentoCaixa(t, codigos[i], e); }, &erro,
                         conexao(i)),
                qPrintable(erro));
            QCOMPARE(saldoDe(periodo), guardado());
        }
        QCOMPARE(saldoDe(periodo), R("100"));
    }

    void doisCaixasNaoPerdemLancamento()
    {
        AmbienteTeste b;
        QVERIFY(b.ok());
        const int periodo = abrir("1000");
        OutroCaixa outro;
        QVERIFY(outro.ok);

        // Till A has begun when till B books 100 and commits; A's 50 must not overwrite it.
        int tentativas = 0;
        std::optional<int> codigoA;
        QString erro;
        QVERIFY2(emTransacao(
                     [&](Transacao& t, QString* e) {
                         // The counter lets the other till book its 100 only on the first call of
                         // the callback, so a further call from emTransacao does not book it
                         // twice.
                         if (tentativas++ == 0) {
                             QString eb;
                             if (!lancar(entrada("100"), &eb, kOutro)) {
                                 *e = eb;
                                 return false;
                             }
                         }
                         return (codigoA = lancarNoCaixa(t, entrada("50"), e)).has_value();
                     },
                     &erro),
            qPrintable(erro));
        // 1000 + 100 from B + 50 from A: A's entry records 1150, so its booking counts B's
        // committed 100, and both rows exist.
        QCOMPARE(saldoDe(periodo), R("1150"));
        QCOMPARE(*lerLancamentoCaixa(*codigoA)->saldoInformado, R("1150"));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM CAIXA")), 2);
    }

    void periodoFechadoPeloOutroCaixaRecusa()
    {
        AmbienteTeste b;
        QVERIFY(b.ok());
        const int periodo = abrir("200");
        // Marks this program as holding the period open, so the slot can check that the refusal
        // clears that state.
        programa().caixaAberto = true;
        programa().caixaControleAtual = periodo;
        OutroCaixa outro;
        QVERIFY(outro.ok);

        int tentativas = 0;
        QString erro;
        const bool ok = emTransacao(
            [&](Transacao& t, QString* e) {
                if (tentativas++ == 0) {
                    // On the first call only, inside A's transaction, the other till summarises
                    // and closes the period as employee 2; a failure there ends the callback with
                    // false.
                    const auto r = resumoFechamento(periodo, e, kOutro);
                    if (!r || fecharCaixaControle(periodo, *r, std::nullopt, 2, nullptr, e, kOutro) != ResultadoFechamento::Fechado)
                        return false;
                }
                return lancarNoCaixa(t, entrada("50"), e).has_value();
            },
            &erro);
        // Booking into the closed period fails with the closed-till text; no row is written, the
        // balance stays 200, and the open flag and current period are reset to false and -1.
        QVERIFY(!ok);
        QCOMPARE(erro, textoCaixaFechado());
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM CAIXA")), 0);
        QCOMPARE(saldoDe(periodo), R("200"));
        QVERIFY(!programa().caixaAberto);
        QCOMPARE(programa().caixaControleAtual, -1);
    }

    void resumoDeFechamentoMisto()
    {
        AmbienteTeste b;
        QVERIFY(b.ok());
        const int periodo = abrir("200");
        const QString cartao = QStringLiteral("CARTÃO DE CRÉDITO");
        QVERIFY(lancar(entrada("50")));
        QVERIFY(lancar(entrada("30", cartao)));
        LancamentoCaixa pago = entrada("0");
        pago.saida = R("20");
        pago.jurosPagos = R("1");
        // A cash outflow of 20 plus 1 interest paid, so cash nets 50 - 21 = 29.
        QVERIFY(lancar(pago));
        QString erro;
        // Books an opening card balance of 80; a second call with the same data is refused with
        // its own text.
        QVERIFY2(lancarSaldosIniciais(QStringLiteral("SALDO INICIAL DE ABERTURA"), {{cartao, R("80")}}, 1, &erro),
            qPrintable(erro));
        QVERIFY(!lancarSaldosIniciais(QStringLiteral("SALDO INICIAL DE ABERTURA"), {{cartao, R("80")}}, 1, &erro));
        QCOMPARE(erro, textoSaldosIniciaisJaLancados());

        const auto r = resumoFechamento(periodo, &erro);
        QVERIFY2(r, qPrintable(erro));
        // Final 200 + 50 + 30 - 21 = 259 and expected cash 200 + 29 = 229, while the card line
        // shows 30 + 80 = 110, so the opening balance shows in the per-form lines but not in these
        // totals.
        QCOMPARE(r->saldoFinal, R("259"));
        QCOMPARE(r->dinheiroEsperado(), R("229"));
        const QString texto = textoResumoFechamento(*r);
        QCOMPARE(texto, QStringLiteral("SALDO INICIAL = R$ 200,00\n\n(+) CARTÃO DE CRÉDITO = R$ 110,00\n"
                                       "(+) DINHEIRO = R$ 29,00\n\nSALDO FINAL DINHEIRO: R$ 229,00\n\n"
                                       "SALDO FINAL TOTAL: R$ 259,00"));
        // Counted cash: expected, counted and what is missing.
        QVERIFY(textoResumoFechamento(*r, R("225")).endsWith(
            QStringLiteral("DINHEIRO ESPERADO: R$ 229,00\nDINHEIRO CONTADO: R$ 225,00\nFALTA: R$ 4,00")));
        // Counting 230 against 229 expected reports the difference of 1 as SOBRA instead of FALTA.
        QVERIFY(textoResumoFechamento(*r, R("230")).endsWith(QStringLiteral("SOBRA: R$ 1,00")));

        // An entry lands after the summary was shown: the close asks again with the new figures.
        QVERIFY(lancar(entrada("10")));
        ResumoFechamento novo;
        // The close compares the shown summary with fresh figures: the extra 10 gives 269, so it
        // returns Mudou, fills novo and leaves status 0; closing again with novo succeeds and
        // stores the counted 225.
        QCOMPARE(fecharCaixaControle(periodo, *r, R("225"), 1, &novo, &erro), ResultadoFechamento::Mudou);
        QCOMPARE(novo.saldoFinal, R("269"));
        QCOMPARE(contar(QStringLiteral("SELECT CAI_STATUS FROM CAIXA_CONTROLE WHERE CAI_CODIGO = ?"), {periodo}), 0);
        QCOMPARE(fecharCaixaControle(periodo, novo, R("225"), 1, nullptr, &erro), ResultadoFechamento::Fechado);
        QCOMPARE(Dinheiro::doBanco(valorQuery(QStringLiteral("SELECT CAI_SALDOCONTADO FROM CAIXA_CONTROLE WHERE CAI_CODIGO = ?"),
                     {periodo})),
            R("225"));
        QString ignorado;
        // With the period closed, this booking is refused.
        QVERIFY(!lancar(entrada("5"), &ignorado));
    }

    void periodoSemEntradasEDoisAbertosAntigos()
    {
        AmbienteTeste b;
        QVERIFY(b.ok());
        const int periodo = abrir("0");
        QString erro;
        const auto r = resumoFechamento(periodo, &erro);
        QVERIFY(r);
        // With no entries the form lines are empty, leaving blank lines between the opening and
        // the total, and no cash line appears.
        QCOMPARE(textoResumoFechamento(*r), QStringLiteral("SALDO INICIAL = R$ 0,00\n\n\n\nSALDO FINAL TOTAL: R$ 0,00"));
        // A second opening is refused with a sentence.
        QVERIFY(!abrirCaixaControle(R("10"), QStringLiteral("x"), 1, &erro));
        QCOMPARE(erro, textoCaixaJaAberto());
        // History cannot delete the open period.
        QVERIFY(!excluirHistoricoCaixa(periodo, &erro));
        QCOMPARE(erro, textoNaoExcluiCaixaAberto());
        // Once closed, the same period can be deleted from history.
        QCOMPARE(fecharCaixaControle(periodo, *r, std::nullopt, 1, nullptr, &erro), ResultadoFechamento::Fechado);
        QVERIFY(excluirHistoricoCaixa(periodo, &erro));
    }

    void anteriorPropostasEHistorico()
    {
        AmbienteTeste b;
        QVERIFY(b.ok());
        // With no earlier period there is no previous cash balance.
        QCOMPARE(saldoDinheiroAnterior(), std::optional<Dinheiro>());
        const QString pix = QStringLiteral("PIX");
        const int p1 = abrir("100");
        QVERIFY(lancar(entrada("40")));
        QVERIFY(lancar(entrada("25", pix)));
        QString erro;
        QCOMPARE(fecharCaixaControle(p1, *resumoFechamento(p1, &erro), std::nullopt, 1, nullptr, &erro),
            ResultadoFechamento::Fechado);
        // Previous cash balance is the opening 100 plus the 40 in cash; the 25 by PIX is not part
        // of it.
        QCOMPARE(*saldoDinheiroAnterior(), R("140"));
        // A gap in the codes: the proposals still come from the highest earlier period.
        QVERIFY(funcaoExecutaQuery(QStringLiteral("SET GENERATOR GEN_CAIXA_CONTROLE_ID TO 10")));
        const int p2 = abrir("0");
        // After the generator is set to 10 the next period gets code 11, leaving a gap after p1.
        QCOMPARE(p2, 11);
        const auto propostas = propostasSaldosIniciais(p2, &erro);
        // Only the PIX total from p1 is proposed; cash is not among the proposals.
        QCOMPARE(propostas.size(), 1);
        QCOMPARE(propostas[0].forma, pix);
        QCOMPARE(propostas[0].valor, R("25"));

        // The master's edit of the final balance is optimistic.
        QCOMPARE(editarSaldoFinal(p2, R("0"), R("0,05"), &erro), ResultadoEdicaoSaldo::Gravado);
        // Each edit passes the balance it expects to replace; the second still expects 0 while
        // 0,05 is stored, so it returns Mudou and 0,05 stays.
        QCOMPARE(editarSaldoFinal(p2, R("0"), R("9"), &erro), ResultadoEdicaoSaldo::Mudou);
        QCOMPARE(saldoDe(p2), R("0,05"));

        // History by opening date includes the whole last day.
        FiltroHistoricoCaixa f;
        f.porData = true;
        f.inicio = f.fim = QDate::currentDate();
        // Both periods were opened today, so filtering on today's date counts 2.
        ConsultaSql c = consultaHistoricoCaixa(f);
        // The count wraps the generated query, cut before its first ORDER BY, in a subselect and
        // binds the same parameters.
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM (") + c.sql.section(QStringLiteral(" ORDER BY"), 0, 0)
                         + QLatin1Char(')'),
                     c.parametros),
            2);
        // Filtering by closing date counts only p1, the one period that has been closed.
        f.porFechamento = true;
        c = consultaHistoricoCaixa(f);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM (") + c.sql.section(QStringLiteral(" ORDER BY"), 0, 0)
                         + QLatin1Char(')'),
                     c.parametros),
            1);
    }

    void filtroEAgrupadosComValoresLigados()
    {
        AmbienteTeste b;
        QVERIFY(b.ok());
        abrir("0");
        // Quotes and percent signs in accounts and in the document exercise typed text that
        // reaches the filter as bound values.
        const auto com = [](const char* conta, const char* obs, const char* valor) {
            LancamentoCaixa l = entrada(valor);
            l.conta = QString::fromUtf8(conta);
            l.obs = QString::fromUtf8(obs);
            l.documento = QStringLiteral("D'1");
            return lancar(l).has_value();
        };
        QVERIFY(com("DESCONTOS", "Pago em dia", "10"));
        QVERIFY(com("DESCONTOS", "pago", "5"));
        QVERIFY(com("D'AGUA", "PAGO", "7"));
        QVERIFY(com("100%", "pAGO", "1"));

        const auto linhas = [](const ConsultaSql& c) {
            QSqlQuery q(banco());
            q.prepare(c.sql);
            for (const QVariant& v : c.parametros)
                q.addBindValue(v);
            if (!q.exec())
                qWarning() << q.lastError().text();
            int n = 0;
            while (q.next())
                ++n;
            return n;
        };
        // Every case filters only the current day; esperadas is the row count for the list query
        // and for totaisCaixa on the same clause.
        FiltroCaixaLivro f;
        f.inicio = f.fim = QDate::currentDate();
        const struct {
            const char* conta;
            bool exata;
            const char* obs;
            const char* documento;
            int esperadas;
        } casos[] = {
            {"", false, "", "", 4},
            {"D'AGUA", true, "", "", 1},
            {"'", false, "", "", 1},
            {"%", false, "", "", 1},        // a typed % is a character, not a wildcard
            {"DESC", false, "", "", 2},
            {"DESC", true, "", "", 0},
            {"", false, "Pago", "", 3},     // as typed, lower, upper; not pAGO
            {"", false, "", "D'1", 4},
        };
        for (const auto& c : casos) {
            f.conta = QString::fromUtf8(c.conta);
            f.contaExata = c.exata;
            f.obs = QString::fromUtf8(c.obs);
            f.documento = QString::fromUtf8(c.documento);
            // List and totals are built from the same filter, so their row counts match for every
            // case.
            QCOMPARE(linhas(consultaCaixaLivro(f)), c.esperadas);
            QCOMPARE(totaisCaixa(clausulaFiltroCaixa(f))->linhas, c.esperadas);
        }
        // Grouped by account from the same clause: "DESCONTOS" keeps its name and its sum.
        f = FiltroCaixaLivro{};
        f.inicio = f.fim = QDate::currentDate();
        f.conta = QStringLiteral("DESCONTOS");
        f.contaExata = true;
        // Grouping by CAIXA_CONTA with the exact account DESCONTOS yields one row whose
        // CAIXA_ENTRADA is 10 + 5 = 15.
        const auto g = consultaCaixaAgrupada(clausulaFiltroCaixa(f), QStringLiteral("CAIXA_CONTA"));
        QVERIFY(g);
        QSqlQuery q(banco());
        q.prepare(g->sql);
        for (const QVariant& v : g->parametros)
            q.addBindValue(v);
        QVERIFY2(q.exec() && q.next(), qPrintable(q.lastError().text()));
        QCOMPARE(q.value(QStringLiteral("CAIXA_CONTA")).toString(), QStringLiteral("DESCONTOS"));
        QCOMPARE(Dinheiro::doBanco(q.value(QStringLiteral("CAIXA_ENTRADA"))), R("15"));
        QVERIFY(!q.next());
        // A grouping expression with a semicolon and extra text returns no query.
        QVERIFY(!consultaCaixaAgrupada(clausulaFiltroCaixa(f), QStringLiteral("CAIXA_OBS; DROP")));

        // With true the account list starts with an empty string ahead of the sorted names; for
        // CAIXA_OBS with false the expected list is empty.
        QCOMPARE(funcaoListarValoresDistintos(QStringLiteral("CAIXA_CONTA"), QStringLiteral("CAIXA"), true),
            (QStringList{QString(), QStringLiteral("100%"), QStringLiteral("D'AGUA"), QStringLiteral("DESCONTOS")}));
        QCOMPARE(funcaoListarValoresDistintos(QStringLiteral("CAIXA_OBS"), QStringLiteral("CAIXA"), false), QStringList());
    }

    void validacaoNaOrdemDoEditor()
    {
        // Every field is filled and entrada 10,00 is the only nonzero amount, so validarLancamento
        // returns no error.
        CamposLancamento ok{QStringLiteral("VENDA"), QStringLiteral("*"), QStringLiteral("01/01/2026"), QStringLiteral("10:00"),
            QStringLiteral("0"), QStringLiteral("10,00"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
            QStringLiteral("1"), QStringLiteral("FULANO"), QStringLiteral("0"), QStringLiteral("DINHEIRO"), QStringLiteral("x")};
        QVERIFY(!validarLancamento(ok));
        using C = CampoLancamento;
        const struct {
            QString CamposLancamento::*campo;
            C esperado;
        } casos[] = {
            {&CamposLancamento::conta, C::Conta}, {&CamposLancamento::documento, C::Documento},
            {&CamposLancamento::data, C::Data}, {&CamposLancamento::custo, C::Custo},
            {&CamposLancamento::entrada, C::Entrada}, {&CamposLancamento::funcionarioNome, C::Funcionario},
            {&CamposLancamento::formaPagamento, C::FormaPagamento}, {&CamposLancamento::obs, C::Obs},
        };
        // Each case blanks one field with two spaces, so whitespace counts as empty, and expects
        // the error to name that field.
        for (const auto& c : casos) {
            CamposLancamento v = ok;
            v.*(c.campo) = QStringLiteral("  ");
            const auto e = validarLancamento(v);
            QVERIFY(e);
            QCOMPARE(e->campo, c.esperado);
        }
        // With both account and observation empty, the account comes first in editor order and is
        // the one reported.
        CamposLancamento dois = ok;
        dois.conta.clear();
        dois.obs.clear();
        QCOMPARE(validarLancamento(dois)->texto, QStringLiteral("Preencha a conta de lançamento."));
        // In and out both zero is refused even with interest.
        CamposLancamento zero = ok;
        zero.entrada = QStringLiteral("0");
        zero.jurosRecebidos = QStringLiteral("5");
        QCOMPARE(validarLancamento(zero)->texto, QStringLiteral("ATENÇÃO: O valor de Entrada ou Saída tem que ser maior que zero!"));
        // The zero-amount error is reported against the Custo field.
        QCOMPARE(validarLancamento(zero)->campo, C::Custo);
    }
};

// Builds the application object QtTest needs and runs every private slot as a test.
QTEST_MAIN(TstCaixaLivro)
#include "tst_caixaLivro.moc"
