/*
 * Searches and lists the films of the shared dataset qFilmes by a chosen field, order and
 * direction, and either manages them (editar true) or lets the opener pick one (editar false). The
 * constructor builds the widgets, binds the table to the dataset through a CargaPorPartes that
 * opens each query and reads its rows in parts, and routes buttons, the Enter menu and the
 * F3/Enter/arrow keys to the same handlers. The first show checks the search permission, opens the
 * genre, price and wait queries, lists every film by title and then restores the saved combo
 * choices. Cadastrar, Editar and Apagar check their own permission, work on the current row and
 * reopen the dataset so the list shows the change, and the count label is refreshed after each
 * change of rows. done closes the dataset only in management, so a pick stays current for the
 * window that asked for it.
 */
#include "store/gui/uFilmesPesquisa.h"

#include "base/Programa.h"
#include "db/Dataset.h"
#include "db/TformBanco.h"
#include "db/TformBancoExclusivo.h"
#include "db/funcaoConfig.h"
#include "db/funcaoQuery.h"
#include "documents/gui/AbrirRelatorios.h"
#include "platform/Ganchos.h"
#include "platform/Plataforma.h"
#include "registries/gui/AbrirClientes.h"
#include "security/funcaoVerificarPermissao.h"
#include "store/Filmes.h"
#include "store/FilmesPesquisa.h"
#include "store/Generos.h"
#include "store/Precos.h"
#include "store/gui/AbrirReservas.h"
#include "store/gui/uEtiquetasFilmes.h"
#include "store/gui/uFilmesCadastro.h"
#include "widgets/CargaPorPartes.h"
#include "widgets/EstiloEdicao.h"
#include "widgets/GradeDataset.h"
#include "widgets/PersistenciaJanela.h"
#include "widgets/funcaoCamposPadrao.h"

#include <QComboBox>
#include <QCompleter>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStringListModel>
#include <QTimer>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// Shown by mensagemSemResultado whenever a search finds nothing or an action needs a current film
// and the list is empty.
const QString semResultado = QStringLiteral("Nenhum resultado foi encontrado. Reveja os critérios da sua busca!");
}

