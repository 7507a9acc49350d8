/*
 * Lays out and paints a banded report described by a ModeloRelatorio. Callers first register
 * datasets and variables. preparar then checks the template's dataset and field references, builds
 * the printed row order (sorted where groups ask for it) and places title, page header, column
 * header, group header and footer, detail and summary bands onto pages as Items. comandosPagina
 * turns one page's items into ComandoPagina drawing commands in millimetres, evaluating
 * expressions through this object's field and variable lookups, and pintarPagina scales those
 * commands onto a QPainter. Per-field dataset lookups, decoded images and barcode symbols are kept
 * in caches that preparar empties.
 */
#include "documents/relatorio/DocumentoRelatorio.h"

#include "base/Programa.h"
#include "base/funcaoRemoverAcentos.h"
#include "documents/relatorio/CodigoBarras.h"
#include "documents/relatorio/FormatarValor.h"

#include <QCollator>
#include <QDate>
#include <QFile>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QTime>
#include <algorithm>
#include <optional>

namespace {
// The smallest a text may shrink to before it wraps: half its size.
double tamanhoMinimo(const QFont& f) { return f.pointSizeF() * 0.5; }

// A number cut in lines only after a blank, a point, a slash or a hyphen, so that joining the
// lines gives the number back; a piece wider than the line stays whole.
QStringList linhasNumero(const QString& t, const QFontMetricsF& fm, double largura)
{
    QStringList pedacos;
    QString atual;
    // Each separator stays at the end of its piece, so joining the pieces gives the text back:
    // "12.345.678/0001-90" becomes "12.", "345.", "678/", "0001-", "90".
    for (const QChar c : t) {
        atual += c;
        if (c == QLatin1Char(' ') || c == QLatin1Char('.') || c == QLatin1Char('/') || c == QLatin1Char('-')) {
            pedacos << atual;
            atual.clear();
        }
    }
    if (!atual.isEmpty())
        pedacos << atual;
    QStringList linhas;
    QString linha;
    for (const QString& p : pedacos) {
        // A new line starts only when the current line already holds something, so a piece wider
        // than largura is placed alone instead of being lost.
        if (!linha.isEmpty() && fm.horizontalAdvance(linha + p) > largura) {
            // trimmed drops the blank that a space separator leaves at the end of a line.
            linhas << linha.trimmed();
            linha.clear();
        }
        linha += p;
    }
    if (!linha.isEmpty())
        linhas << linha.trimmed();
    return linhas;
}

// Texts are drawn whole where it matters: a number that does not fit shrinks down to a floor and
// then wraps at its separators, growing out of its box rather than losing a digit; a sentence
// in a box tall enough for more than one line wraps (shrinking if it must); only other single
// lines (a long name in a narrow column) end in "...".
void desenharTexto(QPainter& p, const QFont& fonte, const QFontMetricsF& fm, const QString& texto, const QRectF& dentro,
    const QRectF& caixa, Qt::Alignment alinhamento, bool quebrar)
{
    QString t = texto;
    const bool numero = textoNumerico(t);
    // Without wrapping, embedded line breaks collapse to spaces, so the width measured next is
    // that of the single line actually drawn.
    if (!quebrar && t.contains(QLatin1Char('\n')))
        t = t.simplified();
    const double largura = fm.horizontalAdvance(t);
    // Text that fits on one line, and is not meant to wrap, is drawn as is.
    if (!quebrar && largura <= dentro.width()) {
        p.drawText(dentro, int(alinhamento) | Qt::TextSingleLine, t);
        return;
    }
    const double minimo = tamanhoMinimo(fonte);
    if (numero) {
        QFont menor = fonte;
        // Example: a 10 pt number 120 units wide in a 100-unit box gets 10 × 100/120 × 0.98 ≈ 8.2
        // pt, above the 5 pt floor. The 0.98 leaves a little slack for metric rounding, and qMin
        // never enlarges the font.
        const double cabe = qMin(fonte.pointSizeF(), fonte.pointSizeF() * dentro.width() / largura * 0.98);
        if (cabe >= minimo) {
            menor.setPointSizeF(cabe);
            p.setFont(menor);
            p.drawText(dentro, int(alinhamento) | Qt::TextSingleLine, t);
        } else {
            menor.setPointSizeF(minimo);
            p.setFont(menor);
            // The metrics are remade for the floor size on the painter's device, because fm
            // measures the original size.
            const QFontMetricsF fmMenor(menor, p.device());
            const QStringList linhas = linhasNumero(t, fmMenor, dentro.width());
            QRectF r = dentro;
            const double altura = linhas.size() * fmMenor.lineSpacing();
            // Lines taller than the box widen the rectangle equally up and down, so the vertically
            // centred block stays centred on the box's middle.
            if (altura > r.height())
                r.adjust(0, -(altura - r.height()) / 2, 0, (altura - r.height()) / 2);
            // Only the horizontal alignment is kept; the vertical alignment is always centred, to
            // match the symmetric growth above.
            const Qt::Alignment h = alinhamento & Qt::AlignHorizontal_Mask;
            p.drawText(r, int(h) | Qt::AlignVCenter, linhas.join(QLatin1Char('\n')));
        }
        // The caller's font is put back, because the following commands expect the font chosen by
        // pintarPagina.
        p.setFont(fonte);
        return;
    }
    // A box at least 1.8 line heights tall is treated as multi-line even when the style does not
    // ask to wrap.
    const bool variasLinhas = quebrar || dentro.height() >= 1.8 * fm.lineSpacing();
    if (!variasLinhas) {
        p.drawText(dentro, int(alinhamento) | Qt::TextSingleLine, fm.elidedText(t, Qt::ElideRight, dentro.width()));
        return;
    }
    // Shrinks in steps until the wrapped text fits the box, or the floor is reached.
    const int opcoes = int(alinhamento) | Qt::TextWordWrap;
    QFont menor = fonte;
    // The size shrinks by 8% a step. If nothing fits, menor keeps the last size tried at or above
    // the floor: from 10 pt the steps go 10, 9.2, 8.46, down to 5.13, and 4.72 ends the loop.
    for (double tam = fonte.pointSizeF(); tam >= minimo; tam *= 0.92) {
        menor.setPointSizeF(tam);
        const QRectF precisa = QFontMetricsF(menor, p.device()).boundingRect(dentro, opcoes, t);
        // The half-unit tolerance absorbs rounding in boundingRect, so a text that just fits is
        // not shrunk another step.
        if (precisa.height() <= dentro.height() + 0.5)
            break;
    }
    p.save();
    p.setFont(menor);
    // Text still too tall at the floor size is cut at the element's outer box, padding included;
    // save/restore then undoes both the clip and the font.
    p.setClipRect(caixa);
    p.drawText(dentro, opcoes, t);
    p.restore();
}
} // namespace

