/*
 * Stores rows as value lists by column position, with field names upper-cased when stored and at
 * each lookup so case never matters. A repeated name resolves to its last position. Formats are
 * kept per field, default to Nenhum with 0 digits, and decide textoExibicao.
 */
#include "documents/relatorio/FonteMemoria.h"

#include "documents/relatorio/FormatarValor.h"

FonteMemoria::FonteMemoria(const QStringList& campos)
{
    for (const QString& c : campos) {
        m_indices.insert(c.toUpper(), int(m_campos.size()));
        m_campos << c.toUpper();
    }
}

void FonteMemoria::adicionar(const QVariantList& linha) { m_linhas.push_back(linha); }

void FonteMemoria::setFormato(const QString& campo, Formato f, int digitos)
{
    m_formatos.insert(campo.toUpper(), {f, digitos});
}

int FonteMemoria::indice(const QString& campo) const { return m_indices.value(campo.toUpper(), -1); }

bool FonteMemoria::temCampo(const QString& campo) const { return indice(campo) >= 0; }

// Clamps the stored row at read time: 10 with 3 rows gives 2, and a negative value gives 0.
int FonteMemoria::linhaAtual() const { return m_linhas.isEmpty() ? -1 : qBound(0, m_atual, quantidade() - 1); }

QVariant FonteMemoria::valor(int linha, const QString& campo) const
{
    const int i = indice(campo);
    // An unknown field or out-of-range row gives null, and a row shorter than the field list gives
    // an invalid value.
    if (i < 0 || linha < 0 || linha >= quantidade())
        return {};
    return m_linhas[linha].value(i);
}

QString FonteMemoria::textoExibicao(int linha, const QString& campo) const
{
    const auto f = m_formatos.value(campo.toUpper(), {Formato::Nenhum, 0});
    return formatarValor(valor(linha, campo), f.first, f.second);
}

Formato FonteMemoria::formato(const QString& campo) const
{
    return m_formatos.value(campo.toUpper(), {Formato::Nenhum, 0}).first;
}
