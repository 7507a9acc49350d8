#pragma once
// What other modules call to print receipts and thermal texts.
#include "base/Dinheiro.h"

#include <QString>
#include <optional>

class QWidget;

// The payment receipt of receivable `codigoReceber` on the thermal printer of `origem`
// ("receber" when receiving and from the browser; empty for the editor's reprint). True when
// it was printed; false when the clerk closed the window or the data could not be read (said).
bool imprimirReciboReceber(QWidget* pai, int codigoReceber, const QString& formaPagamento, const QString& valorPago,
    const QString& origem);
// The payment receipt of what receivable `codigoReceber` has received so far (the browser's
// entry): refused with a message when nothing was received.
bool imprimirReciboRecebido(QWidget* pai, int codigoReceber, const QString& origem);
// A ready-made text (the cash closing summary) on the thermal printer of `origem`.
bool imprimirTextoTermico(QWidget* pai, const QString& texto, const QString& origem);

// What a caller already knows of an A4 receipt.
struct ReciboA4Dados {
    QString nome;
    QString docFin;
    Dinheiro valor;
    QString referente;
};
// The A4 receipt dialog, empty (the generator's "Gerar Recibo") or pre-filled.
void abrirReciboA4(QWidget* pai, const std::optional<ReciboA4Dados>& dados = std::nullopt);
// Pre-filled from a receivable: its client's name and document, its notes and the amount
// received (`valor` when the caller has just received it; otherwise what the instalment has
// received so far). Nothing received: refused with a message.
void abrirReciboA4DoReceber(QWidget* pai, int codigoReceber, const std::optional<Dinheiro>& valor = std::nullopt);
