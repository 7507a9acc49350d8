/*
 * Browses receivable or payable instalments, depending on the TabelaParcelas given to the
 * constructor. entrada picks the object names, columns, labels, permission and the actions the
 * buttons open, and the filters and menus are shared. The searches build a FiltroReceber and go
 * through carregar, which asks consultaLista for the first 200 rows. Scrolling to the bottom
 * raises the limit by 1000 and recarregar reruns the stored filter. The status boxes act as one
 * choice plus Todas. Reports and printed documents borrow formBanco's shared qReceber or qPagar
 * query through comCompartilhado, which puts its SQL back afterwards.
 */
#include "finance/gui/uModuloReceber.h"

#include "documents/gui/AbrirRecibos.h"
#include "finance/gui/AbrirPagar.h"
#include "finance/gui/AbrirReceber.h"
#include "finance/gui/AbrirReceberLista.h"
#include "finance/gui/ReceberGui.h"

#include "base/Programa.h"
#include "db/Conexao.h"
#include "db/Dataset.h"
#include "db/TformBanco.h"
#include "db/funcaoConfig.h"
#include "documents/gui/AbrirRelatorios.h"
#include "platform/Ganchos.h"
#include "platform/Plataforma.h"
#include "security/funcaoVerificarPermissao.h"
#include "widgets/CampoData.h"
#include "widgets/DesligarFilhos.h"
#include "widgets/GradeDataset.h"
#include "widgets/PersistenciaJanela.h"
#include "widgets/funcaoCamposPadrao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// A screenful first; more rows as the clerk scrolls to the end.
constexpr int kPrimeiraLeva = 200;
// Example: a full first batch of 200 rows, scrolled to the end, asks for 1200; the next full
// scroll asks for 2200.
constexpr int kProximaLeva = 1000;

const QString kMensagem = QStringLiteral("Mensagem");
// Row backgrounds per SituacaoParcela, also used for the legend boxes in the button bar so the two
// always match.
const QColor kRecebida(213, 255, 213);
const QColor kEmDias(255, 231, 185);
const QColor kAtrasada(255, 191, 191);

QString textoNenhumResultado() { return QStringLiteral("Nenhum resultado foi encontrado. Reveja os critérios da sua busca!"); }

// Colours each row from situacaoParcela of its total, received amount and due date against today's
// date. It reads straight from the Dataset by row, so it follows the list after every reload.
class DelegadoReceber final : public QStyledItemDelegate {
public:
    DelegadoReceber(Dataset* d, const TabelaParcelas& tab, QObject* pai) : QStyledItemDelegate(pai), m_d(d), m_tab(tab) {}

protected:
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override
    {
        QStyledItemDelegate::initStyleOption(o, i);
        // m_tab.col and m_tab.recebido name the columns for this table's side, which lets the one
        // delegate serve receivables and payables.
        const SituacaoParcela s = situacaoParcela(Dinheiro::doBanco(m_d->valor(i.row(), m_tab.col(QStringLiteral("VR_TOTAL")))),
            m_d->valor(i.row(), m_tab.recebido), m_d->valor(i.row(), m_tab.col(QStringLiteral("DT_VENCIMENTO"))).toDate(),
            QDate::currentDate());
        // Anything neither Recebida nor EmDias falls to the overdue colour.
        o->backgroundBrush = s == SituacaoParcela::Recebida ? kRecebida : s == SituacaoParcela::EmDias ? kEmDias : kAtrasada;
        // Set on each item as well as on the view, so the selection reads as black text on bright
        // blue over the status colours.
        o->palette.setColor(QPalette::Highlight, QColor(0, 128, 255));
        o->palette.setColor(QPalette::HighlightedText, Qt::black);
    }

private:
    Dataset* m_d;
    // Holds a reference to the table description, not a copy of it.
    const TabelaParcelas& m_tab;
};