// m_filmes is the exclusive database form's qFilmes itself, so the row left current here is the
// row the opener reads after a pick.
TformFilmesPesquisa::TformFilmesPesquisa(bool editarFilmes, QWidget* pai)
    : QDialog(pai), editar(editarFilmes), m_filmes(formBancoExclusivo()->qFilmes)
{
    setObjectName(QStringLiteral("formFilmesPesquisa"));
    setWindowTitle(QStringLiteral("Filmes Pesquisa"));

    ExibeDados = new QTableView(this);
    ExibeDados->setObjectName(QStringLiteral("ExibeDados"));
    auto combo = [this](const char* nome, const QStringList& itens) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(nome));
        c->addItems(itens);
        return c;
    };
    // Both field combos hold the same list, and their indexes are cast straight to CampoFilme
    // elsewhere, so the list must stay in CampoFilme order.
    ComboCampo = combo("ComboCampo", camposPesquisaFilmes());
    ComboOrdenar = combo("ComboOrdenar", camposPesquisaFilmes());
    // Index 1 means descending: Pesquisar and ExibirTodos pass currentIndex() == 1 as the
    // descending flag.
    ComboFOdernacao = combo("ComboFOdernacao", {QStringLiteral("ASC"), QStringLiteral("DESC")});
    ComboCampo->setCurrentIndex(int(CampoFilme::Titulo));
    ComboOrdenar->setCurrentIndex(int(CampoFilme::Titulo));
    TextoPesquisa = new QLineEdit(this);
    TextoPesquisa->setObjectName(QStringLiteral("TextoPesquisa"));
    TextoPesquisa->setPlaceholderText(QStringLiteral("Digite sua pesquisa..."));
    TextoPesquisa->setProperty(kEnterProprio, true);
    maiusculas(TextoPesquisa);
    // The model must stay a QStringListModel: campoMudou casts to it to load the suggestions for
    // the chosen field. Matching is by contained text and ignores case, so typing "ANE" offers
    // "PLANETA".
    sugestoes = new QCompleter(new QStringListModel(this), this);
    sugestoes->setCaseSensitivity(Qt::CaseInsensitive);
    sugestoes->setFilterMode(Qt::MatchContains);
    TextoPesquisa->setCompleter(sugestoes);

    auto botao = [this](const char* nome, const char* texto) { return novoBotao(this, nome, texto); };
    bntPesquisar = botao("bntPesquisar", "Pesquisar...");
    bntCadastrar = botao("bntCadastrar", "Cadastar");
    bntEditar = botao("bntEditar", "Editar");
    bntApagar = botao("bntApagar", "Apagar");
    bntExibirTodos = botao("bntExibirTodos", "Exibir Todos");
    bntRelatorios = botao("bntRelatorios", "Relatórios");

    auto* opcoes = new QGroupBox(QStringLiteral("Opções de Pesquisa..."), this);
    auto* g = new QGridLayout(opcoes);
    g->addWidget(new QLabel(QStringLiteral("Pesquisar no campo:"), opcoes), 0, 0);
    g->addWidget(new QLabel(QStringLiteral("Odernar por:"), opcoes), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("De Forma:"), opcoes), 0, 2);
    g->addWidget(ComboCampo, 1, 0);
    g->addWidget(ComboOrdenar, 1, 1);
    g->addWidget(ComboFOdernacao, 1, 2);
    g->addWidget(TextoPesquisa, 1, 3);
    g->addWidget(bntPesquisar, 1, 4);
    // Column 3, the search text, takes all the width the combos and the button leave.
    g->setColumnStretch(3, 1);
    rotuloQuantidade = new QLabel(this);
    rotuloQuantidade->setObjectName(QStringLiteral("rotuloQuantidade"));
    // Room for the largest count, so the row of buttons does not move as it changes.
    rotuloQuantidade->setMinimumWidth(rotuloQuantidade->fontMetrics().horizontalAdvance(QStringLiteral("0.000.000 filmes")));
    rotuloQuantidade->setAlignment(Qt::AlignCenter);
    auto* botoes = new QHBoxLayout;
    for (QPushButton* b : {bntCadastrar, bntEditar, bntApagar, bntExibirTodos})
        botoes->addWidget(b);
    botoes->addStretch();
    botoes->addWidget(rotuloQuantidade);
    botoes->addStretch();
    botoes->addWidget(bntRelatorios);
    auto* l = new QVBoxLayout(this);
    l->addWidget(opcoes);
    l->addWidget(ExibeDados, 1);
    l->addLayout(botoes);

    // Opened by Enter in the list (see eventFilter), at the current cell.
    menuGrade = new QMenu(this);
    const std::pair<const char*, QPushButton*> entradas[] = {{"Cadastrar...", bntCadastrar}, {"Editar...", bntEditar},
        {"Apagar...", bntApagar}, {"Exibir Todos...", bntExibirTodos}, {"Relatórios...", bntRelatorios}};
    // In management this entry just closes the dialog; in picking it goes through duploClique,
    // which picks the current film or warns when the list is empty.
    menuGrade->addAction(QStringLiteral("Fechar e Continuar..."), this, [this] {
        if (editar)
            reject();
        else
            duploClique();
    });
    // Each other entry clicks its button, so the menu runs through the same permission checks and
    // handlers as the buttons.
    for (const auto& [texto, b] : entradas)
        menuGrade->addAction(QString::fromUtf8(texto), b, &QPushButton::click);
    // Only in maintenance: picking the client would move the shared client row under a rental
    // that opened this list (the rental offers the reservation itself).
    if (editar)
        menuGrade->addAction(QStringLiteral("Reservar..."), this, &TformFilmesPesquisa::Reservar);
    // Shown by Relatorios.
    menuRelatorios = new QMenu(this);
    menuRelatorios->addAction(QStringLiteral("Lista Simplificada..."), this, &TformFilmesPesquisa::ListaSimplificada);
    menuRelatorios->addAction(QStringLiteral("Etiquetas com Código de Barras..."), this, &TformFilmesPesquisa::Etiquetas);

    configurarGradeFilmes(m_filmes);
    vincularGrade(ExibeDados, m_filmes);
    // Several films can be chosen for labels; the current row still follows the dataset.
    ExibeDados->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_carga = new CargaPorPartes(m_filmes, ExibeDados, this);
    // Counting a large catalogue costs a read of it: after the first rows are on screen.
    connect(m_carga, &CargaPorPartes::linhasMudaram, this,
        [this] { QTimer::singleShot(0, this, &TformFilmesPesquisa::mostrarQuantidade); });
    // Fixed widths: measuring the contents would read every row of a large catalogue.
    const int larguras[] = {60, 45, 60, 120, 70, 330, 110, 50, 160};
    // The widths apply to the first nine columns in order; any further column keeps its default
    // width, and the last one stretches.
    for (int i = 0; i < int(std::size(larguras)); ++i)
        ExibeDados->setColumnWidth(i, larguras[i]);
    // The code column holds the longest code whole (nine digits), whatever the font.
    ExibeDados->setColumnWidth(0, std::max(larguras[0], ExibeDados->fontMetrics().horizontalAdvance(QString(9, QLatin1Char('0'))) + 16));
    ExibeDados->horizontalHeader()->setStretchLastSection(true);

    // A new search field clears the text and swaps the suggestions and the digit validator to suit
    // it.
    connect(ComboCampo, &QComboBox::currentIndexChanged, this, &TformFilmesPesquisa::campoMudou);
    connect(bntPesquisar, &QPushButton::clicked, this, &TformFilmesPesquisa::Pesquisar);
    connect(bntExibirTodos, &QPushButton::clicked, this, &TformFilmesPesquisa::ExibirTodos);
    connect(bntCadastrar, &QPushButton::clicked, this, &TformFilmesPesquisa::Cadastrar);
    connect(bntEditar, &QPushButton::clicked, this, &TformFilmesPesquisa::Editar);
    connect(bntApagar, &QPushButton::clicked, this, &TformFilmesPesquisa::Apagar);
    connect(bntRelatorios, &QPushButton::clicked, this, &TformFilmesPesquisa::Relatorios);
    connect(ExibeDados, &QTableView::doubleClicked, this, &TformFilmesPesquisa::duploClique);
    TextoPesquisa->installEventFilter(this);
    ExibeDados->installEventFilter(this);
    // With the suggestions open the keys go to their list, not to the search text.
    sugestoes->popup()->installEventFilter(this);
    AplicarEventosPadrao(this, true);
    setTabOrder(ComboCampo, ComboOrdenar);
    setTabOrder(ComboOrdenar, ComboFOdernacao);
    setTabOrder(ComboFOdernacao, TextoPesquisa);
    setTabOrder(TextoPesquisa, ExibeDados);
    // Called once by hand so the initial Titulo field gets its suggestions and validator; the
    // signal only fires on a later change.
    campoMudou();
    resize(1080, 600);
    // Window position, visible columns and column layout are kept per employee; titles order the list.
    adotarLayouts(this, ExibeDados, m_filmes, {QStringLiteral("FILME_TITULO")});
}

