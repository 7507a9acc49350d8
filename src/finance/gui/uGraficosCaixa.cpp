/*
 * Shows a dialog that reads cash totals for a date range and draws three Qt charts: money in and
 * out per day, money in and out per payment form, and films rented per day. atualizar checks the
 * range, loads the data into m_dados, and mostrarDados replaces the chart on every tab. imprimir
 * and exportarPng reuse the stored data and render charts off screen through imagemGrafico instead
 * of copying what the views show. criarGrafico is the only place where chart content is built, so
 * the window, the printed report and the PNG show the same chart. Printing and exporting do
 * nothing until a load has succeeded.
 */
#include "finance/gui/uGraficosCaixa.h"

#include "base/Programa.h"
#include "documents/gui/AbrirRelatorios.h"
#include "platform/Plataforma.h"
#include "widgets/AoEnter.h"
#include "widgets/ArquivoExportacao.h"
#include "widgets/CampoData.h"
#include "widgets/DesligarFilhos.h"
#include "widgets/funcaoCamposPadrao.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QDateEdit>
#include <QDateTimeAxis>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QTabWidget>
#include <QValueAxis>
#include <QVBoxLayout>
#include <cmath>

namespace {
// The series colours are fixed, so a series keeps the same colour on every tab, in print and in
// the PNG.
const QColor kCorEntrada(0x2e, 0x7d, 0x32);
const QColor kCorSaida(0xc6, 0x28, 0x28);
const QColor kCorLocacao(0x15, 0x65, 0xc0);
const QColor kCorSaldoInicial(0x9e, 0x9e, 0x9e);
// Up to this many days each day is a pair of bars; longer ranges are drawn as lines over a date axis.
constexpr int kMaxDiasEmBarras = 45;
// Printed charts: drawn at this logical size, they fill the report's 186 x 68 mm boxes.
const QSize kTamanhoImpresso(960, 350);
// Exported PNGs are drawn larger than the printed charts, at 1200 x 600 logical pixels.
const QSize kTamanhoPng(1200, 600);

// The values follow the category order, with one value per day or per payment form.
struct Serie {
    QString nome;
    QColor cor;
    QList<double> valores;
};

// Money in and money out side by side, as both money charts show them.
struct EntradasSaidas {
    Serie entrou{QStringLiteral("Entradas (com juros recebidos)"), kCorEntrada, {}};
    Serie saiu{QStringLiteral("Saídas (com juros pagos)"), kCorSaida, {}};
    Serie iniciais{QStringLiteral("Saldos iniciais (outras formas)"), kCorSaldoInicial, {}};
    bool temIniciais = false;
    // All three lists grow together on each call, so index i points to the same day or form in
    // every series.
    void mais(const ValoresCaixa& v)
    {
        entrou.valores << v.entrou().paraDouble();
        saiu.valores << v.saiu().paraDouble();
        iniciais.valores << v.saldosIniciais.paraDouble();
        // The flag becomes true once any category has a non-zero opening balance, and it stays
        // true.
        temIniciais = temIniciais || !v.saldosIniciais.zero();
    }
    // The opening balances only when the range has some.
    QList<Serie> series() const { return temIniciais ? QList<Serie>{entrou, saiu, iniciais} : QList<Serie>{entrou, saiu}; }
};

QLocale localeBr() { return QLocale(QLocale::Portuguese, QLocale::Brazil); }

// The value axis from zero (or the lowest value) to a round top; money as "R$ 1.200" (cents only
// when the steps are smaller than one real), counts in whole steps.
QValueAxis* eixoValores(const QList<Serie>& series, bool dinheiro)
{
    // Both bounds start at zero, so the axis always includes zero, even when all values are
    // positive.
    double menor = 0, maior = 0;
    for (const Serie& s : series)
        for (double v : s.valores) {
            menor = std::min(menor, v);
            maior = std::max(maior, v);
        }
    auto* a = new QValueAxis;
    if (!dinheiro) {
        // For counts, the step is max(1, ceil(maior / 5)). For example, maior 23 gives step
        // ceil(4.6) = 5 and a range of 0 to 5 × (floor(23 / 5) + 1) = 25. When maior is 0, the
        // step is 1 and the range is 0 to 1.
        const double passo = std::max(1.0, std::ceil(maior / 5.0));
        a->setTickType(QValueAxis::TicksDynamic);
        a->setTickAnchor(0);
        a->setTickInterval(passo);
        a->setRange(0, passo * (std::floor(maior / passo) + 1)); // a step above the tallest bar
        a->setLabelFormat(QStringLiteral("%.0f"));
        return a;
    }
    // When every value is zero, or there are no values, the range is widened to 0 to 1 so the axis
    // still has a span.
    if (maior <= menor)
        maior = menor + 1;
    a->setRange(menor, maior);
    a->applyNiceNumbers();
    // The step is taken from the rounded range. For example, 0 to 1000 with 6 ticks gives 200,
    // which prints without cents; 0 to 1 with 6 ticks gives 0.2, which prints with cents. The
    // max(1, …) avoids a division by zero when there is a single tick.
    const double passo = (a->max() - a->min()) / std::max(1, a->tickCount() - 1);
    a->setLabelFormat(std::abs(passo - std::round(passo)) < 1e-9 ? QStringLiteral("R$ %.0f") : QStringLiteral("R$ %.2f"));
    return a;
}

QChart* novoGrafico(const QString& titulo)
{
    auto* c = new QChart;
    c->setTitle(titulo);
    QFont f = c->titleFont();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() + 1);
    c->setTitleFont(f);
    c->setAnimationOptions(QChart::NoAnimation);
    // The Brazilian locale makes the axis numbers use the comma as the decimal separator.
    c->setLocalizeNumbers(true);
    c->setLocale(localeBr());
    c->legend()->setAlignment(Qt::AlignBottom);
    c->setMargins(QMargins(6, 4, 6, 4));
    return c;
}

