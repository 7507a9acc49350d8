/*
 * Books, edits, deletes and reads cash book entries, validates an entry's typed fields and builds
 * the book's filter, list, grouped and totals queries. Each write keeps the open period's
 * CAI_SALDOFINAL equal to its running net, where a stored entry's effect is entrada plus juros
 * recebidos minus saída minus juros pagos; opening-balance entries (CAIXA_VPAGAMENTO 0) add
 * nothing. Writers run inside the caller's Transacao and first lock what they depend on: the entry
 * row, the supplier and client rows, and the period row through the balance update. When a booking
 * finds no open period, it also marks the program's state as closed.
 */
#include "finance/CaixaLivro.h"

#include "base/HoraSegundos.h"
#include "base/Programa.h"
#include "db/ValoresDistintos.h"
#include "db/Conexao.h"
#include "db/Auditoria.h"
#include "db/Transacao.h"
#include "db/TravarLinha.h"
#include "db/funcaoPadraoLike.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>

namespace {
// Writes only when a destination is given.
void preencher(QString* destino, const QString& texto)
{
    if (destino)
        *destino = texto;
}

// Codes of 0 or below are stored as a typed NULL; reading back with toInt gives 0 again, so "none"
// round-trips as 0.
QVariant codigoOuNulo(int codigo) { return codigo > 0 ? QVariant(codigo) : QVariant(QMetaType(QMetaType::Int)); }

// Net effect stored in a row, read under the row lock.
struct Guardado {
    // Entrada plus juros recebidos minus saída minus juros pagos, as stored.
    Dinheiro efeito;
    // 0 when the entry has no period.
    int controle = 0;
    // True only for CAIXA_VPAGAMENTO exactly 0; NULL means an ordinary entry.
    bool saldoInicial = false;
    int fornecedor = 0;
};

// Reads the entry WITH LOCK, so a second edit or delete of the same entry waits for this
// transaction or conflicts with it; the values read are the ones this write replaces.
std::optional<Guardado> travarLancamento(Transacao& t, int codigo, QString* erro)
{
    QSqlQuery q(t.db());
    if (!t.consultar(q,
            QStringLiteral("SELECT CAIXA_ENTRADA, CAIXA_RJUROS, CAIXA_SAIDA, CAIXA_PJUROS, CAIXA_IDCONTROLE, "
                           "CAIXA_VPAGAMENTO, CAIXA_FORNECEDOR FROM CAIXA WHERE CAIXA_CODIGO = ? WITH LOCK"),
            {codigo}, erro))
        return std::nullopt;
    if (!q.isValid()) {
        preencher(erro, QStringLiteral("Este lançamento não existe mais; outro caixa pode tê-lo apagado."));
        return std::nullopt;
    }
    Guardado g;
    // Example: an entrada of 100,00, juros recebidos of 5,00 and juros pagos of 2,00 give an
    // effect of 103,00.
    g.efeito = Dinheiro::doBanco(q.value(0)) + Dinheiro::doBanco(q.value(1)) - Dinheiro::doBanco(q.value(2))
        - Dinheiro::doBanco(q.value(3));
    g.controle = q.value(4).isNull() ? 0 : q.value(4).toInt();
    g.fornecedor = q.value(6).toInt();
    g.saldoInicial = !q.value(5).isNull() && q.value(5).toInt() == 0;
    return g;
}

// Adds to the balance of one period while it is open; false (nothing changed) once it closed.
bool somarAoSaldo(Transacao& t, int periodo, Dinheiro valor, QString* erro, bool* fechado = nullptr)
{
    int linhas = 0;
    // COALESCE lets a NULL balance start from 0, and the value is rounded to cents before it is
    // added. Matching only status 0 also locks the open row.
    if (!t.executar(QStringLiteral("UPDATE CAIXA_CONTROLE SET CAI_SALDOFINAL = COALESCE(CAI_SALDOFINAL, 0) + ? "
                                   "WHERE CAI_CODIGO = ? AND CAI_STATUS = 0"),
            {valor.arredondadoCentavos().paraBanco(), periodo}, erro, &linhas))
        return false;
    // The call succeeds even when the period was closed; only callers that pass fechado learn of
    // it.
    if (fechado)
        *fechado = linhas != 1;
    return true;
}

// Resets the program-wide state to a closed till with no current period (-1).
void marcarFechado()
{
    programa().caixaAberto = false;
    programa().caixaControleAtual = -1;
}
} // namespace

