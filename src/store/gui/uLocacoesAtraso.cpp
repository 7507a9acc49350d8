/*
 * Builds the late-rentals window. The constructor lays out a seven-column read-only grid and a
 * button bar, wires each button, and calls carregar once. carregar asks locacoesEmAtraso for
 * today's late clients, keeps them in m_clientes and fills one grid row per client, so a grid row
 * index is also an index into m_clientes. selecionado maps the current row back to that list, and
 * lembrete, abrirWhatsApp and copiarTexto all build on it. imprimir sends the whole list to a
 * report instead of reading the grid.
 */
#include "store/gui/uLocacoesAtraso.h"

#include "base/Programa.h"
#include "db/funcaoConfig.h"
#include "documents/gui/AbrirRelatorios.h"
#include "platform/Plataforma.h"
#include "registries/funcaoFormatarTelefone.h"
#include "security/funcaoVerificarPermissao.h"
#include "store/Reservas.h"
#include "store/gui/uMensagemLembrete.h"
#include "widgets/DesligarFilhos.h"
#include "widgets/funcaoCamposPadrao.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Blank or whitespace-only numbers give an empty cell and never reach the formatter.
QString telefone(const QString& t) { return t.trimmed().isEmpty() ? QString() : funcaoFormatarTelefone(t); }

// A late film other clients wait for says how many: those are the ones to chase first.
QString filmes(const ClienteEmAtraso& c, const QHash<int, int>& esperas = {})
{
    QStringList t;
    // A film with two clients waiting reads "Title (2 na fila)". A film with 0 or no entry in
    // esperas reads just its title, so the default empty hash always gives plain titles.
    for (const LocacaoAberta& l : c.locacoes)
        t << (esperas.value(l.filme) > 0 ? l.titulo + QStringLiteral(" (%1 na fila)").arg(esperas.value(l.filme)) : l.titulo);
    return t.join(QStringLiteral(", "));
}
} // namespace

TformLocacoesAtraso::TformLocacoesAtraso(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("formLocacoesAtraso"));
    setWindowTitle(QStringLiteral(".:: ") + programa().nomeExibicao + QStringLiteral(" :: Locações em Atraso ::."));
    grade = new QTableWidget(0, 7, this);
    grade->setHorizontalHeaderLabels({QStringLiteral("Cliente"), QStringLiteral("Telefone"), QStringLiteral("Celular"),
        QStringLiteral("Filmes"), QStringLiteral("Vencimento"), QStringLiteral("Dias"), QStringLiteral("Multa até hoje")});
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->setSelectionMode(QAbstractItemView::SingleSelection);
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade->verticalHeader()->hide();
    grade->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    btnWhatsApp = new QPushButton(QStringLiteral("Enviar pelo WhatsApp"), this);
    btnCopiar = new QPushButton(QStringLiteral("Copiar Texto"), this);
    btnMensagem = new QPushButton(QStringLiteral("Texto do Lembrete..."), this);
    btnImprimir = new QPushButton(QStringLiteral("Imprimir"), this);
    btnFechar = new QPushButton(QStringLiteral("Fechar"), this);
    auto* barra = new QHBoxLayout;
    barra->addWidget(btnWhatsApp);
    barra->addWidget(btnCopiar);
    barra->addWidget(btnMensagem);
    barra->addStretch();
    barra->addWidget(btnImprimir);
    barra->addWidget(btnFechar);
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Clientes com filmes fora do prazo, o mais atrasado primeiro."), this));
    l->addWidget(grade, 1);
    l->addLayout(barra);
    resize(960, 520);
    AplicarEventosPadrao(this);
    connect(btnWhatsApp, &QPushButton::clicked, this, &TformLocacoesAtraso::abrirWhatsApp);
    connect(btnCopiar, &QPushButton::clicked, this, &TformLocacoesAtraso::copiarTexto);
    connect(btnMensagem, &QPushButton::clicked, this, &TformLocacoesAtraso::editarMensagem);
    connect(btnImprimir, &QPushButton::clicked, this, &TformLocacoesAtraso::imprimir);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    carregar();
}