QString TformFilmesPesquisa::legenda() const { return programa().legendaMensagem(); }

// The setup below runs on the first show only; later shows keep the list, order and position as
// they were.
void TformFilmesPesquisa::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_mostrado)
        return;
    m_mostrado = true;
    TextoPesquisa->setFocus();
    if (!verificarPermissaoOuAvisar(QStringLiteral("PesquisarFilmes"), legenda())) {
        // Queued so the dialog closes after showEvent returns rather than in the middle of being
        // shown.
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
        return;
    }
    TformBancoExclusivo* b = formBancoExclusivo();
    const ConsultaSql generos = consultaGeneros(), precos = consultaPrecos();
    b->qGeneros->setSql(generos.sql, generos.parametros);
    b->qGeneros->abrir();
    b->qPrecos->setSql(precos.sql, precos.parametros);
    b->qPrecos->abrir();
    b->qEsperas->abrir();
    abrir({QStringLiteral("SELECT * FROM FILMES ORDER BY FILME_TITULO"), {}});
    aplicarConfiguracoes();
}

// Each saved choice is applied only when its key exists; a field name that indiceCampoFilme does
// not know (index below 0) leaves the default, and any direction other than "DESC" keeps
// ascending. Changing ComboCampo here fires campoMudou, clearing the text and reloading the
// suggestions.
void TformFilmesPesquisa::aplicarConfiguracoes()
{
    bool existe = false;
    const QString campo = lerConfigSeExistir(QStringLiteral("formFilmesPesquisa_CAMPO"), &existe);
    if (existe && indiceCampoFilme(campo) >= 0)
        ComboCampo->setCurrentIndex(indiceCampoFilme(campo));
    const QString ordenar = lerConfigSeExistir(QStringLiteral("formFilmesPesquisa_ORDENAR"), &existe);
    if (existe && indiceCampoFilme(ordenar) >= 0)
        ComboOrdenar->setCurrentIndex(indiceCampoFilme(ordenar));
    const QString forma = lerConfigSeExistir(QStringLiteral("formFilmesPesquisa_FORMA"), &existe);
    if (existe && forma == QStringLiteral("DESC"))
        ComboFOdernacao->setCurrentIndex(1);
}