// Built once on the first call and shared afterwards; its first entry is the same "DINHEIRO" text
// that CaixaControle compares against.
const QStringList& formasPagamento()
{
    static const QStringList f{QStringLiteral("DINHEIRO"), QStringLiteral("CARTÃO DE CRÉDITO"),
        QStringLiteral("CARTÃO DE DÉBITO"), QStringLiteral("PIX"), QStringLiteral("DEPÓSITO BANCÁRIO"),
        QStringLiteral("BOLETO"), QStringLiteral("CARNÊ"), QStringLiteral("CHEQUE"), QStringLiteral("OUTROS")};
    return f;
}

QString textoCaixaFechado()
{
    return QStringLiteral("O Caixa encontra-se fechado no momento, para realizar lançamentos faça a abertura do caixa.");
}

// The highest open code wins when more than one row is open. The result is empty both on a failed
// query and when nothing is open; callers tell the two apart by whether the error text stayed
// empty.
std::optional<int> caixaPeriodoAberto(Transacao& t, QString* erro)
{
    const auto v = t.valor(QStringLiteral("SELECT MAX(CAI_CODIGO) FROM CAIXA_CONTROLE WHERE CAI_STATUS = 0"), {}, erro);
    if (!v || !v->isValid() || v->isNull())
        return std::nullopt;
    return v->toInt();
}

// The supplier named by an entry is locked as every writer that points at it does, so a delete of
// that supplier on another till either sees this entry or makes this write wait and then find the
// supplier gone.
static bool travarFornecedor(Transacao& t, int fornecedor, QString* erro)
{
    // With no supplier there is nothing to lock.
    if (fornecedor <= 0)
        return true;
    const auto achou = t.valor(QStringLiteral("SELECT FOR_CODIGO FROM FORNECEDORES WHERE FOR_CODIGO = ? WITH LOCK"),
        {fornecedor}, erro);
    // A failed query stops here; a query that found no row comes back invalid, which means the
    // supplier is gone.
    if (!achou)
        return false;
    if (!achou->isValid()) {
        preencher(erro, QStringLiteral("O fornecedor %1 não existe mais; outro caixa pode tê-lo excluído.").arg(fornecedor));
        return false;
    }
    return true;
}