// A read-only, unfocusable line edit used as a coloured legend chip; the Base palette role is the
// edit's background.
QLineEdit* legenda(QWidget* pai, const char* nome, const char* texto, const QColor& cor)
{
    auto* e = new QLineEdit(QString::fromUtf8(texto), pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setMaximumWidth(90);
    QPalette p = e->palette();
    p.setColor(QPalette::Base, cor);
    e->setPalette(p);
    return e;
}

// Column formats and headings for the payables list; unlike the receivables set it has no employee
// or commission column.
void configurarListaPagar(Dataset* d)
{
    d->setSomenteLeitura(true);
    d->setFormato(QStringLiteral("PAG_CODIGO"), Formato::Codigo, 5);
    for (const char* c : {"PAG_DT_EMISSAO", "PAG_DT_VENCIMENTO", "PAG_DT_PAGAMENTO"})
        d->setFormato(QString::fromLatin1(c), Formato::Data);
    for (const char* c : {"PAG_HR_EMISSAO", "PAG_HR_PAGAMENTO"})
        d->setFormato(QString::fromLatin1(c), Formato::Hora);
    for (const char* c : {"PAG_VR_CUSTO", "PAG_VR_TOTAL", "PAG_VR_PAGO"})
        d->setFormato(QString::fromLatin1(c), Formato::Moeda);
    const struct {
        const char* campo;
        const char* rotulo;
    } rotulos[] = {
        {"PAG_CODIGO", "Código"}, {"PAG_CONTA", "Conta"}, {"PAG_PARCELA", "Parc."}, {"PAG_DOCUMENTO", "Documento"},
        {"FORNECEDORNOME", "Nome do Fornecedor"}, {"PAG_DT_EMISSAO", "Dt. Emissão"}, {"PAG_HR_EMISSAO", "Hr. Emissão"},
        {"PAG_DT_VENCIMENTO", "Dt. Vencimento"}, {"PAG_DT_PAGAMENTO", "Dt. Pagamento"},
        {"PAG_HR_PAGAMENTO", "Hr. Pagamento"}, {"PAG_VR_CUSTO", "Vr. de Custo"}, {"PAG_VR_TOTAL", "Vr. Total"},
        {"PAG_VR_PAGO", "Vr. Pago"},
    };
    for (const auto& r : rotulos)
        d->setRotulo(QString::fromLatin1(r.campo), QString::fromUtf8(r.rotulo));
}

// Column formats and headings for the receivables list, including the employee name and commission
// columns.
void configurarLista(Dataset* d)
{
    d->setSomenteLeitura(true);
    d->setFormato(QStringLiteral("REC_CODIGO"), Formato::Codigo, 5);
    d->setFormato(QStringLiteral("REC_FUNCIONARIO"), Formato::Codigo, 3);
    d->setFormato(QStringLiteral("REC_DT_EMISSAO"), Formato::Data);
    d->setFormato(QStringLiteral("REC_DT_VENCIMENTO"), Formato::Data);
    d->setFormato(QStringLiteral("REC_DT_RECEBIMENTO"), Formato::Data);
    d->setFormato(QStringLiteral("REC_HR_EMISSAO"), Formato::Hora);
    d->setFormato(QStringLiteral("REC_HR_RECEBIMENTO"), Formato::Hora);
    for (const char* c : {"REC_VR_CUSTO", "REC_VR_TOTAL", "REC_VR_RECEBIDO", "REC_COMISSAO"})
        d->setFormato(QString::fromLatin1(c), Formato::Moeda);
    const struct {
        const char* campo;
        const char* rotulo;
    } rotulos[] = {
        {"REC_CODIGO", "Código"}, {"REC_CONTA", "Conta"}, {"REC_PARCELA", "Parcela"}, {"REC_DOCUMENTO", "Documento"},
        {"CLIENTENOME", "Cliente"}, {"REC_DT_EMISSAO", "Dt. Emissão"}, {"REC_HR_EMISSAO", "Hr. Emissão"},
        {"REC_DT_VENCIMENTO", "Dt. Vencimento"}, {"REC_DT_RECEBIMENTO", "Dt. Recebimento"},
        {"REC_HR_RECEBIMENTO", "Hr. Recebimento"}, {"REC_VR_CUSTO", "Vr. Custo"}, {"REC_VR_TOTAL", "Vr. Total   "},
        {"REC_VR_RECEBIDO", "Vr. Recebido"}, {"FUNCIONARIONOME", "Funcionário"}, {"REC_COMISSAO", "Comissão"},
    };
    for (const auto& r : rotulos)
        d->setRotulo(QString::fromLatin1(r.campo), QString::fromUtf8(r.rotulo));
}

// Null when formBanco() gives nothing; comCompartilhado then does nothing.
Dataset* qCompartilhado(const TabelaParcelas& tab)
{
    return formBanco() ? (tab.entrada ? formBanco()->qReceber : formBanco()->qPagar) : nullptr;
}

// Report file for each document kind; the empty string is reached only by a value outside the
// three cases.
QString arquivoDocumento(TformModuloReceber::Documento d)
{
    switch (d) {
    case TformModuloReceber::Documento::Duplicata: return QStringLiteral("relatorios\\modulo\\documentos\\Duplicata.fr3");
    case TformModuloReceber::Documento::Carne: return QStringLiteral("relatorios\\modulo\\documentos\\Carnes.fr3");
    case TformModuloReceber::Documento::Promissoria: return QStringLiteral("relatorios\\modulo\\documentos\\Promissoria.fr3");
    }
    return {};
}

// Runs `acao` with the shared receivables (payables) query holding `c`, then puts its text back.
void comCompartilhado(const TabelaParcelas& tab, const ConsultaSql& c, const std::function<void(Dataset*)>& acao)
{
    // A missing shared query means acao is not run and nothing is shown.
    Dataset* q = qCompartilhado(tab);
    if (!q)
        return;
    // The query's SQL and parameters are saved here and put back at the end, on success or
    // failure. The query is left closed, not reopened.
    const QString sqlAntes = q->sql();
    const QVariantList paramAntes = q->parametros();
    q->fechar();
    q->setSql(c.sql, c.parametros);
    // On an open failure acao is skipped and the clerk sees the query's last error.
    if (!q->abrir())
        mensagem(Icone::Erro, programa().legendaMensagem(),
            textoErroTecnico(QStringLiteral("Não foi possível preparar os dados do relatório."), q->ultimoErro()));
    else
        acao(q);
    q->fechar();
    q->setSql(sqlAntes, paramAntes);
}
QString arquivoLista(const TabelaParcelas& tab)
{
    return tab.entrada ? QStringLiteral("relatorios\\modulo\\ContasReceber.fr3") : QStringLiteral("relatorios\\modulo\\ContasPagar.fr3");
}
} // namespace

// Receivables actions: receive one by code, edit one by code, add one (code 0 opens the editor
// empty), add as instalments. Their results are read as "something changed", which makes the
// browser reload.
TformModuloReceber::Acoes TformModuloReceber::acoesPadrao()
{
    return Acoes{[](QWidget* pai, int codigo) { return abrirReceberReceber(pai, codigo); },
        [](QWidget* pai, int codigo) { return abrirReceberEditar(pai, codigo); },
        [](QWidget* pai) { return abrirReceberEditar(pai, 0); }, [](QWidget* pai) { return abrirReceberParcelas(pai); }};
}

// A function-local static built on first use and returned by reference, so an entry replaced
// through it applies to every later call.
TformModuloReceber::Acoes& TformModuloReceber::acoes()
{
    static Acoes a = acoesPadrao();
    return a;
}

TformModuloReceber::Acoes TformModuloReceber::acoesPagarPadrao()
{
    return Acoes{[](QWidget* pai, int codigo) { return abrirPagarPagar(pai, codigo); },
        [](QWidget* pai, int codigo) { return abrirPagarEditar(pai, codigo); },
        [](QWidget* pai) { return abrirPagarEditar(pai, 0); }, [](QWidget* pai) { return abrirPagarParcelas(pai); }};
}

TformModuloReceber::Acoes& TformModuloReceber::acoesPagar()
{
    static Acoes a = acoesPagarPadrao();
    return a;
}

// Chooses the receivables or payables action set by the table's side.
TformModuloReceber::Acoes& TformModuloReceber::acoesLado() const { return m_tab.entrada ? acoes() : acoesPagar(); }

