/*
 * Builds the rental search dialog. Its list is read in parts as it is scrolled and coloured by
 * each row's state, and it can be filtered by date range, rental code, client or film. Every
 * filter goes through filtrar, which asks consultaLocacoes for a query, keeps it in m_filtro and
 * opens it through m_carga; the report actions reuse m_filtro. Actions on the current row (cancel,
 * edit, return, print the term) read it through linhaSelecionada. The cancel, edit and return
 * actions check a permission first, and after a change they reopen m_dados so the list shows the
 * new state.
 */
#include "store/gui/uLocacaoPesquisar.h"

#include "base/Programa.h"
#include "db/Conexao.h"
#include "db/Dataset.h"
#include "db/TformBanco.h"
#include "db/TformBancoExclusivo.h"
#include "documents/gui/AbrirRelatorios.h"
#include "platform/Plataforma.h"
#include "security/funcaoVerificarPermissao.h"
#include "security/gui/AbrirPedirSenha.h"
#include "store/gui/AbrirFilmes.h"
#include "store/gui/AbrirLocacao.h"
#include "store/gui/uLocacoesEditar.h"
#include "widgets/AoEnter.h"
#include "widgets/CampoData.h"
#include "widgets/CargaPorPartes.h"
#include "widgets/DesligarFilhos.h"
#include "widgets/EscolherRegistro.h"
#include "widgets/EstiloEdicao.h"
#include "widgets/GradeDataset.h"
#include "widgets/funcaoCamposPadrao.h"

#include <QCursor>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Maps each state to its colour. legenda paints its swatches from the same function, so the list
// and the legend agree. White is returned only for a value outside the three states.
QColor corEstado(EstadoLocacao e)
{
    switch (e) {
    case EstadoLocacao::Devolvida: return QColor(0xD5, 0xFF, 0xD5);
    case EstadoLocacao::NoPrazo: return QColor(0xFF, 0xE7, 0xB9);
    case EstadoLocacao::Atrasada: return QColor(0xFF, 0xBF, 0xBF);
    }
    return Qt::white;
}

// Paints each cell's background from its row's state. estadoLocacao works this out from
// LOC_STATUS, LOC_DT_DEVOLUCAO and today's date, all read from the dataset by row number rather
// than from the index's data.
class DelegadoLocacao final : public QStyledItemDelegate {
public:
    DelegadoLocacao(Dataset* d, QObject* pai) : QStyledItemDelegate(pai), m_d(d) {}

protected:
    // The state is recomputed against QDate::currentDate() at every paint, not once at load.
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override
    {
        QStyledItemDelegate::initStyleOption(o, i);
        o->backgroundBrush = corEstado(estadoLocacao(m_d->valor(i.row(), QStringLiteral("LOC_STATUS")).toInt(),
            m_d->valor(i.row(), QStringLiteral("LOC_DT_DEVOLUCAO")).toDate(), QDate::currentDate()));
        // Fixed highlight colours, so the selected row looks the same whatever the style in use.
        o->palette.setColor(QPalette::Highlight, QColor(0, 128, 255));
        o->palette.setColor(QPalette::HighlightedText, Qt::black);
    }

private:
    Dataset* m_d;
};

QString semResultado() { return QStringLiteral("Nenhum resultado foi encontrado. Reveja os critérios da sua busca!"); }

// Builds a legend swatch: a read-only edit that focus skips, with kCoresProprias set and the
// state's colour as its background through a style sheet.
QLineEdit* legenda(QWidget* pai, EstadoLocacao e, const char* texto)
{
    auto* l = new QLineEdit(QString::fromUtf8(texto), pai);
    l->setReadOnly(true);
    l->setFocusPolicy(Qt::NoFocus);
    l->setProperty(kCoresProprias, true);
    l->setStyleSheet(QStringLiteral("QLineEdit { background: %1; }").arg(corEstado(e).name()));
    return l;
}
} // namespace