// Bars per category (days or forms), one set per series.
void barras(QChart* c, const QStringList& categorias, const QList<Serie>& series, bool dinheiro)
{
    // Each series becomes one bar set. The values in a set line up by index with the categories
    // added to the axis below.
    auto* b = new QBarSeries;
    for (const Serie& s : series) {
        auto* set = new QBarSet(s.nome);
        set->setColor(s.cor);
        set->setBorderColor(s.cor.darker(120));
        for (double v : s.valores)
            set->append(v);
        b->append(set);
    }
    c->addSeries(b);
    auto* x = new QBarCategoryAxis;
    x->append(categorias);
    // Whole names ("CARTÃO DE CRÉDITO" and "CARTÃO DE DÉBITO" must not both read "CARTÃO DE..."),
    // slanted when many share the width.
    x->setTruncateLabels(false);
    // More than 16 categories get vertical labels, 5 to 16 get labels slanted by 30 degrees, and
    // up to 4 stay horizontal.
    if (categorias.size() > 16)
        x->setLabelsAngle(-90);
    else if (categorias.size() > 4)
        x->setLabelsAngle(-30);
    // The axis must be added to the chart before the series is attached to it.
    c->addAxis(x, Qt::AlignBottom);
    b->attachAxis(x);
    QValueAxis* y = eixoValores(series, dinheiro);
    c->addAxis(y, Qt::AlignLeft);
    b->attachAxis(y);
}

// One value per day: bars for short ranges, lines over a dd/MM date axis for long ones.
void porDia(QChart* c, const QList<QDate>& dias, const QList<Serie>& series, bool dinheiro)
{
    // For example, a 45-day range is drawn as bars and a 46-day range as lines.
    if (dias.size() <= kMaxDiasEmBarras) {
        QStringList categorias;
        for (const QDate& d : dias)
            categorias << d.toString(QStringLiteral("dd/MM"));
        barras(c, categorias, series, dinheiro);
        return;
    }
    auto* x = new QDateTimeAxis;
    x->setFormat(QStringLiteral("dd/MM"));
    // This branch runs only for more than 45 days, so the tick count is always 13 here.
    x->setTickCount(std::min(13, int(dias.size())));
    x->setRange(dias.first().startOfDay(), dias.last().startOfDay());
    c->addAxis(x, Qt::AlignBottom);
    QValueAxis* y = eixoValores(series, dinheiro);
    c->addAxis(y, Qt::AlignLeft);
    for (const Serie& s : series) {
        auto* l = new QLineSeries;
        l->setName(s.nome);
        QPen p(s.cor);
        p.setWidthF(2);
        l->setPen(p);
        for (int i = 0; i < dias.size(); ++i)
            l->append(double(dias.at(i).startOfDay().toMSecsSinceEpoch()), s.valores.value(i));
        c->addSeries(l);
        l->attachAxis(x);
        l->attachAxis(y);
    }
}

