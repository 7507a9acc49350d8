/*
 * Turns a cover picture into its stored form and back: escalarCapa shrinks or stretches it to 200
 * pixels wide, capaJpeg encodes that as JPEG bytes, and lerCapa decodes stored bytes into an image
 * again.
 */
#include "store/FilmeCapa.h"

#include <QBuffer>
#include <cmath>

QImage escalarCapa(const QImage& original)
{
    if (original.isNull() || original.width() <= 0)
        return {};
    const double fator = double(original.width()) / 200.0;
    // A 400 x 600 picture gives fator 2.0 and altura 300; a 1000 x 4 strip gives trunc(0.8) = 0
    // and so a null image.
    const int altura = int(std::trunc(double(original.height()) / fator));
    if (altura <= 0)
        return {};
    return original.scaled(200, altura, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

QByteArray capaJpeg(const QImage& capa)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    // A null picture or a failed encode gives an empty array, not a partial one.
    if (capa.isNull() || !capa.save(&buf, "JPG"))
        return {};
    return bytes;
}

QImage lerCapa(const QByteArray& bytes)
{
    QImage img;
    if (!bytes.isEmpty())
        img.loadFromData(bytes);
    return img;
}
