#pragma once
// Film covers: scaled to 200 pixels wide and kept as JPEG bytes.
#include <QByteArray>
#include <QImage>

// 200 wide, height trunc(H / (W / 200)); a null image for an empty or unreadable one.
QImage escalarCapa(const QImage& original);
QByteArray capaJpeg(const QImage& capa);
// The picture stored in the film; a null image when the bytes are not a picture.
QImage lerCapa(const QByteArray& bytes);
