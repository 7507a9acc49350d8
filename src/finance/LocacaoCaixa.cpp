/*
 * Turns the counter's rental and return dialogs into stored records. validarLocacao and
 * validarDevolucao check the typed fields in the dialog's order and return the first failure
 * without touching the database. confirmarLocacao and confirmarDevolucao recompute the money from
 * amounts rounded to the cent. They then do every write inside one emTransacao body: rental rows,
 * receivable instalment, crediting and cash entry. If any step fails, the call returns nothing.
 * formaEfetiva settles the booked payment choice before writing, and obsLocacao/obsDevolucao build
 * the remark stored with the money.
 */
#include "finance/LocacaoCaixa.h"

#include "base/HoraSegundos.h"
#include "db/Transacao.h"
#include "finance/CaixaLivro.h"
#include "finance/Parcelas.h"
#include "store/Locacao.h"

namespace {
// Writes the message only when the caller passed a place for it.
void preencher(QString* destino, const QString& texto)
{
    if (destino)
        *destino = texto;
}


// Zero padded to five digits: client 7 becomes "00007"; a longer code is kept whole, not cut.
QString codigoCliente(int cliente) { return QStringLiteral("%1").arg(cliente, 5, 10, QLatin1Char('0')); }
} // namespace

Dinheiro totalLocacao(const QList<ItemLocacao>& itens)
{
    // Each price is rounded to the cent before summing, so the total equals the sum of the
    // per-item cent amounts.
    Dinheiro total;
    for (const ItemLocacao& i : itens)
        total += i.valor.arredondadoCentavos();
    return total;
}

QString obsLocacao(const QDate& dia, int cliente, const QString& nome)
{
    return QStringLiteral("Locação feita no dia ") + dia.toString(QStringLiteral("dd/MM/yyyy"))
        + QStringLiteral(" pelo cliente: ") + codigoCliente(cliente) + QStringLiteral(" - ") + nome;
}

QString obsDevolucao(const QDate& dia, int cliente, const QString& nome)
{
    return QStringLiteral("Recebimento na Devolução no dia ") + dia.toString(QStringLiteral("dd/MM/yyyy"))
        + QStringLiteral(" do cliente: ") + codigoCliente(cliente) + QStringLiteral(" - ") + nome;
}

QString textoValorInvalido() { return QStringLiteral("ATENÇÃO: Valor parece inválido."); }

QString textoInformeDocumento()
{
    return QStringLiteral("Informe o número do documento\r\rCaso não deseje utilizar este controle, coloque um símbolo "
                          "\"*\".");
}

std::optional<ErroLocacao> validarLocacao(const CamposLocacao& c)
{
    const QString semFilmes = QStringLiteral("É necessário ter filme adicionados!");
    // An empty list and a list totalling 0 or less both count as no films.
    if (c.itens < 1 || c.total <= Dinheiro())
        return ErroLocacao{CampoLocacao::Filme, semFilmes};
    if (!c.forma)
        return ErroLocacao{CampoLocacao::Escolha, QStringLiteral("Você precisa selecionar a Forma de Recebimento")};
    const QString semForma = QStringLiteral("Informe a forma de Pagamento.");
    if (*c.forma == FormaRecebimento::NaLocacao && c.formaPagamento.trimmed().isEmpty())
        return ErroLocacao{CampoLocacao::FormaPagamento, semForma};
    // A part payment needs an amount that parses and is above 0 after rounding to the cent, plus a
    // payment form. An unreadable amount is reported with informacao set.
    if (*c.forma == FormaRecebimento::Parcial) {
        if (c.recebido.trimmed().isEmpty())
            return ErroLocacao{CampoLocacao::Recebido, QStringLiteral("Informe o valor a ser recebido agora.")};
        const std::optional<Dinheiro> v = Dinheiro::digitado(c.recebido);
        if (!v)
            return ErroLocacao{CampoLocacao::Recebido, textoValorInvalido(), true};
        if (v->arredondadoCentavos() <= Dinheiro())
            return ErroLocacao{CampoLocacao::Recebido, QStringLiteral("o valor a ser recebido deve ser maior que zero.")};
        if (c.formaPagamento.trimmed().isEmpty())
            return ErroLocacao{CampoLocacao::FormaPagamento, semForma};
    }
    // Account and document are required for every choice, including payment on return.
    if (c.conta.trimmed().isEmpty())
        return ErroLocacao{CampoLocacao::Conta, QStringLiteral("Informe a conta de lançamento.")};
    if (c.documento.trimmed().isEmpty())
        return ErroLocacao{CampoLocacao::Documento, textoInformeDocumento()};
    return std::nullopt;
}