// Finds the open period, adds the entry's effect to its balance (which locks the period row),
// reads the new balance, locks the supplier and client, takes a code and inserts. The code is
// returned, and the caller's transaction decides whether the entry stays.
std::optional<int> lancarNoCaixa(Transacao& t, const LancamentoCaixa& l, QString* erro)
{
    QString e;
    const std::optional<int> periodo = caixaPeriodoAberto(t, &e);
    if (!periodo) {
        // No error text means no open row, so the program state is marked closed before the
        // message is given.
        if (e.isEmpty()) {
            marcarFechado();
            e = textoCaixaFechado();
        }
        preencher(erro, e);
        return std::nullopt;
    }
    // Even an opening balance, which leaves the balance alone, touches the row: a close by
    // another till then conflicts with this booking instead of passing it by.
    bool fechado = false;
    const Dinheiro efeito = l.saldoInicial ? Dinheiro() : l.efeito();
    if (!somarAoSaldo(t, *periodo, efeito, erro, &fechado))
        return std::nullopt;
    // The period closed between the lookup and the update; the state is marked closed the same
    // way.
    if (fechado) {
        marcarFechado();
        preencher(erro, textoCaixaFechado());
        return std::nullopt;
    }
    Dinheiro saldo;
    // The balance read after the update includes this entry, so CAIXA_VATUAL holds the running
    // balance: a balance of 200,00 and an entrada of 50,00 store 250,00. An opening balance keeps
    // the default Dinheiro().
    if (!l.saldoInicial) {
        const auto v = t.valor(QStringLiteral("SELECT CAI_SALDOFINAL FROM CAIXA_CONTROLE WHERE CAI_CODIGO = ?"), {*periodo}, erro);
        if (!v)
            return std::nullopt;
        saldo = Dinheiro::doBanco(*v);
    }
    // These locks are taken after the period update, so all of them are held together until the
    // caller's transaction ends.
    if (!travarFornecedor(t, l.fornecedor, erro) || (l.cliente > 0 && !travarLinha(t, QStringLiteral("CLIENTES"), l.cliente, erro)))
        return std::nullopt;
    const auto cod = t.valor(QStringLiteral("SELECT GEN_ID(GEN_CAIXA_ID, 1) FROM RDB$DATABASE"), {}, erro);
    if (!cod)
        return std::nullopt;
    const int codigo = cod->toInt();
    const QDateTime agora = QDateTime::currentDateTime();
    // A missing date or hour takes the current moment, with the hour stripped of milliseconds;
    // CAIXA_VPAGAMENTO gets 0 for an opening balance and a typed NULL otherwise.
    if (!t.executar(QStringLiteral("INSERT INTO CAIXA (CAIXA_CODIGO, CAIXA_CONTA, CAIXA_DOCUMENTO, CAIXA_DATA, "
                                   "CAIXA_HORA, CAIXA_VCUSTO, CAIXA_ENTRADA, CAIXA_SAIDA, CAIXA_RJUROS, CAIXA_PJUROS, "
                                   "CAIXA_VATUAL, CAIXA_FPAGAMENTO, CAIXA_FUNCIONARIO, CAIXA_VCOMISSAO, CAIXA_OBS, "
                                   "CAIXA_VPAGAMENTO, CAIXA_IDCONTROLE, CAIXA_CLIENTE, CAIXA_FORNECEDOR) VALUES "
                                   "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {codigo, l.conta, l.documento, l.data.isValid() ? l.data : agora.date(),
                l.hora.isValid() ? l.hora : semMilissegundos(agora.time()),
                l.custo.paraBanco(), l.entrada.paraBanco(), l.saida.paraBanco(), l.jurosRecebidos.paraBanco(),
                l.jurosPagos.paraBanco(), saldo.paraBanco(), l.formaPagamento, codigoOuNulo(l.funcionario),
                l.comissao.paraBanco(), l.obs,
                l.saldoInicial ? QVariant(0) : QVariant(QMetaType(QMetaType::Int)), *periodo,
                codigoOuNulo(l.cliente), codigoOuNulo(l.fornecedor)},
            erro))
        return std::nullopt;
    return codigo;
}

