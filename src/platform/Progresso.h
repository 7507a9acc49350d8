#pragma once
// Progress of a long task (backup, restore, import, export). Rules report their steps through a
// TarefaLonga and poll it for a stop request; the gui library shows a dialog, tests record the
// steps and ask to stop where they want. No widgets here.
#include <QString>

class IProgresso {
public:
    virtual ~IProgresso() = default;
    // A task begins. Tasks nest (the check of a backup runs inside the backup on exit): the inner
    // one shows in the outer one's dialog, and can be stopped only if every open one can.
    virtual void iniciar(const QString& titulo, bool cancelavel) = 0;
    // Where the innermost task stands: feito of total (total 0: not known yet) and what it is
    // doing now (empty: keep the last text). Also the moment to keep the screen alive.
    virtual void avancar(int feito, int total, const QString& texto) = 0;
    // Past this point stopping is no longer safe (restore: the swap of the files).
    virtual void permitirCancelar(bool permitir) = 0;
    // True once the user asked to stop and stopping is allowed.
    virtual bool cancelamentoPedido() = 0;
    virtual void terminar() = 0;
};

// One task's handle, ended when it goes out of scope.
class TarefaLonga {
public:
    explicit TarefaLonga(const QString& titulo, bool cancelavel = true);
    ~TarefaLonga();
    TarefaLonga(const TarefaLonga&) = delete;
    TarefaLonga& operator=(const TarefaLonga&) = delete;

    // Reports a step; false when the user asked to stop (the caller cleans up and returns).
    bool passo(int feito, int total, const QString& texto = QString());
    // A text without a new step (total unchanged); false as above.
    bool texto(const QString& texto);
    void permitirCancelar(bool permitir);
    bool cancelado() const;
    // The last step reported.
    int feito() const { return m_feito; }
    int total() const { return m_total; }

private:
    IProgresso* m_p;
    int m_feito = 0, m_total = 0;
};
