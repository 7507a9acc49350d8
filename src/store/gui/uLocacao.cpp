/*
 * Rents films to one client at the counter: the clerk adds film codes (typed, scanned or picked
 * from the film search) to an in-memory list kept sorted by code, chooses how payment is received
 * and confirms. The constructor builds the form and carregarCliente fills the client, debt, limit
 * warning and dates; each change to the list calls recalcularTotal, and each receipt choice
 * enables and fills the financial group through escolherForma. confirmar gathers the fields for
 * validarLocacao, asks about an exceeded limit for credit rentals, hands the whole rental to
 * confirmarLocacao and prints the term if ticked. m_lista and the table rows must stay in step,
 * index for index.
 */
#include "store/gui/uLocacao.h"

#include "base/Programa.h"
#include "base/funcaoConfigINI.h"
#include "db/Conexao.h"
#include "db/Dataset.h"
#include "db/TformBanco.h"
#include "db/TformBancoExclusivo.h"
#include "db/Transacao.h"
#include "db/funcaoConfig.h"
#include "documents/gui/AbrirRelatorios.h"
#include "finance/CaixaLivro.h"
#include "finance/Pix.h"
#include "finance/Receber.h"
#include "finance/gui/AbrirPix.h"
#include "platform/Ganchos.h"
#include "platform/Plataforma.h"
#include "store/Reservas.h"
#include "store/gui/AbrirFilmes.h"
#include "store/gui/AbrirReservas.h"
#include "store/gui/CamposBalcao.h"
#include "widgets/CampoData.h"
#include "widgets/DesligarFilhos.h"
#include "widgets/EstiloEdicao.h"
#include "widgets/funcaoCamposPadrao.h"

#include <QAction>
#include <QButtonGroup>
#include <algorithm>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Information box with the program's caption, for the counter's plain notices.
void informacao(const QString& texto) { mensagem(Icone::Informacao, programa().legendaMensagem(), texto); }
} // namespace

// montar must come first: carregarCliente fills the widgets it builds.
TformLocacao::TformLocacao(int cliente, QWidget* parent) : QDialog(parent), m_cliente(cliente)
{
    setObjectName(QStringLiteral("formLocacao"));
    setWindowTitle(QStringLiteral("Locação de Filmes"));
    montar();
    carregarCliente();
}

TformLocacao::~TformLocacao() { desligarFilhos(this); }

