/*
 * Runs the cash book search window: a filter panel, a grid bound to a Dataset, and buttons and
 * menus that add, edit and delete entries and open the balance window or the reports. Every load
 * goes through carregar, which saves the WHERE clause in m_clausula, counts all matching rows with
 * totaisCaixa and opens the list query capped at m_limite rows. Reaching the bottom of the grid
 * calls buscarMais, which raises the cap and reopens the same clause. Adding and deleting reload
 * with the saved clause, and reports receive it, so they follow the last filter that was run. The
 * first show restores whether the filter panel is visible from the local INI and runs the first
 * filter.
 */
#include "finance/gui/uModuloCaixaLivro.h"

#include "base/Programa.h"
#include "base/funcaoConfigINI.h"
#include "widgets/CampoData.h"
#include "widgets/EstiloEdicao.h"
#include "widgets/funcaoCamposPadrao.h"
#include "widgets/GradeDataset.h"
#include "widgets/PersistenciaJanela.h"
#include "db/Conexao.h"
#include "db/Dataset.h"
#include "db/Transacao.h"
#include "finance/funcaoCaixaSaldo.h"
#include "finance/gui/uModuloCaixaEditar.h"
#include "finance/gui/uModuloCaixaSaldo.h"
#include "platform/Plataforma.h"
#include "security/funcaoVerificarPermissao.h"
#include "security/gui/AbrirPedirSenha.h"
#include "widgets/DesligarFilhos.h"
#include "widgets/EscolherRegistro.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// A screenful first; more rows as the clerk scrolls to the end.
constexpr int kPrimeiraLeva = 200;
// Each later batch raises the row cap by this much: the cap goes 200, then 1200, then 2200, as
// long as each batch comes back full.
constexpr int kProximaLeva = 1000;

const QString kMensagem = QStringLiteral("Mensagem");

// Builds a read-only, unfocusable box whose base colour is the given one. The bottom bar uses
// three of these as a colour key.
QLineEdit* legenda(QWidget* pai, const char* texto, const QColor& cor)
{
    auto* e = new QLineEdit(QString::fromUtf8(texto), pai);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setMaximumWidth(90);
    QPalette p = e->palette();
    p.setColor(QPalette::Base, cor);
    e->setPalette(p);
    return e;
}

QLineEdit* escolhaTodos(QWidget* pai, const char* nome)
{
    auto* e = new QLineEdit(QStringLiteral("* TODOS *"), pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(true);
    return e;
}
} // namespace

