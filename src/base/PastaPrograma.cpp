/*
 * Picks the program folder from an argument, from a portable executable folder or from the
 * per-user data location. It then fills that folder with the embedded resource files that are not
 * yet on disk, never overwriting a copy that is already there.
 */
#include "base/PastaPrograma.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

QString resolverPastaPrograma(const QString& pastaArgumento, const QString& pastaExecutavel)
{
    if (!pastaArgumento.isEmpty())
        return QDir(pastaArgumento).absolutePath();
    // The executable folder is used only when it is a writable directory that already holds
    // config-local.ini; otherwise the platform data folder is used, or the executable folder when
    // that location is empty.
    const QFileInfo exe(pastaExecutavel);
    // A build tree or an installed copy in a writable folder works as a portable install.
    if (exe.isDir() && exe.isWritable() && QFileInfo::exists(pastaExecutavel + QStringLiteral("/config-local.ini")))
        return exe.absoluteFilePath();
    const QString dados = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return dados.isEmpty() ? exe.absoluteFilePath() : dados;
}

int instalarArquivosPrograma(const QString& pasta)
{
    QDir().mkpath(pasta);
    int copiados = 0;
    // Shipped files live in the resources under their folder names (":/relatorios/...").
    QDirIterator it(QStringLiteral(":/"), QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString origem = it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isDir())
            continue;
        // Resource paths begin with ":/", so mid(2) leaves the path below the resource root, for
        // example ":/relatorios/a.txt" becomes "relatorios/a.txt"; entries under the three listed
        // prefixes are not copied.
        const QString relativo = origem.mid(2);
        if (relativo.startsWith(QStringLiteral("qt-project.org")) || relativo.startsWith(QStringLiteral("qpdf"))
            || relativo.startsWith(QStringLiteral("icons/")))
            continue;
        const QString destino = pasta + QLatin1Char('/') + relativo;
        if (QFileInfo::exists(destino))
            continue;
        QDir().mkpath(QFileInfo(destino).absolutePath());
        // A failed copy is skipped silently and is not counted.
        if (QFile::copy(origem, destino)) {
            QFile::setPermissions(destino, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                    | QFileDevice::ReadOther);
            ++copiados;
        }
    }
    return copiados;
}
