/*
 * Report holders keep a loaded template plus what callers bind to it (variables, per-row
 * variables, extra datasets and in-memory sources) until limpar(). preparar() builds a
 * DocumentoRelatorio in a fixed order: the subclass's shared datasets and the extras first, then
 * in-memory sources, then fixed and per-row variables. It then pages the document. The two
 * subclasses differ only in which shared datasets they offer, and they look these up from the data
 * holders each time. formRelatorios and formModuloRelatorios each create their holder once and
 * keep it for the whole run.
 */
#include "documents/gui/TformRelatorios.h"

#include "base/Programa.h"
#include "db/Dataset.h"
#include "db/TformBanco.h"
#include "db/TformBancoExclusivo.h"
#include "documents/gui/TformVisualizarRelatorio.h"
#include "documents/relatorio/DocumentoRelatorio.h"
#include "documents/relatorio/FonteDataset.h"
#include "documents/relatorio/LeitorModelo.h"
#include "platform/Plataforma.h"

#include <QApplication>

TformRelatorioBase::~TformRelatorioBase() = default;

void TformRelatorioBase::limpar()
{
    m_modelo.reset();
    m_caminho.clear();
    m_variaveis.clear();
    m_variaveisLinha.clear();
    m_extras.clear();
    m_fontes.clear();
}

void TformRelatorioBase::definirVariavelLinha(const QString& nome,
    std::function<QVariant(const FonteDados& fonte, int linha)> calcular)
{
    m_variaveisLinha.append({nome, std::move(calcular)});
}

void TformRelatorioBase::adicionarFonte(const QString& nome, std::shared_ptr<FonteDados> fonte)
{
    m_fontes.append({nome, std::move(fonte)});
}

void TformRelatorioBase::adicionarDataset(const QString& nome, Dataset* dataset)
{
    // Names compare without regard to case; adding a name again replaces its dataset instead of
    // listing it twice.
    for (auto& p : m_extras)
        if (p.first.compare(nome, Qt::CaseInsensitive) == 0) {
            p.second = dataset;
            return;
        }
    m_extras.append({nome, dataset});
}

bool TformRelatorioBase::carregar(const QString& caminhoRelativo)
{
    // The old template is dropped first, so a failed load leaves carregado() false.
    m_modelo.reset();
    m_caminho = programa().arquivo(caminhoRelativo);
    auto modelo = std::make_shared<ModeloRelatorio>();
    QString erro;
    if (!lerModeloRelatorioArquivo(m_caminho, modelo.get(), &erro)) {
        mensagem(Icone::Erro, programa().legendaMensagem(),
            QStringLiteral("Não foi possível abrir o relatório \"%1\".\n\n%2").arg(QString(caminhoRelativo).replace(QLatin1Char('/'), QLatin1Char('\\')), erro));
        return false;
    }
    m_modelo = modelo;
    return true;
}

void TformRelatorioBase::definirVariavel(const QString& nome, const QString& valor)
{
    QString v = valor;
    // Only a value that both starts and ends with an apostrophe is unquoted. For example,
    // 'd''água' becomes d'água, while d'água stays as it is.
    if (v.size() >= 2 && v.startsWith(QLatin1Char('\'')) && v.endsWith(QLatin1Char('\''))) {
        v = v.mid(1, v.size() - 2);
        v.replace(QStringLiteral("''"), QStringLiteral("'"));
    }
    for (auto& p : m_variaveis)
        if (p.first.compare(nome, Qt::CaseInsensitive) == 0) {
            p.second = v;
            return;
        }
    m_variaveis.append({nome, v});
}

QStringList TformRelatorioBase::nomesDatasets() const
{
    QStringList n;
    // Shared datasets come before the extras; only the extras are kept free of repeated names, so
    // a name can appear twice when an extra repeats a shared one.
    for (const auto& p : datasets() + m_extras)
        n << p.first;
    return n;
}