DocumentoRelatorio::DocumentoRelatorio(std::shared_ptr<const ModeloRelatorio> modelo) : m_modelo(std::move(modelo)) {}

DocumentoRelatorio::~DocumentoRelatorio() = default;

void DocumentoRelatorio::definirFonte(const QString& nome, std::shared_ptr<FonteDados> fonte)
{
    // Names are stored in lower case, so lookups ignore case. The field cache is emptied because
    // it may hold a pointer to the dataset this name replaces.
    m_fontes.insert(nome.toLower(), std::move(fonte));
    m_cacheFontes.clear();
}

void DocumentoRelatorio::definirVariavel(const QString& nome, const QString& valor)
{
    // Lower-cased like dataset names; a second call with the same name replaces the value.
    m_variaveis.insert(nome.toLower(), valor);
}

void DocumentoRelatorio::definirVariavelLinha(const QString& nome, VariavelLinha calcular)
{
    // A per-row variable of the same name takes precedence over one set here, as variavel shows.
    m_variaveisLinha.insert(nome.toLower(), std::move(calcular));
}

QString DocumentoRelatorio::titulo() const
{
    if (!m_modelo->titulo.isEmpty())
        return m_modelo->titulo;
    // Without a title, the file name is used with its directory removed and everything from its
    // first dot cut off: "rel/vendas.mes.xml" gives "vendas".
    return m_modelo->arquivo.section(QLatin1Char('/'), -1).section(QLatin1Char('.'), 0, 0);
}

const FonteDados* DocumentoRelatorio::fonteDe(const No& campo) const
{
    // The cache is keyed by the node's address, which stays valid while m_modelo lives.
    auto it = m_cacheFontes.constFind(&campo);
    if (it != m_cacheFontes.cend())
        return *it;
    const auto f = m_fontes.value(campo.fonte.toLower());
    // An unknown dataset is cached as nullptr too, so later calls skip the name lookup.
    m_cacheFontes.insert(&campo, f.get());
    return f.get();
}

int DocumentoRelatorio::linhaDe(const FonteDados* f, int posicao) const
{
    // For the main dataset a position indexes m_linhas, the printed (possibly sorted) order, which
    // maps to the dataset's row. Other datasets, and positions out of range such as -1 for bands
    // with no row, use the dataset's current row.
    if (f == m_principal && posicao >= 0 && posicao < m_linhas.size())
        return m_linhas[posicao];
    return f->linhaAtual();
}

QVariant DocumentoRelatorio::valorCampo(const No& campo, int posicao) const
{
    const FonteDados* f = fonteDe(campo);
    return f ? f->valor(linhaDe(f, posicao), campo.campo) : QVariant();
}

QString DocumentoRelatorio::textoCampo(const No& campo, int posicao) const
{
    const FonteDados* f = fonteDe(campo);
    return f ? f->textoExibicao(linhaDe(f, posicao), campo.campo) : QString();
}

Formato DocumentoRelatorio::formatoCampo(const No& campo) const
{
    const FonteDados* f = fonteDe(campo);
    return f ? f->formato(campo.campo) : Formato::Nenhum;
}

