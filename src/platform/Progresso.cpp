#include "platform/Progresso.h"

#include "platform/Plataforma.h"

TarefaLonga::TarefaLonga(const QString& titulo, bool cancelavel) : m_p(plataforma().progresso)
{
    if (m_p)
        m_p->iniciar(titulo, cancelavel);
}

TarefaLonga::~TarefaLonga()
{
    if (m_p)
        m_p->terminar();
}

bool TarefaLonga::passo(int feito, int total, const QString& texto)
{
    m_feito = feito;
    m_total = total;
    if (!m_p)
        return true;
    m_p->avancar(feito, total, texto);
    return !m_p->cancelamentoPedido();
}

bool TarefaLonga::texto(const QString& texto) { return passo(m_feito, m_total, texto); }

void TarefaLonga::permitirCancelar(bool permitir)
{
    if (m_p)
        m_p->permitirCancelar(permitir);
}

bool TarefaLonga::cancelado() const { return m_p && m_p->cancelamentoPedido(); }