void TformLocacao::montar()
{
    ed_codigo_filme = campoCodigoFilme(this, QStringLiteral("Código"));
    ed_genero = campoLeitura(this, "ed_genero");
    ed_dub_leg = campoLeitura(this, "ed_dub_leg");
    ed_titulo = campoLeitura(this, "ed_titulo");
    ed_preco = campoLeitura(this, "ed_preco");
    ed_preco_codigo = campoLeitura(this, "ed_preco_codigo");
    ed_preco_codigo->hide();
    ed_qtd = campoLeitura(this, "ed_qtd");
    ImageFilmePesquisa = new QToolButton(this);
    ImageFilmePesquisa->setObjectName(QStringLiteral("ImageFilmePesquisa"));
    ImageFilmePesquisa->setText(QStringLiteral("..."));
    ImageFilmePesquisa->setToolTip(QStringLiteral("Pesquisar filme [F2]"));
    ImageFilmePesquisa->setFocusPolicy(Qt::NoFocus);
    bntAdicionar = new QPushButton(QStringLiteral("Adicionar Filme"), this);
    bntAdicionar->setObjectName(QStringLiteral("bntAdicionar"));
    // Never shown: Enter in the code field clicks it, so typing, scanning and the button all share
    // one add path.
    bntAdicionar->hide();

    // Table row i shows m_lista[i]; adicionarFilme and retirarFilme change both at the same index.
    ExibeDados = new QTableWidget(0, 4, this);
    ExibeDados->setObjectName(QStringLiteral("ExibeDados"));
    ExibeDados->setHorizontalHeaderLabels(
        {QStringLiteral("Código"), QStringLiteral("Título"), QStringLiteral("Valor"), QStringLiteral("Preço")});
    ExibeDados->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ExibeDados->setSelectionBehavior(QAbstractItemView::SelectRows);
    ExibeDados->setSelectionMode(QAbstractItemView::SingleSelection);
    ExibeDados->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    ExibeDados->verticalHeader()->hide();
    ExibeDados->setTabKeyNavigation(false);
    bntApagarFilme = new QPushButton(QStringLiteral("Retirar o filme selecionado da lista"), this);
    bntApagarFilme->setObjectName(QStringLiteral("bntApagarFilme"));
    bntApagarFilme->setEnabled(false);
    bntApagarFilme->setFocusPolicy(Qt::NoFocus);
    // The list's pop-up and its Delete key remove the selected film, as the button does.
    acRetirarFilme = new QAction(bntApagarFilme->text(), ExibeDados);
    acRetirarFilme->setObjectName(QStringLiteral("acRetirarFilme"));
    acRetirarFilme->setShortcut(QKeySequence(Qt::Key_Delete));
    // Delete acts only while the list has the focus, so Delete in the code field still edits its
    // text.
    acRetirarFilme->setShortcutContext(Qt::WidgetShortcut);
    ExibeDados->addAction(acRetirarFilme);
    ExibeDados->setContextMenuPolicy(Qt::ActionsContextMenu);

    ed_codigo_cliente = campoLeitura(this, "ed_codigo_cliente");
    ed_nome_cliente = campoLeitura(this, "ed_nome_cliente");
    DBEdit5 = campoLeitura(this, "DBEdit5");
    ed_saldo_devedor = campoLeitura(this, "ed_saldo_devedor");
    ed_data_locacao = novoCampoData(this, "ed_data_locacao");
    ed_data_devolucacao = novoCampoData(this, "ed_data_devolucacao");

    RadioRecebimento = new QGroupBox(QStringLiteral("Forma de Recebimento [À Prazo, À Vista, Parcialmente]"), this);
    RadioRecebimento->setObjectName(QStringLiteral("RadioRecebimento"));
    // The button ids 0 to 2 are cast to FormaRecebimento, so the order of these texts must follow
    // that enum's order.
    m_grupo = new QButtonGroup(this);
    auto* radios = new QVBoxLayout(RadioRecebimento);
    const char* textos[3] = {"Receber Na Devolução (Adicona em Contas a Receber)",
        "Receber Na Locação (Adiciona Direto no Caixa)", "Receber Parcialmente (No Caixa e no Contas a Receber)"};
    for (int i = 0; i < 3; ++i) {
        opcoes[i] = new QRadioButton(QString::fromUtf8(textos[i]), RadioRecebimento);
        opcoes[i]->setObjectName(QStringLiteral("RadioRecebimento%1").arg(i));
        m_grupo->addButton(opcoes[i], i);
        radios->addWidget(opcoes[i]);
    }

    GrupoFinanceiro = new QGroupBox(QStringLiteral("Informações Financeiras da Locação"), this);
    GrupoFinanceiro->setObjectName(QStringLiteral("GrupoFinanceiro"));
    // Stays disabled until a receipt choice is made with films in the list.
    GrupoFinanceiro->setEnabled(false);
    const CamposRecebimentoBalcao fin = montarRecebimentoBalcao(GrupoFinanceiro);
    edReceberAgora = fin.receberAgora;
    // The filter strips the currency on focus in and reads the amount on focus out (see
    // eventFilter).
    edReceberAgora->installEventFilter(this);
    edValorDevido = fin.valorDevido;
    ed_pagamento = fin.pagamento;
    edContaLacamento = fin.conta;
    ed_documento = fin.documento;
    // Lambdas, so the amount and the txid are worked out when ligarPix asks for them, from the
    // field's text and the current time at that moment.
    ligarPix(this, ed_pagamento, [this] { return valorDigitadoPix(edReceberAgora->text()); },
        [this] { return txidCliente(QStringLiteral("LOC"), m_cliente, QDateTime::currentDateTime()); }, ed_documento);

    ChecaTermo = new QCheckBox(QStringLiteral("Imprimir &Termo?"), this);
    ChecaTermo->setObjectName(QStringLiteral("ChecaTermo"));
    ChecaTermo->setFocusPolicy(Qt::NoFocus); // Alt+T ticks it without leaving the field
    bntConfirmarLocacao = new QPushButton(QStringLiteral("Confirmar Locação [F5]"), this);
    bntConfirmarLocacao->setObjectName(QStringLiteral("bntConfirmarLocacao"));
    // Neither button becomes the default, so Enter in a field does not confirm or cancel; Enter in
    // the code adds the film instead.
    bntConfirmarLocacao->setAutoDefault(false);
    bntCancelarEdicao = new QPushButton(QStringLiteral("Cancelar"), this);
    bntCancelarEdicao->setObjectName(QStringLiteral("bntCancelarEdicao"));
    bntCancelarEdicao->setAutoDefault(false);

    // Layout: film line, list, client and dates, payment, buttons.
    auto* filme = new QGridLayout;
    filme->addWidget(new QLabel(QStringLiteral("Código:"), this), 0, 0);
    filme->addWidget(ed_codigo_filme, 1, 0);
    filme->addWidget(ImageFilmePesquisa, 1, 1);
    filme->addWidget(new QLabel(QStringLiteral("Título:"), this), 0, 2);
    filme->addWidget(ed_titulo, 1, 2);
    filme->addWidget(new QLabel(QStringLiteral("Gênero:"), this), 0, 3);
    filme->addWidget(ed_genero, 1, 3);
    filme->addWidget(new QLabel(QStringLiteral("Áudio/Legenda:"), this), 0, 4);
    filme->addWidget(ed_dub_leg, 1, 4);
    filme->addWidget(new QLabel(QStringLiteral("Preço:"), this), 0, 5);
    filme->addWidget(ed_preco, 1, 5);
    filme->addWidget(new QLabel(QStringLiteral("Qtd.:"), this), 0, 6);
    filme->addWidget(ed_qtd, 1, 6);
    filme->setColumnStretch(2, 1);
    auto* cliente = new QGridLayout;
    cliente->addWidget(new QLabel(QStringLiteral("Código:"), this), 0, 0);
    cliente->addWidget(ed_codigo_cliente, 1, 0);
    cliente->addWidget(new QLabel(QStringLiteral("Nome / Razão Social"), this), 0, 1);
    cliente->addWidget(ed_nome_cliente, 1, 1);
    cliente->addWidget(new QLabel(QStringLiteral("Apelido / Nome Fantasia"), this), 0, 2);
    cliente->addWidget(DBEdit5, 1, 2);
    cliente->addWidget(new QLabel(QStringLiteral("Saldo Devedor do Cliente"), this), 2, 0);
    cliente->addWidget(ed_saldo_devedor, 3, 0);
    cliente->addWidget(new QLabel(QStringLiteral("Data de Locação"), this), 2, 1);
    cliente->addWidget(ed_data_locacao, 3, 1);
    cliente->addWidget(new QLabel(QStringLiteral("Data para Devolução"), this), 2, 2);
    cliente->addWidget(ed_data_devolucacao, 3, 2);
    cliente->setColumnStretch(1, 1);
    auto* dinheiro = new QHBoxLayout;
    dinheiro->addWidget(RadioRecebimento);
    dinheiro->addWidget(GrupoFinanceiro, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(ChecaTermo);
    botoes->addStretch();
    botoes->addWidget(bntConfirmarLocacao);
    botoes->addWidget(bntCancelarEdicao);
    auto* tudo = new QVBoxLayout(this);
    tudo->addLayout(filme);
    tudo->addWidget(ExibeDados, 1);
    tudo->addWidget(bntApagarFilme, 0, Qt::AlignRight);
    tudo->addLayout(cliente);
    tudo->addLayout(dinheiro);
    tudo->addLayout(botoes);
    resize(860, 640);

    // Shift+Tab from the code reaches the list (Delete removes a film there); Tab goes on.
    ExibeDados->setFocusPolicy(Qt::StrongFocus);
    setTabOrder(ExibeDados, ed_codigo_filme);
    setTabOrder(ed_codigo_filme, ed_data_locacao);
    setTabOrder(ed_data_locacao, ed_data_devolucacao);
    setTabOrder(ed_data_devolucacao, opcoes[0]);
    setTabOrder(opcoes[0], edReceberAgora);
    setTabOrder(edReceberAgora, ed_pagamento);
    setTabOrder(ed_pagamento, edContaLacamento);
    setTabOrder(edContaLacamento, ed_documento);
    setTabOrder(ed_documento, bntConfirmarLocacao);
    setTabOrder(bntConfirmarLocacao, bntCancelarEdicao);
    // Called after the general order to put the checked choice, or the first one, in the Tab
    // chain.
    ajustarTabDaEscolha();
    AplicarEventosPadrao(this, true);

    // Every change of the code text looks the film up again, so the read-only fields follow each
    // keystroke or scanned digit.
    connect(ed_codigo_filme, &QLineEdit::textChanged, this, [this] { procurarFilme(); });
    connect(ed_codigo_filme, &QLineEdit::returnPressed, bntAdicionar, &QPushButton::click);
    // A refused code stays on view but selected, so the next code typed or scanned replaces it.
    connect(bntAdicionar, &QPushButton::clicked, this, [this] {
        if (adicionarFilme())
            ed_codigo_filme->clear();
        else
            ed_codigo_filme->selectAll();
    });
    connect(ImageFilmePesquisa, &QToolButton::clicked, this, &TformLocacao::escolherFilmeDaLista);
    connect(bntApagarFilme, &QPushButton::clicked, this, &TformLocacao::retirarFilme);
    connect(acRetirarFilme, &QAction::triggered, this, &TformLocacao::retirarFilme);
    // A click and the arrow keys both check an item; the setup runs once the radio group has
    // finished moving the focus, so that it can put the focus where the choice wants it.
    connect(m_grupo, &QButtonGroup::idToggled, this, [this](int id, bool marcado) {
        // idToggled also fires for the button being unchecked (marcado false), and that call is
        // ignored.
        if (marcado)
            ajustarTabDaEscolha();
        if (marcado)
            QTimer::singleShot(0, this, [this, id] {
                // When another choice was checked before the timer ran, this stale call is
                // skipped.
                if (m_grupo->checkedId() == id)
                    escolherForma(id);
            });
    });
    connect(bntConfirmarLocacao, &QPushButton::clicked, this, &TformLocacao::confirmar);
    connect(bntCancelarEdicao, &QPushButton::clicked, this, &QDialog::reject);
    // Each change is saved at once to the local INI as "true" or "false"; carregarCliente blocks
    // this signal while loading so loading writes nothing back.
    connect(ChecaTermo, &QCheckBox::toggled, this, [](bool sim) {
        funcaoConfigINIGravar(QStringLiteral("Outras_Config"), QStringLiteral("TermoCompromisso"),
            sim ? QStringLiteral("true") : QStringLiteral("false"), configLocal());
    });
}

// An unknown client leaves the name and nickname empty and the limit at a default Dinheiro. The
// code is shown zero-padded to five digits: 42 reads "00042".
void TformLocacao::carregarCliente()
{
    QSqlQuery q(banco());
    q.prepare(QStringLiteral("SELECT CLI_NOME, CLI_APELIDO, CLI_LIMITE FROM CLIENTES WHERE CLI_CODIGO = ?"));
    q.addBindValue(m_cliente);
    Dinheiro limite;
    if (q.exec() && q.next()) {
        m_nomeCliente = q.value(0).toString();
        DBEdit5->setText(q.value(1).toString());
        limite = Dinheiro::doBanco(q.value(2));
    }
    ed_codigo_cliente->setText(QStringLiteral("%1").arg(m_cliente, 5, 10, QLatin1Char('0')));
    ed_nome_cliente->setText(m_nomeCliente);
    // A client with no receivables gets a default DebitoParceiro, whose due amount is used as the
    // debt.
    const Dinheiro devido = debitoParceiro(tabelaReceber(), m_cliente).value_or(DebitoParceiro()).devido;
    ed_saldo_devedor->setText(QStringLiteral("R$ ") + valorSemMoeda(devido));
    // A limit equal to the debt already counts as exceeded: limit 100,00 with debt 100,00 sets the
    // flag, and so would a zero limit with no debt.
    cliente_sem_limite = limite <= devido;
    const QDate hoje = QDate::currentDate();
    ed_data_locacao->setDate(hoje);
    ed_data_devolucacao->setDate(dataDevolucao(funcaoPegaConfig(QStringLiteral("formLocacao_DIAS")), hoje));
    {
        const QSignalBlocker b(ChecaTermo);
        ChecaTermo->setChecked(funcaoConfigINILer(QStringLiteral("Outras_Config"), QStringLiteral("TermoCompromisso"),
                                   configLocal())
            == QStringLiteral("true"));
    }
    // Only built here; showEvent shows it once the window is up, and confirmar asks again for
    // credit rentals.
    if (cliente_sem_limite)
        m_avisoLimite = QStringLiteral("AVISO: O limite de crédito deste cliente já foi ultrapassado\r\rSaldo Devedor: ")
            + valorSemMoeda(devido) + QStringLiteral("\rLimite do Cliente: ") + valorSemMoeda(limite) + QStringLiteral("\r");
    recalcularTotal();
}

// Runs once; the limit warning is queued so it appears after the window is on screen and the code
// field has the focus.
void TformLocacao::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_mostrada)
        return;
    m_mostrada = true;
    ed_codigo_filme->setFocus();
    if (!m_avisoLimite.isEmpty())
        QTimer::singleShot(0, this, [this] { avisoBalcao(m_avisoLimite); });
}

