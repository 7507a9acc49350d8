/*
 * Paints a pixmap stretched over the whole widget. With no pixmap it paints nothing over the
 * auto-filled background.
 */
#include "app/gui/FundoImagem.h"

#include <QPainter>

FundoImagem::FundoImagem(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ImgFundo"));
    setAutoFillBackground(true);
}

bool FundoImagem::carregar(const QString& arquivo)
{
    // Cleared first so a failed load leaves no picture instead of the previous one.
    m_imagem = QPixmap();
    m_imagem.load(arquivo);
    update();
    return !m_imagem.isNull();
}

void FundoImagem::paintEvent(QPaintEvent*)
{
    if (m_imagem.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(rect(), m_imagem);
}
