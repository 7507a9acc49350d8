/*
 * Writes a prepared report to files in many formats. PDF and the picture formats paint each page
 * through the document's pintarPagina; HTML and plain text rebuild each page from its drawing
 * commands (comandosPagina); CSV and ODT use the detail rows (titulosDetalhe, textosDetalhe). Each
 * writer asks the progress callback before every page (every 500 rows for CSV) and stops when it
 * answers false. Output goes to a QSaveFile or to ".parcial" names, so a stop or a failure leaves
 * the files already on disk unchanged. exportar picks the writer by format, and
 * exportarComProgresso puts a progress dialog in front of it.
 */
#include "documents/relatorio/ExportarRelatorio.h"

#include "base/Programa.h"
#include "documents/relatorio/DocumentoRelatorio.h"
#include "documents/relatorio/FormatarValor.h"
#include "documents/relatorio/GravarGif.h"
#include "platform/Progresso.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStringConverter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextStream>
#include <QTextTable>
#include <algorithm>
#include <cmath>
#include <map>

namespace {
// An empty callback always lets the export go on; otherwise its answer decides. The last call of
// each writer, made after the file is in place, ignores the answer.
bool avisar(const ProgressoExportacao& p, int feito, int total) { return !p || p(feito, total); }


QString html(const QString& s) { return s.toHtmlEscaped(); }

// Always two decimals with a dot, as CSS needs for the mm values, e.g. 12.5 becomes "12.50".
QString numero(double v) { return QString::number(v, 'f', 2); }

// "#rrggbb"; any transparency of the colour is dropped.
QString corCss(const QColor& c) { return c.name(QColor::HexRgb); }

// Text lines of one page: texts grouped by the height they stand at, left to right.
struct Celula {
    // Left edge and width in mm, as taken from the command's rectangle.
    double x, l;
    QString texto;
    Qt::Alignment al;
};

// Keys grow downward, so iterating the map gives lines top to bottom. Cells in a line keep command
// order; exportarTexto sorts them by x itself. Example: a text whose top is at 12.4 mm gets key
// lround(4.96) = 5.
std::map<long, QVector<Celula>> linhasDaPagina(const QVector<ComandoPagina>& cmds)
{
    std::map<long, QVector<Celula>> linhas;
    for (const ComandoPagina& c : cmds) {
        // Non-text commands and blank texts make no line.
        if (c.tipo != ComandoPagina::Texto || c.texto.trimmed().isEmpty())
            continue;
        // Texts whose tops are within about 2.5 mm share a line.
        const long chave = std::lround(c.r.top() / 2.5);
        // Each line of a multi-line text goes two keys (about 5 mm) lower: key 5, then 7, 9 and so
        // on. Each part is trimmed, and an empty part still adds a cell.
        const QStringList partes = c.texto.split(QLatin1Char('\n'));
        for (int i = 0; i < partes.size(); ++i)
            linhas[chave + i * 2].push_back(Celula{c.r.x(), c.r.width(), partes[i].trimmed(), c.estilo->alinhamento});
    }
    return linhas;
}
} // namespace

// The program's display name and version, used as the PDF creator and the HTML generator tag.
QString criadorDocumentos() { return programa().nomeExibicao + QLatin1Char(' ') + programa().versao; }

