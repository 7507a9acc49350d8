#pragma once
// Instalments of receivables (and, mirrored, of payables): the split of an amount into shares
// that add up, the due dates by interval, the plan generated whole into its scratch table and
// saved in one transaction, the row writer other modules reuse (rental, return), the editor's
// validation and its save. Column names only come from the fixed table descriptors below.
#include "base/Dinheiro.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <optional>

class Transacao;

// Which table and columns a rule works on: receivables or payables. Columns absent on a side
// (payables have no commission) are empty.
struct TabelaParcelas {
    QString tabela;          // RECEBER / PAGAR
    QString codigo;          // REC_CODIGO
    QString gerador;         // GEN_RECEBER_ID
    QString prefixo;         // REC_
    QString parceiro;        // REC_CLIENTE / PAG_FORNECEDOR
    QString recebido;        // REC_VR_RECEBIDO / PAG_VR_PAGO
    QString dtRecebimento;   // REC_DT_RECEBIMENTO / PAG_DT_PAGAMENTO
    QString hrRecebimento;   // REC_HR_RECEBIMENTO / PAG_HR_PAGAMENTO
    QString comissao;        // REC_COMISSAO / (none)
    QString funcionario;     // REC_FUNCIONARIO / (none written)
    QString tabelaTemp;      // RECEBER_TEMP / PAGAR_TEMP
    QString prefixoTemp;     // T_REC_ / T_PAG_
    QString parceiroTemp;    // T_REC_CLIENTE / T_PAG_FORNECEDOR
    QString recebidoTemp;    // T_REC_VR_RECEBIDO / T_PAG_VR_PAGO
    QString acaoReceber;     // permission to receive / pay
    QString acaoEditar;      // permission to add and edit
    QString tabelaParceiro;  // CLIENTES / FORNECEDORES
    QString prefixoParceiro; // CLI_ / FOR_
    bool entrada = true;     // money comes in (receivables) or goes out (payables)
    bool arredondar005 = true; // shares rounded to 0,05 (receivables) or to the cent
    int documentoMax = 25;   // the document column's width (PAG_DOCUMENTO holds 10)

    QString col(const QString& sufixo) const { return prefixo + sufixo; }
    QString colTemp(const QString& sufixo) const { return prefixoTemp + sufixo; }
};
const TabelaParcelas& tabelaReceber();
const TabelaParcelas& tabelaPagar();

// Intervals of the plan, in the order of the "Clico" list.
enum class Intervalo { Anual, Semestral, Trimestral, Bimestral, Mensal, Quinzenal, Semanal };
const QStringList& intervalosParcelas(); // "ANUAL" ... "SEMANAL"
// Due date of instalment `indice` (0 = the first): month steps clamp to the month's last day and
// always count from the first date, so 31/01 monthly gives 28/02 (or 29/02) and 31/03.
QDate vencimentoParcela(const QDate& primeiro, Intervalo intervalo, int indice);

// Splits `total` in `quantidade` shares that add up to it: the first n-1 get the total / n
// rounded to 0,05 (or to the cent), the last the remainder; when 0,05 steps cannot give every
// share at least 0,05, the split is to the cent. Nothing for a count below 1 or a negative total.
// A total of fewer cents than shares leaves some at 0,00: gerarPlano refuses such a plan.
std::optional<QList<Dinheiro>> dividirEmParcelas(const Dinheiro& total, int quantidade, bool arredondar005 = true);

// One instalment row as written.
struct ParcelaNova {
    QString conta, parcela, documento = QStringLiteral("*");
    int parceiro = 0;
    QDate dtEmissao; // invalid: today
    QTime hrEmissao; // invalid: now
    QDate dtVencimento;
    Dinheiro custo, total, recebido, comissao;
    int funcionario = 0;
    QString obs;
};

// What the plan window asks for.
struct DadosPlano {
    QString conta, documento;
    int parceiro = 0;
    Dinheiro custo, total, comissao;
    int funcionario = 0;
    QString obs;
    QString quantidade; // as typed: "03" gives labels 1/03, 2/03, 3/03
    QDate primeiroVencimento;
    Intervalo intervalo = Intervalo::Mensal;
};
// "O valor total não chega a R$ 0,01 por parcela: informe menos parcelas."
QString textoMenosDeUmCentavo();
// The whole plan, or nothing with *erro (count 0 or unreadable, total of 0 or less, or less than
// a cent per instalment).
std::optional<QList<ParcelaNova>> gerarPlano(const DadosPlano& d, const TabelaParcelas& tab, QString* erro);

