/*
 * Forwards each query to the Dataset held through a QPointer. Once that Dataset is destroyed,
 * every method returns an empty answer. An inactive dataset reports no rows and no current row,
 * yet values still pass through.
 */
#include "documents/relatorio/FonteDataset.h"

QStringList FonteDataset::campos() const { return m_ds ? m_ds->campos() : QStringList(); }

bool FonteDataset::temCampo(const QString& campo) const { return m_ds && m_ds->temCampo(campo); }

int FonteDataset::quantidade() const { return m_ds && m_ds->ativo() ? m_ds->quantidade() : 0; }

int FonteDataset::linhaAtual() const { return m_ds && m_ds->ativo() ? m_ds->linhaAtual() : -1; }

QVariant FonteDataset::valor(int linha, const QString& campo) const
{
    return m_ds ? m_ds->valor(linha, campo) : QVariant();
}

QString FonteDataset::textoExibicao(int linha, const QString& campo) const
{
    return m_ds ? m_ds->textoExibicao(linha, campo) : QString();
}

Formato FonteDataset::formato(const QString& campo) const { return m_ds ? m_ds->formato(campo) : Formato::Nenhum; }