// Paints each page into a PDF. The page size, orientation and zero margins all come from the
// report model, so the painter covers the whole sheet.
ResultadoExportacao exportarPdf(const DocumentoRelatorio& d, const QString& arquivo, const ProgressoExportacao& p)
{
    // Written aside and put in place at the end: a stop or a failure leaves the old file as it was.
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly))
        return ResultadoExportacao::falhou(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(arquivo, f.errorString()));
    QPdfWriter w(&f);
    w.setTitle(d.titulo());
    w.setCreator(criadorDocumentos());
    w.setResolution(600);
    const ModeloRelatorio& m = d.modelo();
    // A custom paper takes its size in mm from the model; any other id uses the standard size.
    w.setPageSize(m.idPapel == QPageSize::Custom ? QPageSize(m.papel, QPageSize::Millimeter) : QPageSize(m.idPapel));
    w.setPageOrientation(m.orientacao);
    w.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    QPainter painter;
    // If painting cannot start, the save is cancelled and the target file is not replaced.
    if (!painter.begin(&w)) {
        f.cancelWriting();
        return ResultadoExportacao::falhou(QStringLiteral("Não foi possível gravar o arquivo \"%1\".").arg(arquivo));
    }
    // At 600 dpi this is about 23.62 px per mm, so an A4 page (210 mm wide) is painted about 4961
    // px wide.
    const double pxPorMm = w.resolution() / 25.4;
    const QSizeF tam = d.tamanhoPagina();
    const QRectF alvo(0, 0, tam.width() * pxPorMm, tam.height() * pxPorMm);
    for (int i = 0; i < d.paginas(); ++i) {
        // Asked before each page, with the number of pages already done. On a stop the painter is
        // ended before the save is cancelled.
        if (!avisar(p, i, d.paginas())) {
            painter.end();
            f.cancelWriting();
            return ResultadoExportacao::interrompida();
        }
        // The writer already holds one page, so only the pages after the first need newPage.
        if (i > 0)
            w.newPage();
        d.pintarPagina(painter, i, alvo);
    }
    painter.end();
    if (!f.commit())
        return ResultadoExportacao::falhou(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(arquivo, f.errorString()));
    avisar(p, d.paginas(), d.paginas());
    return ResultadoExportacao::gravado(arquivo);
}

