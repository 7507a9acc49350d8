/*
 * Pays employees. It reads an employee's pay data and the commissions booked in the cash book,
 * checks the clerk's amounts, and reserves a payment code from a generator. gravarPagamento then
 * writes the payment row and its cash-book exit inside one transaction, which finalizarPagamento
 * opens. A code must be reserved before finalizing, because gravarPagamento refuses a code of 0 or
 * less. The rest builds the list queries, rewrites a payment's note and deletes a payment through
 * the audit wrapper.
 */
#include "finance/FuncionariosPagar.h"

#include "base/HoraSegundos.h"
#include "db/Auditoria.h"
#include "db/Transacao.h"
#include "db/TravarLinha.h"
#include "finance/CaixaLivro.h"

#include <QSqlQuery>

namespace {
// Writes only when the caller passed a destination; every optional error text in this file goes
// through it.
void preencher(QString* destino, const QString& texto)
{
    if (destino)
        *destino = texto;
}


// Newest payment date first, with the code breaking ties; the three list queries share it, and the
// single-payment query leaves it out.
const QString& ordemLista()
{
    static const QString s = QStringLiteral(" ORDER BY FPAG_DATA_PAG DESC, FPAG_CODIGO DESC");
    return s;
}

// Empty is 0; otherwise a number, kept to the cent as the clerk sees it.
std::optional<Dinheiro> lerValor(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return Dinheiro();
    const auto v = Dinheiro::digitado(t);
    if (!v)
        return std::nullopt;
    return v->arredondadoCentavos();
}
} // namespace

std::optional<FuncionarioPagamento> lerFuncionarioPagamento(int codigo, QString* erro, const QString& conexao)
{
    // A non-positive code returns nothing with erro untouched, just like an unknown code; only a
    // failed query fills erro.
    if (codigo <= 0)
        return std::nullopt;
    std::optional<FuncionarioPagamento> r;
    QString e;
    const bool ok = emTransacao(
        [&](Transacao& t, QString* err) {
            QSqlQuery q(t.db());
            if (!t.consultar(q,
                    QStringLiteral("SELECT FUN_CODIGO, FUN_NOME, FUN_DOC_FIN, FUN_SALARIO, FUN_ADMISSAO, FUN_CARTEIRA, "
                                   "FUN_PIS FROM FUNCIONARIOS WHERE FUN_CODIGO = ?"),
                    {codigo}, err))
                return false;
            // No such employee: the callback still succeeds, so r stays empty and erro is not
            // written.
            if (!q.isValid())
                return true;
            FuncionarioPagamento f;
            f.codigo = q.value(0).toInt();
            f.nome = q.value(1).toString();
            f.cpf = q.value(2).toString();
            f.salario = Dinheiro::doBanco(q.value(3));
            f.admissao = q.value(4).toDate();
            f.carteira = q.value(5).toString();
            f.pis = q.value(6).toString();
            r = f;
            return true;
        },
        &e, conexao);
    if (!ok)
        preencher(erro, e);
    return r;
}

std::optional<Dinheiro> comissaoFuncionario(int funcionario, const QDate& inicio, const QDate& fim, QString* erro,
    const QString& conexao)
{
    // Sums CAIXA_VCOMISSAO of the entries booked to this employee between the two dates,
    // inclusive, in any period; it returns nothing only when the query fails.
    return lerEmTransacao<Dinheiro>(
        [&](Transacao& t, QString* e) -> std::optional<Dinheiro> {
            const auto v = t.valor(QStringLiteral("SELECT SUM(CAIXA_VCOMISSAO) AS COMISSAO_FUNCIONARIO FROM CAIXA "
                                                  "WHERE CAIXA_FUNCIONARIO = ? AND CAIXA_DATA >= ? AND CAIXA_DATA <= ?"),
                {funcionario, inicio, fim}, e);
            if (!v)
                return std::nullopt;
            return Dinheiro::doBanco(*v); // an empty sum is NULL: 0
        },
        erro, conexao);
}

QString textoSelecioneFuncionario() { return QStringLiteral("Você presia selecionar um funcionario."); }

QString textoSemComissao()
{
    return QStringLiteral("Não foram encontradas nenhuma comissão durante o período selecionado. Certifique que o "
                          "funcionario é comissionado ou se as datas informadas estão corretas!");
}

QString textoSalarioComissaoZero()
{
    return QStringLiteral("A soma do salário+comissão não pode ser igual ou menor que zero.");
}

QString textoValorNegativo() { return QStringLiteral("Os valores do pagamento não podem ser negativos."); }

