// Barcode labels for films: which labels a sheet gets, and the film search's way to them.
#include "base/PastaPrograma.h"
#include "db/Dataset.h"
#include "db/TformBancoExclusivo.h"
#include "db/funcaoQuery.h"
#include "documents/gui/TformVisualizarRelatorio.h"
#include "documents/relatorio/DocumentoRelatorio.h"
#include "store/EtiquetasFilmes.h"
#include "store/gui/uEtiquetasFilmes.h"
#include "store/gui/uFilmesPesquisa.h"
#include "support/AmbienteTeste.h"
#include "support/CatalogoFilmes.h"
#include "support/JanelaTeste.h"

#include <QItemSelectionModel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <limits>

namespace {
// MATRIX (1, two copies), ALIEN (12, three copies), DUNA (5, none on record).
struct Catalogo {
    AmbienteTeste amb;
    // Initialised after amb because of declaration order. The && chain stops at the first failed
    // insert, and ok records whether the whole catalogue was set up.
    bool ok = amb.ok() && inserirGenero(QStringLiteral("ACAO")) && inserirFilme({1, QStringLiteral("MATRIX"), QStringLiteral("ACAO"), 1, 2})
        && inserirFilme({12, QStringLiteral("ALIEN"), QStringLiteral("ACAO"), 1, 3})
        && inserirFilme({5, QStringLiteral("DUNA"), QStringLiteral("ACAO"), 1, 0});
};

// Reads the film code from the first column of each label row and turns a null code into 0, which
// marks a blank place.
QList<int> codigos(const QList<QVariantList>& linhas)
{
    QList<int> out;
    for (const QVariantList& l : linhas)
        out << (l.first().isNull() ? 0 : l.first().toInt());
    return out;
}
} // namespace

class TstEtiquetasFilmes : public QObject {
    Q_OBJECT
private slots:
    void linhasDaFolha_data()
    {
        QTest::addColumn<QList<int>>("filmes");
        QTest::addColumn<int>("porFilme");
        QTest::addColumn<bool>("porExemplar");
        QTest::addColumn<int>("pular");
        QTest::addColumn<QList<int>>("esperado"); // 0: a blank place
        // Films keep the order in which they were asked for, and each film's labels come together:
        // 12,12 and then 1,1.
        QTest::newRow("as asked, so many each") << QList<int>{12, 1} << 2 << false << 0 << QList<int>{12, 12, 1, 1};
        // Per copy gives MATRIX 2 labels and ALIEN 3, while DUNA, with no copies on record, still
        // gets one label.
        QTest::newRow("one per copy, none on record gives one")
            << QList<int>{1, 12, 5} << 1 << true << 0 << QList<int>{1, 1, 12, 12, 12, 5};
        // Skipping 2 places puts two blanks before the first label.
        QTest::newRow("used sheet") << QList<int>{1} << 1 << false << 2 << QList<int>{0, 0, 1};
        // Code 99 is not in the catalogue, so no row is made for it.
        QTest::newRow("deleted film left out") << QList<int>{1, 99} << 1 << false << 0 << QList<int>{1};
    }

    void linhasDaFolha()
    {
        QFETCH(QList<int>, filmes);
        QFETCH(int, porFilme);
        QFETCH(bool, porExemplar);
        QFETCH(int, pular);
        QFETCH(QList<int>, esperado);
        Catalogo c;
        QVERIFY(c.ok);
        QString erro;
        const auto linhas = linhasEtiquetas({filmes, porFilme, porExemplar, pular}, &erro);
        // A failed call gives an empty result, and erro explains the failure.
        QVERIFY2(linhas, qPrintable(erro));
        QCOMPARE(codigos(*linhas), esperado);
        // Each filled row carries its barcode text in the last column.
        for (const QVariantList& l : *linhas)
            if (!l.first().isNull())
                QCOMPARE(l.last().toString(), textoCodigoBarrasFilme(l.first().toInt()));
    }

    void codigoDoFilmeNoSimbolo()
    {
        // Codes are padded with zeros to six digits. A longer code still gets one leading zero, so
        // 1234567 becomes "01234567".
        QCOMPARE(textoCodigoBarrasFilme(12), QStringLiteral("000012"));
        QCOMPARE(textoCodigoBarrasFilme(1234567), QStringLiteral("01234567"));
        // What a scanner types back reads as the same code.
        QCOMPARE(textoCodigoBarrasFilme(12).toInt(), 12);
        // No code, however long, makes a label longer than the counter's code field.
        QCOMPARE(textoCodigoBarrasFilme(123456789), QStringLiteral("0123456789"));
        QVERIFY(textoCodigoBarrasFilme(std::numeric_limits<int>::max()).size() <= kDigitosCodigoBarrasFilme);
    }

