#include "documents/gui/AbrirRecibos.h"

#include "base/EnderecoFabricante.h"
#include "base/Programa.h"
#include "db/Transacao.h"
#include "documents/ReciboReceber.h"
#include "documents/funcaoMoedaExtenso.h"
#include "documents/gui/uImpressaoTermica.h"
#include "documents/gui/uModuloRecibo.h"
#include "platform/Plataforma.h"

#include <QSqlQuery>

bool imprimirReciboReceber(QWidget* pai, int codigoReceber, const QString& formaPagamento, const QString& valorPago,
    const QString& origem)
{
    QString erro;
    const auto dados = lerDadosReciboReceber(codigoReceber, formaPagamento, valorPago, &erro);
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

void abrirReciboA4DoReceber(QWidget* pai, int codigoReceber)
{
    QString erro;
    const auto dados = lerEmTransacao<ReciboA4Dados>(
        [codigoReceber](Transacao& t, QString* e) -> std::optional<ReciboA4Dados> {
            QSqlQuery q(t.db());
            if (!t.consultar(q,
                    QStringLiteral("SELECT C.CLI_NOME, C.CLI_DOC_FIN, R.REC_VR_TOTAL, R.REC_OBS FROM RECEBER R "
                                   "LEFT JOIN CLIENTES C ON C.CLI_CODIGO = R.REC_CLIENTE WHERE R.REC_CODIGO = ?"),
                    {codigoReceber}, e))
                return std::nullopt;
            if (!q.isValid()) {
                if (e)
                    *e = QStringLiteral("A conta a receber %1 não existe mais.").arg(codigoReceber);
                return std::nullopt;
            }
            return ReciboA4Dados{q.value(0).toString().trimmed(), q.value(1).toString().trimmed(),
                Dinheiro::doBanco(q.value(2)), q.value(3).toString().trimmed()};
        },
        &erro);
    if (!dados) {
        mensagem(Icone::Erro, programa().legendaMensagem(),
            textoErroTecnico(QStringLiteral("Não foi possível preparar o recibo."), erro));
        return;
    }
    abrirReciboA4(pai, dados);
}