// m_filme is reset first, so a non-numeric or unknown code leaves it empty and clears every film
// field. Only a failed lookup (erro set) shows a message; a code that finds nothing is silent.
void TformLocacao::procurarFilme()
{
    m_filme.reset();
    bool ok = false;
    const int codigo = ed_codigo_filme->text().toInt(&ok);
    QString erro;
    if (ok)
        m_filme = buscarFilmeLocacao(codigo, &erro);
    if (!erro.isEmpty())
        mensagem(Icone::Erro, programa().legendaMensagem(), textoErroTecnico(QStringLiteral("Erro ao pesquisar filme."), erro, true));
    ed_genero->setText(m_filme ? m_filme->genero : QString());
    ed_dub_leg->setText(m_filme ? m_filme->dubLeg : QString());
    ed_titulo->setText(m_filme ? m_filme->titulo : QString());
    ed_preco->setText(m_filme ? m_filme->precoNome : QString());
    ed_preco_codigo->setText(m_filme ? QString::number(m_filme->preco) : QString());
    ed_qtd->setText(m_filme ? QString::number(m_filme->qtd) : QString());
    // Not selecting the text of an unknown code here: the next digit typed (or sent by a
    // scanner) would replace it, and 105 typed over a missing 10 would become film 5.
}

// A film without title or genre is treated as not found. The copies held for others, the copies of
// this film already in the list and the film's quantity decide through verificarCopia whether one
// more can be rented; when all are out the clerk is offered a reservation.
bool TformLocacao::adicionarFilme()
{
    if (!m_filme || m_filme->titulo.isEmpty() || m_filme->genero.isEmpty()) {
        informacao(QStringLiteral("Nenhum resultado foi encontrado. Reveja os critérios da sua busca!"));
        ed_codigo_filme->setFocus();
        return false;
    }
    QString erro;
    // Copies held for other clients count as out; this client's own hold is his to rent.
    const std::optional<int> abertas = copiasOcupadas(m_filme->codigo, m_cliente, &erro);
    if (!abertas) {
        mensagem(Icone::Erro, programa().legendaMensagem(), textoErroTecnico(QStringLiteral("Houve um erro. Desculpe-nos!."), erro, true));
        return false;
    }
    const int naLista = int(std::count_if(m_lista.cbegin(), m_lista.cend(),
        [this](const FilmeLocacao& f) { return f.codigo == m_filme->codigo; }));
    switch (verificarCopia(m_filme->qtd, *abertas, naLista)) {
    case Copia::TodosLocados:
        avisoBalcao(textoTodosLocados());
        oferecerReserva(this, m_cliente, m_filme->codigo);
        return false;
    case Copia::JaNaLista:
        avisoBalcao(textoJaNaLista());
        return false;
    case Copia::Livre:
        break;
    }
    // upper_bound keeps the list sorted by code, a repeated code going after its equals: with
    // codes 5, 9 and 12, adding 9 lands at index 2, and the table row is inserted at the same
    // index.
    const auto pos = std::upper_bound(m_lista.begin(), m_lista.end(), m_filme->codigo,
        [](int c, const FilmeLocacao& f) { return c < f.codigo; });
    const int linha = int(pos - m_lista.begin());
    m_lista.insert(pos, *m_filme);
    ExibeDados->insertRow(linha);
    const QStringList valores{QString::number(m_filme->codigo), m_filme->titulo, m_filme->valor.texto(), m_filme->precoNome};
    for (int c = 0; c < valores.size(); ++c)
        ExibeDados->setItem(linha, c, new QTableWidgetItem(valores[c]));
    ExibeDados->selectRow(linha);
    bntApagarFilme->setEnabled(true);
    recalcularTotal();
    ed_codigo_filme->setFocus();
    return true;
}

