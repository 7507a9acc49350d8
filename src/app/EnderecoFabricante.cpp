#include "app/EnderecoFabricante.h"

#include "app/funcaoConfigINI.h"
#include "help/funcaoEnderecoFabricante.h"

namespace {
QString lerOu(const char* chave, const char* padrao)
{
    const QString v = funcaoConfigINILer(QStringLiteral("Outras_Config"), QString::fromLatin1(chave), configLocal());
    return v.trimmed().isEmpty() ? QString::fromLatin1(padrao) : v.trimmed();
}
} // namespace

// The help windows own the address rules (scheme added, trailing slash dropped).
QString enderecoFabricante() { return enderecoSiteFabricante(); }
QString emailSuporte() { return lerOu("EmailSuporte", "suporte@vantri.com.br"); }
