/*
 * Encodes text as a barcode with libzint's vector output and turns the result into plain
 * rectangles. The shared helper fills a zint symbol, encodes the UTF-8 bytes and copies zint's
 * rectangle list into a SimboloBarras measured in symbol units. The Code 128 and QR entry points
 * only choose the symbology and option_1. barrasNaCaixa scales those units into a caller's box,
 * and imagemQR rasterises a QR at a whole number of pixels per module.
 */
#include "documents/relatorio/CodigoBarras.h"

#include <zint.h>

#include <QPainter>

#include <algorithm>
#include <memory>

namespace {
std::optional<SimboloBarras> simbolo(int simbologia, int opcao1, const QString& dados, QString* erro)
{
    if (dados.isEmpty()) {
        if (erro)
            *erro = QStringLiteral("nada para codificar");
        return std::nullopt;
    }
    // The unique_ptr's deleter frees the zint symbol on every return below, the error paths
    // included.
    const std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> s(ZBarcode_Create(), &ZBarcode_Delete);
    if (!s) {
        if (erro)
            *erro = QStringLiteral("sem memória para o código de barras");
        return std::nullopt;
    }
    s->symbology = simbologia;
    // option_1 is set only when positive, so Code 128 (passed 0) keeps zint's own default.
    if (opcao1 > 0)
        s->option_1 = opcao1;
    s->input_mode = UNICODE_MODE;
    s->show_hrt = 0; // the template prints the text in its own font
    s->output_options |= BARCODE_QUIET_ZONES;
    const QByteArray bytes = dados.toUtf8();
    const int r = ZBarcode_Encode_and_Buffer_Vector(s.get(), reinterpret_cast<const unsigned char*>(bytes.constData()),
        int(bytes.size()), 0);
    // Results below ZINT_ERROR are warnings and still yield a symbol; a real error, or no vector
    // output, hands zint's errtxt to the caller.
    if (r >= ZINT_ERROR || !s->vector) {
        if (erro)
            *erro = QString::fromUtf8(s->errtxt);
        return std::nullopt;
    }
    SimboloBarras out;
    out.largura = s->vector->width;
    out.altura = s->vector->height;
    for (const zint_vector_rect* b = s->vector->rectangles; b; b = b->next)
        out.barras << QRectF(b->x, b->y, b->width, b->height);
    return out;
}
} // namespace

std::optional<SimboloBarras> simboloCode128(const QString& dados, QString* erro)
{
    return simbolo(BARCODE_CODE128, 0, dados, erro);
}

std::optional<SimboloBarras> simboloQR(const QString& dados, QString* erro)
{
    // Level M: a phone still reads a coupon with a crease or a smudge.
    return simbolo(BARCODE_QRCODE, 2, dados, erro);
}

QVector<QRectF> barrasNaCaixa(const SimboloBarras& s, const QRectF& caixa)
{
    QVector<QRectF> out;
    if (s.largura <= 0 || s.altura <= 0)
        return out;
    // Each axis has its own factor: a symbol 100 units wide in a 50 mm box gets kx = 0.5, while ky
    // stretches the bars to the box's own height.
    const double kx = caixa.width() / s.largura, ky = caixa.height() / s.altura;
    out.reserve(s.barras.size());
    for (const QRectF& b : s.barras)
        out << QRectF(caixa.left() + b.left() * kx, caixa.top() + b.top() * ky, b.width() * kx, b.height() * ky);
    return out;
}

QImage imagemQR(const QString& dados, int lado, QString* erro)
{
    const auto s = simboloQR(dados, erro);
    if (!s)
        return {};
    // Runs of dark modules come merged along a row, so the row height is the module.
    double modulo = s->altura;
    for (const QRectF& b : s->barras)
        modulo = std::min(modulo, b.height());
    // Example: a symbol 29 units wide whose smallest bar height is 1 gives 29 modules; with lado
    // 200, px = 200/29 = 6, so the image is 174 pixels square.
    const int modulos = modulo > 0 ? qRound(s->largura / modulo) : 0;
    const int px = modulos > 0 ? lado / modulos : 0;
    if (px == 0) {
        if (erro)
            *erro = QStringLiteral("espaço pequeno demais para o QR");
        return {};
    }
    // Because px is whole, k puts every module edge on a pixel boundary, and rounding cannot blur
    // the modules.
    const double k = px / modulo;
    QImage img(modulos * px, modulos * px, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    for (const QRectF& b : s->barras)
        p.fillRect(QRect(qRound(b.x() * k), qRound(b.y() * k), qRound(b.width() * k), qRound(b.height() * k)), Qt::black);
    return img;
}
