/*
 * Shared code for instalment debts, run against receivables or payables through the TabelaParcelas
 * descriptions, which supply table, column, generator and partner names. A new plan goes through
 * gerarPlano (shares and due dates), then is stored and read back on a temporary table with
 * gravarPlanoTemp/lerPlanoTemp. salvarPlano then inserts every share with inserirParcela inside
 * one transaction. atualizarParcela and lerParcela work on one stored instalment. validarPlano and
 * validarParcela check the typed form fields in a fixed order and return the first failure.
 * Employee and commission columns are used only when the description names a commission column;
 * every column list and value list adds them under that same test, so positions line up.
 */
#include "finance/Parcelas.h"

#include "base/HoraSegundos.h"
#include "db/Auditoria.h"
#include "db/Conexao.h"
#include "db/Transacao.h"
#include "db/ValoresDistintos.h"
#include "db/TravarLinha.h"

#include <QSqlQuery>

namespace {
void preencher(QString* erro, const QString& texto)
{
    if (erro)
        *erro = texto;
}

// A code of 0 or less is stored as a typed integer NULL, so no partner or employee is recorded
// instead of a 0.
QVariant codigoOuNulo(int codigo) { return codigo > 0 ? QVariant(codigo) : QVariant(QMetaType(QMetaType::Int)); }

// An empty connection name sends temporary-table work to nomeConexaoTemp(); any other name is used
// as given.
QString conexaoTempOu(const QString& c) { return c.isEmpty() ? nomeConexaoTemp() : c; }

// total / n rounded to the nearest 0,05, ties to even, without losing the digits a truncated
// division would drop.
Dinheiro quota005(const Dinheiro& total, int n)
{
    // Widened to 128 bits so multiplying by 20 cannot overflow. q counts whole 0,05 steps in total
    // / n, and the remainder r decides the rounding.
    const __int128 num = static_cast<__int128>(total.dezMilesimos()) * 20;
    const __int128 den = static_cast<__int128>(n) * Dinheiro::Escala;
    __int128 q = num / den;
    const __int128 r = num % den;
    // Above half rounds up; exactly half rounds to the even count. 100,00 over 3 is 666,67 steps,
    // giving 667 and so 33,35. 0,25 over 2 is 2,5 steps, giving 2 and so 0,10.
    if (2 * r > den || (2 * r == den && q % 2 != 0))
        ++q;
    return Dinheiro::deDezMilesimos(static_cast<qint64>(q) * 500);
}

// Times go into the temporary table as text to the second.
QString horaTexto(const QTime& h) { return h.toString(QStringLiteral("HH:mm:ss")); }

// Blank after trimming counts as empty, so a field of spaces is not filled.
bool vazio(const QString& s) { return s.trimmed().isEmpty(); }

const QString kValorInvalido = QStringLiteral("ATENÇÃO: Valor parece inválido.");
} // namespace

// Built once on the first call and returned by reference. The receivables description names the
// commission and employee columns and sets both flags; the payables one below leaves those names
// empty and the flags false.
const TabelaParcelas& tabelaReceber()
{
    static const TabelaParcelas t{QStringLiteral("RECEBER"), QStringLiteral("REC_CODIGO"),
        QStringLiteral("GEN_RECEBER_ID"), QStringLiteral("REC_"), QStringLiteral("REC_CLIENTE"),
        QStringLiteral("REC_VR_RECEBIDO"), QStringLiteral("REC_DT_RECEBIMENTO"), QStringLiteral("REC_HR_RECEBIMENTO"),
        QStringLiteral("REC_COMISSAO"), QStringLiteral("REC_FUNCIONARIO"), QStringLiteral("RECEBER_TEMP"),
        QStringLiteral("T_REC_"), QStringLiteral("T_REC_CLIENTE"), QStringLiteral("T_REC_VR_RECEBIDO"),
        QStringLiteral("RealizarRecebimentoEmContasReceber"), QStringLiteral("AdicionarEditarValoresDoContasReceber"),
        QStringLiteral("CLIENTES"), QStringLiteral("CLI_"), true, true, 25};
    return t;
}

