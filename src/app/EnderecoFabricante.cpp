#include "app/EnderecoFabricante.h"

#include "app/funcaoConfigINI.h"

namespace {
QString lerOu(const char* chave, const char* padrao)
{
    const QString v = funcaoConfigINILer(QStringLiteral("Outras_Config"), QString::fromLatin1(chave), configLocal());
    return v.trimmed().isEmpty() ? QString::fromLatin1(padrao) : v.trimmed();
}
} // namespace

QString enderecoFabricante() { return lerOu("EnderecoFabricante", "https://www.vantri.com.br"); }
QString emailSuporte() { return lerOu("EmailSuporte", "suporte@vantri.com.br"); }