// Without a table the window works over receivables.
TformModuloReceber::TformModuloReceber(QWidget* parent) : TformModuloReceber(tabelaReceber(), parent) {}

TformModuloReceber::TformModuloReceber(const TabelaParcelas& tab, QWidget* parent) : QDialog(parent), m_tab(tab)
{
    const bool receber = tab.entrada;
    setObjectName(receber ? QStringLiteral("formModuloReceber") : QStringLiteral("formModuloPagar"));
    setWindowTitle(receber ? QStringLiteral(".:: Contas a Receber - Pesquisa ::.") : QStringLiteral(".:: Contas a Pagar - Pesquisa ::."));
    // A default order until showEvent reads the saved one.
    m_ordem = ordemLista(tab, QString(), QString());
    // Owned by the window and named per side.
    m_lista = new Dataset(receber ? QStringLiteral("qReceberLista") : QStringLiteral("qPagarLista"), nomeConexaoBanco(), this);
    if (receber)
        configurarLista(m_lista);
    else
        configurarListaPagar(m_lista);

    exibindo = new QLabel(QStringLiteral("Exibindo todas as contas existentes."), this);
    exibindo->setObjectName(QStringLiteral("exibindo"));
    // It repeats the typed search: a long text is cut at the edge instead of widening the window.
    exibindo->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    lbNenhumResultado = new QLabel(textoNenhumResultado(), this);
    lbNenhumResultado->setObjectName(QStringLiteral("lbNenhumResultado"));
    lbNenhumResultado->setStyleSheet(QStringLiteral("color: #b00000"));
    lbNenhumResultado->hide();

    auto* painel = new QWidget(this);
    painel->setMaximumWidth(280);
    montarFiltros(painel);

    ExibeDados = new QTableView(this);
    ExibeDados->setObjectName(QStringLiteral("ExibeDados"));

    const auto botao = [this](const char* nome, const char* texto) {
        auto* b = new QPushButton(QString::fromUtf8(texto), this);
        b->setObjectName(QString::fromLatin1(nome));
        b->setAutoDefault(false);
        return b;
    };
    // One member serves both sides; only its label and object name differ.
    btnReceber = receber ? botao("btnReceber", "Receber") : botao("btnPagar", "Pagar");
    btnAdicionar = botao("btnAdicionar", "Adicionar");
    btnEditar = botao("btnEditar", "Editar");
    btnApagar = botao("btnApagar", "Apagar");
    btnDocumentos = botao("btnDocumentos", "Documentos");
    btnExibirTodos = botao("btnExibirTodos", "Exibir Todos");
    btnRelatorios = botao("btnRelatorios", "Relatórios");
    montarMenus();

    auto* barra = new QHBoxLayout;
    for (QPushButton* b : {btnReceber, btnAdicionar, btnEditar, btnApagar, btnDocumentos, btnExibirTodos, btnRelatorios})
        barra->addWidget(b);
    barra->addStretch(1);
    // The document and receipt actions read REC_ columns, so the button is shown for receivables
    // only.
    btnDocumentos->setVisible(receber);
    barra->addWidget(receber ? legenda(this, "lgRecebidas", "  Recebidas", kRecebida) : legenda(this, "lgPagas", "  Já Pagas", kRecebida));
    barra->addWidget(legenda(this, "lgEmDias", "  Em Dias", kEmDias));
    barra->addWidget(legenda(this, "lgAtrasadas", "  Atrasadas", kAtrasada));

    auto* topo = new QVBoxLayout;
    topo->addWidget(exibindo);
    topo->addWidget(lbNenhumResultado);
    auto* centro = new QHBoxLayout;
    centro->addWidget(ExibeDados, 1);
    centro->addWidget(painel);
    auto* l = new QVBoxLayout(this);
    l->addLayout(topo);
    l->addLayout(centro, 1);
    l->addLayout(barra);

    vincularGrade(ExibeDados, m_lista);
    ExibeDados->setItemDelegate(new DelegadoReceber(m_lista, m_tab, ExibeDados));
    QPalette p = ExibeDados->palette();
    p.setColor(QPalette::Highlight, QColor(0, 128, 255));
    p.setColor(QPalette::HighlightedText, Qt::black);
    ExibeDados->setPalette(p);
    if (receber) {
        m_lista->setColunas({QStringLiteral("REC_CONTA"), QStringLiteral("REC_PARCELA"), QStringLiteral("REC_DOCUMENTO"),
            QStringLiteral("CLIENTENOME"), QStringLiteral("REC_DT_EMISSAO"), QStringLiteral("REC_HR_EMISSAO"),
            QStringLiteral("REC_DT_VENCIMENTO"), QStringLiteral("REC_DT_RECEBIMENTO"), QStringLiteral("REC_HR_RECEBIMENTO"),
            QStringLiteral("REC_VR_CUSTO"), QStringLiteral("REC_VR_TOTAL"), QStringLiteral("REC_VR_RECEBIDO"),
            QStringLiteral("FUNCIONARIONOME"), QStringLiteral("REC_COMISSAO")});
        adotarLayouts(this, ExibeDados, m_lista,
            {QStringLiteral("REC_CONTA"), QStringLiteral("REC_DT_VENCIMENTO"), QStringLiteral("REC_VR_TOTAL"),
                QStringLiteral("REC_VR_RECEBIDO")});
    } else {
        m_lista->setColunas({QStringLiteral("PAG_CONTA"), QStringLiteral("PAG_PARCELA"), QStringLiteral("PAG_DOCUMENTO"),
            QStringLiteral("FORNECEDORNOME"), QStringLiteral("PAG_DT_EMISSAO"), QStringLiteral("PAG_HR_EMISSAO"),
            QStringLiteral("PAG_DT_VENCIMENTO"), QStringLiteral("PAG_DT_PAGAMENTO"), QStringLiteral("PAG_HR_PAGAMENTO"),
            QStringLiteral("PAG_VR_CUSTO"), QStringLiteral("PAG_VR_TOTAL"), QStringLiteral("PAG_VR_PAGO")});
        adotarLayouts(this, ExibeDados, m_lista,
            {QStringLiteral("PAG_CONTA"), QStringLiteral("PAG_DT_VENCIMENTO"), QStringLiteral("PAG_VR_TOTAL"),
                QStringLiteral("PAG_VR_PAGO")});
    }
    // The grid's Enter and F3 go through eventFilter to open the current row.
    ExibeDados->installEventFilter(this);
    connect(ExibeDados, &QTableView::doubleClicked, this, &TformModuloReceber::abrirLinha);
    // Reaching the bottom asks for more rows; buscarMais ignores it when the last load came back
    // short of the limit.
    connect(ExibeDados->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
        if (v == ExibeDados->verticalScrollBar()->maximum())
            buscarMais();
    });

    connect(btnReceber, &QPushButton::clicked, this, &TformModuloReceber::receber);
    // The permission is checked before the menu opens, so a clerk without it sees only the
    // warning.
    connect(btnAdicionar, &QPushButton::clicked, this, [this] {
        if (podeAdicionar())
            menuAdicionar->popup(QCursor::pos());
    });
    connect(btnEditar, &QPushButton::clicked, this, &TformModuloReceber::editar);
    connect(btnApagar, &QPushButton::clicked, this, &TformModuloReceber::apagar);
    connect(btnDocumentos, &QPushButton::clicked, this, [this] { menuDocumentos->popup(QCursor::pos()); });
    connect(btnExibirTodos, &QPushButton::clicked, this, &TformModuloReceber::exibirTodos);
    connect(btnRelatorios, &QPushButton::clicked, this, [this] { menuRelatorios->popup(QCursor::pos()); });
    AplicarEventosPadrao(this, true);
    resize(1150, 640);
}

