/*
 * Records receipts (or, for payables, payments) against the instalment rows of whichever table a
 * TabelaParcelas describes, building each SQL statement from its column names. receberParcela and
 * creditarParcelas work inside a caller's Transacao: they lock a row, re-read what is owed and add
 * the credited amount through creditar, and receberParcela also writes one cash entry through
 * lancarNoCaixa. realizarRecebimento and receberDoParceiro check the employee's permission and
 * wrap that work in emTransacao, carrying a FalhaRecebimento out of the lambda so the caller can
 * tell a rule's refusal from a database failure. Cost and commission follow the received share of
 * a total through proporcao, and late interest uses a 30,5-day month.
 */
#include "finance/Receber.h"

#include "base/HoraSegundos.h"
#include "db/Transacao.h"
#include "db/TravarLinha.h"
#include "db/funcaoConfig.h"
#include "finance/CaixaLivro.h"
#include "security/funcaoVerificarPermissao.h"

#include <QSqlQuery>

namespace {
// Marks the failure as a refusal by a rule; with a null pointer the caller wants no detail and
// nothing is written.
void recusar(FalhaRecebimento* f, const QString& texto)
{
    if (f) {
        f->texto = texto;
        f->recusa = true;
    }
}

// A database failure, except a closed register, which is refused like any rule.
void falharCom(FalhaRecebimento* f, const QString& texto)
{
    if (f) {
        f->texto = texto;
        // A closed register is recognised only by its message text: any other text, an empty one
        // included, counts as a database failure.
        f->recusa = texto == textoCaixaFechado();
    }
}

// base x parte / de, to the cent, half away from zero; 0 when `de` is 0.
Dinheiro proporcao(const Dinheiro& base, const Dinheiro& parte, const Dinheiro& de)
{
    if (de.zero())
        return {};
    // Both amounts are multiplied before dividing, so the product is held in 128 bits. Example:
    // 50,00 received of a 100,00 total carrying 30,00 of cost gives 15,00.
    const __int128 num = static_cast<__int128>(base.dezMilesimos()) * parte.dezMilesimos();
    const __int128 den = static_cast<__int128>(de.dezMilesimos()) * 100; // result in cents
    __int128 q = num / den;
    const __int128 r = num % den;
    // Rounds half away from zero on magnitudes: 0,05 received of 1,00 with 0,10 of cost is 0,005
    // and becomes 0,01; a negative quotient moves down instead.
    if (2 * (r < 0 ? -r : r) >= (den < 0 ? -den : den))
        q += ((num < 0) != (den < 0)) ? -1 : 1;
    return Dinheiro::deCentavos(static_cast<qint64>(q));
}


// What is still owed on pending rows, in SQL: a NULL received counts as nothing received.
QString pendente(const TabelaParcelas& tab)
{
    // A row whose received amount reaches or passes its total (interest credited on settling) is
    // no longer pending.
    return QStringLiteral("COALESCE(%1, 0) < %2").arg(tab.recebido, tab.col(QStringLiteral("VR_TOTAL")));
}

bool creditar(Transacao& t, const TabelaParcelas& tab, int codigo, const Dinheiro& valor, const QDateTime& quando,
    QString* erro)
{
    // Adds to the stored amount instead of writing a total read earlier, so earlier receipts stay;
    // the receipt date and time are overwritten, and jurosPropostos later counts interest from
    // that date.
    return t.executar(QStringLiteral("UPDATE %1 SET %2 = COALESCE(%2, 0) + ?, %3 = ?, %4 = ? WHERE %5 = ?")
                          .arg(tab.tabela, tab.recebido, tab.dtRecebimento, tab.hrRecebimento, tab.codigo),
        {valor.paraBanco(), quando.date(), semMilissegundos(quando.time()), codigo}, erro);
}

// The cash entry of a receipt: in (with interest received) from a client, or out (with interest
// paid) to a supplier, with the cost and commission of the part received.
LancamentoCaixa lancamentoRecebimento(const TabelaParcelas& tab, const Dinheiro& valor, const Dinheiro& juros,
    int parceiro, const QDateTime& quando, const Dinheiro& custo, const Dinheiro& comissao)
{
    LancamentoCaixa l;
    l.data = quando.date();
    l.hora = semMilissegundos(quando.time());
    l.custo = custo;
    l.comissao = comissao;
    // tab.entrada picks the side: receivables fill the in amount and the client, payables the out
    // amount and the supplier.
    if (tab.entrada) {
        l.entrada = valor;
        l.jurosRecebidos = juros;
        l.cliente = parceiro;
    } else {
        l.saida = valor;
        l.jurosPagos = juros;
        l.fornecedor = parceiro;
    }
    return l;
}
} // namespace

