#pragma once
// The receivables list: status filters, the order the settings ask for (columns only from a
// fixed list), the searches with their values bound, the rows with the client's and employee's
// names from joins, the list grouped by client, the row colours and the delete.
#include "base/Dinheiro.h"
#include "db/ConsultaSql.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

enum class StatusReceber { Todas, AReceber, Recebidas, Atrasadas, VenceHoje, EmDias };

// " AND ..." appended to a WHERE that is already present; empty for Todas. A NULL received
// amount reads as nothing received.
QString clausulaStatusReceber(StatusReceber s);
// "Exibindo todas as contas ..." (without the final period).
QString sentencaStatusReceber(StatusReceber s);
// The initial list of the setting "formReceber_SELECT_INICIAL"; empty, missing or unknown
// values open the pending instalments.
StatusReceber statusInicialReceber(const QString& selectInicial);

// Order columns a setting may name; anything else falls back to REC_DT_EMISSAO.
const QStringList& colunasOrdemReceber();
struct OrdemReceber {
    QString coluna = QStringLiteral("REC_DT_EMISSAO");
    QString forma = QStringLiteral("ASC");
    QString sql() const { return coluna + QLatin1Char(' ') + forma; }
};
OrdemReceber ordemReceber(const QString& campoOrdem, const QString& campoForma);

struct FiltroReceber {
    enum class Busca { Nenhuma, Vencimento, Emissao, Documento, Cliente, Conta, Codigo };
    StatusReceber status = StatusReceber::Todas;
    Busca busca = Busca::Nenhuma;
    QDate inicio, fim;  // Vencimento, Emissao
    QString texto;      // Documento, Conta
    int codigo = 0;     // Cliente, Codigo
};
// " WHERE ..." with its bound values.
ConsultaSql clausulaReceber(const FiltroReceber& f);
// The rows of the clause with ClienteNome, FuncionarioNome and the client's document and
// address from joins, in the given order, at most `limite` rows (0: all).
ConsultaSql consultaListaReceber(const ConsultaSql& clausula, const OrdemReceber& ordem, int limite);
// One row per client over the whole table, ordered by the client's name.
ConsultaSql consultaReceberAgrupada();
// Distinct accounts, ordered (errors give an empty list).
QStringList contasReceber(const QString& conexao = QString());

enum class SituacaoParcela { Recebida, EmDias, Atrasada };
// Received when total <= received; otherwise late when due before today.
SituacaoParcela situacaoParcela(const Dinheiro& total, const QVariant& recebido, const QDate& vencimento,
    const QDate& hoje);

// Deletes one instalment as the clerk saw it: the row is locked and re-read, and when another
// till received on it since the list was read (its received amount is not the one shown) it
// stays and *alterada says so. Nothing in the cash book changes.
bool apagarParcelaReceber(int codigo, const Dinheiro& recebidoVisto, bool* alterada, QString* erro,
    const QString& conexao = QString());
