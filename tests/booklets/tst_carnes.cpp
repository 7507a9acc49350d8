// Booklet rules: the five-cent rounding in whole cents, the split that adds up to the total,
// the form's refusals, due dates by interval, and the store: a booklet replaces the last one in
// one transaction (a failure halfway keeps the previous booklet), the words follow each stored
// value, and each printed coupon carries its own words.
#include "base/PastaPrograma.h"
#include "booklets/Carnes.h"
#include "documents/funcaoMoedaExtenso.h"
#include "documents/relatorio/DocumentoRelatorio.h"
#include "support/AmbienteTeste.h"

#include <QSqlQuery>
#include <QTest>

namespace {
// Builds a list from UTF-8 literals so expected rows can hold accented text and ordinals such as
// "ª".
QStringList lista(std::initializer_list<const char*> textos)
{
    QStringList r;
    for (const char* t : textos)
        r << QString::fromUtf8(t);
    return r;
}

// Dereferences doTexto without a check, so only literals known to parse may be passed.
Dinheiro m(const char* texto) { return *Dinheiro::doTexto(QString::fromLatin1(texto)); }

// Renders each amount with texto() so instalment lists compare as plain strings.
QStringList textos(const QList<Dinheiro>& valores)
{
    QStringList r;
    for (const Dinheiro& v : valores)
        r << v.texto();
    return r;
}

// Returns the first column of the first row on the generator connection. A failed query or an
// empty result gives an invalid QVariant, which reads as 0 or an empty string.
QVariant gerador(const QString& sql)
{
    QSqlQuery q(QSqlDatabase::database(nomeConexaoGerador()));
    if (!q.exec(sql) || !q.next())
        return {};
    return q.value(0);
}

// Collects the first column of every row as text. A failing query yields an empty list, just as a
// query with no rows does.
QStringList coluna(const QString& sql)
{
    QSqlQuery q(QSqlDatabase::database(nomeConexaoGerador()));
    QStringList r;
    if (q.exec(sql))
        while (q.next())
            r << q.value(0).toString();
    return r;
}

// Only the count, total, first due date and interval vary between cases. The document text and
// issue moment stay fixed, so rows stored by different tests match the same filters.
DadosCarne carne(int quantidade, const char* total, QDate primeiro = QDate(2027, 1, 31), Intervalo i = Intervalo::Mensal)
{
    DadosCarne d;
    d.documento = QStringLiteral("NF 12");
    d.quantidade = quantidade;
    d.total = m(total);
    d.primeiroVencimento = primeiro;
    d.intervalo = i;
    d.emissao = QDateTime(QDate(2026, 12, 13), QTime(10, 0));
    return d;
}
} // namespace

class TstCarnes : public QObject {
    Q_OBJECT
private slots:
    void init() { falharEmAvisos(); }
    // Runs after every test function, including those that never opened the generator connection.
    void cleanup() { fecharGeradorDados(); }

