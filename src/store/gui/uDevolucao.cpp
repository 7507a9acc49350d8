/*
 * The return window lists a client's open rentals and lets the clerk move them into a second list,
 * one by one, by scanned code or all at once. It then sends that list with the money typed to
 * confirmarDevolucao. The constructor builds the widgets (montar) and then loads the client,
 * rentals, debt and fine rate (carregar); showEvent acts on what carregar found once the window is
 * visible. Every move takes a rental out of m_locados and appends it to m_devolver, then redraws
 * both grids and the fine; rentals never move back. Holds that the return creates are announced
 * before the window closes.
 */
#include "store/gui/uDevolucao.h"

#include "base/Programa.h"
#include "db/Conexao.h"
#include "db/funcaoConfig.h"
#include "finance/CaixaLivro.h"
#include "finance/LocacaoCaixa.h"
#include "finance/Pix.h"
#include "finance/Receber.h"
#include "finance/gui/AbrirPix.h"
#include "platform/Plataforma.h"
#include "store/gui/AbrirReservas.h"
#include "store/gui/CamposBalcao.h"
#include "widgets/DesligarFilhos.h"
#include "widgets/EstiloEdicao.h"
#include "widgets/funcaoCamposPadrao.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {
QTableWidget* grade(QWidget* pai, const char* nome)
{
    // Five columns that cannot be edited, with whole-row single selection; Tab key navigation is
    // off, so Tab leaves the grid instead of walking its cells.
    auto* g = new QTableWidget(0, 5, pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->setHorizontalHeaderLabels({QStringLiteral("Locação"), QStringLiteral("Filme"), QStringLiteral("Título"),
        QStringLiteral("Dt. Locação"), QStringLiteral("Dt. Devolução")});
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    g->verticalHeader()->hide();
    g->setTabKeyNavigation(false);
    return g;
}

void preencherGrade(QTableWidget* g, const QList<LocacaoAberta>& lista)
{
    // Rows are rebuilt from the list on every call. The rental code is padded to four digits, so 7
    // shows as "0007".
    g->setRowCount(int(lista.size()));
    for (int i = 0; i < lista.size(); ++i) {
        const LocacaoAberta& l = lista[i];
        const QStringList v{QStringLiteral("%1").arg(l.codigo, 4, 10, QLatin1Char('0')), QString::number(l.filme), l.titulo,
            l.dtLocacao.toString(QStringLiteral("dd/MM/yyyy")), l.dtDevolucao.toString(QStringLiteral("dd/MM/yyyy"))};
        for (int c = 0; c < v.size(); ++c)
            g->setItem(i, c, new QTableWidgetItem(v[c]));
    }
    // The first row is selected so that F2 always has a current row to take.
    if (!lista.isEmpty())
        g->selectRow(0);
}

} // namespace

TformDevolucao::TformDevolucao(int cliente, QWidget* parent) : QDialog(parent), m_cliente(cliente)
{
    setObjectName(QStringLiteral("formDevolucao"));
    setWindowTitle(QStringLiteral("Devolução de Filmes"));
    // montar must come first, because carregar writes into the fields it creates.
    montar();
    carregar();
}

TformDevolucao::~TformDevolucao() { desligarFilhos(this); }

