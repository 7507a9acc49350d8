/*
 * Keeps a stack of open tasks, each with its title and whether it may be cancelled, next to flat
 * records of every task begun and every step taken. iniciar pushes onto the stack and terminar
 * pops from it. avancar records the step under the innermost title and raises pedido when the step
 * count or the predicate matches. cancelamentoPedido reports a stop only while every open task
 * allows one, and sets atendido when it does.
 */
#include "support/ProgressoTeste.h"

void ProgressoTeste::iniciar(const QString& titulo, bool cancelavel)
{
    tarefas << titulo;
    m_titulos << titulo;
    m_cancelaveis << cancelavel;
}

void ProgressoTeste::avancar(int feito, int total, const QString& texto)
{
    const QString tarefa = m_titulos.isEmpty() ? QString() : m_titulos.last();
    // A repeat with the same numbers and no text is dropped: two calls of avancar(3, 10, "")
    // record a single step.
    if (texto.isEmpty() && !passos.isEmpty() && passos.last().tarefa == tarefa && passos.last().feito == feito
        && passos.last().total == total)
        return;
    passos << PassoRegistrado{tarefa, feito, total, texto, podeCancelar()};
    // passos counts the steps of all tasks since the last limpar. With cancelarNoPasso = 2, the
    // stop is asked for at the second recorded step, whichever task recorded it.
    if ((cancelarNoPasso > 0 && passos.size() == cancelarNoPasso) || (cancelarQuando && cancelarQuando(passos.last())))
        pedido = true;
}

void ProgressoTeste::permitirCancelar(bool permitir)
{
    if (!m_cancelaveis.isEmpty())
        m_cancelaveis.last() = permitir;
}

bool ProgressoTeste::cancelamentoPedido()
{
    // A single open task that refuses cancelling hides the request, and pedido stays raised.
    const bool sim = pedido && podeCancelar();
    atendido = atendido || sim;
    return sim;
}

void ProgressoTeste::terminar()
{
    if (m_titulos.isEmpty())
        return;
    m_titulos.removeLast();
    m_cancelaveis.removeLast();
    // pedido survives while outer tasks remain open.
    if (m_titulos.isEmpty())
        pedido = false; // the next task starts afresh
}

QList<PassoRegistrado> ProgressoTeste::passosDe(const QString& tarefa) const
{
    QList<PassoRegistrado> r;
    for (const PassoRegistrado& p : passos)
        if (p.tarefa == tarefa)
            r << p;
    return r;
}

// The stack of open tasks is left as it is.
void ProgressoTeste::limpar()
{
    tarefas.clear();
    passos.clear();
    pedido = atendido = false;
    cancelarNoPasso = 0;
    cancelarQuando = nullptr;
}

bool ProgressoTeste::podeCancelar() const
{
    if (m_cancelaveis.isEmpty())
        return false;
    for (bool c : m_cancelaveis)
        if (!c)
            return false;
    return true;
}
