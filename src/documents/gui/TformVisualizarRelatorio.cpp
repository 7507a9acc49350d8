/*
 * A modal preview for a prepared report, made of three parts. The toolbar offers print, page
 * setup, export, e-mail, zoom, paging and find. A scroll area holds one PaginaRelatorioWidget that
 * draws the current page, and a status line shows outcomes. Every zoom or page change goes through
 * atualizar(), which works out pixels per millimetre from the zoom mode and the visible area and
 * passes them to the page widget. Find keeps the last occurrence so the next search continues from
 * it. Printing and export both use the document's own page painting, under a progress task the
 * user can cancel.
 */
#include "documents/gui/TformVisualizarRelatorio.h"

#include "base/Programa.h"
#include "documents/relatorio/DocumentoRelatorio.h"
#include "platform/Plataforma.h"
#include "platform/Progresso.h"
#include "widgets/ArquivoExportacao.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

// One page drawn at the current zoom; the drawing is kept until the page or the size changes.
class PaginaRelatorioWidget final : public QWidget {
public:
    PaginaRelatorioWidget(const DocumentoRelatorio& d, QWidget* parent) : QWidget(parent), m_doc(d)
    {
        // The paint event covers every pixel itself, so Qt need not clear the background first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    void mostrar(int pagina, double pxPorMm)
    {
        m_pagina = pagina;
        m_pxPorMm = pxPorMm;
        const QSizeF mm = m_doc.tamanhoPagina();
        // Page size in mm times the scale, plus a margin on each side. For example, a 210 mm wide
        // page at 3 px/mm gives 630 + 28 = 658 px.
        setFixedSize(int(mm.width() * pxPorMm) + 2 * margem, int(mm.height() * pxPorMm) + 2 * margem);
        // The cached drawing is dropped so the next paint draws the new page or size.
        m_cache = QImage();
        update();
    }
    static constexpr int margem = 14;
    // The box (mm on the page) of a found text, drawn over the page; empty: none.
    void marcar(const QRectF& mm)
    {
        m_marca = mm;
        update();
    }
    QRect retanguloPx(const QRectF& mm) const
    {
        // The scale is taken from the drawn sheet: its width in pixels divided by the page width
        // in mm.
        const double s = (width() - 2 * margem) / m_doc.tamanhoPagina().width();
        return QRectF(margem + mm.x() * s, margem + mm.y() * s, mm.width() * s, mm.height() * s).toAlignedRect();
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(0x6E, 0x76, 0x80));
        const QRect folha(margem, margem, width() - 2 * margem, height() - 2 * margem);
        const qreal dpr = devicePixelRatioF();
        // Drop shadow offset 3 px down and right of the sheet.
        p.fillRect(folha.translated(3, 3), QColor(0, 0, 0, 90));
        // At high zoom a cached picture of the whole page would be huge: draw what is exposed.
        if (double(folha.width()) * folha.height() * dpr * dpr > 12e6) {
            m_cache = QImage();
            p.setClipRect(e->rect() & folha);
            p.fillRect(folha, Qt::white);
            m_doc.pintarPagina(p, m_pagina, QRectF(folha));
            pintarMarca(p);
            return;
        }
        // Redrawn only when the cache is missing or the sheet's size in device pixels has changed.
        // The image carries the screen's pixel ratio, so it stays sharp on high-density screens.
        if (m_cache.isNull() || m_cache.size() != folha.size() * dpr) {
            m_cache = QImage(folha.size() * dpr, QImage::Format_RGB32);
            m_cache.setDevicePixelRatio(dpr);
            m_cache.fill(Qt::white);
            QPainter pp(&m_cache);
            // Painted in sheet-local coordinates, since the image starts at the sheet's corner.
            m_doc.pintarPagina(pp, m_pagina, QRectF(0, 0, folha.width(), folha.height()));
        }
        p.drawImage(folha.topLeft(), m_cache);
        pintarMarca(p);
    }

private:
    void pintarMarca(QPainter& p) const
    {
        if (m_marca.isEmpty())
            return;
        // Grown by 2 px sideways and 1 px up and down, so the box frames the text with a little
        // room.
        const QRect r = retanguloPx(m_marca).adjusted(-2, -1, 2, 1);
        p.fillRect(r, QColor(255, 200, 0, 90));
        p.setPen(QPen(QColor(230, 120, 0), 2));
        p.drawRect(r);
    }
    QRectF m_marca;

