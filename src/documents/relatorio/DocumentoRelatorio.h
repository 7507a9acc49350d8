#pragma once
// A template bound to its named datasets and variables, laid out into pages. Pagination is
// arithmetic over fixed band heights, so even long lists are paged at once; each page's
// drawing (texts, pictures, lines) is built only when that page is shown, printed or exported.
#include "documents/relatorio/FonteDados.h"
#include "documents/relatorio/ModeloRelatorio.h"

#include <QHash>
#include <QImage>
#include <QRectF>
#include <functional>
#include <memory>
#include <optional>

class QPainter;
struct SimboloBarras;

struct ComandoPagina {
    enum Tipo { Fundo, Texto, Imagem, Linha, Retangulo };
    Tipo tipo = Texto;
    QRectF r; // millimetres on the page
    QString texto;
    const EstiloTexto* estilo = nullptr;
    QImage imagem;
    QColor cor;
    int bordas = 0;
    double espessura = 0;
    TipoBanda banda = TipoBanda::Detalhe;
    int item = -1;     // band instance on the page (page footer: -1)
    int posicao = -1;  // printed row of the main dataset the band belongs to
};

// A printed cell of the detail band as a spreadsheet wants it: the value and its format when
// the column prints one expression alone; otherwise only the text.
struct CelulaDetalhe {
    QString texto;
    QVariant valor; // invalid: only the text
    Formato formato = Formato::Nenhum;
    int digitos = 0;
};

// Where a searched text was found: the page, the drawing command, its box (mm on the page).
struct Ocorrencia {
    int pagina = -1;
    int comando = -1;
    QRectF r;
};

class DocumentoRelatorio final : public AmbienteExpressao {
public:
    explicit DocumentoRelatorio(std::shared_ptr<const ModeloRelatorio> modelo);
    ~DocumentoRelatorio() override;

    // Datasets are looked up by name without regard to case.
    void definirFonte(const QString& nome, std::shared_ptr<FonteDados> fonte);
    void definirVariavel(const QString& nome, const QString& valor);
    // A variable worked out from the row of the main dataset being printed (a list of documents,
    // each with its own amount in words); outside the rows, from the dataset's current row. It
    // wins over a plain variable of the same name.
    using VariavelLinha = std::function<QVariant(const FonteDados& fonte, int linha)>;
    void definirVariavelLinha(const QString& nome, VariavelLinha calcular);
    // Checks the names the template uses and pages the rows as the datasets hold them now.
    bool preparar(QString* erro);

    const ModeloRelatorio& modelo() const { return *m_modelo; }
    QString titulo() const;
    int paginas() const { return int(m_paginas.size()); }
    QSizeF tamanhoPagina() const { return m_modelo->tamanhoPagina(); }
    QVector<ComandoPagina> comandosPagina(int pagina) const;
    // Draws the page scaled into `alvo` (device pixels; the page's aspect ratio is kept by the caller).
    void pintarPagina(QPainter& p, int pagina, const QRectF& alvo) const;

    // The rows of the main dataset as printed: the detail band's columns, left to right.
    int linhasImpressas() const { return int(m_linhas.size()); }
    QStringList titulosDetalhe() const;
    QStringList textosDetalhe(int posicao) const;
    QVector<CelulaDetalhe> celulasDetalhe(int posicao) const;
    QVector<double> largurasDetalhe() const; // mm, as laid out

    // The next printed text holding `texto` (case and accents aside) after `depois`, going on
    // from the first page after the last; nullopt when no page has it.
    std::optional<Ocorrencia> localizar(const QString& texto, const Ocorrencia& depois = {}) const;

    // AmbienteExpressao
    QVariant valorCampo(const No& campo, int posicao) const override;
    QString textoCampo(const No& campo, int posicao) const override;
    Formato formatoCampo(const No& campo) const override;
    QVariant variavel(const QString& nome, const ContextoLinha& ctx) const override;

private:
    struct Item {
        const BandaModelo* banda;
        double y;
        int posicao, inicio, fim, zebra;
        int coluna = 0; // detail laid out in columns: which one
    };
    struct Pagina {
        QVector<Item> itens;
        int primeira = -1, ultima = -1;
    };
    const FonteDados* fonteDe(const No& campo) const;
    int linhaDe(const FonteDados* f, int posicao) const;
    void comandosBanda(const BandaModelo& b, double y, const ContextoLinha& ctx, int item, int zebra,
        QVector<ComandoPagina>* saida, int coluna = 0) const;
    void comandosBarras(const ElementoModelo& e, const QRectF& r, const ContextoLinha& ctx,
        const std::function<ComandoPagina(ComandoPagina::Tipo, const QRectF&)>& base, QVector<ComandoPagina>* saida) const;
    QImage imagem(const ElementoModelo& e, const ContextoLinha& ctx) const;
    QVector<const ElementoModelo*> colunasDetalhe() const;

    std::shared_ptr<const ModeloRelatorio> m_modelo;
    QHash<QString, std::shared_ptr<FonteDados>> m_fontes; // lower-case names
    QHash<QString, QString> m_variaveis;                  // lower-case names
    QHash<QString, VariavelLinha> m_variaveisLinha;       // lower-case names
    mutable QHash<const No*, const FonteDados*> m_cacheFontes;
    mutable QHash<QString, QImage> m_imagens;
    mutable QHash<QString, std::shared_ptr<const SimboloBarras>> m_simbolos; // by the text they carry
    const FonteDados* m_principal = nullptr;
    QVector<int> m_linhas; // dataset rows printed, in order
    QVector<Pagina> m_paginas;
};
