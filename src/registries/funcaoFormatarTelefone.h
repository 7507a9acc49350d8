#pragma once
// Printed telephone: "(" + area code + ") " + up to nine digits, no hyphen. Digits past the
// eleventh are dropped; an empty text gives "() ".
#include <QString>

QString funcaoFormatarTelefone(const QString& telefone);