QChart* criarGrafico(const GraficosCaixa& d, TformGraficosCaixa::Grafico g)
{
    QChart* c = novoGrafico(TformGraficosCaixa::tituloGrafico(g) + QStringLiteral(" (")
        + TformGraficosCaixa::textoPeriodo(d.inicio, d.fim) + QLatin1Char(')'));
    switch (g) {
    case TformGraficosCaixa::PorDia: {
        QList<QDate> dias;
        EntradasSaidas es;
        for (const CaixaDia& dia : d.dias) {
            dias << dia.dia;
            es.mais(dia.valores);
        }
        porDia(c, dias, es.series(), true);
        break;
    }
    case TformGraficosCaixa::PorForma: {
        QStringList formas;
        EntradasSaidas es;
        for (const CaixaForma& f : d.formas) {
            formas << f.forma;
            es.mais(f.valores);
        }
        // A range with no entries still gets one placeholder category with default values, so the
        // chart keeps its axes and legend.
        if (formas.isEmpty()) {
            formas << QStringLiteral("Nenhum lançamento no período");
            es.mais({});
        }
        barras(c, formas, es.series(), true);
        break;
    }
    case TformGraficosCaixa::Locacoes: {
        QList<QDate> dias;
        Serie filmes{QStringLiteral("Filmes locados"), kCorLocacao, {}};
        for (const LocacoesDia& dia : d.locacoes) {
            dias << dia.dia;
            filmes.valores << dia.filmes;
        }
        // The films series uses the count axis, with whole steps and no money format.
        porDia(c, dias, {filmes}, false);
        break;
    }
    }
    return c;
}

// The image is encoded as PNG in memory, so it can travel as a report field value.
QByteArray png(const QImage& img)
{
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");
    return bytes;
}
} // namespace

QString TformGraficosCaixa::tituloGrafico(Grafico g)
{
    switch (g) {
    case PorDia:
        return QStringLiteral("Entradas e saídas por dia");
    case PorForma:
        return QStringLiteral("Entradas e saídas por forma de pagamento");
    case Locacoes:
        return QStringLiteral("Filmes locados por dia");
    }
    return QString();
}

QString TformGraficosCaixa::textoPeriodo(const QDate& inicio, const QDate& fim)
{
    return inicio.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" a ") + fim.toString(QStringLiteral("dd/MM/yyyy"));
}