// The text is cleared first, so text typed for one field is never kept under the validator of
// another.
void TformFilmesPesquisa::campoMudou()
{
    TextoPesquisa->clear();
    const auto campo = CampoFilme(ComboCampo->currentIndex());
    static_cast<QStringListModel*>(sugestoes->model())->setStringList(sugestoesCampoFilme(campo));
    // The old validator is deleted before it is replaced; on the first call there is none and
    // deleting null does nothing.
    delete TextoPesquisa->validator();
    // Fields that take only digits accept an empty text or digits, so in "12A" the A is refused;
    // other fields have no validator.
    TextoPesquisa->setValidator(campoFilmeSoDigitos(campo)
            ? new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), TextoPesquisa)
            : nullptr);
}

// A failed query shows the dataset's last error; the caller goes on regardless and sees an empty
// dataset.
void TformFilmesPesquisa::abrir(const ConsultaSql& c)
{
    if (!m_carga->abrir(c))
        mensagem(Icone::Erro, legenda(), textoErroTecnico(QStringLiteral("Erro ao pesquisar filmes."), m_filmes->ultimoErro()));
}

// An inactive dataset clears the label. The count is the total from the loader when it has one,
// else the rows held so far.
void TformFilmesPesquisa::mostrarQuantidade()
{
    if (!m_filmes->ativo()) {
        rotuloQuantidade->clear();
        return;
    }
    const std::optional<int> total = m_carga->total();
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    const int n = total.value_or(m_filmes->quantidade());
    // The Brazilian locale groups thousands with dots: 12345 reads "12.345 filmes", 1 reads "1
    // filme" and 0 reads "0 filmes".
    rotuloQuantidade->setText(n == 1 ? QStringLiteral("1 filme") : br.toString(n) + QStringLiteral(" filmes"));
}

// After the reopen there is nothing more to do when the code is null or the current row already
// holds that film. Otherwise every row is loaded first, so localizar can reach a film beyond the
// part read so far.
void TformFilmesPesquisa::reabrirNoFilme(const QVariant& codigo)
{
    m_filmes->reabrir();
    if (codigo.isNull() || (!m_filmes->vazio() && m_filmes->valor(QStringLiteral("FILME_CODIGO")) == codigo))
        return;
    m_carga->carregarTodos();
    m_filmes->localizar(QStringLiteral("FILME_CODIGO"), codigo);
}

// accept and reject both end here, so leaving management by Escape also closes the dataset.
void TformFilmesPesquisa::done(int r)
{
    // Managing films leaves nothing behind; a pick leaves its film current for the opener.
    if (editar)
        m_filmes->fechar();
    QDialog::done(r);
}

void TformFilmesPesquisa::mensagemSemResultado()
{
    TextoPesquisa->setFocus();
    mensagem(Icone::Informacao, legenda(), semResultado);
}

// Blank or spaces-only text is refused before any query. Field, order and direction are read from
// the combos at each search.
void TformFilmesPesquisa::Pesquisar()
{
    if (TextoPesquisa->text().trimmed().isEmpty()) {
        mensagem(Icone::Informacao, legenda(), QStringLiteral("Você tem que digitar algo no campo de pesquisa!"));
        TextoPesquisa->setFocus();
        return;
    }
    const ConsultaSql c = consultaFilmes(CampoFilme(ComboCampo->currentIndex()), TextoPesquisa->text(),
        CampoFilme(ComboOrdenar->currentIndex()), ComboFOdernacao->currentIndex() == 1);
    abrir(c);
    if (m_filmes->vazio())
        mensagemSemResultado();
}

// Ignores the field and the text but keeps the chosen order; the text is cleared so it does not
// look like a filter still applied.
void TformFilmesPesquisa::ExibirTodos()
{
    const ConsultaSql c = consultaTodosFilmes(CampoFilme(ComboOrdenar->currentIndex()), ComboFOdernacao->currentIndex() == 1);
    abrir(c);
    TextoPesquisa->clear();
}

// m_escolhido is set only here, before accept, so filmeEscolhido is true only after a pick of a
// real row.
void TformFilmesPesquisa::duploClique()
{
    if (m_filmes->vazio()) {
        mensagemSemResultado();
        return;
    }
    if (editar) {
        Editar();
        return;
    }
    m_escolhido = true;
    accept();
}

