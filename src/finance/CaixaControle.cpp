/*
 * Manages cash control periods: it opens one, builds the closing summary per payment form, closes
 * the period, and handles the later reads, corrections and deletes of period rows. The
 * CAIXA_CONTROLE row with CAI_STATUS 0 is the open period and 1 a closed one, and bookings in
 * CaixaLivro add to its CAI_SALDOFINAL. Writes run inside emTransacao callbacks that return false
 * with text in err, and writers lock the period row with a no-op UPDATE or travarLinha before
 * reading what they check. Closing expects the caller to show resumoFechamento first and pass that
 * summary back, so figures that changed in between come back as Mudou instead of being closed.
 */
#include "finance/CaixaControle.h"

#include "db/Conexao.h"
#include "db/Auditoria.h"
#include "db/Transacao.h"
#include "db/TravarLinha.h"
#include "finance/CaixaLivro.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>

namespace {
// Writes only when a destination is given, so every public function here accepts a null erro.
void preencher(QString* destino, const QString& texto)
{
    if (destino)
        *destino = texto;
}

// Judges the database message by its text alone, case-insensitive: any message holding "UNIQUE" or
// "duplicate" counts as a uniqueness refusal.
bool violacaoUnica(const QString& erro)
{
    return erro.contains(QStringLiteral("UNIQUE"), Qt::CaseInsensitive)
        || erro.contains(QStringLiteral("duplicate"), Qt::CaseInsensitive);
}

// Compared as an exact string, with no trimming, against each form in the summary, its text and
// the offered opening balances.
const QString kDinheiro = QStringLiteral("DINHEIRO");
} // namespace

QString textoCaixaJaAberto()
{
    return QStringLiteral("Já existe um caixa aberto (talvez aberto em outro computador). Feche-o antes de abrir um "
                          "novo.");
}

// Inside one transaction it refuses when an open period is found, takes a new code from the
// generator and inserts the row under an audit entry; the code is returned only when the commit
// succeeded.
std::optional<int> abrirCaixaControle(Dinheiro saldoInicial, const QString& obs, int funcionario, QString* erro)
{
    int codigo = 0;
    QString e;
    const bool ok = emTransacao(
        [&](Transacao& t, QString* err) {
            // caixaPeriodoAberto returns nothing both when no period is open and when its query
            // failed; the second case leaves text in err, which the next test catches.
            if (caixaPeriodoAberto(t, err)) {
                *err = textoCaixaJaAberto();
                return false;
            }
            if (!err->isEmpty())
                return false;
            // The generator gives the code before the insert, so the audit call and the insert can
            // both use it.
            const auto cod = t.valor(QStringLiteral("SELECT GEN_ID(GEN_CAIXA_CONTROLE_ID, 1) FROM RDB$DATABASE"), {}, err);
            if (!cod)
                return false;
            codigo = cod->toInt();
            // The final balance starts equal to the opening one, and each booking then adds its
            // net: an opening of 100,00 and an entry of 30,00 leave CAI_SALDOFINAL at 130,00.
            const QVariant valor = saldoInicial.paraBanco();
            return auditarMudanca(t, QStringLiteral("ABERTURA DE CAIXA"), QStringLiteral("CAIXA_CONTROLE"), codigo, [&] {
                // Status 0 marks the row as the open period; the closing employee stays 0 until
                // the close writes it.
                return t.executar(QStringLiteral("INSERT INTO CAIXA_CONTROLE (CAI_CODIGO, CAI_DATAABERTURA, CAI_SALDOINICIAL, "
                                                 "CAI_SALDOFINAL, CAI_FUNCIONARIOABRIU, CAI_FUNCIONARIOFECHOU, CAI_OBS, "
                                                 "CAI_STATUS) VALUES (?, CURRENT_TIMESTAMP, ?, ?, ?, 0, ?, 0)"),
                    {codigo, valor, valor, funcionario, obs}, err);
            }, err);
        },
        &e);
    // Only the transaction's failure text is judged here; a uniqueness refusal gets the same
    // message as an open period found by the check.
    if (!ok) {
        // Two tills opening at once: the one-open-period index refuses the second.
        preencher(erro, violacaoUnica(e) ? textoCaixaJaAberto() : e);
        return std::nullopt;
    }
    return codigo;
}

