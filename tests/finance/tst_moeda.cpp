// Money text both ways and the money key filters: the rules as tables, then the filter on a real
// edit driven by key presses.
#include "base/Dinheiro.h"
#include "base/funcaoMoeda.h"
#include "booklets/Carnes.h"
#include "booklets/ReciboA4.h"
#include "finance/CaixaLivro.h"
#include "finance/CalcularTroco.h"
#include "finance/FuncionariosPagar.h"
#include "finance/LocacaoCaixa.h"
#include "finance/gui/FiltroTeclaMoeda.h"
#include "finance/teclaMoeda.h"
#include "support/AmbienteTeste.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <optional>

// Registers AcaoTecla with Qt's metatype system so that it can be a QTest data column in
// teclaMoeda_data and be read back with QFETCH.
Q_DECLARE_METATYPE(AcaoTecla)

class TstMoeda : public QObject {
    Q_OBJECT
    std::optional<AmbienteTeste> m_amb; // every case starts from a new program state

private slots:
    // QTest calls init before every test function and every data row, and emplace replaces any
    // earlier environment, so each case gets its own AmbienteTeste built with Banco::Nenhum.
    void init() { m_amb.emplace(AmbienteTeste::Banco::Nenhum); }
    // Destroying the environment after every case keeps one row's state out of the next row.
    void cleanup() { m_amb.reset(); }

