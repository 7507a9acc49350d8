/*
 * Catches any exception that escapes Qt event delivery, logs it with qWarning and shows the
 * technical-error box. Only the event that raised it is lost.
 */
#include "platform/gui/AplicacaoProtegida.h"

#include "platform/Plataforma.h"

#include <exception>

AplicacaoProtegida::AplicacaoProtegida(int& argc, char** argv) : QApplication(argc, argv) {}

void relatarExcecaoInesperada(const QString& texto)
{
    qWarning("Exceção não tratada: %s", qPrintable(texto));
    // A second exception while the message is up must not open a pile of boxes.
    static bool relatando = false;
    if (relatando)
        return;
    relatando = true;
    mensagem(Icone::Erro, QStringLiteral("Mensagem"),
        textoErroTecnico(QStringLiteral("Ocorreu um erro inesperado. A operação foi interrompida."), texto));
    // Cleared once the box closes, so a later, separate exception is reported again.
    relatando = false;
}

bool AplicacaoProtegida::notify(QObject* receptor, QEvent* evento)
{
    try {
        return QApplication::notify(receptor, evento);
    } catch (const std::exception& e) {
        relatarExcecaoInesperada(QString::fromUtf8(e.what()));
    } catch (...) {
        relatarExcecaoInesperada(QStringLiteral("exceção desconhecida"));
    }
    // A caught exception makes notify report the event as not handled.
    return false;
}