Dinheiro jurosAtraso(const Dinheiro& devido, const Dinheiro& taxaMensal, const QDate& vencimento, const QDate& hoje)
{
    // An invalid due date or a negative debt also gives 0, besides a receipt on or before the due
    // date or a rate of 0 or less.
    if (!vencimento.isValid() || hoje <= vencimento || taxaMensal.negativo() || taxaMensal.zero() || devido.negativo())
        return {};
    const qint64 dias = vencimento.daysTo(hoje);
    // devido x taxa/100 x dias / 30,5 = devido x taxa x dias x 2 / (100 x 61), in cents.
    const __int128 num = static_cast<__int128>(devido.dezMilesimos()) * taxaMensal.dezMilesimos() * dias * 2;
    // Example: 100,00 owed at 3 % a month, 10 days late: 100 x 3 x 10 x 2 / (100 x 61) = 0,9836,
    // which rounds to 0,98.
    const __int128 den = static_cast<__int128>(Dinheiro::Escala) * Dinheiro::Escala * 61; // in cents
    __int128 q = num / den;
    // num is never negative here (debt and rate checked above, days above 0), so rounding half up
    // equals half away from zero.
    if (2 * (num % den) >= den)
        ++q;
    return Dinheiro::deCentavos(static_cast<qint64>(q));
}

Dinheiro jurosPropostos(const ParcelaGravada& p, const Dinheiro& taxaMensal, const QDate& hoje)
{
    // Example: due on the 10th, part received on the 20th, today the 25th: interest runs 5 days on
    // what is still owed, not 15.
    const QDate desde = p.dtRecebimento.isValid() && p.dtRecebimento > p.dados.dtVencimento ? p.dtRecebimento
                                                                                            : p.dados.dtVencimento;
    return jurosAtraso(p.dados.total - p.dados.recebido, taxaMensal, desde, hoje);
}

Dinheiro taxaJurosAtraso()
{
    const auto taxa = Dinheiro::doTexto(funcaoPegaConfig(QStringLiteral("formVendasNova_JUROS_ATRASOS")));
    if (!taxa || taxa->negativo())
        return {};
    return *taxa;
}

QString textoJaRecebida(const TabelaParcelas& tab)
{
    return tab.entrada ? QStringLiteral("Esta conta já foi recebida. Se tiver algum dado errado edite-a!")
                       : QStringLiteral("Esta conta já foi paga. Se tiver algum dado errado edite-a!");
}

QString textoMaiorQueDivida(const TabelaParcelas& tab)
{
    return tab.entrada ? QStringLiteral("O valor a receber deve ser igual ou menor que o valor da dívida!")
                       : QStringLiteral("O valor a pagar deve ser igual ou menor que o valor da dívida!");
}

QString textoMaiorQueDividaCliente(const TabelaParcelas& tab)
{
    return tab.entrada ? QStringLiteral("O valor a receber deve ser menor ou igual ao valor da dívida.")
                       : QStringLiteral("O valor a pagar deve ser menor ou igual ao valor da dívida.");
}

