/*
 * Builds the SQL for the receivables and payables lists from one TabelaParcelas descriptor. Only
 * text from the descriptor or a fixed list reaches the SQL, while searched values travel as bound
 * parameters. clausulaLista builds the WHERE (the search, then clausulaStatus), ordemLista picks a
 * listed order, and consultaLista joins both with the row limit. consultaAgrupada and
 * sqlRelatorioParcelas query the whole table with no clause. situacaoParcela repeats for one row
 * the received and late tests the status clauses make in SQL, and apagarParcela deletes through
 * excluirSeLivre after re-reading the received amount.
 */
#include "finance/ReceberLista.h"

#include "db/ValoresDistintos.h"
#include "db/Conexao.h"
#include "db/ResultadoExclusao.h"
#include "db/Transacao.h"

#include <QSqlQuery>

namespace {
// A NULL received amount is nothing received: compared bare, NULL < total is unknown and the
// instalment would vanish from the pending lists.
QString pendente(const TabelaParcelas& tab)
{
    return QStringLiteral("COALESCE(%1, 0) < %2").arg(tab.recebido, tab.col(QStringLiteral("VR_TOTAL")));
}
} // namespace

// Recebidas is the exact complement of the pending test, so each instalment falls in either
// AReceber or Recebidas, and the three date statuses narrow the pending set. EmDias includes
// today, so a row due today with total 100 and received NULL (read as 0) shows under AReceber,
// VenceHoje and EmDias, but not under Atrasadas.
QString clausulaStatus(const TabelaParcelas& tab, StatusReceber s)
{
    const QString e = QStringLiteral(" AND ") + pendente(tab);
    const QString venc = tab.col(QStringLiteral("DT_VENCIMENTO"));
    switch (s) {
    case StatusReceber::Todas: return {};
    case StatusReceber::AReceber: return e;
    case StatusReceber::Recebidas:
        return QStringLiteral(" AND COALESCE(%1, 0) >= %2").arg(tab.recebido, tab.col(QStringLiteral("VR_TOTAL")));
    case StatusReceber::Atrasadas: return e + QStringLiteral(" AND %1 < CURRENT_DATE").arg(venc);
    case StatusReceber::VenceHoje: return e + QStringLiteral(" AND %1 = CURRENT_DATE").arg(venc);
    case StatusReceber::EmDias: return e + QStringLiteral(" AND %1 >= CURRENT_DATE").arg(venc);
    }
    // Reached only for a value outside the enumerators; the empty text adds no filter, as for
    // Todas.
    return {};
}

// Only AReceber and Recebidas read differently on the payables side (tab.entrada false); the other
// sentences are the same for both sides.
QString sentencaStatus(const TabelaParcelas& tab, StatusReceber s)
{
    switch (s) {
    case StatusReceber::Todas: return QStringLiteral("Exibindo todas as contas existentes");
    case StatusReceber::AReceber:
        return tab.entrada ? QStringLiteral("Exibindo todas as contas A Receber") : QStringLiteral("Exibindo todas as contas A Pagar");
    case StatusReceber::Recebidas:
        return tab.entrada ? QStringLiteral("Exibindo todas as contas Recebidas") : QStringLiteral("Exibindo todas as contas Pagas");
    case StatusReceber::Atrasadas: return QStringLiteral("Exibindo todas as contas Atrasadas");
    case StatusReceber::VenceHoje: return QStringLiteral("Exibindo todas as contas Vencendo Hoje");
    case StatusReceber::EmDias: return QStringLiteral("Exibindo todas as contas Em Dias");
    }
    return {};
}

// The value is trimmed and upper-cased before the comparison, so " Vencendo hoje " gives
// VenceHoje, while a value such as "Recebidas" is not recognised and opens AReceber.
StatusReceber statusInicialReceber(const QString& selectInicial)
{
    const QString v = selectInicial.trimmed().toUpper();
    if (v == QStringLiteral("TODAS"))
        return StatusReceber::Todas;
    if (v == QStringLiteral("ATRASADAS"))
        return StatusReceber::Atrasadas;
    if (v == QStringLiteral("VENCENDO HOJE"))
        return StatusReceber::VenceHoje;
    return StatusReceber::AReceber;
}