QVariant DocumentoRelatorio::variavel(const QString& nome, const ContextoLinha& ctx) const
{
    const QString n = nome.toLower();
    auto porLinha = m_variaveisLinha.constFind(n);
    // Per-row variables apply only when a main dataset exists; a row below zero yields an empty
    // string rather than calling the function.
    if (porLinha != m_variaveisLinha.cend() && m_principal) {
        const int linha = linhaDe(m_principal, ctx.posicao);
        return linha >= 0 ? (*porLinha)(*m_principal, linha) : QVariant(QString());
    }
    // Names set by definirVariavel are checked before the built-ins below, so they can override
    // "pagina", "data" and the rest.
    auto it = m_variaveis.constFind(n);
    if (it != m_variaveis.cend())
        return *it;
    if (n == QLatin1String("pagina"))
        return ctx.pagina;
    if (n == QLatin1String("paginas"))
        return ctx.paginas;
    if (n == QLatin1String("data"))
        return QDate::currentDate();
    if (n == QLatin1String("hora"))
        return QTime::currentTime().toString(QStringLiteral("HH:mm"));
    // "linha" is the 1-based printed position, not the dataset's own row number.
    if (n == QLatin1String("linha"))
        return ctx.posicao + 1;
    return QString();
}

bool DocumentoRelatorio::preparar(QString* erro)
{
    const ModeloRelatorio& m = *m_modelo;
    // Everything derived is cleared, so a repeated call rebuilds pages from scratch, using the
    // datasets' current contents.
    m_paginas.clear();
    m_linhas.clear();
    m_cacheFontes.clear();
    m_imagens.clear();
    m_simbolos.clear();
    QStringList problemas;
    // Every missing dataset and field is collected, so one error message lists all the problems at
    // once.
    for (const QString& nome : m.fontesReferidas())
        if (!m_fontes.contains(nome.toLower()))
            problemas << QStringLiteral("dataset \"%1\" não existe neste relatório").arg(nome);
    // Unknown fields are reported by name, when the dataset knows its fields.
    auto conferir = [&](const No* n) {
        if (!n)
            return;
        QVector<const No*> cs;
        camposReferidos(*n, &cs);
        for (const No* c : cs) {
            const auto f = m_fontes.value(c->fonte.toLower());
            // A dataset with an empty field list is not checked, so its fields are accepted as
            // written.
            if (f && !f->campos().isEmpty() && !f->temCampo(c->campo))
                problemas << QStringLiteral("campo \"%1.%2\" não existe").arg(c->fonte, c->campo);
        }
    };
    auto conferirBanda = [&](const BandaModelo& b) {
        for (const ElementoModelo& e : b.elementos)
            for (const ParteTexto& p : e.texto.partes)
                conferir(p.expr.get());
    };
    for (const BandaModelo* b : {&m.titulo_, &m.cabecalhoPagina, &m.cabecalhoColunas, &m.detalhe, &m.resumo, &m.rodapePagina})
        conferirBanda(*b);
    for (const GrupoModelo& g : m.grupos) {
        conferir(g.expressao.get());
        conferirBanda(g.cabecalho);
        conferirBanda(g.rodape);
    }
    // The same missing field used by several elements would otherwise be reported several times.
    problemas.removeDuplicates();
    if (!problemas.isEmpty()) {
        if (erro)
            *erro = problemas.join(QLatin1Char('\n'));
        return false;
    }

    // An empty or unknown main dataset leaves m_principal null, and the report then has no detail
    // rows.
    m_principal = m.fontePrincipal.isEmpty() ? nullptr : m_fontes.value(m.fontePrincipal.toLower()).get();
    if (m_principal && m.detalhe.existe) {
        // With registroAtual only the dataset's current row is printed, and no row at all when
        // that row is negative.
        if (m.registroAtual) {
            if (m_principal->linhaAtual() >= 0)
                m_linhas << m_principal->linhaAtual();
        } else {
            const int n = m_principal->quantidade();
            m_linhas.resize(n);
            for (int i = 0; i < n; ++i)
                m_linhas[i] = i;
        }
    }
    const int n = int(m_linhas.size());
    const int G = int(m.grupos.size());

    // Groups that ask for it order the printed rows by their values; ties keep the dataset's order.
    if (n > 1) {
        QVector<int> niveis;
        for (int g = 0; g < G; ++g)
            if (m.grupos[g].ordenar)
                niveis << g;
        if (!niveis.isEmpty()) {
            // Texts compare through collation keys made once per row, not per comparison.
            QCollator colador(QLocale(QLocale::Portuguese, QLocale::Brazil));
            colador.setCaseSensitivity(Qt::CaseInsensitive);
            struct Chave {
                QVariant valor;
                std::optional<QCollatorSortKey> texto;
            };
            QVector<QVector<Chave>> chaves(n);
            ContextoLinha c;
            for (int p = 0; p < n; ++p) {
                c.posicao = p;
                for (int g : niveis) {
                    Chave k{avaliar(*m.grupos[g].expressao, *this, c), std::nullopt};
                    // Only strings get a collation key, built with pt-BR rules that ignore case. A
                    // comparison falls back to compararValores whenever either side has no key.
                    if (k.valor.typeId() == QMetaType::QString)
                        k.texto = colador.sortKey(k.valor.toString());
                    chaves[p] << k;
                }
            }
            QVector<int> ordem(n);
            for (int p = 0; p < n; ++p)
                ordem[p] = p;
            // stable_sort keeps the dataset's order among rows whose keys are equal at every
            // level.
            std::stable_sort(ordem.begin(), ordem.end(), [&](int a, int b) {
                for (int k = 0; k < niveis.size(); ++k) {
                    const Chave& x = chaves[a][k];
                    const Chave& y = chaves[b][k];
                    const int r = x.texto && y.texto ? x.texto->compare(*y.texto) : compararValores(x.valor, y.valor);
                    if (r != 0)
                        return r < 0;
                }
                return false;
            });
            QVector<int> linhas(n);
            for (int p = 0; p < n; ++p)
                linhas[p] = m_linhas[ordem[p]];
            // From here on a position p indexes this sorted list, and linhaDe translates it back
            // to a dataset row.
            m_linhas = linhas;
        }
    }

    // Where each group level changes, and where each group ends.
    QVector<int> nivelMuda(n, G);
    if (G > 0 && n > 0) {
        QVector<QString> anterior(G);
        ContextoLinha c;
        for (int p = 0; p < n; ++p) {
            c.posicao = p;
            for (int g = 0; g < G; ++g) {
                const QString v = formatarValor(avaliar(*m.grupos[g].expressao, *this, c), Formato::Nenhum);
                // Only the first changing level is recorded: once nivelMuda[p] drops below G the
                // condition fails, and deeper levels count as changed anyway, since every level
                // from nivelMuda[p] down is reopened. Values are compared as their unformatted
                // text.
                if (p == 0 || (nivelMuda[p] == G && v != anterior[g]))
                    nivelMuda[p] = std::min(nivelMuda[p], g);
                anterior[g] = v;
            }
            // The first row opens every group level.
            if (p == 0)
                nivelMuda[0] = 0;
        }
    }
    // fimGrupo[g][p] is the exclusive end of the level-g group that starts at p. Scanning
    // backwards, fim[g] holds the next start. Example: five rows with one group starting at 0 and
    // 3 give fimGrupo[0][3] = 5 and fimGrupo[0][0] = 3.
    QVector<QVector<int>> fimGrupo(G, QVector<int>(n, n));
    {
        QVector<int> fim(G, n);
        for (int p = n - 1; p >= 0; --p)
            for (int g = nivelMuda[p]; g < G; ++g) {
                fimGrupo[g][p] = fim[g];
                fim[g] = p;
            }
    }

    const QSizeF tam = m.tamanhoPagina();
    const double topo = m.margens.top();
    // limite is the lowest y a band may reach: the page height less the bottom margin and the page
    // footer's height.
    const double limite = tam.height() - m.margens.bottom() - (m.rodapePagina.existe ? m.rodapePagina.altura : 0);
    double y = topo;
    bool conteudo = false, colunas = false;
    // A detail in columns fills its row left to right; any other band ends that row.
    int colunaLivre = 0;
    double yLinhaColunas = 0;
    // Places a band with no page-break check and ends any open column row.
    auto colocarSimples = [&](const BandaModelo& b, int pos, int ini, int fim, int zebra) {
        colunaLivre = 0;
        m_paginas.last().itens.push_back(Item{&b, y, pos, ini, fim, zebra});
        y += b.altura;
    };
    auto novaPagina = [&]() {
        m_paginas.push_back(Pagina{});
        y = topo;
        colunaLivre = 0;
        conteudo = false;
        colunas = false;
        const int numero = int(m_paginas.size());
        // The page header goes on the first page only when naPrimeiraPagina is set; the title
        // appears only on page 1, below that header.
        if (m.cabecalhoPagina.existe && (numero > 1 || m.cabecalhoPagina.naPrimeiraPagina))
            colocarSimples(m.cabecalhoPagina, -1, 0, n, 0);
        if (numero == 1 && m.titulo_.existe)
            colocarSimples(m.titulo_, m_linhas.isEmpty() ? -1 : 0, 0, n, 0);
    };
    auto colocar = [&](const BandaModelo& b, int pos, int ini, int fim, int zebra, double extra, bool forcarPagina) {
        if (!b.existe)
            return;
        // A further detail in a row already started only adds an item at the row's y in the next
        // column, taking no height. After the last column colunaLivre wraps to 0: with 3 columns,
        // details fill columns 0, 1, 2 and then open a new row.
        if (b.tipo == TipoBanda::Detalhe && b.colunas > 1 && colunaLivre > 0) {
            Pagina& pg = m_paginas.last();
            pg.itens.push_back(Item{&b, yLinhaColunas, pos, ini, fim, zebra, colunaLivre});
            pg.ultima = pos;
            colunaLivre = (colunaLivre + 1) % b.colunas;
            return;
        }
        const bool precisaColunas = b.tipo == TipoBanda::Detalhe || b.tipo == TipoBanda::CabecalhoGrupo
            || b.tipo == TipoBanda::RodapeGrupo;
        // A column header's height is counted when this band needs one and the page does not show
        // it yet.
        double cabec = (precisaColunas && !colunas && m.cabecalhoColunas.existe) ? m.cabecalhoColunas.altura : 0;
        // A band breaks the page only when the page already has content, so a band taller than the
        // page is still placed once and the loop cannot repeat forever; 1e-6 absorbs
        // floating-point sums.
        if ((forcarPagina && conteudo) || (conteudo && y + cabec + b.altura + extra > limite + 1e-6)) {
            novaPagina();
            // A fresh page never has a column header, so its height is always needed there.
            cabec = (precisaColunas && m.cabecalhoColunas.existe) ? m.cabecalhoColunas.altura : 0;
        }
        if (precisaColunas && !colunas && m.cabecalhoColunas.existe) {
            colocarSimples(m.cabecalhoColunas, pos, ini, fim, 0);
            colunas = true;
        }
        yLinhaColunas = y;
        colocarSimples(b, pos, ini, fim, zebra);
        conteudo = true;
        if (b.tipo == TipoBanda::Detalhe && b.colunas > 1)
            colunaLivre = 1;
        if (b.tipo == TipoBanda::Detalhe) {
            Pagina& pg = m_paginas.last();
            if (pg.primeira < 0)
                pg.primeira = pos;
            pg.ultima = pos;
        }
    };

    novaPagina();
    QVector<int> inicio(G, 0);
    for (int p = 0; p < n; ++p) {
        const int nivel = nivelMuda[p];
        // Footers close from the deepest level up to the level that changes, each covering rows
        // inicio[g] up to p.
        if (p > 0)
            for (int g = G - 1; g >= nivel; --g)
                colocar(m.grupos[g].rodape, p - 1, inicio[g], p, 0, 0, false);
        for (int g = nivel; g < G; ++g) {
            inicio[g] = p;
            const BandaModelo& cab = m.grupos[g].cabecalho;
            // A group header reserves room for one detail band, so it is not left alone at a page
            // bottom. A forced page break applies only after the first row, and only when the page
            // already has content.
            colocar(cab, p, p, fimGrupo[g][p], 0, m.detalhe.altura, cab.novaPagina && p > 0);
        }
        // The detail's zebra is its position, so alternate printed rows are shaded; its range runs
        // from 0 to the row itself.
        colocar(m.detalhe, p, 0, p + 1, p, 0, false);
    }
    if (n > 0)
        for (int g = G - 1; g >= 0; --g)
            colocar(m.grupos[g].rodape, n - 1, inicio[g], n, 0, 0, false);
    // With no rows, a column header is still printed once, under the title.
    if (n == 0 && m.detalhe.existe && m.cabecalhoColunas.existe && !colunas) {
        colocarSimples(m.cabecalhoColunas, -1, 0, 0, 0);
        colunas = true;
    }
    // The summary is bound to the last row (-1 when there are none) and covers every row.
    colocar(m.resumo, n - 1, 0, n, 0, 0, false);
    return true;
}

