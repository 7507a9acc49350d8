#pragma once
// The counter's change calculator: the texts it shows for a sale and the amount handed over.
#include <QString>
#include <optional>

struct TrocoCalculado {
    QString troco;          // "R$7,50", "R$-7,50", "R$1.234,50"
    QString vendaRecebido;  // "R$50,00 - R$42,50"
};
// Nothing while either box is empty, zero or not a number.
std::optional<TrocoCalculado> calcularTroco(const QString& venda, const QString& recebido);
// The text a box holds once it loses the focus ("R$ 1234,50"); nothing when it is not a number.
// An empty box stays empty.
std::optional<QString> textoAoSairTroco(const QString& texto);
// The bare number a box holds while it has the focus.
QString textoAoEntrarTroco(const QString& texto);