TformModuloReceber::~TformModuloReceber() { desligarFilhos(this); }

void TformModuloReceber::montarFiltros(QWidget* painel)
{
    auto* opcoes = new QGroupBox(QStringLiteral("Opções de filtro..."), painel);
    // Each status box reports to aoMarcarStatus with itself, which is what keeps the boxes
    // exclusive.
    const auto caixa = [this, opcoes](const char* nome, const char* texto) {
        auto* c = new QCheckBox(QString::fromUtf8(texto), opcoes);
        c->setObjectName(QString::fromLatin1(nome));
        connect(c, &QCheckBox::toggled, this, [this, c](bool v) { aoMarcarStatus(c, v); });
        return c;
    };
    checkTodas = caixa("checkTodas", "Todas");
    // The same members are used on both sides; object names and labels follow the side.
    checkAReceber = m_tab.entrada ? caixa("checkAReceber", "A Receber") : caixa("checkAPagar", "A Pagar");
    checkRecebidas = m_tab.entrada ? caixa("checkRecebidas", "Recebidas") : caixa("checkPagas", "Pagas");
    checkAtrasadas = caixa("checkAtrasadas", "Atrasadas");
    checkVenceHoje = caixa("checkVenceHoje", "Vence Hoje");
    checkEmDias = caixa("checkEmDias", "Em dias");
    auto* lo = new QGridLayout(opcoes);
    lo->addWidget(checkTodas, 0, 0);
    lo->addWidget(checkAReceber, 0, 1);
    lo->addWidget(checkRecebidas, 1, 0);
    lo->addWidget(checkAtrasadas, 1, 1);
    lo->addWidget(checkVenceHoje, 2, 0);
    lo->addWidget(checkEmDias, 2, 1);

    auto* datas = new QGroupBox(QStringLiteral("Filtro entre Datas (Vencimento/Emissão)..."), painel);
    const auto novaData = [datas](const char* nome) { return novoCampoData(datas, nome); };
    datainicial = novaData("datainicial");
    datafinal = novaData("datafinal");
    btnVencimento = new QPushButton(QStringLiteral("Vencimento"), datas);
    btnVencimento->setObjectName(QStringLiteral("btnVencimento"));
    btnEmissao = new QPushButton(QStringLiteral("Emissão"), datas);
    btnEmissao->setObjectName(QStringLiteral("btnEmissao"));
    for (QPushButton* b : {btnVencimento, btnEmissao})
        b->setAutoDefault(false);
    auto* ld = new QGridLayout(datas);
    ld->addWidget(datainicial, 0, 0);
    ld->addWidget(datafinal, 0, 1);
    ld->addWidget(btnVencimento, 1, 0);
    ld->addWidget(btnEmissao, 1, 1);
    connect(btnVencimento, &QPushButton::clicked, this, &TformModuloReceber::pesquisarVencimento);
    connect(btnEmissao, &QPushButton::clicked, this, &TformModuloReceber::pesquisarEmissao);

    auto* documento = new QGroupBox(QStringLiteral("Pesquisar por Documento..."), painel);
    edDocumento = new QLineEdit(documento);
    edDocumento->setObjectName(QStringLiteral("edDocumento"));
    edDocumento->setPlaceholderText(QStringLiteral("Documento..."));
    edDocumento->setProperty("vvEnterProprio", true);
    // Enter here runs the document search through eventFilter; keyPressEvent drops Enter, so it
    // does not close the dialog.
    edDocumento->installEventFilter(this);
    btnPesquisarDocumento = new QPushButton(QStringLiteral("Pesquisar"), documento);
    btnPesquisarDocumento->setObjectName(QStringLiteral("btnPesquisarDocumento"));
    btnPesquisarDocumento->setAutoDefault(false);
    auto* ldoc = new QHBoxLayout(documento);
    ldoc->addWidget(edDocumento, 1);
    ldoc->addWidget(btnPesquisarDocumento);
    connect(btnPesquisarDocumento, &QPushButton::clicked, this, &TformModuloReceber::pesquisarDocumento);

    const auto figura = [](QWidget* pai, const char* nome) {
        auto* b = new QToolButton(pai);
        b->setObjectName(QString::fromLatin1(nome));
        b->setText(QStringLiteral("..."));
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    auto* cliente = new QGroupBox(
        m_tab.entrada ? QStringLiteral("Pesquisar por Cliente...") : QStringLiteral("Pesquisar por Fornecedor..."), painel);
    // The prompt is real text in a read-only box; a click or Enter opens the partner search
    // through eventFilter and replaces it with the chosen name.
    edCliente = new QLineEdit(m_tab.entrada ? QStringLiteral("CLIQUE AQUI PARA ALTERAR O CLIENTE...")
                                            : QStringLiteral("CLIQUE AQUI PARA ALTERAR O FORNECEDOR..."),
        cliente);
    edCliente->setObjectName(m_tab.entrada ? QStringLiteral("edCliente") : QStringLiteral("edFornecedor"));
    edCliente->setReadOnly(true);
    edCliente->setCursorPosition(0); // the start of the text shows in the narrow box
    edCliente->setProperty("vvEnterProprio", true);
    edCliente->installEventFilter(this);
    imgCliente = figura(cliente, "imgCliente");
    auto* lc = new QHBoxLayout(cliente);
    lc->addWidget(edCliente, 1);
    lc->addWidget(imgCliente);
    connect(imgCliente, &QToolButton::clicked, this, &TformModuloReceber::pesquisarCliente);

    auto* conta = new QGroupBox(QStringLiteral("Pesquisar por Conta..."), painel);
    edConta = new QComboBox(conta);
    edConta->setObjectName(QStringLiteral("edConta"));
    edConta->setEditable(true);
    // A typed account is searched for but not added to the list.
    edConta->setInsertPolicy(QComboBox::NoInsert);
    edConta->setProperty("vvEnterProprio", true);
    edConta->installEventFilter(this);
    imgConta = figura(conta, "imgConta");
    auto* lct = new QHBoxLayout(conta);
    lct->addWidget(edConta, 1);
    lct->addWidget(imgConta);
    // Choosing an item from the list searches at once.
    connect(edConta, &QComboBox::activated, this, &TformModuloReceber::pesquisarConta);
    connect(imgConta, &QToolButton::clicked, this, &TformModuloReceber::pesquisarConta);

    auto* l = new QVBoxLayout(painel);
    l->setContentsMargins(0, 0, 0, 0);
    // Payables search the account before the supplier.
    const QList<QWidget*> grupos = m_tab.entrada ? QList<QWidget*>{opcoes, datas, documento, cliente, conta}
                                                 : QList<QWidget*>{opcoes, datas, conta, documento, cliente};
    for (QWidget* w : grupos)
        l->addWidget(w);
    l->addStretch(1);
}

void TformModuloReceber::montarMenus()
{
    menuAdicionar = new QMenu(this);
    // One entry or a set of instalments; both go through adicionar, which reloads only when the
    // opened window reports a change.
    menuAdicionar->addAction(QStringLiteral("Adicionar Apenas Um Lançamento"), this, [this] { adicionar(false); });
    menuAdicionar->addAction(QStringLiteral("Adicionar Lançamentos em Parcelas"), this, [this] { adicionar(true); });

    using D = Documento;
    menuDocumentos = new QMenu(this);
    acReciboTermico = menuDocumentos->addAction(QStringLiteral("Recibo Impressão Térmica..."));
    acReciboA4 = menuDocumentos->addAction(QStringLiteral("Recibo Impressão A4..."));
    connect(acReciboTermico, &QAction::triggered, this, [this] {
        // Receipts are printed for the current row's REC_CODIGO.
        if (m_lista->vazio())
            return;
        imprimirReciboRecebido(this, m_lista->valor(QStringLiteral("REC_CODIGO")).toInt(), QStringLiteral("receber"));
    });
    connect(acReciboA4, &QAction::triggered, this, [this] {
        if (!m_lista->vazio())
            abrirReciboA4DoReceber(this, m_lista->valor(QStringLiteral("REC_CODIGO")).toInt());
    });
    menuDocumentos->addSeparator();
    menuDocumentos->addAction(QStringLiteral("Duplicatas p/ Todos..."), this, [this] { documentoTodos(D::Duplicata); });
    menuDocumentos->addAction(QStringLiteral("Carnês p/ Todos..."), this, [this] { documentoTodos(D::Carne); });
    menuDocumentos->addAction(QStringLiteral("Promissória p/ Todos..."), this, [this] { documentoTodos(D::Promissoria); });
    menuDocumentos->addSeparator();
    menuDocumentos->addAction(QStringLiteral("Duplicata p/ Selecionado..."), this, [this] { documentoSelecionado(D::Duplicata); });
    menuDocumentos->addAction(QStringLiteral("Carnê p/ Selecionado..."), this, [this] { documentoSelecionado(D::Carne); });
    menuDocumentos->addAction(QStringLiteral("Promissória p/ Selecionado..."), this,
        [this] { documentoSelecionado(D::Promissoria); });
    // Bank slips are not printed by this program.
    menuDocumentos->addAction(QStringLiteral("Boletos p/ Todos..."))->setVisible(false);
    menuDocumentos->addAction(QStringLiteral("Boleto p/ Selecionado..."))->setVisible(false);
    // Re-evaluated each time the menu opens, so the receipt entries follow the current row.
    connect(menuDocumentos, &QMenu::aboutToShow, this, [this] {
        // A receipt is only for an instalment with money received.
        const bool recebeu = !m_lista->vazio()
            && Dinheiro::doBanco(m_lista->valor(QStringLiteral("REC_VR_RECEBIDO"))) > Dinheiro();
        acReciboTermico->setEnabled(recebeu);
        acReciboA4->setEnabled(recebeu);
    });

    menuRelatorios = new QMenu(this);
    menuRelatorios->addAction(QStringLiteral("Lista Simplificada..."), this, &TformModuloReceber::listaSimplificada);
    // Receivables also carry two hidden entries; payables get only the grouped list by supplier.
    if (m_tab.entrada) {
        menuRelatorios->addAction(QStringLiteral("Lista Agrupada por Cliente..."), this, &TformModuloReceber::listaAgrupada);
        menuRelatorios->addAction(QStringLiteral("Lista Detalhada..."))->setVisible(false);
        menuRelatorios->addAction(QStringLiteral("Ficha Completa.."))->setVisible(false);
    } else {
        menuRelatorios->addAction(QStringLiteral("Lista Agrupada por Fornecedor..."), this, &TformModuloReceber::listaAgrupada);
    }
}

// Sets up on the first show only. The range becomes the first of the month to today, so day 17
// gives 1 to 17. The saved order and initial status are read with a key per side, the matching box
// is checked without signals, and a single load follows.
void TformModuloReceber::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_mostrado)
        return;
    m_mostrado = true;
    const QDate hoje = QDate::currentDate();
    datainicial->setDate(QDate(hoje.year(), hoje.month(), 1));
    datafinal->setDate(hoje);
    datainicial->setFocus();
    // Settings errors read as empty values: the defaults.
    const QString chave = m_tab.entrada ? QStringLiteral("formReceber_") : QStringLiteral("formPagar_");
    m_ordem = ordemLista(m_tab, funcaoPegaConfig(chave + QStringLiteral("CAMPO_ORDEM")),
        funcaoPegaConfig(chave + QStringLiteral("CAMPO_FORMA")));
    const StatusReceber inicial = statusInicialReceber(funcaoPegaConfigPesquisa(chave + QStringLiteral("SELECT_INICIAL")));
    // Todas, Atrasadas and VenceHoje get their own box; any other saved status checks
    // checkAReceber.
    QCheckBox* caixa = inicial == StatusReceber::Todas ? checkTodas
        : inicial == StatusReceber::Atrasadas          ? checkAtrasadas
        : inicial == StatusReceber::VenceHoje          ? checkVenceHoje
                                                       : checkAReceber;
    {
        // Blocked so aoMarcarStatus does not load as well; the carregar below is the one load.
        const QSignalBlocker b(caixa);
        caixa->setChecked(true);
    }
    // With Todas checked the other boxes are disabled, as aoMarcarStatus does when Todas is ticked
    // by hand.
    if (caixa == checkTodas)
        for (QCheckBox* c : {checkAReceber, checkRecebidas, checkAtrasadas, checkVenceHoje, checkEmDias})
            c->setEnabled(false);
    FiltroReceber f;
    f.status = inicial;
    carregar(f, exibe_filtro() + QLatin1Char('.'));
    datainicial->setFocus();
}