// Returns at the first "DINHEIRO" line; the lines are grouped by form, so there is at most one.
// Example: an opening of 100,00 with a cash line of 250,00 in and 40,00 out gives 310,00; with no
// cash line the result is the opening value.
Dinheiro ResumoFechamento::dinheiroEsperado() const
{
    for (const LinhaFormaPagamento& l : linhas)
        if (l.forma == kDinheiro)
            return saldoInicial + l.liquido();
    return saldoInicial;
}

bool ResumoFechamento::temDinheiro() const
{
    for (const LinhaFormaPagamento& l : linhas)
        if (l.forma == kDinheiro)
            return true;
    return false;
}

// Reads the period header, then one line per payment form, then the receivables and payables
// totals. The close calls it again under its lock and compares the whole result with what was
// shown, so both calls must build it the same way.
std::optional<ResumoFechamento> resumoFechamento(Transacao& t, int periodo, QString* erro)
{
    ResumoFechamento r;
    r.periodo = periodo;
    QSqlQuery q(t.db());
    if (!t.consultar(q,
            QStringLiteral("SELECT CAI_DATAABERTURA, CAI_SALDOINICIAL, CAI_SALDOFINAL FROM CAIXA_CONTROLE WHERE CAI_CODIGO = ?"),
            {periodo}, erro))
        return std::nullopt;
    // A successful query that left no current row means no period has that code.
    if (!q.isValid()) {
        preencher(erro, QStringLiteral("O caixa %1 não existe mais.").arg(periodo));
        return std::nullopt;
    }
    r.abertura = q.value(0).toDateTime();
    r.saldoInicial = Dinheiro::doBanco(q.value(1));
    r.saldoFinal = Dinheiro::doBanco(q.value(2));
    QSqlQuery f(t.db());
    // COALESCE makes a NULL column count as 0 within each row's sum; grouping and ordering by form
    // keep two reads of unchanged data equal, field by field.
    if (!t.consultar(f,
            QStringLiteral("SELECT CAIXA_FPAGAMENTO, SUM(COALESCE(CAIXA_ENTRADA, 0) + COALESCE(CAIXA_RJUROS, 0)), "
                           "SUM(COALESCE(CAIXA_SAIDA, 0) + COALESCE(CAIXA_PJUROS, 0)) FROM CAIXA WHERE CAIXA_IDCONTROLE = ? "
                           "GROUP BY CAIXA_FPAGAMENTO ORDER BY CAIXA_FPAGAMENTO ASC"),
            {periodo}, erro))
        return std::nullopt;
    // The loop starts from the row the query is already on, without a first next().
    for (; f.isValid(); f.next())
        r.linhas << LinhaFormaPagamento{f.value(0).toString(), Dinheiro::doBanco(f.value(1)), Dinheiro::doBanco(f.value(2))};
    // Receivables and payables issued since the opening; left out when they fail or are not above 0.
    const auto total = [&t, &r](const char* sql) -> std::optional<Dinheiro> {
        QString ignorado;
        const auto v = t.valor(QString::fromLatin1(sql), {r.abertura.date()}, &ignorado);
        if (!v || !v->isValid() || v->isNull())
            return std::nullopt;
        const Dinheiro d = Dinheiro::doBanco(*v);
        return d > Dinheiro() ? std::optional<Dinheiro>(d) : std::nullopt;
    };
    r.receber = total("SELECT SUM(REC_VR_TOTAL) FROM RECEBER WHERE REC_DT_EMISSAO >= ? AND REC_DT_EMISSAO <= CURRENT_DATE");
    r.pagar = total("SELECT SUM(PAG_VR_TOTAL) FROM PAGAR WHERE PAG_DT_EMISSAO >= ? AND PAG_DT_EMISSAO <= CURRENT_DATE");
    return r;
}