const TabelaParcelas& tabelaPagar()
{
    static const TabelaParcelas t{QStringLiteral("PAGAR"), QStringLiteral("PAG_CODIGO"), QStringLiteral("GEN_PAGAR_ID"),
        QStringLiteral("PAG_"), QStringLiteral("PAG_FORNECEDOR"), QStringLiteral("PAG_VR_PAGO"),
        QStringLiteral("PAG_DT_PAGAMENTO"), QStringLiteral("PAG_HR_PAGAMENTO"), QString(), QString(),
        QStringLiteral("PAGAR_TEMP"), QStringLiteral("T_PAG_"), QStringLiteral("T_PAG_FORNECEDOR"),
        QStringLiteral("T_PAG_VR_PAGO"), QStringLiteral("RealizarPagamentoDasContasPagar"),
        QStringLiteral("AdicionarEditarValoresDoContasPagar"), QStringLiteral("FORNECEDORES"), QStringLiteral("FOR_"), false, false, 10};
    return t;
}

const QStringList& intervalosParcelas()
{
    static const QStringList l{QStringLiteral("ANUAL"), QStringLiteral("SEMESTRAL"), QStringLiteral("TRIMESTRAL"),
        QStringLiteral("BIMESTRAL"), QStringLiteral("MENSAL"), QStringLiteral("QUINZENAL"), QStringLiteral("SEMANAL")};
    return l;
}

// Each date is counted from primeiro, not from the previous due date, and indice 0 gives primeiro
// itself. addMonths falls back to the month's last day when the day does not exist: a MENSAL plan
// starting on a 31st lands on February's last day, then on the 31st again in March. QUINZENAL
// steps 14 days.
QDate vencimentoParcela(const QDate& primeiro, Intervalo intervalo, int indice)
{
    switch (intervalo) {
    case Intervalo::Anual: return primeiro.addMonths(12 * indice);
    case Intervalo::Semestral: return primeiro.addMonths(6 * indice);
    case Intervalo::Trimestral: return primeiro.addMonths(3 * indice);
    case Intervalo::Bimestral: return primeiro.addMonths(2 * indice);
    case Intervalo::Mensal: return primeiro.addMonths(indice);
    case Intervalo::Quinzenal: return primeiro.addDays(14 * indice);
    case Intervalo::Semanal: return primeiro.addDays(7 * indice);
    }
    // Reached only for a value outside the listed cases.
    return primeiro;
}

std::optional<QList<Dinheiro>> dividirEmParcelas(const Dinheiro& total, int quantidade, bool arredondar005)
{
    // Gives nothing for a count below 1 or a negative total. A zero total is allowed and gives
    // zero shares.
    if (quantidade < 1 || total.negativo())
        return std::nullopt;
    // Without 0,05 rounding the split is left to Dinheiro::dividir.
    if (!arredondar005)
        return total.dividir(quantidade);
    const Dinheiro cota = quota005(total, quantidade);
    // The last share takes what the rounded shares leave: 100,00 over 3 gives 33,35, 33,35 and
    // 33,30.
    const Dinheiro ultima = total - cota * (quantidade - 1);
    // A 0,00 share would show as received the moment it is stored.
    const Dinheiro minimo = Dinheiro::deCentavos(5);
    // Falls back to the plain split when any share would be under 0,05. For 0,12 over 3 the shares
    // would be 0,05 with a last of 0,02, so dividir is used instead. A zero total skips this test
    // and keeps all-zero shares.
    if (!total.zero() && (cota < minimo || ultima < minimo))
        return total.dividir(quantidade);
    QList<Dinheiro> r(quantidade - 1, cota);
    r << ultima;
    return r;
}

QString textoMenosDeUmCentavo()
{
    return QStringLiteral("O valor total não chega a R$ 0,01 por parcela: informe menos parcelas.");
}

