/*
 * Gives a pop-up its background colour by kind, matched exactly and case-sensitively, and its
 * top-left corner from the screen size.
 */
#include "app/NotificacaoAparencia.h"

#include <QString>

std::optional<QColor> corNotificacao(const QString& tipo)
{
    if (tipo == QLatin1String("success"))
        return QColor(212, 237, 201);
    if (tipo == QLatin1String("danger"))
        return QColor(248, 216, 217);
    if (tipo == QLatin1String("warning"))
        return QColor(255, 243, 205);
    if (tipo == QLatin1String("info"))
        return QColor(209, 236, 241);
    return std::nullopt;
}

// For example, a 1920×1080 screen and a 300-wide, 100-high pop-up give (1604, 934).
QPoint posicaoNotificacao(const QSize& tela, int altura, int largura)
{
    return QPoint(tela.width() - largura - 16, tela.height() - altura - 46);
}
