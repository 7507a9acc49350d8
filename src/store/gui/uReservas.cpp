/*
 * Runs the reservations window. On opening, it expires lapsed holds for today using the store's
 * hold days, passes the reservations that newly got a copy to avisarSeparadas, and loads the
 * active reservations into a six-column grid. m_reservas mirrors the grid row by row, and
 * selecionada maps the current row back into it. Each action checks a permission and, where
 * needed, the Separada state, then calls the Reservas function and reloads the whole list. Any
 * pointer from selecionada is stale after that reload. The notice text is the store's setting
 * under kChaveAviso, falling back to the program's own, and it is edited through
 * TformMensagemLembrete.
 */
#include "store/gui/uReservas.h"

#include "base/Programa.h"
#include "platform/Plataforma.h"
#include "security/funcaoVerificarPermissao.h"
#include "store/LocacoesAtraso.h"
#include "store/gui/AbrirReservas.h"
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
const QString kChaveAviso = QStringLiteral("formReservas_MENSAGEM");

void avisar(const QString& texto) { mensagem(Icone::Aviso, programa().legendaMensagem(), texto); }
void erroTecnico(const QString& primeira, const QString& erro)
{
    mensagem(Icone::Erro, programa().legendaMensagem(), textoErroTecnico(primeira, erro, true));
}
} // namespace

TformReservas::TformReservas(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("formReservas"));
    setWindowTitle(QStringLiteral(".:: ") + programa().nomeExibicao + QStringLiteral(" :: Reservas ::."));
    grade = new QTableWidget(0, 6, this);
    grade->setHorizontalHeaderLabels({QStringLiteral("Filme"), QStringLiteral("Fila"), QStringLiteral("Cliente"),
        QStringLiteral("Telefone"), QStringLiteral("Reservado em"), QStringLiteral("Situação")});
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->setSelectionMode(QAbstractItemView::SingleSelection);
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade->verticalHeader()->hide();
    btnCancelar = new QPushButton(QStringLiteral("Cancelar Reserva"), this);
    btnRetirada = new QPushButton(QStringLiteral("Marcar Retirada"), this);
    btnProrrogar = new QPushButton(QStringLiteral("Prorrogar"), this);
    btnWhatsApp = new QPushButton(QStringLiteral("Avisar pelo WhatsApp"), this);
    btnCopiar = new QPushButton(QStringLiteral("Copiar Texto"), this);
    btnMensagem = new QPushButton(QStringLiteral("Texto do Aviso..."), this);
    btnFechar = new QPushButton(QStringLiteral("Fechar"), this);
    auto* barra = new QHBoxLayout;
    for (QPushButton* b : {btnCancelar, btnRetirada, btnProrrogar})
        barra->addWidget(b);
    barra->addSpacing(16);
    for (QPushButton* b : {btnWhatsApp, btnCopiar, btnMensagem})
        barra->addWidget(b);
    barra->addStretch();
    barra->addWidget(btnFechar);
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Reservas aguardando e exemplares separados, por filme, na ordem da fila. "
                                           "Separações vencidas passam ao próximo da fila ao abrir esta janela."),
        this));
    l->addWidget(grade, 1);
    l->addLayout(barra);
    resize(980, 520);
    connect(btnCancelar, &QPushButton::clicked, this, &TformReservas::cancelar);
    connect(btnRetirada, &QPushButton::clicked, this, &TformReservas::marcarRetirada);
    connect(btnProrrogar, &QPushButton::clicked, this, &TformReservas::prorrogar);
    connect(btnWhatsApp, &QPushButton::clicked, this, &TformReservas::abrirWhatsApp);
    connect(btnCopiar, &QPushButton::clicked, this, &TformReservas::copiarTexto);
    connect(btnMensagem, &QPushButton::clicked, this, &TformReservas::editarMensagem);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(grade, &QTableWidget::currentCellChanged, this, [this] {
        // Cancel needs only a selection. Pickup, extension and both notice buttons also need the
        // copy to be held (Separada).
        const Reserva* r = selecionada();
        const bool separada = r && r->estado == EstadoReserva::Separada;
        btnCancelar->setEnabled(r);
        for (QPushButton* b : {btnRetirada, btnProrrogar, btnWhatsApp, btnCopiar})
            b->setEnabled(separada);
    });
    AplicarEventosPadrao(this);

    QString erro;
    // Expiry runs before the first load, so holds passed on to the next in queue already show when
    // the grid fills.
    const auto novas = expirarReservas(QDate::currentDate(), diasReservaDaLoja(), &erro);
    if (!novas)
        erroTecnico(QStringLiteral("Não foi possível conferir as reservas vencidas."), erro);
    else
        avisarSeparadas(*novas);
    carregar();
}

