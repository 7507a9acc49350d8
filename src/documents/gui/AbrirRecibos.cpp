/*
 * Entry points that turn a receivable into a printed receipt. The thermal path reads the receipt
 * data and the issuing company, then hands a text generator to the thermal print dialog. The A4
 * path fills the receipt form, with the amount in words coming from funcaoMoedaExtenso. Both
 * receivable-based entries first read the receivable through reciboDoReceber, and they refuse with
 * a warning when the amount is not above a default Dinheiro. A failed read is shown to the user,
 * and the entry then returns false or returns early.
 */
#include "documents/gui/AbrirRecibos.h"

#include "base/EnderecoFabricante.h"
#include "base/Programa.h"
#include "documents/ReciboReceber.h"
#include "documents/funcaoMoedaExtenso.h"
#include "documents/gui/uImpressaoTermica.h"
#include "documents/gui/uModuloRecibo.h"
#include "platform/Plataforma.h"


bool imprimirReciboReceber(QWidget* pai, int codigoReceber, const QString& formaPagamento, const QString& valorPago,
    const QString& origem)
{
    QString erro;
    const auto dados = lerDadosReciboReceber(codigoReceber, formaPagamento, valorPago, &erro);
    // The company is read only when the receipt data was read, so one error message covers
    // whichever read failed first.
    auto emissor = dados ? lerEmpresaRecibo(&erro) : std::nullopt;
    if (!dados || !emissor) {
        mensagem(Icone::Erro, programa().legendaMensagem(),
            textoErroTecnico(QStringLiteral("Não foi possível gerar o recibo."), erro));
        return false;
    }
    emissor->atendente = programa().funcionarioNome;
    emissor->programa = programa().nomeExibicao + QLatin1Char(' ') + programa().versaoArquivo;
    emissor->site = enderecoSiteFabricante();
    TformImpressaoTermica janela(pai);
    janela.OrigemID = origem;
    janela.tipoImpressao.clear();
    // Data and company are copied into the generator, which the dialog may call more than once
    // (per column width or print type). Each call stamps the current time as the print time.
    janela.funcaoGerarTexto = [d = *dados, e = *emissor](int colunas, const QString& tipo) mutable {
        e.impressoEm = QDateTime::currentDateTime();
        return funcaoGerarImpressaoReceberRecibo(colunas, tipo, d, e);
    };
    return janela.exec() == QDialog::Accepted;
}

bool imprimirTextoTermico(QWidget* pai, const QString& texto, const QString& origem)
{
    TformImpressaoTermica janela(pai);
    janela.OrigemID = origem;
    janela.textoSimplesDireto = texto;
    return janela.exec() == QDialog::Accepted;
}

void abrirReciboA4(QWidget* pai, const std::optional<ReciboA4Dados>& dados)
{
    std::optional<TformModuloRecibo::Preenchido> p;
    if (dados) {
        p.emplace();
        p->pagador.nome = dados->nome;
        p->pagador.docFin = dados->docFin;
        p->recibo.valor = dados->valor;
        p->recibo.extenso = funcaoMoedaExtenso(dados->valor.paraDouble());
        p->recibo.data = QDate::currentDate();
        p->recibo.referente = dados->referente;
    }
    TformModuloRecibo janela(pai, p);
    janela.exec();
}

namespace {
std::optional<ReciboDoReceber> reciboDoReceber(int codigoReceber)
{
    QString erro;
    auto r = lerReciboDoReceber(codigoReceber, &erro);
    if (!r) {
        mensagem(Icone::Erro, programa().legendaMensagem(),
            textoErroTecnico(QStringLiteral("Não foi possível preparar o recibo."), erro));
        return std::nullopt;
    }
    return r;
}

bool recusarSemRecebimento(const Dinheiro& valor)
{
    // Only an amount strictly above a default-constructed Dinheiro lets the receipt go on.
    if (valor > Dinheiro())
        return false;
    mensagem(Icone::Aviso, QStringLiteral("Mensagem"), textoReciboSemRecebimento());
    return true;
}
} // namespace

bool imprimirReciboRecebido(QWidget* pai, int codigoReceber, const QString& origem)
{
    const auto r = reciboDoReceber(codigoReceber);
    if (!r || recusarSemRecebimento(r->recebido))
        return false;
    // Prints what was received as a cash payment, passing the amount as its currency text.
    return imprimirReciboReceber(pai, codigoReceber, QStringLiteral("DINHEIRO"), r->recebido.moeda(), origem);
}

void abrirReciboA4DoReceber(QWidget* pai, int codigoReceber, const std::optional<Dinheiro>& valor)
{
    const auto r = reciboDoReceber(codigoReceber);
    if (!r)
        return;
    // An amount the caller has just received wins over what the instalment holds.
    const Dinheiro v = valor.value_or(r->recebido);
    if (recusarSemRecebimento(v))
        return;
    abrirReciboA4(pai, ReciboA4Dados{r->nome, r->docFin, v, r->referente});
}
