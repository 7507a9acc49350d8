/*
 * Tells a present, absent or unreadable file apart by the stat result and errno, using the trimmed
 * path.
 */
#include "base/SituacaoArquivo.h"

#include <QFile>
#include <cerrno>
#include <sys/stat.h>

SituacaoArquivo situacaoArquivo(const QString& caminho)
{
    if (caminho.trimmed().isEmpty())
        return SituacaoArquivo::NaoExiste;
    struct stat st {};
    const QByteArray nativo = QFile::encodeName(caminho.trimmed());
    if (::stat(nativo.constData(), &st) == 0)
        return SituacaoArquivo::Existe;
    // Any failure reason other than EACCES counts as absent.
    return errno == EACCES ? SituacaoArquivo::SemPermissao : SituacaoArquivo::NaoExiste;
}