TformModuloCaixaLivro::TformModuloCaixaLivro(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("formModuloCaixa"));
    setWindowTitle(QStringLiteral(".:: Livro do Caixa - Pesquisa ::."));
    m_lista = new Dataset(QStringLiteral("qCaixaLivro"), nomeConexaoBanco(), this);
    configurarDatasetCaixa(m_lista);
    // Creates painelFiltros and every filter field. It has to run before the layout below adds the
    // panel and before the "Exibir Filtros" toggle can show or hide it.
    montarFiltros();

    ExibeDados = new QTableView(this);
    ExibeDados->setObjectName(QStringLiteral("ExibeDados"));
    lbSemResultados = new QLabel(QStringLiteral("Sem resultados, verifique seus filtros..."), this);
    lbSemResultados->setObjectName(QStringLiteral("lbSemResultados"));
    lbSemResultados->hide();

    // autoDefault is off on every button so that Enter never presses one. Enter is handled by
    // eventFilter and keyPressEvent instead.
    const auto botao = [this](const char* nome, const char* texto) {
        auto* b = new QPushButton(QString::fromUtf8(texto), this);
        b->setObjectName(QString::fromLatin1(nome));
        b->setAutoDefault(false);
        return b;
    };
    btnAdicionar = botao("btnAdicionar", "Adicionar");
    btnEditar = botao("btnEditar", "Editar");
    btnApagar = botao("btnApagar", "Apagar");
    btnExibirTodos = botao("btnExibirTodos", "Exibir Todos");
    btnBalanco = botao("btnBalanco", "Balanço");
    btnRelatorios = botao("btnRelatorios", "Relatórios");

    menuRelatorios = new QMenu(this);
    menuRelatorios->addAction(QStringLiteral("Lista Simplificada..."), this, [this] { relatorio(RelatorioCaixa::Lista); });
    acDebitoCredito = menuRelatorios->addAction(QStringLiteral("Débito vs Crédito..."), this,
        [this] { relatorio(RelatorioCaixa::Lista2); });
    menuRelatorios->addAction(QStringLiteral("Lista por Conta..."), this, [this] { relatorio(RelatorioCaixa::Conta); });
    menuRelatorios->addAction(QStringLiteral("Lista por Forma de Pagamento..."), this,
        [this] { relatorio(RelatorioCaixa::Forma); });
    // Whether the "Débito vs Crédito" report is available is checked again each time this menu
    // opens. The same QAction objects are added to the menu bar's "Relatórios" menu below, so the
    // visibility set here also applies there.
    connect(menuRelatorios, &QMenu::aboutToShow, this,
        [this] { acDebitoCredito->setVisible(existeRelatorioCaixa(RelatorioCaixa::Lista2)); });

    auto* barraMenu = new QMenuBar(this);
    QMenu* acoes = barraMenu->addMenu(QStringLiteral("Ações"));
    acoes->addAction(QStringLiteral("Adicionar..."), this, &TformModuloCaixaLivro::adicionar);
    acoes->addAction(QStringLiteral("Editar..."), this, &TformModuloCaixaLivro::editar);
    acoes->addAction(QStringLiteral("Apagar..."), this, &TformModuloCaixaLivro::apagar);
    QMenu* filtros = barraMenu->addMenu(QStringLiteral("Filtros"));
    acExibirFiltros = filtros->addAction(QStringLiteral("Exibir Filtros..."));
    acExibirFiltros->setCheckable(true);
    acExibirFiltros->setChecked(true);
    // Shows or hides the panel and saves the choice as "true" or "false". showEvent reads that
    // value back the next time the window is first shown.
    connect(acExibirFiltros, &QAction::toggled, this, [this](bool v) {
        painelFiltros->setVisible(v);
        funcaoConfigINIGravar(QStringLiteral("formModuloCaixa"), QStringLiteral("ExibirFiltros"),
            v ? QStringLiteral("true") : QStringLiteral("false"), configLocal());
    });
    QMenu* rel = barraMenu->addMenu(QStringLiteral("Relatórios"));
    for (QAction* a : menuRelatorios->actions())
        rel->addAction(a);
    QMenu* info = barraMenu->addMenu(QStringLiteral("Informações..."));
    info->addAction(QStringLiteral("Balanço..."), this, [this] { abrirCaixaSaldo(this); });

    auto* barra = new QHBoxLayout;
    for (QPushButton* b : {btnAdicionar, btnEditar, btnApagar, btnExibirTodos, btnBalanco, btnRelatorios})
        barra->addWidget(b);
    barra->addStretch(1);
    barra->addWidget(legenda(this, "  Neutro", QColor(255, 231, 185)));
    barra->addWidget(legenda(this, "  Débito", QColor(255, 191, 191)));
    barra->addWidget(legenda(this, "  Crédito", QColor(213, 255, 213)));

    auto* centro = new QVBoxLayout;
    centro->addWidget(lbSemResultados);
    centro->addWidget(ExibeDados, 1);
    auto* meio = new QHBoxLayout;
    meio->addWidget(painelFiltros);
    meio->addLayout(centro, 1);
    auto* l = new QVBoxLayout(this);
    l->setMenuBar(barraMenu);
    l->addLayout(meio, 1);
    l->addLayout(barra);

    vincularGrade(ExibeDados, m_lista);
    pintarLinhasCaixa(ExibeDados, m_lista);
    m_lista->setColunas({QStringLiteral("CAIXA_CODIGO"), QStringLiteral("CAIXA_CONTA"), QStringLiteral("CAIXA_DOCUMENTO"),
        QStringLiteral("CAIXA_DATA"), QStringLiteral("CAIXA_HORA"), QStringLiteral("CAIXA_VCUSTO"),
        QStringLiteral("CAIXA_ENTRADA"), QStringLiteral("CAIXA_SAIDA"), QStringLiteral("CAIXA_RJUROS"),
        QStringLiteral("CAIXA_PJUROS"), QStringLiteral("CAIXA_VATUAL"), QStringLiteral("CAIXA_FPAGAMENTO"),
        QStringLiteral("FUNCIONARIONOME"), QStringLiteral("CAIXA_VCOMISSAO")});
    adotarLayouts(this, ExibeDados, m_lista,
        {QStringLiteral("CAIXA_CONTA"), QStringLiteral("CAIXA_VCUSTO"), QStringLiteral("CAIXA_ENTRADA"),
            QStringLiteral("CAIXA_SAIDA"), QStringLiteral("CAIXA_FPAGAMENTO")});
    // The grid's key presses go through eventFilter, where Enter and F3 open the editor.
    ExibeDados->installEventFilter(this);
    connect(ExibeDados, &QTableView::doubleClicked, this, [this] {
        if (!m_lista->vazio())
            editar();
    });
    // Scrolling to the very bottom asks for more rows. buscarMais decides whether any are left to
    // fetch.
    connect(ExibeDados->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
        if (v == ExibeDados->verticalScrollBar()->maximum())
            buscarMais();
    });

    connect(btnAdicionar, &QPushButton::clicked, this, &TformModuloCaixaLivro::adicionar);
    connect(btnEditar, &QPushButton::clicked, this, &TformModuloCaixaLivro::editar);
    connect(btnApagar, &QPushButton::clicked, this, &TformModuloCaixaLivro::apagar);
    connect(btnExibirTodos, &QPushButton::clicked, this, &TformModuloCaixaLivro::exibirTodos);
    connect(btnBalanco, &QPushButton::clicked, this, [this] { abrirCaixaSaldo(this); });
    connect(btnRelatorios, &QPushButton::clicked, this, [this] { menuRelatorios->popup(QCursor::pos()); });
    AplicarEventosPadrao(this, true);
    resize(1100, 620);
}

