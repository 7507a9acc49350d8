// The till's charts: per-day and per-form sums that add up to the cash book's totals, days without
// entries as zero, rentals counted per day; the window opened from the cash balance, printed
// and saved as PNG.
#include "base/PastaPrograma.h"
#include "db/funcaoQuery.h"
#include "documents/gui/TformVisualizarRelatorio.h"
#include "finance/CaixaLivro.h"
#include "finance/CaixaResumo.h"
#include "finance/GraficosCaixa.h"
#include "finance/gui/uGraficosCaixa.h"
#include "finance/gui/uModuloCaixaSaldo.h"
#include "support/AmbienteTeste.h"
#include "support/CatalogoFilmes.h"
#include "support/JanelaTeste.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDateEdit>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The five-day range that the fixture and assertions use: kFim is kInicio plus four days, so
// charting kInicio to kFim gives five daily buckets.
const QDate kInicio(2026, 3, 1), kFim(2026, 3, 5);

// Dereferences the optional from Dinheiro::doTexto, so it must only get text that parses; every
// call here passes a fixed literal with a decimal comma.
Dinheiro reais(const char* texto) { return *Dinheiro::doTexto(QString::fromLatin1(texto)); }

// One cash book entry: in, out, interest received, interest paid; an invalid form is stored NULL.
void lancamento(const QDate& data, const QVariant& forma, const char* entrada, const char* saida,
    const char* rjuros = "0", const char* pjuros = "0")
{
    // QVERIFY inside this void helper only returns from the helper, so callers must check
    // QTest::currentTestFailed() afterwards. Amounts reach the database through paraBanco, and the
    // form is bound exactly as the caller passed it.
    QVERIFY(funcaoExecutaQuery(
        QStringLiteral("INSERT INTO CAIXA (CAIXA_CONTA, CAIXA_DATA, CAIXA_ENTRADA, CAIXA_SAIDA, CAIXA_RJUROS, "
                       "CAIXA_PJUROS, CAIXA_FPAGAMENTO) VALUES ('TESTE', ?, ?, ?, ?, ?, ?)"),
        {data, reais(entrada).paraBanco(), reais(saida).paraBanco(), reais(rjuros).paraBanco(), reais(pjuros).paraBanco(),
            forma}));
}

// Entries on the 1st, 3rd and 5th (forms with cents that a double sum would round wrongly,
// blank and NULL forms) and on the days just outside the range; rentals likewise.
void fixture()
{
    // Worked sums for the range: money in is entradas plus interest received,
    // 0,10+0,20+50,25+3,00+7,77+2,23+0,45 = 64,00. Money out is saídas plus interest paid,
    // 20,00+5,00+1,10 = 26,10. The 1000,00 on the day before and the entry on the day after must
    // not appear in either.
    lancamento(kInicio.addDays(-1), QStringLiteral("DINHEIRO"), "1000,00", "0");
    lancamento(kInicio, QStringLiteral("DINHEIRO"), "0,10", "0", "0,45");
    lancamento(kInicio, QStringLiteral("DINHEIRO"), "0,20", "0");
    lancamento(kInicio, QStringLiteral("CARTÃO"), "50,25", "0");
    lancamento(kInicio.addDays(2), QStringLiteral("DINHEIRO"), "0", "20,00", "0", "1,10");
    lancamento(kInicio.addDays(2), QStringLiteral("CARTÃO"), "3,00", "0");
    // This blank form and the NULL form on the next line are expected to land in the single
    // textoSemForma() group, with 7,77+2,23 = 10,00 in and 5,00 out.
    lancamento(kFim, QString(), "7,77", "0");
    lancamento(kFim, QVariant(QMetaType(QMetaType::QString)), "2,23", "5,00");
    lancamento(kFim.addDays(1), QStringLiteral("CARTÃO"), "500,00", "300,00");

    QVERIFY(inserirGenero(QStringLiteral("ACAO")));
    QVERIFY(inserirFilme({1, QStringLiteral("MATRIX"), QStringLiteral("ACAO"), inserirPreco(QStringLiteral("L"), 4.0), 10}));
    const int cliente = inserirCliente(QStringLiteral("ANA"));
    // Two rentals on the 1st and one on the 3rd fall inside the range; the ones a day before
    // kInicio and a day after kFim must be left out.
    QVERIFY(inserirLocacao(cliente, 1, 0, kInicio.addDays(-1)));
    QVERIFY(inserirLocacao(cliente, 1, 0, kInicio));
    QVERIFY(inserirLocacao(cliente, 1, -1, kInicio));
    QVERIFY(inserirLocacao(cliente, 1, -1, kInicio.addDays(2)));
    QVERIFY(inserirLocacao(cliente, 1, 0, kFim.addDays(1)));
}
} // namespace

