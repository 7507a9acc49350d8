#include "help/funcaoEnderecoFabricante.h"

#include "app/funcaoConfigINI.h"
#include "platform/Plataforma.h"

QString enderecoSiteFabricantePadrao() { return QStringLiteral("https://www.vantri.com.br"); }

QString enderecoSiteFabricante()
{
    QString e = funcaoConfigINILer(QStringLiteral("Outras_Config"), QStringLiteral("EnderecoFabricante"), configLocal())
                    .trimmed();
    while (e.endsWith(QLatin1Char('/')))
        e.chop(1);
    if (e.isEmpty())
        return enderecoSiteFabricantePadrao();
    if (!e.contains(QStringLiteral("://")))
        e.prepend(QStringLiteral("https://"));
    return e;
}

bool abrirPaginaInicialPrograma()
{
    return plataforma().sistema && plataforma().sistema->abrirEndereco(enderecoSiteFabricante());
}
