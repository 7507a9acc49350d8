#pragma once
// The maker's web address and support e-mail: one place, overridable per installation in
// config-local.ini [Outras_Config] EnderecoFabricante / EmailSuporte.
#include <QString>

QString enderecoFabricante();
QString emailSuporte();