void TformDevolucao::montar()
{
    ed_codigo_cliente = campoLeitura(this, "ed_codigo_cliente");
    ed_nome_cliente = campoLeitura(this, "ed_nome_cliente");
    DBEdit5 = campoLeitura(this, "DBEdit5");
    DBEdit6 = campoLeitura(this, "DBEdit6");
    ExibeDados = grade(this, "ExibeDados");
    DBGrid1 = grade(this, "DBGrid1");
    // The list of films to return is display only; the clerk works in the upper grid and the code
    // field.
    DBGrid1->setFocusPolicy(Qt::NoFocus);
    bntDevolverSelecionado = new QPushButton(QStringLiteral("Devolver o Filme Selecionado [F2]"), this);
    bntDevolverSelecionado->setObjectName(QStringLiteral("bntDevolverSelecionado"));
    bntDevolverTodos = new QPushButton(QStringLiteral("Devolver Todos os Filmes [F3]"), this);
    bntDevolverTodos->setObjectName(QStringLiteral("bntDevolverTodos"));
    bntConfirmarLocacao = new QPushButton(QStringLiteral("Confirmar Devolução [F5]"), this);
    bntConfirmarLocacao->setObjectName(QStringLiteral("bntConfirmarLocacao"));
    bntCancelarEdicao = new QPushButton(QStringLiteral("Cancelar"), this);
    bntCancelarEdicao->setObjectName(QStringLiteral("bntCancelarEdicao"));
    // Buttons never take the focus and are not autoDefault, so Enter in the code field cannot
    // press one; they are reached by click or by their F keys.
    for (QPushButton* b : {bntDevolverSelecionado, bntDevolverTodos, bntConfirmarLocacao, bntCancelarEdicao}) {
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
    }

    GrupoFinanceiro = new QGroupBox(QStringLiteral("Informações sobre o saldo devedor do Cliente"), this);
    GrupoFinanceiro->setObjectName(QStringLiteral("GrupoFinanceiro"));
    // The money group stays disabled until carregar finds a debt.
    GrupoFinanceiro->setEnabled(false);
    const CamposRecebimentoBalcao fin = montarRecebimentoBalcao(GrupoFinanceiro);
    edReceberAgora = fin.receberAgora;
    edValorDevido = fin.valorDevido;
    ed_pagamento = fin.pagamento;
    edContaLacamento = fin.conta;
    ed_documento = fin.documento;
    edJurosReceber = new QLineEdit(QStringLiteral("0,00"), GrupoFinanceiro);
    edJurosReceber->setObjectName(QStringLiteral("edJurosReceber"));
    edJurosReceber->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The fines field goes in at row 1, between the amount received and the debt. The Pix hooks
    // below add it to the amount received; the Pix id comes from the first rental in the return
    // list, or, while that list is empty, from the client and the current time.
    fin.formulario->insertRow(1, QStringLiteral("Juros/Multas:"), edJurosReceber);
    // What the client pays now: the amount received and the fines with it.
    ligarPix(this, ed_pagamento, [this] { return valorDigitadoPix(edReceberAgora->text()) + valorDigitadoPix(edJurosReceber->text()); },
        [this] { return m_devolver.isEmpty() ? txidCliente(QStringLiteral("LOC"), m_cliente, QDateTime::currentDateTime())
                                             : txidLocacao(m_devolver.first().codigo); }, ed_documento);
    // Enter does nothing in the money inputs.
    for (QWidget* w : {static_cast<QWidget*>(edReceberAgora), static_cast<QWidget*>(ed_documento),
             static_cast<QWidget*>(edJurosReceber)})
        w->setProperty(kEnterProprio, true);

    auto* cliente = new QGridLayout;
    cliente->addWidget(new QLabel(QStringLiteral("Código:"), this), 0, 0);
    cliente->addWidget(ed_codigo_cliente, 1, 0);
    cliente->addWidget(new QLabel(QStringLiteral("Nome / Razão Social"), this), 0, 1);
    cliente->addWidget(ed_nome_cliente, 1, 1);
    cliente->addWidget(new QLabel(QStringLiteral("Apelido / Nome Fantasia"), this), 0, 2);
    cliente->addWidget(DBEdit5, 1, 2);
    cliente->addWidget(new QLabel(QStringLiteral("CPF/CNPJ:"), this), 0, 3);
    cliente->addWidget(DBEdit6, 1, 3);
    cliente->setColumnStretch(1, 1);
    // Scans and typed codes both arrive here; Enter runs lerCodigoFilme.
    ed_codigo_filme = campoCodigoFilme(this, QStringLiteral("Código ou leitor"));
    ed_codigo_filme->setMaximumWidth(140);
    auto* escolha = new QHBoxLayout;
    escolha->addWidget(new QLabel(QStringLiteral("Código do Filme:"), this));
    escolha->addWidget(ed_codigo_filme);
    escolha->addSpacing(12);
    escolha->addWidget(bntDevolverSelecionado);
    escolha->addWidget(bntDevolverTodos);
    escolha->addStretch();
    auto* baixo = new QHBoxLayout;
    baixo->addWidget(GrupoFinanceiro, 1);
    auto* botoes = new QVBoxLayout;
    botoes->addStretch();
    botoes->addWidget(bntConfirmarLocacao);
    botoes->addWidget(bntCancelarEdicao);
    baixo->addLayout(botoes);
    auto* tudo = new QVBoxLayout(this);
    tudo->addLayout(cliente);
    tudo->addWidget(ExibeDados, 1);
    tudo->addLayout(escolha);
    tudo->addWidget(DBGrid1, 1);
    tudo->addLayout(baixo);
    resize(820, 640);
    AplicarEventosPadrao(this, true);

    // Tab goes from the open-rentals grid to the code field and then to the amount received.
    setTabOrder(ExibeDados, ed_codigo_filme);
    setTabOrder(ed_codigo_filme, edReceberAgora);
    connect(ed_codigo_filme, &QLineEdit::returnPressed, this, &TformDevolucao::lerCodigoFilme);
    // The arrows in the code field walk the list; digits typed in the list go to the code field,
    // so a scan lands in the right place whichever of the two has the focus.
    ed_codigo_filme->installEventFilter(this);
    // Both filters are handled in eventFilter, which tells the two objects apart.
    ExibeDados->installEventFilter(this);
    connect(bntDevolverSelecionado, &QPushButton::clicked, this, &TformDevolucao::devolverSelecionado);
    connect(bntDevolverTodos, &QPushButton::clicked, this, &TformDevolucao::devolverTodos);
    connect(bntConfirmarLocacao, &QPushButton::clicked, this, &TformDevolucao::confirmar);
    connect(bntCancelarEdicao, &QPushButton::clicked, this, &QDialog::reject);
}