// Builds the whole body in memory first, because the style classes and picture data are collected
// while the pages are walked, and the <style> block must come before the body.
ResultadoExportacao exportarHtml(const DocumentoRelatorio& d, const QString& arquivo, const ProgressoExportacao& p)
{
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly))
        return ResultadoExportacao::falhou(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(arquivo, f.errorString()));
    QTextStream out(&f);
    out.setEncoding(QStringConverter::Utf8);
    const QSizeF tam = d.tamanhoPagina();
    // One CSS class per text style keeps the file small.
    QHash<const EstiloTexto*, int> classes;
    QString estilos;
    // Returns a style's class number, creating the class on first use. Keys are pointers, so two
    // equal styles at different addresses get two classes.
    auto classe = [&](const EstiloTexto* e) {
        auto it = classes.constFind(e);
        if (it != classes.cend())
            return *it;
        const int n = int(classes.size());
        classes.insert(e, n);
        // Right and HCenter map to their CSS values; any other horizontal alignment, justify
        // included, is written as left.
        const Qt::Alignment h = e->alinhamento & Qt::AlignHorizontal_Mask;
        estilos += QStringLiteral(".e%1{font:%2%3%4pt '%5',sans-serif;color:%6;text-align:%7;%8}\n")
                       .arg(n)
                       .arg(e->italico ? QStringLiteral("italic ") : QString(), e->negrito ? QStringLiteral("bold ") : QString(),
                           numero(e->tamanho), e->familia, corCss(e->cor),
                           h == Qt::AlignRight ? QStringLiteral("right")
                                               : (h == Qt::AlignHCenter ? QStringLiteral("center") : QStringLiteral("left")),
                           e->quebrar ? QStringLiteral("white-space:normal;") : QString());
        return n;
    };
    QHash<qint64, int> imagens;
    QString corpo;
    QTextStream b(&corpo);
    for (int i = 0; i < d.paginas(); ++i) {
        if (!avisar(p, i, d.paginas())) {
            f.cancelWriting();
            return ResultadoExportacao::interrompida();
        }
        b << "<div class=\"pg\">\n";
        for (const ComandoPagina& c : d.comandosPagina(i)) {
            // Absolute position in mm inside the page div, which is relative.
            const QString pos = QStringLiteral("left:%1mm;top:%2mm;width:%3mm;height:%4mm")
                                    .arg(numero(c.r.x()), numero(c.r.y()), numero(c.r.width()), numero(c.r.height()));
            switch (c.tipo) {
            case ComandoPagina::Fundo:
                b << "<div class=\"f\" style=\"" << pos << ";background:" << corCss(c.cor) << "\"></div>\n";
                break;
            case ComandoPagina::Texto: {
                QString borda;
                // Each side chosen by a bit of c.bordas gets the same thickness and colour.
                const QString lado = QStringLiteral("%1mm solid %2").arg(numero(c.espessura), corCss(c.cor));
                if (c.bordas & BordaCima)
                    borda += QStringLiteral(";border-top:") + lado;
                if (c.bordas & BordaBaixo)
                    borda += QStringLiteral(";border-bottom:") + lado;
                if (c.bordas & BordaEsquerda)
                    borda += QStringLiteral(";border-left:") + lado;
                if (c.bordas & BordaDireita)
                    borda += QStringLiteral(";border-right:") + lado;
                const Qt::Alignment v = c.estilo->alinhamento & Qt::AlignVertical_Mask;
                // A single-line text centred vertically gets a line height equal to its box, e.g.
                // a 5 mm box gets "line-height:5mm", which centres it. Wrapping texts and other
                // vertical alignments keep the normal line height.
                const QString linha = c.estilo->quebrar || v != Qt::AlignVCenter
                    ? QString()
                    : QStringLiteral(";line-height:%1mm").arg(numero(c.r.height()));
                // The text is escaped first and only then are newlines turned into <br>, so the
                // inserted tags are not escaped. The indent (recuo) becomes left and right
                // padding.
                b << "<div class=\"t e" << classe(c.estilo) << "\" style=\"" << pos << linha << borda
                  << ";padding:0 " << numero(c.estilo->recuo) << "mm\">" << html(c.texto).replace(QLatin1Char('\n'), QStringLiteral("<br>"))
                  << "</div>\n";
                break;
            }
            case ComandoPagina::Imagem: {
                // Each picture is written once, as a CSS class, however many pages show it.
                int k = imagens.value(c.imagem.cacheKey(), -1);
                if (k < 0) {
                    QByteArray png;
                    QBuffer buf(&png);
                    buf.open(QIODevice::WriteOnly);
                    c.imagem.save(&buf, "PNG");
                    // Classes are numbered in order of first appearance: i0, i1 and so on.
                    k = int(imagens.size());
                    imagens.insert(c.imagem.cacheKey(), k);
                    estilos += QStringLiteral(".i%1{background:url(data:image/png;base64,%2) left center/contain no-repeat}\n")
                                   .arg(k)
                                   .arg(QString::fromLatin1(png.toBase64()));
                }
                b << "<div class=\"f i" << k << "\" style=\"" << pos << "\"></div>\n";
                break;
            }
            // A line is drawn as a filled box. Each side is at least the line's thickness, so a
            // horizontal line with height 0 and a thickness of 0.3 becomes a 0.3 mm tall bar.
            case ComandoPagina::Linha:
                b << "<div class=\"f\" style=\"left:" << numero(c.r.x()) << "mm;top:" << numero(c.r.y()) << "mm;width:"
                  << numero(qMax(c.r.width(), c.espessura)) << "mm;height:" << numero(qMax(c.r.height(), c.espessura))
                  << "mm;background:" << corCss(c.cor) << "\"></div>\n";
                break;
            case ComandoPagina::Retangulo:
                // border-box keeps the border inside the rectangle instead of growing it.
                b << "<div class=\"f\" style=\"" << pos << ";box-sizing:border-box;border:" << numero(c.espessura)
                  << "mm solid " << corCss(c.cor) << "\"></div>\n";
                break;
            }
        }
        b << "</div>\n";
    }
    b.flush();
    // The page div is sized to the report page, and page-break-after puts one report page on each
    // printed sheet. The print rule drops the grey backdrop, the gaps and the shadows.
    out << "<!DOCTYPE html>\n<html lang=\"pt-BR\">\n<head>\n<meta charset=\"utf-8\">\n<title>" << html(d.titulo())
        << "</title>\n<meta name=\"generator\" content=\"" << html(criadorDocumentos()) << "\">\n<style>\n"
        << "body{background:#7d8590;margin:0;padding:8mm 0}\n"
        << ".pg{position:relative;background:#fff;margin:0 auto 8mm;overflow:hidden;width:" << numero(tam.width())
        << "mm;height:" << numero(tam.height()) << "mm;box-shadow:0 1mm 3mm rgba(0,0,0,.35);page-break-after:always}\n"
        << ".t{position:absolute;box-sizing:border-box;overflow:hidden;white-space:nowrap;text-overflow:ellipsis}\n"
        << ".f{position:absolute}\n"
        << "@media print{body{background:none;padding:0}.pg{margin:0;box-shadow:none}}\n"
        << estilos << "</style>\n</head>\n<body>\n"
        << corpo << "</body>\n</html>\n";
    out.flush();
    if (!f.commit())
        return ResultadoExportacao::falhou(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(arquivo, f.errorString()));
    avisar(p, d.paginas(), d.paginas());
    return ResultadoExportacao::gravado(arquivo);
}