// Runs the read on the given connection; the transaction's failure text reaches erro only when no
// summary came out.
std::optional<ResumoFechamento> resumoFechamento(int periodo, QString* erro, const QString& conexao)
{
    std::optional<ResumoFechamento> r;
    QString e;
    // Read-only, so nothing to retry; a transaction gives one consistent picture.
    emTransacao([&](Transacao& t, QString* err) { return (r = resumoFechamento(t, periodo, err)).has_value(); }, &e,
        conexao);
    if (!r)
        preencher(erro, e);
    return r;
}

// Counted minus expected, named by its sign: counted 95,00 against expected 100,00 gives -5,00,
// shown as "FALTA: " with 5,00; zero shows "DIFERENÇA: " with a zero amount.
QString textoConferenciaDinheiro(Dinheiro contado, Dinheiro esperado)
{
    const Dinheiro diferenca = contado - esperado;
    if (diferenca.zero())
        return QStringLiteral("DIFERENÇA: ") + Dinheiro().moeda();
    if (diferenca > Dinheiro())
        return QStringLiteral("SOBRA: ") + diferenca.moeda();
    return QStringLiteral("FALTA: ") + (-diferenca).moeda();
}

// The cash line is built inside the loop but appended after all form lines, and it is missing when
// no form is "DINHEIRO". The final total is the stored CAI_SALDOFINAL, not a sum of the lines.
QString textoResumoFechamento(const ResumoFechamento& r, const std::optional<Dinheiro>& contado)
{
    QString s = QStringLiteral("SALDO INICIAL = ") + r.saldoInicial.moeda() + QStringLiteral("\n\n");
    QString linhaDinheiro;
    for (const LinhaFormaPagamento& l : r.linhas) {
        s += QStringLiteral("(+) ") + l.forma + QStringLiteral(" = ") + l.liquido().moeda() + QLatin1Char('\n');
        if (l.forma == kDinheiro)
            linhaDinheiro = QStringLiteral("\nSALDO FINAL DINHEIRO: ") + r.dinheiroEsperado().moeda();
    }
    s += linhaDinheiro + QStringLiteral("\n\nSALDO FINAL TOTAL: ") + r.saldoFinal.moeda();
    // The expected cash is recomputed from r here, not taken from the caller.
    if (contado) {
        const Dinheiro esperado = r.dinheiroEsperado();
        s += QStringLiteral("\n\nDINHEIRO ESPERADO: ") + esperado.moeda() + QStringLiteral("\nDINHEIRO CONTADO: ")
            + contado->moeda() + QLatin1Char('\n') + textoConferenciaDinheiro(*contado, esperado);
    }
    if (r.receber)
        s += QStringLiteral("\n\nTOTAL À RECEBER: ") + r.receber->moeda();
    if (r.pagar)
        s += QStringLiteral("\n\nTOTAL À PAGAR: ") + r.pagar->moeda();
    return s;
}

// Header, summary, the moment formatted as dd/MM/yyyy HH:mm:ss, then the footer, each block
// separated by a blank line.
QString textoImpressaoFechamento(const ResumoFechamento& r, const std::optional<Dinheiro>& contado,
    const QDateTime& quando, const QString& rodape)
{
    return QStringLiteral("*** FECHAMENTO DE CAIXA ***\n\n") + textoResumoFechamento(r, contado) + QStringLiteral("\n\n")
        + quando.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) + QStringLiteral("\n\n") + rodape;
}

