/*
 * A search window shared by the registries. A DefinicaoPesquisa supplies the searchable fields and
 * orderings, a ConfiguracaoPesquisa the columns, permission names and texts, and a Dataset holds
 * the rows that CargaPorPartes loads into the grid. On the first show it checks the search
 * permission, opens the initial query and restores the saved field, ordering and direction.
 * Pesquisar and ExibirTodos build a ConsultaSql and pass it to abrir. Cadastrar and Editar put the
 * current row into insert or edit state, stamp the date columns and call the subclass's
 * abrirCadastro before reopening. Apagar asks bloqueioExclusao and then excluir. A single
 * eventFilter on every control routes F2, F3, the arrow keys and Enter.
 */
#include "registries/gui/uPesquisaRegistro.h"

#include "base/Programa.h"
#include "db/Dataset.h"
#include "db/funcaoConfig.h"
#include "db/funcaoQuery.h"
#include "platform/Plataforma.h"
#include "security/funcaoVerificarPermissao.h"
#include "widgets/CampoData.h"
#include "widgets/CargaPorPartes.h"
#include "widgets/DesligarFilhos.h"
#include "widgets/EstiloEdicao.h"
#include "widgets/GradeDataset.h"
#include "widgets/PersistenciaJanela.h"
#include "widgets/funcaoCamposPadrao.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QCursor>
#include <QDateEdit>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStringListModel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

// Shared by Pesquisar, Editar and Apagar whenever the list is empty.
QString TformPesquisaRegistro::textoSemResultado()
{
    return QStringLiteral("Nenhum resultado foi encontrado. Reveja os critérios da sua busca!");
}