void TformDevolucao::carregar()
{
    {
        // A failed client query is not reported; the name and document fields simply stay empty.
        QSqlQuery q(banco());
        q.prepare(QStringLiteral("SELECT CLI_NOME, CLI_APELIDO, CLI_DOC_FIN FROM CLIENTES WHERE CLI_CODIGO = ?"));
        q.addBindValue(m_cliente);
        if (q.exec() && q.next()) {
            m_nomeCliente = q.value(0).toString();
            DBEdit5->setText(q.value(1).toString());
            DBEdit6->setText(q.value(2).toString());
        }
    }
    // The client code is padded to five digits, so 42 shows as "00042".
    ed_codigo_cliente->setText(QStringLiteral("%1").arg(m_cliente, 5, 10, QLatin1Char('0')));
    ed_nome_cliente->setText(m_nomeCliente);
    QString erro;
    const auto lista = locacoesAbertasDoCliente(m_cliente, &erro);
    // The debt is read only when the list loaded. If either read fails, m_erroAbrir is set, and
    // showEvent then does nothing more, leaving both lists empty.
    const auto debito = lista ? debitoParceiro(tabelaReceber(), m_cliente, &erro) : std::nullopt;
    if (!lista || !debito) {
        m_erroAbrir = true;
        mensagem(Icone::Erro, programa().legendaMensagem(), textoErroTecnico(QStringLiteral("Erro ao abrir tabelas."), erro, true));
        return;
    }
    m_locados = *lista;
    // The empty case is only recorded here; showEvent shows the warning and closes, since that
    // needs a visible window.
    m_semLocacoes = m_locados.isEmpty();
    m_taxaTexto = funcaoPegaConfig(QStringLiteral("formLocacao_MULTA_ATRASO"));
    m_taxa = taxaMulta(m_taxaTexto);
    // The fine over all open rentals as of today feeds only the start-up notice; the fines field
    // shows the fine of the rentals being returned.
    m_multaTotal = multaTotal(m_locados, m_taxa, QDate::currentDate());
    valor_devido = debito->devido;
    edValorDevido->setText(QStringLiteral("R$ ") + valorSemMoeda(valor_devido));
    // With no debt the money inputs stay out of reach, the fee with them.
    habilitarDinheiro(valor_devido > Dinheiro());
    mostrarListas();
}

void TformDevolucao::habilitarDinheiro(bool sim)
{
    // Each input is disabled with its group and painted at the resting colour or the counter's
    // button grey, so the look follows whether it can be typed in.
    GrupoFinanceiro->setEnabled(sim);
    for (QWidget* w : {static_cast<QWidget*>(edReceberAgora), static_cast<QWidget*>(edJurosReceber),
             static_cast<QWidget*>(ed_pagamento), static_cast<QWidget*>(edContaLacamento),
             static_cast<QWidget*>(ed_documento)}) {
        w->setEnabled(sim);
        pintarEdicao(w, sim ? corCampoRepouso() : corBotaoBalcao());
    }
}