TformModuloCaixaLivro::~TformModuloCaixaLivro()
{
    desligarFilhos(this);
}

void TformModuloCaixaLivro::montarFiltros()
{
    painelFiltros = new QGroupBox(QStringLiteral("Filtros"), this);
    painelFiltros->setObjectName(QStringLiteral("painelFiltros"));
    painelFiltros->setMaximumWidth(260);
    auto* caixaData = new QGroupBox(QStringLiteral("Filtro por data de emissão:"), painelFiltros);
    const auto novaData = [caixaData](const char* nome) { return novoCampoData(caixaData, nome); };
    datainicial = novaData("datainicial");
    datafinal = novaData("datafinal");
    const QDate hoje = QDate::currentDate();
    // The date filter starts at the twelve months up to today.
    datainicial->setDate(hoje.addMonths(-12));
    datafinal->setDate(hoje);
    auto* ld = new QHBoxLayout(caixaData);
    ld->addWidget(datainicial);
    ld->addWidget(datafinal);

    // Builds an editable combo that never adds typed text to its list. Picking an item filters at
    // once. The event filter fills the list on first focus or click and filters on Enter.
    const auto combo = [this](const char* nome, const char* dica) {
        auto* c = new QComboBox(painelFiltros);
        c->setObjectName(QString::fromLatin1(nome));
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setToolTip(QString::fromUtf8(dica));
        c->lineEdit()->setPlaceholderText(QString::fromUtf8(dica));
        c->setProperty("vvEnterProprio", true);
        c->installEventFilter(this);
        connect(c, &QComboBox::activated, this, &TformModuloCaixaLivro::filtrar);
        return c;
    };
    // Builds a plain text filter field. It filters only on Enter, through eventFilter.
    const auto edicao = [this](const char* nome, const char* dica) {
        auto* e = new QLineEdit(painelFiltros);
        e->setObjectName(QString::fromLatin1(nome));
        e->setPlaceholderText(QString::fromUtf8(dica));
        e->setProperty("vvEnterProprio", true);
        e->installEventFilter(this);
        return e;
    };
    edConta = combo("edConta", "Conta");
    checkContaExata = new QCheckBox(QStringLiteral("Expressão Exata?"), painelFiltros);
    checkContaExata->setObjectName(QStringLiteral("checkContaExata"));
    edDocumento = edicao("edDocumento", "Documento...");
    edFormaPagamento = combo("edFormaPagamento", "Forma de Pagamento");
    checFPagamentoExpressaoExata = new QCheckBox(QStringLiteral("Exp. Exata?"), painelFiltros);
    checFPagamentoExpressaoExata->setObjectName(QStringLiteral("checFPagamentoExpressaoExata"));
    edOBS = edicao("edOBS", "Pesquisar por Observações...");
    edClienteNome = escolhaTodos(painelFiltros, "edClienteNome");
    edFuncionarioNome = escolhaTodos(painelFiltros, "edFuncionarioNome");
    edFornecedorNome = escolhaTodos(painelFiltros, "edFornecedorNome");
    btnFiltrar = new QPushButton(QStringLiteral("Filtrar..."), painelFiltros);
    btnFiltrar->setObjectName(QStringLiteral("btnFiltrar"));
    btnFiltrar->setAutoDefault(false);
    lbtotal = new QLabel(painelFiltros);
    lbtotal->setObjectName(QStringLiteral("lbtotal"));

    auto* l = new QVBoxLayout(painelFiltros);
    l->addWidget(caixaData);
    l->addWidget(edConta);
    l->addWidget(checkContaExata);
    l->addWidget(edDocumento);
    l->addWidget(edFormaPagamento);
    l->addWidget(checFPagamentoExpressaoExata);
    l->addWidget(edOBS);
    l->addWidget(new QLabel(QStringLiteral("Cliente:"), painelFiltros));
    l->addWidget(linhaEscolha(edClienteNome, podeEscolherCliente()));
    l->addWidget(new QLabel(QStringLiteral("Funcionário:"), painelFiltros));
    l->addWidget(linhaEscolha(edFuncionarioNome, podeEscolherFuncionario()));
    l->addWidget(new QLabel(QStringLiteral("Fornecedor:"), painelFiltros));
    l->addWidget(linhaEscolha(edFornecedorNome, podeEscolherFornecedor()));
    l->addWidget(btnFiltrar);
    l->addWidget(lbtotal);
    l->addStretch(1);
    connect(btnFiltrar, &QPushButton::clicked, this, &TformModuloCaixaLivro::filtrar);
}

