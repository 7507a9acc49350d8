#pragma once
// The scripted progress: records every step of every long task and asks to stop where the test
// says, the way a clerk would press "Cancelar".
#include "platform/Progresso.h"

#include <QList>
#include <QStringList>
#include <functional>

struct PassoRegistrado {
    QString tarefa; // the innermost open task
    int feito = 0;
    int total = 0;
    QString texto;
    bool cancelavel = false; // whether "Cancelar" was on offer at this step
};

class ProgressoTeste final : public IProgresso {
public:
    void iniciar(const QString& titulo, bool cancelavel) override;
    void avancar(int feito, int total, const QString& texto) override;
    void permitirCancelar(bool permitir) override;
    bool cancelamentoPedido() override;
    void terminar() override;

    // Asks to stop at the n-th recorded step (1 = the first; 0 = never), or at the first step
    // the predicate accepts.
    int cancelarNoPasso = 0;
    std::function<bool(const PassoRegistrado&)> cancelarQuando;

    QStringList tarefas;           // titles, in the order they began
    QList<PassoRegistrado> passos; // steps that changed something (the idle ticks are left out)
    bool pedido = false;           // a stop was asked for in the current task
    bool atendido = false;         // ... and a task saw it while stopping was allowed
    int abertas() const { return int(m_cancelaveis.size()); }

    QList<PassoRegistrado> passosDe(const QString& tarefa) const;
    void limpar();

private:
    bool podeCancelar() const;
    QList<bool> m_cancelaveis;
    QStringList m_titulos;
};