// A pick leaves the film current in the shared qFilmes; its code is put in the field, whose
// textChanged runs procurarFilme, and then it is added as if typed.
void TformLocacao::escolherFilmeDaLista()
{
    // Closing the film list without a pick leaves the list as it was.
    const bool escolhido = escolherFilme(this);
    activateWindow();
    ed_codigo_filme->setFocus();
    if (!escolhido)
        return;
    Dataset* filmes = formBancoExclusivo()->qFilmes;
    ed_codigo_filme->setText(filmes->valor(QStringLiteral("FILME_CODIGO")).toString());
    if (adicionarFilme())
        ed_codigo_filme->clear();
    else
        ed_codigo_filme->selectAll();
    ed_codigo_filme->setFocus();
}

// A missing or out-of-range current row changes nothing but the button's state. Removing the last
// film also clears the receipt choice, since a choice needs films.
void TformLocacao::retirarFilme()
{
    const int linha = ExibeDados->currentRow();
    if (m_lista.isEmpty() || linha < 0 || linha >= m_lista.size()) {
        bntApagarFilme->setEnabled(!m_lista.isEmpty());
        return;
    }
    m_lista.removeAt(linha);
    ExibeDados->removeRow(linha);
    recalcularTotal();
    bntApagarFilme->setEnabled(!m_lista.isEmpty());
    if (m_lista.isEmpty())
        limparEscolha();
}

