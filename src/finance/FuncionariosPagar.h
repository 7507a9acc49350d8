#pragma once
// Paying employees: the commission earned in a period, the form's checks, and the payment itself
// (the payment row, its cash book entry and the running balance in one transaction), plus the
// payments list's queries, its remarks and its delete (which leaves the cash book alone).
#include "base/Dinheiro.h"
#include "db/ConsultaSql.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

class Transacao;

// What the payment form shows of the employee paid.
struct FuncionarioPagamento {
    int codigo = 0;
    QString nome, cpf, carteira, pis;
    Dinheiro salario;
    QDate admissao;
};
// Nothing when the code is not an employee (or on error, with *erro filled).
std::optional<FuncionarioPagamento> lerFuncionarioPagamento(int codigo, QString* erro = nullptr,
    const QString& conexao = QString());

// Sum of the commissions the cash book attributes to the employee from `inicio` to `fim`, both
// days included; 0 when there are none.
std::optional<Dinheiro> comissaoFuncionario(int funcionario, const QDate& inicio, const QDate& fim,
    QString* erro = nullptr, const QString& conexao = QString());

QString textoSelecioneFuncionario();   // "Você presia selecionar um funcionario."
QString textoSemComissao();            // "Não foram encontradas nenhuma comissão ..."
QString textoSalarioComissaoZero();    // "A soma do salário+comissão não pode ser igual ou menor que zero."
QString textoValorNegativo();

// The form's fields as typed.
struct CamposPagamento {
    QString funcionarioNome; // empty: no employee found
    QString salario, comissao, extras;
};
enum class CampoPagamento { Funcionario, Salario, Comissao, Extras };
struct ErroPagamento {
    CampoPagamento campo;
    QString texto;
    bool informacao = true; // the form's own checks are information; unreadable amounts a warning
};
// Each amount rounded to the cent as typed (empty is 0); the total adds the rounded amounts.
struct ValoresPagamento {
    Dinheiro salario, comissao, custo;
    Dinheiro total() const { return salario + comissao + custo; }
};
// The first failing check in the form's order: the employee, amounts that are not numbers or are
// negative, then salary + commission above 0 (the extras do not count there).
std::optional<ErroPagamento> validarPagamento(const CamposPagamento& c, ValoresPagamento* valores);

struct PagamentoFuncionario {
    int codigo = 0;          // drawn with reservarCodigoPagamento before the confirmation
    int funcionario = 0;     // the employee paid
    QString funcionarioNome;
    QDate inicio, fim;       // period paid
    ValoresPagamento valores;
    QString obs;
    int pagador = 0;         // who pays: the cash entry's employee
    QDateTime quando;        // invalid: now
};

// The next payment code from its generator (outside any transaction: a payment that is never
// finished only leaves a gap).
std::optional<int> reservarCodigoPagamento(QString* erro = nullptr, const QString& conexao = QString());

// The cash entry's remark: PAGAMENTO PARA O FUNCIONARIO: "NOME" NO DIA "dd/mm/yyyy" DOCUMENTO: "
QString obsPagamentoCaixa(const QString& nome, const QDate& dia);

struct ResultadoPagamento {
    int lancamento = 0;
    Dinheiro saldoAntes, saldoDepois; // the running balance around this payment
};
// Building block: the employee locked, the payment row and its cash entry (which takes the total
// off the open period's balance); refuses negative amounts and salary + commission of 0 or less.
std::optional<ResultadoPagamento> gravarPagamento(Transacao& t, const PagamentoFuncionario& p, QString* erro);
// "FINALIZAR PAGAMENTO": all of it in one transaction, retried when another till touched the
// balance meanwhile; on failure nothing is stored.
std::optional<ResultadoPagamento> finalizarPagamento(const PagamentoFuncionario& p, QString* erro,
    const QString& conexao = QString());
// "Seu saldo é de: R$ 5000,00 Débitaremos: R$ 1200,00"
QString textoSaldoDebito(const Dinheiro& saldoAntes, const Dinheiro& valor);

// The payments list, newest first: all, paid between two days, or to one employee; one payment.
ConsultaSql consultaPagamentos();
ConsultaSql consultaPagamentosEntreDatas(const QDate& inicio, const QDate& fim);
ConsultaSql consultaPagamentosFuncionario(int funcionario);
ConsultaSql consultaPagamento(int codigo);

// Rewrites a payment's remarks; false with *erro when it is gone or the database fails.
bool gravarObsPagamento(int codigo, const QString& obs, QString* erro, const QString& conexao = QString());
// Deletes a payment row; its cash entry and the balance stay as they are.
bool excluirPagamento(int codigo, QString* erro, const QString& conexao = QString());
