#pragma once
#include <QString>

// Replaces the 48 accented Portuguese letters by their plain forms; other characters stay.
QString funcaoRemoverAcentos(const QString& texto);