void TformReservas::carregar()
{
    QString erro;
    const auto lista = reservasAtivas(&erro);
    if (!lista) {
        erroTecnico(QStringLiteral("Não foi possível ler as reservas."), erro);
        return;
    }
    // The list is replaced only on success. When reading fails, the grid keeps its previous rows.
    m_reservas = *lista;
    grade->setRowCount(int(m_reservas.size()));
    int posicao = 0;
    for (int i = 0; i < m_reservas.size(); ++i) {
        const Reserva& r = m_reservas.at(i);
        // Counts consecutive rows of the same film, restarting at 1 when the film changes. For
        // example, films A, A, B give 1º, 2º, 1º.
        posicao = i > 0 && m_reservas.at(i - 1).filme == r.filme ? posicao + 1 : 1;
        const QStringList celulas{r.titulo, QStringLiteral("%1º").arg(posicao), r.clienteNome, r.contato(),
            r.data.toString(QStringLiteral("dd/MM/yyyy hh:mm")), textoEstadoReserva(r)};
        for (int col = 0; col < celulas.size(); ++col)
            grade->setItem(i, col, new QTableWidgetItem(celulas.at(col)));
    }
    grade->resizeColumnsToContents();
    grade->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // Selecting a row fires currentCellChanged, which sets the buttons. With no rows there may be
    // no change to signal, so the buttons are switched off by hand below.
    grade->setCurrentCell(m_reservas.isEmpty() ? -1 : 0, 0);
    if (m_reservas.isEmpty())
        for (QPushButton* b : {btnCancelar, btnRetirada, btnProrrogar, btnWhatsApp, btnCopiar})
            b->setEnabled(false);
}

const Reserva* TformReservas::selecionada() const
{
    const int linha = grade->currentRow();
    // Null when nothing is selected, or when the current row lies outside m_reservas.
    return linha >= 0 && linha < m_reservas.size() ? &m_reservas.at(linha) : nullptr;
}

void TformReservas::selecionarCodigo(int codigo)
{
    // With no match, the selection stays where carregar put it, on the first row.
    for (int i = 0; i < m_reservas.size(); ++i)
        if (m_reservas.at(i).codigo == codigo)
            grade->setCurrentCell(i, 0);
}

void TformReservas::cancelar()
{
    const Reserva* r = selecionada();
    if (!r || !verificarPermissaoOuAvisar(QStringLiteral("CancelarReservas"), programa().legendaMensagem()))
        return;
    if (!perguntaNaoPadrao(programa().legendaMensagem(),
            QStringLiteral("Cancelar a reserva de %1 para o filme %2?").arg(r->clienteNome, r->titulo)))
        return;
    QList<Reserva> novas;
    QString erro;
    // novas receives the reservations to announce after this cancellation, and they are handed to
    // avisarSeparadas.
    if (!cancelarReserva(r->codigo, QDate::currentDate(), diasReservaDaLoja(), &novas, &erro)) {
        erroTecnico(QStringLiteral("Não foi possível cancelar a reserva."), erro);
        // Reloads on failure too, so the grid shows what the database now holds.
        carregar();
        return;
    }
    avisarSeparadas(novas);
    carregar();
}

