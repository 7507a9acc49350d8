#pragma once
// Code 128 and QR symbols made by libzint, as bars (QR: dark modules) in the symbol's own units (one unit = the narrowest
// bar), quiet zones included, so a label draws them scaled into any box and a PDF keeps them sharp.
#include <QImage>
#include <QRectF>
#include <QString>
#include <QVector>
#include <optional>

struct SimboloBarras {
    QVector<QRectF> barras;
    double largura = 0; // units, quiet zones included
    double altura = 0;
};

std::optional<SimboloBarras> simboloCode128(const QString& dados, QString* erro = nullptr);
std::optional<SimboloBarras> simboloQR(const QString& dados, QString* erro = nullptr);
// A QR for a screen: whole pixels a module, as large as fits in `lado` pixels (empty on failure).
QImage imagemQR(const QString& dados, int lado, QString* erro = nullptr);

// The bars of `s` stretched over `caixa` (any unit): widths scale alike, heights fill the box.
QVector<QRectF> barrasNaCaixa(const SimboloBarras& s, const QRectF& caixa);