// Todas wins; otherwise the last checked box in this order gives the status, and no checked box
// also gives Todas. aoMarcarStatus keeps at most one of the others checked.
StatusReceber TformModuloReceber::statusMarcado() const
{
    if (checkTodas->isChecked())
        return StatusReceber::Todas;
    StatusReceber s = StatusReceber::Todas;
    const std::pair<QCheckBox*, StatusReceber> ordem[] = {{checkAReceber, StatusReceber::AReceber},
        {checkRecebidas, StatusReceber::Recebidas}, {checkAtrasadas, StatusReceber::Atrasadas},
        {checkVenceHoje, StatusReceber::VenceHoje}, {checkEmDias, StatusReceber::EmDias}};
    for (const auto& [c, st] : ordem)
        if (c->isChecked())
            s = st;
    return s;
}

// The status clause for the checked box followed by the current order, as SQL text.
QString TformModuloReceber::campo_filtro() const
{
    return clausulaStatus(m_tab, statusMarcado()) + QStringLiteral(" ORDER BY ") + m_ordem.sql();
}

QString TformModuloReceber::exibe_filtro() const { return sentencaStatus(m_tab, statusMarcado()); }

// Todas enables or disables the other boxes and loads everything when checked. Checking another
// box silently unchecks the rest and loads that status. Unchecking any box only updates the
// caption and leaves the list as it is.
void TformModuloReceber::aoMarcarStatus(QCheckBox* caixa, bool marcada)
{
    const QList<QCheckBox*> outras{checkAReceber, checkRecebidas, checkAtrasadas, checkVenceHoje, checkEmDias};
    if (caixa == checkTodas) {
        for (QCheckBox* c : outras)
            c->setEnabled(!marcada);
        if (marcada) {
            FiltroReceber f;
            f.status = StatusReceber::Todas;
            carregar(f, exibe_filtro() + QLatin1Char('.'));
        } else {
            // Unchecking Todas reloads nothing: the list stays until another box or search is
            // used.
            exibindo->setText(exibe_filtro() + QLatin1Char('.'));
        }
        return;
    }
    if (!marcada) {
        exibindo->setText(exibe_filtro() + QLatin1Char('.'));
        return;
    }
    for (QCheckBox* c : outras)
        if (c != caixa) {
            const QSignalBlocker b(c);
            c->setChecked(false);
        }
    FiltroReceber f;
    f.status = statusMarcado();
    // An empty or failed load puts the focus back on the box.
    if (!carregar(f, exibe_filtro() + QLatin1Char('.')))
        caixa->setFocus();
}

