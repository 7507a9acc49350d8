#include "db/funcaoReiniciarPrograma.h"

#include "base/Programa.h"
#include "db/Conexao.h"
#include "platform/EncerramentoPorSinal.h"
#include "platform/Ganchos.h"
#include "platform/Plataforma.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

QString textoComandoReiniciar(const QString& executavel, const QString& pasta)
{
    const QString mata = QStringLiteral("taskkill /IM ") + executavel + QStringLiteral(" /F");
    const QStringList linhas{QStringLiteral("@echo off"), mata, mata, mata,
        QStringLiteral("taskkill /IM Vantri_Controle_Fin /F"), QStringLiteral("cls"), QStringLiteral("@echo on"),
        QString(), // room for one more command; nothing here
        QStringLiteral("@echo off"), mata, QStringLiteral("cd ") + QString(pasta).replace(QLatin1Char('/'), QLatin1Char('\\')),
        QStringLiteral("start ") + executavel, QStringLiteral("exit")};
    return linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

void funcaoEncerrarPrograma()
{
    if (ganchos().encerrarPrograma)
        ganchos().encerrarPrograma();
}

bool funcaoReiniciarPrograma()
{
    bool iniciou = false;
    // The embedded engine lets one program at a time open the file: release it first, with our
    // signal handlers in place (a signal must not start the client library's shutdown meanwhile).
    limitarEncerramento(10); // the detach below may spin forever: this copy ends regardless
    fecharConexoes();
#ifdef Q_OS_WIN
    const QString bat = programa().arquivo(QStringLiteral("comando.bat"));
    QFile f(bat);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        f.write(textoComandoReiniciar(programa().nomeExecutavel, programa().pasta).toLocal8Bit());
        f.close();
        iniciou = plataforma().sistema->iniciarDestacado(QStringLiteral("cmd.exe"),
            {QStringLiteral("/c"), QDir::toNativeSeparators(bat)});
    }
#else
    // Asked to end meanwhile (a SIGTERM while the restart message was up): end, start nothing.
    if (!sinalEncerramentoRecebido())
        iniciou = plataforma().sistema->iniciarDestacado(QCoreApplication::applicationFilePath(),
            QCoreApplication::arguments().mid(1));
#endif
    funcaoEncerrarPrograma();
    return iniciou;
}