void DocumentoRelatorio::comandosBanda(const BandaModelo& b, double y, const ContextoLinha& ctx, int item, int zebra,
    QVector<ComandoPagina>* saida, int coluna) const
{
    const ModeloRelatorio& m = *m_modelo;
    double esq = m.margens.left();
    double largura = m.larguraUtil();
    if (b.colunas > 1) {
        // Example: a usable width of 190 mm, 3 columns and a 5 mm gap give (190 − 10)/3 = 60 mm,
        // so column 1 starts 65 mm after the left margin.
        largura = qMax(0.0, (largura - b.espacoColunas * (b.colunas - 1)) / b.colunas);
        esq += coluna * (largura + b.espacoColunas);
    }
    auto base = [&](ComandoPagina::Tipo t, const QRectF& r) {
        ComandoPagina c;
        c.tipo = t;
        c.r = r;
        c.banda = b.tipo;
        c.item = item;
        c.posicao = ctx.posicao;
        return c;
    };
    if (b.fundo.isValid()) {
        ComandoPagina c = base(ComandoPagina::Fundo, QRectF(esq, y, largura, b.altura));
        c.cor = b.fundo;
        saida->push_back(c);
    }
    // Zebra shading goes on odd positions only, drawn after the band background so it shows on top
    // of it.
    if (b.tipo == TipoBanda::Detalhe && b.zebra.isValid() && (zebra % 2) == 1) {
        ComandoPagina c = base(ComandoPagina::Fundo, QRectF(esq, y, largura, b.altura));
        c.cor = b.zebra;
        saida->push_back(c);
    }
    for (const ElementoModelo& e : b.elementos) {
        // A negative width or height stretches the element to the band's right or bottom edge,
        // never below zero.
        const QRectF r(esq + e.x, y + e.y, e.l < 0 ? qMax(0.0, largura - e.x) : e.l, e.a < 0 ? qMax(0.0, b.altura - e.y) : e.a);
        switch (e.tipo) {
        case ElementoModelo::Texto: {
            if (e.fundo.isValid()) {
                ComandoPagina f = base(ComandoPagina::Fundo, r);
                f.cor = e.fundo;
                saida->push_back(f);
            }
            ComandoPagina c = base(ComandoPagina::Texto, r);
            c.texto = avaliarTexto(e.texto, *this, ctx);
            c.estilo = &e.estilo;
            c.cor = e.corBorda;
            c.bordas = e.bordas;
            c.espessura = e.espessura;
            saida->push_back(c);
            break;
        }
        case ElementoModelo::Imagem: {
            ComandoPagina c = base(ComandoPagina::Imagem, r);
            c.imagem = imagem(e, ctx);
            if (!c.imagem.isNull())
                saida->push_back(c);
            break;
        }
        case ElementoModelo::CodigoBarras:
        case ElementoModelo::CodigoQR:
            comandosBarras(e, r, ctx, base, saida);
            break;
        case ElementoModelo::Linha: {
            ComandoPagina c = base(ComandoPagina::Linha, r);
            c.cor = e.corBorda;
            c.espessura = e.espessura;
            saida->push_back(c);
            break;
        }
        case ElementoModelo::Retangulo: {
            ComandoPagina c = base(ComandoPagina::Retangulo, r);
            c.cor = e.corBorda;
            c.espessura = e.espessura;
            // A rectangle with no borders chosen is drawn with all four.
            c.bordas = e.bordas ? e.bordas : int(BordaTodas);
            saida->push_back(c);
            if (e.fundo.isValid()) {
                ComandoPagina f = base(ComandoPagina::Fundo, r);
                f.cor = e.fundo;
                // The fill is inserted just before the rectangle's border command, so it paints
                // under the border.
                saida->insert(saida->size() - 1, f);
            }
            break;
        }
        }
    }
}