// The plan in its scratch table (connection `conexao`, empty: the scratch one): replaced whole in
// one transaction, read back in order, emptied.
bool gravarPlanoTemp(const QList<ParcelaNova>& plano, const TabelaParcelas& tab, QString* erro,
    const QString& conexao = QString());
std::optional<QList<ParcelaNova>> lerPlanoTemp(const TabelaParcelas& tab, QString* erro, const QString& conexao = QString());
bool limparPlanoTemp(const TabelaParcelas& tab, QString* erro = nullptr, const QString& conexao = QString());

// The row writer: inserts one instalment inside `t` and returns its code. The client or supplier,
// when given, is locked first so that it cannot be deleted under the new row.
std::optional<int> inserirParcela(Transacao& t, const TabelaParcelas& tab, const ParcelaNova& p, QString* erro);
// Saves a whole plan in one transaction of its own (or joining the open one): all or nothing.
std::optional<QList<int>> salvarPlano(const QList<ParcelaNova>& plano, const TabelaParcelas& tab, QString* erro,
    const QString& conexao = QString());

// Rewrites an instalment's own fields (never what was received, nor when), the row locked. A
// total below what was already received is refused with textoTotalMenorQueRecebido().
bool atualizarParcela(Transacao& t, const TabelaParcelas& tab, int codigo, const ParcelaNova& p, QString* erro);
QString textoTotalMenorQueRecebido(const TabelaParcelas& tab);
// One instalment as stored; recebido NULL reads as 0.
struct ParcelaGravada {
    int codigo = 0;
    ParcelaNova dados;
    QDate dtRecebimento;
    QTime hrRecebimento;
};
std::optional<ParcelaGravada> lerParcela(const TabelaParcelas& tab, int codigo, QString* erro = nullptr,
    const QString& conexao = QString());

// The editor's and the plan window's fields as typed, checked in the order the clerk fixes them.
enum class CampoParcela {
    Nenhum, Conta, Parcela, Documento, Cliente, DtEmissao, HrEmissao, DtVencimento, Custo, Total, Comissao,
    Funcionario, Obs, Quantidade
};
struct CamposParcela {
    QString conta, parcela, documento, parceiro, parceiroNome, dtEmissao, hrEmissao, dtVencimento;
    QString custo, total, comissao, funcionario, funcionarioNome, obs, quantidade;
};
struct ErroParcela {
    CampoParcela campo = CampoParcela::Nenhum;
    QString texto;
    bool informacao = false; // shown with the information icon instead of the warning
};
// The plan window's "Confirmar Parcelas" checks (total empty or <= 0, count empty or 0).
// Payables have no commission nor employee to check, name the supplier, and refuse a document
// wider than their column before anything is generated.
std::optional<ErroParcela> validarPlano(const CamposParcela& c, const TabelaParcelas& tab = tabelaReceber());
// The editor's "Confirmar" checks, then a total of 0 or less (payables: focus on the cost, which
// feeds the total), then amounts that are not money.
std::optional<ErroParcela> validarParcela(const CamposParcela& c, const TabelaParcelas& tab = tabelaReceber());

// The client's (supplier's) name, doc number and nickname; nothing when there is no such record.
struct DadosParceiro {
    int codigo = 0;
    QString nome, apelido, documento;
    // "NOME (APELIDO)", as the plan window shows a typed code.
    QString nomeComApelido() const { return nome + QStringLiteral(" (") + apelido + QLatin1Char(')'); }
};
std::optional<DadosParceiro> dadosParceiro(const TabelaParcelas& tab, int codigo);
// An employee's name; empty when there is none with that code.
QString nomeFuncionario(int codigo);
// The code of the only employee when there is exactly one, else 0.
int funcionarioUnico();

// Distinct accounts already used (the account combos' list), ordered; errors give an empty list.
QStringList contasParcelas(const TabelaParcelas& tab);