// Returns Fechado after writing the close; Mudou when the figures moved since they were shown,
// with nothing written and *atual filled when given; or Erro with the text in erro.
ResultadoFechamento fecharCaixaControle(int periodo, const ResumoFechamento& mostrado,
    const std::optional<Dinheiro>& contado, int funcionario, ResumoFechamento* atual, QString* erro,
    const QString& conexao)
{
    ResultadoFechamento resultado = ResultadoFechamento::Erro;
    QString e;
    const bool ok = emTransacao(
        [&](Transacao& t, QString* err) {
            // Lock the period first: a booking from another till now waits for this close, or
            // this close conflicts with it and runs again with its entry in the figures.
            int linhas = 0;
            // The no-op update matches only while the period is open; one affected row means it is
            // still open and now locked by this transaction.
            if (!t.executar(QStringLiteral("UPDATE CAIXA_CONTROLE SET CAI_STATUS = CAI_STATUS WHERE CAI_CODIGO = ? AND "
                                           "CAI_STATUS = 0"),
                    {periodo}, err, &linhas))
                return false;
            // Zero rows covers both a period already closed and a code that does not exist.
            if (linhas != 1) {
                *err = QStringLiteral("Este caixa já foi fechado (talvez em outro computador).");
                return false;
            }
            const std::optional<ResumoFechamento> agora = resumoFechamento(t, periodo, err);
            if (!agora)
                return false;
            // Every field counts, including the receivables and payables totals and the opening
            // time, so any change since the summary was shown sends it back to the clerk.
            if (!(*agora == mostrado)) {
                if (atual)
                    *atual = *agora;
                resultado = ResultadoFechamento::Mudou;
                return true; // nothing written; committing the no-op releases the lock
            }
            // Without a counted value, both the counted and the expected columns are written as
            // typed NULLs. The expected cash comes from the summary just recomputed, which at this
            // point equals the one shown.
            if (!auditarMudanca(t, QStringLiteral("FECHAMENTO DE CAIXA"), QStringLiteral("CAIXA_CONTROLE"), periodo, [&] {
                    return t.executar(QStringLiteral("UPDATE CAIXA_CONTROLE SET CAI_DATAFECHAMENTO = CURRENT_TIMESTAMP, "
                                                     "CAI_FUNCIONARIOFECHOU = ?, CAI_STATUS = 1, CAI_SALDOCONTADO = ?, "
                                                     "CAI_DINHEIROESPERADO = ? WHERE CAI_CODIGO = ?"),
                        {funcionario, contado ? contado->paraBanco() : QVariant(QMetaType(QMetaType::Double)),
                            contado ? agora->dinheiroEsperado().paraBanco() : QVariant(QMetaType(QMetaType::Double)),
                            periodo},
                        err);
                }, err))
                return false;
            // No period stays open (older databases may hold two open rows).
            if (!t.executar(QStringLiteral("UPDATE CAIXA_CONTROLE SET CAI_STATUS = 1 WHERE CAI_STATUS <> 1 OR CAI_STATUS IS NULL"),
                    {}, err))
                return false;
            // Set only after every write succeeded; a later commit failure still ends as Erro
            // through ok.
            resultado = ResultadoFechamento::Fechado;
            return true;
        },
        &e, conexao);
    if (!ok) {
        preencher(erro, e);
        return ResultadoFechamento::Erro;
    }
    return resultado;
}

// Reads on the default connection outside any transaction. The period read is the highest closed
// code, whatever gaps lie below it; the subquery is NULL when that period had no cash entries.
std::optional<Dinheiro> saldoDinheiroAnterior(QString* erro)
{
    QSqlQuery q(banco());
    q.setForwardOnly(true);
    // The latest closed period; gaps in the codes do not matter.
    if (!q.exec(QStringLiteral("SELECT C.CAI_SALDOINICIAL, (SELECT SUM(COALESCE(CAIXA_ENTRADA, 0) + COALESCE(CAIXA_RJUROS, 0) "
                               "- COALESCE(CAIXA_SAIDA, 0) - COALESCE(CAIXA_PJUROS, 0)) FROM CAIXA WHERE CAIXA_FPAGAMENTO = "
                               "'DINHEIRO' AND CAIXA_IDCONTROLE = C.CAI_CODIGO) FROM CAIXA_CONTROLE C WHERE C.CAI_CODIGO = "
                               "(SELECT MAX(CAI_CODIGO) FROM CAIXA_CONTROLE WHERE CAI_STATUS = 1)"))) {
        preencher(erro, q.lastError().text());
        return std::nullopt;
    }
    // No closed period at all yields no row: the result is empty and erro is left untouched,
    // unlike the query failure above.
    if (!q.next())
        return std::nullopt;
    return Dinheiro::doBanco(q.value(0)) + Dinheiro::doBanco(q.value(1));
}

