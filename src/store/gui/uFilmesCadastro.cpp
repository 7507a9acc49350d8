/*
 * Edit dialog for the current row of the shared films dataset, whose insert or edit state the
 * caller has already set. The constructor builds three tabs: main fields with the cover, the
 * synopsis, and a read-only grid of the film's rentals. It fills the genre and price lists, copies
 * the row into the widgets and locks the code unless the film is new. An event filter on a few
 * widgets adds Enter, F2, click, default-on-focus and duplicate-on-leave behaviour. Saving runs
 * validar then gravar. done always cancels the dataset, so anything not posted is dropped.
 */
#include "store/gui/uFilmesCadastro.h"

#include "base/Programa.h"
#include "db/Conexao.h"
#include "db/Dataset.h"
#include "db/TformBancoExclusivo.h"
#include "db/funcaoConfig.h"
#include "db/funcaoQuery.h"
#include "platform/Plataforma.h"
#include "store/FilmeCapa.h"
#include "store/Filmes.h"
#include "store/Generos.h"
#include "store/Precos.h"
#include "store/gui/uGeneros.h"
#include "store/gui/uPrecos.h"
#include "widgets/EstiloEdicao.h"
#include "widgets/GradeDataset.h"
#include "widgets/funcaoCamposPadrao.h"
#include "widgets/DesligarFilhos.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Key column: read for display and the rentals query, written only when inserting.
const QString campoCodigo = QStringLiteral("FILME_CODIGO");

// Accepts 0 to maximo digits, so the field may be blank while typing; with maximo 9 the largest
// value, 999999999, still fits an int for toInt().
QRegularExpressionValidator* soDigitos(int maximo, QObject* dono)
{
    return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(maximo)), dono);
}

QComboBox* lista(const char* nome, QWidget* pai)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(QString::fromLatin1(nome));
    return c;
}

// Lookup buttons take no focus, so tabbing skips them; they are reached by click or by F2 on their
// combo.
QToolButton* icone(const char* nome, const QString& dica, QWidget* pai)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setIcon(pai->style()->standardIcon(QStyle::SP_FileDialogContentsView));
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setToolTip(dica);
    return b;
}

// Empty text clears the selection (index -1). The match ignores case (MatchFixedString). Each
// unmatched text is appended, so a refill must clear the list first, as preencherGeneros does.
void selecionarTexto(QComboBox* c, const QString& texto)
{
    if (texto.isEmpty()) {
        c->setCurrentIndex(-1);
        return;
    }
    int i = c->findText(texto, Qt::MatchFixedString);
    if (i < 0) {
        // A value outside the list (a genre renamed since) still shows.
        c->addItem(texto);
        i = c->count() - 1;
    }
    c->setCurrentIndex(i);
}

// Blank or whitespace-only input becomes a null value so the column is stored as NULL; anything
// else is stored trimmed.
QVariant textoOuNulo(const QString& t) { return t.trimmed().isEmpty() ? QVariant() : QVariant(t.trimmed()); }
} // namespace

