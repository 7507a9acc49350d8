/*
 * Runs the thermal print dialog, with a column slider and margin combo that stay hidden until the
 * adjust-columns action, a read-only preview, and a footer naming the target printer. exec() first
 * restores the settings stored for OrigemID, and in automatic mode tries to print at once. Column
 * and margin changes rebuild the preview through gerarPreVisualizacao, and the printed text is
 * taken from that preview. m_carregando marks a settings load in progress: it keeps the preview
 * idle and makes escolherImpressora update the fields itself instead of reloading. done() stores
 * the column count and window position on every close.
 */
#include "documents/gui/uImpressaoTermica.h"

#include "documents/TextoTermico.h"
#include "platform/Plataforma.h"
#include "widgets/DesligarFilhos.h"
#include "widgets/funcaoPosicoesFormulario.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

namespace {
// Footer text used while no stored printer matches the system's list; impressoraEscolhida() is
// then empty.
const QString kSemImpressora = QStringLiteral("  Arquivo será impresso na impressora padrão.");
}

TformImpressaoTermica::TformImpressaoTermica(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("formImpressaoTermica"));
    setWindowTitle(QStringLiteral(".:: Impressão Térmica ::."));
    resize(460, 600);

    auto* barra = new QMenuBar(this);
    QMenu* menuConfig = barra->addMenu(QStringLiteral("Configurações"));
    acEscolherImpressoraPadrao = menuConfig->addAction(QStringLiteral("Escolher Impressora Padrão..."));
    acEscolherFontePadrao = menuConfig->addAction(QStringLiteral("Escolher Fonte Padrão..."));
    acAjustarColunas = menuConfig->addAction(QStringLiteral("Ajustar Número de Colunas..."));
    acTrocarImpressora = barra->addAction(QStringLiteral("Trocar Impressora"));

    auto* l = new QVBoxLayout(this);
    l->setMenuBar(barra);

    GroupBoxConfiguracoes = new QGroupBox(QStringLiteral("Configurações de Impressão"), this);
    GroupBoxConfiguracoes->setObjectName(QStringLiteral("GroupBoxConfiguracoes"));
    auto* lc = new QVBoxLayout(GroupBoxConfiguracoes);
    TrackBarColunas = new QSlider(Qt::Horizontal, GroupBoxConfiguracoes);
    TrackBarColunas->setObjectName(QStringLiteral("TrackBarColunas"));
    // carregarConfiguracoes later moves the slider to the stored column count.
    TrackBarColunas->setRange(kColunasTermicasMinimo, kColunasTermicasMaximo);
    TrackBarColunas->setValue(kColunasTermicasPadrao);
    TrackBarColunas->setTickPosition(QSlider::TicksBelow);
    TrackBarColunas->setTickInterval(5);
    lc->addWidget(TrackBarColunas);
    auto* lb = new QHBoxLayout;
    bntAjustarFonte = new QPushButton(QStringLiteral("Ajustar Fonte"), GroupBoxConfiguracoes);
    bntAjustarFonte->setObjectName(QStringLiteral("bntAjustarFonte"));
    bntEscolherImpressora = new QPushButton(QStringLiteral("Escolher Impressora"), GroupBoxConfiguracoes);
    bntEscolherImpressora->setObjectName(QStringLiteral("bntEscolherImpressora"));
    lb->addWidget(bntAjustarFonte);
    lb->addWidget(bntEscolherImpressora);
    lb->addStretch();
    lb->addWidget(new QLabel(QStringLiteral("Margens à Esquerda:"), GroupBoxConfiguracoes));
    comboMargens = new QComboBox(GroupBoxConfiguracoes);
    comboMargens->setObjectName(QStringLiteral("comboMargens"));
    // The item index is the number of left-margin spaces, 0 to 5; margensMudaram stores that index
    // and aplicarMargensTermicas receives it.
    comboMargens->addItems({QStringLiteral("Nenhuma"), QStringLiteral("1 Espaço"), QStringLiteral("2 Espaços"),
        QStringLiteral("3 Espaços"), QStringLiteral("4 Espaços"), QStringLiteral("5 Espaços")});
    lb->addWidget(comboMargens);
    lc->addLayout(lb);
    // Shown only by mostrarConfiguracoes, from the adjust-columns menu action.
    GroupBoxConfiguracoes->setVisible(false);
    l->addWidget(GroupBoxConfiguracoes);

    GroupBoxPreVisualizacao = new QGroupBox(QStringLiteral("Pré-Visualização"), this);
    GroupBoxPreVisualizacao->setObjectName(QStringLiteral("GroupBoxPreVisualizacao"));
    auto* lp = new QVBoxLayout(GroupBoxPreVisualizacao);
    memo1 = new QPlainTextEdit(GroupBoxPreVisualizacao);
    memo1->setObjectName(QStringLiteral("memo1"));
    // Without wrapping, a line wider than the box scrolls sideways instead of being split across
    // two preview lines.
    memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Selectable but not editable: the preview's text is exactly what imprimir sends, so the clerk
    // can copy it but not change the job.
    memo1->setReadOnly(true);
    memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QPalette pm = memo1->palette();
    pm.setColor(QPalette::Base, QColor(255, 255, 225));
    memo1->setPalette(pm);
    lp->addWidget(memo1);
    l->addWidget(GroupBoxPreVisualizacao, 1);

    auto* rodape = new QHBoxLayout;
    lbimpressora = new QLabel(kSemImpressora, this);
    lbimpressora->setObjectName(QStringLiteral("lbimpressora"));
    bntFechar = new QPushButton(QStringLiteral("Fechar [ESC]"), this);
    bntFechar->setObjectName(QStringLiteral("bntFechar"));
    bntImprimir = new QPushButton(QStringLiteral("Imprimir [F6]"), this);
    bntImprimir->setObjectName(QStringLiteral("bntImprimir"));
    // With autoDefault off, Return does not click the focused button; eventFilter turns Return,
    // Enter and F6 into a print instead.
    for (QPushButton* b : {bntAjustarFonte, bntEscolherImpressora, bntFechar, bntImprimir})
        b->setAutoDefault(false);
    rodape->addWidget(lbimpressora, 1);
    rodape->addWidget(bntFechar);
    rodape->addWidget(bntImprimir);
    l->addLayout(rodape);

    // A fixed-width font keeps the columns aligned; carregarConfiguracoes replaces it with the
    // stored font when there is one.
    m_fonte = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    m_fonte.setPointSize(9);
    memo1->setFont(m_fonte);

    connect(TrackBarColunas, &QSlider::valueChanged, this, &TformImpressaoTermica::colunasMudaram);
    connect(comboMargens, &QComboBox::currentIndexChanged, this, &TformImpressaoTermica::margensMudaram);
    connect(bntAjustarFonte, &QPushButton::clicked, this, &TformImpressaoTermica::escolherFonte);
    connect(acEscolherFontePadrao, &QAction::triggered, this, &TformImpressaoTermica::escolherFonte);
    connect(bntEscolherImpressora, &QPushButton::clicked, this, &TformImpressaoTermica::escolherImpressora);
    connect(acEscolherImpressoraPadrao, &QAction::triggered, this, &TformImpressaoTermica::escolherImpressora);
    connect(acTrocarImpressora, &QAction::triggered, this, &TformImpressaoTermica::escolherImpressora);
    connect(acAjustarColunas, &QAction::triggered, this, &TformImpressaoTermica::mostrarConfiguracoes);
    connect(bntFechar, &QPushButton::clicked, this, &QDialog::reject);
    // A print started by the button closes the window on success through accept(), like the keys.
    connect(bntImprimir, &QPushButton::clicked, this, [this] { imprimir(); });

    // The filter goes on the dialog and on each child existing now, so the print keys work
    // whichever of these widgets has the focus; a child created later is not covered.
    installEventFilter(this);
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    // Restores the stored geometry; done() writes it back.
    funcaoPosicoesFormularioLer(this);
}