// Locks the entry first and reads its stored effect, then moves the difference into the open
// period's balance when the entry belongs to that period; entries of closed or other periods leave
// every balance unchanged.
bool editarLancamentoCaixa(Transacao& t, int codigo, const LancamentoCaixa& l, QString* erro)
{
    const std::optional<Guardado> antes = travarLancamento(t, codigo, erro);
    // The supplier is locked only when the edit changes it; the client is locked whenever one is
    // named.
    if (!antes || (l.fornecedor != antes->fornecedor && !travarFornecedor(t, l.fornecedor, erro))
        || (l.cliente > 0 && !travarLinha(t, QStringLiteral("CLIENTES"), l.cliente, erro)))
        return false;
    QString e;
    const std::optional<int> aberto = caixaPeriodoAberto(t, &e);
    // Only a failed lookup stops here; having no open period is allowed.
    if (!e.isEmpty()) {
        preencher(erro, e);
        return false;
    }
    int controle = antes->controle;
    // Entries with no period join the open one and add their new effect; with no open period,
    // CAIXA_IDCONTROLE is written as -1.
    if (controle < 1) {
        // Entries written before periods existed join the open one and bring their whole effect.
        controle = aberto.value_or(-1);
        if (aberto && !antes->saldoInicial && !somarAoSaldo(t, *aberto, l.efeito(), erro))
            return false;
    } else if (aberto && controle == *aberto && !antes->saldoInicial) {
        bool fechado = false;
        // Only the change goes in: a stored effect of 100,00 edited to 80,00 adds -20,00.
        // Opening-balance entries move nothing.
        if (!somarAoSaldo(t, *aberto, l.efeito() - antes->efeito, erro, &fechado))
            return false;
    }
    QString sql = QStringLiteral("UPDATE CAIXA SET CAIXA_CONTA = ?, CAIXA_DOCUMENTO = ?, CAIXA_DATA = ?, CAIXA_HORA = ?, "
                                 "CAIXA_VCUSTO = ?, CAIXA_ENTRADA = ?, CAIXA_SAIDA = ?, CAIXA_RJUROS = ?, "
                                 "CAIXA_PJUROS = ?, CAIXA_FPAGAMENTO = ?, CAIXA_FUNCIONARIO = ?, CAIXA_VCOMISSAO = ?, "
                                 "CAIXA_OBS = ?, CAIXA_IDCONTROLE = ?, CAIXA_CLIENTE = ?, CAIXA_FORNECEDOR = ?");
    QVariantList p{l.conta, l.documento, l.data, l.hora, l.custo.paraBanco(), l.entrada.paraBanco(), l.saida.paraBanco(),
        l.jurosRecebidos.paraBanco(), l.jurosPagos.paraBanco(), l.formaPagamento, codigoOuNulo(l.funcionario),
        l.comissao.paraBanco(), l.obs, controle, codigoOuNulo(l.cliente), codigoOuNulo(l.fornecedor)};
    // Without saldoInformado, the stored running balance in CAIXA_VATUAL stays as it was.
    if (l.saldoInformado) {
        sql += QStringLiteral(", CAIXA_VATUAL = ?");
        p << l.saldoInformado->paraBanco();
    }
    // The WHERE clause is added last, so the code is the final bound value, after the optional
    // balance.
    sql += QStringLiteral(" WHERE CAIXA_CODIGO = ?");
    p << codigo;
    return t.executar(sql, p, erro);
}

// Takes the entry's effect out of its period's balance before deleting it; the delete runs under
// an audit entry.
bool apagarLancamentoCaixa(Transacao& t, int codigo, QString* erro)
{
    const std::optional<Guardado> antes = travarLancamento(t, codigo, erro);
    if (!antes)
        return false;
    // Closed periods keep their final balance; somarAoSaldo touches only an open one.
    if (antes->controle > 0 && !antes->saldoInicial && !somarAoSaldo(t, antes->controle, -antes->efeito, erro))
        return false;
    return auditarMudanca(t, QStringLiteral("EXCLUSÃO"), QStringLiteral("CAIXA"), codigo, [&] {
        return t.executar(QStringLiteral("DELETE FROM CAIXA WHERE CAIXA_CODIGO = ?"), {codigo}, erro);
    }, erro);
}