TformFilmesCadastro::TformFilmesCadastro(bool novoFilme, QWidget* pai)
    : QDialog(pai), novo(novoFilme), m_filmes(formBancoExclusivo()->qFilmes)
{
    setObjectName(QStringLiteral("formFilmesCadastro"));
    setWindowTitle(QStringLiteral("Cadastro de Filmes"));

    abas = new QTabWidget(this);
    dados_principais = new QWidget;
    dados_principais->setObjectName(QStringLiteral("dados_principais"));
    TabSinopse = new QWidget;
    TabSinopse->setObjectName(QStringLiteral("TabSinopse"));
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    abas->addTab(dados_principais, QStringLiteral("Principal"));
    abas->addTab(TabSinopse, QStringLiteral("Sinopse Texto"));
    abas->addTab(TabSheet1, QStringLiteral("Locações"));
    abas->setFocusPolicy(Qt::NoFocus);

    QWidget* p = dados_principais;
    ed_codigo = new QLineEdit(p);
    ed_codigo->setObjectName(QStringLiteral("ed_codigo"));
    // Nine digits at most; Enter here is taken by eventFilter, which proposes a code when empty or
    // moves to Qtd.
    ed_codigo->setValidator(soDigitos(9, ed_codigo));
    ed_codigo->setMaximumWidth(110);
    ed_codigo->setProperty(kEnterProprio, true);
    bntAutoCodigo = new QToolButton(p);
    bntAutoCodigo->setObjectName(QStringLiteral("bntAutoCodigo"));
    bntAutoCodigo->setText(QStringLiteral("?"));
    bntAutoCodigo->setFocusPolicy(Qt::NoFocus);
    bntAutoCodigo->setToolTip(QStringLiteral("Próximo código livre (Enter com o código vazio)"));
    ed_qtd = new QLineEdit(p);
    ed_qtd->setObjectName(QStringLiteral("ed_qtd"));
    ed_qtd->setValidator(soDigitos(5, ed_qtd));
    ed_qtd->setMaximumWidth(70);
    ed_tipo = lista("ed_tipo", p);
    ed_tipo->addItems(tiposFilme());
    ed_genero = lista("ed_genero", p);
    Image1 = icone("Image1", QStringLiteral("Escolher o gênero na lista de gêneros (F2)"), p);
    ed_dub_leg = lista("ed_dub_leg", p);
    ed_dub_leg->addItems(dubLegFilme());
    ed_titulo = new QLineEdit(p);
    ed_titulo->setObjectName(QStringLiteral("ed_titulo"));
    ed_titulo->setMaxLength(100);
    ed_preco = lista("ed_preco", p);
    Image2 = icone("Image2", QStringLiteral("Escolher o preço na lista de preços (F2)"), p);
    ed_ano = new QLineEdit(p);
    ed_ano->setObjectName(QStringLiteral("ed_ano"));
    ed_ano->setMaxLength(4);
    ed_ano->setMaximumWidth(70);
    ed_diretor = new QLineEdit(p);
    ed_diretor->setObjectName(QStringLiteral("ed_diretor"));
    ed_diretor->setMaxLength(100);
    ed_elenco = new QPlainTextEdit(p);
    ed_elenco->setObjectName(QStringLiteral("ed_elenco"));
    foto = new QLabel(p);
    foto->setObjectName(QStringLiteral("foto"));
    foto->setFixedSize(202, 302);
    foto->setAlignment(Qt::AlignCenter);
    foto->setFrameShape(QFrame::StyledPanel);
    foto->setFocusPolicy(Qt::TabFocus);
    foto->setCursor(Qt::PointingHandCursor);
    foto->setToolTip(QStringLiteral("Clique (ou Espaço) para escolher a capa do filme"));
    for (QLineEdit* e : {ed_codigo, ed_titulo, ed_ano, ed_diretor})
        maiusculas(e);
    for (QComboBox* c : {ed_tipo, ed_genero, ed_dub_leg, ed_preco})
        c->setMinimumWidth(170);

    auto* g = new QGridLayout(p);
    int r = 0;
    auto rotulo = [p](const char* t) { return new QLabel(QString::fromUtf8(t), p); };
    // Each row puts its label in column 0 and the field, plus an optional lookup button, in column
    // 1. The trailing stretch keeps the field at its own width. r advances once per call.
    auto linha = [&](const char* t, QWidget* w, QWidget* extra = nullptr) {
        g->addWidget(rotulo(t), r, 0);
        auto* h = new QHBoxLayout;
        h->setSpacing(2);
        h->addWidget(w);
        if (extra)
            h->addWidget(extra);
        h->addStretch();
        g->addLayout(h, r, 1);
        ++r;
    };
    linha("Código", ed_codigo, bntAutoCodigo);
    linha("Qtd.", ed_qtd);
    linha("Tipo", ed_tipo);
    linha("Gênero", ed_genero, Image1);
    linha("Dub/Leg?", ed_dub_leg);
    // Title and director go straight into column 1 without a row layout, so they stretch to the
    // full column width.
    g->addWidget(rotulo("Título do Filme"), r, 0);
    g->addWidget(ed_titulo, r++, 1);
    linha("Preço", ed_preco, Image2);
    linha("Ano", ed_ano);
    g->addWidget(rotulo("Diretor"), r, 0);
    g->addWidget(ed_diretor, r++, 1);
    g->addWidget(rotulo("Elenco"), r, 0, Qt::AlignTop);
    g->addWidget(ed_elenco, r++, 1);
    // The Elenco row is the last one added, so it alone takes extra height.
    g->setRowStretch(r - 1, 1);
    g->setColumnStretch(1, 1);
    auto* capa = new QVBoxLayout;
    capa->addWidget(new QLabel(QStringLiteral("Capa do Filme ->"), p));
    capa->addWidget(foto);
    capa->addStretch();
    // The cover column spans every row built above (r rows), in column 2.
    g->addLayout(capa, 0, 2, r, 1);

    ed_sinopse = new QPlainTextEdit(TabSinopse);
    ed_sinopse->setObjectName(QStringLiteral("ed_sinopse"));
    ed_sinopse->setProperty(kEnterProprio, true); // free text: Enter breaks the line
    (new QVBoxLayout(TabSinopse))->addWidget(ed_sinopse);

    ExibeDados = new QTableView(TabSheet1);
    ExibeDados->setObjectName(QStringLiteral("ExibeDados"));
    (new QVBoxLayout(TabSheet1))->addWidget(ExibeDados);
    // Read-only dataset on the program's connection, holding the rentals of this film only; only
    // the listed columns are shown, under Portuguese headings.
    m_locacoes = new Dataset(QStringLiteral("qLocacoesFilme"), nomeConexaoBanco(), this);
    m_locacoes->setSomenteLeitura(true);
    const std::pair<const char*, const char*> colunas[] = {{"LOC_CODIGO", "Código"}, {"LOC_CLIENTE", "Cliente"},
        {"CLIENTE_NOME", "Nome do Cliente"}, {"LOC_DT_LOCACAO", "Dt. Locação"}, {"LOC_DT_DEVOLUCAO", "Dt. Devolução"}};
    QStringList nomes;
    for (const auto& [c, t] : colunas) {
        nomes << QString::fromLatin1(c);
        m_locacoes->setRotulo(QString::fromLatin1(c), QString::fromUtf8(t));
    }
    m_locacoes->setColunas(nomes);
    m_locacoes->setFormato(QStringLiteral("LOC_CODIGO"), Formato::Codigo, 4);
    m_locacoes->setFormato(QStringLiteral("LOC_CLIENTE"), Formato::Codigo, 4);
    vincularGrade(ExibeDados, m_locacoes);
    // Column 2 is CLIENTE_NOME (third in the list), the one that takes spare width.
    ExibeDados->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);

    bntCancelarEdicao = new QPushButton(QStringLiteral("Cancelar"), this);
    bntCancelarEdicao->setObjectName(QStringLiteral("bntCancelarEdicao"));
    bntSalvarCadastro = new QPushButton(QStringLiteral("Salvar Cadastro"), this);
    bntSalvarCadastro->setObjectName(QStringLiteral("bntSalvarCadastro"));
    bntSalvarNovo = new QPushButton(QStringLiteral("Salvar Cadastro e Cadastrar Novo"), this);
    bntSalvarNovo->setObjectName(QStringLiteral("bntSalvarNovo"));
    for (QPushButton* b : {bntCancelarEdicao, bntSalvarCadastro, bntSalvarNovo})
        b->setAutoDefault(true);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(bntCancelarEdicao);
    botoes->addStretch();
    botoes->addWidget(bntSalvarCadastro);
    botoes->addWidget(bntSalvarNovo);
    auto* l = new QVBoxLayout(this);
    l->addWidget(abas, 1);
    l->addLayout(botoes);

    // Tab order runs through the fields, then the buttons, and ends at the cover; the lookup
    // buttons are absent because they take no focus.
    QWidget* ordem[] = {ed_codigo, ed_qtd, ed_tipo, ed_genero, ed_dub_leg, ed_titulo, ed_preco, ed_ano, ed_diretor,
        ed_elenco, bntSalvarCadastro, bntSalvarNovo, bntCancelarEdicao, foto};
    for (size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);

    connect(bntAutoCodigo, &QToolButton::clicked, this, &TformFilmesCadastro::proporCodigo);
    connect(Image1, &QToolButton::clicked, this, &TformFilmesCadastro::escolherGenero);
    connect(Image2, &QToolButton::clicked, this, &TformFilmesCadastro::escolherPreco);
    connect(bntCancelarEdicao, &QPushButton::clicked, this, &QDialog::reject);
    connect(bntSalvarCadastro, &QPushButton::clicked, this, &TformFilmesCadastro::SalvarCadastro);
    connect(bntSalvarNovo, &QPushButton::clicked, this, &TformFilmesCadastro::SalvarNovo);
    // Only these widgets get the key, click and focus handling of eventFilter; Dub/Leg, Ano and
    // the text boxes keep plain behaviour.
    const QList<QWidget*> observados{ed_codigo, ed_qtd, ed_tipo, ed_genero, ed_preco, ed_titulo, foto};
    for (QWidget* w : observados)
        w->installEventFilter(this);

    AplicarEventosPadrao(this, true);
    // The lists are filled before mostrarFilme so that its genre and price lookups find existing
    // entries instead of appending strays.
    preencherGeneros();
    preencherPrecos();
    mostrarFilme();
    modoCodigo(novo);
    abas->setCurrentWidget(dados_principais);
    if (novo)
        ed_codigo->setFocus();
    else
        ed_titulo->setFocus();
    resize(780, 560);
}

