/*
 * Turns user text into a contains-pattern for Firebird LIKE and builds the matching SQL fragment.
 * padraoContem and likeContem work together through the backslash escape.
 */
#include "db/funcaoPadraoLike.h"

#include <algorithm>

QString padraoContem(const QString& texto)
{
    QString r;
    r.reserve(texto.size() + 4);
    r += QLatin1Char('%');
    for (const QChar c : texto) {
        // Example: "5%_a" becomes "%5\%\_a%".
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            r += QLatin1Char('\\');
        r += c;
    }
    r += QLatin1Char('%');
    return r;
}

QString likeContem(const QString& padrao)
{
    // The cast width follows the pattern's length, for example VARCHAR(7) for a 7-character
    // pattern, and is never below 1.
    const qsizetype largura = std::max<qsizetype>(padrao.size(), 1);
    return QStringLiteral(" LIKE CAST(? AS VARCHAR(%1) CHARACTER SET WIN1252) COLLATE WIN_PTBR ESCAPE '\\'").arg(largura);
}

QString chaveOrdemFiltrada(const QString& coluna)
{
    return QStringLiteral("COALESCE(%1, %1)").arg(coluna);
}

bool textoCabeNoBanco(const QString& texto)
{
    // Latin-1 plus what WIN1252 puts in 0x80-0x9F.
    static const QString extras = QStringLiteral(
        "\u20AC\u201A\u0192\u201E\u2026\u2020\u2021\u02C6\u2030\u0160\u2039\u0152\u017D\u2018\u2019"
        "\u201C\u201D\u2022\u2013\u2014\u02DC\u2122\u0161\u203A\u0153\u017E\u0178");
    return std::all_of(texto.cbegin(), texto.cend(), [](QChar c) {
        // Code points 0x80–0x9F are always rejected. Other characters up to 0xFF pass, and any
        // above that pass only if listed in extras.
        return (c.unicode() < 0x80 || c.unicode() > 0x9F) ? c.unicode() <= 0xFF || extras.contains(c) : false;
    });
}