void DocumentoRelatorio::comandosBarras(const ElementoModelo& e, const QRectF& r, const ContextoLinha& ctx,
    const std::function<ComandoPagina(ComandoPagina::Tipo, const QRectF&)>& base, QVector<ComandoPagina>* saida) const
{
    // An empty text (a skipped label) or one the symbology cannot carry prints nothing.
    const QString dados = avaliarTexto(e.texto, *this, ctx);
    if (dados.isEmpty())
        return;
    const bool qr = e.tipo == ElementoModelo::CodigoQR;
    // The prefix keeps a text encoded as QR apart from the same text as Code 128.
    const QString chave = (qr ? QStringLiteral("qr:") : QStringLiteral("c128:")) + dados;
    auto it = m_simbolos.constFind(chave);
    if (it == m_simbolos.cend()) {
        auto s = qr ? simboloQR(dados) : simboloCode128(dados);
        // A failed encoding is cached as null, so the same text is not encoded again on later
        // pages.
        it = m_simbolos.insert(chave, s ? std::make_shared<const SimboloBarras>(std::move(*s)) : nullptr);
    }
    if (!*it)
        return;
    QRectF caixa = r;
    // QR modules are square, so the box becomes the largest centred square; Code 128 bars stretch
    // to the whole box.
    if (qr) { // square modules: the largest square centred in the box
        const double lado = std::min(r.width(), r.height());
        caixa = QRectF(r.center().x() - lado / 2, r.center().y() - lado / 2, lado, lado);
    }
    for (const QRectF& barra : barrasNaCaixa(**it, caixa)) {
        ComandoPagina c = base(ComandoPagina::Fundo, barra);
        c.cor = Qt::black; // scanners want the darkest bars, whatever the template's text colour
        saida->push_back(c);
    }
}

