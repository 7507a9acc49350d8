/*
 * Builds the payment receipt text and reads its data from the database.
 * funcaoGerarImpressaoReceberRecibo takes a DadosReciboReceber and an EmissorRecibo. The readers
 * here fill the first and the company fields of the second; atendente, programa, site and
 * impressoEm keep their defaults. Each reader runs its queries through lerEmTransacao, and a
 * failed query or missing receivable gives an empty optional.
 */
#include "documents/ReciboReceber.h"

#include "base/Dinheiro.h"
#include "db/Transacao.h"
#include "documents/TextoTermico.h"
#include "registries/funcaoCNPJCPF.h"
#include "registries/funcaoSoNumeros.h"

#include <QSqlQuery>
#include <QStringList>

// Each list entry is followed by CR LF, and the header begins with one, so the text starts with a
// blank line. Q cuts text into pieces of W - 1 columns and C pads to W, so C(Q(x)) centres x only
// while it fits on one line: wrapped text is W + 2 or more long and stays unpadded. At W = 42,
// "Fone: 1234" (10 characters) gets 16 blanks on each side.
QString funcaoGerarImpressaoReceberRecibo(int W, const QString&, const DadosReciboReceber& d, const EmissorRecibo& e)
{
    const QString crlf = QStringLiteral("\r\n");
    const auto Q = [W](const QString& t) { return funcaoQuebraLinha(W - 1, t, 0); };
    const auto C = [W](const QString& t) { return funcaoCentralizarTexto(W, t, QStringLiteral(" ")); };
    const QString regua = funcaoRepetirTexto(W, QStringLiteral("-"));

    QStringList l;
    l << crlf + C(Q(e.nome)) + crlf + C(Q(e.logradouro + QStringLiteral(", N°") + e.numero)) + crlf
            + C(Q(QStringLiteral("Bairro: ") + e.bairro + QStringLiteral(" - CEP: ") + e.cep)) + crlf
            + C(Q(e.cidade + QLatin1Char('/') + e.estado)) + crlf + C(QStringLiteral("Fone: ") + e.telefone);
    l << QStringLiteral("IMPRESSO EM ") + e.impressoEm.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    l << C(QStringLiteral("RECIBO DE PAGAMENTO"));
    l << regua;
    l << Q(QStringLiteral("Cliente: ") + d.cliente);
    // Added as it is, so a client without an 11- or 14-digit document leaves an empty line.
    l << d.documento;
    l << Q(QStringLiteral("Forma: ") + d.formaPagamento);
    l << QStringLiteral("Valor Pago: ") + d.valorPago;
    l << regua;
    // An empty totalRestante drops both this line and the blank line after it.
    if (!d.totalRestante.isEmpty()) {
        l << QStringLiteral("Total Restante: ") + d.totalRestante;
        l << QString();
    }
    l << QStringLiteral("Atendente: ") + e.atendente;
    l << regua;
    l << C(QStringLiteral("* Obrigado pela Preferência! *")) + crlf + C(QStringLiteral("Volte Sempre!")) + crlf + regua
            + crlf + C(e.programa) + crlf + C(e.site);
    QString r;
    for (const QString& linha : l)
        r += linha + crlf;
    return r;
}

// Only digits are counted: "123.456.789-01" keeps 11 and gets the CPF prefix, 14 digits get the
// CPNJ prefix, and any other count, none included, gives an empty string.
QString documentoReciboCliente(const QString& docFin)
{
    const QString n = funcaoSoNumeros(docFin);
    if (n.size() == 11)
        return QStringLiteral("CPF: ") + FormatarCNPJCPF(n);
    if (n.size() == 14)
        return QStringLiteral("CPNJ: ") + FormatarCNPJCPF(n);
    return {};
}

namespace {
// A null column, such as the client fields when the LEFT JOIN finds no client, becomes an empty
// string; anything else is converted to text and trimmed.
QString texto(const QSqlQuery& q, int i) { return q.value(i).isNull() ? QString() : q.value(i).toString().trimmed(); }
} // namespace

