#pragma once
// The payment receipt ("RECIBO DE PAGAMENTO") for a thermal printer of W columns, and what it
// reads from the database: the receivable's client and what that client still owes.
#include "base/Dinheiro.h"

#include <QDateTime>
#include <QString>
#include <optional>

// The five receipt fields each caller fills for every receipt.
struct DadosReciboReceber {
    QString cliente;        // payer name
    QString documento;      // "CPF: ..." / "CPNJ: ..." or empty
    QString formaPagamento;
    QString valorPago;      // as the caller shows it
    QString totalRestante;  // empty: no "Total Restante" line
};

// The issuer's side: the store's company record, who served, the program and when.
struct EmissorRecibo {
    QString nome, logradouro, numero, bairro, cep, cidade, estado, telefone;
    QString atendente;
    QString programa;  // display name + " " + file version
    QString site;      // the maker's web address, last line
    QDateTime impressoEm;
};

QString funcaoGerarImpressaoReceberRecibo(int colunas, const QString& tipo, const DadosReciboReceber& dados,
    const EmissorRecibo& emissor);

// The document line from a CLI_DOC_FIN: 11 digits "CPF: 999.999.999-99", 14 digits
// "CPNJ: 99.999.999/9999-99", anything else empty.
QString documentoReciboCliente(const QString& docFin);

// Client name, document line and the client's remaining debt for the receivable `codigoReceber`
// (main connection). The remaining debt adds, per instalment, only what is still owed: an
// instalment settled with interest counts as 0, not as a negative amount. A receivable without
// a client counts only itself. Nothing (with *erro) when the receivable is gone or the read fails.
std::optional<DadosReciboReceber> lerDadosReciboReceber(int codigoReceber, const QString& formaPagamento,
    const QString& valorPago, QString* erro);
// The company part of the issuer (first EMPRESA row; empty fields when there is none).
std::optional<EmissorRecibo> lerEmpresaRecibo(QString* erro);
// Whether the receivable has money received (a thermal receipt is offered only then).
std::optional<bool> receberTemValorRecebido(int codigoReceber, QString* erro);

// What a receipt made from a receivable states: its client, the amount received (never the
// instalment's total: a receipt is the client's proof of payment, a bill is not) and its notes.
struct ReciboDoReceber {
    QString nome;
    QString docFin;
    Dinheiro recebido;
    QString referente;
};
std::optional<ReciboDoReceber> lerReciboDoReceber(int codigoReceber, QString* erro);
// Said when a receipt is asked for an instalment with nothing received.
QString textoReciboSemRecebimento();
