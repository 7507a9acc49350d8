/*
 * Asks the platform's file dialog for an image and converts the chosen file with fotoParaGravar.
 * On success it shows a scaled copy in the target label and returns the converted bytes.
 */
#include "registries/gui/EscolherFoto.h"

#include "platform/Plataforma.h"
#include "registries/Clientes.h"

#include <QFile>
#include <QLabel>
#include <QPixmap>

std::optional<QByteArray> escolherFoto(const QString& tituloDialogo, const QString& legendaMensagem,
    const QString& primeiraLinhaErro, QLabel* alvo)
{
    const QString arquivo = plataforma().dialogos->abrirArquivo(tituloDialogo, QString(),
        QStringLiteral("Imagens (*.jpg *.jpeg *.png *.bmp)"));
    // An empty path means the dialog was closed without a choice.
    if (arquivo.isEmpty() || !QFile::exists(arquivo))
        return std::nullopt;
    QFile f(arquivo);
    QString erro;
    // A file that cannot be opened also gives empty bytes. The message then uses the conversion's
    // error when there is one, or else the file's own error text.
    const QByteArray jpeg = f.open(QIODevice::ReadOnly) ? fotoParaGravar(f.readAll(), &erro) : QByteArray();
    if (jpeg.isEmpty()) {
        mensagem(Icone::Erro, legendaMensagem, textoErroTecnico(primeiraLinhaErro, erro.isEmpty() ? f.errorString() : erro));
        return std::nullopt;
    }
    QPixmap px;
    px.loadFromData(jpeg);
    alvo->setPixmap(px.scaled(alvo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return jpeg;
}
