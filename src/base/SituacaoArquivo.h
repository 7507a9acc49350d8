#pragma once
// Whether a file is there as this user can tell: a database kept by the server in a folder only
// the server's account may open looks missing to everyone else, and must not be reported (or
// created anew) as missing.
#include <QString>

enum class SituacaoArquivo { Existe, NaoExiste, SemPermissao };

SituacaoArquivo situacaoArquivo(const QString& caminho);