std::optional<ErroPagamento> validarPagamento(const CamposPagamento& c, ValoresPagamento* valores)
{
    // Checks the shown name, so an employee who was never selected is reported before any amount.
    if (c.funcionarioNome.trimmed().isEmpty())
        return ErroPagamento{CampoPagamento::Funcionario, textoSelecioneFuncionario()};
    // Each amount's field, its text and the member it fills, so that salary, commission and extras
    // (stored as custo) are read and checked in that order; the first bad one stops the check and
    // is the one reported.
    const struct {
        CampoPagamento campo;
        const QString& texto;
        Dinheiro ValoresPagamento::*destino;
    } campos[] = {{CampoPagamento::Salario, c.salario, &ValoresPagamento::salario},
        {CampoPagamento::Comissao, c.comissao, &ValoresPagamento::comissao},
        {CampoPagamento::Extras, c.extras, &ValoresPagamento::custo}};
    ValoresPagamento v;
    for (const auto& f : campos) {
        const auto lido = lerValor(f.texto);
        if (!lido)
            return ErroPagamento{f.campo, QStringLiteral("ATENÇÃO: Valor parece inválido."), false};
        if (lido->negativo())
            return ErroPagamento{f.campo, textoValorNegativo(), false};
        v.*f.destino = *lido;
    }
    // Extras do not count here: salary 0, commission 0 and extras 50 fail at the salary field.
    // valores is written only when every check passes.
    if (v.salario + v.comissao <= Dinheiro())
        return ErroPagamento{CampoPagamento::Salario, textoSalarioComissaoZero()};
    if (valores)
        *valores = v;
    return std::nullopt;
}

// Firebird's GEN_ID advances the generator outside transaction control, so a code reserved but
// never paid is not given back and payment codes can skip.
std::optional<int> reservarCodigoPagamento(QString* erro, const QString& conexao)
{
    const auto v = lerEmTransacao<QVariant>(
        [](Transacao& t, QString* e) {
            return t.valor(QStringLiteral("SELECT GEN_ID(GEN_FUNCIONARIOS_PAGAMENTOS_ID, 1) FROM RDB$DATABASE"), {}, e);
        },
        erro, conexao);
    if (!v)
        return std::nullopt;
    return v->toInt();
}

QString obsPagamentoCaixa(const QString& nome, const QDate& dia)
{
    const QChar aspas = QLatin1Char('"');
    return QStringLiteral("PAGAMENTO PARA O FUNCIONARIO: ") + aspas + nome + aspas + QStringLiteral(" NO DIA ") + aspas
        + dia.toString(QStringLiteral("dd/MM/yyyy")) + aspas + QStringLiteral(" DOCUMENTO: ") + aspas;
}

std::optional<ResultadoPagamento> gravarPagamento(Transacao& t, const PagamentoFuncionario& p, QString* erro)
{
    const ValoresPagamento& v = p.valores;
    // Repeats validarPagamento's amount rules, so a PagamentoFuncionario built without the editor
    // is refused the same way before anything is written.
    if (v.salario.negativo() || v.comissao.negativo() || v.custo.negativo()) {
        preencher(erro, textoValorNegativo());
        return std::nullopt;
    }
    if (v.salario + v.comissao <= Dinheiro()) {
        preencher(erro, textoSalarioComissaoZero());
        return std::nullopt;
    }
    if (p.codigo <= 0) {
        preencher(erro, QStringLiteral("O pagamento não tem código."));
        return std::nullopt;
    }
    // The employee must still exist when the money leaves.
    if (!travarLinha(t, QStringLiteral("FUNCIONARIOS"), p.funcionario, erro))
        return std::nullopt;
    // An invalid moment means now; the payment row and the cash entry get the same date and the
    // same time without milliseconds.
    const QDateTime quando = p.quando.isValid() ? p.quando : QDateTime::currentDateTime();
    if (!t.executar(QStringLiteral("INSERT INTO FUNCIONARIOS_PAGAMENTOS (FPAG_CODIGO, FPAG_FUNCIONARIO, FPAG_DATA_PAG, "
                                   "FPAG_HORA_PAG, FPAG_DT_INICIAL, FPAG_DT_FINAL, FPAG_SALARIO, FPAG_COMISSAO, FPAG_CUSTO, "
                                   "FPAG_OBS) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {p.codigo, p.funcionario, quando.date(), semMilissegundos(quando.time()), p.inicio, p.fim,
                v.salario.paraBanco(), v.comissao.paraBanco(), v.custo.paraBanco(), p.obs},
            erro))
        return std::nullopt;
    // The cash-book exit: cost and out are both the total; the document is the payment code; the
    // employee is the pagador, not the person paid, whose name goes into obs.
    LancamentoCaixa l;
    l.conta = QStringLiteral("PAGAMENTOS DE FUNCIONARIOS");
    l.documento = QString::number(p.codigo);
    l.data = quando.date();
    l.hora = semMilissegundos(quando.time());
    l.custo = v.total();
    l.saida = v.total();
    l.formaPagamento = QStringLiteral("DINHEIRO");
    l.funcionario = p.pagador;
    l.obs = obsPagamentoCaixa(p.funcionarioNome, quando.date());
    // With no open cash period this fails with textoCaixaFechado(); returning nothing makes
    // finalizarPagamento's callback report failure.
    const auto lancamento = lancarNoCaixa(t, l, erro);
    if (!lancamento)
        return std::nullopt;
    // The balance is read back from the new row, and the earlier balance is derived from it: 900
    // stored after paying a total of 300 gives 1200 before.
    const auto saldo = t.valor(QStringLiteral("SELECT CAIXA_VATUAL FROM CAIXA WHERE CAIXA_CODIGO = ?"), {*lancamento}, erro);
    if (!saldo)
        return std::nullopt;
    ResultadoPagamento r;
    r.lancamento = *lancamento;
    r.saldoDepois = Dinheiro::doBanco(*saldo);
    r.saldoAntes = r.saldoDepois + v.total();
    return r;
}

