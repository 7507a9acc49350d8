/*
 * Turns SIGTERM, SIGINT and SIGHUP into a callback run on the main thread. The handler only sets a
 * flag and writes one byte into a socket pair; a socket notifier on the other end reads it and
 * runs the stored callback from the event loop. The pair and its notifier are made once and kept.
 * Install and remove only switch, through aplicar, between our handler and the default one.
 */
#include "platform/EncerramentoPorSinal.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int g_par[2] = {-1, -1};
std::function<void()> g_aoReceber;
volatile std::sig_atomic_t g_recebido = 0;
bool g_nosso = false;
std::atomic<bool> g_limitePermitido = false;

void tratar(int)
{
    // Only async-signal-safe work here.
    g_recebido = 1;
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_par[0], &c, 1);
}

void aplicar()
{
    struct sigaction acao {};
    acao.sa_handler = g_nosso ? tratar : SIG_DFL;
    sigemptyset(&acao.sa_mask);
    // SA_RESTART keeps system calls interrupted by our handler from failing with EINTR.
    acao.sa_flags = g_nosso ? SA_RESTART : 0;
    for (int sinal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(sinal, &acao, nullptr);
}
} // namespace

void instalarEncerramentoPorSinal(std::function<void()> aoReceber)
{
    g_aoReceber = std::move(aoReceber);
    if (g_par[0] < 0) {
        // If the pair cannot be made, nothing is installed and the signals keep their current
        // handlers.
        if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_par) != 0)
            return;
        auto* aviso = new QSocketNotifier(g_par[1], QSocketNotifier::Read, QCoreApplication::instance());
        QObject::connect(aviso, &QSocketNotifier::activated, aviso, [](QSocketDescriptor, QSocketNotifier::Type) {
            char c;
            [[maybe_unused]] const ssize_t n = ::read(g_par[1], &c, 1);
            if (g_aoReceber)
                g_aoReceber();
        });
    }
    g_nosso = true;
    aplicar();
}

void removerEncerramentoPorSinal()
{
    g_aoReceber = nullptr;
    g_nosso = false;
    aplicar();
}

void retomarSinaisEncerramento()
{
    // Before anything was installed the signals keep whatever they have (the command-line
    // options run without a window and end by default anyway).
    if (g_nosso || g_par[0] >= 0)
        aplicar();
}

bool sinalEncerramentoRecebido() { return g_recebido != 0; }

void esquecerSinalEncerramento() { g_recebido = 0; }

void permitirLimiteEncerramento() { g_limitePermitido = true; }

void limitarEncerramento(int segundos, int codigoSaida)
{
    if (!g_limitePermitido)
        return;
    std::thread([segundos, codigoSaida] {
        std::this_thread::sleep_for(std::chrono::seconds(segundos));
        // _Exit skips destructors and atexit handlers, so nothing stuck in teardown holds the
        // process past the deadline.
        std::_Exit(codigoSaida);
    }).detach();
}