QImage DocumentoRelatorio::imagem(const ElementoModelo& e, const ContextoLinha& ctx) const
{
    // Each expression part is tried in turn; a byte array is decoded as image data and cached
    // under its hash and size.
    for (const ParteTexto& p : e.texto.partes) {
        if (!p.expr)
            continue;
        const QVariant v = avaliar(*p.expr, *this, ctx);
        if (v.typeId() == QMetaType::QByteArray && !v.toByteArray().isEmpty()) {
            const QByteArray bytes = v.toByteArray();
            const QString chave = QStringLiteral("#%1:%2").arg(qHash(bytes)).arg(bytes.size());
            auto it = m_imagens.constFind(chave);
            if (it != m_imagens.cend())
                return *it;
            QImage img = QImage::fromData(bytes);
            m_imagens.insert(chave, img);
            if (!img.isNull())
                return img;
        }
    }
    // Otherwise the element's file name is loaded through programa().arquivo and cached by that
    // name.
    if (e.arquivo.isEmpty())
        return {};
    auto it = m_imagens.constFind(e.arquivo);
    if (it != m_imagens.cend())
        return *it;
    QImage img(programa().arquivo(e.arquivo));
    m_imagens.insert(e.arquivo, img);
    return img;
}

QVector<ComandoPagina> DocumentoRelatorio::comandosPagina(int pagina) const
{
    QVector<ComandoPagina> saida;
    if (pagina < 0 || pagina >= m_paginas.size())
        return saida;
    const Pagina& pg = m_paginas[pagina];
    // The reservation is an estimate of about ten commands per band item.
    saida.reserve(pg.itens.size() * 10);
    ContextoLinha ctx;
    ctx.pagina = pagina + 1;
    ctx.paginas = paginas();
    for (int i = 0; i < pg.itens.size(); ++i) {
        const Item& it = pg.itens[i];
        ctx.posicao = it.posicao;
        ctx.inicio = it.inicio;
        ctx.fim = it.fim;
        // The page header receives the range of detail rows on its own page, so its expressions
        // can use the page's first and last row.
        if (it.banda->tipo == TipoBanda::CabecalhoPagina && pg.primeira >= 0) {
            ctx.posicao = pg.primeira;
            ctx.inicio = pg.primeira;
            ctx.fim = pg.ultima + 1;
        }
        comandosBanda(*it.banda, it.y, ctx, i, it.zebra, &saida, it.coluna);
    }
    const ModeloRelatorio& m = *m_modelo;
    if (m.rodapePagina.existe) {
        // The page footer sits at a fixed height above the bottom margin and covers the page's
        // detail rows; a page without details gives it the empty range 0 to 0.
        ctx.posicao = pg.ultima;
        ctx.inicio = pg.primeira < 0 ? 0 : pg.primeira;
        ctx.fim = pg.primeira < 0 ? 0 : pg.ultima + 1;
        comandosBanda(m.rodapePagina, m.tamanhoPagina().height() - m.margens.bottom() - m.rodapePagina.altura, ctx, -1, 0,
            &saida);
    }
    return saida;
}

