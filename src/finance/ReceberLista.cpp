#include "finance/ReceberLista.h"

#include "db/Conexao.h"
#include "db/ResultadoExclusao.h"
#include "db/Transacao.h"

#include <QSqlQuery>

namespace {
// A NULL received amount is nothing received: compared bare, NULL < total is unknown and the
// instalment would vanish from the pending lists.
const char* const kPendente = "COALESCE(REC_VR_RECEBIDO, 0) < REC_VR_TOTAL";
} // namespace

QString clausulaStatusReceber(StatusReceber s)
{
    const QString pendente = QLatin1String(kPendente);
    switch (s) {
    case StatusReceber::Todas: return {};
    case StatusReceber::AReceber: return QStringLiteral(" AND ") + pendente;
    case StatusReceber::Recebidas: return QStringLiteral(" AND COALESCE(REC_VR_RECEBIDO, 0) >= REC_VR_TOTAL");
    case StatusReceber::Atrasadas: return QStringLiteral(" AND ") + pendente + QStringLiteral(" AND REC_DT_VENCIMENTO < CURRENT_DATE");
    case StatusReceber::VenceHoje: return QStringLiteral(" AND ") + pendente + QStringLiteral(" AND REC_DT_VENCIMENTO = CURRENT_DATE");
    case StatusReceber::EmDias: return QStringLiteral(" AND ") + pendente + QStringLiteral(" AND REC_DT_VENCIMENTO >= CURRENT_DATE");
    }
    return {};
}

QString sentencaStatusReceber(StatusReceber s)
{
    switch (s) {
    case StatusReceber::Todas: return QStringLiteral("Exibindo todas as contas existentes");
    case StatusReceber::AReceber: return QStringLiteral("Exibindo todas as contas A Receber");
    case StatusReceber::Recebidas: return QStringLiteral("Exibindo todas as contas Recebidas");
    case StatusReceber::Atrasadas: return QStringLiteral("Exibindo todas as contas Atrasadas");
    case StatusReceber::VenceHoje: return QStringLiteral("Exibindo todas as contas Vencendo Hoje");
    case StatusReceber::EmDias: return QStringLiteral("Exibindo todas as contas Em Dias");
    }
    return {};
}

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

const QStringList& colunasOrdemReceber()
{
    static const QStringList c{QStringLiteral("REC_CLIENTE"), QStringLiteral("REC_CODIGO"), QStringLiteral("REC_COMISSAO"),
        QStringLiteral("REC_CONTA"), QStringLiteral("REC_DOCUMENTO"), QStringLiteral("REC_DT_EMISSAO"),
        QStringLiteral("REC_DT_RECEBIMENTO"), QStringLiteral("REC_DT_VENCIMENTO"), QStringLiteral("REC_FUNCIONARIO"),
        QStringLiteral("REC_HR_EMISSAO"), QStringLiteral("REC_HR_RECEBIMENTO"), QStringLiteral("REC_PARCELA"),
        QStringLiteral("REC_VR_CUSTO"), QStringLiteral("REC_VR_RECEBIDO"), QStringLiteral("REC_VR_TOTAL")};
    return c;
}

OrdemReceber ordemReceber(const QString& campoOrdem, const QString& campoForma)
{
    OrdemReceber o;
    const QString coluna = campoOrdem.trimmed().toUpper();
    if (colunasOrdemReceber().contains(coluna))
        o.coluna = coluna;
    if (campoForma.trimmed().toUpper() == QStringLiteral("DESC"))
        o.forma = QStringLiteral("DESC");
    return o;
}

ConsultaSql clausulaReceber(const FiltroReceber& f)
{
    using B = FiltroReceber::Busca;
    ConsultaSql c;
    c.sql = QStringLiteral(" WHERE 1 = 1");
    switch (f.busca) {
    case B::Nenhuma: break;
    case B::Vencimento:
    case B::Emissao:
        c.sql += f.busca == B::Vencimento ? QStringLiteral(" AND REC_DT_VENCIMENTO >= ? AND REC_DT_VENCIMENTO <= ?")
                                          : QStringLiteral(" AND REC_DT_EMISSAO >= ? AND REC_DT_EMISSAO <= ?");
        c.parametros << f.inicio << f.fim;
        break;
    case B::Documento:
        c.sql += QStringLiteral(" AND REC_DOCUMENTO = ?");
        c.parametros << f.texto;
        break;
    case B::Conta:
        c.sql += QStringLiteral(" AND REC_CONTA = ?");
        c.parametros << f.texto;
        break;
    case B::Cliente:
        c.sql += QStringLiteral(" AND REC_CLIENTE = ?");
        c.parametros << f.codigo;
        break;
    case B::Codigo:
        c.sql += QStringLiteral(" AND REC_CODIGO = ?");
        c.parametros << f.codigo;
        break;
    }
    c.sql += clausulaStatusReceber(f.status);
    return c;
}

