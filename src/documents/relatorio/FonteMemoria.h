/*
 * An in-memory FonteDados filled row by row with adicionar, whose values line up with the field
 * order given to the constructor.
 */
#pragma once
// Rows kept in memory (benchmarks, generated lists): same contract as a live dataset.
#include "documents/relatorio/FonteDados.h"

#include <QHash>
#include <QVector>

class FonteMemoria final : public FonteDados {
public:
    explicit FonteMemoria(const QStringList& campos);
    void adicionar(const QVariantList& linha);
    void setFormato(const QString& campo, Formato f, int digitos = 0);
    // The row is stored unchecked and clamped by linhaAtual.
    void setLinhaAtual(int linha) { m_atual = linha; }

    QStringList campos() const override { return m_campos; }
    bool temCampo(const QString& campo) const override;
    int quantidade() const override { return int(m_linhas.size()); }
    int linhaAtual() const override;
    QVariant valor(int linha, const QString& campo) const override;
    QString textoExibicao(int linha, const QString& campo) const override;
    Formato formato(const QString& campo) const override;

private:
    int indice(const QString& campo) const;
    QStringList m_campos;
    QHash<QString, int> m_indices;
    QVector<QVariantList> m_linhas;
    // Keyed by upper-cased field name: the format and the number of digits passed to
    // formatarValor.
    QHash<QString, QPair<Formato, int>> m_formatos;
    int m_atual = 0;
};
