#pragma once
// Picks a picture file and turns it into the 200 px JPEG the records store, showing it in `alvo`.
#include <QByteArray>
#include <QString>
#include <optional>

class QLabel;

// Nothing when the clerk gives up or the file is not a picture (the error message is shown then).
std::optional<QByteArray> escolherFoto(const QString& tituloDialogo, const QString& legendaMensagem,
    const QString& primeiraLinhaErro, QLabel* alvo);
