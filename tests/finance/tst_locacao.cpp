// The counter's rules on a real database: the copy check, the money booked by each payment
// choice, all-or-nothing confirmations, the late fee, crediting at the return, and a second
// connection to the same file playing the other till (the last copy, a rental returned twice).
#include "db/Conexao.h"
#include "db/Transacao.h"
#include "db/funcaoQuery.h"
#include "finance/CaixaControle.h"
#include "finance/CaixaLivro.h"
#include "finance/LocacaoCaixa.h"
#include "finance/Parcelas.h"
#include "store/Locacao.h"
#include "support/AmbienteTeste.h"
#include "support/CatalogoFilmes.h"

#include <QSqlQuery>
#include <QTest>

namespace {
// The connection name passed to the confirm functions to act as the second till on the same
// database file.
const QString kOutro = QStringLiteral("Caixa2");

Dinheiro R(const char* texto) { return *Dinheiro::doTexto(QString::fromLatin1(texto)); }

// Opens the second connection for its scope and closes it on destruction. Tests check ok and print
// erro before using it.
struct OutroCaixa {
    OutroCaixa() { ok = abrirOutraConexao(kOutro, &erro); }
    ~OutroCaixa() { fecharOutraConexao(kOutro); }
    bool ok = false;
    QString erro;
};

// Both helpers read the first value returned by valorQuery: contar converts it to int, and
// dinheiro reads it as a stored amount.
int contar(const QString& sql, const QVariantList& p = {}) { return valorQuery(sql, p).toInt(); }
Dinheiro dinheiro(const QString& sql, const QVariantList& p = {}) { return Dinheiro::doBanco(valorQuery(sql, p)); }

// Prices 5,00, 3,00 and 1,99; films 1, 2 and 12 (one copy each) and 3 (two copies at 1,99);
// client 7 "D'AVILA"; a register opened with 100,00.
struct Loja {
    // Declared first, so the test environment is built before the constructor body starts
    // inserting prices, films and the client.
    AmbienteTeste amb;
    // periodo stays -1 when the register is not opened or opening fails. Tests that move money
    // assert that it is positive.
    int periodo = -1;
    int cliente = -1;
    explicit Loja(bool abrirCaixa = true)
    {
        inserirGenero(QStringLiteral("ACAO"));
        const int p5 = inserirPreco(QStringLiteral("LANCAMENTO"), 5.0);
        const int p3 = inserirPreco(QStringLiteral("CATALOGO"), 3.0);
        const int p199 = inserirPreco(QStringLiteral("PROMO"), 1.99);
        inserirFilme({1, QStringLiteral("MATRIX"), QStringLiteral("ACAO"), p5});
        inserirFilme({2, QStringLiteral("ALIEN"), QStringLiteral("ACAO"), p3});
        // The trailing 2 is film 3's copy count; every other film has one copy.
        inserirFilme({3, QStringLiteral("D'ARTAGNAN"), QStringLiteral("ACAO"), p199, 2});
        inserirFilme({12, QStringLiteral("100% LOUCO"), QStringLiteral("ACAO"), p199});
        funcaoExecutaQuery(QStringLiteral("INSERT INTO CLIENTES (CLI_CODIGO, CLI_NOME) VALUES (7, 'D''AVILA')"));
        cliente = 7;
        if (abrirCaixa) {
            QString erro;
            // Opened with 100,00, the base that every saldo() expectation adds to.
            periodo = abrirCaixaControle(R("100"), QStringLiteral("Aberto por TESTE"), 1, &erro).value_or(-1);
        }
    }
    Dinheiro saldo() const
    {
        return dinheiro(QStringLiteral("SELECT CAI_SALDOFINAL FROM CAIXA_CONTROLE WHERE CAI_CODIGO = ?"), {periodo});
    }
    // Each item's price is read from its film, or set to zero when the film is not found. The
    // rental runs from 11/12/2026 to 14/12/2026, and the receivable's due date and note are
    // checked against these dates.
    ConfirmacaoLocacao locacao(QList<int> filmes, FormaRecebimento forma, const char* recebido = "0") const
    {
        ConfirmacaoLocacao c;
        c.cliente = cliente;
        c.clienteNome = QStringLiteral("D'AVILA");
        for (int f : filmes) {
            const auto filme = buscarFilmeLocacao(f);
            c.itens << ItemLocacao{f, filme ? filme->valor : Dinheiro()};
        }
        c.dtLocacao = QDate(2026, 12, 11);
        c.dtDevolucao = QDate(2026, 12, 14);
        c.forma = forma;
        c.recebido = R(recebido);
        c.funcionario = 1;
        return c;
    }
};

// Inserts one 1/1 receivable for the client, due today, in its own transaction. It returns the new
// code, or -1 when the insert fails.
int parcela(int cliente, const char* total, const char* recebido = "0")
{
    ParcelaNova p;
    p.conta = QStringLiteral("FILMES LOCADOS");
    p.parcela = QStringLiteral("1/1");
    p.parceiro = cliente;
    p.dtVencimento = QDate::currentDate();
    p.total = R(total);
    p.recebido = R(recebido);
    p.funcionario = 1;
    std::optional<int> c;
    QString erro;
    emTransacao([&](Transacao& t, QString* e) { return (c = inserirParcela(t, tabelaReceber(), p, e)).has_value(); }, &erro);
    return c.value_or(-1);
}

// -1 stands for a failed query, so it never equals a real count.
int abertas(int filme) { return locacoesAbertasDoFilme(filme).value_or(-1); }
} // namespace

