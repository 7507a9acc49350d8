/*
 * Draws each quick-access icon at run time on a 32-pixel transparent pixmap: a rounded square in
 * the colour chosen for the image number, then a white line symbol on top. Numbers without a case
 * of their own get grey and a plain circle.
 */
#include "app/gui/IconesAcessoRapido.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {
QColor corDaImagem(int imagem)
{
    switch (imagem) {
    case 0: return QColor(46, 125, 50);    // rental: green
    case 17: return QColor(21, 101, 192);  // return: blue
    case 10: return QColor(106, 27, 154);  // films: purple
    case 13: return QColor(173, 20, 87);   // genres: magenta
    case 18: return QColor(0, 131, 143);   // search: teal
    case 19: return QColor(198, 40, 40);   // permissions: red
    case 21: return QColor(239, 108, 0);   // cash: orange
    case 22: return QColor(69, 90, 100);   // bills: slate
    case 16: return QColor(78, 52, 46);    // people: brown
    default: return QColor(96, 96, 96);
    }
}

void desenharFita(QPainter& p)
{
    // The tape body is only outlined because the brush is still empty. The brush then switches to
    // white so the two reels are filled.
    p.drawRoundedRect(QRectF(6, 9, 20, 14), 2, 2);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(11.5, 16), 3, 3);
    p.drawEllipse(QPointF(20.5, 16), 3, 3);
}

void desenharSimbolo(QPainter& p, int imagem)
{
    // One 2.2-pixel white pen with round caps and joins is shared by every symbol.
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    switch (imagem) {
    case 0: { // a tape going out
        desenharFita(p);
        break;
    }
    case 17: { // an arrow coming back
        QPainterPath seta;
        // The shaft runs up and then left; the arrowhead below is centred on its left end at (9,
        // 13) to (10, 13).
        seta.moveTo(24, 22);
        seta.lineTo(24, 13);
        seta.lineTo(10, 13);
        p.drawPath(seta);
        p.drawPolyline(QPolygonF{QPointF(14, 8), QPointF(9, 13), QPointF(14, 18)});
        break;
    }
    case 10: { // a clapperboard
        p.drawRect(QRectF(7, 13, 18, 12));
        // The slanted line from the box's top-left corner is the clapper, and the two short
        // strokes are its stripes.
        p.drawLine(QPointF(7, 13), QPointF(24, 7));
        p.drawLine(QPointF(12, 11), QPointF(14, 13));
        p.drawLine(QPointF(18, 9), QPointF(20, 12));
        break;
    }
    case 13: { // a tag
        QPainterPath tag;
        tag.moveTo(7, 8);
        tag.lineTo(17, 8);
        tag.lineTo(25, 16);
        tag.lineTo(17, 24);
        tag.lineTo(7, 14);
        // Closing the path joins (7, 14) back to (7, 8), the tag's left edge.
        tag.closeSubpath();
        p.drawPath(tag);
        p.drawEllipse(QPointF(11.5, 12), 1.5, 1.5);
        break;
    }
    case 18: { // a magnifier
        p.drawEllipse(QPointF(14, 14), 6, 6);
        p.drawLine(QPointF(18.5, 18.5), QPointF(25, 25));
        break;
    }
    case 19: { // a key
        p.drawEllipse(QPointF(11, 16), 4, 4);
        p.drawLine(QPointF(15, 16), QPointF(26, 16));
        p.drawLine(QPointF(22, 16), QPointF(22, 20));
        p.drawLine(QPointF(25, 16), QPointF(25, 19));
        break;
    }
    case 21: { // coins
        p.drawEllipse(QRectF(8, 17, 16, 7));
        p.drawEllipse(QRectF(8, 9, 16, 7));
        // The two ellipses are centred at y 12.5 (9 + 7/2) and 20.5 (17 + 7/2). These lines join
        // their left and right edges, at x 8 and 24, into a stack.
        p.drawLine(QPointF(8, 12.5), QPointF(8, 20.5));
        p.drawLine(QPointF(24, 12.5), QPointF(24, 20.5));
        break;
    }
    case 22: { // a bill with lines
        p.drawRect(QRectF(9, 6, 14, 20));
        // Three evenly spaced rows, 4 pixels apart, inside the bill.
        for (int y : {11, 15, 19})
            p.drawLine(QPointF(12, y), QPointF(20, y));
        break;
    }
    case 16: { // a person
        p.drawEllipse(QPointF(16, 11), 4, 4);
        QPainterPath corpo;
        corpo.moveTo(8, 26);
        // One curve from (8, 26) to (24, 26), pulled up towards y 17, draws the shoulders under
        // the head.
        corpo.cubicTo(8, 17, 24, 17, 24, 26);
        p.drawPath(corpo);
        break;
    }
    default:
        p.drawEllipse(QPointF(16, 16), 6, 6);
    }
}
} // namespace

QIcon iconeAcessoRapido(int imagem)
{
    // 32 pixels, matching the icon size the buttons set.
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(corDaImagem(imagem));
    // Inset by 1 pixel, leaving a transparent border around the rounded square.
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
    desenharSimbolo(p, imagem);
    // The painter is ended before the pixmap is wrapped, so all drawing is in it.
    p.end();
    return QIcon(pm);
}