QImage TformGraficosCaixa::imagemGrafico(const GraficosCaixa& d, Grafico g, const QSize& tamanho)
{
    // The scene owns the chart and lays it out at once; no window is shown.
    QGraphicsScene cena;
    QChart* c = criarGrafico(d, g);
    cena.addItem(c);
    const QRectF area(QPointF(0, 0), QSizeF(tamanho));
    c->setGeometry(area);
    // Activating the layout places the plot area, axes and legend before the first paint.
    if (c->layout())
        c->layout()->activate();
    // The image has twice the logical size in device pixels. For example, 960 x 350 becomes 1920 x
    // 700, so text and lines stay sharp when the report scales the picture down.
    constexpr qreal escala = 2;
    QImage img(tamanho * escala, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(escala);
    // The premultiplied ARGB image is filled with white first, so areas the chart does not paint
    // come out white.
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    cena.render(&p, area, area);
    p.end();
    return img;
}

TformGraficosCaixa::TformGraficosCaixa(const QDate& inicio, const QDate& fim, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("formGraficosCaixa"));
    setWindowTitle(QStringLiteral(".:: Gráficos do Caixa ::."));

    auto* filtro = new QGroupBox(QStringLiteral("Período"), this);
    datainicial = novoCampoData(filtro, "datainicial");
    datafinal = novoCampoData(filtro, "datafinal");
    datainicial->setDate(inicio);
    datafinal->setDate(fim);
    bntAtualizar = new QPushButton(QStringLiteral("&Atualizar"), filtro);
    bntAtualizar->setObjectName(QStringLiteral("bntAtualizar"));
    auto* lf = new QHBoxLayout(filtro);
    lf->addWidget(datainicial);
    lf->addWidget(new QLabel(QStringLiteral("até"), filtro));
    lf->addWidget(datafinal);
    lf->addSpacing(8);
    lf->addWidget(bntAtualizar);
    lf->addStretch(1);

    abas = new QTabWidget(this);
    abas->setObjectName(QStringLiteral("abas"));
    // The tab index equals the Grafico value. exportarPng and mostrarDados rely on this to turn an
    // index back into a chart.
    for (int i = 0; i < quantidadeGraficos; ++i) {
        m_views[i] = new QChartView(abas);
        m_views[i]->setRenderHint(QPainter::Antialiasing);
        m_views[i]->setFocusPolicy(Qt::NoFocus);
        abas->addTab(m_views[i], tituloGrafico(Grafico(i)));
    }

    resumo = new QLabel(this);
    resumo->setObjectName(QStringLiteral("resumo"));
    resumo->setTextInteractionFlags(Qt::TextSelectableByMouse);

    bntImprimir = new QPushButton(QStringLiteral("&Imprimir..."), this);
    bntImprimir->setObjectName(QStringLiteral("bntImprimir"));
    bntExportar = new QPushButton(QStringLiteral("E&xportar PNG..."), this);
    bntExportar->setObjectName(QStringLiteral("bntExportar"));
    bntFechar = new QPushButton(QStringLiteral("&Fechar"), this);
    bntFechar->setObjectName(QStringLiteral("bntFechar"));
    auto* barra = new QHBoxLayout;
    barra->addWidget(resumo, 1);
    barra->addWidget(bntImprimir);
    barra->addWidget(bntExportar);
    barra->addWidget(bntFechar);
    // Without autoDefault, pressing Enter in a field does not click one of these buttons.
    for (QPushButton* b : {bntAtualizar, bntImprimir, bntExportar, bntFechar})
        b->setAutoDefault(false);

    auto* l = new QVBoxLayout(this);
    l->addWidget(filtro);
    l->addWidget(abas, 1);
    l->addLayout(barra);

    AplicarEventosPadrao(this, true);
    // Enter in the end date redraws instead of moving on (this filter runs before the colours').
    aoEnter(datafinal, [this] { atualizar(); });
    connect(bntAtualizar, &QPushButton::clicked, this, &TformGraficosCaixa::atualizar);
    connect(bntImprimir, &QPushButton::clicked, this, &TformGraficosCaixa::imprimir);
    connect(bntExportar, &QPushButton::clicked, this, &TformGraficosCaixa::exportarPng);
    connect(bntFechar, &QPushButton::clicked, this, &QDialog::reject);
    resize(980, 600);
    datainicial->setFocus();
    // The first load runs from the constructor. If it fails, m_dados stays empty and the print and
    // export buttons do nothing.
    atualizar();
}

TformGraficosCaixa::~TformGraficosCaixa()
{
    desligarFilhos(this);
}

bool TformGraficosCaixa::atualizar()
{
    const QDate inicio = datainicial->date(), fim = datafinal->date();
    // A non-empty text from validarPeriodoGraficos means the range was rejected. The text is shown
    // to the user as it is.
    const QString invalido = validarPeriodoGraficos(inicio, fim);
    if (!invalido.isEmpty()) {
        datainicial->setFocus();
        mensagem(Icone::Aviso, programa().legendaMensagem(), invalido);
        return false;
    }
    QString erro;
    auto d = graficosCaixa(inicio, fim, &erro);
    if (!d) {
        mensagem(Icone::Erro, programa().legendaMensagem(),
            textoErroTecnico(QStringLiteral("Não foi possível ler os valores do caixa para os gráficos."), erro));
        return false;
    }
    // m_dados is replaced only after a successful load, so a failed refresh leaves the previous
    // charts and data in place.
    m_dados = std::move(d);
    mostrarDados();
    return true;
}

