#pragma once
// Keeps only the characters 0-9 of a text, in their order (document numbers, telephones).
#include <QString>

QString funcaoSoNumeros(const QString& texto);
