#pragma once
// A live view of a shared Dataset: whatever rows, order and current row it holds right now.
#include "documents/relatorio/FonteDados.h"

#include <QPointer>

class FonteDataset final : public FonteDados {
public:
    explicit FonteDataset(Dataset* dataset) : m_ds(dataset) {}
    QStringList campos() const override;
    bool temCampo(const QString& campo) const override;
    int quantidade() const override;
    int linhaAtual() const override;
    QVariant valor(int linha, const QString& campo) const override;
    QString textoExibicao(int linha, const QString& campo) const override;
    Formato formato(const QString& campo) const override;
    Dataset* dataset() const { return m_ds; }

private:
    QPointer<Dataset> m_ds;
};