// Forms come trimmed from every entry ever booked. The period read is the highest code below the
// open one, whatever its status: with period 12 open and codes 9 and 11 existing, it reads 11. A
// form with no entries there gets a NULL net.
QList<SaldoInicialForma> propostasSaldosIniciais(int periodoAberto, QString* erro)
{
    QList<SaldoInicialForma> r;
    QSqlQuery q(banco());
    q.setForwardOnly(true);
    // The net of each form in the highest period below the open one (codes may have gaps).
    q.prepare(QStringLiteral(
        "SELECT F.FORMA, (SELECT SUM(COALESCE(C.CAIXA_ENTRADA, 0) + COALESCE(C.CAIXA_RJUROS, 0) - COALESCE(C.CAIXA_SAIDA, 0) "
        "- COALESCE(C.CAIXA_PJUROS, 0)) FROM CAIXA C WHERE C.CAIXA_FPAGAMENTO = F.FORMA AND C.CAIXA_IDCONTROLE = "
        "(SELECT MAX(CAI_CODIGO) FROM CAIXA_CONTROLE WHERE CAI_CODIGO < ?)) FROM (SELECT TRIM(CAIXA_FPAGAMENTO) AS FORMA "
        "FROM CAIXA WHERE CAIXA_FPAGAMENTO IS NOT NULL GROUP BY TRIM(CAIXA_FPAGAMENTO)) F ORDER BY F.FORMA ASC"));
    q.addBindValue(periodoAberto);
    // A failing query returns the empty list, so an empty result alone does not mean there was
    // nothing to offer.
    if (!q.exec()) {
        preencher(erro, q.lastError().text());
        return r;
    }
    // The cash form is dropped, so only the other forms are offered.
    while (q.next())
        if (q.value(0).toString() != kDinheiro)
            r << SaldoInicialForma{q.value(0).toString(), Dinheiro::doBanco(q.value(1))};
    return r;
}

// Opening-balance entries are those with CAIXA_VPAGAMENTO 0, as lancarNoCaixa writes them; a
// failing query reads as false.
bool saldosIniciaisJaLancados(int periodo)
{
    QSqlQuery q(banco());
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM CAIXA WHERE CAIXA_IDCONTROLE = ? AND CAIXA_VPAGAMENTO = 0"));
    q.addBindValue(periodo);
    return q.exec() && q.next() && q.value(0).toInt() > 0;
}

QString textoSaldosIniciaisJaLancados()
{
    return QStringLiteral("Os saldos iniciais deste caixa já foram lançados.");
}