FormaRecebimento formaEfetiva(FormaRecebimento forma, const Dinheiro& recebido, const Dinheiro& total)
{
    // Compared in cents, with a total of 25,00: an offer of 30,00 or 25,00 becomes paid in full at
    // rental, while 24,99 stays a part payment.
    if (forma == FormaRecebimento::Parcial && recebido.arredondadoCentavos() >= total.arredondadoCentavos())
        return FormaRecebimento::NaLocacao;
    return forma;
}

std::optional<ResultadoLocacao> confirmarLocacao(const ConfirmacaoLocacao& c, QString* erro, const QString& conexao)
{
    ResultadoLocacao r;
    r.total = totalLocacao(c.itens);
    // Checked again here because the list may have changed after validarLocacao. The total comes
    // from the items, not from the dialog.
    if (c.itens.isEmpty() || r.total <= Dinheiro()) {
        preencher(erro, QStringLiteral("É necessário ter filme adicionados!"));
        return std::nullopt;
    }
    r.forma = formaEfetiva(c.forma, c.recebido, r.total);
    // After formaEfetiva a part payment is always below the total, so only the lower bound is left
    // to check.
    if (r.forma == FormaRecebimento::Parcial && c.recebido.arredondadoCentavos() <= Dinheiro()) {
        preencher(erro, QStringLiteral("o valor a ser recebido deve ser maior que zero."));
        return std::nullopt;
    }
    // With a total of 25,00: NaLocacao receives 25,00 and owes 0; Parcial with 10,00 receives
    // 10,00 and owes 15,00; NaDevolucao receives 0 and owes 25,00.
    r.recebido = r.forma == FormaRecebimento::NaLocacao ? r.total
        : r.forma == FormaRecebimento::Parcial            ? c.recebido.arredondadoCentavos()
                                                          : Dinheiro();
    r.aReceber = r.total - r.recebido;
    QList<int> filmes;
    for (const ItemLocacao& i : c.itens)
        filmes << i.filme;
    // One moment stamps both the instalment's emission and the cash entry.
    const QDateTime quando = c.quando.isValid() ? c.quando : QDateTime::currentDateTime();
    const QString obs = obsLocacao(c.dtLocacao, c.cliente, c.clienteNome);

    const bool ok = emTransacao(
        [&](Transacao& t, QString* e) {
            // Cleared inside the body, so each run of it starts from 0 whatever an earlier run
            // left.
            r.parcela = r.lancamento = 0;
            const auto locacoes = gravarLocacoes(t, c.cliente, filmes, c.dtLocacao, c.dtDevolucao, c.funcionario, e);
            if (!locacoes)
                return false;
            r.locacoes = *locacoes;
            // Any amount still owed becomes a single receivable instalment "1/1" due on the return
            // date; in the Parcial example that is 15,00.
            if (r.aReceber > Dinheiro()) {
                ParcelaNova p;
                p.conta = c.conta;
                p.parcela = QStringLiteral("1/1");
                p.documento = c.documento;
                p.parceiro = c.cliente;
                p.dtEmissao = quando.date();
                p.hrEmissao = semMilissegundos(quando.time());
                p.dtVencimento = c.dtDevolucao;
                p.total = r.aReceber;
                p.funcionario = c.funcionario;
                p.obs = obs;
                const auto parcela = inserirParcela(t, tabelaReceber(), p, e);
                if (!parcela)
                    return false;
                r.parcela = *parcela;
            }
            // Only money taken now reaches the cash book. With NaDevolucao nothing is written here
            // and r.lancamento stays 0.
            if (r.recebido > Dinheiro()) {
                LancamentoCaixa l;
                l.conta = c.conta;
                l.documento = c.documento;
                l.data = quando.date();
                l.hora = semMilissegundos(quando.time());
                l.entrada = r.recebido;
                l.formaPagamento = c.formaPagamento;
                l.funcionario = c.funcionario;
                l.obs = obs;
                const auto lancamento = lancarNoCaixa(t, l, e);
                if (!lancamento)
                    return false;
                r.lancamento = *lancamento;
            }
            return true;
        },
        erro, conexao);
    if (!ok)
        return std::nullopt;
    return r;
}

