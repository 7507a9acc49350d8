/*
 * Reads and changes the running balance of the open cash period through one shared SELECT, and
 * totals a period's cash entries by payment form. funcaoCaixaVerificarAberto also copies the open
 * period's state into programa(). caixaSaldoAdicionar works inside the caller's Transacao, while
 * the other functions run on banco() directly.
 */
#include "finance/funcaoCaixaSaldo.h"

#include "base/Programa.h"
#include "base/funcaoMoeda.h"
#include "db/Conexao.h"
#include "db/Transacao.h"
#include "platform/Plataforma.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {
// The statement is built once and shared by three functions. When several periods are open, the
// highest code wins; column 0 is the code and column 1 the balance.
const QString& periodoAberto()
{
    static const QString s = QStringLiteral(
        "SELECT CAI_CODIGO, CAI_SALDOFINAL FROM CAIXA_CONTROLE WHERE CAI_CODIGO = (SELECT MAX(CAI_CODIGO) FROM "
        "CAIXA_CONTROLE WHERE CAI_STATUS = 0)");
    return s;
}
} // namespace

int funcaoCaixaVerificarAberto()
{
    Programa& p = programa();
    QSqlQuery q(banco());
    // Counts the catalogue rows naming CAIXA_CONTROLE, so a database without the table is told
    // apart from one with no open period.
    if (!q.exec(QStringLiteral("SELECT COUNT(*) TABELAEXISTE FROM RDB$RELATIONS WHERE RDB$FLAGS=1 and "
                               "RDB$RELATION_NAME='CAIXA_CONTROLE'"))
        || !q.next()) {
        mensagem(Icone::Nenhum, p.tituloAplicacao,
            QStringLiteral("Houve um erro ao tentar verificar o Caixa. Se o problema continuar entre em contato com o "
                           "suporte e atualize sua versão."));
        return 0;
    }
    // When the table is missing, caixaControleAtual becomes 0 and caixaAberto keeps its earlier
    // value.
    if (q.value(0).toInt() == 0) {
        p.caixaControleAtual = 0;
        return 0;
    }
    if (!q.exec(periodoAberto())) {
        mensagem(Icone::Nenhum, p.tituloAplicacao,
            QStringLiteral("Houve um erro ao tentar verificar o Caixa. Se o problema continuar entre em contato com o "
                           "suporte e atualize sua versão."));
        return 0;
    }
    // A row means an open period; no row sets caixaAberto to false and the code to -1.
    if (q.next()) {
        p.caixaAberto = true;
        p.caixaControleAtual = q.value(0).toInt();
    } else {
        p.caixaAberto = false;
        p.caixaControleAtual = -1;
    }
    return p.caixaControleAtual;
}

double funcaoCaixaSaldoAtual()
{
    QSqlQuery q(banco());
    // Both a failed query and no open period give 0.0.
    if (!q.exec(periodoAberto()) || !q.next())
        return 0.0;
    return arredondarCentavos(q.value(1).toDouble());
}

bool funcaoCaixaSaldoGravar(double valor)
{
    QSqlQuery q(banco());
    q.prepare(QStringLiteral("UPDATE CAIXA_CONTROLE SET CAI_SALDOFINAL = ? WHERE CAI_CODIGO = (SELECT MAX(CAI_CODIGO) "
                             "FROM CAIXA_CONTROLE WHERE CAI_STATUS = 0)"));
    q.addBindValue(arredondarCentavos(valor));
    // Overwrites the balance instead of adding to it. It returns true only when exactly one row
    // changed, so with no open period it returns false.
    return q.exec() && q.numRowsAffected() == 1;
}

double funcaoCaixaSaldoPorForma(int periodo, const QString& forma)
{
    QSqlQuery q(banco());
    q.prepare(QStringLiteral("SELECT SUM(CAIXA_ENTRADA+CAIXA_RJUROS-CAIXA_SAIDA-CAIXA_PJUROS) AS SALDOPORFORMA FROM "
                             "CAIXA WHERE CAIXA_IDCONTROLE = ? AND CAIXA_FPAGAMENTO = ?"));
    q.addBindValue(periodo);
    q.addBindValue(forma);
    // SUM over no matching rows is NULL, which gives 0.0 here, the same as a failed query.
    if (!q.exec() || !q.next() || q.value(0).isNull())
        return 0.0;
    return arredondarCentavos(q.value(0).toDouble());
}

std::optional<double> caixaSaldoAdicionar(Transacao& t, double valorLiquido, QString* erro)
{
    int alteradas = 0;
    if (!t.executar(QStringLiteral("UPDATE CAIXA_CONTROLE SET CAI_SALDOFINAL = CAI_SALDOFINAL + ? WHERE CAI_CODIGO = "
                                   "(SELECT MAX(CAI_CODIGO) FROM CAIXA_CONTROLE WHERE CAI_STATUS = 0)"),
            {arredondarCentavos(valorLiquido)}, erro, &alteradas))
        return std::nullopt;
    // Zero changed rows means no period is open, and this is reported as a failure with a message,
    // not as success.
    if (alteradas != 1) {
        if (erro)
            *erro = QStringLiteral("Nenhum caixa aberto.");
        return std::nullopt;
    }
    // Read back inside the same transaction: this till's own write is visible to it.
    QSqlQuery r(t.db());
    if (!t.consultar(r, periodoAberto(), {}, erro))
        return std::nullopt;
    // A query not positioned on a record means the read-back found no open period.
    if (!r.isValid()) {
        if (erro)
            *erro = QStringLiteral("Nenhum caixa aberto.");
        return std::nullopt;
    }
    return arredondarCentavos(r.value(1).toDouble());
}
