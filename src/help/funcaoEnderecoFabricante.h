#pragma once
// The maker's web site, without a trailing slash: config-local.ini [Outras_Config]
// EnderecoFabricante, else https://www.vantri.com.br. An address typed without a scheme gets https://.
#include <QString>

QString enderecoSiteFabricante();
QString enderecoSiteFabricantePadrao();
// "Página Inicial do Programa...": the maker's site in the default browser.
bool abrirPaginaInicialPrograma();
