#pragma once
// The money side of the counter: confirming a rental (rental rows, the receivable "1/1" and/or
// the cash entry) and confirming a return (rentals marked returned, the client's instalments
// credited oldest first, one cash entry), each in one transaction. Here and not in store/
// because the cash writer and the receivable rules sit above the store's rules.
#include "base/Dinheiro.h"
#include "finance/Receber.h"
#include "store/Reservas.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

// How a rental's money is taken (the radio group's items).
enum class FormaRecebimento { NaDevolucao = 0, NaLocacao = 1, Parcial = 2 };

struct ItemLocacao {
    int filme = 0;
    Dinheiro valor; // the price copied when the film was added
};
// Sum of the list, to the cent.
Dinheiro totalLocacao(const QList<ItemLocacao>& itens);
// "Locação feita no dia dd/mm/yyyy pelo cliente: 00007 - NOME"
QString obsLocacao(const QDate& dia, int cliente, const QString& nome);
// "Recebimento na Devolução no dia dd/mm/yyyy do cliente: 00007 - NOME"
QString obsDevolucao(const QDate& dia, int cliente, const QString& nome);
// "ATENÇÃO: Valor parece inválido."
QString textoValorInvalido();
// "Informe o número do documento\n\nCaso não deseje utilizar este controle, coloque um símbolo "*"."
QString textoInformeDocumento();

// The rental dialog's fields as typed, for the checks made before anything is written.
struct CamposLocacao {
    int itens = 0;
    Dinheiro total;
    std::optional<FormaRecebimento> forma; // nothing: no choice made
    QString recebido, formaPagamento, conta, documento;
};
enum class CampoLocacao { Filme, Escolha, Recebido, FormaPagamento, Conta, Documento };
struct ErroLocacao {
    CampoLocacao campo;
    QString texto;
    bool informacao = false;
};
// The first failing check, in the dialog's order.
std::optional<ErroLocacao> validarLocacao(const CamposLocacao& c);

struct ConfirmacaoLocacao {
    int cliente = 0;
    QString clienteNome;
    QList<ItemLocacao> itens;
    QDate dtLocacao, dtDevolucao;
    FormaRecebimento forma = FormaRecebimento::NaDevolucao;
    Dinheiro recebido; // part payment
    QString formaPagamento = QStringLiteral("DINHEIRO"), conta = QStringLiteral("FILMES LOCADOS"),
            documento = QStringLiteral("*");
    int funcionario = 0;
    QDateTime quando; // invalid: now
};
struct ResultadoLocacao {
    QList<int> locacoes;
    int parcela = 0, lancamento = 0; // 0: none written
    FormaRecebimento forma = FormaRecebimento::NaDevolucao; // as booked
    Dinheiro total, recebido, aReceber;
};
// The part-payment rule applied to the list as it is now: paid >= total is paid now in full.
FormaRecebimento formaEfetiva(FormaRecebimento forma, const Dinheiro& recebido, const Dinheiro& total);
// One transaction: the films locked and recounted, one rental per film, then the money by the
// choice. A closed register (for choices 1 and 2) refuses with textoCaixaFechado().
std::optional<ResultadoLocacao> confirmarLocacao(const ConfirmacaoLocacao& c, QString* erro,
    const QString& conexao = QString());

// The return dialog's money fields as typed, checked before anything is written.
struct CamposDevolucao {
    int itens = 0;
    QString recebido, juros, formaPagamento, conta, documento;
    Dinheiro devido;
};
enum class CampoDevolucao { Lista, Recebido, Juros, FormaPagamento, Conta, Documento };
struct ErroDevolucao {
    CampoDevolucao campo;
    QString texto;
    bool informacao = false;
};
std::optional<ErroDevolucao> validarDevolucao(const CamposDevolucao& c);

struct ConfirmacaoDevolucao {
    int cliente = 0;
    QString clienteNome;
    QList<int> locacoes;
    Dinheiro recebido, juros; // nothing is booked unless recebido > 0
    QString formaPagamento = QStringLiteral("DINHEIRO"), conta = QStringLiteral("FILMES LOCADOS"),
            documento = QStringLiteral("*");
    int funcionario = 0;
    QDateTime quando;
    int diasReserva = 2; // how long a copy that a waiting client gets is held
};
struct ResultadoDevolucao {
    int lancamento = 0;
    QList<Credito> creditos;
    QList<Reserva> separadas; // copies to set aside for waiting clients, in queue order
};
std::optional<ResultadoDevolucao> confirmarDevolucao(const ConfirmacaoDevolucao& c, QString* erro,
    const QString& conexao = QString());