// With no films the due amount reads "0,00" and the financial fields are greyed out; total_locacao
// is only assigned when there are items.
void TformLocacao::recalcularTotal()
{
    QList<ItemLocacao> itens;
    for (const FilmeLocacao& f : m_lista)
        itens << ItemLocacao{f.codigo, f.valor};
    if (itens.isEmpty()) {
        edValorDevido->setText(QStringLiteral("0,00"));
        GrupoFinanceiro->setEnabled(false);
        for (QWidget* w : {static_cast<QWidget*>(edReceberAgora), static_cast<QWidget*>(ed_pagamento),
                 static_cast<QWidget*>(edContaLacamento), static_cast<QWidget*>(ed_documento)})
            pintarEdicao(w, corBotaoBalcao());
        return;
    }
    total_locacao = totalLocacao(itens);
    edValorDevido->setText(QStringLiteral("R$ ") + valorSemMoeda(total_locacao));
    // Paid now means the whole total: the clerk sees what the cash book will get.
    if (escolha() == FormaRecebimento::NaLocacao)
        edReceberAgora->setText(valorSemMoeda(total_locacao));
}

// Only the choice made is a Tab stop (the arrows move between the three): Tab from the due date
// lands on it and the next Tab on its first field, whichever choice was made before.
void TformLocacao::ajustarTabDaEscolha()
{
    // With nothing checked checkedId is -1, so the first choice is the Tab stop.
    const int id = std::max(0, m_grupo->checkedId());
    for (int i = 0; i < 3; ++i)
        opcoes[i]->setFocusPolicy(i == id ? Qt::StrongFocus : Qt::ClickFocus);
    setTabOrder(ed_data_devolucacao, opcoes[id]);
    setTabOrder(opcoes[id], edReceberAgora);
}