// An empty connection name uses the default database; otherwise it uses the named connection,
// which QSqlDatabase::database with false does not open.
std::optional<LancamentoCaixa> lerLancamentoCaixa(int codigo, int* controle, QString* erro, const QString& conexao)
{
    QSqlQuery q(conexao.isEmpty() ? banco() : QSqlDatabase::database(conexao, false));
    q.prepare(QStringLiteral("SELECT CAIXA_CONTA, CAIXA_DOCUMENTO, CAIXA_DATA, CAIXA_HORA, CAIXA_VCUSTO, CAIXA_ENTRADA, "
                             "CAIXA_SAIDA, CAIXA_RJUROS, CAIXA_PJUROS, CAIXA_FPAGAMENTO, CAIXA_FUNCIONARIO, "
                             "CAIXA_VCOMISSAO, CAIXA_OBS, CAIXA_CLIENTE, CAIXA_FORNECEDOR, CAIXA_IDCONTROLE, "
                             "CAIXA_VPAGAMENTO, CAIXA_VATUAL FROM CAIXA WHERE CAIXA_CODIGO = ?"));
    q.addBindValue(codigo);
    if (!q.exec() || !q.next()) {
        // A query error gives the driver's text; a missing row gives the not-found message.
        preencher(erro, q.lastError().isValid() ? q.lastError().text() : QStringLiteral("Lançamento não encontrado."));
        return std::nullopt;
    }
    LancamentoCaixa l;
    l.conta = q.value(0).toString();
    l.documento = q.value(1).toString();
    l.data = q.value(2).toDate();
    l.hora = q.value(3).toTime();
    l.custo = Dinheiro::doBanco(q.value(4));
    l.entrada = Dinheiro::doBanco(q.value(5));
    l.saida = Dinheiro::doBanco(q.value(6));
    l.jurosRecebidos = Dinheiro::doBanco(q.value(7));
    l.jurosPagos = Dinheiro::doBanco(q.value(8));
    l.formaPagamento = q.value(9).toString();
    l.funcionario = q.value(10).toInt();
    l.comissao = Dinheiro::doBanco(q.value(11));
    l.obs = q.value(12).toString();
    l.cliente = q.value(13).toInt();
    l.fornecedor = q.value(14).toInt();
    if (controle)
        *controle = q.value(15).isNull() ? 0 : q.value(15).toInt();
    l.saldoInicial = !q.value(16).isNull() && q.value(16).toInt() == 0;
    // Always filled from the stored CAIXA_VATUAL, so an edit that passes this entry back rewrites
    // the stored running balance with itself.
    l.saldoInformado = Dinheiro::doBanco(q.value(17));
    return l;
}

// Rules run in the listed order and the first failing one is returned with its field, so the form
// reports one problem at a time. Money fields must parse through Dinheiro::digitado, and the
// employee needs a positive code and a name.
std::optional<ErroCampo> validarLancamento(const CamposLancamento& c)
{
    using C = CampoLancamento;
    const auto vazio = [](const QString& s) { return s.trimmed().isEmpty(); };
    const auto dinheiro = [](const QString& s) { return Dinheiro::digitado(s); };
    struct Regra {
        C campo;
        bool falhou;
        const char* texto;
    };
    const Regra regras[] = {
        {C::Conta, vazio(c.conta), "Preencha a conta de lançamento."},
        {C::Documento, vazio(c.documento), "Preencha o campo \"Documento\"."},
        {C::Data, vazio(c.data), "Informe da data de emissão."},
        {C::Hora, vazio(c.hora), "Informe da hora de emissão."},
        {C::Custo, !dinheiro(c.custo), "Informe o valor de custo, ou deixe zerado!"},
        {C::Entrada, !dinheiro(c.entrada), "Informe o valor de entrada, ou deixe zerado!"},
        {C::Saida, !dinheiro(c.saida), "Informe o valor de saída, ou deixe zerado!"},
        {C::JurosRecebidos, !dinheiro(c.jurosRecebidos), "Informe os juros recebidos, ou deixe zerado!"},
        {C::JurosPagos, !dinheiro(c.jurosPagos), "Informe os juros pagos, ou deixe zerado!"},
        {C::Funcionario, vazio(c.funcionario) || c.funcionario.trimmed().toInt() <= 0 || vazio(c.funcionarioNome),
            "Informe o funcionário."},
        {C::Comissao, !dinheiro(c.comissao), "Informe se houve valor de comissão, ou deixe zerado!"},
        {C::FormaPagamento, vazio(c.formaPagamento), "Informe a forma de pagamento"},
        {C::Obs, vazio(c.obs), "Informe o motivo do lançamento."},
    };
    for (const Regra& r : regras)
        if (r.falhou)
            return ErroCampo{r.campo, QString::fromUtf8(r.texto)};
    // Reached only after every money rule passed, so both values parse. An entrada of "0" with a
    // saída of "0" fails here, with the message pointing at the cost field.
    if (*dinheiro(c.entrada) <= Dinheiro() && *dinheiro(c.saida) <= Dinheiro())
        return ErroCampo{C::Custo, QStringLiteral("ATENÇÃO: O valor de Entrada ou Saída tem que ser maior que zero!")};
    return std::nullopt;
}