void DocumentoRelatorio::pintarPagina(QPainter& p, int pagina, const QRectF& alvo) const
{
    const QVector<ComandoPagina> cmds = comandosPagina(pagina);
    // Commands are in millimetres; s converts them to device units, using the target rectangle's
    // width.
    const double s = alvo.width() / tamanhoPagina().width(); // device pixels per millimetre
    const double dpi = p.device() ? p.device()->logicalDpiY() : 96.0;
    struct Fonte {
        QFont fonte;
        QFontMetricsF metricas;
    };
    QHash<const EstiloTexto*, std::shared_ptr<Fonte>> fontes;
    auto fonte = [&](const EstiloTexto* e) -> const Fonte& {
        auto it = fontes.find(e);
        if (it == fontes.end()) {
            QFont f(e->familia);
            // Points become millimetres (× 25.4/72), then device units (× s), then points at the
            // device's dpi (× 72/dpi). Example: 10 pt with s ≈ 3.78 and 96 dpi gives 3.53 mm,
            // 13.33 units and 10 pt again. The result never goes below 0.5 pt.
            f.setPointSizeF(qMax(0.5, e->tamanho * 25.4 / 72.0 * s * 72.0 / dpi));
            f.setBold(e->negrito);
            f.setItalic(e->italico);
            f.setUnderline(e->sublinhado);
            f.setKerning(false);
            f.setStyleStrategy(QFont::PreferNoShaping); // no ligatures: PDF text stays searchable
            // The font and its metrics are built once per style pointer for each painted page.
            it = fontes.insert(e, std::make_shared<Fonte>(Fonte{f, QFontMetricsF(f, p.device())}));
        }
        return **it;
    };
    auto px = [&](const QRectF& r) {
        return QRectF(alvo.x() + r.x() * s, alvo.y() + r.y() * s, r.width() * s, r.height() * s);
    };
    auto bordas = [&](const QRectF& R, int b, const QColor& cor, double esp) {
        if (!b)
            return;
        // Pens are at least half a device unit wide, so hairlines stay visible at small scales.
        QPen pen(cor, qMax(esp * s, 0.5));
        pen.setCapStyle(Qt::FlatCap);
        p.setPen(pen);
        if (b & BordaCima)
            p.drawLine(R.topLeft(), R.topRight());
        if (b & BordaBaixo)
            p.drawLine(R.bottomLeft(), R.bottomRight());
        if (b & BordaEsquerda)
            p.drawLine(R.topLeft(), R.bottomLeft());
        if (b & BordaDireita)
            p.drawLine(R.topRight(), R.bottomRight());
    };
    p.save();
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    for (const ComandoPagina& c : cmds) {
        const QRectF R = px(c.r);
        switch (c.tipo) {
        case ComandoPagina::Fundo:
            p.fillRect(R, c.cor);
            break;
        case ComandoPagina::Texto: {
            if (!c.texto.isEmpty()) {
                const Fonte& f = fonte(c.estilo);
                p.setFont(f.fonte);
                p.setPen(c.estilo->cor);
                const double recuo = c.estilo->recuo * s;
                const QRectF dentro = R.adjusted(recuo, 0, -recuo, 0);
                desenharTexto(p, f.fonte, f.metricas, c.texto, dentro, R, c.estilo->alinhamento, c.estilo->quebrar);
            }
            bordas(R, c.bordas, c.cor, c.espessura);
            break;
        }
        case ComandoPagina::Imagem: {
            // The image keeps its aspect ratio, aligned to the left edge and centred vertically.
            QSizeF sz = QSizeF(c.imagem.size()).scaled(R.size(), Qt::KeepAspectRatio);
            const QRectF alvoImg(R.x(), R.y() + (R.height() - sz.height()) / 2, sz.width(), sz.height());
            p.drawImage(alvoImg, c.imagem);
            break;
        }
        case ComandoPagina::Linha: {
            QPen pen(c.cor, qMax(c.espessura * s, 0.5));
            pen.setCapStyle(Qt::FlatCap);
            p.setPen(pen);
            // A line runs from top-left to bottom-right, so an element of zero height draws a
            // horizontal rule.
            p.drawLine(R.topLeft(), R.bottomRight());
            break;
        }
        case ComandoPagina::Retangulo:
            bordas(R, c.bordas, c.cor, c.espessura);
            break;
        }
    }
    p.restore();
}

