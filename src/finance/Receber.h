#pragma once
// Receiving instalments (and, mirrored, paying them): the late interest, one instalment received
// in part or in full, and one amount from a client spread over the client's pending instalments
// oldest first. Each receipt is one transaction: the rows locked and re-read inside it, the
// received amount added as an increment, and one cash book entry through the cash writer.
#include "base/Dinheiro.h"
#include "db/ConsultaSql.h"
#include "finance/Parcelas.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

class Transacao;

// Late interest on what is still owed: owed x monthly rate % / 30,5 x whole days past the due
// date, rounded to the cent. Nothing when not late or the rate is 0 or less.
Dinheiro jurosAtraso(const Dinheiro& devido, const Dinheiro& taxaMensal, const QDate& vencimento, const QDate& hoje);
// The interest proposed on an instalment today: on what is still owed, from the later of its due
// date and its last receipt (a receipt already settled the days before it).
Dinheiro jurosPropostos(const ParcelaGravada& p, const Dinheiro& taxaMensal, const QDate& hoje);
// The monthly rate of the settings (formVendasNova_JUROS_ATRASOS, created with "0" when missing);
// 0 when it is 0 or less or does not read as a number.
Dinheiro taxaJurosAtraso();

// "Esta conta já foi recebida. Se tiver algum dado errado edite-a!" (or "paga")
QString textoJaRecebida(const TabelaParcelas& tab);
// "O valor a receber deve ser igual ou menor que o valor da dívida!" (or "a pagar")
QString textoMaiorQueDivida(const TabelaParcelas& tab = tabelaReceber());

// Why a receipt did not happen: refused by a rule (permission, already received, more than the
// debt, amounts) is shown as a warning; anything else is a database failure.
struct FalhaRecebimento {
    QString texto;
    bool recusa = false;
};

struct Recebimento {
    int parcela = 0;           // the instalment's code
    Dinheiro valor, juros;     // amount of the debt received, and interest on top of it
    QString formaPagamento = QStringLiteral("DINHEIRO");
    QDateTime quando;          // invalid: now
    int funcionario = 0;       // who pays: the cash entry's employee on the payables side
};
struct ResultadoRecebimento {
    int lancamento = 0;        // the cash book entry
    int parceiro = 0;          // the instalment's client (or supplier)
    Dinheiro devidoAntes, restante, custo, comissao;
    bool quitada = false;      // nothing is owed on it any more
};
// Receives one instalment inside `t`: the row locked and re-read; the amount must be above 0 and
// at most what is owed, the interest 0 or more. The interest counts into what was received only
// when the receipt settles the instalment. Cost and commission go to the cash entry in
// proportion to the amount; the entry's employee is the instalment's (payables: who pays).
std::optional<ResultadoRecebimento> receberParcela(Transacao& t, const TabelaParcelas& tab, const Recebimento& r,
    FalhaRecebimento* falha);
// The clerk's operation: `funcionario`'s permission, then one transaction (retried on conflicts).
std::optional<ResultadoRecebimento> realizarRecebimento(const TabelaParcelas& tab, const Recebimento& r, int funcionario,
    FalhaRecebimento* falha, const QString& conexao = QString());

// What a client (or supplier) owes: only instalments still owed count, each by what is still owed
// on it (an instalment received with interest above its total does not lower the others).
struct DebitoParceiro {
    Dinheiro devido, total, custo, comissao; // sums over the pending instalments
    int parcelas = 0;
};
std::optional<DebitoParceiro> debitoParceiro(Transacao& t, const TabelaParcelas& tab, int parceiro, QString* erro);
std::optional<DebitoParceiro> debitoParceiro(const TabelaParcelas& tab, int parceiro, QString* erro = nullptr,
    const QString& conexao = QString());

struct Credito {
    int parcela = 0;
    Dinheiro valor;
    bool quitada = false;
};
// Credits `valor` to the client's pending instalments, oldest code first, each row locked and
// re-read before it is written; refuses (nothing) when it is more than the client owes or not
// above 0. The building block of per-client receiving and of the return at the counter.
std::optional<QList<Credito>> creditarParcelas(Transacao& t, const TabelaParcelas& tab, int parceiro,
    const Dinheiro& valor, const QDateTime& quando, FalhaRecebimento* falha);

struct RecebimentoParceiro {
    int parceiro = 0;
    Dinheiro valor, juros;
    QString formaPagamento, conta, documento, obs;
    int funcionario = 0; // who receives: the cash entry's employee
    QDateTime quando;    // invalid: now
};
struct ResultadoRecebimentoParceiro {
    int lancamento = 0;
    QList<Credito> creditos;
    Dinheiro custo, comissao, restante;
};
// One amount from one client: permission, the spread and one cash book entry, all in one
// transaction. The interest goes to the cash entry only.
std::optional<ResultadoRecebimentoParceiro> receberDoParceiro(const TabelaParcelas& tab, const RecebimentoParceiro& r,
    FalhaRecebimento* falha, const QString& conexao = QString());

// "O valor a receber deve ser menor ou igual ao valor da dívida." (or "a pagar")
QString textoMaiorQueDividaCliente(const TabelaParcelas& tab = tabelaReceber());

// The client's pending instalments for the per-client grid, newest first.
ConsultaSql consultaPendentesParceiro(const TabelaParcelas& tab, int parceiro);