// The dataset is shared, not created here. The window sets its captions and columns, and closes it
// on destruction only in maintenance mode.
TformPesquisaRegistro::TformPesquisaRegistro(const DefinicaoPesquisa& definicao, const ConfiguracaoPesquisa& configuracao,
    Dataset* dados, QWidget* pai)
    : QDialog(pai), m_definicao(definicao), m_configuracao(configuracao), m_dados(dados)
{
    setObjectName(configuracao.nomeJanela);
    auto combo = [this](const char* nome, const QStringList& itens) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(nome));
        c->addItems(itens);
        return c;
    };
    QStringList campos, ordens;
    for (const CampoPesquisa& c : definicao.campos)
        campos << c.legenda;
    for (const auto& o : definicao.ordenacoes)
        ordens << o.first;
    ComboCampo = combo("ComboCampo", campos);
    // A default only: showEvent may replace it with the saved configuration.
    ComboCampo->setCurrentIndex(definicao.campoPadrao);
    ComboOrdenar = combo("ComboOrdenar", ordens);
    ComboOrdenar->setCurrentIndex(definicao.ordenacaoPadrao);
    ComboFOdernacao = combo("ComboFOdernacao", {QStringLiteral("ASC"), QStringLiteral("DESC")});
    TextoPesquisa = new QLineEdit(this);
    TextoPesquisa->setObjectName(QStringLiteral("TextoPesquisa"));
    TextoPesquisa->setPlaceholderText(QStringLiteral("Digite sua pesquisa..."));
    // The field handles its own Enter; eventFilter turns Enter here into Pesquisar.
    TextoPesquisa->setProperty("vvEnterProprio", true);
    TextoPesquisa->setProperty("enterProprio", true);
    // The suggestion list starts empty; campoMudou fills it for each chosen field.
    sugestoes = new QCompleter(new QStringListModel(this), this);
    sugestoes->setCaseSensitivity(Qt::CaseInsensitive);
    TextoPesquisa->setCompleter(sugestoes);
    // Forces case while typing: lowercase when the chosen field is captioned "E-MAIL", uppercase
    // for every other field, so "ana" becomes "ANA". setText moves the cursor to the end, so the
    // position is put back. setText does not emit textEdited, so this does not loop.
    connect(TextoPesquisa, &QLineEdit::textEdited, TextoPesquisa, [this](const QString& t) {
        const QString m = ComboCampo->currentText() == QStringLiteral("E-MAIL") ? t.toLower() : t.toUpper();
        if (m != t) {
            const int pos = TextoPesquisa->cursorPosition();
            TextoPesquisa->setText(m);
            TextoPesquisa->setCursorPosition(pos);
        }
    });
    PesquisaData = novoCampoData(this, "PesquisaData");
    PesquisaData->hide();
    // The date picker writes its date as yyyy-MM-dd text into TextoPesquisa, which is what
    // Pesquisar searches with. The campoData test also covers changes made while the picker is not
    // yet visible.
    connect(PesquisaData, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        if (PesquisaData->isVisible() || campoData())
            TextoPesquisa->setText(d.toString(QStringLiteral("yyyy-MM-dd")));
    });

    auto botao = [this](const char* nome, const char* texto) { return novoBotao(this, nome, texto); };
    bntPesquisar = botao("bntPesquisar", "Pesquisar...");
    bntCadastrar = botao("bntCadastrar", "Cadastrar");
    bntEditar = botao("bntEditar", "Editar");
    bntApagar = botao("bntApagar", "Apagar");
    bntTodos = botao("bntTodos", "Exibir Todos");
    bntRelatorios = botao("bntRelatorios", "Relatórios");
    ExibeDados = new QTableView(this);
    ExibeDados->setObjectName(QStringLiteral("ExibeDados"));

    // Column 0 is left for a registry's own filter (adicionarFiltro); empty, it takes no room.
    auto* opcoes = new QGroupBox(QStringLiteral("Opções de Pesquisa..."), this);
    // Row 0 holds the captions and row 1 the controls; column 4, the search text, takes the spare
    // width.
    m_opcoes = new QGridLayout(opcoes);
    m_opcoes->addWidget(new QLabel(QStringLiteral("Pesquisar no campo:"), opcoes), 0, 1);
    m_opcoes->addWidget(new QLabel(QStringLiteral("Odernar por:"), opcoes), 0, 2);
    m_opcoes->addWidget(new QLabel(QStringLiteral("De Forma:"), opcoes), 0, 3);
    m_opcoes->addWidget(new QLabel(QStringLiteral("Texto da sua pesquisa:"), opcoes), 0, 4);
    m_opcoes->addWidget(ComboCampo, 1, 1);
    m_opcoes->addWidget(ComboOrdenar, 1, 2);
    m_opcoes->addWidget(ComboFOdernacao, 1, 3);
    auto* texto = new QHBoxLayout;
    texto->addWidget(TextoPesquisa, 1);
    texto->addWidget(PesquisaData);
    m_opcoes->addLayout(texto, 1, 4);
    m_opcoes->addWidget(bntPesquisar, 1, 5);
    m_opcoes->setColumnStretch(4, 1);
    auto* botoes = new QHBoxLayout;
    for (QPushButton* b : {bntCadastrar, bntEditar, bntApagar, bntTodos})
        botoes->addWidget(b);
    botoes->addStretch();
    botoes->addWidget(bntRelatorios);
    auto* l = new QVBoxLayout(this);
    l->addWidget(opcoes);
    l->addWidget(ExibeDados, 1);
    l->addLayout(botoes);

    // Opened by Enter on the grid when enterNaGradeEscolhe is off.
    PopMenu = new QMenu(this);
    PopMenu->setObjectName(QStringLiteral("PopMenu"));
    PopMenu->addAction(QStringLiteral("Fechar e Continuar..."), this, &QDialog::reject);
    PopMenu->addAction(QStringLiteral("Cadastrar..."), this, &TformPesquisaRegistro::Cadastrar);
    PopMenu->addAction(QStringLiteral("Editar..."), this, &TformPesquisaRegistro::Editar);
    PopMenu->addAction(QStringLiteral("Apagar..."), this, &TformPesquisaRegistro::Apagar);
    PopMenu->addAction(QStringLiteral("Exibir Todos..."), this, &TformPesquisaRegistro::ExibirTodos);
    PopMenu->addAction(QStringLiteral("Relatórios..."), this, &TformPesquisaRegistro::Relatorios);
    // Starts empty; each registry adds its own reports and shows them through Relatorios.
    PopRelatorios = new QMenu(this);
    PopRelatorios->setObjectName(QStringLiteral("PopRelatorios"));

    // The grid's columns and their captions come from the configuration in its order; the dataset
    // is told before the grid is bound to it.
    QStringList colunas;
    for (const auto& c : configuracao.grade) {
        colunas << c.first;
        m_dados->setRotulo(c.first, c.second);
    }
    m_dados->setColunas(colunas);
    vincularGrade(ExibeDados, m_dados);

    connect(ComboCampo, &QComboBox::currentIndexChanged, this, &TformPesquisaRegistro::campoMudou);
    connect(bntPesquisar, &QPushButton::clicked, this, &TformPesquisaRegistro::Pesquisar);
    connect(bntTodos, &QPushButton::clicked, this, &TformPesquisaRegistro::ExibirTodos);
    connect(bntCadastrar, &QPushButton::clicked, this, &TformPesquisaRegistro::Cadastrar);
    connect(bntEditar, &QPushButton::clicked, this, &TformPesquisaRegistro::Editar);
    connect(bntApagar, &QPushButton::clicked, this, &TformPesquisaRegistro::Apagar);
    connect(bntRelatorios, &QPushButton::clicked, this, &TformPesquisaRegistro::Relatorios);
    connect(ExibeDados, &QTableView::doubleClicked, this, &TformPesquisaRegistro::duploClique);
    // Every query goes through m_carga, which loads rows into the grid in parts.
    m_carga = new CargaPorPartes(m_dados, ExibeDados, this);
    // Each control's keys pass through eventFilter first, so the shortcuts work whichever control
    // has focus.
    for (QWidget* w : std::initializer_list<QWidget*>{ComboCampo, ComboOrdenar, ComboFOdernacao, TextoPesquisa, PesquisaData,
             ExibeDados, bntPesquisar, bntCadastrar, bntEditar, bntApagar, bntTodos, bntRelatorios})
        w->installEventFilter(this);
    AplicarEventosPadrao(this, true);
    setTabOrder(ComboCampo, ComboOrdenar);
    setTabOrder(ComboOrdenar, ComboFOdernacao);
    setTabOrder(ComboFOdernacao, TextoPesquisa);
    setTabOrder(TextoPesquisa, bntPesquisar);
    setTabOrder(bntPesquisar, ExibeDados);
    resize(1000, 600);
    adotarLayouts(this, ExibeDados, m_dados, {definicao.colunaNome});
}