TformImpressaoTermica::~TformImpressaoTermica() { desligarFilhos(this); }

int TformImpressaoTermica::exec()
{
    // Loads first so that an automatic print already uses the stored printer and font; this load
    // may itself open the printer chooser.
    carregarConfiguracoes();
    // On success imprimir() calls accept(), which goes through done() and sets result(), so exec
    // returns Accepted without showing the window; a failed job has already shown its error and
    // the window then opens normally.
    if (lerConfigImpressaoTermica(OrigemID).automatico && imprimir())
        return result();
    return QDialog::exec();
}

void TformImpressaoTermica::done(int r)
{
    // Runs on accept, reject and Esc alike, so the column count is kept even when nothing was
    // printed.
    gravarColunasTermicas(OrigemID, tamanhoColunaImpressao);
    funcaoPosicoesFormularioGravar(this);
    QDialog::done(r);
}

QString TformImpressaoTermica::impressoraEscolhida() const { return m_nomeImpressora; }

void TformImpressaoTermica::aplicarFonte(const QFont& f)
{
    m_fonte = f;
    memo1->setFont(f);
}

void TformImpressaoTermica::carregarConfiguracoes()
{
    // With the flag set, the escolherImpressora call below fills the fields directly instead of
    // calling carregarConfiguracoes again, which would recurse.
    m_carregando = true;
    const ConfigImpressaoTermica c = lerConfigImpressaoTermica(OrigemID);
    const QStringList lista = plataforma().impressao->impressoras();
    // The stored choice is matched against the current printer list, so the index found is valid
    // for lista.
    if (const auto i = impressoraTermicaGuardada(c, lista)) {
        impressorapadrao = *i;
        m_nomeImpressora = lista[*i];
        lbimpressora->setText(QStringLiteral("Impressão sairá em: ") + impressoraEscolhida());
    } else {
        // Asked once per opening; a cancel prints on the system's default printer.
        impressorapadrao = -1;
        m_nomeImpressora.clear();
        lbimpressora->setText(kSemImpressora);
        escolherImpressora();
    }
    if (c.fonte)
        aplicarFonte(*c.fonte);
    if (c.margens) {
        // Blocked so that margensMudaram neither writes the margin back to the settings nor builds
        // the preview mid-load.
        const QSignalBlocker b(comboMargens);
        comboMargens->setCurrentIndex(*c.margens);
    }
    {
        const QSignalBlocker b(TrackBarColunas);
        TrackBarColunas->setValue(c.colunas);
    }
    m_carregando = false;
    // Called once, after the flag is cleared; reading value() back instead of c.colunas gives the
    // count as the slider holds it, since QSlider clamps a stored value outside its range.
    colunasMudaram(TrackBarColunas->value());
}

