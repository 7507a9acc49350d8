#pragma once
// The maker's web site, without a trailing slash: config-local.ini [Outras_Config]
// EnderecoFabricante, else https://www.vantri.com.br. An address typed without a scheme gets https://.
#include <QString>

QString enderecoSiteFabricante();
QString enderecoSiteFabricantePadrao();
// Opens the address in the default browser; without one (no xdg-open, no browser) says so and
// gives the address to type elsewhere.
bool abrirEnderecoOuAvisar(const QString& endereco);
// "Página Inicial do Programa...": the maker's site in the default browser.
bool abrirPaginaInicialPrograma();