// Puts a registry's own filter into the empty column 0, with its caption above it, and first in
// tab order before ComboCampo. Its keys get the same shortcuts as the other controls.
void TformPesquisaRegistro::adicionarFiltro(const QString& rotulo, QWidget* filtro)
{
    m_opcoes->addWidget(new QLabel(rotulo, filtro->parentWidget()), 0, 0);
    m_opcoes->addWidget(filtro, 1, 0);
    filtro->installEventFilter(this);
    setTabOrder(filtro, ComboCampo);
}

// Setup that needs the window on screen runs once, on the first show only.
void TformPesquisaRegistro::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_mostrado)
        return;
    m_mostrado = true;
    // Titles default from the configuration, and the plural appends an "s": "Funcionário" becomes
    // "Funcionários".
    if (TituloTabela.isEmpty())
        TituloTabela = m_configuracao.tituloTabela;
    if (TituloTabelaPlural.isEmpty())
        TituloTabelaPlural = TituloTabela + QLatin1Char('s');
    setWindowTitle(titulo());
    TextoPesquisa->setFocus();
    // Without permission the dialog closes through a queued reject, which runs after showEvent has
    // returned; no query is opened.
    if (!verificarPermissaoOuAvisar(m_configuracao.permissaoPesquisar, legenda())) {
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
        return;
    }
    // A hook for registries to prepare before the first query runs.
    prepararAbertura();
    abrir(consultaInicialPesquisa(m_definicao));
    QStringList campos, ordens;
    for (int i = 0; i < ComboCampo->count(); ++i)
        campos << ComboCampo->itemText(i);
    for (int i = 0; i < ComboOrdenar->count(); ++i)
        ordens << ComboOrdenar->itemText(i);
    const QString& chave = m_configuracao.chaveConfig;
    // Saved settings live under chaveConfig plus _CAMPO, _ORDENAR and _FORMA. A negative index
    // from itemDaConfiguracao keeps the default. Changing ComboCampo fires campoMudou, which
    // clears the text and swaps the suggestions.
    const int ic = itemDaConfiguracao(campos, funcaoPegaConfigPesquisa(chave + QStringLiteral("_CAMPO")), m_definicao.nomesAntigos);
    if (ic >= 0)
        ComboCampo->setCurrentIndex(ic);
    const int io = itemDaConfiguracao(ordens, funcaoPegaConfigPesquisa(chave + QStringLiteral("_ORDENAR")),
        m_definicao.nomesAntigos, m_definicao.ordenacoesConfiguraveis);
    if (io >= 0)
        ComboOrdenar->setCurrentIndex(io);
    // Only the exact value "DESC" switches to descending; anything else keeps ascending.
    if (funcaoPegaConfigPesquisa(chave + QStringLiteral("_FORMA")) == QStringLiteral("DESC"))
        ComboFOdernacao->setCurrentIndex(1);
    bntAjustaDBGrid();
}