    // Parsing rows: the "R$" prefix in either case, surrounding spaces, a sign, and a dot used as
    // the decimal separator all read as plain numbers.
    void paraNumero_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<double>("esperado");
        QTest::newRow("R$ 12,5") << QStringLiteral("R$ 12,5") << 12.5;
        // A null QString reads as 0 and does not throw, while "R$ " alone does throw in
        // textosInvalidosLancamErro.
        QTest::newRow("vazio") << QString() << 0.0;
        QTest::newRow("ponto decimal") << QStringLiteral("12.50") << 12.5;
        QTest::newRow("formatado") << QStringLiteral("R$ 1234,50") << 1234.5;
        QTest::newRow("negativo") << QStringLiteral("R$ -5,00") << -5.0;
        QTest::newRow("r minusculo e espacos") << QStringLiteral("  r$ 7,25 ") << 7.25;
    }
    void paraNumero()
    {
        QFETCH(QString, texto);
        QFETCH(double, esperado);
        QCOMPARE(funcaoMoedaParaNumero(texto), esperado);
    }

    // Each string must make funcaoMoedaParaNumero throw ErroConversao: a dot mixed with a comma,
    // letters, a prefix with no number, two commas, and the words nan and inf.
    void textosInvalidosLancamErro()
    {
        for (const char* t : {"1.234,56", "abc", "R$ ", "12,5,0", "nan", "inf"}) {
            // If the call returns without throwing, lancou stays false and QVERIFY2 prints the
            // string that got through. An exception of another type is not caught here and ends
            // the test.
            bool lancou = false;
            try {
                funcaoMoedaParaNumero(QString::fromLatin1(t));
            } catch (const ErroConversao&) {
                lancou = true;
            }
            QVERIFY2(lancou, t);
        }
    }

    // Each value is formatted twice, without and with thousand dots. The rows pin rounding to the
    // cent: 1234.567 gives 57 cents and 2.675 gives 68.
    void paraMoeda_data()
    {
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("semMilhar");
        QTest::addColumn<QString>("comMilhar");
        QTest::newRow("1234.567") << 1234.567 << QStringLiteral("R$ 1234,57") << QStringLiteral("R$ 1.234,57");
        QTest::newRow("1234.5") << 1234.5 << QStringLiteral("R$ 1234,50") << QStringLiteral("R$ 1.234,50");
        QTest::newRow("zero") << 0.0 << QStringLiteral("R$ 0,00") << QStringLiteral("R$ 0,00");
        QTest::newRow("-5") << -5.0 << QStringLiteral("R$ -5,00") << QStringLiteral("R$ -5,00");
        // -0.001 rounds to zero cents and is expected without a minus sign, so a negative zero
        // never shows.
        QTest::newRow("-0.001") << -0.001 << QStringLiteral("R$ 0,00") << QStringLiteral("R$ 0,00");
        // 1e17 equals 2^17 × 5^17, and 5^17 is below 2^53, so the double holds it exactly and
        // every digit is expected. In the grouped form its eighteen digits fall into six groups of
        // three.
        QTest::newRow("enorme") << 1e17 << QStringLiteral("R$ 100000000000000000,00")
                                << QStringLiteral("R$ 100.000.000.000.000.000,00");
        // Halves of a cent that the binary double holds a hair below or above.
        QTest::newRow("2,675") << 2.675 << QStringLiteral("R$ 2,68") << QStringLiteral("R$ 2,68");
        // The double nearest 1.005 lies just under the half, and 1.005 × 100 in double is
        // 100.49999999999999, so rounding value × 100 directly would give 1,00. The row expects
        // 1,01.
        QTest::newRow("1,005") << 1.005 << QStringLiteral("R$ 1,01") << QStringLiteral("R$ 1,01");
        // The product is computed at run time and lands near 1.005, and it must round the same way
        // as the literal.
        QTest::newRow("10,05 x 10%") << 10.05 * 0.1 << QStringLiteral("R$ 1,01") << QStringLiteral("R$ 1,01");
        QTest::newRow("milhoes") << 1234567.891 << QStringLiteral("R$ 1234567,89") << QStringLiteral("R$ 1.234.567,89");
    }
    void paraMoeda()
    {
        QFETCH(double, valor);
        QFETCH(QString, semMilhar);
        QFETCH(QString, comMilhar);
        QCOMPARE(funcaoNumeroParaMoeda(valor), semMilhar);
        QCOMPARE(formatarMoedaMilhar(valor), comMilhar);
        // What the formatter writes reads back to the same cents.
        QCOMPARE(paraCentavos(funcaoMoedaParaNumero(semMilhar)), paraCentavos(valor));
    }

    // One reading for every money field: the same typed text is the same amount, or refused with
    // the field's message, in the cash editor, the rental, the return, staff pay, the booklet, the
    // A4 receipt and the change calculator.
    void todoCampoDeDinheiroLeIgual_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("valor"); // empty: refused
        // A dot followed by three digits groups thousands. In the later rows, a dot followed by
        // two digits or a comma followed by three digits is refused.
        QTest::newRow("milhar") << "1.500" << "1500,00";
        QTest::newRow("milhar e uma casa") << "1.500,5" << "1500,50";
        QTest::newRow("12.345") << "12.345" << "12345,00";
        QTest::newRow("moeda") << "R$ 2.000,00" << "2000,00";
        QTest::newRow("virgula") << "7,5" << "7,50";
        QTest::newRow("tres casas") << "12,345" << "";
        QTest::newRow("ponto decimal") << "1.50" << "";
        QTest::newRow("texto") << "doze" << "";
    }
    void todoCampoDeDinheiroLeIgual()
    {
        QFETCH(QString, texto);
        QFETCH(QString, valor);
        // An empty expected value marks a row that every validator below must refuse.
        const bool aceito = !valor.isEmpty();

        // The typed text sits in the sixth position, and the refusal check expects
        // CampoLancamento::Entrada, which ties that position to the entry amount. The other fields
        // hold fixed values.
        CamposLancamento c{QStringLiteral("VENDAS"), QStringLiteral("*"), QStringLiteral("01/06/2026"),
            QStringLiteral("10:00:00"), QStringLiteral("0"), texto, QStringLiteral("0"), QStringLiteral("0"),
            QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("ADMIN"), QStringLiteral("0"),
            QStringLiteral("DINHEIRO"), QStringLiteral("teste")};
        // An empty result means accepted; on refusal the result carries the field that failed.
        const auto caixa = validarLancamento(c);
        QCOMPARE(!caixa, aceito);
        if (!aceito)
            QCOMPARE(caixa->campo, CampoLancamento::Entrada);

        CamposLocacao l;
        l.itens = 1;
        // A total of 100000 reais is far above the largest accepted row (2000), so a refusal here
        // can only come from reading the text.
        l.total = Dinheiro::deReais(100000);
        l.forma = FormaRecebimento::Parcial;
        l.recebido = texto;
        l.formaPagamento = QStringLiteral("DINHEIRO");
        l.conta = QStringLiteral("LOCACAO");
        l.documento = QStringLiteral("*");
        const auto locacao = validarLocacao(l);
        QCOMPARE(!locacao, aceito);
        if (!aceito)
            QCOMPARE(locacao->texto, textoValorInvalido());

        CamposDevolucao d;
        d.itens = 1;
        d.devido = Dinheiro::deReais(100000);
        d.recebido = texto;
        d.formaPagamento = QStringLiteral("DINHEIRO");
        d.conta = QStringLiteral("LOCACAO");
        d.documento = QStringLiteral("*");
        const auto devolucao = validarDevolucao(d);
        QCOMPARE(!devolucao, aceito);
        if (!aceito)
            QCOMPARE(devolucao->campo, CampoDevolucao::Recebido);

        ValoresPagamento v;
        // On acceptance, v is filled and the salary's texto() is the normalised form. For example,
        // "1.500,5" comes out as "1500,50".
        const auto pagamento = validarPagamento({QStringLiteral("ANA"), texto, QStringLiteral("0"), QStringLiteral("0")}, &v);
        QCOMPARE(!pagamento, aceito);
        if (aceito)
            QCOMPARE(v.salario.texto(), valor);
        else
            QCOMPARE(pagamento->campo, CampoPagamento::Salario);

        const auto carne = validarCarne(QStringLiteral("ANA"), QStringLiteral("1"), texto, 0);
        QCOMPARE(!carne, aceito);
        if (!aceito)
            QCOMPARE(carne->mensagem, QStringLiteral("Informe o valor total!"));

        const auto recibo = validarReciboA4(QStringLiteral("ANA"), texto, QStringLiteral("01/06/2026"), QStringLiteral("ALUGUEL"));
        // The A4 receipt is checked only for accept or refuse, not for which field or message.
        QCOMPARE(!recibo, aceito);

        // Unlike the validators, calcularTroco holds a value on success, so has_value() matches
        // aceito directly. Its other amount is written with a thousands dot, like the rows.
        QCOMPARE(calcularTroco(texto, QStringLiteral("100.000")).has_value(), aceito);
        if (aceito)
            QCOMPARE(Dinheiro::digitado(texto)->texto(), valor);
    }

    // Each row gives a key, the text before the key, the cursor position, the expected action and,
    // for accepted keys, the character that gets typed.
    void teclaMoeda_data()
    {
        QTest::addColumn<QString>("tecla");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<AcaoTecla>("acao");
        QTest::addColumn<QString>("digitado");
        // A and R only shorten the rows.
        const auto A = AcaoTecla::Aceitar, R = AcaoTecla::Rejeitar;
        QTest::newRow("digito") << "5" << "12" << 2 << A << "5";
        QTest::newRow("primeira virgula") << "," << "12" << 2 << A << ",";
        QTest::newRow("segunda virgula") << "," << "12,5" << 4 << R << "";
        QTest::newRow("segunda casa") << "5" << "12,3" << 4 << A << "5";
        QTest::newRow("terceira casa") << "5" << "1,00" << 4 << R << "";
        // The same "1,00" accepts a digit at position 1, so the two-decimal limit counts only
        // digits typed after the comma.
        QTest::newRow("inteiro com duas casas") << "9" << "1,00" << 1 << A << "9";
        // A comma at position 1 of "1005" would leave "1,005", which has three decimals, so it is
        // refused.
        QTest::newRow("virgula deixando tres casas") << "," << "1005" << 1 << R << "";
        QTest::newRow("ponto de milhar") << "." << "1" << 1 << A << ".";
        // A dot before the comma is accepted even when decimals already follow; the next row
        // refuses a dot after the comma.
        QTest::newRow("ponto antes da virgula") << "." << "1500,5" << 1 << A << ".";
        QTest::newRow("ponto nas casas") << "." << "1,2" << 3 << R << "";
        // A minus is accepted at position 0; the next row refuses a plus at position 1.
        QTest::newRow("menos no inicio") << "-" << "12" << 0 << A << "-";
        QTest::newRow("mais no meio") << "+" << "12" << 1 << R << "";
        QTest::newRow("letra") << "a" << "" << 0 << R << "";
        QTest::newRow("backspace") << "\b" << "12" << 2 << A << "\b";
        // Enter asks to move focus, and its character is not checked because the test compares the
        // character only for Aceitar.
        QTest::newRow("enter") << "\r" << "12" << 2 << AcaoTecla::ProximoControle << "";
    }
    void teclaMoeda()
    {
        QFETCH(QString, tecla);
        QFETCH(QString, texto);
        QFETCH(int, cursor);
        QFETCH(AcaoTecla, acao);
        QFETCH(QString, digitado);
        // Only the first character of the key string is evaluated, which is how "\b" and "\r"
        // stand for Backspace and Enter.
        const DecisaoTecla d = avaliarTeclaMoeda(tecla.at(0), texto, cursor);
        QCOMPARE(d.acao, acao);
        if (acao == AcaoTecla::Aceitar)
            QCOMPARE(QString(d.caractere), digitado);
    }

    // The opening-balance filter keeps the comma and two-decimal rules, accepts Backspace even
    // with two decimals, refuses any sign, and does not give Aceitar for Enter.
    void teclaSaldoInicial_data()
    {
        QTest::addColumn<QString>("tecla");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<bool>("aceita");
        QTest::newRow("digito") << "5" << "12" << 2 << true;
        QTest::newRow("virgula") << "," << "12" << 2 << true;
        QTest::newRow("segunda virgula") << "," << "1,2" << 3 << false;
        QTest::newRow("segunda casa") << "5" << "12,3" << 4 << true;
        QTest::newRow("terceira casa") << "5" << "12,34" << 5 << false;
        QTest::newRow("inteiro com duas casas") << "9" << "12,34" << 1 << true;
        QTest::newRow("virgula deixando tres casas") << "," << "12345" << 2 << false;
        QTest::newRow("backspace com duas casas") << "\b" << "12,34" << 5 << true;
        QTest::newRow("sinal") << "-" << "" << 0 << false;
        QTest::newRow("enter") << "\r" << "1" << 1 << false;
    }
    void teclaSaldoInicial()
    {
        QFETCH(QString, tecla);
        QFETCH(QString, texto);
        QFETCH(int, cursor);
        QFETCH(bool, aceita);
        // Only whether the action is Aceitar is compared, so the row for Enter does not tell which
        // other action it gets.
        QCOMPARE(avaliarTeclaSaldoInicial(tecla.at(0), texto, cursor).acao == AcaoTecla::Aceitar, aceita);
    }

    // Real QLineEdit widgets receive key events, so the filters are tested through Qt's event
    // delivery, including the move of focus to the next field.
    void filtroNumaEdicaoDeVerdade()
    {
        QWidget janela;
        auto* l = new QVBoxLayout(&janela);
        auto* valor = new QLineEdit(&janela);
        auto* parcela = new QLineEdit(&janela);
        auto* saldo = new QLineEdit(&janela);
        auto* depois = new QLineEdit(&janela);
        for (QLineEdit* e : {valor, parcela, saldo, depois})
            l->addWidget(e);
        instalarFiltroMoeda(valor);
        instalarFiltroMoeda(parcela);
        instalarFiltroSaldoInicial(saldo);
        janela.show();
        // The window must be exposed before key events are sent; otherwise focus and key delivery
        // to the edits are not reliable.
        QVERIFY(QTest::qWaitForWindowExposed(&janela));

        valor->setFocus();
        // The keys play out as follows: "-", "1", "2" are accepted; "a" is refused; "," and "5"
        // are accepted; the second "," is refused; "0" becomes the second decimal; "." after the
        // comma and "x" are refused. The result is "-12,50".
        QTest::keyClicks(valor, QStringLiteral("-12a,5,0.x"));
        QCOMPARE(valor->text(), QStringLiteral("-12,50"));
        // Replacing a selection that holds the comma may type a new comma.
        valor->selectAll();
        // With the whole text selected, the comma is typed over the old one, and then "7" follows
        // it.
        QTest::keyClicks(valor, QStringLiteral(",7"));
        QCOMPARE(valor->text(), QStringLiteral(",7"));
        // Backspace removes the 7 and leaves the lone comma, which shows that deleting is not held
        // to the comma rules.
        QTest::keyClick(valor, Qt::Key_Backspace);
        QCOMPARE(valor->text(), QStringLiteral(","));
        // Return gives ProximoControle, so focus moves to the next edit in the window, parcela.
        QTest::keyClick(valor, Qt::Key_Return);
        QVERIFY(parcela->hasFocus());

        // "." groups thousands as every money field reads it; after the comma it is refused.
        QTest::keyClicks(parcela, QStringLiteral("1.500,5.1"));
        // "1.500,5" is accepted, the "." after the comma is refused, and the final "1" becomes the
        // second decimal.
        QCOMPARE(parcela->text(), QStringLiteral("1.500,51"));

        saldo->setFocus();
        // The filter refuses the minus sign and refuses the "7" that would be a third decimal,
        // which leaves "100,25".
        QTest::keyClicks(saldo, QStringLiteral("-100,257"));
        QCOMPARE(saldo->text(), QStringLiteral("100,25"));
        // Backspace is accepted with two decimals present and removes the last one.
        QTest::keyClick(saldo, Qt::Key_Backspace);
        QCOMPARE(saldo->text(), QStringLiteral("100,2"));
    }
};

QTEST_MAIN(TstMoeda)
#include "tst_moeda.moc"