TformLocacaoPesquisar::TformLocacaoPesquisar(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("formLocacaoPesquisar"));
    setWindowTitle(QStringLiteral("Pesquisar Locações"));
    // Its own rows with the names from joins: the shared rentals dataset looks names up in the whole
    // client and film lists. The shared one gets the same filter when a report prints it.
    m_dados = new Dataset(QStringLiteral("locacoesPesquisa"), nomeConexaoBanco(), this);
    m_dados->setSomenteLeitura(true);
    m_dados->setFormato(QStringLiteral("LOC_CODIGO"), Formato::Codigo, 4);
    m_dados->setFormato(QStringLiteral("LOC_CLIENTE"), Formato::Codigo, 5);
    m_dados->setFormato(QStringLiteral("LOC_FILME"), Formato::Codigo, 4);
    m_dados->setFormato(QStringLiteral("LOC_DT_LOCACAO"), Formato::Data);
    m_dados->setFormato(QStringLiteral("LOC_DT_DEVOLUCAO"), Formato::Data);
    // Pairs of column name and heading. One loop sets the headings and the visible column order,
    // so the order of pairs here is the order of columns on screen.
    const char* const rotulos[][2] = {{"LOC_CODIGO", "Código"}, {"LOC_CLIENTE", "Cliente"}, {"CLI_NOME", "Nome do Cliente"},
        {"LOC_FILME", "Filme"}, {"FILME_TITULO", "Título"}, {"LOC_DT_LOCACAO", "Dt. Locação"},
        {"LOC_DT_DEVOLUCAO", "Dt. Devolução"}};
    QStringList colunas;
    for (const auto& r : rotulos) {
        m_dados->setRotulo(QString::fromLatin1(r[0]), QString::fromUtf8(r[1]));
        colunas << QString::fromLatin1(r[0]);
    }
    m_dados->setColunas(colunas);
    montar();
    // Presets the period from the first day of the current month through today.
    datainicial->setDate(QDate(QDate::currentDate().year(), QDate::currentDate().month(), 1));
    datafinal->setDate(QDate::currentDate());
    // The first list uses the Abertas filter. consultaLocacoes still receives the preset dates, as
    // it does on every call.
    filtrar(FiltroLocacao::Abertas);
    // The client's name and the film's title take the width left over.
    for (int coluna : {2, 4})
        ExibeDados->horizontalHeader()->setSectionResizeMode(coluna, QHeaderView::Stretch);
}

TformLocacaoPesquisar::~TformLocacaoPesquisar() { desligarFilhos(this); }

