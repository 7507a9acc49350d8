#pragma once
// The maker's site for the help windows; the address rules live with the other settings.
#include "base/EnderecoFabricante.h"

// "Página Inicial do Programa...": the maker's site in the default browser.
bool abrirPaginaInicialPrograma();