// Stores the filter and resets the limit to the first batch, so each new search starts at 200
// rows. It returns false after telling the clerk about a query error, and also on an empty result;
// callers use false to move the focus.
bool TformModuloReceber::carregar(const FiltroReceber& f, const QString& texto)
{
    m_filtro = f;
    m_limite = kPrimeiraLeva;
    const ConsultaSql c = consultaLista(m_tab, clausulaLista(m_tab, f), m_ordem, m_limite);
    m_lista->fechar();
    m_lista->setSql(c.sql, c.parametros);
    exibindo->setText(texto);
    if (!m_lista->abrir()) {
        mensagem(Icone::Erro, programa().legendaMensagem(),
            textoErroTecnico(m_tab.entrada ? QStringLiteral("Não foi possível consultar as contas a receber.")
                                           : QStringLiteral("Não foi possível consultar as contas a pagar."),
                m_lista->ultimoErro()));
        return false;
    }
    // The red "no result" label follows the result of each load.
    lbNenhumResultado->setVisible(m_lista->vazio());
    return !m_lista->vazio();
}

// Reruns the stored filter with the current limit and order, so rows already scrolled in stay
// loaded. It uses reabrir rather than closing and opening, and shows no error.
void TformModuloReceber::recarregar()
{
    const ConsultaSql c = consultaLista(m_tab, clausulaLista(m_tab, m_filtro), m_ordem, m_limite);
    m_lista->setSql(c.sql, c.parametros);
    m_lista->reabrir();
    lbNenhumResultado->setVisible(m_lista->vazio());
}

