#pragma once
// Code 128 symbols made by libzint, as bars in the symbol's own units (one unit = the narrowest
// bar), quiet zones included, so a label draws them scaled into any box and a PDF keeps them sharp.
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

// The bars of `s` stretched over `caixa` (any unit): widths scale alike, heights fill the box.
QVector<QRectF> barrasNaCaixa(const SimboloBarras& s, const QRectF& caixa);
