/*
 * Builds the rental-cancellation dialog for one client, with a read-only header holding the
 * client's code, names and document. Below it sit a grid of the client's open rentals (m_abertas
 * in ExibeDados) and a grid of those chosen for cancelling (m_cancelar in DBGrid1). The two
 * buttons move rentals from the first list to the second, and mostrar() redraws both grids from
 * the lists each time, so the grids only mirror the lists. confirmar() sends every chosen code to
 * cancelarLocacoes in one call. On success the dialog accepts with cancelou() true; on failure
 * recarregar() re-reads what is still open.
 */
#include "store/gui/uLocacaoCancelar.h"

#include "base/Programa.h"
#include "db/Conexao.h"
#include "platform/Plataforma.h"
#include "widgets/DesligarFilhos.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Makes a read-only grid that selects one whole row at a time, with the four columns preencher
// fills. Tab key navigation is off, so Tab leaves the grid instead of walking its cells. The title
// column takes the spare width.
QTableWidget* grade(QWidget* pai, const char* nome)
{
    auto* g = new QTableWidget(0, 4, pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->setHorizontalHeaderLabels(
        {QStringLiteral("Locação"), QStringLiteral("Título"), QStringLiteral("Dt. Locação"), QStringLiteral("Dt. Devolução")});
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setTabKeyNavigation(false);
    g->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    g->verticalHeader()->hide();
    return g;
}

// Rebuilds the grid from the list: setRowCount drops surplus rows or adds empty ones, then every
// cell gets a new item. The code is zero-padded to four digits (7 becomes "0007"), and dates show
// as day/month/year. Selecting row 0 gives the cancel-selected button a current row after each
// redraw.
void preencher(QTableWidget* g, const QList<LocacaoAberta>& lista)
{
    g->setRowCount(int(lista.size()));
    for (int i = 0; i < lista.size(); ++i) {
        const QStringList v{QStringLiteral("%1").arg(lista[i].codigo, 4, 10, QLatin1Char('0')), lista[i].titulo,
            lista[i].dtLocacao.toString(QStringLiteral("dd/MM/yyyy")),
            lista[i].dtDevolucao.toString(QStringLiteral("dd/MM/yyyy"))};
        for (int c = 0; c < v.size(); ++c)
            g->setItem(i, c, new QTableWidgetItem(v[c]));
    }
    if (!lista.isEmpty())
        g->selectRow(0);
}
} // namespace

TformLocacaoCancelar::TformLocacaoCancelar(int cliente, QWidget* parent) : QDialog(parent), m_cliente(cliente)
{
    setObjectName(QStringLiteral("formLocacaoCancelar"));
    setWindowTitle(QStringLiteral(".:: Vantri Vídeo Vizerido :: Cancelamento de Locação"));
    // Labels over the edits, the name taking the room: side by side they squeezed the name away.
    auto* cab = new QGridLayout;
    cab->setColumnStretch(1, 1);
    // The client is looked up once here. If the query fails or finds no row, the three name and
    // document edits stay empty, but the code still shows, padded to five digits (42 gives
    // "00042").
    QSqlQuery q(banco());
    q.prepare(QStringLiteral("SELECT CLI_NOME, CLI_APELIDO, CLI_DOC_FIN FROM CLIENTES WHERE CLI_CODIGO = ?"));
    q.addBindValue(cliente);
    const bool achou = q.exec() && q.next();
    const QStringList textos{QStringLiteral("%1").arg(cliente, 5, 10, QLatin1Char('0')),
        achou ? q.value(0).toString() : QString(), achou ? q.value(1).toString() : QString(),
        achou ? q.value(2).toString() : QString()};
    const QStringList rotulos{QStringLiteral("Código:"), QStringLiteral("Nome / Razão Social"),
        QStringLiteral("Apelido / Nome Fantasia"), QStringLiteral("CPF/CNPJ:")};
    for (int i = 0; i < textos.size(); ++i) {
        auto* e = new QLineEdit(textos[i], this);
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        if (i == 0)
            e->setMaximumWidth(90);
        cab->addWidget(new QLabel(rotulos[i], this), 0, i);
        cab->addWidget(e, 1, i);
    }
    ExibeDados = grade(this, "ExibeDados");
    DBGrid1 = grade(this, "DBGrid1");
    bntCancelarSelecionado = new QPushButton(QStringLiteral("Cancelar Locação Selecionado"), this);
    bntCancelarTodas = new QPushButton(QStringLiteral("Cancelar Todas Locações"), this);
    bntConfirmarCancelamento = new QPushButton(QStringLiteral("Confirmar Cancelamento"), this);
    bntFechar = new QPushButton(QStringLiteral("Fechar"), this);
    // With autoDefault off, Enter does not press whichever of these buttons has focus.
    for (QPushButton* b : {bntCancelarSelecionado, bntCancelarTodas, bntConfirmarCancelamento, bntFechar})
        b->setAutoDefault(false);
    auto* meio = new QHBoxLayout;
    meio->addWidget(bntCancelarSelecionado);
    meio->addWidget(bntCancelarTodas);
    meio->addStretch();
    auto* baixo = new QHBoxLayout;
    baixo->addStretch();
    baixo->addWidget(bntConfirmarCancelamento);
    baixo->addWidget(bntFechar);
    auto* tudo = new QVBoxLayout(this);
    tudo->addLayout(cab);
    tudo->addWidget(ExibeDados, 1);
    tudo->addLayout(meio);
    tudo->addWidget(DBGrid1, 1);
    tudo->addLayout(baixo);
    resize(760, 520);

    QString erro;
    const auto lista = locacoesAbertasDoCliente(cliente, &erro);
    // A failed read is reported, but the dialog still opens with empty lists; showEvent then sees
    // both lists empty, warns and closes it.
    if (!lista)
        mensagem(Icone::Erro, programa().legendaMensagem(), textoErroTecnico(QStringLiteral("Erro ao abrir tabelas."), erro, true));
    m_abertas = lista.value_or(QList<LocacaoAberta>());
    mostrar();

    connect(bntCancelarSelecionado, &QPushButton::clicked, this, [this] {
        if (m_abertas.isEmpty())
            return;
        // qBound keeps the index inside the list. When no row is current, currentRow() is -1, so
        // row 0 is taken.
        const int linha = qBound(0, ExibeDados->currentRow(), int(m_abertas.size()) - 1);
        m_cancelar << m_abertas.takeAt(linha);
        mostrar();
    });
    connect(bntCancelarTodas, &QPushButton::clicked, this, [this] {
        m_cancelar << m_abertas;
        m_abertas.clear();
        mostrar();
    });
    connect(bntConfirmarCancelamento, &QPushButton::clicked, this, &TformLocacaoCancelar::confirmar);
    connect(bntFechar, &QPushButton::clicked, this, &QDialog::reject);
}