void TformModuloReceber::buscarMais()
{
    // A load shorter than the limit already holds everything. For example, 150 rows under a limit
    // of 200 stop here, while exactly 200 may hide more and raise the limit to 1200.
    if (!m_lista->ativo() || m_lista->quantidade() < m_limite)
        return;
    m_limite += kProximaLeva;
    recarregar();
}

// A default-constructed filter, whatever box is checked; the red label is hidden afterwards even
// when nothing came back.
void TformModuloReceber::exibirTodos()
{
    FiltroReceber f;
    carregar(f, QStringLiteral("Exibindo todas as contas existentes."));
    lbNenhumResultado->hide();
}

// Unless Todas is checked, Vence Hoje is cleared without a reload, so statusMarcado below does not
// return it and the range is searched with what is left.
void TformModuloReceber::pesquisarDatas(FiltroReceber::Busca busca)
{
    if (!checkTodas->isChecked()) {
        const QSignalBlocker b(checkVenceHoje);
        checkVenceHoje->setChecked(false);
    }
    FiltroReceber f;
    f.status = statusMarcado();
    f.busca = busca;
    f.inicio = datainicial->date();
    f.fim = datafinal->date();
    // Both ends go into the caption as dd/MM/yyyy.
    const QString de = f.inicio.toString(QStringLiteral("dd/MM/yyyy")), ate = f.fim.toString(QStringLiteral("dd/MM/yyyy"));
    const QString texto = exibe_filtro()
        + (busca == FiltroReceber::Busca::Vencimento ? QStringLiteral(" que vencerá entre: ")
                                                    : QStringLiteral(" que foram Emitidas entre: "))
        + de + QStringLiteral(" e ") + ate + QLatin1Char('.');
    if (!carregar(f, texto))
        datainicial->setFocus();
}

// The text is used as typed, empty included, with the checked status.
void TformModuloReceber::pesquisarDocumento()
{
    FiltroReceber f;
    f.status = statusMarcado();
    f.busca = FiltroReceber::Busca::Documento;
    f.texto = edDocumento->text();
    carregar(f, exibe_filtro() + QStringLiteral(" com o Documento: ") + f.texto + QLatin1Char('.'));
}

// Asks escolherParceiroCodigoNome for a client or supplier of this side; the list is filtered by
// the chosen code, and the name goes into the box and its tooltip with its start visible.
void TformModuloReceber::pesquisarCliente()
{
    // A search closed without a choice keeps the list as it is.
    int codigo = 0;
    QString nome;
    if (!escolherParceiroCodigoNome(m_tab, this, &codigo, &nome))
        return;
    FiltroReceber f;
    f.status = statusMarcado();
    f.busca = FiltroReceber::Busca::Cliente;
    f.codigo = codigo;
    edCliente->setText(nome);
    edCliente->setCursorPosition(0);
    edCliente->setToolTip(nome);
    carregar(f, exibe_filtro() + (m_tab.entrada ? QStringLiteral(" para o cliente: ") : QStringLiteral(" para o fornecedor: "))
            + nome + QLatin1Char('.'));
}

// Uses the combo's current text, typed or chosen from the list, with the checked status.
void TformModuloReceber::pesquisarConta()
{
    FiltroReceber f;
    f.status = statusMarcado();
    f.busca = FiltroReceber::Busca::Conta;
    f.texto = edConta->currentText();
    carregar(f, exibe_filtro() + QStringLiteral(" para a conta: ") + f.texto + QLatin1Char('.'));
}

void TformModuloReceber::preencherContas()
{
    // Filled when first used: the distinct accounts read the whole table.
    if (m_contasPreenchidas)
        return;
    m_contasPreenchidas = true;
    // The text the clerk typed survives the refill, and the blocker keeps the refill from emitting
    // signals.
    const QString atual = edConta->currentText();
    const QSignalBlocker b(edConta);
    edConta->clear();
    edConta->addItems(contasLista(m_tab));
    edConta->setCurrentText(atual);
}

// true means stop: the list is empty, the red label is shown, the clerk is told and the focus goes
// to the first date.
bool TformModuloReceber::vazioAvisar()
{
    if (!m_lista->vazio())
        return false;
    datainicial->setFocus();
    lbNenhumResultado->show();
    mensagem(Icone::Informacao, kMensagem, textoNenhumResultado());
    return true;
}

// The action is looked up for this side; a missing one does nothing, and only a true result
// reloads the list.
void TformModuloReceber::receber()
{
    if (vazioAvisar() || !acoesLado().receber)
        return;
    // The current row's code column for this side identifies the instalment.
    if (acoesLado().receber(this, m_lista->valor(m_tab.codigo).toInt()))
        recarregar();
}

void TformModuloReceber::editar()
{
    // Correcting an instalment rewrites a debt: the same grant as adding one.
    if (!verificarPermissaoOuAvisar(m_tab.acaoEditar, kMensagem) || vazioAvisar() || !acoesLado().editar)
        return;
    if (acoesLado().editar(this, m_lista->valor(m_tab.codigo).toInt()))
        recarregar();
}

// Adding uses the same grant as editing, m_tab.acaoEditar.
bool TformModuloReceber::podeAdicionar()
{
    return verificarPermissaoOuAvisar(m_tab.acaoEditar, kMensagem);
}

void TformModuloReceber::adicionar(bool parcelas)
{
    const auto& a = parcelas ? acoesLado().adicionarParcelas : acoesLado().adicionarUm;
    if (a && a(this))
        recarregar();
}

// A received or paid instalment opens for editing; anything else opens the window that receives or
// pays it.
void TformModuloReceber::abrirLinha()
{
    if (m_lista->vazio())
        return;
    const SituacaoParcela s = situacaoParcela(Dinheiro::doBanco(m_lista->valor(m_tab.col(QStringLiteral("VR_TOTAL")))),
        m_lista->valor(m_tab.recebido), m_lista->valor(m_tab.col(QStringLiteral("DT_VENCIMENTO"))).toDate(),
        QDate::currentDate());
    if (s == SituacaoParcela::Recebida)
        editar();
    else
        receber();
}