// The header row comes first, then one line per printed detail row. Fields are joined with ";" and
// lines end in CRLF.
ResultadoExportacao exportarCsv(const DocumentoRelatorio& d, const QString& arquivo, const ProgressoExportacao& p)
{
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly))
        return ResultadoExportacao::falhou(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(arquivo, f.errorString()));
    QTextStream out(&f);
    out.setEncoding(QStringConverter::Utf8);
    out.setGenerateByteOrderMark(true); // spreadsheets then read the accents right
    // Writes one record. The formula guard runs before quoting, so an added apostrophe ends up
    // inside the quotes.
    auto linha = [&](const QStringList& campos) {
        QStringList cs;
        for (QString c : campos) {
            // A cell that a spreadsheet would run as a formula is kept as text.
            if (!c.isEmpty()
                && (c[0] == QLatin1Char('=') || c[0] == QLatin1Char('+') || c[0] == QLatin1Char('@')
                    || c[0] == QLatin1Char('\t') || c[0] == QLatin1Char('\r')
                    || (c[0] == QLatin1Char('-') && (c.size() == 1 || !c[1].isDigit()))))
                c.prepend(QLatin1Char('\''));
            // Fields holding the separator, a quote or a line break are quoted with inner quotes
            // doubled, e.g. a"b;c becomes "a""b;c".
            if (c.contains(QLatin1Char(';')) || c.contains(QLatin1Char('"')) || c.contains(QLatin1Char('\n'))
                || c.contains(QLatin1Char('\r'))) {
                c.replace(QLatin1Char('"'), QStringLiteral("\"\""));
                c = QLatin1Char('"') + c + QLatin1Char('"');
            }
            cs << c;
        }
        out << cs.join(QLatin1Char(';')) << "\r\n";
    };
    linha(d.titulosDetalhe());
    const int n = d.linhasImpressas();
    for (int i = 0; i < n; ++i) {
        // Progress is asked only at rows 0, 500, 1000 and so on, with the row count as the total.
        if ((i % 500) == 0 && !avisar(p, i, n)) {
            f.cancelWriting();
            return ResultadoExportacao::interrompida();
        }
        linha(d.textosDetalhe(i));
    }
    out.flush();
    if (!f.commit())
        return ResultadoExportacao::falhou(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(arquivo, f.errorString()));
    avisar(p, n, n);
    return ResultadoExportacao::gravado(arquivo);
}