TformFilmesCadastro::~TformFilmesCadastro()
{
    desligarFilhos(this);
}

QString TformFilmesCadastro::legenda() const { return programa().legendaMensagem(); }

// A locked code is read-only, disabled, out of the tab chain and painted as read-only;
// aoSairCodigo returns early for a disabled field.
void TformFilmesCadastro::modoCodigo(bool editavel)
{
    ed_codigo->setReadOnly(!editavel);
    ed_codigo->setEnabled(editavel);
    ed_codigo->setFocusPolicy(editavel ? Qt::StrongFocus : Qt::NoFocus);
    bntAutoCodigo->setEnabled(editavel);
    pintarSomenteLeitura(ed_codigo, !editavel);
}

// Keeps the shown genre across the refill by name; if the name is gone from the table,
// selecionarTexto adds it back so it still shows.
void TformFilmesCadastro::preencherGeneros()
{
    Dataset* g = formBancoExclusivo()->qGeneros;
    const QString atual = ed_genero->currentText();
    ed_genero->clear();
    for (int i = 0; i < g->quantidade(); ++i)
        ed_genero->addItem(g->valor(i, QStringLiteral("GEN_NOME")).toString());
    selecionarTexto(ed_genero, atual);
}

// Keeps the chosen price by its code, not its name, so a renamed price stays selected; a deleted
// one leaves no selection (findData gives -1).
void TformFilmesCadastro::preencherPrecos()
{
    Dataset* pr = formBancoExclusivo()->qPrecos;
    const QVariant atual = ed_preco->currentData();
    ed_preco->clear();
    for (int i = 0; i < pr->quantidade(); ++i)
        ed_preco->addItem(pr->valor(i, QStringLiteral("PRE_NOME")).toString(), pr->valor(i, QStringLiteral("PRE_CODIGO")));
    ed_preco->setCurrentIndex(atual.isValid() ? ed_preco->findData(atual.toInt()) : -1);
}