void TformDevolucao::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Show events repeat, for example after the window is restored from minimized, so m_mostrada
    // lets the notices run once.
    if (m_mostrada)
        return;
    m_mostrada = true;
    if (m_erroAbrir)
        return;
    if (m_semLocacoes) {
        bntDevolverSelecionado->setEnabled(false);
        bntDevolverTodos->setEnabled(false);
        // The short delay lets the window appear before the warning, and reject() then closes it
        // without a confirmed return.
        QTimer::singleShot(10, this, [this] {
            avisoBalcao(textoSemLocacoes());
            reject();
        });
        return;
    }
    ed_codigo_filme->setFocus();
    // The fine notice is queued so that it comes after the window is shown and the code field has
    // the focus.
    if (m_multaTotal > Dinheiro())
        QTimer::singleShot(0, this, [this] {
            mensagem(Icone::Informacao, programa().legendaMensagem(),
                QStringLiteral("Existem filmes que estão com os prazos de devolução atrasados.\r\r"
                               "Foram calculados os juros com base nas configurações, que é de ")
                    + m_taxaTexto
                    + QStringLiteral("% por dia sobre o valor da locação.\r\rO valor total da multa calculado é de: R$")
                    + valorSemMoeda(m_multaTotal));
        });
}

void TformDevolucao::mostrarListas()
{
    preencherGrade(ExibeDados, m_locados);
    preencherGrade(DBGrid1, m_devolver);
    atualizarMulta();
}

void TformDevolucao::atualizarMulta()
{
    // The fee of the rentals being returned, not of all the client has out.
    edJurosReceber->setText(multaTotal(m_devolver, m_taxa, QDate::currentDate()).texto());
}

void TformDevolucao::devolverSelecionado()
{
    // With nothing left to return, both buttons are disabled instead of showing a warning.
    if (m_locados.isEmpty()) {
        bntDevolverSelecionado->setEnabled(false);
        bntDevolverTodos->setEnabled(false);
        return;
    }
    // currentRow() is -1 with no selection, which becomes 0; the upper clamp covers a row past the
    // end, so row 3 with two rentals left takes index 1.
    const int linha = qMax(0, ExibeDados->currentRow());
    m_devolver << m_locados.takeAt(qMin(linha, int(m_locados.size()) - 1));
    mostrarListas();
}

void TformDevolucao::devolverTodos()
{
    if (m_locados.isEmpty()) {
        bntDevolverSelecionado->setEnabled(false);
        bntDevolverTodos->setEnabled(false);
        return;
    }
    // All remaining rentals are appended in list order, after any already chosen.
    m_devolver << m_locados;
    m_locados.clear();
    mostrarListas();
}

void TformDevolucao::lerCodigoFilme()
{
    bool ok = false;
    // toInt fails on an empty field, and then Enter does nothing.
    const int filme = ed_codigo_filme->text().toInt(&ok);
    if (!ok)
        return;
    auto doFilme = [filme](const LocacaoAberta& l) { return l.filme == filme; };
    // The first open rental of that film matches, so a client with two copies of the same film
    // returns the next one with each scan.
    const auto it = std::find_if(m_locados.cbegin(), m_locados.cend(), doFilme);
    if (it == m_locados.cend()) {
        const bool jaEscolhido = std::any_of(m_devolver.cbegin(), m_devolver.cend(), doFilme);
        // A film already moved gets its own message, so a repeated scan is not reported as a film
        // that is not rented.
        avisoBalcao(jaEscolhido ? QStringLiteral("Este filme já está na lista para devolver.")
                                : QStringLiteral("Este filme não está locado para este cliente."));
        ed_codigo_filme->setFocus();
        ed_codigo_filme->selectAll(); // the next scan replaces it
        return;
    }
    // The match is selected first because devolverSelecionado takes the grid's current row.
    ExibeDados->selectRow(int(it - m_locados.cbegin()));
    devolverSelecionado();
    ed_codigo_filme->clear();
    ed_codigo_filme->setFocus();
}

