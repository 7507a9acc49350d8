#pragma once
// The receivables list (and, through the same descriptor, the payables one): status filters,
// the order the settings ask for (columns only from a fixed list), the searches with their
// values bound, the rows with the client's (supplier's) and employee's names from joins, the
// list grouped by client, the row colours and the delete.
#include "base/Dinheiro.h"
#include "db/ConsultaSql.h"
#include "finance/Parcelas.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

// AReceber and Recebidas read "A Pagar" and "Pagas" on the payables side.
enum class StatusReceber { Todas, AReceber, Recebidas, Atrasadas, VenceHoje, EmDias };

// " AND ..." appended to a WHERE that is already present; empty for Todas. A NULL received
// amount reads as nothing received.
QString clausulaStatus(const TabelaParcelas& tab, StatusReceber s);
inline QString clausulaStatusReceber(StatusReceber s) { return clausulaStatus(tabelaReceber(), s); }
// "Exibindo todas as contas ..." (without the final period).
QString sentencaStatus(const TabelaParcelas& tab, StatusReceber s);
inline QString sentencaStatusReceber(StatusReceber s) { return sentencaStatus(tabelaReceber(), s); }
// The initial list of the setting "formReceber_SELECT_INICIAL" ("formPagar_..."); empty, missing
// or unknown values open the pending instalments.
StatusReceber statusInicialReceber(const QString& selectInicial);

// Order columns a setting may name; anything else falls back to the issue date.
QStringList colunasOrdem(const TabelaParcelas& tab);
inline QStringList colunasOrdemReceber() { return colunasOrdem(tabelaReceber()); }
struct OrdemReceber {
    QString coluna = QStringLiteral("REC_DT_EMISSAO");
    QString forma = QStringLiteral("ASC");
    QString sql() const { return coluna + QLatin1Char(' ') + forma; }
};
OrdemReceber ordemLista(const TabelaParcelas& tab, const QString& campoOrdem, const QString& campoForma);
inline OrdemReceber ordemReceber(const QString& campoOrdem, const QString& campoForma)
{
    return ordemLista(tabelaReceber(), campoOrdem, campoForma);
}

struct FiltroReceber {
    enum class Busca { Nenhuma, Vencimento, Emissao, Documento, Cliente, Conta, Codigo };
    StatusReceber status = StatusReceber::Todas;
    Busca busca = Busca::Nenhuma;
    QDate inicio, fim;  // Vencimento, Emissao
    QString texto;      // Documento, Conta
    int codigo = 0;     // Cliente, Codigo
};
// " WHERE ..." with its bound values (Cliente searches the supplier on the payables side).
ConsultaSql clausulaLista(const TabelaParcelas& tab, const FiltroReceber& f);
inline ConsultaSql clausulaReceber(const FiltroReceber& f) { return clausulaLista(tabelaReceber(), f); }
// The rows of the clause with ClienteNome, FuncionarioNome and the client's document and
// address from joins (payables: FornecedorNome), in the given order, at most `limite` rows
// (0: all).
ConsultaSql consultaLista(const TabelaParcelas& tab, const ConsultaSql& clausula, const OrdemReceber& ordem, int limite);
inline ConsultaSql consultaListaReceber(const ConsultaSql& clausula, const OrdemReceber& ordem, int limite)
{
    return consultaLista(tabelaReceber(), clausula, ordem, limite);
}
// One row per client (supplier) over the whole table, ordered by the name.
ConsultaSql consultaAgrupada(const TabelaParcelas& tab);
inline ConsultaSql consultaReceberAgrupada() { return consultaAgrupada(tabelaReceber()); }
// Every instalment for the main window's list report, newest first, with what is still open
// (REC_VR_ABERTO / PAG_VR_ABERTO, never below zero) as the browser's lists carry it.
QString sqlRelatorioParcelas(const TabelaParcelas& tab);
// Distinct accounts, ordered (errors give an empty list).
QStringList contasLista(const TabelaParcelas& tab, const QString& conexao = QString());
inline QStringList contasReceber(const QString& conexao = QString()) { return contasLista(tabelaReceber(), conexao); }

enum class SituacaoParcela { Recebida, EmDias, Atrasada };
// Received when total <= received; otherwise late when due before today.
SituacaoParcela situacaoParcela(const Dinheiro& total, const QVariant& recebido, const QDate& vencimento,
    const QDate& hoje);

// Deletes one instalment as the clerk saw it: the row is locked and re-read, and when another
// till received on it since the list was read (its received amount is not the one shown) it
// stays and *alterada says so. Nothing in the cash book changes.
bool apagarParcela(const TabelaParcelas& tab, int codigo, const Dinheiro& recebidoVisto, bool* alterada, QString* erro,
    const QString& conexao = QString());
inline bool apagarParcelaReceber(int codigo, const Dinheiro& recebidoVisto, bool* alterada, QString* erro,
    const QString& conexao = QString())
{
    return apagarParcela(tabelaReceber(), codigo, recebidoVisto, alterada, erro, conexao);
}