// The open period is looked up inside the transaction and its row locked, then the once-only check
// is repeated under the lock before any entry is booked; one failed booking fails them all.
bool lancarSaldosIniciais(const QString& conta, const QList<SaldoInicialForma>& valores, int funcionario, QString* erro)
{
    return emTransacao(
        [&](Transacao& t, QString* err) {
            const std::optional<int> periodo = caixaPeriodoAberto(t, err);
            if (!periodo) {
                // An empty err means there is no open row, rather than a failed query.
                if (err->isEmpty())
                    *err = textoCaixaFechado();
                return false;
            }
            // Lock the period row so that two clerks confirming at once cannot both pass the check.
            if (!t.executar(QStringLiteral("UPDATE CAIXA_CONTROLE SET CAI_STATUS = CAI_STATUS WHERE CAI_CODIGO = ?"),
                    {*periodo}, err))
                return false;
            // The same count as saldosIniciaisJaLancados, but taken after the lock, so a second
            // clerk waits and then sees the first clerk's entries.
            const auto ja = t.valor(QStringLiteral("SELECT COUNT(*) FROM CAIXA WHERE CAIXA_IDCONTROLE = ? AND CAIXA_VPAGAMENTO = 0"),
                {*periodo}, err);
            if (!ja)
                return false;
            if (ja->toInt() > 0) {
                *err = textoSaldosIniciaisJaLancados();
                return false;
            }
            for (const SaldoInicialForma& v : valores) {
                // Zero values are skipped; when every value is zero nothing is booked, the count
                // stays 0 and a later call still passes the check.
                if (v.valor.zero())
                    continue;
                LancamentoCaixa l;
                l.conta = conta;
                // The balance goes in as a negated outflow, so its net is the value itself: 50,00
                // becomes a saída of -50,00, and the summary line for that form shows +50,00.
                l.saida = -v.valor;
                l.formaPagamento = v.forma;
                l.funcionario = funcionario;
                l.obs = QStringLiteral("Saldo inicial no momento da abertura do Caixa.");
                // Marks the entry as an opening balance: lancarNoCaixa leaves CAI_SALDOFINAL alone
                // and writes CAIXA_VPAGAMENTO 0.
                l.saldoInicial = true;
                if (!lancarNoCaixa(t, l, err))
                    return false;
            }
            return true;
        },
        erro);
}

// A compare-and-set: the update matches only while CAI_SALDOFINAL still equals mostrado, the value
// the master saw.
ResultadoEdicaoSaldo editarSaldoFinal(int periodo, Dinheiro mostrado, Dinheiro novo, QString* erro)
{
    int linhas = 0;
    const bool ok = emTransacao(
        [&](Transacao& t, QString* err) {
            // A balance changed meanwhile writes nothing, not even the record.
            linhas = 0;
            bool mudouAntes = false;
            // The inner call returns false when no row matched, so auditarMudanca fails; or-ing
            // mudouAntes turns that into a successful transaction, and linhas then tells Mudou
            // from Gravado below.
            return auditarMudanca(t, QStringLiteral("EDIÇÃO DO SALDO"), QStringLiteral("CAIXA_CONTROLE"), periodo, [&] {
                if (!t.executar(QStringLiteral("UPDATE CAIXA_CONTROLE SET CAI_SALDOFINAL = ? WHERE CAI_CODIGO = ? AND "
                                               "CAI_SALDOFINAL = ?"),
                        {novo.paraBanco(), periodo, mostrado.paraBanco()}, err, &linhas))
                    return false;
                mudouAntes = linhas != 1;
                return !mudouAntes;
            }, err) || mudouAntes;
        },
        erro);
    if (!ok)
        return ResultadoEdicaoSaldo::Erro;
    if (linhas != 1) {
        preencher(erro, QStringLiteral("O saldo deste caixa mudou enquanto era editado (outro lançamento entrou). "
                                       "Confira o novo saldo e edite de novo."));
        return ResultadoEdicaoSaldo::Mudou;
    }
    return ResultadoEdicaoSaldo::Gravado;
}

