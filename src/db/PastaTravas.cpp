/*
 * Chooses the embedded engine's lock folder and publishes it in FIREBIRD_LOCK, so the engine and
 * any child process read the same value. prepararPastaTravasFirebird sets it once at start, and
 * pastaTravasFirebird only reads it.
 */
#include "db/PastaTravas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr QFileDevice::Permissions soDoDono = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

bool pastaDesteUsuario(const QString& pasta)
{
    struct stat st {};
    // True only for an existing directory owned by the real user id; an empty or unset runtime
    // variable fails here.
    return !pasta.isEmpty() && ::stat(QFile::encodeName(pasta).constData(), &st) == 0 && S_ISDIR(st.st_mode)
        && st.st_uid == ::getuid();
}
} // namespace

QString pastaTravasFirebird()
{
    const QString definida = qEnvironmentVariable("FIREBIRD_LOCK");
    return definida.isEmpty() ? QStringLiteral("/tmp/firebird") : definida;
}

QString prepararPastaTravasFirebird(const QString& pastaPrograma)
{
    QString pasta = qEnvironmentVariable("FIREBIRD_LOCK");
    if (pasta.isEmpty()) {
        const QString execucao = qEnvironmentVariable("XDG_RUNTIME_DIR");
        pasta = pastaDesteUsuario(execucao) ? execucao + QStringLiteral("/vantri-firebird")
                                            : QDir(pastaPrograma).filePath(QStringLiteral(".firebird-travas"));
        qputenv("FIREBIRD_LOCK", QFile::encodeName(pasta));
    }
    // Only a folder created now is made private to its owner; an existing one keeps its
    // permissions.
    if (!QFileInfo::exists(pasta) && QDir().mkpath(pasta))
        QFile::setPermissions(pasta, soDoDono);
    return pasta;
}

