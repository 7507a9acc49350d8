/*
 * Turns signals into a call on the event loop. The handler writes one byte to one end of a socket
 * pair. A QSocketNotifier on the other end reads it and calls the stored callback in the main
 * thread, where closing the window is allowed.
 */
#include "app/gui/EncerramentoPorSinal.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int g_par[2] = {-1, -1};
std::function<void()> g_aoReceber;

void tratar(int)
{
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_par[0], &c, 1); // only async-signal-safe work here
}
} // namespace

void instalarEncerramentoPorSinal(std::function<void()> aoReceber)
{
    g_aoReceber = std::move(aoReceber);
    // The pair and its notifier are made only once. Later calls just replace the callback and
    // reinstall the handlers. If socketpair fails, the handlers are left untouched.
    if (g_par[0] < 0) {
        if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_par) != 0)
            return;
        auto* aviso = new QSocketNotifier(g_par[1], QSocketNotifier::Read, QCoreApplication::instance());
        QObject::connect(aviso, &QSocketNotifier::activated, aviso, [](QSocketDescriptor, QSocketNotifier::Type) {
            char c;
            // Reads one byte per activation; bytes still pending trigger another activation.
            [[maybe_unused]] const ssize_t n = ::read(g_par[1], &c, 1);
            if (g_aoReceber)
                g_aoReceber();
        });
    }
    struct sigaction acao {};
    acao.sa_handler = tratar;
    sigemptyset(&acao.sa_mask);
    // SA_RESTART makes system calls interrupted by the signal resume instead of failing.
    acao.sa_flags = SA_RESTART;
    for (int sinal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(sinal, &acao, nullptr);
}

void removerEncerramentoPorSinal()
{
    g_aoReceber = nullptr;
    struct sigaction acao {};
    acao.sa_handler = SIG_DFL;
    sigemptyset(&acao.sa_mask);
    for (int sinal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(sinal, &acao, nullptr);
}