    // Round_05 works on whole cents. Fractions below a cent are dropped first. Then a final cent
    // digit of 1 goes down to 0, 2 to 4 go up to 5, 6 goes down to 5, and 7 goes up to the next
    // ten.
    void arredondamentoCincoCentavos_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("1 centavo desce") << "10,01" << "10,00";
        QTest::newRow("2 centavos sobem") << "10,02" << "10,05";
        QTest::newRow("4 centavos sobem") << "10,04" << "10,05";
        QTest::newRow("6 desce") << "10,06" << "10,05";
        QTest::newRow("7 sobe") << "10,07" << "10,10";
        // In floating point 0,57 * 100 truncates to 56 and went down to 0,55.
        QTest::newRow("0,57") << "0,57" << "0,60";
        QTest::newRow("4,02") << "4,02" << "4,05";
        // The fraction is dropped first: 0,5799 becomes 57 cents, and its 7 rounds up to 0,60.
        QTest::newRow("fração de centavo ignorada") << "0,5799" << "0,60";
        QTest::newRow("zero") << "0" << "0,00";
        // Negative amounts come back untouched.
        QTest::newRow("negativo inalterado") << "-1,03" << "-1,03";
    }
    void arredondamentoCincoCentavos()
    {
        QFETCH(QString, valor);
        QFETCH(QString, esperado);
        QCOMPARE(Round_05(*Dinheiro::doTexto(valor)).texto(), esperado);
    }

    // The form's "Valor da Parcela" shows values the coupons carry: the first and the last when they differ.
    void divisaoSomaOTotal_data()
    {
        // Every row sums to its total. The higher five-cent instalments come first, as in 100/7:
        // five of 14,30 plus two of 14,25 = 71,50 + 28,50 = 100,00.
        QTest::addColumn<QString>("total");
        QTest::addColumn<int>("quantidade");
        QTest::addColumn<QStringList>("parcelas");
        QTest::addColumn<QString>("previa");
        QTest::newRow("100/3") << "100,00" << 3 << lista({"33,35", "33,35", "33,30"}) << "1ª R$ 33,35, última R$ 33,30";
        QTest::newRow("100/7") << "100,00" << 7 << lista({"14,30", "14,30", "14,30", "14,30", "14,30", "14,25", "14,25"})
                               << "1ª R$ 14,30, última R$ 14,25";
        QTest::newRow("10/6") << "10,00" << 6 << lista({"1,70", "1,70", "1,65", "1,65", "1,65", "1,65"})
                              << "1ª R$ 1,70, última R$ 1,65";
        // The 3 cents that no five-cent step can carry go onto the first instalment: 33,38 + 33,35
        // + 33,30 = 100,03.
        QTest::newRow("centavos avulsos na primeira") << "100,03" << 3 << lista({"33,38", "33,35", "33,30"})
                                                      << "1ª R$ 33,38, última R$ 33,30";
        // The odd cents again sit on the first: 0,32 + 0,25 = 0,57.
        QTest::newRow("0,57 em 2") << "0,57" << 2 << lista({"0,32", "0,25"}) << "1ª R$ 0,32, última R$ 0,25";
        // A single instalment keeps the total as is, with no five-cent rounding, and the preview
        // shows one value without ordinals.
        QTest::newRow("uma parcela") << "0,57" << 1 << lista({"0,57"}) << "R$ 0,57";
        // Equal instalments also give the single-value preview.
        QTest::newRow("exata") << "90,00" << 3 << lista({"30,00", "30,00", "30,00"}) << "R$ 30,00";
    }
    void divisaoSomaOTotal()
    {
        QFETCH(QString, total);
        QFETCH(int, quantidade);
        QFETCH(QStringList, parcelas);
        QFETCH(QString, previa);
        // The optional result is empty for counts the form refuses, which recusasDoFormulario
        // checks for 0 and 121.
        const auto r = dividirCarne(*Dinheiro::doTexto(total), quantidade);
        QVERIFY(r);
        QCOMPARE(textos(*r), parcelas);
        // The preview comes from the same total and count, so it must name the first and last
        // values of r.
        QCOMPARE(textoValorParcelaCarne(*Dinheiro::doTexto(total), quantidade), previa);
        Dinheiro soma;
        for (const Dinheiro& v : *r)
            soma += v;
        QCOMPARE(soma, *Dinheiro::doTexto(total));
    }

    void recusasDoFormulario()
    {
        // The expected text is compared exactly, including the two "\r" line breaks.
        const QString cento20 = QStringLiteral("Desculpe, mas 120 parcelas já dá 10 anos.\r\rTenho certeza que você não precisa mais que isso!");
        struct Caso {
            const char* nome;
            const char* quantidade;
            const char* total;
            // A combo index, where -1 means no interval selected.
            int intervalo;
            std::optional<CampoCarne> campo;
            QString texto;
        };
        // Zero, "0,00" and negative totals share one message. 0,10 over 3 is refused because 3 ×
        // 0,05 = 0,15 exceeds it. 0,01 in one instalment passes, and 120 is the largest count
        // accepted.
        const Caso casos[] = {
            {" ", "3", "100", 4, CampoCarne::Nome, QStringLiteral("Informe o nome.")},
            {"ANA", "", "100", 4, CampoCarne::Quantidade, QStringLiteral("Informe a quantidade de parcelas!")},
            {"ANA", "0", "100", 4, CampoCarne::Quantidade, QStringLiteral("Informe a quantidade de parcelas!")},
            {"ANA", "3", "0", 4, CampoCarne::Total, QStringLiteral("Informe o valor total!")},
            {"ANA", "3", "0,00", 4, CampoCarne::Total, QStringLiteral("Informe o valor total!")},
            {"ANA", "3", "-5", 4, CampoCarne::Total, QStringLiteral("Informe o valor total!")},
            {"ANA", "121", "100", 4, CampoCarne::Quantidade, cento20},
            {"ANA", "3", "0,10", 4, CampoCarne::Total, QStringLiteral("O valor total não dá 3 parcelas de pelo menos R$ 0,05.")},
            {"ANA", "3", "100", -1, CampoCarne::Intervalo, QStringLiteral("Selecione um intervalo de geração das parcelas.")},
            {"ANA", "120", "100", 6, std::nullopt, QString()},
            {"ANA", "1", "0,01", 0, std::nullopt, QString()},
        };
        for (const Caso& c : casos) {
            const auto f = validarCarne(QString::fromLatin1(c.nome), QString::fromLatin1(c.quantidade),
                QString::fromLatin1(c.total), c.intervalo);
            // Labels a failing case in the output by its quantity and total.
            const QByteArray onde = QByteArray(c.quantidade) + " / " + c.total;
            QVERIFY2(f.has_value() == c.campo.has_value(), onde.constData());
            if (f) {
                QVERIFY2(f->campo == *c.campo, onde.constData());
                QCOMPARE(f->mensagem, c.texto);
            }
        }
        // dividirCarne keeps the form's bounds on its own: 0 and 121 give no list, and 120 gives
        // 120 values.
        QVERIFY(!dividirCarne(m("1000"), 121));
        QVERIFY(!dividirCarne(m("1000"), 0));
        QCOMPARE(dividirCarne(m("1000"), 120)->size(), 120);
    }

    void vencimentosPorIntervalo()
    {
        // Turns the generated due dates into dd/MM/yyyy text. The result is dereferenced without a
        // check, so each input must be accepted.
        const auto datas = [](const DadosCarne& d) {
            QStringList r;
            const auto parcelas = gerarParcelasCarne(d, nullptr);
            for (const ParcelaCarne& p : *parcelas)
                r << p.vencimento.toString(QStringLiteral("dd/MM/yyyy"));
            return r;
        };
        // Monthly steps keep the first day where the month has it and fall back to the month's
        // last day otherwise.
        QCOMPARE(datas(carne(4, "100")), (lista({"31/01/2027", "28/02/2027", "31/03/2027", "30/04/2027"})));
        // In a leap year the clamped February day is 29.
        QCOMPARE(datas(carne(3, "100", QDate(2028, 1, 31))), (lista({"31/01/2028", "29/02/2028", "31/03/2028"})));
        // 04/01/2027 is a Monday.
        QCOMPARE(datas(carne(3, "100", QDate(2027, 1, 4), Intervalo::Semanal)),
            (lista({"04/01/2027", "11/01/2027", "18/01/2027"})));
        // Fortnightly steps are 14 days and may cross into the next month.
        QCOMPARE(datas(carne(3, "100", QDate(2027, 1, 4), Intervalo::Quinzenal)),
            (lista({"04/01/2027", "18/01/2027", "01/02/2027"})));
        // Six months from the 31st clamps to the last day of a leap February.
        QCOMPARE(datas(carne(2, "100", QDate(2027, 8, 31), Intervalo::Semestral)), (lista({"31/08/2027", "29/02/2028"})));

        // Each instalment carries an "n/total" label and its own value in words; the third holds
        // the lower 33,30 from the split.
        const auto p = *gerarParcelasCarne(carne(3, "100"), nullptr);
        QCOMPARE(p[2].parcela, QStringLiteral("3/3"));
        QCOMPARE(p[2].extenso, QStringLiteral("trinta e três reais e trinta centavos"));
        QCOMPARE(p[0].extenso, QStringLiteral("trinta e três reais e trinta e cinco centavos"));
    }

    // Checks three saves in one database. The first fills in the codes. The second keeps the
    // payer's row and replaces the earlier instalments. The third fails at its third insert, and
    // the database is left exactly as after the second.
    void carneSubstituiOAnteriorEmUmaTransacao()
    {
        AmbienteTeste amb(AmbienteTeste::Banco::Nenhum);
        QVERIFY(amb.ok());
        QString erro;
        // gravarCarne needs the generator connection open; cleanup() closes it.
        QVERIFY2(abrirGeradorDados(&erro), qPrintable(erro));

        PagadorGerador pagador;
        pagador.nome = QStringLiteral("JOÃO D'ÁVILA");
        pagador.cidade = QStringLiteral("CAMPINAS");
        auto primeiro = *gerarParcelasCarne(carne(3, "100"), nullptr);
        // On success, pagador.codigo and each instalment's codigo are filled in place, and the
        // next save relies on that payer code.
        QVERIFY2(gravarCarne(pagador, primeiro, &erro), qPrintable(erro));
        QVERIFY(pagador.codigo > 0);
        QVERIFY(primeiro[0].codigo > 0);
        // The column reads back as decimal text without trailing zeros, so 33,30 appears as
        // "33.3".
        QCOMPARE(coluna(QStringLiteral("SELECT REC_VR_TOTAL FROM RECEBER ORDER BY REC_CODIGO")),
            (lista({"33.35", "33.35", "33.3"})));
        // Each stored instalment links to the payer code, the fixed account text, the document and
        // employee 1.
        QCOMPARE(gerador(QStringLiteral("SELECT COUNT(*) FROM RECEBER WHERE REC_CLIENTE = %1 AND REC_CONTA = 'COMPRA PARCELADA' "
                                        "AND REC_DOCUMENTO = 'NF 12' AND REC_FUNCIONARIO = 1").arg(pagador.codigo)).toInt(), 3);

        // The second booklet: same payer row, the first booklet's instalments gone.
        pagador.nome = QStringLiteral("MARIA");
        auto segundo = *gerarParcelasCarne(carne(2, "50,05"), nullptr);
        // Saved so the check below proves the payer row was updated, not inserted again.
        const int codigo = pagador.codigo;
        QVERIFY2(gravarCarne(pagador, segundo, &erro), qPrintable(erro));
        QCOMPARE(pagador.codigo, codigo);
        QCOMPARE(gerador(QStringLiteral("SELECT COUNT(*) FROM CLIENTES")).toInt(), 1);
        QCOMPARE(coluna(QStringLiteral("SELECT REC_PARCELA FROM RECEBER ORDER BY REC_CODIGO")), (lista({"1/2", "2/2"})));
        // Words are stored per value: 50,05 in two gives 25,05 and 25,00.
        QCOMPARE(coluna(QStringLiteral("SELECT REC_OBS FROM RECEBER ORDER BY REC_CODIGO")),
            (QStringList{funcaoMoedaExtenso(25.05), funcaoMoedaExtenso(25.00)}));

        // A write failing on the third instalment of a third booklet: nothing of it lands.
        QSqlQuery q(QSqlDatabase::database(nomeConexaoGerador()));
        // This SQLite trigger aborts only the insert labelled "3/5", so the save fails partway
        // through its writes.
        QVERIFY(q.exec(QStringLiteral("CREATE TRIGGER falha BEFORE INSERT ON RECEBER WHEN NEW.REC_PARCELA = '3/5' "
                                      "BEGIN SELECT RAISE(ABORT, 'disco cheio'); END")));
        pagador.nome = QStringLiteral("OUTRO PAGADOR");
        auto terceiro = *gerarParcelasCarne(carne(5, "500"), nullptr);
        QVERIFY(!gravarCarne(pagador, terceiro, &erro));
        QVERIFY(erro.contains(QStringLiteral("disco cheio")));
        // The previous booklet's rows and payer name survive, so the delete and payer update were
        // undone along with the inserts.
        QCOMPARE(coluna(QStringLiteral("SELECT REC_PARCELA FROM RECEBER ORDER BY REC_CODIGO")), (lista({"1/2", "2/2"})));
        QCOMPARE(gerador(QStringLiteral("SELECT CLI_NOME FROM CLIENTES")).toString(), QStringLiteral("MARIA"));
        // A failed save writes no codes back into the instalments.
        QCOMPARE(terceiro[0].codigo, 0);
    }

    // Checks two paths. atualizarParcelaCarne stores a value exactly as typed, with new words.
    // reescreverExtensoCarne rebuilds the words of every row from its stored value.
    void edicaoReescreveAsPalavras()
    {
        AmbienteTeste amb(AmbienteTeste::Banco::Nenhum);
        QVERIFY(amb.ok());
        QString erro;
        QVERIFY(abrirGeradorDados(&erro));
        PagadorGerador pagador;
        pagador.nome = QStringLiteral("ANA");
        auto p = *gerarParcelasCarne(carne(2, "10"), nullptr);
        QVERIFY(gravarCarne(pagador, p, &erro));

        // Typed as is, to the cent: no five-cent rounding, and the words say the stored value.
        QVERIFY2(atualizarParcelaCarne(p[1].codigo, QDate(2027, 3, 10), m("4,02"), &erro), qPrintable(erro));
        // Rows come back in code order, so index 1 is the instalment edited above.
        const auto lidas = *lerParcelasCarne(&erro);
        QCOMPARE(lidas[1].valor, m("4,02"));
        QCOMPARE(lidas[1].vencimento, QDate(2027, 3, 10));
        QCOMPARE(lidas[1].extenso, QStringLiteral("quatro reais e dois centavos"));
        // A zero value and an unknown code are both refused, and neither changes the rows checked
        // below.
        QVERIFY(!atualizarParcelaCarne(p[1].codigo, QDate(2027, 3, 10), m("0"), &erro));
        QVERIFY(!atualizarParcelaCarne(9999, QDate(2027, 3, 10), m("1"), &erro));

        QSqlQuery q(QSqlDatabase::database(nomeConexaoGerador()));
        // Overwrites every row's words so that only the rewrite can restore them.
        QVERIFY(q.exec(QStringLiteral("UPDATE RECEBER SET REC_OBS = 'velho'")));
        QVERIFY(reescreverExtensoCarne(&erro));
        // The untouched instalment is 10 / 2 = 5,00 and the edited one is 4,02.
        QCOMPARE(coluna(QStringLiteral("SELECT REC_OBS FROM RECEBER ORDER BY REC_CODIGO")),
            (QStringList{QStringLiteral("cinco reais"), QStringLiteral("quatro reais e dois centavos")}));
    }

    // Prints the saved booklet through report models 0, 1 and 2 and checks each coupon's text. The
    // payer's CPF appears in all, guarantors in model 1 only, and the IE line in model 2 only.
    // Value words appear from model 1 on.
    void cadaCupomTrazAsSuasPalavras()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        instalarArquivosPrograma(amb.pasta());
        QString erro;
        QVERIFY(abrirGeradorDados(&erro));
        PagadorGerador pagador;
        pagador.nome = QStringLiteral("ANA");
        // Stored as bare digits; every model is expected to print it punctuated.
        pagador.docFin = QStringLiteral("11144477735");
        pagador.av1 = QStringLiteral("JOSÉ 111.444.777-35");
        pagador.av2 = QStringLiteral("MARIA 222.333.444-05");
        pagador.docId = QStringLiteral("123.456.789");
        auto p = *gerarParcelasCarne(carne(3, "100"), nullptr);
        QVERIFY(gravarCarne(pagador, p, &erro));

        for (int modelo : {0, 1, 2}) {
            const auto doc = documentoCarne(modeloCarne(modelo), &erro);
            QVERIFY2(doc, qPrintable(erro));
            // One coupon per instalment, three in every model.
            QCOMPARE(doc->linhasImpressas(), 3);
            QStringList palavras, todos;
            // Walks every page's drawing commands, keeping all texts plus those containing "reais"
            // as the word lines.
            for (int pg = 0; pg < doc->paginas(); ++pg)
                for (const ComandoPagina& c : doc->comandosPagina(pg)) {
                    todos << c.texto;
                    if (c.texto.contains(QStringLiteral("reais")))
                        palavras << c.texto;
                }
            // What the form asked for each model is printed, the payer's CPF as the records show it.
            const QString texto = todos.join(QLatin1Char('|'));
            QVERIFY2(texto.contains(QStringLiteral("111.444.777-35")), qPrintable(texto));
            // Each guarantor line appears once per coupon, so three times, and only in model 1.
            QCOMPARE(texto.count(QStringLiteral("Avalista: JOSÉ 111.444.777-35")), modelo == 1 ? 3 : 0);
            QCOMPARE(texto.count(QStringLiteral("Avalista: MARIA 222.333.444-05")), modelo == 1 ? 3 : 0);
            QCOMPARE(texto.count(QStringLiteral("IE: 123.456.789")), modelo == 2 ? 3 : 0);
            if (modelo == 0)
                continue; // the booklet coupon prints no words
            QCOMPARE(palavras.size(), 3);
            QVERIFY(palavras[0].contains(QStringLiteral("trinta e três reais e trinta e cinco centavos")));
            QVERIFY(palavras[2].contains(QStringLiteral("trinta e três reais e trinta centavos")));
        }
        // A report path that does not exist gives no document, and erro is filled in.
        QVERIFY(!documentoCarne(QStringLiteral("relatorios\\nao\\existe.fr3"), &erro));
    }
};

// The full application main is used because the report documents are built in this test.
QTEST_MAIN(TstCarnes)
#include "tst_carnes.moc"
