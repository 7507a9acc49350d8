#include "db/funcaoPadraoLike.h"

#include <algorithm>

QString padraoContem(const QString& texto)
{
    QString r;
    r.reserve(texto.size() + 4);
    r += QLatin1Char('%');
    for (const QChar c : texto) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            r += QLatin1Char('\\');
        r += c;
    }
    r += QLatin1Char('%');
    return r;
}

QString likeContem(const QString& padrao)
{
    const qsizetype largura = std::max<qsizetype>(padrao.size(), 1);
    return QStringLiteral(" LIKE CAST(? AS VARCHAR(%1) CHARACTER SET WIN1252) COLLATE WIN_PTBR ESCAPE '\\'").arg(largura);
}

QString chaveOrdemFiltrada(const QString& coluna)
{
    return QStringLiteral("COALESCE(%1, %1)").arg(coluna);
}