// Returns only the WHERE clause, starting with a space, with its parameters in placeholder order;
// the date range includes both ends.
ConsultaSql clausulaFiltroCaixa(const FiltroCaixaLivro& f)
{
    ConsultaSql c;
    c.sql = QStringLiteral(" WHERE CAIXA_DATA >= ? AND CAIXA_DATA <= ?");
    c.parametros << f.inicio << f.fim;
    // Zero or a negative code adds no condition.
    const auto inteiro = [&c](const char* coluna, int valor) {
        if (valor > 0) {
            c.sql += QStringLiteral(" AND %1 = ?").arg(QLatin1String(coluna));
            c.parametros << valor;
        }
    };
    inteiro("CAIXA_FUNCIONARIO", f.funcionario);
    inteiro("CAIXA_CLIENTE", f.cliente);
    inteiro("CAIXA_FORNECEDOR", f.fornecedor);
    // Blank text adds no condition; otherwise it adds exact equality or a contains pattern built
    // by padraoContem and likeContem.
    const auto texto = [&c](const char* coluna, const QString& valor, bool exato) {
        const QString v = valor.trimmed();
        if (v.isEmpty())
            return;
        if (exato) {
            c.sql += QStringLiteral(" AND %1 = ?").arg(QLatin1String(coluna));
            c.parametros << v;
        } else {
            const QString padrao = padraoContem(v);
            c.sql += QStringLiteral(" AND %1").arg(QLatin1String(coluna)) + likeContem(padrao);
            c.parametros << padrao;
        }
    };
    texto("CAIXA_CONTA", f.conta, f.contaExata);
    texto("CAIXA_DOCUMENTO", f.documento, true);
    texto("CAIXA_FPAGAMENTO", f.formaPagamento, f.formaExata);
    const QString obs = f.obs.trimmed();
    if (!obs.isEmpty()) {
        // As typed, all lower and all upper case: only A to Z change, accented letters stay.
        QString baixo = obs, alto = obs;
        for (QChar& ch : baixo)
            if (ch >= QLatin1Char('A') && ch <= QLatin1Char('Z'))
                ch = QChar(ch.unicode() + 32);
        for (QChar& ch : alto)
            if (ch >= QLatin1Char('a') && ch <= QLatin1Char('z'))
                ch = QChar(ch.unicode() - 32);
        // A text blob: the pattern is bound as it is (no cast, no collation on a blob).
        const QString like = QStringLiteral("CAIXA_OBS LIKE ? ESCAPE '\\'");
        c.sql += QStringLiteral(" AND (") + like + QStringLiteral(" OR ") + like + QStringLiteral(" OR ") + like
            + QLatin1Char(')');
        // The three patterns are bound in the order of the three LIKEs.
        c.parametros << padraoContem(obs) << padraoContem(baixo) << padraoContem(alto);
    }
    return c;
}

ConsultaSql consultaCaixaLivro(const FiltroCaixaLivro& f)
{
    ConsultaSql c = clausulaFiltroCaixa(f);
    // Newest entries come first.
    c.sql = QStringLiteral("SELECT * FROM CAIXA") + c.sql + QStringLiteral(" ORDER BY CAIXA_CODIGO DESC");
    return c;
}