std::optional<ErroDevolucao> validarDevolucao(const CamposDevolucao& c)
{
    if (c.itens < 1)
        return ErroDevolucao{CampoDevolucao::Lista, QStringLiteral("Selecione os filmes para devolver.")};
    const QString recebido = c.recebido.trimmed();
    if (recebido.isEmpty())
        return std::nullopt; // nothing taken
    const std::optional<Dinheiro> v = Dinheiro::digitado(recebido);
    if (!v)
        return ErroDevolucao{CampoDevolucao::Recebido, textoValorInvalido(), true};
    // An amount of 0 or less also means nothing is taken; then interest, form, account and
    // document are not required.
    if (v->arredondadoCentavos() <= Dinheiro())
        return std::nullopt;
    // The amount taken cannot exceed what the client owes, compared in cents.
    if (v->arredondadoCentavos() > c.devido.arredondadoCentavos())
        return ErroDevolucao{CampoDevolucao::Recebido, textoMaiorQueDividaCliente()};
    // Empty interest counts as 0; only an unreadable or negative value is refused.
    const std::optional<Dinheiro> j = Dinheiro::digitado(c.juros.trimmed().isEmpty() ? QStringLiteral("0") : c.juros);
    if (!j || j->negativo())
        return ErroDevolucao{CampoDevolucao::Juros, textoValorInvalido(), true};
    if (c.formaPagamento.trimmed().isEmpty())
        return ErroDevolucao{CampoDevolucao::FormaPagamento, QStringLiteral("Informe a forma de Pagamento.")};
    if (c.conta.trimmed().isEmpty())
        return ErroDevolucao{CampoDevolucao::Conta, QStringLiteral("Informe a conta de lançamento.")};
    if (c.documento.trimmed().isEmpty())
        return ErroDevolucao{CampoDevolucao::Documento, textoInformeDocumento()};
    return std::nullopt;
}

std::optional<ResultadoDevolucao> confirmarDevolucao(const ConfirmacaoDevolucao& c, QString* erro, const QString& conexao)
{
    ResultadoDevolucao r;
    // Both amounts are rounded to the cent before anything is written. Negative interest is
    // refused before the transaction starts.
    const Dinheiro recebido = c.recebido.arredondadoCentavos();
    const Dinheiro juros = c.juros.arredondadoCentavos();
    if (juros.negativo()) {
        preencher(erro, textoValorInvalido());
        return std::nullopt;
    }
    const QDateTime quando = c.quando.isValid() ? c.quando : QDateTime::currentDateTime();
    const bool ok = emTransacao(
        [&](Transacao& t, QString* e) {
            // Reset inside the body so each run of it starts with no credits, reservations or
            // entry.
            r = ResultadoDevolucao();
            // Rentals are marked returned and waiting reservations are served even when no money
            // is taken. The rest of the body runs only when recebido is above 0.
            if (!marcarDevolvidas(t, c.locacoes, c.funcionario, e)
                || !separarReservasDaDevolucao(t, c.locacoes, quando.date(), c.diasReserva, &r.separadas, e))
                return false;
            if (recebido <= Dinheiro())
                return true;
            FalhaRecebimento falha;
            // Only recebido is credited against the client's instalments; the interest goes only
            // into the cash entry's jurosRecebidos. On failure the text filled in falha becomes
            // the body's message and the body returns false.
            const auto creditos = creditarParcelas(t, tabelaReceber(), c.cliente, recebido, quando, &falha);
            if (!creditos) {
                preencher(e, falha.texto);
                return false;
            }
            r.creditos = *creditos;
            LancamentoCaixa l;
            l.conta = c.conta;
            l.documento = c.documento;
            l.data = quando.date();
            l.hora = semMilissegundos(quando.time());
            l.entrada = recebido;
            l.jurosRecebidos = juros;
            l.formaPagamento = c.formaPagamento;
            l.funcionario = c.funcionario;
            l.obs = obsDevolucao(quando.date(), c.cliente, c.clienteNome);
            const auto lancamento = lancarNoCaixa(t, l, e);
            if (!lancamento)
                return false;
            r.lancamento = *lancamento;
            return true;
        },
        erro, conexao);
    if (!ok)
        return std::nullopt;
    return r;
}
