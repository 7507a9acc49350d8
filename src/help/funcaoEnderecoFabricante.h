#pragma once
// The maker's site for the help windows; the address rules live with the other settings.
#include "base/EnderecoFabricante.h"

// Opens the address in the default browser; without one (no xdg-open, no browser) says so and
// gives the address to type elsewhere.
bool abrirEnderecoOuAvisar(const QString& endereco);
// "Página Inicial do Programa...": the maker's site in the default browser.
bool abrirPaginaInicialPrograma();
