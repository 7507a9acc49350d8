#pragma once
// Acceptance test for an e-mail address: a non-empty local part, "@", a domain of at least five
// characters with a dot followed by at least two characters, and only A-Z a-z 0-9 - . _ on
// both sides (a second "@", a blank, an accent or a "+" rejects it).
#include <QString>

bool funcaoVerificarEmail(const QString& email);