std::optional<ResultadoPagamento> finalizarPagamento(const PagamentoFuncionario& p, QString* erro, const QString& conexao)
{
    std::optional<ResultadoPagamento> r;
    // r is assigned inside the callback, which returns whether gravarPagamento produced a result.
    if (!emTransacao([&](Transacao& t, QString* e) { return (r = gravarPagamento(t, p, e)).has_value(); }, erro, conexao))
        return std::nullopt;
    return r;
}

QString textoSaldoDebito(const Dinheiro& saldoAntes, const Dinheiro& valor)
{
    return QStringLiteral("Seu saldo é de: R$ ") + saldoAntes.texto() + QStringLiteral(" Débitaremos: R$ ") + valor.texto();
}

ConsultaSql consultaPagamentos()
{
    return {QStringLiteral("SELECT * FROM FUNCIONARIOS_PAGAMENTOS") + ordemLista(), {}};
}

ConsultaSql consultaPagamentosEntreDatas(const QDate& inicio, const QDate& fim)
{
    return {QStringLiteral("SELECT * FROM FUNCIONARIOS_PAGAMENTOS WHERE FPAG_DATA_PAG >= ? AND FPAG_DATA_PAG <= ?")
            + ordemLista(),
        {inicio, fim}};
}

ConsultaSql consultaPagamentosFuncionario(int funcionario)
{
    return {QStringLiteral("SELECT * FROM FUNCIONARIOS_PAGAMENTOS WHERE FPAG_FUNCIONARIO = ?") + ordemLista(),
        {funcionario}};
}

ConsultaSql consultaPagamento(int codigo)
{
    return {QStringLiteral("SELECT * FROM FUNCIONARIOS_PAGAMENTOS WHERE FPAG_CODIGO = ?"), {codigo}};
}

bool gravarObsPagamento(int codigo, const QString& obs, QString* erro, const QString& conexao)
{
    return emTransacao(
        [&](Transacao& t, QString* e) {
            int linhas = 0;
            if (!t.executar(QStringLiteral("UPDATE FUNCIONARIOS_PAGAMENTOS SET FPAG_OBS = ? WHERE FPAG_CODIGO = ?"),
                    {obs, codigo}, e, &linhas))
                return false;
            // Zero rows updated means the payment no longer exists; this reports the fact and
            // fails instead of succeeding silently.
            if (linhas != 1) {
                preencher(e, QStringLiteral("Este pagamento não existe mais; outro caixa pode tê-lo excluído."));
                return false;
            }
            return true;
        },
        erro, conexao);
}

bool excluirPagamento(int codigo, QString* erro, const QString& conexao)
{
    return emTransacao(
        [&](Transacao& t, QString* e) {
            // The delete runs inside auditarMudanca under "CANCELAMENTO"; this function issues its
            // statement only against FUNCIONARIOS_PAGAMENTOS.
            return auditarMudanca(t, QStringLiteral("CANCELAMENTO"), QStringLiteral("FUNCIONARIOS_PAGAMENTOS"), codigo, [&] {
                return t.executar(QStringLiteral("DELETE FROM FUNCIONARIOS_PAGAMENTOS WHERE FPAG_CODIGO = ?"), {codigo}, e);
            }, e);
        },
        erro, conexao);
}
