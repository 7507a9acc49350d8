#pragma once
// The progress dialog of long tasks: appears when a task lasts longer than a moment, shows what
// is being done, keeps the windows painted and offers "Cancelar" while stopping is safe.
#include "platform/Progresso.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QList>
#include <QPointer>

class QLabel;
class QProgressBar;
class QPushButton;

class ProgressoGui final : public IProgresso {
public:
    // The dialog shows once a task has run for atrasoMs.
    explicit ProgressoGui(int atrasoMs = 700);
    ~ProgressoGui() override;

    void iniciar(const QString& titulo, bool cancelavel) override;
    void avancar(int feito, int total, const QString& texto) override;
    void permitirCancelar(bool permitir) override;
    bool cancelamentoPedido() override;
    void terminar() override;

    // The dialog while it is on screen (tests look at it).
    QDialog* dialogo() const { return m_dialogo; }
    QPushButton* botaoCancelar() const { return m_cancelar; }

private:
    bool podeCancelar() const;
    void mostrar();
    void atualizar();

    struct Tarefa {
        QString titulo;
        bool cancelavel;
    };
    QList<Tarefa> m_tarefas;
    int m_atraso;
    bool m_pedido = false;
    int m_feito = 0, m_total = 0;
    QString m_texto;
    QElapsedTimer m_inicio, m_ultimaPintura;
    QPointer<QDialog> m_dialogo;
    QLabel* m_rotuloTitulo = nullptr;
    QLabel* m_rotuloTexto = nullptr;
    QProgressBar* m_barra = nullptr;
    QPushButton* m_cancelar = nullptr;
};