// This is the list that ordemLista checks against, and consultaLista relies on it too. The
// commission and employee columns join the list only when tab.comissao is not empty.
QStringList colunasOrdem(const TabelaParcelas& tab)
{
    // Not the observation: a text blob cannot be ordered.
    QStringList c{tab.parceiro, tab.codigo};
    for (const char* s : {"CONTA", "DOCUMENTO", "DT_EMISSAO", "DT_VENCIMENTO", "HR_EMISSAO", "PARCELA", "VR_CUSTO",
             "VR_TOTAL"})
        c << tab.col(QString::fromLatin1(s));
    c << tab.recebido << tab.dtRecebimento << tab.hrRecebimento;
    if (!tab.comissao.isEmpty())
        c << tab.comissao << tab.funcionario;
    return c;
}

OrdemReceber ordemLista(const TabelaParcelas& tab, const QString& campoOrdem, const QString& campoForma)
{
    OrdemReceber o;
    o.coluna = tab.col(QStringLiteral("DT_EMISSAO"));
    // The setting is trimmed and upper-cased before the lookup. A value not found in colunasOrdem
    // (a typo, two columns, an expression) keeps the issue-date column, and only a listed name is
    // copied into the order.
    const QString coluna = campoOrdem.trimmed().toUpper();
    if (colunasOrdem(tab).contains(coluna))
        o.coluna = coluna;
    // Any direction other than DESC, including an empty one, stays ASC.
    if (campoForma.trimmed().toUpper() == QStringLiteral("DESC"))
        o.forma = QStringLiteral("DESC");
    return o;
}

ConsultaSql clausulaLista(const TabelaParcelas& tab, const FiltroReceber& f)
{
    using B = FiltroReceber::Busca;
    ConsultaSql c;
    // The always-true start lets every later condition, the status clause included, begin with AND
    // whether or not a search was chosen.
    c.sql = QStringLiteral(" WHERE 1 = 1");
    const auto igual = [&](const QString& coluna, const QVariant& v) {
        c.sql += QStringLiteral(" AND %1 = ?").arg(coluna);
        c.parametros << v;
    };
    switch (f.busca) {
    case B::Nenhuma: break;
    case B::Vencimento:
    case B::Emissao: {
        const QString col = tab.col(f.busca == B::Vencimento ? QStringLiteral("DT_VENCIMENTO") : QStringLiteral("DT_EMISSAO"));
        // %1 appears twice and both take the same column. Both ends are inclusive, and the dates
        // bind in placeholder order, inicio first and then fim.
        c.sql += QStringLiteral(" AND %1 >= ? AND %1 <= ?").arg(col);
        c.parametros << f.inicio << f.fim;
        break;
    }
    case B::Documento: igual(tab.col(QStringLiteral("DOCUMENTO")), f.texto); break;
    case B::Conta: igual(tab.col(QStringLiteral("CONTA")), f.texto); break;
    // Cliente compares the descriptor's partner column (client or supplier) with f.codigo, the
    // same field that Codigo uses for the instalment code.
    case B::Cliente: igual(tab.parceiro, f.codigo); break;
    case B::Codigo: igual(tab.codigo, f.codigo); break;
    }
    // The status text is appended last and holds no placeholders, so the bound values keep their
    // order.
    c.sql += clausulaStatus(tab, f.status);
    return c;
}

// What is still open on an instalment: interest received beyond the total never makes it
// negative, and a client's sum is the sum of these, not total minus received.
#define ABERTO_RECEBER "MAXVALUE(REC_VR_TOTAL - COALESCE(REC_VR_RECEBIDO, 0), 0)"
// Unlike the receivables form, this one also applies COALESCE to the total, so a NULL total counts
// as 0. Example: total 100 and paid 120 give MAXVALUE(-20, 0) = 0; total 100 and paid NULL give
// 100.
#define ABERTO_PAGAR "MAXVALUE(COALESCE(PAG_VR_TOTAL, 0) - COALESCE(PAG_VR_PAGO, 0), 0)"
// The AS forms name the column for the per-row lists and the report, and consultaAgrupada sums the
// bare forms.
#define VR_ABERTO_RECEBER ABERTO_RECEBER " AS REC_VR_ABERTO"
#define VR_ABERTO_PAGAR ABERTO_PAGAR " AS PAG_VR_ABERTO"

