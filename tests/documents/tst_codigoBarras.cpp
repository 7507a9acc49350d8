// Code 128 symbols, film labels and Pix QR codes read back by an independent decoder (zbar): what
// a scanner at the counter, or a client's bank app, would read from the sheet or the screen.
#include "base/PastaPrograma.h"
#include "booklets/Carnes.h"
#include "booklets/GeradorDados.h"
#include "documents/gui/TformRelatorios.h"
#include "documents/relatorio/CodigoBarras.h"
#include "documents/relatorio/DocumentoRelatorio.h"
#include "documents/relatorio/FonteMemoria.h"
#include "finance/Pix.h"
#include "store/EtiquetasFilmes.h"
#include "support/AmbienteTeste.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <zbar.h>

using namespace zbar; // the C interface, declared in a namespace under C++

namespace {
// Every symbol of the kind zbar finds in the image, left to right then top to bottom.
QStringList decodificar(const QImage& origem, zbar_symbol_type_t tipo = ZBAR_CODE128)
{
    const QImage cinza = origem.convertToFormat(QImage::Format_Grayscale8);
    QByteArray dados;
    dados.reserve(cinza.width() * cinza.height());
    for (int y = 0; y < cinza.height(); ++y)
        dados.append(reinterpret_cast<const char*>(cinza.constScanLine(y)), cinza.width());
    zbar_image_scanner_t* leitor = zbar_image_scanner_create();
    zbar_image_scanner_set_config(leitor, ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
    zbar_image_scanner_set_config(leitor, tipo, ZBAR_CFG_ENABLE, 1);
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

const QString kUuid = QStringLiteral("123e4567-e12b-12d1-a456-426655440000");

// The page as the report engine paints it; eight pixels a millimetre is a 200 dpi print.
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

    void qrLidoDeVolta_data()
    {
        QTest::addColumn<QString>("payload");
        QTest::newRow("no amount") << *payloadPix(DadosPix{kUuid, QStringLiteral("Fulano de Tal"), QStringLiteral("BRASILIA"), {}, {}});
        QTest::newRow("rental") << *cobrancaPix(ConfigPix{TipoChavePix::Telefone, QStringLiteral("+5511987654321"),
                                                    QStringLiteral("LOCADORA"), QStringLiteral("SAO PAULO")},
                                       Dinheiro::deCentavos(1250), txidLocacao(4711));
        // Every field at its limit: the largest symbol the program draws.
        QTest::newRow("longest") << *payloadPix(DadosPix{QString(65, QLatin1Char('a')) + QStringLiteral("@locadora.br"),
            QString(25, QLatin1Char('N')), QString(15, QLatin1Char('C')), Dinheiro::deCentavos(999999999999),
            QString(25, QLatin1Char('T'))});
    }
    // On screen (whole pixels a module) and at the size a booklet coupon prints it (26 mm at 200 dpi).
    void qrLidoDeVolta()
    {
        QFETCH(QString, payload);
        QString erro;
        const QImage tela = imagemQR(payload, 340, &erro);
        QVERIFY2(!tela.isNull(), qPrintable(erro));
        QVERIFY(tela.width() <= 340 && tela.width() > 200);
        QCOMPARE(decodificar(tela, ZBAR_QRCODE), QStringList{payload});

        const auto s = simboloQR(payload, &erro);
        QVERIFY2(s, qPrintable(erro));
        QImage cupom(26 * 8, 26 * 8, QImage::Format_RGB32);
        cupom.fill(Qt::white);
        QPainter p(&cupom);
        for (const QRectF& b : barrasNaCaixa(*s, QRectF(0, 0, cupom.width(), cupom.height())))
            p.fillRect(b, Qt::black);
        p.end();
        QCOMPARE(decodificar(cupom, ZBAR_QRCODE), QStringList{payload});
    }

    // Each coupon of a booklet and of the duplicates carries the charge for its own instalment;
    // with no valid set-up the coupons print without any QR.
    void carneComPixPorParcela()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        instalarArquivosPrograma(amb.pasta());
        QString erro;
        QVERIFY(abrirGeradorDados(&erro));
        PagadorGerador pagador;
        pagador.nome = QStringLiteral("ANA");
        DadosCarne d;
        d.quantidade = 3;
        d.total = Dinheiro::deReais(100);
        d.primeiroVencimento = QDate(2027, 1, 31);
        auto parcelas = *gerarParcelasCarne(d, nullptr);
        QVERIFY2(gravarCarne(pagador, parcelas, &erro), qPrintable(erro));

        for (int modelo : {0, 2}) {
            const auto semPix = documentoCarne(modeloCarne(modelo), &erro);
            QVERIFY2(semPix, qPrintable(erro));
            QCOMPARE(decodificar(pagina(*semPix, 0, 8), ZBAR_QRCODE), QStringList());
        }
        QVERIFY(gravarConfigPix(ConfigPix{TipoChavePix::Aleatoria, kUuid, QStringLiteral("VIDEO LEGAL"),
                                    QStringLiteral("CAMPINAS")}, &erro));
        for (int modelo : {0, 2}) {
            const auto doc = documentoCarne(modeloCarne(modelo), &erro);
            QVERIFY2(doc, qPrintable(erro));
            const QImage primeira = pagina(*doc, 0, 8);
            if (const QString pasta = qEnvironmentVariable("VV_CAPTURAS"); !pasta.isEmpty())
                primeira.save(pasta + QStringLiteral("/carne_pix_%1.png").arg(modelo));
            const QStringList lidos = decodificar(primeira, ZBAR_QRCODE);
            QCOMPARE(lidos.size(), 3);
            const QStringList valores{QStringLiteral("33.35"), QStringLiteral("33.35"), QStringLiteral("33.30")};
            for (int i = 0; i < 3; ++i) {
                const auto l = lerPayloadPix(lidos[i], &erro);
                QVERIFY2(l, qPrintable(erro));
                QCOMPARE(l->chave(), kUuid);
                QCOMPARE(l->valor(), valores[i]);
                QCOMPARE(l->txid(), txidCarne(parcelas[i].codigo));
                QCOMPARE(l->nome(), QStringLiteral("VIDEO LEGAL"));
            }
        }
        fecharGeradorDados();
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