// False when no field is selected (index -1) or the index is out of range for the definition.
bool TformPesquisaRegistro::campoData() const
{
    const int i = ComboCampo->currentIndex();
    if (i < 0 || i >= m_definicao.campos.size())
        return false;
    const TipoCondicao t = m_definicao.campos[i].tipo;
    return t == TipoCondicao::Data || t == TipoCondicao::Aniversario;
}

// A new field clears the text and loads its suggestions. Date fields show the picker set to today
// and put today's date into the text.
void TformPesquisaRegistro::campoMudou()
{
    TextoPesquisa->clear();
    static_cast<QStringListModel*>(sugestoes->model())->setStringList(sugestoesDoCampo(ComboCampo->currentText()));
    if (campoData()) {
        PesquisaData->show();
        PesquisaData->setDate(QDate::currentDate());
        TextoPesquisa->setText(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    } else {
        PesquisaData->hide();
    }
}

// On failure the dataset is closed, so the grid does not keep rows from an earlier query, and the
// error is shown with its technical detail.
void TformPesquisaRegistro::abrir(const ConsultaSql& c)
{
    if (!m_carga->abrir(c)) {
        m_dados->fechar();
        mensagem(Icone::Erro, legenda(), textoErroTecnico(m_configuracao.erroPesquisar, m_dados->ultimoErro(), true));
    }
}

// Returns false without printing when loading every row fails or is stopped.
bool TformPesquisaRegistro::relatorioDaPesquisa(const std::function<void()>& imprimir)
{
    if (!m_carga->carregarTodosComProgresso(QStringLiteral("Preparando o relatório")))
        return false;
    imprimir();
    // A list of every row holds a lot of memory: the first rows come back once it is printed.
    m_carga->voltarAoInicio();
    return true;
}

ConsultaSql TformPesquisaRegistro::consultaDaPesquisa() const { return m_carga->consulta(); }

// Keeps the current row after an edit. The code is read before the reopen; if the list was empty
// it is null and nothing more happens. If the reopened list does not have that row current (for
// example code 42 now sorts beyond the rows loaded), the list is opened at it.
void TformPesquisaRegistro::reabrirNoRegistro()
{
    const QVariant codigo = m_dados->vazio() ? QVariant() : m_dados->valor(m_configuracao.colunaCodigo);
    m_dados->reabrir();
    if (codigo.isNull() || (!m_dados->vazio() && m_dados->valor(m_configuracao.colunaCodigo) == codigo))
        return;
    // Sorted past the rows held: open the list at it rather than reading every row before it.
    m_carga->abrirNaLinha(m_configuracao.colunaCodigo, codigo);
}

ConsultaSql TformPesquisaRegistro::consultaComTexto(int campo, const QString& texto, int ordenar, bool descendente) const
{
    return consultaPesquisaRegistro(m_definicao, campo, texto, ordenar, descendente);
}

// Three paths. Non-blank text runs the filtered query; blank text uses the registry's
// consultaSemTexto when there is one, and otherwise shows everything. Whitespace-only text counts
// as blank, but non-blank text is passed untrimmed. Only the text path reports an empty result.
void TformPesquisaRegistro::Pesquisar()
{
    if (!TextoPesquisa->text().trimmed().isEmpty()) {
        abrir(consultaComTexto(ComboCampo->currentIndex(), TextoPesquisa->text(), ComboOrdenar->currentIndex(),
            ComboFOdernacao->currentIndex() == 1));
        // A text that fits no row, or that the column cannot hold, finds nothing.
        if (m_dados->vazio()) {
            TextoPesquisa->setFocus();
            mensagem(Icone::Informacao, legenda(), textoSemResultado());
        }
    } else if (const std::optional<ConsultaSql> c = consultaSemTexto()) {
        abrir(*c);
        TextoPesquisa->setFocus();
    } else {
        ExibirTodos();
        TextoPesquisa->setFocus();
        return;
    }
    bntAjustaDBGrid();
}

// The text is cleared after the query, so the box no longer suggests a filter.
void TformPesquisaRegistro::ExibirTodos()
{
    abrir(consultaTodosRegistros(m_definicao, ComboOrdenar->currentIndex(), ComboFOdernacao->currentIndex() == 1));
    bntAjustaDBGrid();
    TextoPesquisa->clear();
}

// Sizes each column to the wider of its caption and the visible rows' text, plus 10 pixels. Rows
// are estimated at 18 pixels: a 360-pixel viewport gives 360/18+1 = 21 rows, or fewer if the list
// is shorter. It ends on the first row.
void TformPesquisaRegistro::bntAjustaDBGrid()
{
    if (!m_dados->ativo())
        return;
    const QFontMetrics fm(ExibeDados->font());
    const QFontMetrics fmTitulo(ExibeDados->horizontalHeader()->font());
    const QStringList colunas = m_dados->colunas();
    // The rows that fit on screen, from the first: enough to size by, and cheap on any list.
    const int visiveis = std::min(m_dados->quantidade(), std::max(1, ExibeDados->viewport()->height() / 18 + 1));
    for (int c = 0; c < colunas.size(); ++c) {
        int largura = fmTitulo.horizontalAdvance(m_dados->rotulo(colunas[c]));
        for (int r = 0; r < visiveis; ++r)
            largura = std::max(largura, fm.horizontalAdvance(m_dados->textoExibicao(r, colunas[c])));
        ExibeDados->setColumnWidth(c, largura + 10);
    }
    m_dados->primeiro();
}

// In pick mode (ModoPesquisa 1) a row accepts the dialog with ItemSelecionado set; otherwise the
// row is opened for editing.
void TformPesquisaRegistro::duploClique()
{
    if (m_dados->vazio())
        return;
    if (ModoPesquisa == 1) {
        ItemSelecionado = 1;
        accept();
        return;
    }
    Editar();
}

// The creation and change dates are set to today before the hooks run. valoresNovoRegistro lets a
// registry fill more fields first. If inserir fails, nothing is shown from here.
void TformPesquisaRegistro::Cadastrar()
{
    if (!verificarPermissaoOuAvisar(m_configuracao.permissaoCadastrar, legenda()))
        return;
    if (!m_dados->inserir())
        return;
    const QDate hoje = QDate::currentDate();
    m_dados->setValor(m_configuracao.colunaCadastro, hoje);
    m_dados->setValor(m_configuracao.colunaAlteracao, hoje);
    valoresNovoRegistro();
    abrirCadastro(true);
    activateWindow();
    m_dados->reabrir();
    // After the reopen the last row is made current.
    m_dados->ultimo();
}

// Editing needs the same permission as creating. Only the change date is stamped, before the
// record dialog opens.
void TformPesquisaRegistro::Editar()
{
    if (!verificarPermissaoOuAvisar(m_configuracao.permissaoCadastrar, legenda()))
        return;
    if (m_dados->vazio()) {
        mensagem(Icone::Informacao, legenda(), textoSemResultado());
        return;
    }
    if (!m_dados->editar())
        return;
    m_dados->setValor(m_configuracao.colunaAlteracao, QDate::currentDate());
    abrirCadastro(false);
    activateWindow();
    reabrirNoRegistro();
}

// A delete goes through permission, an empty list, the registry's block check (nullopt means an
// error, empty text means free, other text is a warning), a confirmation and then the delete
// itself.
void TformPesquisaRegistro::Apagar()
{
    if (!verificarPermissaoOuAvisar(m_configuracao.permissaoExcluir, legenda()))
        return;
    if (m_dados->vazio()) {
        mensagem(Icone::Informacao, legenda(), textoSemResultado());
        return;
    }
    const int codigo = m_dados->valor(m_configuracao.colunaCodigo).toInt();
    QString erroBloqueio;
    const std::optional<QString> bloqueio = bloqueioExclusao(codigo, &erroBloqueio);
    if (!bloqueio) {
        mensagem(Icone::Erro, legenda(), textoErroTecnico(erroExcluir(), erroBloqueio, true));
        return;
    }
    if (!bloqueio->isEmpty()) {
        mensagem(Icone::Aviso, legenda(), *bloqueio);
        return;
    }
    if (!perguntaArriscada(Consequencia::Exclui, m_configuracao.tituloPerguntaExcluir, perguntaExcluir()))
        return;
    // Checked again with the delete, under the row's lock: another till may have used it since.
    QString aviso, erro;
    switch (excluir(codigo, &aviso, &erro)) {
    case ResultadoExclusao::EmUso:
        mensagem(Icone::Aviso, legenda(), aviso);
        return;
    case ResultadoExclusao::Erro:
        mensagem(Icone::Erro, legenda(), textoErroTecnico(erroExcluir(), erro, true));
        return;
    case ResultadoExclusao::Excluido:
        break;
    }
    // Reopened only after a delete that succeeded; the other outcomes return with the list
    // unchanged.
    m_dados->reabrir();
    mensagem(Icone::Informacao, legenda(), textoExcluido());
}

void TformPesquisaRegistro::Relatorios()
{
    // At once: only a report that prints the search reads its rows, and then with progress.
    const bool mouseNoBotao = bntRelatorios->rect().contains(bntRelatorios->mapFromGlobal(QCursor::pos()));
    // Opened under the mouse when the button was clicked, otherwise just below the button, as
    // happens when it is triggered from the keyboard.
    PopRelatorios->exec(mouseNoBotao ? QCursor::pos() : bntRelatorios->mapToGlobal(QPoint(0, bntRelatorios->height())));
}

// F2 creates a record, and F3 acts like a double click (pick or edit).
void TformPesquisaRegistro::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_F2:
        Cadastrar();
        return;
    case Qt::Key_F3:
        duploClique();
        return;
    default:
        QDialog::keyPressEvent(e);
    }
}