std::optional<ResultadoRecebimento> receberParcela(Transacao& t, const TabelaParcelas& tab, const Recebimento& pedido,
    FalhaRecebimento* falha)
{
    // The database keeps cents: what is checked is what will be written.
    Recebimento r = pedido;
    r.valor = r.valor.arredondadoCentavos();
    r.juros = r.juros.arredondadoCentavos();
    QString erro;
    // falhou hands the last erro to falharCom, so a closed register stays a refusal while other
    // errors do not.
    auto falhou = [&]() -> std::optional<ResultadoRecebimento> {
        falharCom(falha, erro);
        return std::nullopt;
    };
    if (r.valor.negativo() || r.valor.zero()) {
        recusar(falha, QStringLiteral("Informe um valor positivo."));
        return std::nullopt;
    }
    if (r.juros.negativo()) {
        recusar(falha, QStringLiteral("Os juros não podem ser negativos."));
        return std::nullopt;
    }
    // The lock comes before the read, so the values read below are the ones the update will add to
    // within this transaction.
    if (!travarLinha(t, tab.tabela, r.parcela, &erro))
        return falhou();
    // Tables with no commission column read the literal 0 for commission and employee, keeping the
    // nine result positions the same for both kinds.
    const bool comComissao = !tab.comissao.isEmpty();
    QSqlQuery q(t.db());
    if (!t.consultar(q,
            QStringLiteral("SELECT %1, %2, %3, %4, %5, %6, %7, %8, %9 FROM %10 WHERE %11 = ?")
                .arg(tab.col(QStringLiteral("VR_TOTAL")), tab.recebido, tab.col(QStringLiteral("VR_CUSTO")),
                    comComissao ? tab.comissao : QStringLiteral("0"), tab.col(QStringLiteral("CONTA")),
                    tab.col(QStringLiteral("DOCUMENTO")), tab.parceiro,
                    comComissao ? tab.funcionario : QStringLiteral("0"), tab.col(QStringLiteral("OBS")))
                .arg(tab.tabela, tab.codigo),
            {r.parcela}, &erro))
        return falhou();
    // A row gone after the lock is reported through falharCom, so it counts as a database failure,
    // not a refusal.
    if (!q.isValid()) {
        erro = QStringLiteral("O registro %1 de %2 não existe mais.").arg(r.parcela).arg(tab.tabela);
        return falhou();
    }
    const Dinheiro total = Dinheiro::doBanco(q.value(0));
    const Dinheiro recebido = Dinheiro::doBanco(q.value(1));
    const Dinheiro custo = Dinheiro::doBanco(q.value(2));
    const Dinheiro comissao = Dinheiro::doBanco(q.value(3));
    ResultadoRecebimento res;
    res.devidoAntes = total - recebido;
    // Written as a negated less-than so a row received above its total (interest credited on
    // settling) is also refused.
    if (!(recebido < total)) {
        recusar(falha, textoJaRecebida(tab));
        return std::nullopt;
    }
    if (r.valor > res.devidoAntes) {
        recusar(falha, textoMaiorQueDivida(tab));
        return std::nullopt;
    }
    // Example: 80,00 owed and 30,00 received leaves 50,00 and does not settle; 80,00 received
    // settles it with 0,00 left.
    res.quitada = r.valor == res.devidoAntes;
    res.restante = res.devidoAntes - r.valor;
    res.parceiro = q.value(6).toInt();
    // The share is of the row's whole total, not of what was owed: 40,00 received on a 100,00
    // instalment carrying 60,00 of cost gives 24,00.
    res.custo = proporcao(r.valor, custo, total);
    res.comissao = proporcao(r.valor, comissao, total);

    const QDateTime quando = r.quando.isValid() ? r.quando : QDateTime::currentDateTime();
    LancamentoCaixa l = lancamentoRecebimento(tab, r.valor, r.juros, res.parceiro, quando, res.custo, res.comissao);
    l.conta = q.value(4).toString();
    l.documento = q.value(5).toString();
    l.formaPagamento = r.formaPagamento;
    // With a commission column the employee comes from the row; otherwise from the request, which
    // realizarRecebimento fills with the clerk when unset.
    l.funcionario = comComissao ? q.value(7).toInt() : r.funcionario;
    l.obs = q.value(8).toString();
    // The read is released before the update and insert that follow on the same connection.
    q.finish();

    // Interest only counts as received on the instalment when this receipt settles it.
    if (!creditar(t, tab, r.parcela, res.quitada ? r.valor + r.juros : r.valor, quando, &erro))
        return falhou();
    // A failure here returns nothing after the row was already credited in t; the credit is not
    // undone by this function.
    const auto lanc = lancarNoCaixa(t, l, &erro);
    if (!lanc)
        return falhou();
    res.lancamento = *lanc;
    return res;
}

namespace {
bool permitido(const TabelaParcelas& tab, int funcionario, FalhaRecebimento* falha)
{
    QString erro;
    if (funcaoVerificarPermissao(funcionario, tab.acaoReceber, &erro))
        return true;
    if (falha) {
        // An empty error text means a plain denial, a refusal shown with the standard text; a
        // non-empty one is a failure to check and is not a refusal.
        falha->recusa = erro.isEmpty();
        falha->texto = erro.isEmpty() ? textoSemPermissao() : erro;
    }
    return false;
}
} // namespace

