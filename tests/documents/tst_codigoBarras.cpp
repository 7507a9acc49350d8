// Code 128 symbols and film labels read back by an independent decoder (zbar): what a scanner at
// the counter would read from the printed sheet.
#include "base/PastaPrograma.h"
#include "documents/gui/TformRelatorios.h"
#include "documents/relatorio/CodigoBarras.h"
#include "documents/relatorio/DocumentoRelatorio.h"
#include "documents/relatorio/FonteMemoria.h"
#include "store/EtiquetasFilmes.h"
#include "support/AmbienteTeste.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <zbar.h>

using namespace zbar; // the C interface, declared in a namespace under C++

namespace {
// Every Code 128 symbol zbar finds in the image, left to right then top to bottom.
QStringList decodificar(const QImage& origem)
{
    const QImage cinza = origem.convertToFormat(QImage::Format_Grayscale8);
    QByteArray dados;
    dados.reserve(cinza.width() * cinza.height());
    for (int y = 0; y < cinza.height(); ++y)
        dados.append(reinterpret_cast<const char*>(cinza.constScanLine(y)), cinza.width());
    zbar_image_scanner_t* leitor = zbar_image_scanner_create();
    zbar_image_scanner_set_config(leitor, ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
    zbar_image_scanner_set_config(leitor, ZBAR_CODE128, ZBAR_CFG_ENABLE, 1);
    zbar_image_t* img = zbar_image_create();
    zbar_image_set_format(img, zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(img, unsigned(cinza.width()), unsigned(cinza.height()));
    zbar_image_set_data(img, dados.constData(), unsigned(dados.size()), nullptr);
    zbar_scan_image(leitor, img);
    struct Achado {
        int x, y;
        QString texto;
    };
    QList<Achado> achados;
    for (const zbar_symbol_t* s = zbar_image_first_symbol(img); s; s = zbar_symbol_next(s))
        achados << Achado{zbar_symbol_get_loc_x(s, 0), zbar_symbol_get_loc_y(s, 0), QString::fromUtf8(zbar_symbol_get_data(s))};
    zbar_image_destroy(img);
    zbar_image_scanner_destroy(leitor);
    std::sort(achados.begin(), achados.end(), [](const Achado& a, const Achado& b) {
        return std::abs(a.y - b.y) > 20 ? a.y < b.y : a.x < b.x;
    });
    QStringList out;
    for (const Achado& a : achados)
        out << a.texto;
    return out;
}

QImage pagina(const DocumentoRelatorio& d, int n, double pxPorMm)
{
    const QSizeF mm = d.tamanhoPagina();
    QImage img(qRound(mm.width() * pxPorMm), qRound(mm.height() * pxPorMm), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    d.pintarPagina(p, n, QRectF(0, 0, img.width(), img.height()));
    return img;
}
} // namespace

class TstCodigoBarras : public QObject {
    Q_OBJECT
private slots:
    void simboloLidoDeVolta_data()
    {
        QTest::addColumn<QString>("dados");
        QTest::newRow("film code") << textoCodigoBarrasFilme(7);
        QTest::newRow("six digits") << textoCodigoBarrasFilme(123456);
        QTest::newRow("seven digits, padded to even") << textoCodigoBarrasFilme(1234567);
        QTest::newRow("letters and marks") << QStringLiteral("LOC-42/a");
    }

    void simboloLidoDeVolta()
    {
        QFETCH(QString, dados);
        QString erro;
        const auto s = simboloCode128(dados, &erro);
        QVERIFY2(s, qPrintable(erro));
        QImage img(int(s->largura * 3), 90, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        for (const QRectF& b : barrasNaCaixa(*s, QRectF(0, 10, img.width(), 70)))
            p.fillRect(b, Qt::black);
        p.end();
        QCOMPARE(decodificar(img), QStringList{dados});
    }

    void textoQueNaoCabeNoSimbolo()
    {
        QString erro;
        QVERIFY(!simboloCode128(QString(), &erro));
        QVERIFY(!simboloCode128(QString(300, QLatin1Char('9')), &erro));
        QVERIFY(!erro.isEmpty());
    }

    // The shipped sheet: three labels a row, the blank places of a used sheet skipped, each
    // label's barcode read back as its film's code, the rest on the next page.
    void folhaDeEtiquetas()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        instalarArquivosPrograma(amb.pasta());
        auto fonte = std::make_shared<FonteMemoria>(camposEtiquetas());
        const int pular = 2, filmes = 23;
        for (int i = 0; i < pular; ++i)
            fonte->adicionar({QVariant(), QString(), QString(), QString(), QString(), QString()});
        QStringList esperados;
        for (int i = 1; i <= filmes; ++i) {
            const int codigo = i * 1013;
            esperados << textoCodigoBarrasFilme(codigo);
            fonte->adicionar({codigo, QStringLiteral("FILME %1").arg(i), QStringLiteral("DRAMA"), QStringLiteral("DUB"),
                QStringLiteral("DVD"), esperados.last()});
        }
        TformRelatorioBase* r = formModuloRelatorios();
        r->limpar();
        r->adicionarFonte(QStringLiteral("Etiquetas"), fonte);
        QVERIFY2(r->carregar(QStringLiteral("relatorios\\FilmesEtiquetas.fr3")), qPrintable(amb.plataforma.textos().join(QLatin1Char('\n'))));
        const auto doc = r->preparar();
        QVERIFY(doc);
        QCOMPARE(doc->paginas(), 2); // 21 places a sheet
        // Eight pixels a millimetre is a 200 dpi print.
        const QImage primeira = pagina(*doc, 0, 8);
        if (const QString pasta = qEnvironmentVariable("VV_CAPTURAS"); !pasta.isEmpty())
            primeira.save(pasta + QStringLiteral("/etiquetas_filmes.png"));
        const QStringList lidos = decodificar(primeira) + decodificar(pagina(*doc, 1, 8));
        QCOMPARE(lidos, esperados);

        // Third place of the first row, second place of the second row: columns side by side.
        QList<QRectF> titulos;
        for (const ComandoPagina& c : doc->comandosPagina(0))
            if (c.tipo == ComandoPagina::Texto && c.texto.startsWith(QStringLiteral("FILME ")))
                titulos << c.r;
        QCOMPARE(titulos.size(), 21 - pular);
        QVERIFY(titulos[0].x() > 2 * 63);   // FILME 1 in the third column
        QVERIFY(titulos[1].x() < 15);       // FILME 2 opens the second row
        QCOMPARE(titulos[1].y() - titulos[0].y(), 38.1);
        r->limpar();
    }
};

QTEST_MAIN(TstCodigoBarras)
#include "tst_codigoBarras.moc"