std::shared_ptr<DocumentoRelatorio> TformRelatorioBase::preparar()
{
    if (!m_modelo)
        return nullptr;
    auto doc = std::make_shared<DocumentoRelatorio>(m_modelo);
    const QStringList usados = m_modelo->fontesReferidas();
    // Null entries are skipped and bind no source.
    for (const auto& [nome, ds] : datasets() + m_extras) {
        if (!ds)
            continue;
        // A dataset nobody opened yet (the company record, usually) is opened; one that is
        // open is used exactly as the calling window left it.
        if (!ds->ativo() && usados.contains(nome, Qt::CaseInsensitive))
            ds->abrir();
        doc->definirFonte(nome, std::make_shared<FonteDataset>(ds));
    }
    for (const auto& [nome, fonte] : m_fontes)
        doc->definirFonte(nome, fonte);
    for (const auto& [nome, valor] : m_variaveis)
        doc->definirVariavel(nome, valor);
    for (const auto& [nome, calcular] : m_variaveisLinha)
        doc->definirVariavelLinha(nome, calcular);
    QString erro;
    // Paging errors come back as text and are reported with the full template path.
    if (!doc->preparar(&erro)) {
        mensagem(Icone::Erro, programa().legendaMensagem(),
            QStringLiteral("O relatório \"%1\" não pode ser gerado:\n\n%2").arg(m_caminho, erro));
        return nullptr;
    }
    return doc;
}

void TformRelatorioBase::mostrar(QWidget* pai)
{
    if (!m_modelo)
        return; // carregar() already told the user
    // The wait cursor covers only binding and paging, and is restored before any error message or
    // the preview appears.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto doc = preparar();
    QApplication::restoreOverrideCursor();
    if (!doc)
        return;
    TformVisualizarRelatorio janela(doc, pai);
    janela.exec();
}

void TformRelatorioBase::mostrarModelo(const QString& caminhoRelativo, QWidget* pai)
{
    limpar();
    if (carregar(caminhoRelativo))
        mostrar(pai);
}

namespace {
// Empty while the database holder does not exist yet, so reports prepared then see no framework
// datasets.
QVector<QPair<QString, Dataset*>> datasetsFramework()
{
    TformBanco* b = formBanco();
    if (!b)
        return {};
    return {{QStringLiteral("Clientes"), b->qClientes}, {QStringLiteral("Receber"), b->qReceber},
        {QStringLiteral("Caixa"), b->qCaixa}, {QStringLiteral("Empresa"), b->qEmpresa},
        {QStringLiteral("Fornecedores"), b->qFornecedores}, {QStringLiteral("Funcionarios"), b->qFuncionarios},
        {QStringLiteral("Pagar"), b->qPagar}, {QStringLiteral("FuncionariosPagamentos"), b->qFuncionariosPagamentos}};
}
} // namespace

TformRelatorios::TformRelatorios(QObject* parent) : TformRelatorioBase(parent) {}

QVector<QPair<QString, Dataset*>> TformRelatorios::datasets() const
{
    auto d = datasetsFramework();
    // The video-store datasets are added only when that holder exists.
    if (TformBancoExclusivo* e = formBancoExclusivo()) {
        d.append({QStringLiteral("Filmes"), e->qFilmes});
        d.append({QStringLiteral("Locacoes"), e->qLocacoes});
    }
    return d;
}

TformModuloRelatorios::TformModuloRelatorios(QObject* parent) : TformRelatorioBase(parent) {}

QVector<QPair<QString, Dataset*>> TformModuloRelatorios::datasets() const { return datasetsFramework(); }

TformRelatorios* formRelatorios()
{
    // Created on first use and kept for the whole run; every caller shares its state, which is why
    // they call limpar first and last.
    static TformRelatorios* r = new TformRelatorios;
    return r;
}

TformModuloRelatorios* formModuloRelatorios()
{
    static TformModuloRelatorios* r = new TformModuloRelatorios;
    return r;
}
