/*
 * Replaces each character found in the accented-letter string with the letter at the same position
 * in the plain-letter string; all other characters pass through unchanged.
 */
#include "base/funcaoRemoverAcentos.h"

QString funcaoRemoverAcentos(const QString& texto)
{
    static const QString de = QStringLiteral("áéíóúàèìòùâêîôûäëïöüãõñçÁÉÍÓÚÀÈÌÒÙÂÊÎÔÛÄËÏÖÜÃÕÑÇ");
    static const QString para = QStringLiteral("aeiouaeiouaeiouaeiouaoncAEIOUAEIOUAEIOUAEIOUAONC");
    QString r = texto;
    for (QChar& c : r) {
        const int i = de.indexOf(c);
        if (i >= 0)
            c = para[i];
    }
    return r;
}