void TformLocacaoPesquisar::montar()
{
    ExibeDados = new QTableView(this);
    ExibeDados->setObjectName(QStringLiteral("ExibeDados"));
    ExibeDados->setSelectionBehavior(QAbstractItemView::SelectRows);
    ExibeDados->setSelectionMode(QAbstractItemView::SingleSelection);
    ExibeDados->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ExibeDados->setContextMenuPolicy(Qt::CustomContextMenu);
    vincularGrade(ExibeDados, m_dados);
    // A store's whole history runs to a million rentals: the list reads it as it is scrolled.
    m_carga = new CargaPorPartes(m_dados, ExibeDados, this);
    ExibeDados->setItemDelegate(new DelegadoLocacao(m_dados, ExibeDados));
    PopupMenu = new QMenu(this);
    PopDevolucao = PopupMenu->addAction(QStringLiteral("Devolução..."));
    PopDevolucao->setObjectName(QStringLiteral("PopDevolucao"));
    // The entry is enabled only when there is a row and its LOC_STATUS is 0, the value
    // cancelarSelecionada treats as not yet returned. devolucaoSelecionada repeats the same test.
    connect(ExibeDados, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        int codigo = 0, cliente = 0, status = -1;
        PopDevolucao->setEnabled(linhaSelecionada(&codigo, &cliente, &status) && status == 0);
        PopupMenu->popup(ExibeDados->viewport()->mapToGlobal(p));
    });
    connect(PopDevolucao, &QAction::triggered, this, &TformLocacaoPesquisar::devolucaoSelecionada);

    auto campoData = [this](const char* nome) { return novoCampoData(this, nome); };
    datainicial = campoData("datainicial");
    datafinal = campoData("datafinal");
    bntFiltrar = novoBotao(this, "bntFiltrar", "Filtrar");
    // The three search edits share one setup: upper case through usarMaiusculas, a minimum width
    // and the same placeholder.
    auto edicao = [this](const char* nome) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(nome));
        e->setPlaceholderText(QStringLiteral("Documento..."));
        usarMaiusculas(e);
        e->setMinimumWidth(110);
        return e;
    };
    ed_codigo = edicao("ed_codigo");
    ed_cliente = edicao("ed_cliente");
    ed_filme = edicao("ed_filme");
    bntPesquisarCodigo = novoBotao(this, "bntPesquisarCodigo", "Pesquisar");
    bntPesquisarCliente = novoBotao(this, "bntPesquisarCliente", "Pesquisar");
    bntPesquisarFilme = novoBotao(this, "bntPesquisarFilme", "Pesquisar");
    ImageCliente = new QToolButton(this);
    ImageCliente->setObjectName(QStringLiteral("ImageCliente"));
    ImageCliente->setText(QStringLiteral("..."));
    // The picker button depends on podeEscolherCliente, but a client code can still be typed into
    // ed_cliente.
    ImageCliente->setEnabled(podeEscolherCliente());
    ImageFilme = new QToolButton(this);
    ImageFilme->setObjectName(QStringLiteral("ImageFilme"));
    ImageFilme->setText(QStringLiteral("..."));
    bntRelatorios = novoBotao(this, "bntRelatorios", "Relatórios");
    bntExibirTodos = novoBotao(this, "bntExibirTodos", "Exibir Todos");
    bntCancelar = novoBotao(this, "bntCancelar", "Cancelar");
    bntEditar = novoBotao(this, "bntEditar", "Editar");
    bntNovaLocacao = novoBotao(this, "bntNovaLocacao", "Nova Locação");

    auto grupo = [this](const char* titulo, std::initializer_list<QWidget*> ws) {
        auto* g = new QGroupBox(QString::fromUtf8(titulo), this);
        auto* l = new QHBoxLayout(g);
        for (QWidget* w : ws)
            l->addWidget(w);
        return g;
    };
    auto* filtros = new QHBoxLayout;
    filtros->addWidget(grupo("Filtro entre Datas...", {datainicial, datafinal, bntFiltrar}));
    filtros->addWidget(grupo("Código da Locação...", {ed_codigo, bntPesquisarCodigo}));
    filtros->addWidget(grupo("Pesquisar por Cliente...", {ImageCliente, ed_cliente, bntPesquisarCliente}));
    filtros->addWidget(grupo("Pesquisar por Filme...", {ImageFilme, ed_filme, bntPesquisarFilme}));
    auto* legendas = new QHBoxLayout;
    legendas->addWidget(legenda(this, EstadoLocacao::NoPrazo, "        Dentro do Prazo"));
    legendas->addWidget(legenda(this, EstadoLocacao::Atrasada, "  Atrasado"));
    legendas->addWidget(legenda(this, EstadoLocacao::Devolvida, "  Devolvido"));
    legendas->addStretch();
    for (QPushButton* b : {bntRelatorios, bntExibirTodos, bntCancelar, bntEditar, bntNovaLocacao})
        legendas->addWidget(b);
    auto* tudo = new QVBoxLayout(this);
    tudo->addLayout(filtros);
    tudo->addWidget(ExibeDados, 1);
    tudo->addLayout(legendas);
    resize(1120, 620);
    AplicarEventosPadrao(this, true);

    // Enter in the start date goes to the end date, in the end date it filters. Leaving a date by
    // mouse or Tab must not jump anywhere, so it is the key that is watched, not editingFinished.
    for (QDateEdit* d : {datainicial, datafinal})
        d->setProperty(kEnterProprio, true);
    aoEnter(datainicial, [this] { datafinal->setFocus(); });
    aoEnter(datafinal, [this] { bntFiltrar->click(); });
    connect(bntFiltrar, &QPushButton::clicked, this, [this] { filtrar(FiltroLocacao::Periodo); });
    // Each button passes its own edit's text, and filtrar rejects empty text before any query is
    // built.
    connect(bntPesquisarCodigo, &QPushButton::clicked, this, [this] { filtrar(FiltroLocacao::Codigo, ed_codigo->text()); });
    connect(bntPesquisarCliente, &QPushButton::clicked, this, [this] { filtrar(FiltroLocacao::Cliente, ed_cliente->text()); });
    connect(bntPesquisarFilme, &QPushButton::clicked, this, [this] { filtrar(FiltroLocacao::Filme, ed_filme->text()); });
    // Enter in an edit clicks its button, so the keyboard and the mouse take one path.
    connect(ed_codigo, &QLineEdit::returnPressed, bntPesquisarCodigo, &QPushButton::click);
    connect(ed_cliente, &QLineEdit::returnPressed, bntPesquisarCliente, &QPushButton::click);
    connect(ed_filme, &QLineEdit::returnPressed, bntPesquisarFilme, &QPushButton::click);
    connect(bntExibirTodos, &QPushButton::clicked, this, [this] { filtrar(FiltroLocacao::Todas); });
    // Only the picked client's code goes into the edit and is searched at once; the name is
    // discarded.
    connect(ImageCliente, &QToolButton::clicked, this, [this] {
        int codigo = 0;
        QString nome;
        if (!escolherClienteCodigoNome(this, &codigo, &nome))
            return;
        ed_cliente->setText(QString::number(codigo));
        filtrar(FiltroLocacao::Cliente, ed_cliente->text());
    });
    connect(ImageFilme, &QToolButton::clicked, this, [this] {
        if (!escolherFilme(this))
            return;
        // After escolherFilme returns true, the film's code is read from the current row of the
        // shared qFilmes dataset.
        ed_filme->setText(formBancoExclusivo()->qFilmes->valor(QStringLiteral("FILME_CODIGO")).toString());
        filtrar(FiltroLocacao::Filme, ed_filme->text());
    });
    auto* relatorios = new QMenu(this);
    connect(relatorios->addAction(QStringLiteral("Lista Simplificada...")), &QAction::triggered, this,
        [this] {
            // The shared qLocacoes is given m_filtro's query and opened around the report call.
            // When there is no shared form, the report opens without this step.
            TformBancoExclusivo* ex = formBancoExclusivo();
            if (ex) {
                ex->qLocacoes->setSql(m_filtro.sql, m_filtro.parametros);
                ex->qLocacoes->abrir();
            }
            abrirRelatorioLocadora(QStringLiteral("relatorios\\LocacoesLista.fr3"), this);
            if (ex)
                ex->qLocacoes->fechar(); // the list printed may be the whole history
        });
    connect(relatorios->addAction(QStringLiteral("Termo de Compromisso")), &QAction::triggered, this,
        &TformLocacaoPesquisar::imprimirTermo);
    connect(bntRelatorios, &QPushButton::clicked, this, [relatorios] { relatorios->popup(QCursor::pos()); });
    connect(bntCancelar, &QPushButton::clicked, this, &TformLocacaoPesquisar::cancelarSelecionada);
    connect(bntEditar, &QPushButton::clicked, this, &TformLocacaoPesquisar::editarSelecionada);
    // novaLocacao is an optional callback. The list reopens either way, since a rental may have
    // been added.
    connect(bntNovaLocacao, &QPushButton::clicked, this, [this] {
        if (novaLocacao)
            novaLocacao();
        m_dados->reabrir();
    });
}