// inserir starts a new row on the shared dataset that TformFilmesCadastro (true: a new film) fills
// and saves.
void TformFilmesPesquisa::Cadastrar()
{
    if (!verificarPermissaoOuAvisar(QStringLiteral("CadastrarFilmes"), legenda()))
        return;
    if (!m_filmes->inserir())
        return;
    TformFilmesCadastro janela(true, this);
    janela.exec();
    // Read while the form still exists: fechar tells whether the film was saved.
    const bool salvo = janela.fechar;
    // Takes the focus back from the closed child form.
    activateWindow();
    // The refreshed list keeps the new film current.
    if (salvo) {
        // A saved film is made current even if it sorts past the rows loaded, and the count is
        // taken again because the catalogue grew by one.
        reabrirNoFilme(m_filmes->valor(QStringLiteral("FILME_CODIGO")));
        m_carga->recontar();
    } else {
        // Without a save the list is read again and left on its last row.
        m_filmes->reabrir();
        m_filmes->ultimo();
    }
}

// Editing uses the same permission as registering. The count does not change, so no recount
// follows; the reopen keeps the edited film current even if its title moved it in the order.
void TformFilmesPesquisa::Editar()
{
    if (!verificarPermissaoOuAvisar(QStringLiteral("CadastrarFilmes"), legenda()))
        return;
    if (m_filmes->vazio()) {
        mensagemSemResultado();
        return;
    }
    if (!m_filmes->editar())
        return;
    TformFilmesCadastro janela(false, this);
    janela.exec();
    activateWindow();
    reabrirNoFilme(m_filmes->valor(QStringLiteral("FILME_CODIGO")));
}

// The rental check runs before the confirmation is asked; an empty optional means the check itself
// failed, and that is reported as an error without deleting.
void TformFilmesPesquisa::Apagar()
{
    if (!verificarPermissaoOuAvisar(QStringLiteral("ExcluirFilmes"), legenda()))
        return;
    if (m_filmes->vazio()) {
        mensagemSemResultado();
        return;
    }
    const int codigo = m_filmes->valor(QStringLiteral("FILME_CODIGO")).toInt();
    const QString emUso = QStringLiteral("Não é possível excluir porque existem locações relacionadas!");
    QString erro;
    const auto temLocacoes = filmeTemLocacoes(codigo, &erro);
    if (!temLocacoes) {
        mensagem(Icone::Erro, legenda(), textoErroTecnico(QStringLiteral("Erro ao excluir filme."), erro, true));
        return;
    }
    if (*temLocacoes) {
        mensagem(Icone::Aviso, legenda(), emUso);
        return;
    }
    if (!perguntaArriscada(Consequencia::Exclui, QStringLiteral("Confirmar Exclusão"), QStringLiteral("Tem certeza que deseja excluir este filme?")))
        return;
    // excluirFilme reports EmUso on its own too, and it gets the same message as the check before
    // it.
    switch (excluirFilme(codigo, &erro)) {
    case ResultadoExclusao::EmUso:
        mensagem(Icone::Aviso, legenda(), emUso);
        return;
    case ResultadoExclusao::Erro:
        mensagem(Icone::Erro, legenda(), textoErroTecnico(QStringLiteral("Erro ao excluir filme."), erro, true));
        return;
    case ResultadoExclusao::Excluido:
        break;
    }
    // Reopened and recounted so the deleted film leaves both the list and the count.
    m_filmes->reabrir();
    m_carga->recontar();
    mensagem(Icone::Informacao, legenda(), QStringLiteral("Filme excluído com sucesso!"));
}

void TformFilmesPesquisa::Relatorios()
{
    // At the mouse when the button was clicked; under the button when pressed from the keyboard.
    const QPoint abaixo = bntRelatorios->mapToGlobal(QPoint(0, bntRelatorios->height()));
    // The cursor is mapped into the button's own coordinates; inside its rect means the button was
    // clicked with the mouse.
    const bool mouseNoBotao = bntRelatorios->rect().contains(bntRelatorios->mapFromGlobal(QCursor::pos()));
    menuRelatorios->exec(mouseNoBotao ? QCursor::pos() : abaixo);
}

void TformFilmesPesquisa::ListaSimplificada()
{
    m_carga->carregarTodos(); // the list prints every film found, not the rows on screen
    abrirRelatorioLocadora(QStringLiteral("relatorios\\FilmesLista.fr3"), this);
    m_carga->voltarAoInicio();
}