// colunaGrupo is written into the SQL text, and only CAIXA_CONTA and CAIXA_FPAGAMENTO are
// accepted; anything else gives nothing. The other of the two columns is taken with MAX, the money
// columns are summed and the rest use MAX, each aliased with its own name.
std::optional<ConsultaSql> consultaCaixaAgrupada(const ConsultaSql& clausula, const QString& colunaGrupo)
{
    const QString conta = QStringLiteral("CAIXA_CONTA"), forma = QStringLiteral("CAIXA_FPAGAMENTO");
    if (colunaGrupo != conta && colunaGrupo != forma)
        return std::nullopt;
    const QString outra = colunaGrupo == conta ? forma : conta;
    QStringList lista{colunaGrupo};
    const auto agregado = [&lista](const char* f, const QString& col) {
        // Example: "SUM(CAIXA_ENTRADA) AS CAIXA_ENTRADA".
        lista << QStringLiteral("%1(%2) AS %2").arg(QLatin1String(f), col);
    };
    agregado("MAX", QStringLiteral("CAIXA_CODIGO"));
    agregado("MAX", outra);
    for (const char* c : {"CAIXA_DOCUMENTO", "CAIXA_DATA", "CAIXA_HORA"})
        agregado("MAX", QLatin1String(c));
    for (const char* c : {"CAIXA_VCUSTO", "CAIXA_ENTRADA", "CAIXA_SAIDA", "CAIXA_RJUROS", "CAIXA_PJUROS"})
        agregado("SUM", QLatin1String(c));
    for (const char* c : {"CAIXA_VATUAL", "CAIXA_FUNCIONARIO", "CAIXA_VCOMISSAO", "CAIXA_VPAGAMENTO", "CAIXA_IDCONTROLE",
             "CAIXA_CLIENTE", "CAIXA_FORNECEDOR"})
        agregado("MAX", QLatin1String(c));
    // A text blob cannot be aggregated; the grouped lists show the last observation as text.
    lista << QStringLiteral("MAX(CAST(SUBSTRING(CAIXA_OBS FROM 1 FOR 1000) AS VARCHAR(1000))) AS CAIXA_OBS");
    // The clause and its parameters are reused as given, so its SQL must begin with a WHERE, as
    // clausulaFiltroCaixa builds it.
    return ConsultaSql{QStringLiteral("SELECT ") + lista.join(QStringLiteral(", ")) + QStringLiteral(" FROM CAIXA")
            + clausula.sql + QStringLiteral(" GROUP BY ") + colunaGrupo + QStringLiteral(" ORDER BY ") + colunaGrupo,
        clausula.parametros};
}

// Binds the clause's parameters in order; a failed exec or an empty result sets erro from the
// query's last error.
std::optional<TotaisCaixa> totaisCaixa(const ConsultaSql& clausula, QString* erro)
{
    QSqlQuery q(banco());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT COUNT(*), SUM(CAIXA_VCUSTO), SUM(CAIXA_ENTRADA), SUM(CAIXA_SAIDA), "
                             "SUM(CAIXA_RJUROS), SUM(CAIXA_PJUROS) FROM CAIXA")
        + clausula.sql);
    for (const QVariant& v : clausula.parametros)
        q.addBindValue(v);
    if (!q.exec() || !q.next()) {
        preencher(erro, q.lastError().text());
        return std::nullopt;
    }
    return TotaisCaixa{q.value(0).toInt(), Dinheiro::doBanco(q.value(1)), Dinheiro::doBanco(q.value(2)),
        Dinheiro::doBanco(q.value(3)), Dinheiro::doBanco(q.value(4)), Dinheiro::doBanco(q.value(5))};
}

// An optional blank item comes first. Only the two columns of CAIXA are listed; any other request
// returns just that blank or an empty list.
QStringList funcaoListarValoresDistintos(const QString& coluna, const QString& tabela, bool comBranco)
{
    QStringList r;
    if (comBranco)
        r << QString();
    const bool permitida = tabela == QStringLiteral("CAIXA")
        && (coluna == QStringLiteral("CAIXA_CONTA") || coluna == QStringLiteral("CAIXA_FPAGAMENTO"));
    if (!permitida)
        return r;
    return r + valoresDistintos(tabela, coluna);
}
