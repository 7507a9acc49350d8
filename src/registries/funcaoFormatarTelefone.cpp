/*
 * Drops everything but digits, then puts the first two in parentheses and keeps the next nine.
 */
#include "registries/funcaoFormatarTelefone.h"

#include "registries/funcaoSoNumeros.h"

QString funcaoFormatarTelefone(const QString& telefone)
{
    const QString n = funcaoSoNumeros(telefone);
    return QLatin1Char('(') + n.left(2) + QStringLiteral(") ") + n.mid(2, 9);
}
