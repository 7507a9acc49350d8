#pragma once
// A page picture as a GIF (Qt reads GIF but does not write it): 256 colours, through giflib.
#include <QString>

class QImage;

bool gravarGif(const QImage& imagem, const QString& arquivo, QString* erro);
