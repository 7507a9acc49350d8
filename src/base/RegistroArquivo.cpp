/*
 * Appends to registro.log the start-up log lines not yet written, keeping a count per program
 * folder so that repeated calls write each line once.
 */
#include "base/RegistroArquivo.h"

#include "base/Programa.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace {
// How much of the log of which folder is already in the file.
qsizetype gravadas = 0;
QString pastaGravada;
} // namespace

QString arquivoRegistro() { return programa().arquivo(QStringLiteral("registro.log")); }

void gravarRegistro()
{
    const Programa& p = programa();
    if (p.pasta.isEmpty())
        return;
    // A new folder, or a log shorter than the count, means the state was reset, so counting starts
    // again from the first line.
    if (p.pasta != pastaGravada || p.logInicial.size() < gravadas) { // a new program state
        pastaGravada = p.pasta;
        gravadas = 0;
    }
    if (gravadas == p.logInicial.size())
        return;
    const QString caminho = arquivoRegistro();
    if (QFileInfo(caminho).size() > 1024 * 1024) {
        QFile::remove(caminho + QStringLiteral(".1"));
        QFile::rename(caminho, caminho + QStringLiteral(".1"));
    }
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    // All lines written in one call share this single timestamp.
    const QString quando = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss "));
    for (; gravadas < p.logInicial.size(); ++gravadas)
        f.write((quando + p.logInicial.at(gravadas) + QLatin1Char('\n')).toUtf8());
}

void registrar(const QString& linha)
{
    programa().log(linha);
    gravarRegistro();
}
