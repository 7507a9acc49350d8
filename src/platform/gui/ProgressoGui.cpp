/*
 * Implements the long-task progress dialog, driven by nested calls: iniciar pushes a task and
 * terminar pops one. The dialog appears only when avancar runs after the delay, measured from when
 * the outermost task began. While shown, it is application-modal and its title follows the
 * innermost task. Cancelar appears only when every task on the stack allows cancelling. A click
 * only sets a flag that the running task reads through cancelamentoPedido. The dialog is destroyed
 * when the last task ends.
 */
#include "platform/gui/ProgressoGui.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

namespace {
// Esc and the close box mean "Cancelar" when it is on offer, and nothing otherwise: the task
// decides when it ends.
class JanelaProgresso final : public QDialog {
public:
    // Esc (through reject), the close box and the button all end up in this callback, which alone
    // decides whether anything happens.
    JanelaProgresso(QWidget* pai, std::function<void()> aoCancelar) : QDialog(pai), m_aoCancelar(std::move(aoCancelar)) {}
    void reject() override { m_aoCancelar(); }

protected:
    void closeEvent(QCloseEvent* e) override
    {
        // The close is ignored so the dialog stays up; only terminar removes it.
        e->ignore();
        m_aoCancelar();
    }

private:
    std::function<void()> m_aoCancelar;
};

QWidget* janelaAtiva()
{
    QWidget* w = QApplication::activeModalWidget();
    return w ? w : QApplication::activeWindow();
}
} // namespace

ProgressoGui::ProgressoGui(int atrasoMs) : m_atraso(atrasoMs) {}

// m_dialogo is a QPointer, so deleting it is harmless when no dialog was ever shown.
ProgressoGui::~ProgressoGui() { delete m_dialogo; }

void ProgressoGui::iniciar(const QString& titulo, bool cancelavel)
{
    // Timers and the cancel flag reset only for the outermost task. A nested task neither restarts
    // the delay nor clears a pending request.
    if (m_tarefas.isEmpty()) {
        m_inicio.start();
        m_ultimaPintura.start();
        m_pedido = false;
    }
    m_tarefas << Tarefa{titulo, cancelavel};
    // The counters reset for each task, so the bar never shows the previous task's numbers.
    m_feito = m_total = 0;
    m_texto.clear();
    if (m_dialogo)
        atualizar();
}

void ProgressoGui::avancar(int feito, int total, const QString& texto)
{
    if (m_tarefas.isEmpty())
        return;
    m_feito = feito;
    m_total = total;
    if (!texto.isEmpty())
        m_texto = texto;
    // The dialog is created only here, so a task that never reports progress never shows it.
    if (!m_dialogo && m_inicio.elapsed() >= m_atraso)
        mostrar();
    // Painting on every step would slow a quick loop down: a few times a second is enough.
    if (m_ultimaPintura.elapsed() < 40 && !(total > 0 && feito >= total))
        return;
    m_ultimaPintura.restart();
    if (m_dialogo) {
        atualizar();
        // The dialog is modal: the clerk reaches only its button, the rest just repaints.
        QCoreApplication::processEvents();
    } else {
        // With no dialog, user input is held back, so clicks and keys cannot reach the windows in
        // the middle of the task.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

void ProgressoGui::permitirCancelar(bool permitir)
{
    if (m_tarefas.isEmpty())
        return;
    // Changes the permission of the innermost task only.
    m_tarefas.last().cancelavel = permitir;
    if (m_dialogo)
        atualizar();
}

// A request counts only while every task still allows cancelling. permitirCancelar(false) hides a
// pending request without clearing it.
bool ProgressoGui::cancelamentoPedido() { return m_pedido && podeCancelar(); }

void ProgressoGui::terminar()
{
    if (m_tarefas.isEmpty())
        return;
    m_tarefas.removeLast();
    if (!m_tarefas.isEmpty()) {
        if (m_dialogo)
            atualizar();
        return;
    }
    m_pedido = false;
    m_inicio.invalidate();
    // Deleting the dialog also destroys its child widgets. m_cancelar is nulled so the cancel
    // callback's check sees that there is no button.
    delete m_dialogo;
    m_cancelar = nullptr;
}

bool ProgressoGui::podeCancelar() const
{
    if (m_tarefas.isEmpty())
        return false;
    // One task that cannot be cancelled anywhere on the stack blocks cancelling, so an inner step
    // that must not be interrupted also protects the outer task.
    for (const Tarefa& t : m_tarefas)
        if (!t.cancelavel)
            return false;
    return true;
}

void ProgressoGui::mostrar()
{
    auto* d = new JanelaProgresso(janelaAtiva(), [this] {
        // The request is ignored when cancelling is not offered, has already been requested, or
        // has no button. This is also why Esc then does nothing.
        if (podeCancelar() && !m_pedido && m_cancelar) {
            m_pedido = true;
            m_cancelar->setEnabled(false);
            m_cancelar->setText(QStringLiteral("Cancelando..."));
        }
    });
    d->setObjectName(QStringLiteral("formProgresso"));
    d->setWindowModality(Qt::ApplicationModal);
    d->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    d->setMinimumWidth(460);
    m_rotuloTitulo = new QLabel(d);
    QFont negrito = m_rotuloTitulo->font();
    negrito.setBold(true);
    m_rotuloTitulo->setFont(negrito);
    m_rotuloTexto = new QLabel(d);
    m_rotuloTexto->setObjectName(QStringLiteral("lblProgresso"));
    m_rotuloTexto->setWordWrap(true);
    m_rotuloTexto->setMinimumHeight(m_rotuloTexto->fontMetrics().height() * 2);
    m_barra = new QProgressBar(d);
    m_barra->setObjectName(QStringLiteral("barraProgresso"));
    m_cancelar = new QPushButton(QStringLiteral("Cancelar"), d);
    m_cancelar->setObjectName(QStringLiteral("btnCancelar"));
    // Without auto-default, Enter pressed in the dialog does not trigger Cancelar.
    m_cancelar->setAutoDefault(false);
    // Clicks go through reject, so the button and Esc share one callback.
    QObject::connect(m_cancelar, &QPushButton::clicked, d, &QDialog::reject);
    auto* l = new QVBoxLayout(d);
    l->addWidget(m_rotuloTitulo);
    l->addWidget(m_rotuloTexto);
    l->addWidget(m_barra);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(m_cancelar);
    l->addLayout(botoes);
    m_dialogo = d;
    atualizar();
    d->show();
}

void ProgressoGui::atualizar()
{
    const QString titulo = m_tarefas.isEmpty() ? QString() : m_tarefas.last().titulo;
    m_dialogo->setWindowTitle(titulo);
    m_rotuloTitulo->setText(titulo);
    m_rotuloTexto->setText(m_texto);
    // Unknown total: the bar just moves.
    m_barra->setRange(0, qMax(0, m_total));
    if (m_total > 0)
        m_barra->setValue(qBound(0, m_feito, m_total));
    // A pending request keeps its "Cancelando..." until the task stops.
    m_cancelar->setVisible(podeCancelar());
}
