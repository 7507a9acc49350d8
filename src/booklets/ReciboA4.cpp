/*
 * Checks the A4 receipt form, picks its template and builds the printable receipt.
 * fonteEmpresaPrincipal copies the main database's first company row into a memory source, which
 * the booklet document also uses. documentoReciboA4 loads the template, adds that source plus
 * one-row sources for the receipt and its payer, and prepares the document. Each builder returns
 * nullptr at the first step that fails.
 */
#include "booklets/ReciboA4.h"

#include "base/Programa.h"
#include "base/funcaoFormatarValor.h"
#include "db/Transacao.h"
#include "documents/relatorio/DocumentoRelatorio.h"
#include "documents/relatorio/FonteMemoria.h"
#include "documents/relatorio/LeitorModelo.h"

#include <QSqlQuery>
#include <QSqlRecord>

std::optional<FalhaReciboA4> validarReciboA4(const QString& nome, const QString& valor, const QString& data,
    const QString& referente)
{
    // Fields are checked in the form's order, and the first failure is returned.
    if (nome.trimmed().isEmpty())
        return FalhaReciboA4{CampoReciboA4::Nome, QStringLiteral("Informe o nome.")};
    const auto v = Dinheiro::digitado(valor);
    // The value must stay above zero after rounding to the cent, so a typed amount below one cent
    // is refused.
    if (!v || v->arredondadoCentavos() <= Dinheiro())
        return FalhaReciboA4{CampoReciboA4::Valor, QStringLiteral("Informe o valor do recibo")};
    // The trimmed date must parse with the dd/MM/yyyy layout; anything that does not is refused.
    if (!QDate::fromString(data.trimmed(), QStringLiteral("dd/MM/yyyy")).isValid())
        return FalhaReciboA4{CampoReciboA4::Data, QStringLiteral("Informe a data.")};
    if (referente.trimmed().isEmpty())
        return FalhaReciboA4{CampoReciboA4::Referente, QStringLiteral("Informe o campo Referente.")};
    return std::nullopt;
}

QString modeloReciboA4(int indice)
{
    // Index 1 picks Recibo02; every other index, out-of-range ones included, gives Recibo01.
    return indice == 1 ? QStringLiteral("relatorios\\gerador\\Recibo02.fr3") : QStringLiteral("relatorios\\gerador\\Recibo01.fr3");
}

std::shared_ptr<FonteMemoria> fonteEmpresaPrincipal(QString* erro)
{
    std::shared_ptr<FonteMemoria> fonte;
    const bool ok = emTransacao(
        [&](Transacao& t, QString* e) {
            QSqlQuery q(t.db());
            // Runs on the default connection. The column names come from the result's record, so
            // the source has every EMPRESA column even when the table is empty and no row is
            // added.
            if (!t.consultar(q, QStringLiteral("SELECT FIRST 1 * FROM EMPRESA"), {}, e))
                return false;
            const QSqlRecord r = q.record();
            QStringList campos;
            for (int i = 0; i < r.count(); ++i)
                campos << r.fieldName(i);
            fonte = std::make_shared<FonteMemoria>(campos);
            if (q.isValid()) {
                QVariantList linha;
                for (int i = 0; i < r.count(); ++i)
                    linha << q.value(i);
                fonte->adicionar(linha);
            }
            return true;
        },
        erro);
    // A failed query gives nullptr, which both document builders treat as failure.
    return ok ? fonte : nullptr;
}

std::shared_ptr<DocumentoRelatorio> documentoReciboA4(const QString& caminhoRelativo, const PagadorGerador& p,
    const ReciboGerador& r, QString* erro)
{
    auto modelo = std::make_shared<ModeloRelatorio>();
    if (!lerModeloRelatorioArquivo(programa().arquivo(caminhoRelativo), modelo.get(), erro))
        return nullptr;
    auto empresa = fonteEmpresaPrincipal(erro);
    if (!empresa)
        return nullptr;

    auto recibos = std::make_shared<FonteMemoria>(QStringList{QStringLiteral("RECIBO_CODIGO"),
        QStringLiteral("RECIBO_NUMERO"), QStringLiteral("RECIBO_VALOR"), QStringLiteral("RECIBO_CLIENTE"),
        QStringLiteral("RECIBO_EXTENSO"), QStringLiteral("RECIBO_DATA"), QStringLiteral("RECIBO_REFERENTE")});
    // The value goes in as a double for the Moeda format, and the words are the stored extenso
    // rather than words recomputed from valor.
    recibos->adicionar({r.codigo, r.numero, r.valor.paraDouble(), r.cliente, r.extenso, r.data, r.referente});
    recibos->setFormato(QStringLiteral("RECIBO_VALOR"), Formato::Moeda);
    recibos->setFormato(QStringLiteral("RECIBO_DATA"), Formato::Data);

    auto clientes = std::make_shared<FonteMemoria>(QStringList{QStringLiteral("CLI_CODIGO"), QStringLiteral("CLI_NOME"),
        QStringLiteral("CLI_DOC_FIN"), QStringLiteral("CLI_DOC_ID"), QStringLiteral("CLI_LOGADOURO"),
        QStringLiteral("CLI_NUMERO"), QStringLiteral("CLI_COMPLEMENTO"), QStringLiteral("CLI_BAIRRO"),
        QStringLiteral("CLI_CEP"), QStringLiteral("CLI_CIDADE"), QStringLiteral("CLI_ESTADO"), QStringLiteral("CLI_AV1"),
        QStringLiteral("CLI_AV2")});
    clientes->adicionar({p.codigo, p.nome, p.docFin, p.docId, p.logradouro, p.numero, p.complemento, p.bairro, p.cep,
        p.cidade, p.estado, p.av1, p.av2});

    auto doc = std::make_shared<DocumentoRelatorio>(modelo);
    doc->definirFonte(QStringLiteral("Recibos"), recibos);
    doc->definirFonte(QStringLiteral("Clientes"), clientes);
    doc->definirFonte(QStringLiteral("Empresa"), empresa);
    // The template's valorporextenso shows the receipt's stored words unchanged.
    doc->definirVariavel(QStringLiteral("valorporextenso"), r.extenso);
    if (!doc->preparar(erro))
        return nullptr;
    return doc;
}
