#pragma once
// Report holders: the video-store holder TformRelatorios (named datasets "Filmes", "Locacoes",
// "Clientes", ...) and the framework holder TformModuloRelatorios. Callers fill the shared
// datasets, then: limpar(); carregar("relatorios\\FilmesLista.fr3"); [definirVariavel(...)]; mostrar().
// The named datasets are the shared ones as the caller left them (filter, order, current row).
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>

class QWidget;
class Dataset;
class DocumentoRelatorio;
class FonteDados;
struct ModeloRelatorio;

class TformRelatorioBase : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~TformRelatorioBase() override;
    virtual void limpar();
    // Path relative to the program folder, with backslashes or slashes. A missing or broken
    // template is reported to the user and answers false.
    virtual bool carregar(const QString& caminhoRelativo);
    // The value may come quoted ('...') as the callers pass text values; the quotes are removed.
    virtual void definirVariavel(const QString& nome, const QString& valor);
    // A variable worked out per printed row of the template's main dataset (see DocumentoRelatorio).
    void definirVariavelLinha(const QString& nome, std::function<QVariant(const FonteDados& fonte, int linha)> calcular);
    // A window's own dataset under a name of its choosing (a search window's list), kept until limpar().
    void adicionarDataset(const QString& nome, Dataset* dataset);
    // Rows worked out by the caller (a list computed in memory), kept until limpar().
    void adicionarFonte(const QString& nome, std::shared_ptr<FonteDados> fonte);
    // Shows the preview modally (print, export).
    virtual void mostrar(QWidget* pai = nullptr);
    // Shortcut: limpar + carregar + mostrar.
    void mostrarModelo(const QString& caminhoRelativo, QWidget* pai = nullptr);

    // The loaded template bound to the datasets as they are now, paged; null (and a message) on error.
    std::shared_ptr<DocumentoRelatorio> preparar();
    bool carregado() const { return m_modelo != nullptr; }
    QString caminhoModelo() const { return m_caminho; }
    QStringList nomesDatasets() const;

protected:
    // Name and shared dataset, looked up when a report is prepared (the data holders may be
    // created after the report holders).
    virtual QVector<QPair<QString, Dataset*>> datasets() const = 0;

    std::shared_ptr<const ModeloRelatorio> m_modelo;
    QString m_caminho;
    QVector<QPair<QString, QString>> m_variaveis;
    QVector<QPair<QString, std::function<QVariant(const FonteDados&, int)>>> m_variaveisLinha;
    QVector<QPair<QString, Dataset*>> m_extras;
    QVector<QPair<QString, std::shared_ptr<FonteDados>>> m_fontes;
};

class TformRelatorios final : public TformRelatorioBase {
    Q_OBJECT
public:
    explicit TformRelatorios(QObject* parent = nullptr);

protected:
    QVector<QPair<QString, Dataset*>> datasets() const override;
};

class TformModuloRelatorios final : public TformRelatorioBase {
    Q_OBJECT
public:
    explicit TformModuloRelatorios(QObject* parent = nullptr);

protected:
    QVector<QPair<QString, Dataset*>> datasets() const override;
};

// The program-wide holders (created by the start-up; created on first use otherwise).
TformRelatorios* formRelatorios();
TformModuloRelatorios* formModuloRelatorios();