    const DocumentoRelatorio& m_doc;
    int m_pagina = 0;
    double m_pxPorMm = 3;
    QImage m_cache;
};

TformVisualizarRelatorio::TformVisualizarRelatorio(std::shared_ptr<DocumentoRelatorio> documento, QWidget* parent)
    : QDialog(parent), m_doc(std::move(documento))
{
    setWindowTitle(m_doc->titulo() + QStringLiteral(" - Visualizar Relatório"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setObjectName(QStringLiteral("formVisualizarRelatorio"));

    auto* barra = new QToolBar(this);
    barra->setIconSize(QSize(18, 18));
    barra->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Adds a text-only toolbar action with its tooltip and connects it to the given callable.
    auto acao = [&](const QString& texto, const QString& dica, auto metodo) {
        QAction* a = barra->addAction(texto);
        a->setToolTip(dica);
        connect(a, &QAction::triggered, this, metodo);
        return a;
    };
    acao(QStringLiteral("Imprimir..."), QStringLiteral("Imprimir (Ctrl+P)"), [this] { imprimir(); });
    acao(QStringLiteral("Página..."), QStringLiteral("Configurar a página da impressora"), [this] { configurarPagina(); });
    auto* exportar = new QToolButton(barra);
    exportar->setText(QStringLiteral("Exportar"));
    exportar->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(exportar);
    // XLS and RTF are not offered: the XLSX workbook and the ODT document open wherever those would.
    exportar->setToolTip(QStringLiteral("Exportar o relatório para um arquivo. No lugar de XLS use a planilha XLSX "
                                        "(ou ODS); no lugar de RTF, o documento ODT: os editores de planilha e de texto "
                                        "abrem os dois."));
    // Menu labels paired with export formats, one menu entry each. Each lambda holds its own copy
    // of the format.
    const std::pair<const char*, FormatoExportacao> formatos[] = {{"PDF...", FormatoExportacao::Pdf},
        {"HTML...", FormatoExportacao::Html}, {"CSV (separado por ;)...", FormatoExportacao::Csv},
        {"Planilha do Excel (XLSX, no lugar de XLS)...", FormatoExportacao::Xlsx},
        {"Planilha OpenDocument (ODS)...", FormatoExportacao::Ods},
        {"Texto simples...", FormatoExportacao::Texto}, {"OpenDocument (ODT, no lugar de RTF)...", FormatoExportacao::Odt},
        {"XML...", FormatoExportacao::Xml}, {"Tabela dBase (DBF)...", FormatoExportacao::Dbf},
        {"Imagens PNG...", FormatoExportacao::Png}, {"Imagens JPEG...", FormatoExportacao::Jpeg},
        {"Imagens TIFF...", FormatoExportacao::Tiff}, {"Imagens BMP...", FormatoExportacao::Bmp},
        {"Imagens GIF...", FormatoExportacao::Gif}};
    for (const auto& [rotulo, formato] : formatos) {
        const FormatoExportacao f = formato;
        connect(menu->addAction(QString::fromUtf8(rotulo)), &QAction::triggered, this, [this, f] { exportarPara(f); });
    }
    menu->addSeparator();
    connect(menu->addAction(QStringLiteral("E-mail (PDF anexado)...")), &QAction::triggered, this, [this] { enviarPorEmail(); });
    exportar->setMenu(menu);
    barra->addWidget(exportar);
    barra->addSeparator();
    acao(QStringLiteral("Largura"), QStringLiteral("Ajustar à largura da janela"), [this] { ajustarLargura(); });
    acao(QStringLiteral("Página inteira"), QStringLiteral("Mostrar a página inteira"), [this] { ajustarPagina(); });
    // Zoom steps by a factor of 1.2 and is bounded in setZoom; for example, two steps up from 100%
    // give 144%.
    acao(QStringLiteral("−"), QStringLiteral("Diminuir o zoom (Ctrl+-)"), [this] { setZoom(m_zoom / 1.2); });
    m_rotuloZoom = new QLabel(barra);
    m_rotuloZoom->setMinimumWidth(48);
    m_rotuloZoom->setAlignment(Qt::AlignCenter);
    barra->addWidget(m_rotuloZoom);
    acao(QStringLiteral("+"), QStringLiteral("Aumentar o zoom (Ctrl++)"), [this] { setZoom(m_zoom * 1.2); });
    barra->addSeparator();
    acao(QStringLiteral("|◀"), QStringLiteral("Primeira página"), [this] { irParaPagina(0); });
    acao(QStringLiteral("◀"), QStringLiteral("Página anterior (PgUp)"), [this] { irParaPagina(m_pagina - 1); });
    m_numero = new QSpinBox(barra);
    // At least one page in the range, so an empty document still has a valid spin box.
    m_numero->setRange(1, qMax(1, m_doc->paginas()));
    m_numero->setAlignment(Qt::AlignRight);
    // Without keyboard tracking, the page changes when typing ends rather than at each digit.
    m_numero->setKeyboardTracking(false);
    // The spin box counts from 1; pages count from 0.
    connect(m_numero, &QSpinBox::valueChanged, this, [this](int v) { irParaPagina(v - 1); });
    barra->addWidget(m_numero);
    m_total = new QLabel(QStringLiteral(" de %1 ").arg(m_doc->paginas()), barra);
    barra->addWidget(m_total);
    acao(QStringLiteral("▶"), QStringLiteral("Próxima página (PgDn)"), [this] { irParaPagina(m_pagina + 1); });
    acao(QStringLiteral("▶|"), QStringLiteral("Última página"), [this] { irParaPagina(m_doc->paginas() - 1); });
    barra->addSeparator();
    m_busca = new QLineEdit(barra);
    m_busca->setObjectName(QStringLiteral("edLocalizar"));
    m_busca->setPlaceholderText(QStringLiteral("Localizar texto..."));
    m_busca->setClearButtonEnabled(true);
    m_busca->setMaximumWidth(200);
    m_busca->setToolTip(QStringLiteral("Localizar um texto no relatório (Ctrl+F; Enter ou F3: a próxima ocorrência)"));
    connect(m_busca, &QLineEdit::returnPressed, this, [this] { localizarProximo(); });
    connect(m_busca, &QLineEdit::textEdited, this, [this] {
        m_ocorrencia.reset(); // a new text is looked for from the current page
        // The mark of the previous find disappears as soon as the text changes.
        m_folha->marcar({});
    });
    barra->addWidget(m_busca);
    acao(QStringLiteral("Localizar"), QStringLiteral("Próxima ocorrência (F3)"), [this] { localizarProximo(); });
    barra->addSeparator();
    acao(QStringLiteral("Fechar"), QStringLiteral("Fechar (Esc)"), [this] { reject(); });

    m_area = new QScrollArea(this);
    m_area->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_area->setBackgroundRole(QPalette::Dark);
    m_area->setStyleSheet(QStringLiteral("QScrollArea{background:#6e7680;border:none}"));
    m_folha = new PaginaRelatorioWidget(*m_doc, m_area);
    m_area->setWidget(m_folha);
    // Viewport resizes and wheel events reach eventFilter, for fitted zoom, Ctrl+wheel zoom and
    // page turning by scrolling.
    m_area->viewport()->installEventFilter(this);

    m_status = new QLabel(this);
    m_status->setContentsMargins(6, 2, 6, 2);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(barra);
    layout->addWidget(m_area, 1);
    layout->addWidget(m_status);

    auto atalho = [this](const QKeySequence& k, auto f) {
        auto* s = new QShortcut(k, this);
        // Window context: the keys work wherever the focus is inside this dialog, the find box
        // included.
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, this, f);
    };
    atalho(QKeySequence(Qt::Key_PageDown), [this] { irParaPagina(m_pagina + 1); });
    atalho(QKeySequence(Qt::Key_PageUp), [this] { irParaPagina(m_pagina - 1); });
    atalho(QKeySequence(Qt::CTRL | Qt::Key_Home), [this] { irParaPagina(0); });
    atalho(QKeySequence(Qt::CTRL | Qt::Key_End), [this] { irParaPagina(m_doc->paginas() - 1); });
    atalho(QKeySequence::Print, [this] { imprimir(); });
    atalho(QKeySequence::ZoomIn, [this] { setZoom(m_zoom * 1.2); });
    // Ctrl+= zooms in as well, alongside the standard zoom-in key.
    atalho(QKeySequence(Qt::CTRL | Qt::Key_Equal), [this] { setZoom(m_zoom * 1.2); });
    atalho(QKeySequence::ZoomOut, [this] { setZoom(m_zoom / 1.2); });
    atalho(QKeySequence::Find, [this] {
        m_busca->setFocus();
        m_busca->selectAll();
    });
    atalho(QKeySequence(Qt::Key_F3), [this] { localizarProximo(); });

    resize(980, 760);
    // Lays out the first page before the dialog is shown.
    atualizar();
}

TformVisualizarRelatorio::~TformVisualizarRelatorio() = default;

void TformVisualizarRelatorio::irParaPagina(int pagina)
{
    // Clamped to the document's pages. For example, -1 becomes 0, and with 5 pages 9 becomes 4;
    // with no pages it stays 0.
    pagina = qBound(0, pagina, qMax(0, m_doc->paginas() - 1));
    // Same page: nothing changes and the scroll position is kept.
    if (pagina == m_pagina)
        return;
    m_pagina = pagina;
    // The find mark shows only on the page holding the last occurrence.
    m_folha->marcar(m_ocorrencia && m_ocorrencia->pagina == m_pagina ? m_ocorrencia->r : QRectF());
    atualizar();
    // A new page opens at its top.
    m_area->verticalScrollBar()->setValue(0);
}

bool TformVisualizarRelatorio::localizarProximo()
{
    const QString texto = m_busca->text();
    if (texto.trimmed().isEmpty()) {
        m_busca->setFocus();
        return false;
    }
    // From the last find, or from the top of the page shown.
    Ocorrencia depois;
    if (m_ocorrencia)
        depois = *m_ocorrencia;
    else
        depois.pagina = m_pagina;
    const std::optional<Ocorrencia> achada = m_doc->localizar(texto, depois);
    if (!achada) {
        // With no further match the last occurrence is forgotten, so the next search starts again
        // from the page shown.
        m_ocorrencia.reset();
        m_folha->marcar({});
        m_status->setText(QStringLiteral("O texto \"%1\" não foi encontrado no relatório.").arg(texto));
        return false;
    }
    m_ocorrencia = achada;
    // If the page did not change, irParaPagina returns early, so the mark is set again here.
    irParaPagina(achada->pagina);
    m_folha->marcar(achada->r);
    const QRect r = m_folha->retanguloPx(achada->r);
    // Scrolls so the box's centre is visible, with 40 px of room sideways and 60 px up and down
    // beyond half its size.
    m_area->ensureVisible(r.center().x(), r.center().y(), r.width() / 2 + 40, r.height() / 2 + 60);
    m_status->setText(QStringLiteral("\"%1\" encontrado na página %2.").arg(texto).arg(achada->pagina + 1));
    return true;
}

void TformVisualizarRelatorio::setZoom(double zoom)
{
    // Bounded from 10% to 800%; any manual zoom leaves the fitted modes.
    m_zoom = qBound(0.1, zoom, 8.0);
    m_modo = ModoZoom::Livre;
    atualizar();
}

void TformVisualizarRelatorio::ajustarLargura()
{
    m_modo = ModoZoom::Largura;
    atualizar();
}

void TformVisualizarRelatorio::ajustarPagina()
{
    m_modo = ModoZoom::Pagina;
    atualizar();
}

void TformVisualizarRelatorio::atualizar()
{
    // 100% is the paper's real size on the screen.
    const double pxPorMmReal = logicalDpiX() / 25.4;
    const QSizeF mm = m_doc->tamanhoPagina();
    const int m2 = 2 * PaginaRelatorioWidget::margem;
    const QSize vis = m_area->viewport()->size();
    const int barraV = m_area->verticalScrollBar()->sizeHint().width();
    if (m_modo == ModoZoom::Largura)
        m_zoom = qMax(0.1, (vis.width() - m2 - (m_area->verticalScrollBar()->isVisible() ? 0 : barraV)) / (mm.width() * pxPorMmReal));
    else if (m_modo == ModoZoom::Pagina)
        m_zoom = qMax(0.1, qMin((vis.width() - m2) / (mm.width() * pxPorMmReal), (vis.height() - m2) / (mm.height() * pxPorMmReal)));
    m_folha->mostrar(m_pagina, pxPorMmReal * m_zoom);
    m_rotuloZoom->setText(QStringLiteral("%1%").arg(qRound(m_zoom * 100)));
    // Signals are blocked so setting the number does not call irParaPagina back.
    const QSignalBlocker b(m_numero);
    m_numero->setValue(m_pagina + 1);
}

void TformVisualizarRelatorio::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    // Only the fitted modes follow the window size; a manual zoom stays as it is.
    if (m_modo != ModoZoom::Livre)
        atualizar();
}