    void etiquetasDemais()
    {
        Catalogo c;
        QVERIFY(c.ok);
        // MATRIX gets exactly kMaximoEtiquetas copies, so one label per copy fills the limit.
        QVERIFY(funcaoExecutaQuery(QStringLiteral("UPDATE FILMES SET FILME_QTD = ? WHERE FILME_CODIGO = 1"), {kMaximoEtiquetas}));
        QString erro;
        bool demais = false;
        QVERIFY(linhasEtiquetas({{1}, 1, true, 0}, &erro, &demais)); // exactly the most
        // Skipping one place goes past the limit, so the call fails, sets demais and writes the
        // "etiquetas demais" message.
        QVERIFY(!linhasEtiquetas({{1}, 1, true, 1}, &erro, &demais));
        QVERIFY(demais);
        QVERIFY(erro.contains(QStringLiteral("etiquetas demais")));
    }

    // Two films chosen in the search with Ctrl, two labels each: the preview prints four.
    void daPesquisaDeFilmes()
    {
        Catalogo c;
        QVERIFY(c.ok);
        instalarArquivosPrograma(c.amb.pasta());
        c.amb.criarHolders();
        c.amb.logar(1, QStringLiteral("MESTRE"));
        TformFilmesPesquisa j(true);
        QVERIFY(ativar(&j));
        j.ExibirTodos();
        auto* modelo = j.ExibeDados->model();
        QCOMPARE(modelo->rowCount(), 3);
        // The loop reads titles from the dataset by row, which relies on view row r showing
        // dataset row r.
        Dataset* filmes = c.amb.exclusivo()->qFilmes;
        QList<int> escolhidos;
        for (int r = 0; r < 3; ++r)
            if (filmes->valor(r, QStringLiteral("FILME_TITULO")).toString() != QStringLiteral("DUNA")) {
                const QRect cel = j.ExibeDados->visualRect(modelo->index(r, 1));
                // A click on the first, Ctrl+click on the next.
                QTest::mouseClick(j.ExibeDados->viewport(), Qt::LeftButton,
                    escolhidos.isEmpty() ? Qt::NoModifier : Qt::ControlModifier, cel.center());
                escolhidos << filmes->valor(r, QStringLiteral("FILME_CODIGO")).toInt();
            }
        QCOMPARE(j.filmesSelecionados(), escolhidos);

        int impressas = -1;
        QStringList textos;
        // The hook on the labels window checks that two films arrived and asks for 2 labels each.
        // It then hooks the preview to count the printed rows and collect the page-0 texts before
        // rejecting the preview. F5 starts this chain.
        quandoAbrir<TformEtiquetasFilmes>([&](TformEtiquetasFilmes* e) {
            QCOMPARE(e->rotuloFilmes->text(), QStringLiteral("2 filmes escolhidos."));
            e->edPorFilme->setValue(2);
            capturarSePedido(e, "etiquetas_janela");
            quandoAbrir<TformVisualizarRelatorio>([&](TformVisualizarRelatorio* v) {
                if (const auto d = v->documento()) {
                    impressas = d->linhasImpressas();
                    for (const ComandoPagina& cmd : d->comandosPagina(0))
                        if (cmd.tipo == ComandoPagina::Texto)
                            textos << cmd.texto;
                }
                v->reject();
            });
            QTest::keyClick(e, Qt::Key_F5);
        });
        QAction* acao = nullptr;
        // Keeps the last menu action whose text starts with "Etiquetas".
        for (QAction* a : j.menuRelatorios->actions())
            if (a->text().startsWith(QStringLiteral("Etiquetas")))
                acao = a;
        QVERIFY(acao);
        acao->trigger();
        // Two films times 2 labels each gives 4 printed rows.
        QCOMPARE(impressas, 4);
        QCOMPARE(textos.count(QStringLiteral("MATRIX")), 2);
        QCOMPARE(textos.count(QStringLiteral("ALIEN")), 2);
        QVERIFY(textos.contains(QStringLiteral("000012")));
        QVERIFY(c.amb.plataforma.mensagens.isEmpty());
    }
};

QTEST_MAIN(TstEtiquetasFilmes)
#include "tst_etiquetasFilmes.moc"
