/*
 * Reads the maker's site address and support e-mail from the Outras_Config section of the local
 * config file, falling back to built-in defaults when a key is absent or blank, and tidies the
 * site address before returning it.
 */
#include "base/EnderecoFabricante.h"

#include "base/funcaoConfigINI.h"

namespace {
QString lerOu(const char* chave, const char* padrao)
{
    const QString v = funcaoConfigINILer(QStringLiteral("Outras_Config"), QString::fromLatin1(chave), configLocal());
    return v.trimmed().isEmpty() ? QString::fromLatin1(padrao) : v.trimmed();
}
} // namespace

QString enderecoSiteFabricantePadrao() { return QStringLiteral("https://www.vantri.com.br"); }

QString enderecoSiteFabricante()
{
    QString e = funcaoConfigINILer(QStringLiteral("Outras_Config"), QStringLiteral("EnderecoFabricante"), configLocal())
                    .trimmed();
    // Slashes are stripped before the empty test, so a value made only of slashes also falls back
    // to the default.
    while (e.endsWith(QLatin1Char('/')))
        e.chop(1);
    if (e.isEmpty())
        return enderecoSiteFabricantePadrao();
    if (!e.contains(QStringLiteral("://")))
        e.prepend(QStringLiteral("https://"));
    return e;
}

QString enderecoFabricante() { return enderecoSiteFabricante(); }
QString emailSuporte() { return lerOu("EmailSuporte", "suporte@vantri.com.br"); }
