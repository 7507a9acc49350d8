/*
 * Writes a QImage to a GIF file with giflib. The picture is reduced to an 8-bit indexed image and
 * its palette is padded to a 256-entry colour map. It is then written as one screen holding one
 * non-interlaced image, row by row. On any failure the giflib error text goes to erro and false is
 * returned.
 */
#include "documents/relatorio/GravarGif.h"

#include <QFile>
#include <QImage>
#include <gif_lib.h>

bool gravarGif(const QImage& imagem, const QString& arquivo, QString* erro)
{
    // Report pages are mostly text on white: a fixed palette with dithering keeps them readable.
    const QImage img = imagem.convertToFormat(QImage::Format_Indexed8, Qt::DiffuseDither);
    QList<QRgb> cores = img.colorTable();
    cores.resize(256, qRgb(255, 255, 255)); // giflib wants a power of two
    ColorMapObject* mapa = GifMakeMapObject(256, nullptr);
    if (!mapa) {
        if (erro)
            *erro = QStringLiteral("memória insuficiente");
        return false;
    }
    for (int i = 0; i < 256; ++i)
        mapa->Colors[i] = GifColorType{GifByteType(qRed(cores[i])), GifByteType(qGreen(cores[i])), GifByteType(qBlue(cores[i]))};
    int codigo = 0;
    const QByteArray nome = QFile::encodeName(arquivo);
    GifFileType* gif = EGifOpenFileName(nome.constData(), false, &codigo);
    // Each step runs only while the previous ones succeeded, and row writing stops at the first
    // failed line.
    bool ok = gif != nullptr;
    if (ok)
        ok = EGifPutScreenDesc(gif, img.width(), img.height(), 8, 0, mapa) == GIF_OK
            && EGifPutImageDesc(gif, 0, 0, img.width(), img.height(), false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < img.height(); ++y)
        ok = EGifPutLine(gif, const_cast<GifPixelType*>(img.constScanLine(y)), img.width()) == GIF_OK;
    if (gif) {
        // The file is closed even after a failure. A close error replaces the code only when
        // everything before it had succeeded, so the first error is the one reported.
        if (!ok)
            codigo = gif->Error;
        int fechar = 0;
        if (EGifCloseFile(gif, &fechar) != GIF_OK && ok) {
            ok = false;
            codigo = fechar;
        }
    }
    // The colour map is freed after the file is closed, on every path past its creation.
    GifFreeMapObject(mapa);
    if (!ok && erro)
        *erro = QString::fromUtf8(GifErrorString(codigo));
    return ok;
}