// Pairs a picker box with a search button. The button's object name comes from the box's name:
// "edClienteNome" becomes "ImageClienteNome", then "ImageCliente". When disponivel is false, both
// are disabled and nothing is connected, so the matching code stays 0.
QWidget* TformModuloCaixaLivro::linhaEscolha(QLineEdit* caixa, bool disponivel)
{
    auto* linha = new QWidget(painelFiltros);
    auto* h = new QHBoxLayout(linha);
    h->setContentsMargins(0, 0, 0, 0);
    auto* botao = new QToolButton(linha);
    botao->setObjectName(caixa->objectName().replace(QStringLiteral("ed"), QStringLiteral("Image")).remove(QStringLiteral("Nome")));
    botao->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    botao->setToolTip(QStringLiteral("Pesquisar..."));
    botao->setFocusPolicy(Qt::NoFocus);
    h->addWidget(caixa, 1);
    h->addWidget(botao);
    caixa->setEnabled(disponivel);
    botao->setEnabled(disponivel);
    if (disponivel) {
        caixa->installEventFilter(this);
        connect(botao, &QToolButton::clicked, this, [this, caixa] { escolherFiltro(caixa); });
    }
    return linha;
}

// The picker is chosen by comparing against the client and supplier boxes; any other box is
// treated as the employee picker.
void TformModuloCaixaLivro::escolherFiltro(QLineEdit* caixa)
{
    int codigo = 0;
    QString nome;
    const bool escolhido = caixa == edClienteNome  ? escolherClienteCodigoNome(this, &codigo, &nome)
        : caixa == edFornecedorNome                ? escolherFornecedorCodigoNome(this, &codigo, &nome)
                                                   : escolherFuncionarioCodigoNome(this, &codigo, &nome);
    // A cancelled pick clears that filter back to all instead of keeping the earlier choice.
    if (!escolhido) {
        codigo = 0;
        nome = QStringLiteral("* TODOS *");
    }
    (caixa == edClienteNome ? m_filtroCliente : caixa == edFornecedorNome ? m_filtroFornecedor : m_filtroFuncionario) = codigo;
    caixa->setText(nome);
    // Changing a picker filters immediately.
    filtrar();
}

void TformModuloCaixaLivro::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // This guard keeps the INI read and the first load to the first show only, so showing the
    // window again does not reset the filters.
    if (m_mostrado)
        return;
    m_mostrado = true;
    // Only the exact text "false" hides the panel. A missing or different value leaves the panel
    // shown. Unchecking fires toggled, which hides the panel and writes "false" back.
    if (funcaoConfigINILer(QStringLiteral("formModuloCaixa"), QStringLiteral("ExibirFiltros"), configLocal())
        == QStringLiteral("false"))
        acExibirFiltros->setChecked(false);
    filtrar();
}