// Lays each page out as fixed-width text. Each 1.6 mm of page becomes one character column,
// counted from the left margin, and pages are separated by a form feed.
ResultadoExportacao exportarTexto(const DocumentoRelatorio& d, const QString& arquivo, const ProgressoExportacao& p)
{
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly))
        return ResultadoExportacao::falhou(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(arquivo, f.errorString()));
    QTextStream out(&f);
    out.setEncoding(QStringConverter::Utf8);
    const double mmPorChar = 1.6;
    const double esq = d.modelo().margens.left();
    // For example, a usable width of 180 mm gives int(112.5) + 1 = 113 columns.
    const int largura = int(d.modelo().larguraUtil() / mmPorChar) + 1;
    for (int i = 0; i < d.paginas(); ++i) {
        if (!avisar(p, i, d.paginas())) {
            f.cancelWriting();
            return ResultadoExportacao::interrompida();
        }
        if (i > 0)
            out << "\f\n";
        for (auto& [chave, celulas] : linhasDaPagina(d.comandosPagina(i))) {
            Q_UNUSED(chave);
            // A stable sort keeps command order for cells that start at the same x.
            std::stable_sort(celulas.begin(), celulas.end(), [](const Celula& a, const Celula& b) { return a.x < b.x; });
            // The line starts blank at full width; a pushed number can grow it further.
            QString linha(largura, QLatin1Char(' '));
            int livre = 0; // first column after the text already written
            for (const Celula& c : celulas) {
                // Column from the cell's left edge, clamped to the line. Example: x = 50 mm with a
                // 10 mm margin gives lround(25) = column 25.
                const int col = qBound(0, int(std::lround((c.x - esq) / mmPorChar)), largura - 1);
                // One blank column is kept between neighbouring cells.
                const int w = qMax(1, qMin(int(c.l / mmPorChar) - 1, largura - col));
                // A number is written whole: it spreads to the left over blanks, then pushes the
                // rest of the line to the right; other texts are cut to their column.
                const bool inteiro = textoNumerico(c.texto);
                const QString t = inteiro ? c.texto : c.texto.left(w);
                const Qt::Alignment h = c.al & Qt::AlignHorizontal_Mask;
                // Slack may be negative for a number wider than its cell, which moves a
                // right-aligned number left. Example: w = 9 and "1.234,56" (8 chars) right-aligned
                // starts one column after col.
                const int folga = w - int(t.size());
                const int desloc = h == Qt::AlignRight ? folga : (h == Qt::AlignHCenter ? folga / 2 : 0);
                // Never before one blank after the previous cell's text; livre 0 means nothing has
                // been written yet.
                int inicio = qMax(col + desloc, livre > 0 ? livre + 1 : 0);
                if (inicio + t.size() > linha.size())
                    linha.resize(inicio + t.size(), QLatin1Char(' '));
                linha.replace(inicio, t.size(), t);
                livre = inicio + int(t.size());
            }
            QString l = linha;
            // Trailing blanks are cut, so empty areas leave no spaces at line ends.
            while (l.endsWith(QLatin1Char(' ')))
                l.chop(1);
            out << l << "\n";
        }
    }
    out.flush();
    if (!f.commit())
        return ResultadoExportacao::falhou(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(arquivo, f.errorString()));
    avisar(p, d.paginas(), d.paginas());
    return ResultadoExportacao::gravado(arquivo);
}