// Copies the current row into the widgets. Code and Qtd use the display form, the rest the raw
// text. A null price or one missing from the list leaves no selection. m_capaAlterada is reset so
// the cover is written back only if it is changed after this load. Ends by reloading the rentals
// tab.
void TformFilmesCadastro::mostrarFilme()
{
    auto txt = [this](const char* c) { return m_filmes->texto(QString::fromLatin1(c)); };
    ed_codigo->setText(m_filmes->textoExibicao(campoCodigo));
    ed_qtd->setText(m_filmes->textoExibicao(QStringLiteral("FILME_QTD")));
    selecionarTexto(ed_tipo, txt("FILME_TIPO"));
    selecionarTexto(ed_genero, txt("FILME_GENERO"));
    selecionarTexto(ed_dub_leg, txt("FILME_DUB_LEG"));
    ed_titulo->setText(txt("FILME_TITULO"));
    const QVariant preco = m_filmes->valor(QStringLiteral("FILME_PRECO"));
    ed_preco->setCurrentIndex(preco.isNull() ? -1 : ed_preco->findData(preco.toInt()));
    ed_ano->setText(txt("FILME_ANO"));
    ed_diretor->setText(txt("FILME_DIRETOR"));
    ed_elenco->setPlainText(txt("FILME_ELENCO"));
    ed_sinopse->setPlainText(txt("FILME_SINOPSE"));
    m_capa = m_filmes->valor(QStringLiteral("FILME_FOTO")).toByteArray();
    m_capaAlterada = false;
    const QImage img = lerCapa(m_capa);
    if (img.isNull())
        foto->setText(QStringLiteral("(sem capa)\nclique para escolher"));
    else
        foto->setPixmap(QPixmap::fromImage(img));
    abrirLocacoes();
}