// Empty while no choice is checked; otherwise the checked id cast to FormaRecebimento.
std::optional<FormaRecebimento> TformLocacao::escolha() const
{
    const int id = m_grupo->checkedId();
    if (id < 0)
        return std::nullopt;
    return FormaRecebimento(id);
}

// An exclusive group does not let its checked button be unchecked, so exclusivity is off while all
// three are cleared.
void TformLocacao::limparEscolha()
{
    m_grupo->setExclusive(false);
    for (QRadioButton* r : opcoes)
        r->setChecked(false);
    m_grupo->setExclusive(true);
    ajustarTabDaEscolha();
    GrupoFinanceiro->setEnabled(false);
    for (QWidget* w : {static_cast<QWidget*>(edReceberAgora), static_cast<QWidget*>(ed_pagamento),
             static_cast<QWidget*>(edContaLacamento), static_cast<QWidget*>(ed_documento)})
        pintarEdicao(w, corBotaoBalcao());
}

// With no films the choice is refused and cleared. The received amount is reset to 0,00 before
// each case: on return nothing is received now, on rental the whole total is fixed, and partly the
// clerk types the amount.
void TformLocacao::escolherForma(int id)
{
    if (m_lista.isEmpty()) {
        informacao(QStringLiteral("Primeiro adicione filmes."));
        ed_codigo_filme->setFocus();
        limparEscolha();
        return;
    }
    // Lets sairDoRecebido switch to another choice by id, checking its button as a click would.
    if (!opcoes[id]->isChecked())
        opcoes[id]->setChecked(true);
    pintarEdicao(edContaLacamento, corCampoRepouso());
    pintarEdicao(ed_documento, corCampoRepouso());
    GrupoFinanceiro->setEnabled(true);
    edReceberAgora->setText(QStringLiteral("0,00"));
    switch (FormaRecebimento(id)) {
    case FormaRecebimento::NaDevolucao:
        edReceberAgora->setEnabled(false);
        ed_pagamento->setEnabled(false);
        pintarEdicao(edReceberAgora, corBotaoBalcao());
        pintarEdicao(ed_pagamento, corBotaoBalcao());
        edContaLacamento->setFocus();
        break;
    case FormaRecebimento::NaLocacao:
        edReceberAgora->setText(valorSemMoeda(total_locacao));
        edReceberAgora->setEnabled(false);
        pintarEdicao(edReceberAgora, corBotaoBalcao());
        ed_pagamento->setEnabled(true);
        pintarEdicao(ed_pagamento, corCampoRepouso());
        ed_pagamento->setFocus();
        break;
    case FormaRecebimento::Parcial:
        edReceberAgora->setEnabled(true);
        ed_pagamento->setEnabled(true);
        pintarEdicao(edReceberAgora, corCampoRepouso());
        pintarEdicao(ed_pagamento, corCampoRepouso());
        edReceberAgora->setFocus();
        break;
    }
}