// Returns whether a list with rows is shown as asked. For example, Cliente with "  " stops at the
// empty check and focuses ed_cliente. Periodo with nothing in its range shows the no-result
// message and focuses datainicial.
bool TformLocacaoPesquisar::filtrar(FiltroLocacao f, const QString& texto)
{
    // Only the three text filters have an edit. Periodo, Todas and Abertas map to null, which
    // skips the empty-text check.
    QLineEdit* edicao = f == FiltroLocacao::Codigo ? ed_codigo
        : f == FiltroLocacao::Cliente             ? ed_cliente
        : f == FiltroLocacao::Filme               ? ed_filme
                                                  : nullptr;
    if (edicao && texto.trimmed().isEmpty()) {
        mensagem(Icone::Informacao, programa().legendaMensagem(), QStringLiteral("Informe o texto da sua pesquisa."));
        edicao->setFocus();
        return false;
    }
    const std::optional<ConsultaSql> c = consultaLocacoes(f, texto, datainicial->date(), datafinal->date());
    if (c) {
        // m_filtro keeps the last query built, and the report actions reuse it.
        m_filtro = *c;
        if (!m_carga->abrir(*c)) {
            mensagem(Icone::Aviso, programa().legendaMensagem(),
                QStringLiteral("Erro realizar o pesquisa\r\rDados técnicos do erro: \" ") + m_dados->ultimoErro()
                    + QStringLiteral("\""));
            return false;
        }
    }
    // Todas and Abertas stop here with no no-result message, even when the list is empty or no
    // query was built.
    if (f == FiltroLocacao::Todas || f == FiltroLocacao::Abertas)
        return true;
    if (!c || m_dados->vazio()) {
        // Without a query, the previous rows would stay on screen, so the dataset is closed. A
        // query that found nothing leaves the dataset open and empty.
        if (!c)
            m_dados->fechar();
        mensagem(Icone::Informacao, programa().legendaMensagem(), semResultado());
        if (edicao)
            edicao->setFocus();
        else
            datainicial->setFocus();
        return false;
    }
    return true;
}

// Reads the dataset's current row and returns false when the dataset is closed or empty, leaving
// the outputs untouched. codigo must not be null; cliente and status may be null and are then
// skipped.
bool TformLocacaoPesquisar::linhaSelecionada(int* codigo, int* cliente, int* status) const
{
    if (!m_dados->ativo() || m_dados->vazio())
        return false;
    *codigo = m_dados->valor(QStringLiteral("LOC_CODIGO")).toInt();
    if (cliente)
        *cliente = m_dados->valor(QStringLiteral("LOC_CLIENTE")).toInt();
    if (status)
        *status = m_dados->valor(QStringLiteral("LOC_STATUS")).toInt();
    return true;
}

