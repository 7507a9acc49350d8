/*
 * Helpers that open report templates through the shared report holders. Each one clears the
 * holder, loads the template and binds the caller's dataset, in-memory rows or per-row variables.
 * It then shows the preview modally and clears the holder again, so nothing carries into the next
 * report. camposDoModelo scans a template's text for the fields of one dataset. The
 * amount-in-words helpers round database money values to centavos before wording them.
 */
#include "documents/gui/AbrirRelatorios.h"

#include "documents/gui/TformRelatorios.h"
#include "documents/gui/TformVisualizarRelatorio.h"

#include "base/Dinheiro.h"
#include "base/Programa.h"
#include "db/Dataset.h"
#include "documents/funcaoMoedaExtenso.h"
#include "documents/relatorio/FonteDados.h"
#include "documents/relatorio/FonteMemoria.h"
#include "finance/Pix.h"

#include <QFile>
#include <QRegularExpression>

namespace {
QString extenso(const QVariant& valor)
{
    // Rounded to centavos before the double conversion, so a stored value with more decimals is
    // worded as the amount in centavos.
    return funcaoMoedaExtenso(Dinheiro::doBanco(valor).arredondadoCentavos().paraDouble());
}
} // namespace

QStringList camposDoModelo(const QString& caminhoRelativo, const QString& nomeDataset)
{
    QFile f(programa().arquivo(caminhoRelativo));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Matches Dataset.FIELD as a whole word, ignoring case. For example, with nomeDataset Receber,
    // the text receber.rec_codigo yields REC_CODIGO, listed once however often it appears.
    const QRegularExpression campo(QStringLiteral("\\b") + QRegularExpression::escape(nomeDataset)
            + QStringLiteral("\\.([A-Za-z_][A-Za-z0-9_$]*)"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList r;
    auto it = campo.globalMatch(QString::fromUtf8(f.readAll()));
    while (it.hasNext()) {
        const QString nome = it.next().captured(1).toUpper();
        if (!r.contains(nome))
            r << nome;
    }
    return r;
}

void abrirRelatorioLocadora(const QString& caminhoRelativo, QWidget* pai)
{
    formRelatorios()->mostrarModelo(caminhoRelativo, pai);
}

void abrirRelatorioModulo(const QString& caminhoRelativo, QWidget* pai, const QString& nomeDataset, Dataset* dataset)
{
    TformModuloRelatorios* r = formModuloRelatorios();
    r->limpar();
    if (dataset)
        r->adicionarDataset(nomeDataset, dataset);
    if (r->carregar(caminhoRelativo))
        r->mostrar(pai);
    // Cleared even when loading failed, so the program-wide holder does not keep the caller's
    // dataset pointer.
    r->limpar();
}

void abrirRelatorioModuloLinhas(const QString& caminhoRelativo, QWidget* pai, const QString& nomeFonte,
    const QStringList& campos, const QList<QVariantList>& linhas)
{
    auto fonte = std::make_shared<FonteMemoria>(campos);
    for (const QVariantList& l : linhas)
        fonte->adicionar(l);
    TformModuloRelatorios* r = formModuloRelatorios();
    r->limpar();
    r->adicionarFonte(nomeFonte, std::move(fonte));
    if (r->carregar(caminhoRelativo))
        r->mostrar(pai);
    r->limpar();
}

bool carregarDocumentoModuloExtenso(const QString& caminhoRelativo, Dataset* receber, const QString& campoValor)
{
    TformModuloRelatorios* r = formModuloRelatorios();
    r->limpar();
    if (!r->carregar(caminhoRelativo))
        return false;
    QString atual = receber && !receber->vazio() ? extenso(receber->valor(campoValor)) : QString();
    // The current row's words are quoted with inner apostrophes doubled, the form that
    // definirVariavel strips back to plain text. For example, d'água is passed as 'd''água'.
    r->definirVariavel(QStringLiteral("valorporextenso"), QLatin1Char('\'') + atual.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\''));
    // Worked out again from campoValor of each printed row.
    r->definirVariavelLinha(QStringLiteral("valorporextenso"),
        [campoValor](const FonteDados& f, int linha) -> QVariant { return extenso(f.valor(linha, campoValor)); });
    if (campoValor == QStringLiteral("REC_VR_TOTAL")) {
        // Each instalment's coupon: a Pix charge for what is still owed on it.
        const ConfigPix pix = lerConfigPix();
        // The Pix configuration is read once and captured by value. Each row's charge comes from
        // its total, what it has received, and an id built from its REC_CODIGO.
        r->definirVariavelLinha(QStringLiteral("pix"), [pix](const FonteDados& f, int linha) -> QVariant {
            return pixDaParcela(pix, Dinheiro::doBanco(f.valor(linha, QStringLiteral("REC_VR_TOTAL"))),
                Dinheiro::doBanco(f.valor(linha, QStringLiteral("REC_VR_RECEBIDO"))),
                txidParcela(f.valor(linha, QStringLiteral("REC_CODIGO")).toInt()));
        });
    }
    return true;
}

void abrirDocumentoModuloExtenso(const QString& caminhoRelativo, Dataset* receber, const QString& campoValor, QWidget* pai)
{
    if (carregarDocumentoModuloExtenso(caminhoRelativo, receber, campoValor))
        formModuloRelatorios()->mostrar(pai);
    // Cleared whether or not the template loaded, so no variable or function stays bound in the
    // shared holder.
    formModuloRelatorios()->limpar();
}

void mostrarDocumentoRelatorio(std::shared_ptr<DocumentoRelatorio> documento, QWidget* pai)
{
    TformVisualizarRelatorio janela(std::move(documento), pai);
    janela.exec();
}