// "R$" and spaces are removed before parsing; an invalid amount warns only when something was
// typed, and a valid one is rewritten in the money format.
void TformLocacao::sairDoRecebido()
{
    QString texto = edReceberAgora->text();
    texto.remove(QStringLiteral("R$")).remove(QLatin1Char(' '));
    const std::optional<Dinheiro> v = Dinheiro::digitado(texto);
    if (!v) {
        if (!texto.isEmpty())
            informacao(textoValorInvalido());
        return;
    }
    edReceberAgora->setText(v->texto());
    // The checks below apply only to a partial receipt the clerk can edit.
    if (escolha() != FormaRecebimento::Parcial || !edReceberAgora->isEnabled())
        return;
    // Example: with a total of 10,00, typing 12 warns and then switches to paying on rental, which
    // sets the field to 10,00; typing exactly 10 switches without the warning.
    if (v->arredondadoCentavos() > total_locacao)
        informacao(QStringLiteral("O valor recebido não pode ser maior que o total da locação."));
    if (v->arredondadoCentavos() >= total_locacao)
        escolherForma(int(FormaRecebimento::NaLocacao));
}

bool TformLocacao::eventFilter(QObject* o, QEvent* e)
{
    if (o == edReceberAgora) {
        if (e->type() == QEvent::FocusIn) {
            QString t = edReceberAgora->text();
            edReceberAgora->setText(t.remove(QStringLiteral("R$")).remove(QLatin1Char(' ')));
            // Deferred until the focus change has finished; selecting inside FocusIn can be undone
            // by the mouse press that gave the focus.
            QTimer::singleShot(0, edReceberAgora, [this] { edReceberAgora->selectAll(); });
        } else if (e->type() == QEvent::FocusOut) {
            sairDoRecebido();
        }
    }
    return QDialog::eventFilter(o, e);
}

void TformLocacao::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_F2:
        escolherFilmeDaLista();
        return;
    case Qt::Key_F4:
    case Qt::Key_F5:
        // Moving the focus first lets a focused received amount run its FocusOut, and so
        // sairDoRecebido, before confirmar reads it.
        bntConfirmarLocacao->setFocus();
        confirmar();
        return;
    default:
        QDialog::keyPressEvent(e);
    }
}