class TstLocacao : public QObject {
    Q_OBJECT
private slots:
    void verificacaoDeCopias_data()
    {
        QTest::addColumn<int>("qtd");
        QTest::addColumn<int>("abertas");
        QTest::addColumn<int>("naLista");
        QTest::addColumn<int>("esperado");
        QTest::newRow("livre") << 2 << 1 << 0 << int(Copia::Livre);
        QTest::newRow("ultima ja na lista") << 2 << 1 << 1 << int(Copia::JaNaLista);
        QTest::newRow("todas fora") << 2 << 2 << 0 << int(Copia::TodosLocados);
        QTest::newRow("terceira de tres") << 3 << 0 << 2 << int(Copia::Livre);
        QTest::newRow("quarta de tres") << 3 << 0 << 3 << int(Copia::JaNaLista);
        // A film with zero copies counts as all rented, not as already listed.
        QTest::newRow("sem exemplares") << 0 << 0 << 0 << int(Copia::TodosLocados);
    }
    void verificacaoDeCopias()
    {
        QFETCH(int, qtd);
        QFETCH(int, abertas);
        QFETCH(int, naLista);
        QFETCH(int, esperado);
        QCOMPARE(int(verificarCopia(qtd, abertas, naLista)), esperado);
    }

    void diasEMulta()
    {
        const QDate hoje(2026, 12, 11);
        // The typed day count is added to today. Empty or non-numeric text falls back to one day,
        // 11/12 to 12/12.
        QCOMPARE(dataDevolucao(QStringLiteral("3"), hoje), QDate(2026, 12, 14));
        QCOMPARE(dataDevolucao(QString(), hoje), QDate(2026, 12, 12));
        QCOMPARE(dataDevolucao(QStringLiteral("x"), hoje), QDate(2026, 12, 12));
        QCOMPARE(taxaMulta(QStringLiteral("abc")), Dinheiro());
        const Dinheiro dez = taxaMulta(QStringLiteral("10"));
        const auto aberta = [&](const char* preco, int diasAtraso) {
            LocacaoAberta l;
            l.preco = R(preco);
            l.dtDevolucao = hoje.addDays(-diasAtraso);
            return l;
        };
        // The fee is price x rate x days late. 5,00 x 10% x 1 = 0,50, and 3 days give 1,50. Two
        // items give (4,00x2 + 3,00x5) x 10% = 2,30. A rental due today pays nothing.
        QCOMPARE(multaTotal({aberta("5", 1)}, dez, hoje), R("0,50"));
        QCOMPARE(multaTotal({aberta("5", 3)}, dez, hoje), R("1,50"));
        QCOMPARE(multaTotal({aberta("4", 2), aberta("3", 5)}, dez, hoje), R("2,30"));
        QCOMPARE(multaTotal({aberta("5", 0)}, dez, hoje), Dinheiro());
        // Fractions add up before the one rounding: 3 x 0,0033... is 0,01, not 3 x 0,00.
        QCOMPARE(multaTotal({aberta("0,10", 1), aberta("0,10", 1), aberta("0,10", 1)}, taxaMulta(QStringLiteral("3,5")),
                     hoje),
            R("0,01"));
    }