void TformLocacoesAtraso::carregar()
{
    QString erro;
    // The fee rate comes from the store setting through taxaMulta, and lateness is counted against
    // today's date.
    const auto lista = locacoesEmAtraso(QDate::currentDate(), taxaMulta(funcaoPegaConfig(QStringLiteral("formLocacao_MULTA_ATRASO"))),
        &erro);
    // On a failed read, the message is shown and the grid and m_clientes keep whatever they held
    // before; nothing is cleared.
    if (!lista) {
        mensagem(Icone::Erro, programa().legendaMensagem(),
            textoErroTecnico(QStringLiteral("Não foi possível ler as locações em atraso."), erro));
        return;
    }
    m_clientes = *lista;
    // Every rented film code is collected, repeats included, for one queue lookup.
    QList<int> codigos;
    for (const ClienteEmAtraso& c : m_clientes)
        for (const LocacaoAberta& l : c.locacoes)
            codigos << l.filme;
    // A failed queue lookup is not reported: the hash is empty and the titles simply show no queue
    // counts.
    const QHash<int, int> esperas = esperasPorFilme(codigos).value_or(QHash<int, int>());
    // There is one row per client in list order, which is what selecionado relies on to turn a row
    // back into a client.
    grade->setRowCount(int(m_clientes.size()));
    for (int i = 0; i < m_clientes.size(); ++i) {
        const ClienteEmAtraso& c = m_clientes.at(i);
        const QStringList celulas{c.nome, telefone(c.telefone), telefone(c.celular), filmes(c, esperas), c.vencimento.toString(QStringLiteral("dd/MM/yyyy")),
            QString::number(c.diasAtraso), c.multa.texto()};
        for (int col = 0; col < celulas.size(); ++col) {
            auto* item = new QTableWidgetItem(celulas.at(col));
            // Columns 5 and 6, the days and the fee, are right-aligned.
            if (col >= 5)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grade->setItem(i, col, item);
        }
    }
    // Resizing to contents resets the sizing, so the Filmes column is set to stretch again
    // afterwards.
    grade->resizeColumnsToContents();
    grade->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    if (!m_clientes.isEmpty())
        grade->selectRow(0);
    // These buttons go off on an empty list. btnMensagem stays on, and editarMensagem then passes
    // a null client.
    for (QPushButton* b : {btnWhatsApp, btnCopiar, btnImprimir})
        b->setEnabled(!m_clientes.isEmpty());
}

const ClienteEmAtraso* TformLocacoesAtraso::selecionado() const
{
    const int linha = grade->currentRow();
    // currentRow is -1 when no row is current; that case and any index past the list both give
    // null.
    return linha >= 0 && linha < m_clientes.size() ? &m_clientes.at(linha) : nullptr;
}

QString TformLocacoesAtraso::lembrete() const
{
    const ClienteEmAtraso* c = selecionado();
    if (!c)
        return QString();
    // The store's template is filled in with this client's data, so the copied text and the
    // WhatsApp text are the same.
    return textoLembrete(modeloLembreteDaLoja(), *c);
}

void TformLocacoesAtraso::abrirWhatsApp()
{
    const ClienteEmAtraso* c = selecionado();
    if (!c)
        return;
    // An empty address means the mobile number cannot be used, as the warning below explains.
    const QString endereco = enderecoWhatsApp(c->celular, lembrete());
    if (endereco.isEmpty()) {
        mensagem(Icone::Aviso, programa().legendaMensagem(),
            QStringLiteral("O celular deste cliente está vazio ou sem DDD. Corrija o cadastro ou use \"Copiar Texto\"."));
        return;
    }
    // A false result means no browser could be opened, so the user is pointed to the copy button
    // instead.
    if (!plataforma().sistema->abrirEndereco(endereco))
        mensagem(Icone::Aviso, programa().legendaMensagem(),
            QStringLiteral("Não foi possível abrir o navegador de internet. Use \"Copiar Texto\"."));
}

// The text is the store's, shared by every till: changed only by who may change the settings.
void TformLocacoesAtraso::editarMensagem()
{
    // Without the settings permission, the user is warned and the editor never opens.
    if (!verificarPermissaoOuAvisar(QStringLiteral("AcessarAsConfiguracoesDoSistema"), programa().legendaMensagem()))
        return;
    // The selected client, possibly null, goes to the editor along with the text.
    TformMensagemLembrete janela(selecionado(), this);
    janela.exec();
}

void TformLocacoesAtraso::copiarTexto()
{
    // Nothing is copied when no row is selected.
    if (selecionado())
        QGuiApplication::clipboard()->setText(lembrete());
}

void TformLocacoesAtraso::imprimir()
{
    // Rows come from m_clientes, not from the grid. Films carry no queue counts, the date and days
    // go in as raw values, and the fee goes in through paraBanco.
    QList<QVariantList> linhas;
    for (const ClienteEmAtraso& c : m_clientes)
        linhas << QVariantList{c.nome, telefone(c.telefone), telefone(c.celular), filmes(c), c.vencimento, c.diasAtraso, c.multa.paraBanco()};
    // The column names are listed in the same order as the values in each row above.
    abrirRelatorioModuloLinhas(QStringLiteral("relatorios\\modulo\\LocacoesAtraso.fr3"), this,
        QStringLiteral("fastLocacoesAtraso"),
        {QStringLiteral("CLIENTE"), QStringLiteral("TELEFONE"), QStringLiteral("CELULAR"), QStringLiteral("FILMES"),
            QStringLiteral("VENCIMENTO"), QStringLiteral("DIAS"), QStringLiteral("MULTA")},
        linhas);
}

TformLocacoesAtraso::~TformLocacoesAtraso()
{
    // desligarFilhos runs before the child widgets are destroyed.
    desligarFilhos(this);
}