// Only key presses are handled; every other event goes to QDialog.
bool TformPesquisaRegistro::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return QDialog::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    // Passed on so that F2 and F3 work even when the focused control would take the key itself.
    if (k->key() == Qt::Key_F2 || k->key() == Qt::Key_F3) {
        keyPressEvent(k);
        return true;
    }
    // Up and Down walk the list from any control, one row per press.
    if ((k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) && o != PesquisaData
        && !(o == TextoPesquisa && sugestoes->popup()->isVisible())) {
        if (!m_dados->vazio())
            k->key() == Qt::Key_Up ? m_dados->anterior() : m_dados->proximo();
        return true;
    }
    if (o == TextoPesquisa) {
        if (enter) {
            if (sugestoes->popup()->isVisible())
                sugestoes->popup()->hide();
            Pesquisar();
            return true;
        }
        // Printable keys that teclaAceita refuses for the chosen field are dropped, so for example
        // a field filtered to digits takes no letters.
        const QString t = k->text();
        if (!t.isEmpty() && t.at(0).isPrint()
            && !teclaAceita(filtroTeclaCampo(m_definicao, ComboCampo->currentIndex()), TextoPesquisa->text(),
                TextoPesquisa->cursorPosition(), t.at(0)))
            return true;
    }
    if (o == ExibeDados && enter && m_configuracao.enterNaGradeEscolhe) {
        duploClique();
        return true;
    }
    // Without enterNaGradeEscolhe, Enter opens PopMenu at the current cell, or at the grid's
    // corner when no cell is current.
    if (o == ExibeDados && enter) {
        const QRect r = ExibeDados->visualRect(ExibeDados->currentIndex());
        PopMenu->exec(ExibeDados->viewport()->mapToGlobal(r.isValid() ? r.bottomLeft() : QPoint(0, 0)));
        return true;
    }
    return QDialog::eventFilter(o, e);
}

TformPesquisaRegistro::~TformPesquisaRegistro()
{
    // Runs before m_dados is closed below.
    desligarFilhos(this);
    // Maintenance leaves nothing behind; a pick leaves its row current for the opener.
    if (ModoPesquisa == 0)
        m_dados->fechar();
}