ConsultaSql consultaLista(const TabelaParcelas& tab, const ConsultaSql& clausula, const OrdemReceber& ordem, int limite)
{
    // The order comes through ordemLista only; checked again so no other text reaches SQL.
    const OrdemReceber o = ordemLista(tab, ordem.coluna, ordem.forma);
    ConsultaSql c;
    // Receivables also carry the employee, the commission and the client's address; payables carry
    // only the supplier's name and document.
    if (tab.entrada)
        c.sql = QStringLiteral(
            "SELECT REC_CODIGO, REC_CONTA, REC_PARCELA, REC_DOCUMENTO, REC_CLIENTE, C.CLI_NOME AS CLIENTENOME, "
            "REC_DT_EMISSAO, REC_HR_EMISSAO, REC_DT_VENCIMENTO, REC_DT_RECEBIMENTO, REC_HR_RECEBIMENTO, "
            "REC_VR_CUSTO, REC_VR_TOTAL, REC_VR_RECEBIDO, REC_FUNCIONARIO, F.FUN_NOME AS FUNCIONARIONOME, "
            "REC_COMISSAO, REC_OBS, REC_IDCONTROLE, " VR_ABERTO_RECEBER ", C.CLI_DOC_FIN, C.CLI_LOGADOURO, C.CLI_NUMERO, "
            "C.CLI_COMPLEMENTO, C.CLI_BAIRRO, C.CLI_CEP, C.CLI_CIDADE, C.CLI_ESTADO "
            "FROM RECEBER LEFT JOIN CLIENTES C ON C.CLI_CODIGO = REC_CLIENTE "
            "LEFT JOIN FUNCIONARIOS F ON F.FUN_CODIGO = REC_FUNCIONARIO");
    else
        c.sql = QStringLiteral(
            "SELECT PAG_CODIGO, PAG_CONTA, PAG_PARCELA, PAG_DOCUMENTO, PAG_FORNECEDOR, F.FOR_NOME AS FORNECEDORNOME, "
            "PAG_DT_EMISSAO, PAG_HR_EMISSAO, PAG_DT_VENCIMENTO, PAG_DT_PAGAMENTO, PAG_HR_PAGAMENTO, "
            "PAG_VR_CUSTO, PAG_VR_TOTAL, PAG_VR_PAGO, PAG_OBS, " VR_ABERTO_PAGAR ", F.FOR_DOC_FIN "
            "FROM PAGAR LEFT JOIN FORNECEDORES F ON F.FOR_CODIGO = PAG_FORNECEDOR");
    // clausula.sql goes straight after the joins, so it must begin with " WHERE" as
    // clausulaLista's does, or be empty.
    c.sql += clausula.sql + QStringLiteral(" ORDER BY ") + o.sql();
    c.parametros = clausula.parametros;
    // The limit binds after the clause's values because ROWS comes last in the text; a limite of 0
    // or below returns every row.
    if (limite > 0) {
        c.sql += QStringLiteral(" ROWS ?");
        c.parametros << limite;
    }
    return c;
}

// Groups the whole table with no status filter, so received instalments are included. Columns with
// no per-client meaning get fixed values (TODAS AGRUPADO, '-', the current date and time), so the
// row keeps consultaLista's column names. ORDER BY 2 is the name column. Example: a client with
// one instalment of total 100 and received 120 and another of total 50 and received 0 gets
// REC_VR_ABERTO 0 + 50 = 50, where total minus received would give 30.
ConsultaSql consultaAgrupada(const TabelaParcelas& tab)
{
    if (tab.entrada)
        return ConsultaSql{QStringLiteral(
            "SELECT MAX(REC_CODIGO) AS REC_CODIGO, MAX(C.CLI_NOME) AS CLI_NOME, MAX(C.CLI_NOME) AS CLIENTENOME, "
            "CAST('TODAS AGRUPADO' AS VARCHAR(30)) AS REC_CONTA, CAST('-' AS VARCHAR(5)) AS REC_PARCELA, "
            "CAST('-' AS VARCHAR(25)) AS REC_DOCUMENTO, REC_CLIENTE, CURRENT_DATE AS REC_DT_EMISSAO, "
            "CURRENT_TIME AS REC_HR_EMISSAO, MIN(REC_DT_VENCIMENTO) AS REC_DT_VENCIMENTO, "
            "CURRENT_DATE AS REC_DT_RECEBIMENTO, CURRENT_TIME AS REC_HR_RECEBIMENTO, "
            "SUM(COALESCE(REC_VR_CUSTO, 0)) AS REC_VR_CUSTO, SUM(REC_VR_TOTAL) AS REC_VR_TOTAL, "
            "SUM(COALESCE(REC_VR_RECEBIDO, 0)) AS REC_VR_RECEBIDO, SUM(COALESCE(REC_COMISSAO, 0)) AS REC_COMISSAO, "
            "SUM(" ABERTO_RECEBER ") AS REC_VR_ABERTO, "
            "1 AS REC_FUNCIONARIO, "
            // A text blob cannot be aggregated: the last observation as text.
            "MAX(CAST(SUBSTRING(REC_OBS FROM 1 FOR 1000) AS VARCHAR(1000))) AS REC_OBS "
            "FROM RECEBER LEFT JOIN CLIENTES C ON C.CLI_CODIGO = REC_CLIENTE "
            "GROUP BY REC_CLIENTE ORDER BY 2, REC_CLIENTE"), {}};
    // The payables row has no employee or commission columns, and the supplier code breaks ties
    // between equal names.
    return ConsultaSql{QStringLiteral(
        "SELECT MAX(PAG_CODIGO) AS PAG_CODIGO, MAX(F.FOR_NOME) AS FOR_NOME, MAX(F.FOR_NOME) AS FORNECEDORNOME, "
        "CAST('TODAS AGRUPADO' AS VARCHAR(30)) AS PAG_CONTA, CAST('-' AS VARCHAR(5)) AS PAG_PARCELA, "
        "CAST('-' AS VARCHAR(10)) AS PAG_DOCUMENTO, PAG_FORNECEDOR, CURRENT_DATE AS PAG_DT_EMISSAO, "
        "CURRENT_TIME AS PAG_HR_EMISSAO, MIN(PAG_DT_VENCIMENTO) AS PAG_DT_VENCIMENTO, "
        "CURRENT_DATE AS PAG_DT_PAGAMENTO, CURRENT_TIME AS PAG_HR_PAGAMENTO, "
        "SUM(COALESCE(PAG_VR_CUSTO, 0)) AS PAG_VR_CUSTO, SUM(COALESCE(PAG_VR_TOTAL, 0)) AS PAG_VR_TOTAL, "
        "SUM(COALESCE(PAG_VR_PAGO, 0)) AS PAG_VR_PAGO, SUM(" ABERTO_PAGAR ") AS PAG_VR_ABERTO, "
        "MAX(CAST(SUBSTRING(PAG_OBS FROM 1 FOR 1000) AS VARCHAR(1000))) AS PAG_OBS "
        "FROM PAGAR LEFT JOIN FORNECEDORES F ON F.FOR_CODIGO = PAG_FORNECEDOR "
        "GROUP BY PAG_FORNECEDOR ORDER BY 2, PAG_FORNECEDOR"), {}};
}