TformLocacaoCancelar::~TformLocacaoCancelar() { desligarFilhos(this); }

void TformLocacaoCancelar::recarregar()
{
    // Another till may have returned or cancelled some meanwhile: the lists show what is still
    // open, the chosen ones kept chosen.
    const auto lista = locacoesAbertasDoCliente(m_cliente);
    // When the read fails, both lists stay as they were and no message is shown.
    if (!lista)
        return;
    QList<int> escolhidas;
    for (const LocacaoAberta& l : std::as_const(m_cancelar))
        escolhidas << l.codigo;
    m_abertas.clear();
    m_cancelar.clear();
    // Chosen rentals that the query no longer returns drop out of both lists. Both lists follow
    // the order of the query's rows, not the order of choosing.
    for (const LocacaoAberta& l : *lista)
        (escolhidas.contains(l.codigo) ? m_cancelar : m_abertas) << l;
    mostrar();
}

void TformLocacaoCancelar::mostrar()
{
    preencher(ExibeDados, m_abertas);
    preencher(DBGrid1, m_cancelar);
}

void TformLocacaoCancelar::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_mostrada)
        return;
    m_mostrada = true;
    if (m_abertas.isEmpty() && m_cancelar.isEmpty()) {
        bntCancelarSelecionado->setEnabled(false);
        bntCancelarTodas->setEnabled(false);
        // The timer defers the message and reject() until the dialog is on screen, so they do not
        // run inside the show event itself.
        QTimer::singleShot(10, this, [this] {
            mensagem(Icone::Aviso, programa().legendaMensagem(), textoSemLocacoes());
            reject();
        });
    }
}

void TformLocacaoCancelar::confirmar()
{
    if (m_cancelar.isEmpty()) {
        mensagem(Icone::Aviso, programa().legendaMensagem(), QStringLiteral("Selecione os filmes para devolver."));
        return;
    }
    QList<int> codigos;
    for (const LocacaoAberta& l : m_cancelar)
        codigos << l.codigo;
    QString erro;
    // When this fails, the dialog stays open, and recarregar keeps the user's choices that are
    // still open so they can be tried again.
    if (!cancelarLocacoes(codigos, &erro)) {
        mensagem(Icone::Erro, programa().legendaMensagem(),
            textoErroTecnico(QStringLiteral("Desculpe-nos! Houve um erro ao tentar realizar devolução."), erro, true));
        recarregar();
        return;
    }
    // The flag is set before accept(), so cancelou() is already true when the caller's exec()
    // returns.
    m_cancelou = true;
    mensagem(Icone::Informacao, programa().legendaMensagem(), QStringLiteral("Operação concluída com sucesso!"));
    mensagem(Icone::Aviso, programa().legendaMensagem(),
        QStringLiteral("Se tiver alguma entrada no \"Contas a Receber\" referente a esta locação, faça a exclusão da "
                       "mesma manualmente."));
    accept();
}