// The observation is trimmed and cut to 255 characters; a date is parsed first, before any
// transaction starts.
bool editarCampoPeriodo(int periodo, CampoPeriodo campo, const QString& texto, QString* erro)
{
    if (campo == CampoPeriodo::Obs)
        return emTransacao(
            [&](Transacao& t, QString* err) {
                return travarLinha(t, QStringLiteral("CAIXA_CONTROLE"), periodo, err)
                    && t.executar(QStringLiteral("UPDATE CAIXA_CONTROLE SET CAI_OBS = ? WHERE CAI_CODIGO = ?"),
                        {texto.trimmed().left(255), periodo}, err);
            },
            erro);
    // The text must match dd/MM/yyyy HH:mm:ss exactly; a missing seconds part or an empty text
    // gives an invalid value.
    const QDateTime quando = QDateTime::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    if (!quando.isValid()) {
        preencher(erro, QStringLiteral("Data e hora inválidas. Digite no formato dd/mm/aaaa hh:mm:ss."));
        return false;
    }
    return emTransacao(
        [&](Transacao& t, QString* err) {
            QSqlQuery q(t.db());
            if (!travarLinha(t, QStringLiteral("CAIXA_CONTROLE"), periodo, err)
                || !t.consultar(q, QStringLiteral("SELECT CAI_STATUS, CAI_DATAABERTURA, CAI_DATAFECHAMENTO FROM "
                                                  "CAIXA_CONTROLE WHERE CAI_CODIGO = ?"),
                    {periodo}, err)
                || !q.isValid())
                return false;
            const bool aberto = q.value(0).toInt() == 0;
            // The order check pairs the new value with the stored value of the other field.
            const QDateTime abertura = campo == CampoPeriodo::DataAbertura ? quando : q.value(1).toDateTime();
            const QDateTime fechamento = campo == CampoPeriodo::DataFechamento ? quando : q.value(2).toDateTime();
            if (campo == CampoPeriodo::DataFechamento && aberto) {
                preencher(err, QStringLiteral("O caixa ainda está aberto: a data de fechamento é gravada ao fechá-lo."));
                return false;
            }
            // Only a closed period with a valid closing time is checked, so a new opening for an
            // open period is never refused here. Example: with a closing at 10:00, a new opening
            // at 11:00 the same day is refused.
            if (!aberto && fechamento.isValid() && fechamento < abertura) {
                preencher(err, QStringLiteral("A data de fechamento não pode ser anterior à de abertura."));
                return false;
            }
            // The column is one of two literals chosen by the field, never taken from the text.
            const QString coluna = campo == CampoPeriodo::DataAbertura ? QStringLiteral("CAI_DATAABERTURA")
                                                                   : QStringLiteral("CAI_DATAFECHAMENTO");
            return t.executar(QStringLiteral("UPDATE CAIXA_CONTROLE SET ") + coluna + QStringLiteral(" = ? WHERE CAI_CODIGO = ?"),
                {quando, periodo}, err);
        },
        erro);
}

namespace {
// Counted minus expected cash. Closes from before the expected value was kept recompute it from
// the period's cash entries.
QString diferencaContagemSql()
{
    // Gives counted minus expected, and NULL when the cash was not counted. The stored expected
    // value is used when present; otherwise it is the opening value plus the net of the period's
    // "DINHEIRO" entries.
    return QStringLiteral("(CAI_SALDOCONTADO - COALESCE(CAI_DINHEIROESPERADO, CAI_SALDOINICIAL + COALESCE((SELECT "
                          "SUM(COALESCE(CAIXA_ENTRADA, 0) + COALESCE(CAIXA_RJUROS, 0) - COALESCE(CAIXA_SAIDA, 0) - "
                          "COALESCE(CAIXA_PJUROS, 0)) FROM CAIXA WHERE CAIXA_IDCONTROLE = CAIXA_CONTROLE.CAI_CODIGO AND "
                          "CAIXA_FPAGAMENTO = 'DINHEIRO'), 0)))");
}
} // namespace

// The second column subtracts the difference from the counted value, which leaves the expected
// one: counted 95,00 with a difference of -5,00 gives 100,00.
std::optional<ContagemCaixa> contagemCaixa(int periodo, QString* erro)
{
    QSqlQuery q(banco());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT CAI_SALDOCONTADO, CAI_SALDOCONTADO - %1 FROM CAIXA_CONTROLE WHERE CAI_CODIGO = ?")
                  .arg(diferencaContagemSql()));
    q.addBindValue(periodo);
    if (!q.exec()) {
        preencher(erro, q.lastError().text());
        return std::nullopt;
    }
    // An uncounted close and a missing period both give an empty result with erro untouched.
    if (!q.next() || q.value(0).isNull())
        return std::nullopt;
    return ContagemCaixa{Dinheiro::doBanco(q.value(0)), Dinheiro::doBanco(q.value(1))};
}