void TformFilmesCadastro::abrirLocacoes()
{
    const QVariant codigo = m_filmes->valor(campoCodigo);
    // A row with no code yet, as on insert, is queried with -1.
    const ConsultaSql c = consultaLocacoesDoFilme(codigo.isNull() ? -1 : codigo.toInt());
    m_locacoes->setSql(c.sql, c.parametros);
    m_locacoes->abrir();
}

// On a failed lookup the code field is left as it was; on success focus moves on to Qtd.
void TformFilmesCadastro::proporCodigo()
{
    QString erro;
    const auto codigo = proximoCodigoFilme(&erro);
    if (!codigo) {
        mensagem(Icone::Erro, legenda(), textoErroTecnico(QStringLiteral("Erro ao buscar o próximo código."), erro, true));
        return;
    }
    ed_codigo->setText(QString::number(*codigo));
    ed_qtd->setFocus();
}

void TformFilmesCadastro::aoSairCodigo()
{
    // Runs only for a new film whose code is still editable; an empty code is first filled by
    // proporCodigo, then checked for a duplicate.
    if (!novo || !ed_codigo->isEnabled())
        return;
    if (ed_codigo->text().isEmpty())
        proporCodigo();
    // A failing check is not shown here: saving checks again and shows it.
    if (!ed_codigo->text().isEmpty() && filmeCodigoExiste(ed_codigo->text().toInt()).value_or(false)) {
        mensagem(Icone::Aviso, legenda(), QStringLiteral("AVISO: Já existe um outro cadastro com este mesmo código."));
        // Setting focus directly inside the FocusOut handler would be undone by the focus move
        // still under way; the zero-delay timer runs after it.
        QTimer::singleShot(0, ed_codigo, [this] { ed_codigo->setFocus(); });
    }
}

void TformFilmesCadastro::aoSairTitulo()
{
    // Runs only for a new film with a non-blank title; a repeated title warns and returns focus,
    // but saving does not refuse it.
    if (!novo || ed_titulo->text().trimmed().isEmpty())
        return;
    // Only a warning: a failing check does not stop the clerk (the title may repeat).
    if (filmeTituloExiste(ed_titulo->text().trimmed()).value_or(false)) {
        mensagem(Icone::Aviso, legenda(), QStringLiteral("AVISO: Já existe um outro cadastro com este mesmo nome."));
        QTimer::singleShot(0, ed_titulo, [this] { ed_titulo->setFocus(); });
    }
}

// The list window is scoped so it is destroyed before its result is read. The genre on the row
// left current in qGeneros becomes the choice. qGeneros is then reopened so added or renamed
// genres appear, the list is refilled and that name reselected. The name is read before the
// reopen.
void TformFilmesCadastro::escolherGenero()
{
    Dataset* g = formBancoExclusivo()->qGeneros;
    {
        TformGeneros janela(false, this);
        janela.exec();
    }
    const QString nome = g->texto(QStringLiteral("GEN_NOME"));
    const ConsultaSql c = consultaGeneros();
    g->setSql(c.sql, c.parametros);
    g->abrir();
    preencherGeneros();
    if (!nome.isEmpty())
        selecionarTexto(ed_genero, nome);
    activateWindow();
    ed_genero->setFocus();
}

// Same flow as escolherGenero, but the choice is carried by price code and reselected with
// findData.
void TformFilmesCadastro::escolherPreco()
{
    Dataset* pr = formBancoExclusivo()->qPrecos;
    {
        TformPrecos janela(false, this);
        janela.exec();
    }
    const QVariant codigo = pr->valor(QStringLiteral("PRE_CODIGO"));
    const ConsultaSql c = consultaPrecos();
    pr->setSql(c.sql, c.parametros);
    pr->abrir();
    preencherPrecos();
    if (!codigo.isNull())
        ed_preco->setCurrentIndex(ed_preco->findData(codigo.toInt()));
    activateWindow();
    ed_preco->setFocus();
}

