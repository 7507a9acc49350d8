#include "documents/relatorio/CodigoBarras.h"

#include <zint.h>

#include <memory>

std::optional<SimboloBarras> simboloCode128(const QString& dados, QString* erro)
{
    if (dados.isEmpty()) {
        if (erro)
            *erro = QStringLiteral("nada para codificar");
        return std::nullopt;
    }
    const std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> s(ZBarcode_Create(), &ZBarcode_Delete);
    if (!s) {
        if (erro)
            *erro = QStringLiteral("sem memória para o código de barras");
        return std::nullopt;
    }
    s->symbology = BARCODE_CODE128;
    s->input_mode = UNICODE_MODE;
    s->show_hrt = 0; // the template prints the text in its own font
    s->output_options |= BARCODE_QUIET_ZONES;
    const QByteArray bytes = dados.toUtf8();
    const int r = ZBarcode_Encode_and_Buffer_Vector(s.get(), reinterpret_cast<const unsigned char*>(bytes.constData()),
        int(bytes.size()), 0);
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

QVector<QRectF> barrasNaCaixa(const SimboloBarras& s, const QRectF& caixa)
{
    QVector<QRectF> out;
    if (s.largura <= 0 || s.altura <= 0)
        return out;
    const double kx = caixa.width() / s.largura, ky = caixa.height() / s.altura;
    out.reserve(s.barras.size());
    for (const QRectF& b : s.barras)
        out << QRectF(caixa.left() + b.left() * kx, caixa.top() + b.top() * ky, b.width() * kx, b.height() * ky);
    return out;
}