void TformModuloCaixaLivro::preencherLista(QComboBox* c)
{
    // Filled when first used: a distinct list over the whole book is the slowest query here.
    if (c->property("vvPreenchida").toBool())
        return;
    // The flag is set before the query runs, so the list is fetched once per combo whatever the
    // query returns.
    c->setProperty("vvPreenchida", true);
    // clear() would drop the text the clerk already typed, so it is saved here and put back
    // afterwards.
    const QString atual = c->currentText();
    c->clear();
    c->addItems(funcaoListarValoresDistintos(
        c == edConta ? QStringLiteral("CAIXA_CONTA") : QStringLiteral("CAIXA_FPAGAMENTO"), QStringLiteral("CAIXA"), true));
    c->setCurrentText(atual);
}

// Copies the state of every filter widget into one struct. currentText includes typed text that is
// not in the combo's list.
FiltroCaixaLivro TformModuloCaixaLivro::filtroAtual() const
{
    FiltroCaixaLivro f;
    f.inicio = datainicial->date();
    f.fim = datafinal->date();
    f.conta = edConta->currentText();
    f.contaExata = checkContaExata->isChecked();
    f.documento = edDocumento->text();
    f.formaPagamento = edFormaPagamento->currentText();
    f.formaExata = checFPagamentoExpressaoExata->isChecked();
    f.obs = edOBS->text();
    f.cliente = m_filtroCliente;
    f.funcionario = m_filtroFuncionario;
    f.fornecedor = m_filtroFornecedor;
    return f;
}

void TformModuloCaixaLivro::carregar(const ConsultaSql& clausula)
{
    // The clause is saved before querying, so even after an error, later reloads and reports use
    // this filter.
    m_clausula = clausula;
    m_limite = kPrimeiraLeva;
    QString erro;
    const auto totais = totaisCaixa(clausula, &erro);
    // When counting fails, the total is treated as 0 and the list query below is not run.
    m_total = totais ? totais->linhas : 0;
    const ConsultaSql c = consultaListaCaixa(clausula, m_limite);
    // The list is closed first. If counting failed, the short-circuit below never reopens it, so
    // buscarMais stays inert until the next successful load.
    m_lista->fechar();
    m_lista->setSql(c.sql, c.parametros);
    if (!totais || !m_lista->abrir()) {
        // The error from counting is preferred; the dataset's own error is used only when counting
        // gave none. The count labels are left as they were.
        mensagem(Icone::Erro, programa().legendaMensagem(),
            textoErroTecnico(QStringLiteral("Não foi possível consultar o livro do caixa."),
                erro.isEmpty() ? m_lista->ultimoErro() : erro));
        return;
    }
    mostrarQuantidade(m_total);
}

void TformModuloCaixaLivro::buscarMais()
{
    // There are three cases with nothing more to fetch: the list is closed, every counted row is
    // already loaded, or the last fetch came back short of the cap. For example, with 1500 rows
    // the cap goes from 200 to 1200 to 2200; after that 1500 >= 1500 and fetching stops.
    if (!m_lista->ativo() || m_lista->quantidade() >= m_total || m_lista->quantidade() < m_limite)
        return;
    m_limite += kProximaLeva;
    const ConsultaSql c = consultaListaCaixa(m_clausula, m_limite);
    m_lista->setSql(c.sql, c.parametros);
    m_lista->reabrir();
}

void TformModuloCaixaLivro::mostrarQuantidade(int total)
{
    // The "no results" label and the total label are never shown together.
    lbSemResultados->setVisible(total == 0);
    lbtotal->setVisible(total > 0);
    lbtotal->setText(QStringLiteral("Total de Resultados: #") + QString::number(total));
}

void TformModuloCaixaLivro::filtrar() { carregar(clausulaFiltroCaixa(filtroAtual())); }

// The clause is always true and has no parameters, so the filter widgets are ignored but keep
// their values for the next filtrar.
void TformModuloCaixaLivro::exibirTodos() { carregar(ConsultaSql{QStringLiteral(" WHERE 1 = 1"), {}}); }

// Returns true, after moving focus to the start date and telling the clerk, when the list has no
// row. Callers then stop.
bool TformModuloCaixaLivro::vazioAvisar()
{
    if (!m_lista->vazio())
        return false;
    datainicial->setFocus();
    mensagem(Icone::Informacao, kMensagem, QStringLiteral("Nenhum resultado foi encontrado. Reveja os critérios da sua busca!"));
    return true;
}