std::optional<ResultadoRecebimento> realizarRecebimento(const TabelaParcelas& tab, const Recebimento& r, int funcionario,
    FalhaRecebimento* falha, const QString& conexao)
{
    if (!permitido(tab, funcionario, falha))
        return std::nullopt;
    Recebimento pedido = r;
    // A request with no employee (0 or less) takes the clerk who performs it.
    if (pedido.funcionario <= 0)
        pedido.funcionario = funcionario;
    std::optional<ResultadoRecebimento> res;
    FalhaRecebimento f;
    QString erro;
    const bool ok = emTransacao(
        [&](Transacao& t, QString* e) {
            // f and res are cleared at the start of every run, since the transaction may be run
            // again.
            f = {};
            res = receberParcela(t, tab, pedido, &f);
            if (!res)
                *e = f.texto;
            return res.has_value();
        },
        &erro, conexao);
    if (!ok) {
        if (falha) {
            // The transaction's own text wins when it has one, otherwise the text from
            // receberParcela; recusa comes from f in both cases.
            falha->texto = erro.isEmpty() ? f.texto : erro;
            falha->recusa = f.recusa;
        }
        return std::nullopt;
    }
    return res;
}

std::optional<DebitoParceiro> debitoParceiro(Transacao& t, const TabelaParcelas& tab, int parceiro, QString* erro)
{
    QSqlQuery q(t.db());
    if (!t.consultar(q,
            QStringLiteral("SELECT COUNT(*), SUM(%1 - COALESCE(%2, 0)), SUM(%1), SUM(COALESCE(%3, 0)), SUM(COALESCE(%4, 0)) "
                           "FROM %5 WHERE %6 = ? AND %7")
                .arg(tab.col(QStringLiteral("VR_TOTAL")), tab.recebido, tab.col(QStringLiteral("VR_CUSTO")),
                    tab.comissao.isEmpty() ? QStringLiteral("0") : tab.comissao, tab.tabela, tab.parceiro, pendente(tab)),
            {parceiro}, erro))
        return std::nullopt;
    DebitoParceiro d;
    // Without GROUP BY the aggregate gives one row even when nothing is pending: the count is 0
    // and the sums are NULL.
    if (q.isValid()) {
        d.parcelas = q.value(0).toInt();
        d.devido = Dinheiro::doBanco(q.value(1));
        d.total = Dinheiro::doBanco(q.value(2));
        d.custo = Dinheiro::doBanco(q.value(3));
        d.comissao = Dinheiro::doBanco(q.value(4));
    }
    return d;
}

std::optional<DebitoParceiro> debitoParceiro(const TabelaParcelas& tab, int parceiro, QString* erro, const QString& conexao)
{
    return lerEmTransacao<DebitoParceiro>(
        [&](Transacao& t, QString* e) { return debitoParceiro(t, tab, parceiro, e); }, erro, conexao);
}

std::optional<QList<Credito>> creditarParcelas(Transacao& t, const TabelaParcelas& tab, int parceiro,
    const Dinheiro& pedido, const QDateTime& quando, FalhaRecebimento* falha)
{
    const Dinheiro valor = pedido.arredondadoCentavos();
    QString erro;
    auto falhou = [&]() -> std::optional<QList<Credito>> {
        falharCom(falha, erro);
        return std::nullopt;
    };
    if (valor.negativo() || valor.zero()) {
        recusar(falha, QStringLiteral("Informe um valor positivo."));
        return std::nullopt;
    }
    QList<int> codigos;
    {
        QSqlQuery q(t.db());
        // The codes are collected and this query closed first, because each row then needs its own
        // lock and read on the same connection.
        if (!t.consultar(q,
                QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND %4 ORDER BY %1")
                    .arg(tab.codigo, tab.tabela, tab.parceiro, pendente(tab)),
                {parceiro}, &erro))
            return falhou();
        for (bool tem = q.isValid(); tem; tem = q.next())
            codigos << q.value(0).toInt();
    }
    const QDateTime momento = quando.isValid() ? quando : QDateTime::currentDateTime();
    QList<Credito> creditos;
    Dinheiro resta = valor;
    // Example: 100,00 over rows owing 60,00 and 70,00: the first gets 60,00 and is settled, the
    // second 40,00 and stays open.
    for (int codigo : codigos) {
        if (resta.zero())
            break;
        // Locked first: a row another till changed since this transaction began fails the lock
        // (and the whole is run again); once locked, what is read here is current.
        if (!travarLinha(t, tab.tabela, codigo, &erro))
            return falhou();
        QSqlQuery q(t.db());
        if (!t.consultar(q,
                QStringLiteral("SELECT %1 - COALESCE(%2, 0) FROM %3 WHERE %4 = ?")
                    .arg(tab.col(QStringLiteral("VR_TOTAL")), tab.recebido, tab.tabela, tab.codigo),
                {codigo}, &erro))
            return falhou();
        const Dinheiro devido = q.isValid() ? Dinheiro::doBanco(q.value(0)) : Dinheiro();
        q.finish();
        // A row settled since the list was read (owed 0 or less once locked) is skipped without a
        // credit.
        if (devido.negativo() || devido.zero())
            continue;
        Credito c;
        c.parcela = codigo;
        c.valor = devido > resta ? resta : devido;
        c.quitada = c.valor == devido;
        if (!creditar(t, tab, codigo, c.valor, momento, &erro))
            return falhou();
        resta -= c.valor;
        creditos << c;
    }
    // Money left after the last row means more than the partner owes; the rows already credited in
    // t are not undone here.
    if (!resta.zero()) {
        recusar(falha, textoMaiorQueDividaCliente(tab));
        return std::nullopt;
    }
    return creditos;
}