// Builds a QTextDocument and saves it as ODF.
ResultadoExportacao exportarOdt(const DocumentoRelatorio& d, const QString& arquivo, const ProgressoExportacao& p)
{
    // A flowing document: the bands in order, without the repeated page headers and footers;
    // each run of detail rows becomes one table with the column titles on top.
    QTextDocument doc;
    doc.setMetaInformation(QTextDocument::DocumentTitle, d.titulo());
    QTextCursor cur(&doc);
    const QStringList titulos = d.titulosDetalhe();
    // At least one column, so a report without column titles still gets a valid table.
    const int ncol = qMax(1, int(titulos.size()));
    QTextCharFormat normal, negrito, cabecalho;
    normal.setFontFamilies({QStringLiteral("DejaVu Sans")});
    normal.setFontPointSize(9);
    negrito = normal;
    negrito.setFontWeight(QFont::Bold);
    cabecalho = negrito;
    cabecalho.setBackground(QColor(0xE4, 0xE9, 0xF0));
    QTextTableFormat ft;
    ft.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    ft.setBorder(0.5);
    ft.setCellPadding(2);
    ft.setCellSpacing(0);
    ft.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    ft.setHeaderRowCount(1);

    QVector<int> detalhe;
    // Inserts the pending detail rows as one table: the title row, then each row's texts looked up
    // by its position. Values beyond ncol are dropped. The cursor then moves past the table so
    // later text follows it.
    auto fecharTabela = [&]() {
        if (detalhe.isEmpty())
            return;
        QTextTable* t = cur.insertTable(int(detalhe.size()) + 1, ncol, ft);
        for (int c = 0; c < titulos.size(); ++c)
            t->cellAt(0, c).firstCursorPosition().insertText(titulos[c], cabecalho);
        for (int r = 0; r < detalhe.size(); ++r) {
            const QStringList v = d.textosDetalhe(detalhe[r]);
            for (int c = 0; c < v.size() && c < ncol; ++c)
                t->cellAt(r + 1, c).firstCursorPosition().insertText(v[c], normal);
        }
        cur.movePosition(QTextCursor::End);
        detalhe.clear();
    };
    // A block is inserted only between paragraphs, so the document does not open with an empty
    // one.
    bool primeiro = true;
    for (int i = 0; i < d.paginas(); ++i) {
        // A stop here leaves the disk untouched, since nothing is written before the end.
        if (!avisar(p, i, d.paginas()))
            return ResultadoExportacao::interrompida();
        const QVector<ComandoPagina> cmds = d.comandosPagina(i);
        // Consecutive commands with the same item form one band; a band is written when the item
        // changes, and once more at the end of the page.
        int item = -2;
        QVector<ComandoPagina> banda;
        auto escreverBanda = [&]() {
            if (banda.isEmpty())
                return;
            const TipoBanda t = banda.first().banda;
            if (t == TipoBanda::Detalhe) {
                // A detail position is added only once, even when consecutive bands report the
                // same position.
                if (detalhe.isEmpty() || detalhe.last() != banda.first().posicao)
                    detalhe << banda.first().posicao;
            } else if (t != TipoBanda::CabecalhoPagina && t != TipoBanda::RodapePagina && t != TipoBanda::CabecalhoColunas) {
                fecharTabela();
                for (const auto& [chave, celulas] : linhasDaPagina(banda)) {
                    Q_UNUSED(chave);
                    QStringList partes;
                    for (const Celula& c : celulas)
                        partes << c.texto;
                    if (!primeiro)
                        cur.insertBlock();
                    primeiro = false;
                    const bool forte = t == TipoBanda::Titulo || t == TipoBanda::CabecalhoGrupo || t == TipoBanda::RodapeGrupo
                        || t == TipoBanda::Resumo;
                    // The cells of a line are joined with four spaces. Titles, group headers and
                    // footers, and the summary are bold.
                    cur.insertText(partes.join(QStringLiteral("    ")), forte ? negrito : normal);
                }
            }
            banda.clear();
        };
        for (const ComandoPagina& c : cmds) {
            if (c.item != item) {
                escreverBanda();
                item = c.item;
            }
            banda << c;
        }
        escreverBanda();
    }
    // Detail rows still pending after the last page.
    fecharTabela();
    // The zip writer closes its device, which a QSaveFile refuses: built in memory, then saved.
    QByteArray odt;
    QBuffer buffer(&odt);
    QTextDocumentWriter w(&buffer, "odf");
    if (!w.write(&doc))
        return ResultadoExportacao::falhou(QStringLiteral("Não foi possível gravar o arquivo \"%1\".").arg(arquivo));
    QSaveFile f(arquivo);
    // A short write also counts as a failure.
    if (!f.open(QIODevice::WriteOnly) || f.write(odt) != odt.size() || !f.commit())
        return ResultadoExportacao::falhou(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(arquivo, f.errorString()));
    avisar(p, d.paginas(), d.paginas());
    return ResultadoExportacao::gravado(arquivo);
}

// Same as exportarImagens with the PNG format.
ResultadoExportacao exportarPng(const DocumentoRelatorio& d, const QString& arquivo, int dpi, const ProgressoExportacao& p)
{
    return exportarImagens(FormatoExportacao::Png, d, arquivo, dpi, p);
}

bool exportacaoPorPagina(FormatoExportacao f)
{
    return f == FormatoExportacao::Png || f == FormatoExportacao::Jpeg || f == FormatoExportacao::Tiff
        || f == FormatoExportacao::Bmp || f == FormatoExportacao::Gif;
}

