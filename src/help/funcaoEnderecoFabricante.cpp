#include "help/funcaoEnderecoFabricante.h"

#include "app/Programa.h"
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

bool abrirEnderecoOuAvisar(const QString& endereco)
{
    if (plataforma().sistema && plataforma().sistema->abrirEndereco(endereco))
        return true;
    mensagem(Icone::Aviso, programa().legendaMensagem(),
        QStringLiteral("Não foi possível abrir o navegador de internet deste computador.\n\nAcesse o endereço:\n")
            + endereco);
    return false;
}

bool abrirPaginaInicialPrograma() { return abrirEnderecoOuAvisar(enderecoSiteFabricante()); }
