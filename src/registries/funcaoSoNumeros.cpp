#include "registries/funcaoSoNumeros.h"

QString funcaoSoNumeros(const QString& texto)
{
    QString r;
    r.reserve(texto.size());
    // Only ASCII digits: other scripts' digits would pass isDigit() but are not document digits.
    for (const QChar c : texto)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            r.append(c);
    return r;
}
