#pragma once
// Cash control periods: opening (at most one open), the closing summary by payment form
// recomputed inside the closing transaction, the optional counted cash, the previous period's
// cash, opening balances of the other payment forms, the master's edit of the final balance and
// the history's filter and delete.
#include "base/Dinheiro.h"
#include "db/ConsultaSql.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

class Transacao;

QString textoCaixaJaAberto();

// Opens a period with the cash in the drawer. Refused while another period is open.
std::optional<int> abrirCaixaControle(Dinheiro saldoInicial, const QString& obs, int funcionario, QString* erro);

struct LinhaFormaPagamento {
    QString forma;
    Dinheiro entrada; // in + interest received
    Dinheiro saida;   // out + interest paid
    Dinheiro liquido() const { return entrada - saida; }
    bool operator==(const LinhaFormaPagamento&) const = default;
};

struct ResumoFechamento {
    int periodo = 0;
    QDateTime abertura;
    Dinheiro saldoInicial, saldoFinal;
    QList<LinhaFormaPagamento> linhas;          // by payment form, in order
    std::optional<Dinheiro> receber, pagar;     // totals issued since the opening, when above 0
    // The cash the drawer should hold: the opening value plus the net of the "DINHEIRO" entries.
    Dinheiro dinheiroEsperado() const;
    bool temDinheiro() const;
    bool operator==(const ResumoFechamento&) const = default;
};

std::optional<ResumoFechamento> resumoFechamento(Transacao& t, int periodo, QString* erro);
std::optional<ResumoFechamento> resumoFechamento(int periodo, QString* erro, const QString& conexao = QString());
// "SALDO INICIAL = R$ ...", one "(+) FORMA = R$ ..." line per form, the cash line, the final
// total, then the counted cash (expected, counted, "SOBRA"/"FALTA") when given, and the
// receivables and payables lines.
QString textoResumoFechamento(const ResumoFechamento& r, const std::optional<Dinheiro>& contado = std::nullopt);
// The closing printout for the thermal printer.
QString textoImpressaoFechamento(const ResumoFechamento& r, const std::optional<Dinheiro>& contado,
    const QDateTime& quando, const QString& rodape);

enum class ResultadoFechamento { Fechado, Mudou, Erro };
// Closes the period if its summary still equals `mostrado`; otherwise *atual gets the new
// figures and nothing is written (ask the clerk again). Closes any other open row as well.
ResultadoFechamento fecharCaixaControle(int periodo, const ResumoFechamento& mostrado,
    const std::optional<Dinheiro>& contado, int funcionario, ResumoFechamento* atual, QString* erro,
    const QString& conexao = QString());

// "Anterior?": the opening value plus the cash net of the latest closed period.
std::optional<Dinheiro> saldoDinheiroAnterior(QString* erro = nullptr);

// The opening balances offered for the open period: each payment form other than "DINHEIRO"
// ever used, with its net in the highest period below the open one.
struct SaldoInicialForma {
    QString forma;
    Dinheiro valor;
};
QList<SaldoInicialForma> propostasSaldosIniciais(int periodoAberto, QString* erro = nullptr);
bool saldosIniciaisJaLancados(int periodo);
// Books the non-zero values as opening-balance entries of the open period, once per period.
bool lancarSaldosIniciais(const QString& conta, const QList<SaldoInicialForma>& valores, int funcionario,
    QString* erro);
QString textoSaldosIniciaisJaLancados();

// The master's manual edit: written only when the balance still holds the value shown.
enum class ResultadoEdicaoSaldo { Gravado, Mudou, Erro };
ResultadoEdicaoSaldo editarSaldoFinal(int periodo, Dinheiro mostrado, Dinheiro novo, QString* erro);

// The master's corrections of a period's opening or closing date and time (typed as
// dd/mm/yyyy hh:mm:ss) and of its observation. A closing date needs a closed period and cannot
// come before the opening; an empty or unreadable date is refused.
enum class CampoPeriodo { DataAbertura, DataFechamento, Obs };
bool editarCampoPeriodo(int periodo, CampoPeriodo campo, const QString& texto, QString* erro);

// The counted cash against what the drawer should hold: "SOBRA: R$ ...", "FALTA: R$ ..." or
// "DIFERENÇA: R$ 0,00".
QString textoConferenciaDinheiro(Dinheiro contado, Dinheiro esperado);

// History filter.
struct FiltroHistoricoCaixa {
    bool porData = false;
    bool porFechamento = false;
    QDate inicio, fim;
    int funcionarioAbertura = 0, funcionarioFechamento = 0;
};
// The periods with the employees' names, and for a counted close the counted cash, "SOBRA",
// "FALTA" or "CONFERE" (CAI_CONFERENCIA) and the difference (CAI_DIFERENCA, never negative).
ConsultaSql consultaHistoricoCaixa(const FiltroHistoricoCaixa& f);
// A period's counted close: nothing when the cash was not counted.
struct ContagemCaixa {
    Dinheiro contado, esperado;
};
std::optional<ContagemCaixa> contagemCaixa(int periodo, QString* erro = nullptr);
// Deletes a closed period's row (its entries stay in the cash book). The open period is refused.
bool excluirHistoricoCaixa(int periodo, QString* erro);
QString textoNaoExcluiCaixaAberto();
