/*
 * Polls for windows that the code under test opens, one 10 ms timer per wait. Each timer stays in
 * a shared table until it finds its window or gives up. encerrarEsperasDeJanela empties that table
 * at the end of a case and fails every wait still pending. capturarSePedido saves a picture of a
 * widget only when VV_CAPTURAS names a folder.
 */
#include "support/JanelaTeste.h"

#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QPixmap>

namespace {
// Waits still running; the test environment fails the case on those left when it ends.
QHash<QTimer*, QString>& esperas()
{
    static QHash<QTimer*, QString> e;
    return e;
}

// The timer leaves the table before it is scheduled for deletion, so encerrarEsperasDeJanela never
// deletes a timer a second time. deleteLater is used because this runs inside the timer's own
// timeout slot.
void concluir(QTimer* t)
{
    esperas().remove(t);
    t->stop();
    t->deleteLater();
}
} // namespace

void esperarJanela(std::function<QWidget*()> procurar, std::function<void(QWidget*)> acao, const QString& oQue,
    int prazoMs)
{
    auto* t = new QTimer;
    t->setInterval(10);
    esperas().insert(t, oQue);
    QElapsedTimer relogio;
    relogio.start();
    // The captured copy of relogio keeps its start time, so every tick measures from the moment
    // the wait began.
    QObject::connect(t, &QTimer::timeout, t, [t, procurar, acao, oQue, prazoMs, relogio] {
        if (QWidget* w = procurar()) {
            // The timer stops before acao runs: acao may enter a nested event loop, and a timer
            // still running there would run acao again.
            concluir(t);
            QApplication::setActiveWindow(w);
            acao(w);
            return;
        }
        if (relogio.elapsed() <= prazoMs)
            return;
        concluir(t);
        QTest::qFail(qPrintable(QStringLiteral("A janela %1 não abriu em %2 ms").arg(oQue).arg(prazoMs)), __FILE__,
            __LINE__);
        // Closing the modal window that is in the way returns control from its exec(), so the case
        // can end.
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    t->start();
}

void quandoAbrirModal(std::function<void(QWidget*)> acao, int prazoMs)
{
    esperarJanela(
        [] () -> QWidget* {
            QWidget* w = QApplication::activeModalWidget();
            return w && w->isVisible() ? w : nullptr;
        },
        std::move(acao), QStringLiteral("modal"), prazoMs);
}

void encerrarEsperasDeJanela()
{
    // Works on a copy, because the table is emptied before the timers are deleted directly.
    const auto pendentes = esperas();
    esperas().clear();
    for (auto it = pendentes.begin(); it != pendentes.end(); ++it) {
        it.key()->stop();
        delete it.key();
        // A case that has already failed gets no further failure messages.
        if (!QTest::currentTestFailed())
            QTest::qFail(qPrintable(QStringLiteral("A janela %1 nunca abriu").arg(it.value())), __FILE__, __LINE__);
    }
}

void capturarSePedido(QWidget* w, const QString& nome)
{
    const QString pasta = qEnvironmentVariable("VV_CAPTURAS");
    if (pasta.isEmpty())
        return;
    QDir().mkpath(pasta);
    w->grab().save(QDir(pasta).filePath(nome + QStringLiteral(".png")));
}