class TstGraficosCaixa : public QObject {
    Q_OBJECT
private slots:
    void seriesAddUpToTheCashBookTotals()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        fixture();
        // fixture() signals failure only through QVERIFY, which returns from the helper and not
        // from here, so this check stops the test before it reads a half-built database.
        if (QTest::currentTestFailed())
            return;

        QString erro;
        // The chart data is checked against two independent sources below: the cash book totals
        // for the same filter, and the balance window's period summary.
        const auto g = graficosCaixa(kInicio, kFim, &erro);
        QVERIFY2(g, qPrintable(erro));
        FiltroCaixaLivro filtro;
        filtro.inicio = kInicio;
        filtro.fim = kFim;
        const auto livro = totaisCaixa(clausulaFiltroCaixa(filtro), &erro);
        QVERIFY2(livro, qPrintable(erro));
        // The summary holds doubles, so its entrada and saida are turned into Dinheiro with
        // deDouble before they are compared.
        const auto resumo = caixaResumoPeriodo(kInicio, kFim, nullptr, &erro);
        QVERIFY2(resumo, qPrintable(erro));

        // Per day and per form, each column sums to the book's total and to the balance window's.
        ValoresCaixa porForma;
        for (const CaixaForma& f : g->formas)
            porForma += f.valores;
        // Both the overall total and the sum over every form are checked, so a form that is
        // dropped or counted twice in g->formas shows up as a mismatch with the book.
        for (const ValoresCaixa& v : {g->total(), porForma}) {
            QCOMPARE(v.entrada, livro->entrada);
            QCOMPARE(v.saida, livro->saida);
            QCOMPARE(v.jurosRecebidos, livro->jurosRecebidos);
            QCOMPARE(v.jurosPagos, livro->jurosPagos);
            QCOMPARE(v.entrada, Dinheiro::deDouble(*resumo->entrada));
            QCOMPARE(v.saida, Dinheiro::deDouble(*resumo->saida));
        }
        // entrou() and saiu() fold interest in: 63,55 entered plus 0,45 interest received gives
        // 64,00, and 25,00 out plus 1,10 interest paid gives 26,10.
        QCOMPARE(g->total().entrou(), reais("64,00"));
        QCOMPARE(g->total().saiu(), reais("26,10"));

