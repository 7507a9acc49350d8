/*
 * Takes an exclusive, non-blocking flock on a database file and keeps the descriptor in m_fd until
 * soltar or destruction. Because tomar first releases any lock it holds, one object holds at most
 * one file.
 */
#include "db/PosseExclusiva.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

PosseExclusiva::Situacao PosseExclusiva::tomar(const QString& arquivo, QString* erro)
{
    soltar();
    // Read-only is enough for flock and never changes the file.
    const int fd = ::open(QFile::encodeName(arquivo).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return Situacao::NaoExiste;
        if (erro)
            *erro = QString::fromLocal8Bit(std::strerror(errno));
        return Situacao::Falhou;
    }
    // With LOCK_NB, a lock held elsewhere fails at once with EWOULDBLOCK, reported as EmUso,
    // instead of waiting.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // errno is saved first because close may overwrite it.
        const int e = errno;
        ::close(fd);
        if (e == EWOULDBLOCK)
            return Situacao::EmUso;
        if (erro)
            *erro = QString::fromLocal8Bit(std::strerror(e));
        return Situacao::Falhou;
    }
    m_fd = fd;
    return Situacao::Livre;
}

void PosseExclusiva::soltar()
{
    if (m_fd >= 0)
        ::close(m_fd); // closing the last descriptor releases the flock
    m_fd = -1;
}

QString textoBancoEmUso() { return QStringLiteral("Feche o programa em todos os computadores antes de restaurar."); }