bool TformDevolucao::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Up and Down go to the grid, so the clerk can move the selection while the focus stays in
        // the code field.
        if (o == ed_codigo_filme && (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down)) {
            QCoreApplication::sendEvent(ExibeDados, e);
            return true;
        }
        // A single digit typed in the grid goes to the code field with its text selected, so the
        // digit starts a new code there.
        if (o == ExibeDados && k->text().size() == 1 && k->text().at(0).isDigit()) {
            ed_codigo_filme->setFocus();
            ed_codigo_filme->selectAll(); // a new code, not the end of a refused one
            QCoreApplication::sendEvent(ed_codigo_filme, e);
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// F4 and F5 both confirm, and F2 and F3 work wherever the focus is, because the buttons themselves
// never take it.
void TformDevolucao::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_F2:
        devolverSelecionado();
        return;
    case Qt::Key_F3:
        devolverTodos();
        return;
    case Qt::Key_F4:
    case Qt::Key_F5:
        confirmar();
        return;
    default:
        QDialog::keyPressEvent(e);
    }
}

void TformDevolucao::confirmar()
{
    // The disabled button is the only guard against a second confirm, whether it comes from a
    // click or from F4 or F5.
    if (!bntConfirmarLocacao->isEnabled())
        return;
    CamposDevolucao c;
    c.itens = int(m_devolver.size());
    // When the money inputs are disabled (no debt), the amount received goes out empty; the fines
    // field is sent either way.
    const bool dinheiro = edReceberAgora->isEnabled();
    c.recebido = dinheiro ? edReceberAgora->text() : QString();
    c.juros = edJurosReceber->text();
    c.formaPagamento = ed_pagamento->currentText();
    c.conta = edContaLacamento->currentText();
    c.documento = ed_documento->text();
    c.devido = valor_devido;
    // validarDevolucao returns the message and the field at fault; the focus moves to that field,
    // except for Lista, which has none.
    if (const auto falha = validarDevolucao(c)) {
        mensagem(falha->informacao ? Icone::Informacao : Icone::Aviso, programa().legendaMensagem(), falha->texto);
        switch (falha->campo) {
        case CampoDevolucao::Lista: break;
        case CampoDevolucao::Recebido: edReceberAgora->setFocus(); break;
        case CampoDevolucao::Juros: edJurosReceber->setFocus(); break;
        case CampoDevolucao::FormaPagamento: ed_pagamento->setFocus(); break;
        case CampoDevolucao::Conta: edContaLacamento->setFocus(); break;
        case CampoDevolucao::Documento: ed_documento->setFocus(); break;
        }
        return;
    }
    ConfirmacaoDevolucao d;
    d.cliente = m_cliente;
    d.clienteNome = m_nomeCliente;
    for (const LocacaoAberta& l : m_devolver)
        d.locacoes << l.codigo;
    // Text that Dinheiro::digitado cannot read counts as zero.
    valor_recebido = Dinheiro::digitado(c.recebido).value_or(Dinheiro());
    juros_recebido = Dinheiro::digitado(c.juros).value_or(Dinheiro());
    d.recebido = valor_recebido;
    d.juros = juros_recebido;
    d.formaPagamento = c.formaPagamento;
    d.conta = c.conta;
    d.documento = c.documento;
    d.funcionario = programa().funcionarioCodigo;
    // The hold length goes with the return, so freed copies can be held for clients who are
    // waiting.
    d.diasReserva = diasReservaDaLoja();

    // The button is disabled while the call runs and enabled again whatever the result, so a
    // failed attempt can be retried.
    bntConfirmarLocacao->setEnabled(false);
    QString erro;
    const auto r = confirmarDevolucao(d, &erro);
    bntConfirmarLocacao->setEnabled(true);
    if (!r) {
        // Errors are told apart by their text: a closed cash register gets a warning with the
        // caption "Mensagem", an amount above the debt or a rental already returned gets a counter
        // warning, and anything else is shown as a technical error.
        if (erro == textoCaixaFechado())
            mensagem(Icone::Aviso, QStringLiteral("Mensagem"), erro);
        else if (erro == textoMaiorQueDividaCliente() || erro.contains(QStringLiteral("já foi devolvida")))
            avisoBalcao(erro);
        else
            mensagem(Icone::Erro, programa().legendaMensagem(),
                textoErroTecnico(QStringLiteral("Desculpe-nos! Houve um erro ao tentar realizar devolução."), erro, true));
        return;
    }
    m_confirmada = true;
    // After success the button stays disabled, so nothing can confirm a second time before
    // accept() closes the window.
    bntConfirmarLocacao->setEnabled(false);
    // The clerk is told which copies to set aside before the success message, one message per new
    // hold.
    avisarSeparadas(r->separadas);
    mensagem(Icone::Informacao, programa().legendaMensagem(), QStringLiteral("Operação concluída com sucesso!"));
    accept();
}
