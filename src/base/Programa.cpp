/*
 * Holds one program-wide Programa, created on first use, and builds paths inside its folder.
 */
#include "base/Programa.h"

#include <QDir>

namespace {
Programa& instancia()
{
    static Programa p;
    return p;
}
} // namespace

Programa& programa() { return instancia(); }

void programaReiniciar(const QString& pasta)
{
    instancia() = Programa{};
    instancia().pasta = QDir::cleanPath(pasta);
}

QString Programa::arquivo(const QString& relativo) const
{
    QString r = relativo;
    // Backslashes become slashes before cleanPath, so "relatorios\a.txt" and "relatorios/a.txt"
    // name the same file.
    r.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::cleanPath(pasta + QLatin1Char('/') + r);
}