void TformModuloCaixaLivro::adicionar()
{
    if (!verificarPermissaoOuAvisar(QStringLiteral("AdicionarEditarValoresNoCaixa"), kMensagem))
        return;
    funcaoCaixaVerificarAberto(); // the database says, not a flag another till may have outdated
    if (!programa().caixaAberto) {
        recusarCaixaFechado(true);
        return;
    }
    TformModuloCaixaEditar editor(this);
    editor.prepararAdicionar();
    // The book is reloaded whether the editor saved or was cancelled.
    editor.exec();
    // The count and the totals change with the new entry, not only the rows.
    carregar(m_clausula);
    m_lista->primeiro();
}

void TformModuloCaixaLivro::editar()
{
    if (!verificarPermissaoOuAvisar(QStringLiteral("AdicionarEditarValoresNoCaixa"), kMensagem) || vazioAvisar())
        return;
    // Editing also needs the logged-in employee's password, even with the permission.
    if (!pedirSenhaFuncionarioLogado(this))
        return;
    TformModuloCaixaEditar editor(this);
    // When the entry cannot be prepared, the editor is never shown.
    if (!editor.prepararEditar(m_lista->valor(QStringLiteral("CAIXA_CODIGO")).toInt()))
        return;
    editor.exec();
    if (editor.foi_salvo)
        m_lista->reabrir();
}

void TformModuloCaixaLivro::apagar()
{
    if (!verificarPermissaoOuAvisar(QStringLiteral("ApagarMovimentacoesDoCaixa"), kMensagem) || vazioAvisar())
        return;
    if (!pedirSenhaFuncionarioLogado(this))
        return;
    if (!perguntaArriscada(Consequencia::Exclui, kMensagem, QStringLiteral("Tem certeza que deseja apagar definivamente esta movimentação? Isso poderá "
                                            "causar erros na sua previsão de lucro!")))
        return;
    // The code is read from the current row before the transaction, while the list is still open.
    const int codigo = m_lista->valor(QStringLiteral("CAIXA_CODIGO")).toInt();
    QString erro;
    // The delete runs inside emTransacao with the row's code. On failure, the error it reports is
    // shown and the list is left untouched.
    if (!emTransacao([&](Transacao& t, QString* e) { return apagarLancamentoCaixa(t, codigo, e); }, &erro)) {
        mensagem(Icone::Erro, programa().legendaMensagem(),
            textoErroTecnico(QStringLiteral("Não foi possível apagar a movimentação."), erro));
        return;
    }
    mensagem(Icone::Informacao, kMensagem, QStringLiteral("Movimentação excluída com sucesso!"));
    // A full reload is used so the count and the "no results" label reflect the removed row.
    carregar(m_clausula);
}

// Reports receive the last loaded clause, not filter values edited since then.
void TformModuloCaixaLivro::relatorio(RelatorioCaixa r) { mostrarRelatorioCaixa(this, m_clausula, r); }

bool TformModuloCaixaLivro::eventFilter(QObject* o, QEvent* e)
{
    // The three pickers open their search on a double click, and on Enter for the keyboard.
    const bool escolha = o == edClienteNome || o == edFuncionarioNome || o == edFornecedorNome;
    if (escolha && e->type() == QEvent::MouseButtonDblClick) {
        escolherFiltro(static_cast<QLineEdit*>(o));
        return true;
    }
    // Filling on focus or mouse press gives the combos their list before they first drop down or
    // take Enter.
    if ((o == edConta || o == edFormaPagamento) && (e->type() == QEvent::FocusIn || e->type() == QEvent::MouseButtonPress))
        preencherLista(static_cast<QComboBox*>(o));
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        const bool enter = k == Qt::Key_Return || k == Qt::Key_Enter;
        // Enter and F3 are consumed here even when the list is empty; in that case nothing
        // happens.
        if (o == ExibeDados && (enter || k == Qt::Key_F3)) {
            if (!m_lista->vazio())
                editar();
            return true;
        }
        if (enter && escolha) {
            escolherFiltro(static_cast<QLineEdit*>(o));
            return true;
        }
        // Enter in a text filter runs the filter and is not passed on to the dialog.
        if (enter && (o == edConta || o == edFormaPagamento || o == edDocumento || o == edOBS)) {
            filtrar();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TformModuloCaixaLivro::keyPressEvent(QKeyEvent* e)
{
    // Enter is dropped before QDialog sees it, so it cannot trigger QDialog's default-button
    // handling. Other keys, such as Escape, still reach QDialog.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        return;
    QDialog::keyPressEvent(e);
}