std::optional<QList<ParcelaNova>> gerarPlano(const DadosPlano& d, const TabelaParcelas& tab, QString* erro)
{
    bool ok = false;
    // Parsed from the trimmed text; both "abc" and "0" stop here.
    const int n = d.quantidade.trimmed().toInt(&ok);
    if (!ok || n < 1) {
        preencher(erro, QStringLiteral("A quantidade de parcelas deve ser de 1 a 99."));
        return std::nullopt;
    }
    const Dinheiro total = d.total.arredondadoCentavos();
    if (total.negativo() || total.zero()) {
        preencher(erro, QStringLiteral("Informe o valor total da dívida."));
        return std::nullopt;
    }
    // Each share needs at least one cent, so 0,02 over 3 instalments is refused.
    if (total.centavos() < n) {
        preencher(erro, textoMenosDeUmCentavo());
        return std::nullopt;
    }
    // Cost and commission use the same count and rule as the total, so share j of each lands on
    // instalment j. A negative cost or commission makes its split return nothing.
    const auto totais = dividirEmParcelas(total, n, tab.arredondar005);
    const auto custos = dividirEmParcelas(d.custo.arredondadoCentavos(), n, tab.arredondar005);
    const auto comissoes = dividirEmParcelas(d.comissao.arredondadoCentavos(), n, tab.arredondar005);
    if (!totais || !custos || !comissoes) {
        preencher(erro, QStringLiteral("Os valores não podem ser negativos."));
        return std::nullopt;
    }
    // Read once, so every instalment carries the same emission date and time.
    const QDate hoje = QDate::currentDate();
    const QTime agora = agoraSegundos();
    QList<ParcelaNova> plano;
    for (int j = 0; j < n; ++j) {
        ParcelaNova p;
        p.conta = d.conta;
        // The label uses the trimmed typed count: the second of 3 is "2/3".
        p.parcela = QString::number(j + 1) + QLatin1Char('/') + d.quantidade.trimmed();
        p.documento = d.documento;
        p.parceiro = d.parceiro;
        p.dtEmissao = hoje;
        p.hrEmissao = agora;
        p.dtVencimento = vencimentoParcela(d.primeiroVencimento, d.intervalo, j);
        p.custo = custos->at(j);
        p.total = totais->at(j);
        p.comissao = comissoes->at(j);
        p.funcionario = d.funcionario;
        p.obs = d.obs;
        plano << p;
    }
    return plano;
}

bool limparPlanoTemp(const TabelaParcelas& tab, QString* erro, const QString& conexao)
{
    // Empties the whole temporary table, whatever plan its rows belong to.
    return emTransacao(
        [&](Transacao& t, QString* e) { return t.executar(QStringLiteral("DELETE FROM %1").arg(tab.tabelaTemp), {}, e); },
        erro, conexaoTempOu(conexao));
}