// The received amount read from the row is passed as what the clerk saw. When apagarParcela
// reports through alterada that it changed meanwhile, the conta is not deleted and the clerk is
// asked to check the list.
void TformModuloReceber::apagar()
{
    const QString acao = m_tab.entrada ? QStringLiteral("ExcluirContasReceber") : QStringLiteral("ExcluirContasPagar");
    if (!verificarPermissaoOuAvisar(acao, kMensagem) || vazioAvisar())
        return;
    if (!perguntaArriscada(Consequencia::Exclui, kMensagem, m_tab.entrada ? QStringLiteral("Tem certeza que deseja apagar definivamente esta conta? Dica: "
                                                            "para receber clique em \"Receber\"")
                                           : QStringLiteral("Tem certeza que deseja apagar definivamente esta conta? Dica: "
                                                            "para pagar clique em \"Pagar\"")))
        return;
    const int codigo = m_lista->valor(m_tab.codigo).toInt();
    const Dinheiro visto = Dinheiro::doBanco(m_lista->valor(m_tab.recebido));
    bool alterada = false;
    QString erro;
    if (apagarParcela(m_tab, codigo, visto, &alterada, &erro)) {
        mensagem(Icone::Informacao, kMensagem, QStringLiteral("Conta excluída com sucesso!"));
    } else if (alterada) {
        mensagem(Icone::Aviso, kMensagem,
            m_tab.entrada ? QStringLiteral("Esta conta recebeu valores em outro caixa enquanto era excluída e não foi apagada. "
                                           "Confira a lista e tente de novo.")
                          : QStringLiteral("Esta conta foi paga em outro caixa enquanto era excluída e não foi apagada. "
                                           "Confira a lista e tente de novo."));
    } else {
        mensagem(Icone::Erro, programa().legendaMensagem(),
            textoErroTecnico(QStringLiteral("Não foi possível apagar a conta."), erro));
    }
    // Reloads whatever the outcome, so a deleted or changed row shows its new state.
    recarregar();
}

// Prints for all rows matching the current filter, passing 0 as the limit instead of m_limite. The
// shared query is first positioned on the selected row's code.
void TformModuloReceber::documentoTodos(Documento d)
{
    if (m_lista->vazio())
        return;
    mensagem(Icone::Aviso, kMensagem,
        QStringLiteral("ATENÇÃO: Serão gerados documentos para todos os itens que estão sendo exibidos.\rPara que seja "
                       "exibido apenas de um cliente, faça a busca por cliente antes!"));
    const int codigo = m_lista->valor(QStringLiteral("REC_CODIGO")).toInt();
    comCompartilhado(m_tab, consultaLista(m_tab, clausulaLista(m_tab, m_filtro), m_ordem, 0), [this, d, codigo](Dataset* q) {
        q->localizar(QStringLiteral("REC_CODIGO"), codigo);
        abrirDocumentoModuloExtenso(arquivoDocumento(d), q, QStringLiteral("REC_VR_TOTAL"), this);
    });
}

// Narrows the browser to the selected code with status Todas and keeps the caption. It then prints
// from the shared query loaded with that same one-row filter.
void TformModuloReceber::documentoSelecionado(Documento d)
{
    if (m_lista->vazio())
        return;
    // The list stays on the one instalment afterwards.
    FiltroReceber f;
    f.status = StatusReceber::Todas;
    f.busca = FiltroReceber::Busca::Codigo;
    f.codigo = m_lista->valor(QStringLiteral("REC_CODIGO")).toInt();
    carregar(f, exibindo->text());
    if (m_lista->vazio())
        return;
    comCompartilhado(m_tab, consultaLista(m_tab, clausulaLista(m_tab, f), m_ordem, 0), [this, d](Dataset* q) {
        abrirDocumentoModuloExtenso(arquivoDocumento(d), q, QStringLiteral("REC_VR_TOTAL"), this);
    });
}

// The dataset argument is unused: abrirRelatorioModulo only runs while the shared query holds the
// current filter with no row limit.
void TformModuloReceber::listaSimplificada()
{
    comCompartilhado(m_tab, consultaLista(m_tab, clausulaLista(m_tab, m_filtro), m_ordem, 0),
        [this](Dataset*) { abrirRelatorioModulo(arquivoLista(m_tab), this); });
}

// consultaAgrupada ignores the browser's filter and order.
void TformModuloReceber::listaAgrupada()
{
    comCompartilhado(m_tab, consultaAgrupada(m_tab), [this](Dataset*) { abrirRelatorioModulo(arquivoLista(m_tab), this); });
}

// edConta loads its list on first focus or click. A click on the read-only edCliente opens the
// partner search and is consumed. Enter or F3 in the grid opens the row, and Enter in the three
// search fields runs their search.
bool TformModuloReceber::eventFilter(QObject* o, QEvent* e)
{
    if (o == edConta && (e->type() == QEvent::FocusIn || e->type() == QEvent::MouseButtonPress))
        preencherContas();
    if (o == edCliente && e->type() == QEvent::MouseButtonPress) {
        pesquisarCliente();
        return true;
    }
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        const bool enter = k == Qt::Key_Return || k == Qt::Key_Enter;
        if (o == ExibeDados && (enter || k == Qt::Key_F3)) {
            abrirLinha();
            return true;
        }
        if (enter && o == edDocumento) {
            pesquisarDocumento();
            return true;
        }
        if (enter && o == edCliente) {
            pesquisarCliente();
            return true;
        }
        if (enter && o == edConta) {
            pesquisarConta();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// F2 adds one entry after the permission check. Enter and Return are dropped here, so they reach
// no default button and do not close the dialog.
void TformModuloReceber::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F2) {
        if (podeAdicionar())
            adicionar(false);
        return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        return;
    QDialog::keyPressEvent(e);
}

// Opens the receivables browser modally and returns when it closes.
void abrirJanelaReceber(QWidget* pai)
{
    TformModuloReceber janela(pai);
    janela.exec();
}