std::optional<ResultadoRecebimentoParceiro> receberDoParceiro(const TabelaParcelas& tab, const RecebimentoParceiro& pedido,
    FalhaRecebimento* falha, const QString& conexao)
{
    RecebimentoParceiro r = pedido;
    r.valor = r.valor.arredondadoCentavos();
    r.juros = r.juros.arredondadoCentavos();
    if (r.valor.negativo() || r.valor.zero()) {
        recusar(falha, QStringLiteral("Informe um valor positivo."));
        return std::nullopt;
    }
    if (r.juros.negativo()) {
        recusar(falha, QStringLiteral("Os juros não podem ser negativos."));
        return std::nullopt;
    }
    // Here the amounts are checked before the permission, the reverse of realizarRecebimento.
    if (!permitido(tab, r.funcionario, falha))
        return std::nullopt;
    std::optional<ResultadoRecebimentoParceiro> res;
    FalhaRecebimento f;
    QString erro;
    const bool ok = emTransacao(
        [&](Transacao& t, QString* e) {
            f = {};
            res.reset();
            // The debt is read in the same transaction as the credits, so the check against it and
            // the spread see the same pending rows.
            const auto antes = debitoParceiro(t, tab, r.parceiro, e);
            if (!antes)
                return false;
            if (r.valor > antes->devido) {
                recusar(&f, textoMaiorQueDividaCliente(tab));
                *e = f.texto;
                return false;
            }
            const QDateTime quando = r.quando.isValid() ? r.quando : QDateTime::currentDateTime();
            auto creditos = creditarParcelas(t, tab, r.parceiro, r.valor, quando, &f);
            if (!creditos) {
                *e = f.texto;
                return false;
            }
            ResultadoRecebimentoParceiro out;
            out.creditos = *creditos;
            // The shares are of the pending rows' summed totals: 50,00 received against pending
            // totals of 200,00 carrying 80,00 of cost gives 20,00.
            out.custo = proporcao(r.valor, antes->custo, antes->total);
            out.comissao = proporcao(r.valor, antes->comissao, antes->total);
            out.restante = antes->devido - r.valor;
            LancamentoCaixa l = lancamentoRecebimento(tab, r.valor, r.juros, r.parceiro, quando, out.custo, out.comissao);
            l.conta = r.conta;
            l.documento = r.documento;
            l.formaPagamento = r.formaPagamento;
            l.funcionario = r.funcionario;
            l.obs = r.obs;
            const auto lanc = lancarNoCaixa(t, l, e);
            // Unlike the refusals above, the cash writer's text passes through falharCom, so only
            // a closed register stays a refusal.
            if (!lanc) {
                falharCom(&f, *e);
                return false;
            }
            out.lancamento = *lanc;
            res = out;
            return true;
        },
        &erro, conexao);
    if (!ok) {
        if (falha) {
            falha->texto = erro.isEmpty() ? f.texto : erro;
            falha->recusa = f.recusa;
        }
        return std::nullopt;
    }
    return res;
}

ConsultaSql consultaPendentesParceiro(const TabelaParcelas& tab, int parceiro)
{
    // Same pending filter as creditarParcelas, but ordered by emission date instead of code, so
    // the grid order need not match the order credits are applied in.
    return {QStringLiteral("SELECT * FROM %1 WHERE %2 = ? AND %3 ORDER BY %4 DESC")
                .arg(tab.tabela, tab.parceiro, pendente(tab), tab.col(QStringLiteral("DT_EMISSAO"))),
        {parceiro}};
}
