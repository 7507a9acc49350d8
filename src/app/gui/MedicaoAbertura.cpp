/*
 * Measures start-up time and peak memory for benchmarks. An application-wide event filter waits
 * for the first Show event of a login window, prints the elapsed milliseconds and the VmHWM
 * figure, then ends the process. Installing does nothing unless VV_MEDIR_ABERTURA is exactly "1"
 * and a QCoreApplication already exists.
 */
#include "app/gui/MedicaoAbertura.h"

#include "security/gui/uModuloLogin.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>

#include <cstdio>
#include <cstdlib>

qint64 picoMemoriaResidenteKiB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& linha : f.readAll().split('\n'))
        if (linha.startsWith("VmHWM:"))
            return linha.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

namespace {
class Medidor final : public QObject {
public:
    // Parented to the application object, so the filter lives as long as the application.
    explicit Medidor(const QElapsedTimer& desde) : QObject(QCoreApplication::instance()), m_desde(desde) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show && qobject_cast<TformModuloLogin*>(o)) {
            std::printf("ABERTURA %lld ms %lld KiB\n", static_cast<long long>(m_desde.elapsed()),
                static_cast<long long>(picoMemoriaResidenteKiB()));
            std::fflush(stdout);
            // Nothing else may run: no exit backup, no question, no engine shutdown to wait for.
            std::_Exit(0);
        }
        return false;
    }

private:
    QElapsedTimer m_desde;
};
} // namespace

void instalarMedicaoAbertura(const QElapsedTimer& desdeMain)
{
    if (qEnvironmentVariable("VV_MEDIR_ABERTURA") != QStringLiteral("1") || !QCoreApplication::instance())
        return;
    QCoreApplication::instance()->installEventFilter(new Medidor(desdeMain));
}