    void estadosDaPesquisa()
    {
        const QDate hoje(2026, 12, 11);
        QCOMPARE(estadoLocacao(0, hoje, hoje), EstadoLocacao::NoPrazo);
        QCOMPARE(estadoLocacao(0, hoje.addDays(-1), hoje), EstadoLocacao::Atrasada);
        QCOMPARE(estadoLocacao(-1, hoje.addDays(-30), hoje), EstadoLocacao::Devolvida);
    }

    void dinheiroPorEscolha_data()
    {
        QTest::addColumn<int>("forma");
        QTest::addColumn<QString>("recebido");
        QTest::addColumn<QString>("receber");  // RECEBER total, "" = no row
        QTest::addColumn<QString>("caixa");    // CAIXA_ENTRADA, "" = no entry
        QTest::addColumn<QString>("saldo");
        // Films 12, 1 and 2 cost 1,99+5,00+3,00 = 9,99. On return books only a 9,99 receivable,
        // and now books 9,99 in cash. A partial 4 books 4,00 cash plus a 5,99 receivable. A
        // partial of 9,99 or more acts as now, booking just 9,99 even when 20 is handed over.
        QTest::newRow("0 na devolucao") << 0 << "0" << "9,99" << "" << "100,00";
        QTest::newRow("1 agora") << 1 << "0" << "" << "9,99" << "109,99";
        QTest::newRow("2 parte") << 2 << "4" << "5,99" << "4,00" << "104,00";
        QTest::newRow("2 com o total vira 1") << 2 << "9,99" << "" << "9,99" << "109,99";
        QTest::newRow("2 com mais que o total vira 1") << 2 << "20" << "" << "9,99" << "109,99";
    }
    void dinheiroPorEscolha()
    {
        QFETCH(int, forma);
        QFETCH(QString, recebido);
        QFETCH(QString, receber);
        QFETCH(QString, caixa);
        QFETCH(QString, saldo);
        Loja loja;
        QVERIFY(loja.periodo > 0);
        QString erro;
        const auto r = confirmarLocacao(
            loja.locacao({12, 1, 2}, FormaRecebimento(forma), recebido.toLatin1().constData()), &erro);
        QVERIFY2(r, qPrintable(erro));
        QCOMPARE(r->locacoes.size(), 3);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM LOCACOES WHERE LOC_CLIENTE = 7 AND LOC_STATUS = 0 "
                                       "AND LOC_F_LOCACAO = 1 AND LOC_DT_DEVOLUCAO = '2026-12-14'")),
            3);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM RECEBER")), receber.isEmpty() ? 0 : 1);
        if (!receber.isEmpty()) {
            // The receivable takes the return date as its due date and starts with nothing
            // received. Its note carries the rental date and the client code padded to five
            // digits.
            QSqlQuery q(banco());
            QVERIFY(q.exec(QStringLiteral("SELECT REC_VR_TOTAL, REC_PARCELA, REC_DT_VENCIMENTO, REC_VR_RECEBIDO, "
                                          "REC_CLIENTE, REC_OBS FROM RECEBER")));
            QVERIFY(q.next());
            QCOMPARE(Dinheiro::doBanco(q.value(0)), *Dinheiro::doTexto(receber));
            QCOMPARE(q.value(1).toString(), QStringLiteral("1/1"));
            QCOMPARE(q.value(2).toDate(), QDate(2026, 12, 14));
            QCOMPARE(Dinheiro::doBanco(q.value(3)), Dinheiro());
            QCOMPARE(q.value(4).toInt(), 7);
            QCOMPARE(q.value(5).toString(), QStringLiteral("Locação feita no dia 11/12/2026 pelo cliente: 00007 - D'AVILA"));
        }
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM CAIXA")), caixa.isEmpty() ? 0 : 1);
        if (!caixa.isEmpty())
            QCOMPARE(dinheiro(QStringLiteral("SELECT CAIXA_ENTRADA FROM CAIXA")), *Dinheiro::doTexto(caixa));
        QCOMPARE(loja.saldo(), *Dinheiro::doTexto(saldo));
    }

    void emCentavosEValidacao()
    {
        // 3 x 1,10 paid with 3,30 is paid in full.
        const QList<ItemLocacao> itens{{1, R("1,10")}, {2, R("1,10")}, {3, R("1,10")}};
        QCOMPARE(totalLocacao(itens), R("3,30"));
        // The totals are exact in cents: 3 x 1,10 is 3,30. A partial with 3,30 therefore becomes
        // NaLocacao, while 3,29 stays Parcial.
        QCOMPARE(formaEfetiva(FormaRecebimento::Parcial, R("3,30"), totalLocacao(itens)), FormaRecebimento::NaLocacao);
        QCOMPARE(formaEfetiva(FormaRecebimento::Parcial, R("3,29"), totalLocacao(itens)), FormaRecebimento::Parcial);

        CamposLocacao c;
        c.itens = 1;
        c.total = R("5");
        c.conta = QStringLiteral("FILMES LOCADOS");
        c.documento = QStringLiteral("*");
        // A fresh CamposLocacao has no payment choice, so the first error names that field before
        // the amount is looked at.
        QCOMPARE(validarLocacao(c)->campo, CampoLocacao::Escolha);
        c.forma = FormaRecebimento::Parcial;
        c.formaPagamento = QStringLiteral("DINHEIRO");
        for (const auto& [texto, mensagem] :
            {std::pair{"", "Informe o valor a ser recebido agora."}, std::pair{"-", "ATENÇÃO: Valor parece inválido."},
                std::pair{"1,2,3", "ATENÇÃO: Valor parece inválido."},
                std::pair{"0,00", "o valor a ser recebido deve ser maior que zero."}}) {
            // Empty text, a lone sign and text with two commas each fail, and zero fails as not
            // positive. Every case names the Recebido field with its own message.
            c.recebido = QString::fromLatin1(texto);
            const auto e = validarLocacao(c);
            QVERIFY(e);
            QCOMPARE(e->campo, CampoLocacao::Recebido);
            QCOMPARE(e->texto, QString::fromUtf8(mensagem));
        }
        c.recebido = QStringLiteral("2,50");
        QVERIFY(!validarLocacao(c));
        c.documento.clear();
        QCOMPARE(validarLocacao(c)->campo, CampoLocacao::Documento);
        // The document is still blank here, yet the items message is returned, so an empty list is
        // reported before a missing document.
        c.itens = 0;
        QCOMPARE(validarLocacao(c)->texto, QStringLiteral("É necessário ter filme adicionados!"));
    }

    void caixaFechadoSoRecusaDinheiro()
    {
        Loja loja(false);
        QString erro;
        // With no open period, both choices that take money now are refused with the
        // closed-register text. They leave no rentals and no receivable behind.
        QVERIFY(!confirmarLocacao(loja.locacao({1}, FormaRecebimento::NaLocacao), &erro));
        QCOMPARE(erro, textoCaixaFechado());
        QVERIFY(!confirmarLocacao(loja.locacao({1}, FormaRecebimento::Parcial, "2"), &erro));
        QCOMPARE(erro, textoCaixaFechado());
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM LOCACOES")), 0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM RECEBER")), 0);
        // On return needs no open period.
        QVERIFY2(confirmarLocacao(loja.locacao({1}, FormaRecebimento::NaDevolucao), &erro), qPrintable(erro));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM RECEBER")), 1);
    }

    void falhaNoCaixaDesfazTudo()
    {
        Loja loja;
        // A BEFORE INSERT trigger raising this exception makes every CAIXA insert fail, so the
        // partial 3,00 of the 8,00 rental cannot reach the register.
        QVERIFY(funcaoExecutaQuery(QStringLiteral("CREATE EXCEPTION E_TESTE_CAIXA 'falha forcada'")));
        QVERIFY(funcaoExecutaQuery(QStringLiteral(
            "CREATE TRIGGER T_TESTE_CAIXA FOR CAIXA BEFORE INSERT AS BEGIN EXCEPTION E_TESTE_CAIXA; END")));
        QString erro;
        QVERIFY(!confirmarLocacao(loja.locacao({1, 2}, FormaRecebimento::Parcial, "3"), &erro));
        QVERIFY2(erro.contains(QStringLiteral("falha forcada")), qPrintable(erro));
        // The failed confirmation leaves nothing: no rentals, no receivable, and a register still
        // at 100,00.
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM LOCACOES")), 0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM RECEBER")), 0);
        QCOMPARE(loja.saldo(), R("100"));
    }

    void copiasConferidasAoGravar()
    {
        Loja loja;
        QString erro;
        // Film 3 has two copies: three in one list do not fit, and nothing is written.
        QVERIFY(!confirmarLocacao(loja.locacao({3, 3, 3}, FormaRecebimento::NaDevolucao), &erro));
        // The refusal puts the film's name under the all-rented text, separated by a blank line.
        QCOMPARE(erro, textoTodosLocados() + QStringLiteral("\n\nD'ARTAGNAN"));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM LOCACOES")), 0);
        QVERIFY(confirmarLocacao(loja.locacao({3, 3}, FormaRecebimento::NaDevolucao), &erro));
        QCOMPARE(abertas(3), 2);
        // A returned copy is free again.
        QVERIFY(funcaoExecutaQuery(QStringLiteral("UPDATE LOCACOES SET LOC_STATUS = -1 WHERE LOC_CODIGO = (SELECT MIN(LOC_CODIGO) FROM LOCACOES)")));
        QVERIFY2(confirmarLocacao(loja.locacao({3}, FormaRecebimento::NaDevolucao), &erro), qPrintable(erro));
    }

    void doisCaixasPelaUltimaCopia()
    {
        Loja loja;
        OutroCaixa outro;
        QVERIFY2(outro.ok, qPrintable(outro.erro));
        // Till A has counted the free copy in its snapshot when till B rents it and commits.
        int tentativas = 0;
        QString erro, erroB;
        // The body first reads film 1's open rentals. On the first pass only, till B rents the
        // single copy through kOutro and commits before this till tries the same copy. A final
        // count of 2 shows emTransacao ran the body again after the first pass failed, and the
        // second pass ends in the all-rented error.
        const bool ok = emTransacao(
            [&](Transacao& t, QString* e) {
                if (!t.valor(QStringLiteral("SELECT COUNT(*) FROM LOCACOES WHERE LOC_FILME = 1 AND LOC_STATUS = 0"), {}, e))
                    return false;
                if (tentativas++ == 0 && !confirmarLocacao(loja.locacao({1}, FormaRecebimento::NaLocacao), &erroB, kOutro))
                    return false;
                return confirmarLocacao(loja.locacao({1}, FormaRecebimento::NaLocacao), e).has_value();
            },
            &erro);
        QVERIFY2(erroB.isEmpty(), qPrintable(erroB));
        QVERIFY(!ok);
        QCOMPARE(tentativas, 2);
        QCOMPARE(erro, textoTodosLocados() + QStringLiteral("\n\nMATRIX"));
        // Only B's rental exists, and its 5,00 is the only cash entry: 100,00+5,00 = 105,00.
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM LOCACOES WHERE LOC_FILME = 1")), 1);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM CAIXA")), 1);
        QCOMPARE(loja.saldo(), R("105"));
    }

    void devolucaoCreditaParcelasMaisAntigas()
    {
        Loja loja;
        QString erro;
        // Films 1 and 2 on return, 5,00+3,00, which leaves an 8,00 receivable.
        const auto loc = confirmarLocacao(loja.locacao({1, 2}, FormaRecebimento::NaDevolucao), &erro);
        QVERIFY2(loc, qPrintable(erro));
        // The rental's own 8,00 receivable is newer than an older 5,00.
        funcaoExecutaQuery(QStringLiteral("DELETE FROM RECEBER"));
        // antiga is inserted before nova, and together they owe 5+8 = 13.
        const int antiga = parcela(7, "5");
        const int nova = parcela(7, "8");
        QCOMPARE(debitoParceiro(tabelaReceber(), 7)->devido, R("13"));

        ConfirmacaoDevolucao d;
        d.cliente = 7;
        d.clienteNome = QStringLiteral("D'AVILA");
        d.locacoes = {loc->locacoes.first()}; // a partial return: only MATRIX
        // The 7,00 received plus 0,50 interest pays the older 5,00 in full and puts the remaining
        // 2,00 on the newer one. The register gets 7,00 in and 0,50 as interest received:
        // 100,00+7,50 = 107,50.
        d.recebido = R("7");
        d.juros = R("0,50");
        d.funcionario = 1;
        const auto r = confirmarDevolucao(d, &erro);
        QVERIFY2(r, qPrintable(erro));
        QCOMPARE(dinheiro(QStringLiteral("SELECT REC_VR_RECEBIDO FROM RECEBER WHERE REC_CODIGO = ?"), {antiga}), R("5"));
        QCOMPARE(dinheiro(QStringLiteral("SELECT REC_VR_RECEBIDO FROM RECEBER WHERE REC_CODIGO = ?"), {nova}), R("2"));
        QCOMPARE(dinheiro(QStringLiteral("SELECT CAIXA_ENTRADA FROM CAIXA")), R("7"));
        QCOMPARE(dinheiro(QStringLiteral("SELECT CAIXA_RJUROS FROM CAIXA")), R("0,50"));
        QCOMPARE(loja.saldo(), R("107,50"));
        // Only MATRIX was returned, so film 2 stays open. The return of film 1 records employee 1
        // in LOC_F_DEVOLUCAO.
        QCOMPARE(abertas(1), 0);
        QCOMPARE(abertas(2), 1);
        QCOMPARE(contar(QStringLiteral("SELECT LOC_F_DEVOLUCAO FROM LOCACOES WHERE LOC_FILME = 1")), 1);

        // More than what is still owed is refused and the rental stays open.
        d.locacoes = {loc->locacoes.last()};
        // After paying 7,00 of 13,00 the client still owes 6,00, so 6,01 is over the limit.
        d.recebido = R("6,01");
        QVERIFY(!confirmarDevolucao(d, &erro));
        QCOMPARE(erro, textoMaiorQueDividaCliente());
        QCOMPARE(abertas(2), 1);
        QCOMPARE(loja.saldo(), R("107,50"));
        // Nothing received: only the return, no money (even with a fee).
        d.recebido = Dinheiro();
        QVERIFY(confirmarDevolucao(d, &erro));
        QCOMPARE(abertas(2), 0);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM CAIXA")), 1);

        CamposDevolucao c;
        c.itens = 1;
        // The same limit applies at the form level, 6,01 against 6,00 owed. Then unparsable text
        // fails, and then a valid amount with no account names the Conta field.
        c.devido = R("6");
        c.recebido = QStringLiteral("6,01");
        c.formaPagamento = QStringLiteral("DINHEIRO");
        c.conta = QStringLiteral("FILMES LOCADOS");
        c.documento = QStringLiteral("*");
        QCOMPARE(validarDevolucao(c)->texto, textoMaiorQueDividaCliente());
        c.recebido = QStringLiteral("abc");
        QCOMPARE(validarDevolucao(c)->texto, textoValorInvalido());
        c.recebido = QStringLiteral("6");
        c.conta.clear();
        QCOMPARE(validarDevolucao(c)->campo, CampoDevolucao::Conta);
    }

    void devolvidaPorOutroCaixa()
    {
        Loja loja;
        QString erro;
        const auto loc = confirmarLocacao(loja.locacao({1}, FormaRecebimento::NaDevolucao), &erro);
        QVERIFY2(loc, qPrintable(erro));
        OutroCaixa outro;
        QVERIFY2(outro.ok, qPrintable(outro.erro));
        ConfirmacaoDevolucao d;
        d.cliente = 7;
        d.locacoes = loc->locacoes;
        d.recebido = R("5");
        d.funcionario = 1;
        // The other till returns the rental and receives 5,00, which credits the rental's 5,00
        // receivable once.
        QVERIFY2(confirmarDevolucao(d, &erro, kOutro), qPrintable(erro));
        // This till still lists it: its return is refused and nothing is credited twice.
        QVERIFY(!confirmarDevolucao(d, &erro));
        QVERIFY2(erro.contains(QStringLiteral("já foi devolvida")), qPrintable(erro));
        QCOMPARE(dinheiro(QStringLiteral("SELECT REC_VR_RECEBIDO FROM RECEBER")), R("5"));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM CAIXA")), 1);
        // The other till's single 5,00 entry lands in this open period: 100,00+5,00 = 105,00.
        QCOMPARE(loja.saldo(), R("105"));
    }

    void cancelarSoAbertas()
    {
        Loja loja;
        QString erro;
        // Films 1 and 2 are paid now, 8,00 in cash, which is why the balance stays at 108,00 after
        // the cancellation.
        const auto loc = confirmarLocacao(loja.locacao({1, 2}, FormaRecebimento::NaLocacao), &erro);
        QVERIFY2(loc, qPrintable(erro));
        QVERIFY(funcaoExecutaQuery(QStringLiteral("UPDATE LOCACOES SET LOC_STATUS = -1 WHERE LOC_CODIGO = ?"),
            {loc->locacoes.last()}));
        // One of the two was returned meanwhile: all or none.
        QVERIFY(!cancelarLocacoes(loc->locacoes, &erro));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM LOCACOES")), 2);
        QVERIFY2(cancelarLocacoes({loc->locacoes.first()}, &erro), qPrintable(erro));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM LOCACOES")), 1);
        // Money stays where it was.
        QCOMPARE(loja.saldo(), R("108"));
    }

    void pesquisaEEdicao()
    {
        Loja loja;
        QString erro;
        QVERIFY(confirmarLocacao(loja.locacao({1, 12}, FormaRecebimento::NaDevolucao), &erro));
        // A name in the client filter and extra SQL in the film filter are both refused and
        // produce no query.
        QVERIFY(!consultaLocacoes(FiltroLocacao::Cliente, QStringLiteral("D'AVILA")));
        QVERIFY(!consultaLocacoes(FiltroLocacao::Filme, QStringLiteral("1 OR 1=1")));
        // Expected rows: client 7 has both rentals. Film 12 and film 1 each match one, so film 1
        // does not also match 12. The open filter finds both.
        for (const auto& [f, texto, linhas] : {std::tuple{FiltroLocacao::Cliente, "7", 2},
                 std::tuple{FiltroLocacao::Filme, "12", 1}, std::tuple{FiltroLocacao::Filme, "1", 1},
                 std::tuple{FiltroLocacao::Abertas, "", 2}}) {
            const auto c = consultaLocacoes(f, QString::fromLatin1(texto));
            QVERIFY(c);
            QSqlQuery q(banco());
            // Each result is SQL text with positional parameters, bound here in the same order.
            q.prepare(c->sql);
            for (const QVariant& v : c->parametros)
                q.addBindValue(v);
            QVERIFY(q.exec());
            int n = 0;
            while (q.next())
                ++n;
            QCOMPARE(n, linhas);
        }
        const int codigo = contar(QStringLiteral("SELECT MIN(LOC_CODIGO) FROM LOCACOES"));
        auto l = lerLocacao(codigo);
        QVERIFY(l);
        // No client 999 exists, so saving the edit is refused with that message.
        l->cliente = 999;
        QVERIFY(!salvarLocacaoEditada(*l, &erro));
        QCOMPARE(erro, QStringLiteral("Informe um cliente válido."));
        l->cliente = 7;
        // Saving as returned, with the editing employee set, closes the rental, so film 1 has no
        // open rental left.
        l->devolvida = true;
        l->funcionarioEdicao = 1;
        QVERIFY2(salvarLocacaoEditada(*l, &erro), qPrintable(erro));
        QCOMPARE(abertas(1), 0);
    }
};

QTEST_MAIN(TstLocacao)
#include "tst_locacao.moc"