        // Every day of the range, in order; the 2nd and 4th had nothing.
        QCOMPARE(g->dias.size(), 5);
        // Day 1 is 0,10+0,45+0,20+50,25 = 51,00. Day 3 has 3,00 in and 20,00+1,10 = 21,10 out. Day
        // 5 has 10,00 in and 5,00 out. The 2nd and 4th appear as zero rows, not as gaps.
        const QList<const char*> entrou{"51,00", "0", "3,00", "0", "10,00"};
        const QList<const char*> saiu{"0", "0", "21,10", "0", "5,00"};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(g->dias.at(i).dia, kInicio.addDays(i));
            QCOMPARE(g->dias.at(i).valores.entrou(), reais(entrou.at(i)));
            QCOMPARE(g->dias.at(i).valores.saiu(), reais(saiu.at(i)));
        }

        // Forms grouped, blank and NULL together, most money in first.
        QCOMPARE(g->formas.size(), 3);
        // The order follows money in, descending: CARTÃO 50,25+3,00 = 53,25, then the no-form
        // group with 10,00, then DINHEIRO with 0,10+0,20+0,45 = 0,75, even though DINHEIRO has the
        // largest money out.
        QCOMPARE(g->formas.at(0).forma, QStringLiteral("CARTÃO"));
        QCOMPARE(g->formas.at(0).valores.entrou(), reais("53,25"));
        QCOMPARE(g->formas.at(1).forma, textoSemForma());
        QCOMPARE(g->formas.at(1).valores.entrou(), reais("10,00"));
        QCOMPARE(g->formas.at(1).valores.saiu(), reais("5,00"));
        QCOMPARE(g->formas.at(2).forma, QStringLiteral("DINHEIRO"));
        QCOMPARE(g->formas.at(2).valores.entrou(), reais("0,75"));
        QCOMPARE(g->formas.at(2).valores.saiu(), reais("21,10"));

        // Rentals per day, returned or not, nothing from outside the range.
        QCOMPARE(g->locacoes.size(), 5);
        QList<int> filmes;
        for (const LocacoesDia& d : g->locacoes)
            filmes << d.filmes;
        // Counted by rental day: the two rentals on the 1st give 2 and the one on the 3rd gives 1,
        // so 3 in total.
        QCOMPARE(filmes, (QList<int>{2, 0, 1, 0, 0}));
        QCOMPARE(g->totalLocacoes(), 3);
    }

    void rangesThatCannotBeCharted_data()
    {
        QTest::addColumn<QDate>("inicio");
        QTest::addColumn<QDate>("fim");
        QTest::addColumn<bool>("aceito");
        // The rows mark the bounds. A single day is accepted, as are all 366 days of 2028. The 367
        // days ending 2 January 2028 are refused, and so are a reversed range and a null start.
        QTest::newRow("one day") << kInicio << kInicio << true;
        QTest::newRow("a leap year") << QDate(2028, 1, 1) << QDate(2028, 12, 31) << true;
        QTest::newRow("a day longer") << QDate(2027, 1, 1) << QDate(2028, 1, 2) << false;
        QTest::newRow("end before start") << kFim << kInicio << false;
        QTest::newRow("no start") << QDate() << kFim << false;
    }

    void rangesThatCannotBeCharted()
    {
        QFETCH(QDate, inicio);
        QFETCH(QDate, fim);
        QFETCH(bool, aceito);
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        // An empty message from validarPeriodoGraficos means accepted. graficosCaixa must agree
        // with it and, on refusal, report exactly the same message.
        QCOMPARE(validarPeriodoGraficos(inicio, fim).isEmpty(), aceito);
        QString erro;
        const auto g = graficosCaixa(inicio, fim, &erro);
        QCOMPARE(g.has_value(), aceito);
        if (g)
            QCOMPARE(g->dias.size(), int(inicio.daysTo(fim)) + 1);
        else
            QCOMPARE(erro, validarPeriodoGraficos(inicio, fim));
    }

    // Opening balances of other forms moved no money: out of money out, a series of their own.
    // Forms with long names (both cards) are drawn whole.
    void openingBalancesAndLongFormNames()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        const QStringList formas{QStringLiteral("CARTÃO DE CRÉDITO"), QStringLiteral("CARTÃO DE DÉBITO"), QStringLiteral("DINHEIRO"),
            QStringLiteral("CHEQUE PRÉ-DATADO"), QStringLiteral("BOLETO BANCÁRIO"), QStringLiteral("TRANSFERÊNCIA")};
        for (const QString& f : formas)
            lancamento(kInicio, f, "10,00", "0");
        // An opening balance row with account 'SALDO INICIAL', a saída of -8.45 and a payment
        // value of 0 on CARTÃO DE CRÉDITO. The assertions expect it counted as 8,45 of
        // saldosIniciais, not as money out, and add no seventh form.
        QVERIFY(funcaoExecutaQuery(QStringLiteral("INSERT INTO CAIXA (CAIXA_CONTA, CAIXA_DATA, CAIXA_ENTRADA, CAIXA_SAIDA, "
                                                  "CAIXA_FPAGAMENTO, CAIXA_VPAGAMENTO) VALUES ('SALDO INICIAL', ?, 0, -8.45, "
                                                  "'CARTÃO DE CRÉDITO', 0)"),
            {kInicio}));
        QString erro;
        const auto g = graficosCaixa(kInicio, kInicio, &erro);
        QVERIFY2(g, qPrintable(erro));
        // Six entries of 10,00 give the 60,00 shown below. The opening-balance part appears in
        // this summary text and is absent from the next test's summary, which has no opening
        // balance.
        QCOMPARE(g->total().saiu(), Dinheiro());
        QCOMPARE(g->total().saldosIniciais, reais("8,45"));
        QCOMPARE(g->formas.size(), formas.size());

        TformGraficosCaixa j(kInicio, kInicio);
        j.resize(640, 480);
        QVERIFY(ativar(&j));
        QCOMPARE(j.resumo->text(), QStringLiteral("Entradas: R$ 60,00   Saídas: R$ 0,00   Saldo: R$ 60,00   Filmes locados: 0"
                                                  "   Saldos iniciais: R$ 8,45"));
        j.abas->setCurrentIndex(TformGraficosCaixa::PorForma);
        auto* view = qobject_cast<QChartView*>(j.abas->currentWidget());
        QVERIFY(view);
        // The tab is inspected only once it is visible and pending events have run, so the axis
        // layout, and with it labelsTruncated(), reflects the real 640x480 window.
        QTRY_VERIFY(view->isVisible());
        QApplication::processEvents();
        const auto series = view->chart()->series();
        QCOMPARE(series.size(), 1);
        const auto* barras = qobject_cast<QBarSeries*>(series.first());
        // The per-form chart is one bar series with three sets. The third is labelled for opening
        // balances and the second sums to zero, consistent with saiu() being zero above.
        QCOMPARE(barras->count(), 3);
        QCOMPARE(barras->barSets().at(2)->label(), QStringLiteral("Saldos iniciais (outras formas)"));
        QCOMPARE(barras->barSets().at(1)->sum(), 0.0);
        auto* eixo = qobject_cast<QBarCategoryAxis*>(view->chart()->axes(Qt::Horizontal).value(0));
        QVERIFY(eixo);
        QVERIFY(eixo->categories().contains(QStringLiteral("CARTÃO DE DÉBITO")));
        QVERIFY(!eixo->labelsTruncated());
        capturarSePedido(&j, "graficos_caixa_formas_longas");
    }

    // From the balance window's range: Enter in the end date redraws, the report shows the three
    // charts, the PNG lands in the chosen file, Esc closes.
    void windowFromTheBalancePrintsAndExports()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        amb.criarHolders();
        QVERIFY(instalarArquivosPrograma(amb.pasta()) > 0);
        fixture();
        if (QTest::currentTestFailed())
            return;
        QTemporaryDir pasta;
        // QTemporaryDir removes the folder and the written PNG when the test ends. The path has no
        // extension, and the export is expected to append ".png".
        const QString arquivo = pasta.filePath(QStringLiteral("caixa")); // the extension is added

        TformModuloCaixaSaldo saldo;
        QVERIFY(ativar(&saldo));
        QVERIFY(saldo.bntGraficos->isVisible());
        saldo.datainicial->setDate(kInicio);
        // The balance window's end is set one day short, so the chart window can be seen
        // inheriting that range before it is changed.
        saldo.datafinal->setDate(kFim.addDays(-1));
        capturarSePedido(&saldo, "caixa_saldo");

        bool visto = false;
        // The handler is registered before the click on bntGraficos that opens the window, and
        // every check runs inside it. visto is set last, so a failed check returns early and
        // leaves it false.
        quandoAbrir<TformGraficosCaixa>([&](TformGraficosCaixa* j) {
            QCOMPARE(j->dados()->inicio, kInicio);
            QCOMPARE(j->dados()->fim, kFim.addDays(-1));
            j->datafinal->setFocus();
            j->datafinal->setDate(kFim);
            // Return with focus in the end date reloads the range. fim becomes kFim and the
            // summary shows 64,00 - 26,10 = 37,90 with three rentals.
            tecla(Qt::Key_Return);
            QCOMPARE(j->dados()->fim, kFim);
            QCOMPARE(j->resumo->text(),
                QStringLiteral("Entradas: R$ 64,00   Saídas: R$ 26,10   Saldo: R$ 37,90   Filmes locados: 3"));
            for (int i = 0; i < TformGraficosCaixa::quantidadeGraficos; ++i) {
                j->abas->setCurrentIndex(i);
                capturarSePedido(j, QStringLiteral("graficos_caixa_%1").arg(i));
            }

            bool previa = false;
            quandoAbrir<TformVisualizarRelatorio>([&previa](TformVisualizarRelatorio* v) {
                const DocumentoRelatorio& d = *v->documento();
                QCOMPARE(d.paginas(), 1);
                QStringList textos;
                int graficos = 0;
                for (const ComandoPagina& c : d.comandosPagina(0)) {
                    textos << c.texto;
                    // Only images sized 1920x700 count as charts, and the single report page must
                    // hold exactly three of them.
                    if (c.tipo == ComandoPagina::Imagem && c.imagem.size() == QSize(1920, 700))
                        ++graficos;
                }
                QCOMPARE(graficos, 3);
                QVERIFY2(textos.contains(QStringLiteral("Período: 01/03/2026 a 05/03/2026")), qPrintable(textos.join(u'|')));
                QVERIFY(textos.contains(QStringLiteral("Filmes locados por dia")));
                QVERIFY(textos.contains(QStringLiteral("Saldo: R$ 37,90")));
                previa = true;
                capturarSePedido(v, "graficos_caixa_relatorio");
                v->reject();
            });
            j->bntImprimir->click();
            QVERIFY2(previa, qPrintable(amb.plataforma.textos().join(u'|')));

            j->abas->setCurrentIndex(TformGraficosCaixa::PorForma);
            // amb.plataforma.arquivos queues the answers the save dialog will give: first a path
            // without extension, then an empty string.
            amb.plataforma.arquivos << arquivo;
            QVERIFY(j->exportarPng());
            const QImage img(arquivo + QStringLiteral(".png"));
            QCOMPARE(img.size(), QSize(2400, 1200));
            QVERIFY(amb.plataforma.contem(QStringLiteral("Gráfico salvo em ") + arquivo + QStringLiteral(".png.")));
            amb.plataforma.limpar();
            amb.plataforma.arquivos << QString(); // cancelled: nothing written, nothing said
            QVERIFY(!j->exportarPng());
            QVERIFY(amb.plataforma.mensagens.isEmpty());

            // A long range is drawn as lines over a date axis; the sums stay the same.
            QVERIFY(ativar(j));
            // Fifty days before kInicio through kFim is 50+5 = 55 days. The total gains the
            // 1000,00 from the day before kInicio, 64,00+1000,00 = 1064,00, while the entry after
            // kFim stays out.
            j->datainicial->setDate(kInicio.addDays(-50));
            j->datafinal->setFocus();
            tecla(Qt::Key_Return);
            QCOMPARE(j->dados()->dias.size(), 55);
            QCOMPARE(j->dados()->total().entrou(), reais("1064,00"));
            j->abas->setCurrentIndex(TformGraficosCaixa::PorDia);
            capturarSePedido(j, "graficos_caixa_longo");

            j->datainicial->setFocus();
            // Esc with focus in a date field closes the window, so the click on bntGraficos
            // returns and visto can be checked.
            tecla(Qt::Key_Escape);
            visto = true;
        });
        saldo.bntGraficos->click();
        QVERIFY(visto);
    }
};

QTEST_MAIN(TstGraficosCaixa)
#include "tst_graficosCaixa.moc"
