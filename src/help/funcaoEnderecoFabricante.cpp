/*
 * Opens an address in the default browser through the platform layer and, when that is not
 * possible, shows a warning that gives the address to type elsewhere; the home-page helper does
 * this for the maker's site.
 */
#include "help/funcaoEnderecoFabricante.h"

#include "base/Programa.h"
#include "platform/Plataforma.h"

bool abrirEnderecoOuAvisar(const QString& endereco)
{
    // A missing system layer is treated like a failed open: the function warns and returns false.
    if (plataforma().sistema && plataforma().sistema->abrirEndereco(endereco))
        return true;
    mensagem(Icone::Aviso, programa().legendaMensagem(),
        QStringLiteral("Não foi possível abrir o navegador de internet deste computador.\n\nAcesse o endereço:\n")
            + endereco);
    return false;
}

bool abrirPaginaInicialPrograma() { return abrirEnderecoOuAvisar(enderecoSiteFabricante()); }