QVector<const ElementoModelo*> DocumentoRelatorio::colunasDetalhe() const
{
    QVector<const ElementoModelo*> cols;
    // Only text elements that hold something count as detail columns.
    for (const ElementoModelo& e : m_modelo->detalhe.elementos)
        if (e.tipo == ElementoModelo::Texto && !e.texto.vazio())
            cols << &e;
    std::stable_sort(cols.begin(), cols.end(), [](const ElementoModelo* a, const ElementoModelo* b) {
        // Elements whose y differs by 0.5 mm or less count as one row and are ordered by x;
        // otherwise by y.
        return qAbs(a->y - b->y) > 0.5 ? a->y < b->y : a->x < b->x;
    });
    return cols;
}

QStringList DocumentoRelatorio::titulosDetalhe() const
{
    QStringList t;
    for (const ElementoModelo* e : colunasDetalhe())
        t << (e->titulo.isEmpty() ? e->texto.original : e->titulo);
    return t;
}

QStringList DocumentoRelatorio::textosDetalhe(int posicao) const
{
    QStringList t;
    ContextoLinha ctx;
    ctx.posicao = posicao;
    ctx.inicio = 0;
    // The range from 0 to the row lets running expressions see every row up to this one, as on a
    // single page.
    ctx.fim = posicao + 1;
    ctx.pagina = 1;
    ctx.paginas = paginas();
    for (const ElementoModelo* e : colunasDetalhe())
        t << avaliarTexto(e->texto, *this, ctx);
    return t;
}

QVector<CelulaDetalhe> DocumentoRelatorio::celulasDetalhe(int posicao) const
{
    QVector<CelulaDetalhe> cs;
    ContextoLinha ctx;
    ctx.posicao = posicao;
    ctx.inicio = 0;
    ctx.fim = posicao + 1;
    ctx.pagina = 1;
    ctx.paginas = paginas();
    for (const ElementoModelo* e : colunasDetalhe()) {
        CelulaDetalhe c;
        c.texto = avaliarTexto(e->texto, *this, ctx);
        const QVector<ParteTexto>& partes = e->texto.partes;
        // A typed value is offered only when the element is one expression not forced to text, so
        // exports can keep numbers and dates.
        if (partes.size() == 1 && partes[0].expr && !partes[0].formato.soTexto()) {
            const ParteTexto& p = partes[0];
            if (p.formatoExplicito) {
                c.valor = avaliar(*p.expr, *this, ctx);
                c.formato = p.formato.formato;
                c.digitos = p.formato.digitos;
            } else if (p.expr->tipo == No::Campo) {
                c.valor = valorCampo(*p.expr, posicao);
                c.formato = formatoCampo(*p.expr);
                if (c.formato == Formato::Codigo) // the field's own padding, as the screen shows it
                    c.digitos = int(c.texto.size());
            } else {
                c.valor = avaliar(*p.expr, *this, ctx);
                c.formato = formatoInferido(*p.expr, *this);
            }
        }
        cs << c;
    }
    return cs;
}

QVector<double> DocumentoRelatorio::largurasDetalhe() const
{
    QVector<double> ls;
    for (const ElementoModelo* e : colunasDetalhe())
        ls << (e->l > 0 ? e->l : m_modelo->larguraUtil() - e->x);
    return ls;
}

std::optional<Ocorrencia> DocumentoRelatorio::localizar(const QString& texto, const Ocorrencia& depois) const
{
    // Searches ignore accents and case, and blank runs in the sought text collapse to one space.
    const auto normal = [](const QString& s) { return funcaoRemoverAcentos(s).toCaseFolded(); };
    const QString procurado = normal(texto.simplified());
    if (procurado.isEmpty() || paginas() == 0)
        return std::nullopt;
    // An out-of-range start page is clamped, so a default Ocorrencia begins on the first page.
    const int inicio = qBound(0, depois.pagina, paginas() - 1);
    // Every page once, starting on the page of the last find (after it) and coming back to it.
    for (int volta = 0; volta <= paginas(); ++volta) {
        const int pagina = (inicio + volta) % paginas();
        const QVector<ComandoPagina> cmds = comandosPagina(pagina);
        for (int i = 0; i < cmds.size(); ++i) {
            if (volta == 0 && pagina == depois.pagina && i <= depois.comando)
                continue;
            if (volta == paginas() && (pagina != depois.pagina || i > depois.comando))
                break;
            const ComandoPagina& c = cmds[i];
            if (c.tipo == ComandoPagina::Texto && normal(c.texto).contains(procurado))
                return Ocorrencia{pagina, i, c.r};
        }
    }
    return std::nullopt;
}
