#include "db/funcaoPadraoLike.h"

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

QString escapeLike() { return QStringLiteral(" ESCAPE '\\'"); }
