#pragma once
// CPF (11 digits) and CNPJ (14 digits): check digits and printed forms.
// The checks take the text as typed: a wrong length or any character outside 0-9 is invalid.
// Numbers made of one repeated digit pass when their check digits fit.
#include <QString>

bool ValidarCPF(const QString& cpf);
bool ValidarCNPJ(const QString& cnpj);
// Digits only; 14 digits give 99.999.999/9999-99, 11 digits 999.999.999-99, anything else the bare digits.
// Check digits are not tested here.
QString FormatarCNPJCPF(const QString& documento);