// Collects the codes of the selected rows; with no selection it uses the current row, and with an
// empty dataset it returns an empty list. Example: rows 7, 2 and 5 selected give the codes of rows
// 2, 5 and 7 in that order.
QList<int> TformFilmesPesquisa::filmesSelecionados() const
{
    QList<int> linhas;
    if (QItemSelectionModel* sel = ExibeDados->selectionModel())
        for (const QModelIndex& i : sel->selectedRows())
            linhas << i.row();
    if (linhas.isEmpty() && !m_filmes->vazio())
        linhas << m_filmes->linhaAtual();
    std::sort(linhas.begin(), linhas.end()); // in the list's order, not the order of the clicks
    QList<int> codigos;
    // Each view row is read as the same row of the dataset, so view rows and dataset rows must
    // coincide.
    for (int l : linhas)
        codigos << m_filmes->valor(l, QStringLiteral("FILME_CODIGO")).toInt();
    return codigos;
}

// The film code is read before the permission check and the client picker, so the reservation uses
// the film that was current when it was asked for.
void TformFilmesPesquisa::Reservar()
{
    if (m_filmes->vazio()) {
        mensagemSemResultado();
        return;
    }
    const QVariant codigo = m_filmes->valor(QStringLiteral("FILME_CODIGO"));
    if (!verificarPermissaoOuAvisar(QStringLiteral("RealizarReservas"), programa().legendaMensagem()))
        return;
    // The same picker the main window's entries use (a test sets its own).
    const bool escolhido = ganchos().escolherCliente ? ganchos().escolherCliente(this) : escolherCliente(this);
    activateWindow();
    if (!escolhido || !formBanco() || formBanco()->qClientes->vazio())
        return;
    // After a reservation is made, the waits are read again and the rows repainted so the list is
    // drawn with them.
    if (reservarFilme(this, formBanco()->qClientes->valor(QStringLiteral("CLI_CODIGO")).toInt(), codigo.toInt())) {
        formBancoExclusivo()->qEsperas->abrir();
        ExibeDados->viewport()->update();
    }
}

// An empty selection only happens with an empty list, which gets the no-result message instead of
// an empty labels form.
void TformFilmesPesquisa::Etiquetas()
{
    const QList<int> filmes = filmesSelecionados();
    if (filmes.isEmpty()) {
        mensagemSemResultado();
        return;
    }
    TformEtiquetasFilmes janela(filmes, this);
    janela.exec();
    activateWindow();
}

// F3 anywhere in the dialog does what a double click does; other keys, Escape among them, go to
// QDialog.
void TformFilmesPesquisa::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F3) {
        duploClique();
        return;
    }
    QDialog::keyPressEvent(e);
}

// Filters keys for the search text, the list and the suggestion popup; anything that is not a key
// press passes through untouched.
bool TformFilmesPesquisa::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return QDialog::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    // Taken in each filtered widget, so F3 acts the same whichever of them has the focus.
    if (k->key() == Qt::Key_F3) {
        duploClique();
        return true;
    }
    if (o == sugestoes->popup() && enter) {
        // Enter takes the highlighted suggestion, if any, and searches, as Enter in the text does.
        const QModelIndex escolhida = sugestoes->popup()->currentIndex();
        if (escolhida.isValid())
            TextoPesquisa->setText(escolhida.data(sugestoes->completionRole()).toString());
        sugestoes->popup()->hide();
        Pesquisar();
        return true;
    }
    if (o == TextoPesquisa) {
        if (enter) {
            if (sugestoes->popup()->isVisible())
                sugestoes->popup()->hide();
            Pesquisar();
            return true;
        }
        // With the suggestions closed, Up and Down move the current film, so results can be
        // stepped through without leaving the search text; with them open the arrows stay with the
        // popup.
        if ((k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) && !sugestoes->popup()->isVisible()) {
            k->key() == Qt::Key_Up ? m_filmes->anterior() : m_filmes->proximo();
            return true;
        }
    }
    // The menu opens at the bottom left of the current cell, or at the top left of the list when
    // there is no current cell.
    if (o == ExibeDados && enter) {
        const QModelIndex atual = ExibeDados->currentIndex();
        const QRect r = ExibeDados->visualRect(atual);
        menuGrade->exec(ExibeDados->viewport()->mapToGlobal(atual.isValid() ? r.bottomLeft() : QPoint(0, 0)));
        return true;
    }
    return QDialog::eventFilter(o, e);
}