// Paints each page to an image and saves one file per page.
ResultadoExportacao exportarImagens(FormatoExportacao f, const DocumentoRelatorio& d, const QString& arquivo, int dpi,
    const ProgressoExportacao& p)
{
    if (!exportacaoPorPagina(f))
        return ResultadoExportacao::falhou(QStringLiteral("Formato desconhecido."));
    const QString extensao = QLatin1Char('.') + extensaoExportacao(f);
    // GIF maps to "PNG" here, but it is written by gravarGif and never by this writer.
    const QByteArray formatoQt = f == FormatoExportacao::Jpeg ? "JPEG"
        : f == FormatoExportacao::Tiff                        ? "TIFF"
        : f == FormatoExportacao::Bmp                         ? "BMP"
                                                              : "PNG";
    const QSizeF tam = d.tamanhoPagina();
    const double pxPorMm = dpi / 25.4;
    // Page size in pixels at the asked dpi, e.g. A4 at 150 dpi gives 1240 × 1754.
    const QSize px(int(std::lround(tam.width() * pxPorMm)), int(std::lround(tam.height() * pxPorMm)));
    // The extension is cut whatever its case, so "rel.PNG" gives base "rel". For TIFF, ".tiff" is
    // cut as well as ".tif".
    QString base = arquivo;
    if (base.endsWith(extensao, Qt::CaseInsensitive))
        base.chop(extensao.size());
    if (f == FormatoExportacao::Tiff && base.endsWith(QLatin1String(".tiff"), Qt::CaseInsensitive))
        base.chop(5);
    // Every page is drawn under a temporary name first and the set is put in place at the end:
    // a stop halfway leaves neither a short set of pages nor a mix with an older export.
    QStringList nomes, temporarios;
    // Removes every temporary written so far, then passes the result through.
    const auto desistir = [&](const ResultadoExportacao& r) {
        for (const QString& t : temporarios)
            QFile::remove(t);
        return r;
    };
    for (int i = 0; i < d.paginas(); ++i) {
        if (!avisar(p, i, d.paginas()))
            return desistir(ResultadoExportacao::interrompida());
        QImage img(px, QImage::Format_RGB32);
        // Stores the dpi in the file: 150 dpi is lround(5905.5) = 5906 dots per metre.
        img.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
        img.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
        // Pages are painted on opaque white.
        img.fill(Qt::white);
        QPainter painter(&img);
        d.pintarPagina(painter, i, QRectF(QPointF(0, 0), QSizeF(px)));
        painter.end();
        // One page keeps the plain name. Otherwise pages are numbered from 1 with three digits
        // ("rel_001.png"); past 999 the number simply grows longer.
        const QString nome = d.paginas() == 1 ? base + extensao
                                              : QStringLiteral("%1_%2%3").arg(base).arg(i + 1, 3, 10, QLatin1Char('0')).arg(extensao);
        nomes << nome;
        temporarios << nome + QStringLiteral(".parcial");
        QString motivo;
        bool gravou = false;
        if (f == FormatoExportacao::Gif)
            gravou = gravarGif(img, temporarios.last(), &motivo);
        else {
            QImageWriter w(temporarios.last(), formatoQt);
            if (f == FormatoExportacao::Jpeg)
                w.setQuality(92); // text stays sharp
            gravou = w.write(img);
            motivo = w.errorString();
        }
        if (!gravou)
            return desistir(ResultadoExportacao::falhou(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(nome, motivo)));
    }
    // Files are put in place only after every page has been written. An older file of the same
    // name is removed first, since QFile::rename does not overwrite.
    for (int i = 0; i < nomes.size(); ++i) {
        QFile::remove(nomes[i]);
        if (!QFile::rename(temporarios[i], nomes[i]))
            return desistir(ResultadoExportacao::falhou(QStringLiteral("Não foi possível gravar o arquivo \"%1\".").arg(nomes[i])));
    }
    avisar(p, d.paginas(), d.paginas());
    ResultadoExportacao r;
    r.ok = true;
    // Lists every page file, in page order.
    r.arquivos = nomes;
    return r;
}

// Picks the writer for the format; picture formats are written at 150 dpi.
ResultadoExportacao exportar(FormatoExportacao f, const DocumentoRelatorio& d, const QString& arquivo,
    const ProgressoExportacao& p)
{
    switch (f) {
    case FormatoExportacao::Pdf:
        return exportarPdf(d, arquivo, p);
    case FormatoExportacao::Html:
        return exportarHtml(d, arquivo, p);
    case FormatoExportacao::Csv:
        return exportarCsv(d, arquivo, p);
    case FormatoExportacao::Xlsx:
        return exportarXlsx(d, arquivo, p);
    case FormatoExportacao::Texto:
        return exportarTexto(d, arquivo, p);
    case FormatoExportacao::Odt:
        return exportarOdt(d, arquivo, p);
    case FormatoExportacao::Ods:
        return exportarOds(d, arquivo, p);
    case FormatoExportacao::Xml:
        return exportarXml(d, arquivo, p);
    case FormatoExportacao::Dbf:
        return exportarDbf(d, arquivo, p);
    case FormatoExportacao::Png:
    case FormatoExportacao::Jpeg:
    case FormatoExportacao::Tiff:
    case FormatoExportacao::Bmp:
    case FormatoExportacao::Gif:
        return exportarImagens(f, d, arquivo, 150, p);
    }
    // Reached only by a value outside the enumeration.
    return ResultadoExportacao::falhou(QStringLiteral("Formato desconhecido."));
}