void TformReservas::marcarRetirada()
{
    const Reserva* r = selecionada();
    if (!r || !verificarPermissaoOuAvisar(QStringLiteral("RealizarReservas"), programa().legendaMensagem()))
        return;
    if (r->estado != EstadoReserva::Separada) {
        avisar(QStringLiteral("Só uma reserva com o exemplar separado pode ser marcada como retirada."));
        return;
    }
    QString erro;
    // The global-scope qualifier calls the Reservas function, not this member of the same name.
    if (!::marcarRetirada(r->codigo, &erro))
        erroTecnico(QStringLiteral("Não foi possível marcar a retirada."), erro);
    carregar();
}

void TformReservas::prorrogar()
{
    const Reserva* r = selecionada();
    if (!r || !verificarPermissaoOuAvisar(QStringLiteral("ProrrogarReservas"), programa().legendaMensagem()))
        return;
    if (r->estado != EstadoReserva::Separada) {
        avisar(QStringLiteral("Só uma reserva com o exemplar separado pode ser prorrogada."));
        return;
    }
    // The code is copied because carregar replaces m_reservas, which would leave r pointing at
    // freed data.
    const int codigo = r->codigo;
    QString erro;
    const auto nova = prorrogarReserva(codigo, QDate::currentDate(), diasReservaDaLoja(), &erro);
    if (!nova)
        erroTecnico(QStringLiteral("Não foi possível prorrogar a reserva."), erro);
    carregar();
    // Reselects the extended reservation, since the reload moved the selection to the first row.
    selecionarCodigo(codigo);
    if (nova)
        mensagem(Icone::Informacao, programa().legendaMensagem(),
            QStringLiteral("O exemplar fica separado até %1.").arg(nova->toString(QStringLiteral("dd/MM/yyyy"))));
}

QString TformReservas::aviso() const
{
    const Reserva* r = selecionada();
    // The store's text is reread from the settings on every call, so a newly saved text is used at
    // once.
    return r ? textoAvisoReserva(modeloDaLoja(kChaveAviso, textoPadraoAvisoReserva()), *r) : QString();
}

void TformReservas::abrirWhatsApp()
{
    const Reserva* r = selecionada();
    if (!r)
        return;
    if (r->estado != EstadoReserva::Separada) {
        avisar(QStringLiteral("O cliente é avisado quando um exemplar estiver separado para ele."));
        return;
    }
    // An empty address means the phone number cannot be used, which is what the warning below
    // tells the user.
    const QString endereco = enderecoWhatsApp(r->celular, aviso());
    if (endereco.isEmpty()) {
        avisar(QStringLiteral("O celular deste cliente está vazio ou sem DDD. Corrija o cadastro ou use \"Copiar Texto\"."));
        return;
    }
    if (!plataforma().sistema->abrirEndereco(endereco))
        avisar(QStringLiteral("Não foi possível abrir o navegador de internet. Use \"Copiar Texto\"."));
}

void TformReservas::copiarTexto()
{
    // With nothing selected, the clipboard is left as it was.
    if (selecionada())
        QGuiApplication::clipboard()->setText(aviso());
}

// The text is the store's, shared by every till: changed only by who may change the settings.
void TformReservas::editarMensagem()
{
    if (!verificarPermissaoOuAvisar(QStringLiteral("AcessarAsConfiguracoesDoSistema"), programa().legendaMensagem()))
        return;
    ModeloMensagem m{kChaveAviso, textoPadraoAvisoReserva(), QStringLiteral("Texto do Aviso de Reserva"),
        QStringLiteral("Escreva o texto enviado quando o filme reservado chega. {nome}, {filme} e {data} (até quando "
                       "fica separado) são trocados pelos dados de cada reserva."),
        {}};
    if (const Reserva* r = selecionada()) {
        // The reservation is copied into the lambda, so the preview never points into m_reservas.
        const Reserva copia = *r;
        m.exemplo = [copia](const QString& modelo) { return textoAvisoReserva(modelo, copia); };
    }
    // Built with the general ModeloMensagem constructor, under this window's key instead of the
    // reminder's.
    TformMensagemLembrete janela(m, this);
    janela.exec();
}

TformReservas::~TformReservas()
{
    // desligarFilhos runs here, before QDialog's destructor deletes the child widgets.
    desligarFilhos(this);
}
