/*
 * Splits at the first "@" and checks both sides' length, the domain's dot and the characters
 * allowed.
 */
#include "registries/funcaoVerificarEmail.h"

namespace {
bool caracteresAceitos(QStringView parte)
{
    for (const QChar c : parte) {
        const char16_t u = c.unicode();
        const bool ok = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9')
            || u == u'-' || u == u'.' || u == u'_';
        if (!ok)
            return false;
    }
    return true;
}
} // namespace

bool funcaoVerificarEmail(const QString& email)
{
    const qsizetype arroba = email.indexOf(QLatin1Char('@'));
    if (arroba < 0)
        return false;
    // A second "@" ends up in the domain and then fails the character test.
    const QStringView local = QStringView(email).left(arroba);
    const QStringView dominio = QStringView(email).mid(arroba + 1);
    if (local.isEmpty() || dominio.size() < 5)
        return false;
    // At least two characters must follow the first dot of the domain.
    const qsizetype ponto = dominio.indexOf(QLatin1Char('.'));
    if (ponto < 0 || dominio.size() - ponto - 1 < 2)
        return false;
    return caracteresAceitos(local) && caracteresAceitos(dominio);
}