ConsultaSql consultaListaReceber(const ConsultaSql& clausula, const OrdemReceber& ordem, int limite)
{
    // The order comes through ordemReceber only; checked again so no other text reaches SQL.
    const OrdemReceber o = ordemReceber(ordem.coluna, ordem.forma);
    ConsultaSql c;
    c.sql = QStringLiteral(
                "SELECT REC_CODIGO, REC_CONTA, REC_PARCELA, REC_DOCUMENTO, REC_CLIENTE, C.CLI_NOME AS CLIENTENOME, "
                "REC_DT_EMISSAO, REC_HR_EMISSAO, REC_DT_VENCIMENTO, REC_DT_RECEBIMENTO, REC_HR_RECEBIMENTO, "
                "REC_VR_CUSTO, REC_VR_TOTAL, REC_VR_RECEBIDO, REC_FUNCIONARIO, F.FUN_NOME AS FUNCIONARIONOME, "
                "REC_COMISSAO, REC_OBS, REC_IDCONTROLE, C.CLI_DOC_FIN, C.CLI_LOGADOURO, C.CLI_NUMERO, "
                "C.CLI_COMPLEMENTO, C.CLI_BAIRRO, C.CLI_CEP, C.CLI_CIDADE, C.CLI_ESTADO "
                "FROM RECEBER LEFT JOIN CLIENTES C ON C.CLI_CODIGO = REC_CLIENTE "
                "LEFT JOIN FUNCIONARIOS F ON F.FUN_CODIGO = REC_FUNCIONARIO")
        + clausula.sql + QStringLiteral(" ORDER BY ") + o.sql();
    c.parametros = clausula.parametros;
    if (limite > 0) {
        c.sql += QStringLiteral(" ROWS ?");
        c.parametros << limite;
    }
    return c;
}

ConsultaSql consultaReceberAgrupada()
{
    return ConsultaSql{QStringLiteral(
        "SELECT MAX(REC_CODIGO) AS REC_CODIGO, MAX(C.CLI_NOME) AS CLI_NOME, MAX(C.CLI_NOME) AS CLIENTENOME, "
        "CAST('TODAS AGRUPADO' AS VARCHAR(30)) AS REC_CONTA, CAST('-' AS VARCHAR(5)) AS REC_PARCELA, "
        "CAST('-' AS VARCHAR(25)) AS REC_DOCUMENTO, REC_CLIENTE, CURRENT_DATE AS REC_DT_EMISSAO, "
        "CURRENT_TIME AS REC_HR_EMISSAO, MIN(REC_DT_VENCIMENTO) AS REC_DT_VENCIMENTO, "
        "CURRENT_DATE AS REC_DT_RECEBIMENTO, CURRENT_TIME AS REC_HR_RECEBIMENTO, "
        "SUM(COALESCE(REC_VR_CUSTO, 0)) AS REC_VR_CUSTO, SUM(REC_VR_TOTAL) AS REC_VR_TOTAL, "
        "SUM(COALESCE(REC_VR_RECEBIDO, 0)) AS REC_VR_RECEBIDO, SUM(COALESCE(REC_COMISSAO, 0)) AS REC_COMISSAO, "
        "1 AS REC_FUNCIONARIO, "
        // A text blob cannot be aggregated: the last observation as text.
        "MAX(CAST(SUBSTRING(REC_OBS FROM 1 FOR 1000) AS VARCHAR(1000))) AS REC_OBS "
        "FROM RECEBER LEFT JOIN CLIENTES C ON C.CLI_CODIGO = REC_CLIENTE "
        "GROUP BY REC_CLIENTE ORDER BY 2, REC_CLIENTE"), {}};
}

QStringList contasReceber(const QString& conexao)
{
    QStringList r;
    QSqlQuery q(conexao.isEmpty() ? banco() : QSqlDatabase::database(conexao));
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT REC_CONTA FROM RECEBER GROUP BY REC_CONTA ORDER BY REC_CONTA")))
        return r;
    while (q.next())
        r << q.value(0).toString();
    return r;
}

SituacaoParcela situacaoParcela(const Dinheiro& total, const QVariant& recebido, const QDate& vencimento,
    const QDate& hoje)
{
    if (total <= Dinheiro::doBanco(recebido))
        return SituacaoParcela::Recebida;
    if (vencimento.isValid() && vencimento < hoje)
        return SituacaoParcela::Atrasada;
    return SituacaoParcela::EmDias;
}

bool apagarParcelaReceber(int codigo, const Dinheiro& recebidoVisto, bool* alterada, QString* erro,
    const QString& conexao)
{
    bool mudou = false;
    const ResultadoExclusao r = excluirSeLivre(QStringLiteral("RECEBER"), codigo,
        [&](Transacao& t, QString* e) -> std::optional<bool> {
            const auto v = t.valor(QStringLiteral("SELECT REC_VR_RECEBIDO FROM RECEBER WHERE REC_CODIGO = ?"), {codigo}, e);
            if (!v)
                return std::nullopt;
            mudou = Dinheiro::doBanco(*v) != recebidoVisto;
            return mudou;
        },
        erro, conexao);
    if (alterada)
        *alterada = r == ResultadoExclusao::EmUso;
    return r == ResultadoExclusao::Excluido;
}