std::optional<DadosReciboReceber> lerDadosReciboReceber(int codigoReceber, const QString& formaPagamento,
    const QString& valorPago, QString* erro)
{
    return lerEmTransacao<DadosReciboReceber>(
        [&](Transacao& t, QString* e) -> std::optional<DadosReciboReceber> {
            QSqlQuery q(t.db());
            if (!t.consultar(q,
                    QStringLiteral("SELECT R.REC_CLIENTE, C.CLI_NOME, C.CLI_DOC_FIN FROM RECEBER R "
                                   "LEFT JOIN CLIENTES C ON C.CLI_CODIGO = R.REC_CLIENTE WHERE R.REC_CODIGO = ?"),
                    {codigoReceber}, e))
                return std::nullopt;
            // No current row means no receivable has this code.
            if (!q.isValid()) {
                if (e)
                    *e = QStringLiteral("A conta a receber %1 não existe mais.").arg(codigoReceber);
                return std::nullopt;
            }
            DadosReciboReceber d;
            // Kept as a QVariant so that a null client can be told apart from a code; this chooses
            // the filter of the sum below.
            const QVariant cliente = q.value(0);
            d.cliente = texto(q, 1);
            d.documento = documentoReciboCliente(texto(q, 2));
            d.formaPagamento = formaPagamento;
            d.valorPago = valorPago;
            // Releases the first result set before the next statement runs in the same
            // transaction.
            q.finish();
            // Example: instalments 100 with 40 received and 50 with 55 received add 60 + 0 = 60.
            const QString devido = QStringLiteral(
                "SELECT SUM(CASE WHEN REC_VR_TOTAL > COALESCE(REC_VR_RECEBIDO, 0) "
                "THEN REC_VR_TOTAL - COALESCE(REC_VR_RECEBIDO, 0) ELSE 0 END) FROM RECEBER WHERE ");
            // With a client, every receivable of that client is summed, this one included.
            const auto total = cliente.isNull()
                ? t.valor(devido + QStringLiteral("REC_CODIGO = ?"), {codigoReceber}, e)
                : t.valor(devido + QStringLiteral("REC_CLIENTE = ?"), {cliente}, e);
            if (!total)
                return std::nullopt;
            d.totalRestante = QStringLiteral("R$ ") + Dinheiro::doBanco(*total).texto();
            return d;
        },
        erro);
}

std::optional<EmissorRecibo> lerEmpresaRecibo(QString* erro)
{
    return lerEmTransacao<EmissorRecibo>(
        [&](Transacao& t, QString* e) -> std::optional<EmissorRecibo> {
            QSqlQuery q(t.db());
            if (!t.consultar(q,
                    QStringLiteral("SELECT FIRST 1 EMP_NOME, EMP_LOGADOURO, EMP_NUMERO, EMP_BAIRRO, EMP_CEP, "
                                   "EMP_CIDADE, EMP_ESTADO, EMP_TELEFONE FROM EMPRESA"),
                    {}, e))
                return std::nullopt;
            // No EMPRESA row is not an error: the fields stay empty and a value is still returned.
            EmissorRecibo r;
            if (q.isValid()) {
                r.nome = texto(q, 0);
                r.logradouro = texto(q, 1);
                r.numero = texto(q, 2);
                r.bairro = texto(q, 3);
                r.cep = texto(q, 4);
                r.cidade = texto(q, 5);
                r.estado = texto(q, 6);
                r.telefone = texto(q, 7);
            }
            return r;
        },
        erro);
}

std::optional<bool> receberTemValorRecebido(int codigoReceber, QString* erro)
{
    return lerEmTransacao<bool>(
        [&](Transacao& t, QString* e) {
            // A row comes back only when the received amount is above 0, so a null or zero amount
            // gives false.
            return t.existe(
                QStringLiteral("SELECT 1 FROM RECEBER WHERE REC_CODIGO = ? AND COALESCE(REC_VR_RECEBIDO, 0) > 0"),
                {codigoReceber}, e);
        },
        erro);
}

// The same lookup as lerDadosReciboReceber, but selecting the received amount and REC_OBS; a
// receivable without a client still has a row, with an empty name and document.
std::optional<ReciboDoReceber> lerReciboDoReceber(int codigoReceber, QString* erro)
{
    return lerEmTransacao<ReciboDoReceber>(
        [codigoReceber](Transacao& t, QString* e) -> std::optional<ReciboDoReceber> {
            QSqlQuery q(t.db());
            if (!t.consultar(q,
                    QStringLiteral("SELECT C.CLI_NOME, C.CLI_DOC_FIN, R.REC_VR_RECEBIDO, R.REC_OBS FROM RECEBER R "
                                   "LEFT JOIN CLIENTES C ON C.CLI_CODIGO = R.REC_CLIENTE WHERE R.REC_CODIGO = ?"),
                    {codigoReceber}, e))
                return std::nullopt;
            if (!q.isValid()) {
                if (e)
                    *e = QStringLiteral("A conta a receber %1 não existe mais.").arg(codigoReceber);
                return std::nullopt;
            }
            // Fields in select order; docFin stays as stored, and documentoReciboCliente formats
            // it.
            return ReciboDoReceber{texto(q, 0), texto(q, 1), Dinheiro::doBanco(q.value(2)), texto(q, 3)};
        },
        erro);
}

QString textoReciboSemRecebimento()
{
    return QStringLiteral("Nada foi recebido desta parcela ainda: o recibo declara só o valor recebido.");
}
