#pragma once
// What is still to be received and still to be paid on instalments due in a span of dates, and
// what is left when the second is taken from the first.
#include "base/Dinheiro.h"

#include <QDate>
#include <QString>
#include <optional>

struct BalancoReceberPagar {
    Dinheiro receber, pagar;
    Dinheiro lucro() const { return receber - pagar; }
};

// Both bounds inclusive; each instalment counts with what is still owed on it (a NULL received
// or paid amount counts as nothing yet), settled ones not at all.
std::optional<BalancoReceberPagar> balancoReceberPagar(const QDate& inicio, const QDate& fim, QString* erro = nullptr,
    const QString& conexao = QString());