void TformLocacaoPesquisar::cancelarSelecionada()
{
    int codigo = 0, status = 0;
    if (!linhaSelecionada(&codigo, nullptr, &status)) {
        mensagem(Icone::Informacao, programa().legendaMensagem(), semResultado());
        return;
    }
    // Said before the password and the question: there is nothing to cancel.
    if (status != 0) {
        mensagem(Icone::Aviso, programa().legendaMensagem(), QStringLiteral("Esta locação já foi devolvida."));
        return;
    }
    // The checks run in order: the grant, then the logged-in employee's password, then a
    // confirmation, returning at the first refusal.
    if (!verificarPermissaoOuAvisar(QStringLiteral("CancelarLocacoes"), programa().legendaMensagem()))
        return;
    if (!pedirSenhaFuncionarioLogado(this))
        return;
    if (!perguntaArriscada(Consequencia::Exclui, programa().legendaMensagem(), QStringLiteral("Tem certeza que deseja cancelar esta locacão?")))
        return;
    QString erro;
    // A one-code call to cancelarLocacoes. On failure the list is not reopened.
    if (!cancelarLocacoes({codigo}, &erro)) {
        mensagem(Icone::Erro, programa().legendaMensagem(),
            textoErroTecnico(QStringLiteral("Desculpe-nos! Houve um erro ao tentar realizar devolução."), erro, true));
        return;
    }
    // The list is reopened before the messages, so the cancelled row is already gone when they
    // appear.
    m_dados->reabrir();
    mensagem(Icone::Informacao, programa().legendaMensagem(), QStringLiteral("Operação concluída com sucesso!"));
    mensagem(Icone::Aviso, programa().legendaMensagem(),
        QStringLiteral("Se tiver alguma entrada no \"Contas a Receber\" referente a esta locação, faça a exclusão da "
                       "mesma manualmente."));
}

void TformLocacaoPesquisar::editarSelecionada()
{
    int codigo = 0;
    if (!linhaSelecionada(&codigo)) {
        mensagem(Icone::Informacao, programa().legendaMensagem(), semResultado());
        return;
    }
    // The editor can mark a rental returned or reopen it, which frees or takes a copy as a
    // cancellation does: the same grant.
    if (!verificarPermissaoOuAvisar(QStringLiteral("CancelarLocacoes"), programa().legendaMensagem()))
        return;
    // The editor runs with exec(); its public fechar flag says whether the list must be reopened.
    TformLocacoesEditar editor(codigo, this);
    editor.exec();
    if (editor.fechar)
        m_dados->reabrir();
}

void TformLocacaoPesquisar::devolucaoSelecionada()
{
    int codigo = 0, cliente = 0, status = -1;
    // Returns silently for no row or a rental whose status is not 0, the cases in which the menu
    // entry is disabled.
    if (!linhaSelecionada(&codigo, &cliente, &status) || status != 0)
        return;
    if (!verificarPermissaoOuAvisar(QStringLiteral("RealizarDevolucoes"), programa().legendaMensagem()))
        return;
    // The return dialog is opened for the row's client, not for this rental alone. The list
    // reopens only when abrirDevolucao returns true.
    if (abrirDevolucao(this, cliente))
        m_dados->reabrir();
}

// Swaps the list for consultaTermoCliente's query for the row's client and keeps that query in
// m_filtro. The screen, the shared qLocacoes and later reports then all use it, and the shared
// client dataset is narrowed to the same client.
void TformLocacaoPesquisar::imprimirTermo()
{
    int codigo = 0, cliente = 0;
    if (!linhaSelecionada(&codigo, &cliente)) {
        mensagem(Icone::Informacao, programa().legendaMensagem(), semResultado());
        return;
    }
    const ConsultaSql termo = consultaTermoCliente(cliente);
    // Opened on m_dados directly, not through m_carga, so these rows are not read in parts.
    m_dados->setSql(termo.sql, termo.parametros);
    m_filtro = termo;
    m_dados->abrir();
    if (TformBancoExclusivo* ex = formBancoExclusivo()) {
        ex->qLocacoes->setSql(termo.sql, termo.parametros);
        ex->qLocacoes->abrir();
    }
    if (TformBanco* fb = formBanco()) {
        fb->qClientes->setSql(QStringLiteral("SELECT * FROM CLIENTES WHERE CLI_CODIGO = ?"), {cliente});
        fb->qClientes->abrir();
    }
    // The clients stay on this one: reloading the whole table would cost more than the term.
    abrirRelatorioLocadora(QStringLiteral("relatorios\\documentos\\LocacoesTermo.fr3"), this);
}
