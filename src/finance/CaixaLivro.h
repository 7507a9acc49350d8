#pragma once
// The cash book: the one writer every money movement books through, edits and deletions that
// keep the open period's running balance equal to its opening value plus its entries, the
// editor's validation and the list's filter (values always bound, columns from fixed lists).
#include "base/Dinheiro.h"
#include "db/ConsultaSql.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <optional>

class Transacao;

// The payment forms offered by the editor, receiving and paying, in this order.
const QStringList& formasPagamento();
// "O Caixa encontra-se fechado no momento, para realizar lançamentos faça a abertura do caixa."
QString textoCaixaFechado();

struct LancamentoCaixa {
    QString conta;
    QString documento = QStringLiteral("*");
    QDate data;   // invalid: today
    QTime hora;   // invalid: now
    Dinheiro custo, entrada, saida, jurosRecebidos, jurosPagos, comissao;
    QString formaPagamento = QStringLiteral("DINHEIRO");
    int funcionario = 0;
    QString obs;
    int cliente = 0;    // 0: none
    int fornecedor = 0; // 0: none
    // An opening balance of another payment form: stays out of the running balance (it starts
    // from the period's own opening value) and is marked with CAIXA_VPAGAMENTO = 0.
    bool saldoInicial = false;
    // Only an edit may set the stored balance by hand; a new entry always gets the new balance.
    std::optional<Dinheiro> saldoInformado;

    // What the entry does to the cash: in + interest received - out - interest paid, each to the
    // cent as its column stores it, so that the balance never drifts from the stored entries.
    Dinheiro efeito() const
    {
        return entrada.arredondadoCentavos() + jurosRecebidos.arredondadoCentavos() - saida.arredondadoCentavos()
            - jurosPagos.arredondadoCentavos();
    }
};

// Code of the open period as this transaction sees it; nothing when none is open (or on error,
// with *erro filled).
std::optional<int> caixaPeriodoAberto(Transacao& t, QString* erro = nullptr);

// Adds the entry's net effect to the open period's balance with one `+ ?` statement, inserts the
// row with that period's code and the new balance, and returns the entry's code. No open period:
// nothing is written, *erro gets textoCaixaFechado() and the program-wide state says closed.
std::optional<int> lancarNoCaixa(Transacao& t, const LancamentoCaixa& l, QString* erro);

// Rewrites an entry, the row locked. An entry of the open period moves the balance by the
// difference of its net effects; an entry without a period is attached to the open one and adds
// its whole new effect; an entry of a closed period changes no balance.
bool editarLancamentoCaixa(Transacao& t, int codigo, const LancamentoCaixa& l, QString* erro);

// Deletes an entry; one of the open period takes its net effect back off the balance.
bool apagarLancamentoCaixa(Transacao& t, int codigo, QString* erro);

// One entry as stored (for the editor and tests).
std::optional<LancamentoCaixa> lerLancamentoCaixa(int codigo, int* controle = nullptr, QString* erro = nullptr,
    const QString& conexao = QString());

// The editor's fields as typed, checked in the order the clerk fixes them.
struct CamposLancamento {
    QString conta, documento, data, hora, custo, entrada, saida, jurosRecebidos, jurosPagos;
    QString funcionario, funcionarioNome, comissao, formaPagamento, obs;
};
enum class CampoLancamento {
    Nenhum, Conta, Documento, Data, Hora, Custo, Entrada, Saida, JurosRecebidos, JurosPagos, Funcionario, Comissao,
    FormaPagamento, Obs
};
struct ErroCampo {
    CampoLancamento campo = CampoLancamento::Nenhum;
    QString texto;
};
// The first empty field with its message; then, with all filled, amounts that do not read as
// money, and an entry whose in and out are both zero or less.
std::optional<ErroCampo> validarLancamento(const CamposLancamento& c);

// The cash book filter.
struct FiltroCaixaLivro {
    QDate inicio, fim;
    int funcionario = 0, cliente = 0, fornecedor = 0;
    QString conta;
    bool contaExata = false;
    QString documento;
    QString formaPagamento;
    bool formaExata = false;
    QString obs;
};
// " WHERE ..." with its bound values.
ConsultaSql clausulaFiltroCaixa(const FiltroCaixaLivro& f);
// The list: the entries with the employee's and client's names from joins, newest first.
ConsultaSql consultaCaixaLivro(const FiltroCaixaLivro& f);
// The same rows grouped by CAIXA_CONTA or CAIXA_FPAGAMENTO (the only two accepted), built from
// the same clause and values.
std::optional<ConsultaSql> consultaCaixaAgrupada(const ConsultaSql& clausula, const QString& colunaGrupo);
// Totals over the filter, by aggregate: rows and the sums.
struct TotaisCaixa {
    int linhas = 0;
    Dinheiro custo, entrada, saida, jurosRecebidos, jurosPagos;
};
std::optional<TotaisCaixa> totaisCaixa(const ConsultaSql& clausula, QString* erro = nullptr);

// Distinct non-empty values of CAIXA_CONTA or CAIXA_FPAGAMENTO (nothing else), ordered; with an
// empty first item when comBranco.
QStringList funcaoListarValoresDistintos(const QString& coluna, const QString& tabela, bool comBranco);
