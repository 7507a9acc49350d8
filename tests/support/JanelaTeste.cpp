#include "support/JanelaTeste.h"

#include <QDir>
#include <QPixmap>

QString salvarCaptura(QWidget* w, const QString& nome)
{
    QString pasta = qEnvironmentVariable("VV_CAPTURAS");
    if (pasta.isEmpty())
        pasta = QDir::temp().filePath(QStringLiteral("vv_capturas"));
    QDir().mkpath(pasta);
    const QString arquivo = QDir(pasta).filePath(nome + QStringLiteral(".png"));
    w->grab().save(arquivo);
    return arquivo;
}

void capturarSePedido(QWidget* w, const QString& nome)
{
    if (!qEnvironmentVariableIsEmpty("VV_CAPTURAS"))
        salvarCaptura(w, nome);
}
