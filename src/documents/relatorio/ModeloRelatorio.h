#pragma once
// A report template as read from its file: the page, the bands and what each band draws.
// Every measure is in millimetres, relative to the band (x from the left margin).
#include "documents/relatorio/Expressao.h"

#include <QColor>
#include <QHash>
#include <QMarginsF>
#include <QPageLayout>
#include <QSizeF>
#include <QVector>

enum class TipoBanda { Titulo, CabecalhoPagina, CabecalhoColunas, CabecalhoGrupo, Detalhe, RodapeGrupo, Resumo, RodapePagina };

struct EstiloTexto {
    QString familia = QStringLiteral("DejaVu Sans");
    double tamanho = 9; // points
    bool negrito = false;
    bool italico = false;
    bool sublinhado = false;
    QColor cor = QColor(0x22, 0x22, 0x22);
    Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter;
    bool quebrar = false;  // word-wrap inside the box instead of cutting with "..."
    double recuo = 1.0;    // inner horizontal padding
};

enum Borda { BordaNenhuma = 0, BordaEsquerda = 1, BordaCima = 2, BordaDireita = 4, BordaBaixo = 8, BordaTodas = 15 };

struct ElementoModelo {
    enum Tipo { Texto, Imagem, Linha, Retangulo, CodigoBarras, CodigoQR };
    Tipo tipo = Texto;
    double x = 0, y = 0;
    double l = -1; // width; negative: up to the right margin
    double a = -1; // height; negative: down to the band's bottom
    EstiloTexto estilo;
    TextoModelo texto;    // Texto: what to print; Imagem: an expression giving the picture bytes;
                          // CodigoBarras, CodigoQR: the text the symbol carries
    QString titulo;       // column title (CSV header, column header band)
    QString arquivo;      // Imagem: picture file in the program folder when the field is empty
    QColor fundo;         // invalid: transparent
    int bordas = BordaNenhuma;
    double espessura = 0.2;
    QColor corBorda = QColor(0x88, 0x88, 0x88);
    QString nome;          // column name other bands can align to (coluna="...")
    QString refColuna;     // takes x and width from the detail column of this name
    bool alinhamentoExplicito = false;
};

struct BandaModelo {
    TipoBanda tipo = TipoBanda::Detalhe;
    bool existe = false;
    double altura = 0;
    QColor fundo;
    QColor zebra;             // detail: background of every other row
    bool novaPagina = false;  // group header: each group starts a page
    bool naPrimeiraPagina = true;
    int colunas = 1;          // detail: rows side by side across the page (labels), left to right
    double espacoColunas = 0; // detail: gap between those columns
    QVector<ElementoModelo> elementos;
};

struct GrupoModelo {
    NoPtr expressao; // rows whose value changes start a new group
    QString textoExpressao;
    bool ordenar = false; // print the rows ordered by the group value (the dataset is not touched)
    BandaModelo cabecalho, rodape;
};

struct ModeloRelatorio {
    QString titulo;
    QString arquivo;
    QSizeF papel = QSizeF(210, 297);        // portrait size in mm
    QPageSize::PageSizeId idPapel = QPageSize::A4;
    QPageLayout::Orientation orientacao = QPageLayout::Portrait;
    QMarginsF margens = QMarginsF(12, 10, 12, 10);
    QString fontePrincipal;  // detail dataset name ("Filmes"); empty: no detail band
    bool registroAtual = false;
    BandaModelo titulo_, cabecalhoPagina, cabecalhoColunas, detalhe, resumo, rodapePagina;
    QVector<GrupoModelo> grupos; // outermost first

    QSizeF tamanhoPagina() const
    {
        return orientacao == QPageLayout::Landscape ? papel.transposed() : papel;
    }
    double larguraUtil() const { return tamanhoPagina().width() - margens.left() - margens.right(); }
    // Every dataset name the template mentions.
    QStringList fontesReferidas() const;
};