void TformImpressaoTermica::colunasMudaram(int valor)
{
    // This is the count that done() stores and that funcaoGerarTexto receives.
    tamanhoColunaImpressao = valor;
    GroupBoxPreVisualizacao->setTitle(QStringLiteral("Pré-visualização da impressão com %1 colunas.").arg(valor));
    gerarPreVisualizacao();
}

void TformImpressaoTermica::margensMudaram(int indice)
{
    // The margin is stored at each change, while the columns are stored only at close.
    gravarMargensTermicas(OrigemID, indice);
    gerarPreVisualizacao();
}

void TformImpressaoTermica::gerarPreVisualizacao()
{
    if (m_carregando)
        return;
    // Direct text wins when it has anything besides whitespace and is only given margins;
    // otherwise the generator lays the text out again for the current column count. With neither,
    // the preview is empty.
    QString texto = textoSimplesDireto;
    if (texto.trimmed().isEmpty())
        texto = funcaoGerarTexto ? funcaoGerarTexto(tamanhoColunaImpressao, tipoImpressao) : QString();
    memo1->setPlainText(aplicarMargensTermicas(texto, comboMargens->currentIndex()));
}

bool TformImpressaoTermica::imprimir()
{
    QString erro;
    const QString texto = QStringLiteral(" ") + memo1->toPlainText() + QLatin1Char('\n');
    // An empty printer name sends the job to the system's default printer.
    if (!plataforma().impressao->imprimirTexto(impressoraEscolhida(), m_fonte, texto, &erro)) {
        mensagem(Icone::Erro, QStringLiteral("Mensagem"),
            textoErroTecnico(QStringLiteral("Não foi possível imprimir. Verifique a impressora e tente novamente."), erro));
        // The window stays open, so exec() shows it after a failed automatic print.
        return false;
    }
    accept();
    return true;
}

void TformImpressaoTermica::escolherImpressora()
{
    const auto escolhida = plataforma().impressao->escolherImpressora(impressoraEscolhida());
    // A cancelled chooser changes nothing.
    if (!escolhida)
        return;
    // indexOf gives -1 when the name is not in the list; the name is stored along with it.
    const int indice = int(plataforma().impressao->impressoras().indexOf(*escolhida));
    gravarImpressoraTermica(OrigemID, indice, *escolhida);
    if (m_carregando) {
        impressorapadrao = indice;
        m_nomeImpressora = *escolhida;
        lbimpressora->setText(QStringLiteral("Impressão sairá em: ") + *escolhida);
    } else {
        // Outside a load, everything is read back from the settings just written, so the label,
        // the font and the preview follow the stored state.
        carregarConfiguracoes();
    }
}

void TformImpressaoTermica::escolherFonte()
{
    const auto f = plataforma().impressao->escolherFonte(m_fonte, 3, 16);
    if (!f)
        return;
    aplicarFonte(*f);
    // The font is stored as soon as it is chosen.
    gravarFonteTermica(OrigemID, *f);
}

void TformImpressaoTermica::mostrarConfiguracoes()
{
    GroupBoxConfiguracoes->setVisible(true);
    // The focus goes to the slider so the arrow keys change the columns right away.
    TrackBarColunas->setFocus();
}

bool TformImpressaoTermica::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        // These keys print from any filtered widget and are consumed; Esc passes through to
        // QDialog, which rejects, and the close path runs through done().
        if (k == Qt::Key_F6 || k == Qt::Key_Return || k == Qt::Key_Enter) {
            imprimir();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}