// A cancelled dialog, a missing file or an unreadable image leaves the cover unchanged. Otherwise
// the image is scaled and encoded as JPEG, and the preview is decoded from those stored bytes, so
// it shows what will be saved.
void TformFilmesCadastro::carregarCapa()
{
    const QString arquivo = plataforma().dialogos->abrirArquivo(QStringLiteral("Capa do Filme"), QString(),
        QStringLiteral("Imagens (*.jpg *.jpeg *.png *.bmp *.gif);;Todos os arquivos (*)"));
    if (arquivo.isEmpty() || !QFileInfo::exists(arquivo))
        return;
    const QImage capa = escalarCapa(QImage(arquivo));
    if (capa.isNull())
        return;
    m_capa = capaJpeg(capa);
    m_capaAlterada = true;
    foto->setPixmap(QPixmap::fromImage(lerCapa(m_capa)));
}

// Shows the main tab first so the field that gets focus is visible. For a new film a failed
// duplicate lookup blocks saving with the technical error, unlike the lenient check on leaving the
// field. Then the first empty field in list order wins: with Qtd and Título both empty only the
// Qtd message appears.
bool TformFilmesCadastro::validar()
{
    abas->setCurrentWidget(dados_principais);
    if (novo && !ed_codigo->text().isEmpty()) {
        QString erro;
        const auto existe = filmeCodigoExiste(ed_codigo->text().toInt(), &erro);
        if (!existe) {
            mensagem(Icone::Erro, legenda(), textoErroTecnico(QStringLiteral("Erro ao salvar cadastro."), erro, true));
            return false;
        }
        if (*existe) {
            mensagem(Icone::Aviso, legenda(),
                QStringLiteral("Já existe um filme com o código \"") + ed_codigo->text() + QLatin1Char('"'));
            ed_codigo->setFocus();
            return false;
        }
    }
    const std::pair<bool, std::pair<QWidget*, const char*>> campos[] = {
        {ed_codigo->text().isEmpty(), {ed_codigo, "Informe o campo Código."}},
        {ed_qtd->text().isEmpty(), {ed_qtd, "Informe  o campo Qtd."}},
        {ed_tipo->currentText().isEmpty(), {ed_tipo, "Informe o campo Tipo."}},
        {ed_genero->currentText().isEmpty(), {ed_genero, "Informe o campo Gênero."}},
        {ed_dub_leg->currentText().isEmpty(), {ed_dub_leg, "Informe o campo Dub/Leg?"}},
        {ed_titulo->text().trimmed().isEmpty(), {ed_titulo, "Informe o campo Título"}},
        {ed_preco->currentIndex() < 0, {ed_preco, "Informe o campo Preço."}},
    };
    for (const auto& [vazio, alvo] : campos) {
        if (!vazio)
            continue;
        mensagem(Icone::Aviso, legenda(), QString::fromUtf8(alvo.second));
        alvo.first->setFocus();
        return false;
    }
    return true;
}

// Writes the widgets into the current row and posts it. The code is written only on insert, so an
// existing film keeps its key. Elenco is cut to 500 characters. The cover is written only when
// changed, so a loaded cover is left untouched. The price index was checked by validar. On failure
// the error appears under the caller's heading and false is returned.
bool TformFilmesCadastro::gravar(const QString& primeiraLinhaErro)
{
    if (novo)
        m_filmes->setValor(campoCodigo, ed_codigo->text().toInt());
    m_filmes->setValor(QStringLiteral("FILME_QTD"), ed_qtd->text().toInt());
    m_filmes->setValor(QStringLiteral("FILME_TIPO"), ed_tipo->currentText());
    m_filmes->setValor(QStringLiteral("FILME_GENERO"), ed_genero->currentText());
    m_filmes->setValor(QStringLiteral("FILME_DUB_LEG"), ed_dub_leg->currentText());
    m_filmes->setValor(QStringLiteral("FILME_TITULO"), ed_titulo->text().trimmed());
    m_filmes->setValor(QStringLiteral("FILME_PRECO"), ed_preco->currentData().toInt());
    m_filmes->setValor(QStringLiteral("FILME_ANO"), textoOuNulo(ed_ano->text()));
    m_filmes->setValor(QStringLiteral("FILME_DIRETOR"), textoOuNulo(ed_diretor->text()));
    m_filmes->setValor(QStringLiteral("FILME_ELENCO"), textoOuNulo(ed_elenco->toPlainText().left(500)));
    m_filmes->setValor(QStringLiteral("FILME_SINOPSE"), textoOuNulo(ed_sinopse->toPlainText()));
    if (m_capaAlterada)
        m_filmes->setValor(QStringLiteral("FILME_FOTO"), m_capa);
    QString erro;
    if (gravarFilme(m_filmes, &erro))
        return true;
    mensagem(Icone::Erro, legenda(), textoErroTecnico(primeiraLinhaErro, erro, true));
    return false;
}

