/*
 * Keeps one process-wide hook set, made on first use with only encerrarPrograma filled;
 * ganchosReiniciar overwrites it with a fresh default.
 */
#include "platform/Ganchos.h"

#include <QCoreApplication>

namespace {
Ganchos padrao()
{
    Ganchos g;
    g.encerrarPrograma = [] {
        if (QCoreApplication::instance())
            QCoreApplication::exit(0);
    };
    return g;
}
} // namespace

Ganchos& ganchos()
{
    static Ganchos g = padrao();
    return g;
}

void ganchosReiniciar() { ganchos() = padrao(); }