bool TformVisualizarRelatorio::eventFilter(QObject* o, QEvent* e)
{
    // The fitted zooms follow the visible area (its size is only known once the window is laid out).
    if (o == m_area->viewport() && e->type() == QEvent::Resize && m_modo != ModoZoom::Livre)
        QMetaObject::invokeMethod(this, [this] { atualizar(); }, Qt::QueuedConnection);
    if (o == m_area->viewport() && e->type() == QEvent::Wheel) {
        auto* w = static_cast<QWheelEvent*>(e);
        if (w->modifiers() & Qt::ControlModifier) {
            // Ctrl+wheel zooms in steps of 1.1, and the event is consumed so the view does not
            // also scroll.
            setZoom(w->angleDelta().y() > 0 ? m_zoom * 1.1 : m_zoom / 1.1);
            return true;
        }
        // Scrolling past the end of a page turns it.
        QScrollBar* sb = m_area->verticalScrollBar();
        // Scrolling down at the bottom goes to the next page, which opens at its top.
        if (w->angleDelta().y() < 0 && sb->value() == sb->maximum() && m_pagina + 1 < m_doc->paginas()) {
            irParaPagina(m_pagina + 1);
            return true;
        }
        if (w->angleDelta().y() > 0 && sb->value() == sb->minimum() && m_pagina > 0) {
            irParaPagina(m_pagina - 1);
            // Scrolling up at the top goes to the previous page and shows its bottom, overriding
            // the jump to the top, so reading flows on.
            sb->setValue(sb->maximum());
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

QPrinter& TformVisualizarRelatorio::impressora()
{
    // Created once per dialog and kept, so choices made in the print and page-setup dialogs carry
    // over between prints.
    if (!m_impressora) {
        m_impressora = std::make_unique<QPrinter>(QPrinter::HighResolution);
        const ModeloRelatorio& m = m_doc->modelo();
        // Paper from the template: its custom size in mm, or its standard page size id.
        m_impressora->setPageSize(m.idPapel == QPageSize::Custom ? QPageSize(m.papel, QPageSize::Millimeter) : QPageSize(m.idPapel));
        m_impressora->setPageOrientation(m.orientacao);
        m_impressora->setDocName(m_doc->titulo());
        m_impressora->setCreator(criadorDocumentos());
    }
    return *m_impressora;
}

bool TformVisualizarRelatorio::imprimirEm(const DocumentoRelatorio& d, QPrinter& impressora, int de, int ate,
    bool* cancelada)
{
    if (cancelada)
        *cancelada = false;
    // An empty document prints nothing and answers false.
    if (d.paginas() == 0)
        return false;
    // Zero or less means from the first page or to the last; numbers past the end are cut to the
    // last page. For example, with 5 pages, 0 and 0 print 1 to 5, and 4 and 9 print 4 to 5.
    de = de <= 0 ? 1 : qMin(de, d.paginas());
    ate = ate <= 0 ? d.paginas() : qMin(ate, d.paginas());
    // Full page: coordinates start at the paper's corner rather than inside the printer margins.
    impressora.setFullPage(true);
    QPainter p;
    if (!p.begin(&impressora))
        return false;
    const QRectF papel = impressora.paperRect(QPrinter::DevicePixel);
    const QSizeF mm = d.tamanhoPagina();
    // Our margins are in the template; a different paper gets the page scaled to fit.
    const double s = qMin(papel.width() / mm.width(), papel.height() / mm.height());
    // One scale for both directions keeps the proportions. For example, a 210 by 297 mm page on
    // 4960 by 7016 device pixels gets about 23.6 px per mm, drawn from the top-left corner.
    const QRectF alvo(0, 0, mm.width() * s, mm.height() * s);
    TarefaLonga tarefa(QStringLiteral("Impressão do relatório"));
    const int total = ate - de + 1;
    for (int i = de - 1; i < ate; ++i) {
        // The progress step counts from 0 within the range, while the text shows real page
        // numbers; a false answer is handled as a cancel.
        if (!tarefa.passo(i - (de - 1), total, QStringLiteral("Imprimindo a página %1 de %2...").arg(i + 1).arg(ate))) {
            // The job is dropped whole, never sent with its pages cut short.
            impressora.abort();
            p.end();
            if (cancelada)
                *cancelada = true;
            return false;
        }
        // A new sheet before every page except the first of the range.
        if (i > de - 1)
            impressora.newPage();
        d.pintarPagina(p, i, alvo);
    }
    // Marks the whole range as done.
    tarefa.passo(total, total);
    // The result is whether ending the painter succeeded, which closes the job.
    return p.end();
}

void TformVisualizarRelatorio::imprimir()
{
    QPrinter& pr = impressora();
    QPrintDialog dlg(&pr, this);
    dlg.setWindowTitle(QStringLiteral("Imprimir relatório"));
    // The dialog's page range is limited to the document's pages, at least 1 to 1.
    dlg.setMinMax(1, qMax(1, m_doc->paginas()));
    dlg.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintCurrentPage
        | QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (dlg.exec() != QDialog::Accepted)
        return;
    int de = 0, ate = 0;
    // Any other range leaves 0 and 0, which imprimirEm reads as the whole document.
    if (pr.printRange() == QPrinter::PageRange) {
        de = pr.fromPage();
        ate = pr.toPage();
    } else if (pr.printRange() == QPrinter::CurrentPage)
        de = ate = m_pagina + 1;
    bool cancelada = false;
    const bool ok = imprimirEm(*m_doc, pr, de, ate, &cancelada);
    if (cancelada)
        m_status->setText(QStringLiteral("Impressão cancelada."));
    else if (!ok)
        mensagem(Icone::Erro, programa().legendaMensagem(), QStringLiteral("Não foi possível imprimir o relatório."));
    else
        m_status->setText(QStringLiteral("Relatório enviado para %1.").arg(pr.printerName().isEmpty() ? pr.outputFileName() : pr.printerName()));
}

void TformVisualizarRelatorio::configurarPagina()
{
    // Changes go to the kept printer, so they apply to the next print.
    QPageSetupDialog dlg(&impressora(), this);
    dlg.setWindowTitle(QStringLiteral("Configurar página"));
    dlg.exec();
}

bool TformVisualizarRelatorio::exportarPara(FormatoExportacao formato)
{
    const QString arquivo = escolherArquivoExportacao(QStringLiteral("Exportar relatório"), m_doc->titulo(),
        extensaoExportacao(formato), filtroExportacao(formato));
    if (arquivo.isEmpty())
        return false;
    const ResultadoExportacao r = exportarComProgresso(formato, *m_doc, arquivo);
    // A cancelled export only notes its message in the status line; a failure gets a message box.
    if (r.cancelado) {
        m_status->setText(r.erro);
        return false;
    }
    if (!r.ok) {
        mensagem(Icone::Erro, programa().legendaMensagem(), r.erro);
        return false;
    }
    // When several files were written, the count and the first one are shown.
    m_status->setText(r.arquivos.size() > 1
            ? QStringLiteral("Relatório exportado em %1 arquivos (%2 ...).").arg(r.arquivos.size()).arg(r.arquivos.first())
            : QStringLiteral("Relatório exportado para %1.").arg(r.arquivos.first()));
    return true;
}

bool TformVisualizarRelatorio::enviarPorEmail()
{
    // A folder per message: the attachment keeps the report's name and outlives this window
    // (the mail program reads it when the message is sent).
    const QString pasta = QDir(QDir::tempPath()).filePath(QStringLiteral("vantri-relatorios/%1")
            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmsszzz"))));
    QString nome = m_doc->titulo();
    // Characters not allowed in file names become spaces and runs of spaces collapse; a title left
    // empty falls back to relatorio.
    nome.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|]")), QStringLiteral(" "));
    nome = nome.simplified();
    const QString arquivo = QDir(pasta).filePath((nome.isEmpty() ? QStringLiteral("relatorio") : nome) + QStringLiteral(".pdf"));
    // mkpath creates missing parent folders too, and succeeds when the folder already exists.
    if (!QDir().mkpath(pasta)) {
        mensagem(Icone::Erro, programa().legendaMensagem(),
            QStringLiteral("Não foi possível criar a pasta \"%1\" para o anexo.").arg(pasta));
        return false;
    }
    const ResultadoExportacao r = exportarComProgresso(FormatoExportacao::Pdf, *m_doc, arquivo);
    if (r.cancelado) {
        m_status->setText(r.erro);
        return false;
    }
    if (!r.ok) {
        mensagem(Icone::Erro, programa().legendaMensagem(), r.erro);
        return false;
    }
    // The mail program is started detached, with the report title as subject and the PDF attached.
    if (!plataforma().sistema->iniciarDestacado(QStringLiteral("xdg-email"),
            {QStringLiteral("--subject"), m_doc->titulo(), QStringLiteral("--attach"), arquivo})) {
        mensagem(Icone::Aviso, programa().legendaMensagem(),
            QStringLiteral("Não foi possível abrir o programa de e-mail (xdg-email). O relatório foi salvo em \"%1\" "
                           "para ser anexado à mão.")
                .arg(arquivo));
        return false;
    }
    m_status->setText(QStringLiteral("Relatório anexado a uma nova mensagem: %1.").arg(arquivo));
    return true;
}

// Reads back the status line's current text.
QString TformVisualizarRelatorio::textoStatus() const { return m_status->text(); }