void TformFilmesCadastro::SalvarCadastro()
{
    if (!validar() || !gravar(QStringLiteral("Erro ao salvar cadastro.")))
        return;
    // Marks that a film was saved in this dialog; accept then goes through done, whose cancel has
    // nothing left to drop after the post.
    fechar = true;
    mensagem(Icone::Informacao, legenda(), QStringLiteral("Filme salvo com sucesso!"));
    accept();
}

void TformFilmesCadastro::SalvarNovo()
{
    // The heading here has no final period, unlike SalvarCadastro.
    if (!validar() || !gravar(QStringLiteral("Erro ao salvar cadastro")))
        return;
    fechar = true;
    mensagem(Icone::Informacao, legenda(), QStringLiteral("Filme salvo com sucesso!"));
    // Starts a new row on the shared dataset. If that fails, the dialog stays open on the saved
    // film with fechar already true.
    if (!m_filmes->inserir()) {
        mensagem(Icone::Erro, legenda(), textoErroTecnico(QStringLiteral("Erro ao incluir novo filme."),
                                             m_filmes->ultimoErro(), true));
        return;
    }
    // The dialog switches to insert mode: it shows the new row's values, unlocks the code and puts
    // the cursor in it.
    novo = true;
    mostrarFilme();
    modoCodigo(true);
    ed_codigo->setFocus();
}

// Returning true swallows the key or click so the widget's own handling does not also run.
bool TformFilmesCadastro::eventFilter(QObject* o, QEvent* e)
{
    switch (e->type()) {
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if (o == ed_codigo && enter) {
            if (ed_codigo->text().isEmpty())
                proporCodigo();
            else
                ed_qtd->setFocus();
            return true;
        }
        // F2 on either combo opens its list window; the ternary only picks which one.
        if (k->key() == Qt::Key_F2 && (o == ed_genero || o == ed_preco)) {
            o == ed_genero ? escolherGenero() : escolherPreco();
            return true;
        }
        if (o == foto && (enter || k->key() == Qt::Key_Space)) {
            carregarCapa();
            return true;
        }
        break;
    }
    case QEvent::MouseButtonPress:
        if (o == foto) {
            carregarCapa();
            return true;
        }
        break;
    case QEvent::FocusIn:
        // Defaults fill an empty field when it is entered: Qtd becomes 1, and Tipo takes the
        // default derived from the saved "formFilmesCadastro_TIPO" setting.
        if (o == ed_qtd && ed_qtd->text().isEmpty())
            ed_qtd->setText(QStringLiteral("1"));
        if (o == ed_tipo && ed_tipo->currentIndex() < 0)
            ed_tipo->setCurrentText(tipoPadraoFilme(funcaoPegaConfig(QStringLiteral("formFilmesCadastro_TIPO"))));
        break;
    case QEvent::FocusOut: {
        const auto motivo = static_cast<QFocusEvent*>(e)->reason();
        // Closing, or a message box taking the focus, is not leaving the field.
        if (m_fechando || motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason
            || QApplication::focusWidget() == bntCancelarEdicao)
            break;
        if (o == ed_codigo)
            aoSairCodigo();
        else if (o == ed_titulo)
            aoSairTitulo();
        break;
    }
    default:
        break;
    }
    // Every event, handled or not, that is not swallowed above reaches QDialog's filter.
    return QDialog::eventFilter(o, e);
}

void TformFilmesCadastro::done(int r)
{
    // Whatever was not saved is dropped.
    m_fechando = true;
    m_filmes->cancelar();
    QDialog::done(r);
}