void TformGraficosCaixa::mostrarDados()
{
    const GraficosCaixa& d = *m_dados;
    for (int i = 0; i < quantidadeGraficos; ++i) {
        QChart* velho = m_views[i]->chart();
        m_views[i]->setChart(criarGrafico(d, Grafico(i)));
        delete velho; // the view gives up the old chart without deleting it
    }
    // The balance shown is money in minus money out. Opening balances are added to the label only
    // when they are not zero.
    const ValoresCaixa t = d.total();
    resumo->setText(QStringLiteral("Entradas: %1   Saídas: %2   Saldo: %3   Filmes locados: %4")
                        .arg(t.entrou().moeda(), t.saiu().moeda(), (t.entrou() - t.saiu()).moeda())
                        .arg(d.totalLocacoes())
        + (t.saldosIniciais.zero() ? QString() : QStringLiteral("   Saldos iniciais: ") + t.saldosIniciais.moeda()));
}

void TformGraficosCaixa::imprimir()
{
    if (!m_dados)
        return;
    const GraficosCaixa& d = *m_dados;
    const ValoresCaixa t = d.total();
    const QString periodo = textoPeriodo(d.inicio, d.fim);
    // Each chart becomes one report row, and every row carries the same totals, so the template
    // can print them next to any chart.
    QList<QVariantList> linhas;
    for (int i = 0; i < quantidadeGraficos; ++i)
        linhas << QVariantList{tituloGrafico(Grafico(i)), periodo, png(imagemGrafico(d, Grafico(i), kTamanhoImpresso)),
            t.entrou().paraBanco(), t.saiu().paraBanco(), (t.entrou() - t.saiu()).paraBanco(), d.totalLocacoes()};
    // The field names follow the same order as the values in each QVariantList row.
    abrirRelatorioModuloLinhas(QStringLiteral("graficos\\CaixaGraficos.fr3"), this, QStringLiteral("CaixaGraficos"),
        {QStringLiteral("TITULO"), QStringLiteral("PERIODO"), QStringLiteral("GRAFICO"), QStringLiteral("ENTRADAS"),
            QStringLiteral("SAIDAS"), QStringLiteral("SALDO"), QStringLiteral("FILMES")},
        linhas);
}

bool TformGraficosCaixa::exportarPng()
{
    if (!m_dados)
        return false;
    const Grafico g = Grafico(abas->currentIndex());
    // The suggested file name is the chart title followed by the range, with the dates in
    // yyyy-MM-dd format.
    const QString arquivo = escolherArquivoExportacao(QStringLiteral("Exportar gráfico"),
        tituloGrafico(g) + QLatin1Char(' ') + m_dados->inicio.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" a ")
            + m_dados->fim.toString(QStringLiteral("yyyy-MM-dd")),
        QStringLiteral("png"), QStringLiteral("Imagem PNG (*.png)"));
    if (arquivo.isEmpty())
        return false;
    // Written aside and put in place at the end: a failure leaves an older file as it was.
    QSaveFile f(arquivo);
    // The checks short-circuit, so commit runs only after the file opened and the image was saved.
    // If any step fails, nothing is committed.
    const bool ok = f.open(QIODevice::WriteOnly) && imagemGrafico(*m_dados, g, kTamanhoPng).save(&f, "PNG") && f.commit();
    if (!ok) {
        mensagem(Icone::Erro, programa().legendaMensagem(),
            textoErroTecnico(QStringLiteral("Não foi possível salvar o gráfico."), f.errorString()));
        return false;
    }
    mensagem(Icone::Informacao, programa().legendaMensagem(), QStringLiteral("Gráfico salvo em %1.").arg(arquivo));
    return true;
}

void abrirGraficosCaixa(const QDate& inicio, const QDate& fim, QWidget* pai)
{
    // The window lives on the stack and is destroyed as soon as the modal exec returns.
    TformGraficosCaixa janela(inicio, fim, pai);
    janela.exec();
}
