#pragma once
// The maker's web address and support e-mail: one place, overridable per installation in
// config-local.ini [Outras_Config] EnderecoFabricante / EmailSuporte.
#include <QString>

// The maker's web site, without a trailing slash: EnderecoFabricante, else
// https://www.vantri.com.br. An address typed without a scheme gets https://.
QString enderecoSiteFabricante();
QString enderecoSiteFabricantePadrao();

QString enderecoFabricante();
QString emailSuporte();