QString sqlRelatorioParcelas(const TabelaParcelas& tab)
{
    // There is no clause and no parameter: every row of the table, plus the computed open amount.
    return tab.entrada ? QStringLiteral("SELECT RECEBER.*, " VR_ABERTO_RECEBER " FROM RECEBER ORDER BY REC_DT_EMISSAO DESC")
                       : QStringLiteral("SELECT PAGAR.*, " VR_ABERTO_PAGAR " FROM PAGAR ORDER BY PAG_DT_EMISSAO DESC");
}

QStringList contasLista(const TabelaParcelas& tab, const QString& conexao)
{
    // Reads the descriptor's CONTA column of its table through valoresDistintos, on the given
    // connection.
    return valoresDistintos(tab.tabela, tab.col(QStringLiteral("CONTA")), conexao);
}

// Received wins over the date. A vencimento equal to hoje is EmDias, as in the EmDias clause, and
// an invalid vencimento is never late.
SituacaoParcela situacaoParcela(const Dinheiro& total, const QVariant& recebido, const QDate& vencimento,
    const QDate& hoje)
{
    if (total <= Dinheiro::doBanco(recebido))
        return SituacaoParcela::Recebida;
    if (vencimento.isValid() && vencimento < hoje)
        return SituacaoParcela::Atrasada;
    return SituacaoParcela::EmDias;
}

bool apagarParcela(const TabelaParcelas& tab, int codigo, const Dinheiro& recebidoVisto, bool* alterada, QString* erro,
    const QString& conexao)
{
    bool mudou = false;
    // The callback runs inside excluirSeLivre's transaction, and its answer decides whether the
    // row is held back.
    const ResultadoExclusao r = excluirSeLivre(tab.tabela, codigo,
        [&](Transacao& t, QString* e) -> std::optional<bool> {
            // Re-reads the stored received amount by code; a failed read returns nullopt, with e
            // passed to the read.
            const auto v = t.valor(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(tab.recebido, tab.tabela, tab.codigo),
                {codigo}, e);
            if (!v)
                return std::nullopt;
            // Example: the list showed 0.00 and another till has since recorded 30.00, so this
            // yields true.
            mudou = Dinheiro::doBanco(*v) != recebidoVisto;
            return mudou;
        },
        erro, conexao);
    // *alterada is written only when a pointer is given, and it is true exactly when the result is
    // EmUso; the function returns true only for Excluido.
    if (alterada)
        *alterada = r == ResultadoExclusao::EmUso;
    return r == ResultadoExclusao::Excluido;
}