bool gravarPlanoTemp(const QList<ParcelaNova>& plano, const TabelaParcelas& tab, QString* erro, const QString& conexao)
{
    QStringList cols{tab.colTemp(QStringLiteral("CONTA")), tab.colTemp(QStringLiteral("PARCELA")),
        tab.colTemp(QStringLiteral("DOCUMENTO")), tab.parceiroTemp, tab.colTemp(QStringLiteral("DT_EMISSAO")),
        tab.colTemp(QStringLiteral("HR_EMISSAO")), tab.colTemp(QStringLiteral("DT_VENCIMENTO")),
        tab.colTemp(QStringLiteral("VR_CUSTO")), tab.colTemp(QStringLiteral("VR_TOTAL")), tab.recebidoTemp,
        tab.colTemp(QStringLiteral("OBS"))};
    // Commission columns are added only when the table has them, and the values below are appended
    // under the same test so the placeholders match.
    if (!tab.comissao.isEmpty())
        cols << tab.colTemp(QStringLiteral("FUNCIONARIO")) << tab.colTemp(QStringLiteral("COMISSAO"));
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(tab.tabelaTemp, cols.join(QStringLiteral(", ")),
                                QStringList(cols.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
    return emTransacao(
        [&](Transacao& t, QString* e) {
            // Cleared first, inside the same transaction as the inserts, so the table holds only
            // this plan.
            if (!t.executar(QStringLiteral("DELETE FROM %1").arg(tab.tabelaTemp), {}, e))
                return false;
            for (const ParcelaNova& p : plano) {
                // Dates are written as ISO text and the time as HH:mm:ss, the forms lerPlanoTemp
                // parses back.
                QVariantList v{p.conta, p.parcela, p.documento, codigoOuNulo(p.parceiro),
                    p.dtEmissao.toString(Qt::ISODate), horaTexto(p.hrEmissao), p.dtVencimento.toString(Qt::ISODate),
                    p.custo.paraBanco(), p.total.paraBanco(), p.recebido.paraBanco(), p.obs};
                if (!tab.comissao.isEmpty())
                    v << codigoOuNulo(p.funcionario) << p.comissao.paraBanco();
                if (!t.executar(sql, v, e))
                    return false;
            }
            return true;
        },
        erro, conexaoTempOu(conexao));
}

std::optional<QList<ParcelaNova>> lerPlanoTemp(const TabelaParcelas& tab, QString* erro, const QString& conexao)
{
    const bool comComissao = !tab.comissao.isEmpty();
    QStringList cols{tab.colTemp(QStringLiteral("CONTA")), tab.colTemp(QStringLiteral("PARCELA")),
        tab.colTemp(QStringLiteral("DOCUMENTO")), tab.parceiroTemp, tab.colTemp(QStringLiteral("DT_EMISSAO")),
        tab.colTemp(QStringLiteral("HR_EMISSAO")), tab.colTemp(QStringLiteral("DT_VENCIMENTO")),
        tab.colTemp(QStringLiteral("VR_CUSTO")), tab.colTemp(QStringLiteral("VR_TOTAL")), tab.recebidoTemp,
        tab.colTemp(QStringLiteral("OBS"))};
    if (comComissao)
        cols << tab.colTemp(QStringLiteral("FUNCIONARIO")) << tab.colTemp(QStringLiteral("COMISSAO"));
    return lerEmTransacao<QList<ParcelaNova>>(
        [&](Transacao& t, QString* e) -> std::optional<QList<ParcelaNova>> {
            QSqlQuery q(t.db());
            // Rows come back ordered by the temporary table's code column.
            if (!t.consultar(q,
                    QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                        .arg(cols.join(QStringLiteral(", ")), tab.tabelaTemp, tab.colTemp(QStringLiteral("CODIGO"))),
                    {}, e))
                return std::nullopt;
            QList<ParcelaNova> r;
            for (bool tem = q.isValid(); tem; tem = q.next()) {
                ParcelaNova p;
                p.conta = q.value(0).toString();
                p.parcela = q.value(1).toString();
                p.documento = q.value(2).toString();
                p.parceiro = q.value(3).toInt();
                p.dtEmissao = QDate::fromString(q.value(4).toString(), Qt::ISODate);
                p.hrEmissao = QTime::fromString(q.value(5).toString(), Qt::ISODate);
                p.dtVencimento = QDate::fromString(q.value(6).toString(), Qt::ISODate);
                // Amounts read back are rounded to the cent.
                p.custo = Dinheiro::doBanco(q.value(7)).arredondadoCentavos();
                p.total = Dinheiro::doBanco(q.value(8)).arredondadoCentavos();
                p.recebido = Dinheiro::doBanco(q.value(9)).arredondadoCentavos();
                p.obs = q.value(10).toString();
                // Columns 11 and 12 exist only when the select list added them above.
                if (comComissao) {
                    p.funcionario = q.value(11).toInt();
                    p.comissao = Dinheiro::doBanco(q.value(12)).arredondadoCentavos();
                }
                r << p;
            }
            return r;
        },
        erro, conexaoTempOu(conexao));
}

namespace {
// The columns every write sets, in one order for both insert and update.
QStringList colunasEscritas(const TabelaParcelas& tab)
{
    QStringList c{tab.col(QStringLiteral("CONTA")), tab.col(QStringLiteral("PARCELA")),
        tab.col(QStringLiteral("DOCUMENTO")), tab.parceiro, tab.col(QStringLiteral("DT_EMISSAO")),
        tab.col(QStringLiteral("HR_EMISSAO")), tab.col(QStringLiteral("DT_VENCIMENTO")),
        tab.col(QStringLiteral("VR_CUSTO")), tab.col(QStringLiteral("VR_TOTAL")), tab.col(QStringLiteral("OBS"))};
    if (!tab.comissao.isEmpty())
        c << tab.funcionario << tab.comissao;
    return c;
}

QVariantList valoresEscritos(const TabelaParcelas& tab, const ParcelaNova& p)
{
    // A missing emission date or time becomes today or now. A missing due date is stored as a NULL
    // date rather than a default.
    QVariantList v{p.conta, p.parcela, p.documento, codigoOuNulo(p.parceiro),
        p.dtEmissao.isValid() ? p.dtEmissao : QDate::currentDate(), p.hrEmissao.isValid() ? p.hrEmissao : agoraSegundos(),
        p.dtVencimento.isValid() ? QVariant(p.dtVencimento) : QVariant(QMetaType(QMetaType::QDate)),
        p.custo.paraBanco(), p.total.paraBanco(), p.obs};
    if (!tab.comissao.isEmpty())
        v << codigoOuNulo(p.funcionario) << p.comissao.paraBanco();
    return v;
}
} // namespace

std::optional<int> inserirParcela(Transacao& t, const TabelaParcelas& tab, const ParcelaNova& p, QString* erro)
{
    // The partner row is locked first when there is one; with parceiro 0 no lock is taken and the
    // column gets NULL.
    if (p.parceiro > 0 && !travarLinha(t, tab.tabelaParceiro, p.parceiro, erro))
        return std::nullopt;
    // The code is taken from the table's generator, stepped by 1, before the insert; RDB$DATABASE
    // is Firebird's one-row table for such selects.
    const auto cod = t.valor(QStringLiteral("SELECT GEN_ID(%1, 1) FROM RDB$DATABASE").arg(tab.gerador), {}, erro);
    if (!cod)
        return std::nullopt;
    const int codigo = cod->toInt();
    QStringList cols = colunasEscritas(tab);
    // The code goes first and the received amount last, in both the column list and the value
    // list. Only the insert writes the received amount; atualizarParcela leaves it as stored.
    cols.prepend(tab.codigo);
    cols << tab.recebido;
    QVariantList v = valoresEscritos(tab, p);
    v.prepend(codigo);
    v << p.recebido.paraBanco();
    if (!t.executar(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                        .arg(tab.tabela, cols.join(QStringLiteral(", ")),
                            QStringList(cols.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
            v, erro))
        return std::nullopt;
    return codigo;
}

std::optional<QList<int>> salvarPlano(const QList<ParcelaNova>& plano, const TabelaParcelas& tab, QString* erro,
    const QString& conexao)
{
    QList<int> codigos;
    const bool ok = emTransacao(
        [&](Transacao& t, QString* e) {
            // Cleared inside the body so codes from an earlier run of it are not kept.
            codigos.clear();
            for (const ParcelaNova& p : plano) {
                const auto c = inserirParcela(t, tab, p, e);
                if (!c)
                    return false;
                codigos << *c;
            }
            return true;
        },
        erro, conexao);
    if (!ok)
        return std::nullopt;
    return codigos;
}

QString textoTotalMenorQueRecebido(const TabelaParcelas& tab)
{
    return tab.entrada ? QStringLiteral("ATENÇÃO: O \"Valor Total\" não pode ser menor que o valor já recebido.")
                       : QStringLiteral("ATENÇÃO: O \"Valor Total\" não pode ser menor que o valor já pago.");
}

bool atualizarParcela(Transacao& t, const TabelaParcelas& tab, int codigo, const ParcelaNova& p, QString* erro)
{
    // travarLinha on the instalment runs before the received amount is read, so the check and the
    // update work on the same row.
    if (!travarLinha(t, tab.tabela, codigo, erro))
        return false;
    // What was received meanwhile (another till) counts: the total never drops below it, or the
    // client's debt would shrink by the difference.
    const auto recebido =
        t.valor(QStringLiteral("SELECT COALESCE(%1, 0) FROM %2 WHERE %3 = ?").arg(tab.recebido, tab.tabela, tab.codigo),
            {codigo}, erro);
    if (!recebido)
        return false;
    // With 40,00 already received, a new total of 35,00 is refused and 40,00 passes. An invalid
    // value read skips the comparison.
    if (recebido->isValid() && p.total.arredondadoCentavos() < Dinheiro::doBanco(*recebido)) {
        preencher(erro, textoTotalMenorQueRecebido(tab));
        return false;
    }
    // The partner is locked only when the edited instalment names one.
    if (p.parceiro > 0 && !travarLinha(t, tab.tabelaParceiro, p.parceiro, erro))
        return false;
    // Same columns and order as the insert, without code and received amount; the code is bound
    // last for the WHERE.
    QStringList sets;
    for (const QString& c : colunasEscritas(tab))
        sets << c + QStringLiteral(" = ?");
    QVariantList v = valoresEscritos(tab, p);
    v << codigo;
    // A corrected debt leaves no trace in the cash book: the trail keeps what it was.
    return auditarMudanca(t, QStringLiteral("EDIÇÃO"), tab.tabela, codigo, [&] {
        return t.executar(
            QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(tab.tabela, sets.join(QStringLiteral(", ")), tab.codigo),
            v, erro);
    }, erro);
}

std::optional<ParcelaGravada> lerParcela(const TabelaParcelas& tab, int codigo, QString* erro, const QString& conexao)
{
    // The read columns are the written ones, then the received amount, its date and its time.
    QStringList cols = colunasEscritas(tab);
    cols << tab.recebido << tab.dtRecebimento << tab.hrRecebimento;
    return lerEmTransacao<ParcelaGravada>(
        [&](Transacao& t, QString* e) -> std::optional<ParcelaGravada> {
            QSqlQuery q(t.db());
            if (!t.consultar(q,
                    QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(cols.join(QStringLiteral(", ")), tab.tabela, tab.codigo),
                    {codigo}, e))
                return std::nullopt;
            // No row means the instalment is gone; the message names the code and the table.
            if (!q.isValid()) {
                preencher(e, QStringLiteral("O registro %1 de %2 não existe mais.").arg(codigo).arg(tab.tabela));
                return std::nullopt;
            }
            ParcelaGravada g;
            g.codigo = codigo;
            ParcelaNova& p = g.dados;
            p.conta = q.value(0).toString();
            p.parcela = q.value(1).toString();
            p.documento = q.value(2).toString();
            p.parceiro = q.value(3).toInt();
            p.dtEmissao = q.value(4).toDate();
            p.hrEmissao = q.value(5).toTime();
            p.dtVencimento = q.value(6).toDate();
            p.custo = Dinheiro::doBanco(q.value(7));
            p.total = Dinheiro::doBanco(q.value(8));
            p.obs = q.value(9).toString();
            // i steps past the optional commission columns, so the received fields are read right
            // after whatever came before.
            int i = 10;
            if (!tab.comissao.isEmpty()) {
                p.funcionario = q.value(i++).toInt();
                p.comissao = Dinheiro::doBanco(q.value(i++));
            }
            p.recebido = Dinheiro::doBanco(q.value(i++));
            g.dtRecebimento = q.value(i++).toDate();
            g.hrRecebimento = q.value(i++).toTime();
            return g;
        },
        erro, conexao);
}

namespace {
std::optional<ErroParcela> falha(CampoParcela campo, const QString& texto, bool informacao = false)
{
    return ErroParcela{campo, texto, informacao};
}

QString textoInformeParceiro(const TabelaParcelas& tab)
{
    return tab.entrada ? QStringLiteral("Informe o cliente.") : QStringLiteral("Informe o fornecedor.");
}

// The database would refuse a wider document only when the instalments are saved.
std::optional<ErroParcela> documentoLargo(const CamposParcela& c, const TabelaParcelas& tab)
{
    // Measured on the trimmed text against the table's own limit.
    if (c.documento.trimmed().size() <= tab.documentoMax)
        return std::nullopt;
    return falha(CampoParcela::Documento,
        QStringLiteral("O documento deve ter no máximo %1 caracteres.").arg(tab.documentoMax));
}

// Amounts typed in a money box: "R$ 1.234,56" or "12,5".
bool dinheiroValido(const QString& s) { return Dinheiro::digitado(s).has_value(); }
// What a money box holds once written: the amount to the cent.
std::optional<Dinheiro> centavos(const QString& s)
{
    // Rounded to the cent; unreadable text gives nothing.
    const auto v = Dinheiro::digitado(s);
    return v ? std::optional(v->arredondadoCentavos()) : std::nullopt;
}
} // namespace

std::optional<ErroParcela> validarPlano(const CamposParcela& c, const TabelaParcelas& tab)
{
    const bool comFuncionario = !tab.comissao.isEmpty();
    // Emptiness checks come first, in the form's order; value checks follow, so a blank field is
    // reported before an unreadable one.
    if (vazio(c.conta))
        return falha(CampoParcela::Conta, QStringLiteral("Preencha a conta de lançamento."));
    if (vazio(c.documento))
        return falha(CampoParcela::Documento, QStringLiteral("Preencha o campo \"Documento\"."));
    if (auto f = documentoLargo(c, tab))
        return f;
    if (vazio(c.parceiro) || vazio(c.parceiroNome))
        return falha(CampoParcela::Cliente, textoInformeParceiro(tab));
    // Only blankness here; the cost's value is checked after the quantity.
    if (vazio(c.custo))
        return falha(CampoParcela::Custo, QStringLiteral("Informe se houve valor de custo, ou deixe zerado!"));
    const auto total = centavos(c.total);
    // The total must parse and be above 0 once rounded to the cent.
    if (!total || total->negativo() || total->zero())
        return falha(CampoParcela::Total, QStringLiteral("Informe o valor total da dívida."));
    if (comFuncionario && vazio(c.comissao))
        return falha(CampoParcela::Comissao, QStringLiteral("Informe se houve valor de comissão, ou deixe zerado!"));
    if (vazio(c.obs))
        return falha(CampoParcela::Obs, QStringLiteral("Informe o motivo do lançamento."));
    if (comFuncionario && (vazio(c.funcionario) || vazio(c.funcionarioNome)))
        return falha(CampoParcela::Funcionario, QStringLiteral("Informe o funcionário responsável por este lançamento."));
    if (vazio(c.quantidade))
        return falha(CampoParcela::Quantidade, QStringLiteral("Informe a quantidade de parcelas que queira dividir."));
    // A non-numeric quantity reads as 0 here and gets the 1-to-99 message.
    if (c.quantidade.trimmed().toInt() < 1)
        return falha(CampoParcela::Quantidade, QStringLiteral("A quantidade de parcelas deve ser de 1 a 99."));
    // Same one-cent rule as gerarPlano: 0,05 over 10 instalments is refused.
    if (total->centavos() < c.quantidade.trimmed().toInt())
        return falha(CampoParcela::Quantidade, textoMenosDeUmCentavo());
    // Unreadable amounts are reported with informacao set.
    if (!dinheiroValido(c.custo))
        return falha(CampoParcela::Custo, kValorInvalido, true);
    if (comFuncionario && !dinheiroValido(c.comissao))
        return falha(CampoParcela::Comissao, kValorInvalido, true);
    // Reached only after dinheiroValido accepted the same text, so digitado returns a value here.
    if (Dinheiro::digitado(c.custo)->negativo())
        return falha(CampoParcela::Custo, QStringLiteral("Informe se houve valor de custo, ou deixe zerado!"));
    if (comFuncionario && Dinheiro::digitado(c.comissao)->negativo())
        return falha(CampoParcela::Comissao, QStringLiteral("Informe se houve valor de comissão, ou deixe zerado!"));
    return std::nullopt;
}

std::optional<ErroParcela> validarParcela(const CamposParcela& c, const TabelaParcelas& tab)
{
    const bool comFuncionario = !tab.comissao.isEmpty();
    if (vazio(c.conta))
        return falha(CampoParcela::Conta, QStringLiteral("Preencha a conta de lançamento."));
    // Editing one instalment also requires its label, emission date and time, and due date, which
    // a new plan derives itself.
    if (vazio(c.parcela))
        return falha(CampoParcela::Parcela, QStringLiteral("Peencha o campo parcela."));
    if (vazio(c.documento))
        return falha(CampoParcela::Documento, QStringLiteral("Preencha o campo \"Documento\"."));
    if (auto f = documentoLargo(c, tab))
        return f;
    if (vazio(c.parceiro) || vazio(c.parceiroNome))
        return falha(CampoParcela::Cliente, textoInformeParceiro(tab));
    if (vazio(c.dtEmissao))
        return falha(CampoParcela::DtEmissao, QStringLiteral("Informe da data de emissão."));
    if (vazio(c.hrEmissao))
        return falha(CampoParcela::HrEmissao, QStringLiteral("Informe da hora de emissão."));
    if (vazio(c.dtVencimento))
        return falha(CampoParcela::DtVencimento, QStringLiteral("Informe da data de vencimento."));
    if (vazio(c.custo))
        return falha(CampoParcela::Custo, QStringLiteral("Informe se houve valor de custo, ou deixe zerado!"));
    if (vazio(c.total))
        return falha(CampoParcela::Total, QStringLiteral("Informe o valor total da dívida."));
    if (comFuncionario && vazio(c.comissao))
        return falha(CampoParcela::Comissao, QStringLiteral("Informe se houve valor de comissão, ou deixe zerado!"));
    if (comFuncionario && (vazio(c.funcionario) || vazio(c.funcionarioNome)))
        return falha(CampoParcela::Funcionario, QStringLiteral("Informe o funcionário responsável por este lançamento."));
    if (vazio(c.obs))
        return falha(CampoParcela::Obs, QStringLiteral("Informe o motivo do lançamento."));
    const auto total = centavos(c.total);
    if (!total)
        return falha(CampoParcela::Total, kValorInvalido, true);
    // For a total of 0 or less the field reported is Total on tables with commission and Custo on
    // the others.
    if (total->negativo() || total->zero())
        return falha(comFuncionario ? CampoParcela::Total : CampoParcela::Custo,
            QStringLiteral("ATENÇÃO: O \"Valor Total\" não ser ser igual ou menor a zero!"), true);
    if (!dinheiroValido(c.custo))
        return falha(CampoParcela::Custo, kValorInvalido, true);
    if (comFuncionario && !dinheiroValido(c.comissao))
        return falha(CampoParcela::Comissao, kValorInvalido, true);
    return std::nullopt;
}

QStringList contasParcelas(const TabelaParcelas& tab)
{
    // The distinct values stored in the table's CONTA column.
    return valoresDistintos(tab.tabela, tab.col(QStringLiteral("CONTA")));
}

std::optional<DadosParceiro> dadosParceiro(const TabelaParcelas& tab, int codigo)
{
    QSqlQuery q(banco());
    const QString& p = tab.prefixoParceiro;
    // Column names come from the partner prefix, for example CLI_NOME, CLI_APELIDO and CLI_DOC_FIN
    // for receivables.
    q.prepare(QStringLiteral("SELECT %1NOME, %1APELIDO, %1DOC_FIN FROM %2 WHERE %1CODIGO = ?").arg(p, tab.tabelaParceiro));
    q.addBindValue(codigo);
    // Nothing when the query fails or the code is unknown.
    if (!q.exec() || !q.next())
        return std::nullopt;
    return DadosParceiro{codigo, q.value(0).toString(), q.value(1).toString(), q.value(2).toString()};
}

QString nomeFuncionario(int codigo)
{
    QSqlQuery q(banco());
    q.prepare(QStringLiteral("SELECT FUN_NOME FROM FUNCIONARIOS WHERE FUN_CODIGO = ?"));
    q.addBindValue(codigo);
    // Empty name when the query fails or the code is unknown.
    if (!q.exec() || !q.next())
        return QString();
    return q.value(0).toString();
}

int funcionarioUnico()
{
    QSqlQuery q(banco());
    // FIRST 2 reads at most two codes, so a code comes back only when exactly one employee exists;
    // none or two or more give 0.
    if (!q.exec(QStringLiteral("SELECT FIRST 2 FUN_CODIGO FROM FUNCIONARIOS")) || !q.next())
        return 0;
    const int codigo = q.value(0).toInt();
    return q.next() ? 0 : codigo;
}
