#include "help/funcaoEnderecoFabricante.h"

#include "platform/Plataforma.h"

bool abrirPaginaInicialPrograma()
{
    return plataforma().sistema && plataforma().sistema->abrirEndereco(enderecoSiteFabricante());
}
