/*
 * Turns the characters a file name may not hold into "_", proposes the name in the program's
 * folder through the platform save dialog, then adds the extension when the chosen name has none.
 */
#include "widgets/ArquivoExportacao.h"

#include "base/Programa.h"
#include "platform/Plataforma.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

QString escolherArquivoExportacao(const QString& titulo, QString nome, const QString& extensao, const QString& filtro)
{
    static const QRegularExpression invalidos(QStringLiteral("[\\\\/:*?\"<>|]"));
    nome.replace(invalidos, QStringLiteral("_"));
    const QString inicial = QDir(programa().pasta).filePath(nome + QLatin1Char('.') + extensao);
    QString arquivo = plataforma().dialogos->salvarArquivo(titulo, inicial, filtro);
    // An empty answer (cancel) stays empty. With extension pdf, "relatorio" comes back as
    // "relatorio.pdf".
    if (!arquivo.isEmpty() && QFileInfo(arquivo).suffix().isEmpty())
        arquivo += QLatin1Char('.') + extensao;
    return arquivo;
}
