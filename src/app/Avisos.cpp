/*
 * Builds the six lines of the notices panel by running one parameterised counting or summing query
 * per line and handing each formatted text to a callback as soon as it is ready. It also answers
 * whether the notices panel and the quick-access box should be visible, from settings values that
 * must be exactly "true".
 */
#include "app/Avisos.h"

#include "db/funcaoConfig.h"
#include "db/funcaoQuery.h"

#include <QVariantList>

bool funcaoAtualizarAvisos(const QDate& hoje, const std::function<void(int, const QString&)>& definir, QString* erro)
{
    // A day-1 to last-day range: going one month forward and then one day back gives the right
    // last day for any month length, leap years included.
    const QDate inicioMes(hoje.year(), hoje.month(), 1);
    const QDate fimMes = inicioMes.addMonths(1).addDays(-1);
    // rotulo is read as UTF-8 and sql and tipo as Latin-1 below; tipo picks how funcaoGerarAviso
    // formats the result ("string" for counts, "moeda" for sums), and parametros fill the ? marks
    // in order.
    struct Linha {
        const char* rotulo;
        const char* tipo;
        const char* sql;
        QVariantList parametros;
    };
    // Due dates of the month as a range instead of matching the date's text.
    const Linha linhas[quantidadeLinhasAvisos] = {
        {"Clientes Fazendo Aniversário Hoje", "string",
            "SELECT COUNT(CLI_CODIGO) AS RESULTADO FROM CLIENTES WHERE EXTRACT(MONTH FROM CLI_NASCIMENTO) = ? "
            "AND EXTRACT(DAY FROM CLI_NASCIMENTO) = ?",
            {hoje.month(), hoje.day()}},
        {"Clientes Fazendo Aniversário no Mês", "string",
            "SELECT COUNT(CLI_CODIGO) AS RESULTADO FROM CLIENTES WHERE EXTRACT(MONTH FROM CLI_NASCIMENTO) = ?",
            {hoje.month()}},
        {"Contas a Receber Hoje", "moeda",
            "SELECT SUM(REC_VR_TOTAL) AS RESULTADO FROM RECEBER WHERE (REC_VR_RECEBIDO < REC_VR_TOTAL OR "
            "REC_VR_RECEBIDO IS NULL) AND REC_DT_VENCIMENTO = ?",
            {hoje}},
        {"Contas a Receber Neste Mês", "moeda",
            "SELECT SUM(REC_VR_TOTAL) AS RESULTADO FROM RECEBER WHERE (REC_VR_RECEBIDO < REC_VR_TOTAL OR "
            "REC_VR_RECEBIDO IS NULL) AND REC_DT_VENCIMENTO BETWEEN ? AND ?",
            {inicioMes, fimMes}},
        {"Contas a Pagar Hoje", "moeda",
            "SELECT SUM(PAG_VR_TOTAL) AS RESULTADO FROM PAGAR WHERE (PAG_VR_PAGO < PAG_VR_TOTAL OR "
            "PAG_VR_PAGO IS NULL) AND PAG_DT_VENCIMENTO = ?",
            {hoje}},
        {"Contas a Pagar Neste Mês", "moeda",
            "SELECT SUM(PAG_VR_TOTAL) AS RESULTADO FROM PAGAR WHERE (PAG_VR_PAGO < PAG_VR_TOTAL OR "
            "PAG_VR_PAGO IS NULL) AND PAG_DT_VENCIMENTO BETWEEN ? AND ?",
            {inicioMes, fimMes}},
    };
    // The array order is the line index passed to definir, so reordering the entries moves the
    // lines on the panel.
    for (int i = 0; i < quantidadeLinhasAvisos; ++i) {
        // An empty result ends the loop at once, so the later lines are not computed and keep
        // whatever they showed before.
        const auto texto = funcaoGerarAviso(QString::fromUtf8(linhas[i].rotulo), QString::fromLatin1(linhas[i].sql),
            QString::fromLatin1(linhas[i].tipo), linhas[i].parametros, erro);
        if (!texto)
            return false;
        definir(i, *texto);
    }
    return true;
}

// Only the exact text "true" counts; a missing key or any other value hides the panel.
bool avisosVisiveis() { return funcaoPegaConfig(QStringLiteral("formPrincipal_AVISOS")) == QStringLiteral("true"); }

bool acessoRapidoVisivel()
{
    // Either key set to "true" is enough.
    return funcaoPegaConfig(QStringLiteral("formPrincipal_MENU_BOTOES")) == QStringLiteral("true")
        || funcaoPegaConfig(QStringLiteral("formInicial_MENU_BOTOES")) == QStringLiteral("true");
}