ResultadoExportacao exportarComProgresso(FormatoExportacao f, const DocumentoRelatorio& d, const QString& arquivo)
{
    TarefaLonga tarefa(QStringLiteral("Exportação do relatório"));
    const QString nome = QFileInfo(arquivo).fileName();
    // The spreadsheet counts rows, the others pages.
    const bool linhas = f == FormatoExportacao::Xlsx || f == FormatoExportacao::Ods || f == FormatoExportacao::Xml
        || f == FormatoExportacao::Dbf;
    const QString unidade = linhas ? QStringLiteral("linha") : QStringLiteral("página");
    // While pages remain, the text names the page about to be made (feito + 1), e.g. "página 3 de
    // 10". The final call drops the counts. The dialog's answer decides whether the export goes
    // on.
    return exportar(f, d, arquivo, [&](int feito, int total) {
        const QString texto = feito < total
            ? QStringLiteral("Exportando \"%1\": %2 %3 de %4...").arg(nome, unidade).arg(feito + 1).arg(total)
            : QStringLiteral("Exportando \"%1\"...").arg(nome);
        return tarefa.passo(feito, total, texto);
    });
}

// Filter text for a file dialog; the patterns also accept the alternate extensions (htm, jpeg,
// tiff).
QString filtroExportacao(FormatoExportacao f)
{
    switch (f) {
    case FormatoExportacao::Pdf:
        return QStringLiteral("Documento PDF (*.pdf)");
    case FormatoExportacao::Html:
        return QStringLiteral("Página HTML (*.html *.htm)");
    case FormatoExportacao::Csv:
        return QStringLiteral("Planilha CSV separada por ponto e vírgula (*.csv)");
    case FormatoExportacao::Xlsx:
        return QStringLiteral("Planilha do Excel (*.xlsx)");
    case FormatoExportacao::Texto:
        return QStringLiteral("Texto simples (*.txt)");
    case FormatoExportacao::Odt:
        return QStringLiteral("Texto OpenDocument (*.odt)");
    case FormatoExportacao::Png:
        return QStringLiteral("Imagens PNG das páginas (*.png)");
    case FormatoExportacao::Ods:
        return QStringLiteral("Planilha OpenDocument (*.ods)");
    case FormatoExportacao::Xml:
        return QStringLiteral("Dados em XML (*.xml)");
    case FormatoExportacao::Dbf:
        return QStringLiteral("Tabela dBase (*.dbf)");
    case FormatoExportacao::Jpeg:
        return QStringLiteral("Imagens JPEG das páginas (*.jpg *.jpeg)");
    case FormatoExportacao::Tiff:
        return QStringLiteral("Imagens TIFF das páginas (*.tif *.tiff)");
    case FormatoExportacao::Bmp:
        return QStringLiteral("Imagens BMP das páginas (*.bmp)");
    case FormatoExportacao::Gif:
        return QStringLiteral("Imagens GIF das páginas (*.gif)");
    }
    return QString();
}

// Returned without the dot; exportarImagens adds it when naming the page files.
QString extensaoExportacao(FormatoExportacao f)
{
    switch (f) {
    case FormatoExportacao::Pdf:
        return QStringLiteral("pdf");
    case FormatoExportacao::Html:
        return QStringLiteral("html");
    case FormatoExportacao::Csv:
        return QStringLiteral("csv");
    case FormatoExportacao::Xlsx:
        return QStringLiteral("xlsx");
    case FormatoExportacao::Texto:
        return QStringLiteral("txt");
    case FormatoExportacao::Odt:
        return QStringLiteral("odt");
    case FormatoExportacao::Png:
        return QStringLiteral("png");
    case FormatoExportacao::Ods:
        return QStringLiteral("ods");
    case FormatoExportacao::Xml:
        return QStringLiteral("xml");
    case FormatoExportacao::Dbf:
        return QStringLiteral("dbf");
    case FormatoExportacao::Jpeg:
        return QStringLiteral("jpg");
    case FormatoExportacao::Tiff:
        return QStringLiteral("tif");
    case FormatoExportacao::Bmp:
        return QStringLiteral("bmp");
    case FormatoExportacao::Gif:
        return QStringLiteral("gif");
    }
    return QString();
}