void TformLocacao::confirmar()
{
    // F4 and F5 reach here even while the button is disabled, so this keeps them from booking
    // while it is.
    if (!bntConfirmarLocacao->isEnabled())
        return;
    recalcularTotal();
    CamposLocacao c;
    c.itens = int(m_lista.size());
    c.total = total_locacao;
    c.forma = escolha();
    // A disabled financial group means no valid choice, whatever button shows checked, so
    // validarLocacao sees none.
    if (!GrupoFinanceiro->isEnabled())
        c.forma.reset();
    c.recebido = edReceberAgora->text().remove(QStringLiteral("R$")).trimmed();
    c.formaPagamento = ed_pagamento->currentText();
    c.conta = edContaLacamento->currentText();
    c.documento = ed_documento->text();
    // A failure carries its text, whether it is a plain notice or a counter warning, and the field
    // to put the focus on.
    if (const auto falha = validarLocacao(c)) {
        if (falha->informacao)
            informacao(falha->texto);
        else
            avisoBalcao(falha->texto);
        switch (falha->campo) {
        case CampoLocacao::Filme: ed_codigo_filme->setFocus(); break;
        case CampoLocacao::Escolha: opcoes[0]->setFocus(); break;
        case CampoLocacao::Recebido: edReceberAgora->setFocus(); break;
        case CampoLocacao::FormaPagamento: ed_pagamento->setFocus(); break;
        case CampoLocacao::Conta: edContaLacamento->setFocus(); break;
        case CampoLocacao::Documento: ed_documento->setFocus(); break;
        }
        return;
    }
    // Only a rental not paid in full now asks about an exceeded limit.
    if (*c.forma != FormaRecebimento::NaLocacao && cliente_sem_limite
        && !perguntaArriscada(Consequencia::MoveDinheiro, programa().legendaMensagem(),
            QStringLiteral("Este cliente está com o limite de crédito ultrapassado, tem certeza que deseja continuar "
                           "assim mesmo com a locação a prazo?")))
        return;

    ConfirmacaoLocacao conf;
    conf.cliente = m_cliente;
    conf.clienteNome = m_nomeCliente;
    for (const FilmeLocacao& f : m_lista)
        conf.itens << ItemLocacao{f.codigo, f.valor};
    conf.dtLocacao = ed_data_locacao->date();
    conf.dtDevolucao = ed_data_devolucacao->date();
    conf.forma = *c.forma;
    // An amount that does not parse is sent as a default Dinheiro.
    conf.recebido = Dinheiro::digitado(c.recebido).value_or(Dinheiro());
    conf.formaPagamento = c.formaPagamento;
    conf.conta = c.conta;
    conf.documento = c.documento;
    conf.funcionario = programa().funcionarioCodigo;

    // Disabled while it runs: a second press cannot book twice.
    bntConfirmarLocacao->setEnabled(false);
    QString erro;
    const auto r = confirmarLocacao(conf, &erro);
    bntConfirmarLocacao->setEnabled(true);
    if (!r) {
        // Errors are sorted by their text: a closed cash book exactly, all copies rented or a
        // reserved copy by how the text starts, anything else as a technical error.
        if (erro == textoCaixaFechado())
            mensagem(Icone::Aviso, QStringLiteral("Mensagem"), erro);
        else if (erro.startsWith(textoTodosLocados()) || erro.startsWith(textoExemplarReservado()))
            avisoBalcao(erro);
        else
            mensagem(Icone::Erro, programa().legendaMensagem(),
                textoErroTecnico(QStringLiteral("Desculpe-nos! Houve um erro ao tentar realizar locação."), erro, true));
        return;
    }
    m_confirmada = true;
    bntConfirmarLocacao->setEnabled(false);
    informacao(QStringLiteral("Operação concluída com sucesso!"));
    // The dialog is accepted before the term prints, so the report gets this dialog's parent
    // rather than the closing dialog.
    accept();
    if (ChecaTermo->isChecked())
        imprimirTermo();
}

// Nothing prints without both database forms. Both qLocacoes and the shared qClientes are reloaded
// for this client only, so the client row current elsewhere is moved by printing.
void TformLocacao::imprimirTermo()
{
    TformBancoExclusivo* ex = formBancoExclusivo();
    TformBanco* fb = formBanco();
    if (!ex || !fb)
        return;
    const ConsultaSql termo = consultaTermoCliente(m_cliente);
    ex->qLocacoes->setSql(termo.sql, termo.parametros);
    ex->qLocacoes->abrir();
    fb->qClientes->setSql(QStringLiteral("SELECT * FROM CLIENTES WHERE CLI_CODIGO = ?"), {m_cliente});
    fb->qClientes->abrir();
    abrirRelatorioLocadora(QStringLiteral("relatorios\\documentos\\LocacoesTermo.fr3"), parentWidget());
}