ConsultaSql consultaHistoricoCaixa(const FiltroHistoricoCaixa& f)
{
    ConsultaSql c;
    // QString::arg fills every %1 with the same difference expression; uncounted closes get NULL
    // in both derived columns.
    c.sql = QStringLiteral("SELECT CAIXA_CONTROLE.*, A.FUN_NOME AS NOMEABRIU, B.FUN_NOME AS NOMEFECHOU, "
                           "CASE WHEN CAI_SALDOCONTADO IS NULL THEN NULL WHEN %1 > 0 THEN CAST('SOBRA' AS VARCHAR(7)) WHEN %1 < 0 "
                           "THEN CAST('FALTA' AS VARCHAR(7)) ELSE CAST('CONFERE' AS VARCHAR(7)) END AS CAI_CONFERENCIA, ABS(%1) AS CAI_DIFERENCA FROM CAIXA_CONTROLE "
                           // Employee names from joins, not from the whole employee table.
                           "LEFT JOIN FUNCIONARIOS A ON A.FUN_CODIGO = CAI_FUNCIONARIOABRIU "
                           "LEFT JOIN FUNCIONARIOS B ON B.FUN_CODIGO = CAI_FUNCIONARIOFECHOU WHERE CAI_CODIGO <> -1")
                .arg(diferencaContagemSql());
    // Zero or a negative code means no filter on that employee.
    if (f.funcionarioAbertura > 0) {
        c.sql += QStringLiteral(" AND CAI_FUNCIONARIOABRIU = ?");
        c.parametros << f.funcionarioAbertura;
    }
    if (f.funcionarioFechamento > 0) {
        c.sql += QStringLiteral(" AND CAI_FUNCIONARIOFECHOU = ?");
        c.parametros << f.funcionarioFechamento;
    }
    if (f.porData) {
        // The whole last day: everything before the next midnight.
        const QString col = f.porFechamento ? QStringLiteral("CAI_DATAFECHAMENTO") : QStringLiteral("CAI_DATAABERTURA");
        c.sql += QStringLiteral(" AND %1 >= ? AND %1 < ?").arg(col);
        // The end bound is the midnight after fim and is excluded, so a period at 23:59:59 on fim
        // counts while one at midnight of the next day does not.
        c.parametros << QDateTime(f.inicio, QTime(0, 0)) << QDateTime(f.fim.addDays(1), QTime(0, 0));
    }
    c.sql += QStringLiteral(" ORDER BY CAI_CODIGO DESC");
    return c;
}

QString textoNaoExcluiCaixaAberto()
{
    return QStringLiteral("Este caixa está aberto e não pode ser excluído do histórico. Feche-o primeiro.");
}

// Only a closed row is deleted; an open row, or a missing one, gets the refusal text.
bool excluirHistoricoCaixa(int periodo, QString* erro)
{
    return emTransacao(
        [&](Transacao& t, QString* err) {
            int linhas = -1; // stays so when the row could not even be read
            bool erroBanco = false;
            // When the audited delete fails, a database error or any row count other than 0
            // returns false with err as it stands (linhas stays -1 when the delete never ran); a
            // delete that matched no row falls through to the refusal text below.
            if (!auditarMudanca(t, QStringLiteral("EXCLUSÃO"), QStringLiteral("CAIXA_CONTROLE"), periodo, [&] {
                    erroBanco = !t.executar(QStringLiteral("DELETE FROM CAIXA_CONTROLE WHERE CAI_CODIGO = ? AND CAI_STATUS = 1"),
                        {periodo}, err, &linhas);
                    return !erroBanco && linhas == 1;
                }, err)
                && (erroBanco || linhas != 0))
                return false;
            if (linhas != 1) {
                *err = textoNaoExcluiCaixaAberto();
                return false;
            }
            return true;
        },
        erro);
}
