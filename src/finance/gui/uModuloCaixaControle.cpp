/*
 * Runs one cash-register period in a single dialog. With no period open, the user types the
 * opening balance and an observation and opens one. With a period open, the dialog loads that
 * period's CAIXA_CONTROLE row into the fields and its entries into the grid, and closes it after a
 * confirmed summary; mostrarHistorico, called before the first show, instead displays a given
 * period with the open, close, adjust and add buttons hidden. verificarEstado switches the widgets
 * between the open and closed layouts after each action, and carregarPeriodo reloads fields and
 * grid after every change. m_periodo is the shared period code (0 for none) used by loads, reports
 * and edits, while eventFilter turns double-clicks, Enter and focus loss into unlocking and saving
 * of single fields.
 */
#include "finance/gui/uModuloCaixaControle.h"

#include "base/EnderecoFabricante.h"
#include "base/Programa.h"
#include "documents/gui/AbrirRecibos.h"
#include "widgets/EstiloEdicao.h"
#include "widgets/funcaoCamposPadrao.h"
#include "widgets/GradeDataset.h"
#include "widgets/PersistenciaJanela.h"
#include "db/Conexao.h"
#include "db/Dataset.h"
#include "finance/CaixaControle.h"
#include "finance/CaixaLivro.h"
#include "finance/funcaoCaixaSaldo.h"
#include "finance/gui/CaixaGui.h"
#include "finance/gui/FiltroTeclaMoeda.h"
#include "finance/gui/uModuloCaixaControleSaldosIniciais.h"
#include "finance/gui/uModuloCaixaEditar.h"
#include "platform/Plataforma.h"
#include "security/funcaoSomenteMaster.h"
#include "security/funcaoVerificarPermissao.h"
#include "security/gui/AbrirPedirSenha.h"
#include "widgets/DesligarFilhos.h"

#include <QCursor>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QVBoxLayout>
#include <utility>

// Defaults to the thermal printout and may be replaced; fecharCaixa only calls it when it holds a
// target, so an empty function skips printing.
std::function<void(QWidget*, const QString&, const QString&)> TformModuloCaixaControle::imprimirTexto = imprimirTextoSimples;

namespace {
const QString kMensagem = QStringLiteral("Mensagem");
QColor cinza() { return QColor(240, 240, 240); }

// Read-only fields take focus only by click, so Tab skips them, and they are painted grey instead
// of the resting field colour.
void travar(QLineEdit* e, bool somenteLeitura)
{
    e->setReadOnly(somenteLeitura);
    e->setFocusPolicy(somenteLeitura ? Qt::ClickFocus : Qt::StrongFocus);
    pintarEdicao(e, somenteLeitura ? cinza() : corCampoRepouso());
}
} // namespace

TformModuloCaixaControle::TformModuloCaixaControle(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("formModuloCaixaControle"));
    setWindowTitle(QStringLiteral(".:: ") + programa().nomeExibicao + QStringLiteral(" :: Controle do Caixa ::."));
    // Holds the grid's entries; it is parented to the dialog and is refilled by
    // carregarLancamentos whenever the period changes.
    m_lancamentos = new Dataset(QStringLiteral("qCaixaControleLancamentos"), nomeConexaoBanco(), this);
    configurarDatasetCaixa(m_lancamentos);

    auto* info = new QGroupBox(QStringLiteral("Informações do Caixa"), this);
    const auto edicao = [info](const char* nome) {
        auto* e = new QLineEdit(info);
        e->setObjectName(QString::fromLatin1(nome));
        return e;
    };
    edStatusCaixa = edicao("edStatusCaixa");
    edStatusCaixa->setReadOnly(true);
    edStatusCaixa->setAlignment(Qt::AlignCenter);
    // This field paints its own background through pintarStatus; the event filter sends any focus
    // it receives on to edSaldoInicial.
    edStatusCaixa->setProperty("vvCoresProprias", true);
    edStatusCaixa->installEventFilter(this);
    edSaldoInicial = edicao("edSaldoInicial");
    edSaldoInicial->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Enter in this field is handled by eventFilter, which calls abrirCaixa instead of letting the
    // dialog treat the key.
    edSaldoInicial->setProperty("vvEnterProprio", true);
    instalarFiltroSaldoInicial(edSaldoInicial);
    edSaldoInicial->installEventFilter(this); // after the money filter, so Enter reaches it first
    // The link calls anterior, which fills in or just shows the previous period's final cash
    // balance.
    Label5 = new QLabel(QStringLiteral("<a href=\"#\">Anterior?</a>"), info);
    Label5->setObjectName(QStringLiteral("Label5"));
    connect(Label5, &QLabel::linkActivated, this, &TformModuloCaixaControle::anterior);
    DBEdit2 = edicao("DBEdit2");
    DBEdit3 = edicao("DBEdit3");
    // The two dates start locked; the filter catches a double-click so that the master can unlock
    // one of them for an edit.
    for (QLineEdit* e : {DBEdit2, DBEdit3}) {
        travar(e, true);
        e->installEventFilter(this);
    }
    edCaixaFinal = edicao("edCaixaFinal");
    edCaixaFinal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The right-click menu is the only way into editarSaldoFinal; exec blocks until the menu
    // closes, so the stack menu lives long enough.
    edCaixaFinal->setContextMenuPolicy(Qt::CustomContextMenu);
    edCaixaFinal->installEventFilter(this);
    connect(edCaixaFinal, &QLineEdit::customContextMenuRequested, this, [this] {
        QMenu m(this);
        m.addAction(QStringLiteral("Editar Saldo Final..."), this, &TformModuloCaixaControle::editarSaldoFinal);
        m.exec(QCursor::pos());
    });
    edObs = edicao("edObs");
    edObs->setMaxLength(255);
    edObs->installEventFilter(this);
    edContado = edicao("edContado");
    edContado->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edContado->setToolTip(QStringLiteral("Opcional: o dinheiro contado na gaveta ao fechar; o fechamento mostra a sobra ou a falta."));
    // The counted cash goes through the same money key filter as the opening balance.
    instalarFiltroSaldoInicial(edContado);
    // Only a past counted close: what was over or missing then.
    edConferencia = edicao("edConferencia");
    travar(edConferencia, true);
    btnAbrirCaixa = new QPushButton(QStringLiteral("Abrir o Caixa [F2]"), info);
    btnAbrirCaixa->setObjectName(QStringLiteral("btnAbrirCaixa"));
    btnAbrirCaixa->setAutoDefault(false);
    btnAlterarSaldosIniciais = new QPushButton(QStringLiteral("Ajustar Saldos Iniciais"), info);
    btnAlterarSaldosIniciais->setObjectName(QStringLiteral("btnAlterarSaldosIniciais"));
    btnAlterarSaldosIniciais->setAutoDefault(false);

    auto* f = new QFormLayout(info);
    f->addRow(edStatusCaixa);
    auto* linhaSaldo = new QHBoxLayout;
    linhaSaldo->addWidget(edSaldoInicial, 1);
    linhaSaldo->addWidget(Label5);
    f->addRow(QStringLiteral("Saldo Inicial Abertura:"), linhaSaldo);
    f->addRow(QStringLiteral("Data e Hora de Abertura"), DBEdit2);
    f->addRow(QStringLiteral("Data e Hora de Fechamento"), DBEdit3);
    f->addRow(QStringLiteral("Saldo Final Fechamento:"), edCaixaFinal);
    f->addRow(QStringLiteral("Observações:"), edObs);
    f->addRow(QStringLiteral("Dinheiro contado:"), edContado);
    f->addRow(QStringLiteral("Conferência:"), edConferencia);
    // Hidden here; showEvent shows this row only in history mode, and only when the period has a
    // stored count.
    f->setRowVisible(edConferencia, false);
    f->addRow(btnAbrirCaixa);
    f->addRow(btnAlterarSaldosIniciais);

    auto* direita = new QGroupBox(QStringLiteral("Lançamentos do Caixa"), this);
    ExibeDados = new QTableView(direita);
    ExibeDados->setObjectName(QStringLiteral("ExibeDados"));
    auto* ld = new QVBoxLayout(direita);
    ld->addWidget(ExibeDados);

    const auto botao = [this](const char* nome, const char* texto) {
        auto* b = new QPushButton(QString::fromUtf8(texto), this);
        b->setObjectName(QString::fromLatin1(nome));
        b->setAutoDefault(false);
        return b;
    };
    btnFecharJanela = botao("btnFecharJanela", "Fechar Janela [ESC]");
    btnFecharCaixa = botao("btnFecharCaixa", "Fechar o Caixa [F4]");
    btnAdicionar = botao("btnAdicionar", "Adicionar");
    btnEditar = botao("btnEditar", "Editar");
    btnRelatorios = botao("btnRelatorios", "Relatórios");
    menuRelatorios = new QMenu(this);
    menuRelatorios->addAction(QStringLiteral("Lista por Forma de Pagamento..."), this, [this] { relatorio(int(RelatorioCaixa::Forma)); });
    menuRelatorios->addAction(QStringLiteral("Lista por Conta..."), this, [this] { relatorio(int(RelatorioCaixa::Conta)); });
    // The action is kept so its visibility can be checked each time the menu opens, because
    // existeRelatorioCaixa(Lista2) can answer differently from one opening to the next.
    QAction* dc = menuRelatorios->addAction(QStringLiteral("Débito vs Crédito..."), this,
        [this] { relatorio(int(RelatorioCaixa::Lista2)); });
    menuRelatorios->addAction(QStringLiteral("Lista Simplificada..."), this, [this] { relatorio(int(RelatorioCaixa::Lista)); });
    connect(menuRelatorios, &QMenu::aboutToShow, this, [dc] { dc->setVisible(existeRelatorioCaixa(RelatorioCaixa::Lista2)); });

    auto* barra = new QHBoxLayout;
    barra->addWidget(btnFecharJanela);
    barra->addWidget(btnFecharCaixa);
    barra->addStretch(1);
    barra->addWidget(btnAdicionar);
    barra->addWidget(btnEditar);
    barra->addWidget(btnRelatorios);
    auto* meio = new QHBoxLayout;
    meio->addWidget(info);
    meio->addWidget(direita, 1);
    auto* l = new QVBoxLayout(this);
    l->addLayout(meio, 1);
    l->addLayout(barra);

    vincularGrade(ExibeDados, m_lancamentos);
    pintarLinhasCaixa(ExibeDados, m_lancamentos);
    // Limits the grid to these entry columns and their order.
    m_lancamentos->setColunas({QStringLiteral("CAIXA_CODIGO"), QStringLiteral("CAIXA_CONTA"), QStringLiteral("CAIXA_DATA"),
        QStringLiteral("CAIXA_HORA"), QStringLiteral("CAIXA_VCUSTO"), QStringLiteral("CAIXA_ENTRADA"),
        QStringLiteral("CAIXA_SAIDA"), QStringLiteral("CAIXA_FPAGAMENTO"), QStringLiteral("CAIXA_VCOMISSAO")});
    adotarLayouts(this, ExibeDados, m_lancamentos, {QStringLiteral("CAIXA_CONTA")});
    ExibeDados->installEventFilter(this);
    connect(ExibeDados, &QTableView::doubleClicked, this, &TformModuloCaixaControle::editar);

    connect(btnAbrirCaixa, &QPushButton::clicked, this, &TformModuloCaixaControle::abrirCaixa);
    connect(btnAlterarSaldosIniciais, &QPushButton::clicked, this, &TformModuloCaixaControle::ajustarSaldosIniciais);
    // Closing goes through reject, so done() still resynchronises the program-wide register state.
    connect(btnFecharJanela, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnFecharCaixa, &QPushButton::clicked, this, &TformModuloCaixaControle::fecharCaixa);
    connect(btnAdicionar, &QPushButton::clicked, this, &TformModuloCaixaControle::adicionar);
    connect(btnEditar, &QPushButton::clicked, this, &TformModuloCaixaControle::editar);
    connect(btnRelatorios, &QPushButton::clicked, this, [this] { menuRelatorios->popup(QCursor::pos()); });
    AplicarEventosPadrao(this, true);
    resize(1000, 560);
}

// Only sets flags; showEvent does the loading, so this must run before the first show, and a later
// call has no visible effect once m_mostrado is set.
void TformModuloCaixaControle::mostrarHistorico(int periodo)
{
    caixaHistorico = true;
    m_periodo = periodo;
}

void TformModuloCaixaControle::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // showEvent fires on every show, including a restore after minimising; the guard keeps the
    // loading and the layout switch to the first one.
    if (m_mostrado)
        return;
    m_mostrado = true;
    if (caixaHistorico) {
        carregarPeriodo(m_periodo);
        pintarStatus(QStringLiteral("Histórico"), QColor(255, 255, 128));
        // Edit and the reports stay available in history mode; only the actions that open, close,
        // adjust or add are removed.
        for (QPushButton* b : {btnAbrirCaixa, btnFecharCaixa, btnAlterarSaldosIniciais, btnAdicionar})
            b->hide();
        travar(edSaldoInicial, true);
        travar(edObs, true);
        travar(edCaixaFinal, true);
        travar(edContado, true);
        QString erro;
        // A count is optional, so when none exists both the Dinheiro contado and Conferência rows
        // disappear, and only a stored count fills the comparison text.
        const std::optional<ContagemCaixa> contagem = contagemCaixa(m_periodo, &erro);
        // Relies on edContado sitting in the info group box, whose layout is the QFormLayout built
        // in the constructor.
        auto* f = static_cast<QFormLayout*>(edContado->parentWidget()->layout());
        f->setRowVisible(edContado, contagem.has_value());
        f->setRowVisible(edConferencia, contagem.has_value());
        if (contagem)
            edConferencia->setText(textoConferenciaDinheiro(contagem->contado, contagem->esperado));
        return;
    }
    verificarEstado();
}

void TformModuloCaixaControle::pintarStatus(const QString& texto, const QColor& cor)
{
    edStatusCaixa->setText(texto);
    QPalette p = edStatusCaixa->palette();
    p.setColor(QPalette::Base, cor);
    edStatusCaixa->setPalette(p);
}

// m_periodo is set before the query, so even when the row is missing or the query fails, later
// reports and edits use the new code while the fields keep their previous contents.
void TformModuloCaixaControle::carregarPeriodo(int codigo)
{
    m_periodo = codigo;
    QSqlQuery q(banco());
    q.prepare(QStringLiteral("SELECT CAI_SALDOINICIAL, CAI_DATAABERTURA, CAI_DATAFECHAMENTO, CAI_SALDOFINAL, CAI_OBS, "
                             "CAI_STATUS, CAI_SALDOCONTADO FROM CAIXA_CONTROLE WHERE CAI_CODIGO = ?"));
    q.addBindValue(codigo);
    if (!q.exec() || !q.next())
        return;
    // Columns are read by position in the SELECT: 0 opening balance, 1 opening time, 2 closing
    // time, 3 final balance, 4 observation, 6 counted cash.
    edSaldoInicial->setText(Dinheiro::doBanco(q.value(0)).texto());
    DBEdit2->setText(q.value(1).toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    // A null closing time means the period is still open, and it is shown blank.
    DBEdit3->setText(q.value(2).isNull() ? QString() : q.value(2).toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    // Kept as the baseline for a manual final-balance edit, so that ::editarSaldoFinal can report
    // Mudou when the stored value moved after this load.
    m_saldoFinalMostrado = Dinheiro::doBanco(q.value(3));
    edCaixaFinal->setText(m_saldoFinalMostrado.moeda());
    edObs->setText(q.value(4).toString());
    edContado->setText(q.value(6).isNull() ? QString() : Dinheiro::doBanco(q.value(6)).texto());
    carregarLancamentos();
}

// The dataset is closed first, so with no period (m_periodo 0) the grid is left empty.
void TformModuloCaixaControle::carregarLancamentos()
{
    m_lancamentos->fechar();
    if (m_periodo <= 0)
        return;
    ConsultaSql c = consultaListaCaixa(ConsultaSql{QStringLiteral(" WHERE CAIXA_IDCONTROLE = ?"), {m_periodo}}, 0);
    // The shared list query sorts newest first; flipping the clause lists the period's entries
    // oldest first, which only works while the query contains exactly that text.
    m_lancamentos->setSql(c.sql.replace(QStringLiteral("ORDER BY CAIXA_CODIGO DESC"), QStringLiteral("ORDER BY CAIXA_CODIGO ASC")),
        c.parametros);
    if (!m_lancamentos->abrir())
        mensagem(Icone::Erro, programa().legendaMensagem(),
            textoErroTecnico(QStringLiteral("Não foi possível carregar os lançamentos do caixa."), m_lancamentos->ultimoErro()));
}

void TformModuloCaixaControle::verificarEstado()
{
    // The returned code names the open period, while m_aberto is taken from programa().caixaAberto
    // as updated by the same call.
    const int aberto = funcaoCaixaVerificarAberto();
    m_aberto = programa().caixaAberto;
    // Any pending final-balance or field edit is dropped, so a refresh never leaves a field
    // unlocked.
    m_editandoSaldo = false;
    m_campoEditado = nullptr;
    travar(edCaixaFinal, true);
    if (m_aberto) {
        carregarPeriodo(aberto);
        ExibeDados->parentWidget()->show();
        pintarStatus(QStringLiteral("Caixa Aberto"), QColor(0, 200, 0));
        travar(edSaldoInicial, true);
        travar(edObs, true);
        // The counted cash is editable only while a period is open, and it is cleared on each
        // refresh so that an old count is not carried into a close.
        travar(edContado, false);
        edContado->clear();
        btnAbrirCaixa->hide();
        btnFecharCaixa->show();
        btnRelatorios->show();
        btnAlterarSaldosIniciais->show();
        return;
    }
    m_periodo = 0;
    m_lancamentos->fechar();
    ExibeDados->parentWidget()->hide();
    pintarStatus(QStringLiteral("Caixa Fechado"), QColor(255, 80, 80));
    edSaldoInicial->clear();
    DBEdit2->clear();
    DBEdit3->clear();
    edCaixaFinal->clear();
    edContado->clear();
    travar(edContado, true);
    // Prefills the observation of the next opening, for example "Aberto às 08:30 por " followed by
    // the logged-in employee's name.
    edObs->setText(QStringLiteral("Aberto às ") + QTime::currentTime().toString(QStringLiteral("HH:mm")) + QStringLiteral(" por ")
        + programa().funcionarioNome);
    travar(edSaldoInicial, false);
    travar(edObs, false);
    btnAbrirCaixa->show();
    btnFecharCaixa->hide();
    btnRelatorios->hide();
    btnAlterarSaldosIniciais->hide();
    edSaldoInicial->setFocus();
}

// Enter in edSaldoInicial calls this even while a period is shown; a read-only opening field means
// one is open, so the call does nothing.
void TformModuloCaixaControle::abrirCaixa()
{
    if (!verificarPermissaoOuAvisar(QStringLiteral("AbriroCaixa"), kMensagem) || edSaldoInicial->isReadOnly())
        return;
    // Checks run in order: permission, then an empty balance (zero is accepted), then an empty
    // observation, then a balance that does not parse.
    if (edSaldoInicial->text().trimmed().isEmpty()) {
        mensagem(Icone::Aviso, kMensagem,
            QStringLiteral("Informe ao campo \"Saldo Inicial\"\nPode ser zero, caso não tenha nada em caixa."));
        edSaldoInicial->setFocus();
        return;
    }
    if (edObs->text().trimmed().isEmpty()) {
        mensagem(Icone::Aviso, kMensagem, QStringLiteral("Informe ao campo \"Observações\"."));
        edObs->setFocus();
        return;
    }
    const auto saldo = Dinheiro::digitado(edSaldoInicial->text());
    if (!saldo) {
        mensagem(Icone::Aviso, kMensagem, QStringLiteral("O saldo inicial não é um valor válido."));
        edSaldoInicial->setFocus();
        return;
    }
    QString erro;
    const auto codigo = abrirCaixaControle(*saldo, edObs->text().trimmed(), programa().funcionarioCodigo, &erro);
    if (!codigo) {
        // Text equal to textoCaixaJaAberto means another station opened a period meanwhile, which
        // is shown as a plain warning; in every failure case verificarEstado refreshes, and that
        // shows any period now open.
        if (erro == textoCaixaJaAberto())
            mensagem(Icone::Aviso, kMensagem, erro);
        else
            mensagem(Icone::Erro, programa().legendaMensagem(),
                textoErroTecnico(QStringLiteral("Não foi possível abrir o caixa."), erro));
        verificarEstado();
        return;
    }
    verificarEstado();
    notificarCaixa(this, QStringLiteral("success"), QStringLiteral("CAIXA ABERTO COM SUCESSO"),
        QStringLiteral("SALDO INICIAL: ") + saldo->moeda());
}

// Does nothing in history mode or with no open period, so F4 is harmless there.
void TformModuloCaixaControle::fecharCaixa()
{
    if (!m_aberto || caixaHistorico)
        return; // F4 with the register closed does nothing
    if (!verificarPermissaoOuAvisar(QStringLiteral("FecharoCaixa"), kMensagem))
        return;
    std::optional<Dinheiro> contado;
    // An empty count means no count was taken; any other text must parse as money or the close
    // stops.
    if (!edContado->text().trimmed().isEmpty()) {
        contado = Dinheiro::digitado(edContado->text());
        if (!contado) {
            mensagem(Icone::Aviso, kMensagem, QStringLiteral("O dinheiro contado não é um valor válido."));
            edContado->setFocus();
            return;
        }
    }
    QString erro;
    // The summary is computed before any question so that the confirmation shows real figures.
    std::optional<ResumoFechamento> resumo = resumoFechamento(m_periodo, &erro);
    if (!resumo) {
        mensagem(Icone::Erro, programa().legendaMensagem(),
            textoErroTecnico(QStringLiteral("Não foi possível calcular o fechamento do caixa."), erro));
        return;
    }
    // Each pass asks for confirmation, and declining at any pass leaves the period open.
    // fecharCaixaControle closes only if the figures still match; Mudou returns fresh ones in
    // novo, the loop asks again, and it repeats until they match, the user declines or an error
    // occurs.
    for (;;) {
        if (!perguntaArriscada(Consequencia::Fecha, kMensagem, QStringLiteral("*** CONFIRMAÇÃO DE FECHAMENTO DE CAIXA ***\n\n")
                    + textoResumoFechamento(*resumo, contado), Icone::Aviso))
            return;
        ResumoFechamento novo;
        const ResultadoFechamento r = fecharCaixaControle(m_periodo, *resumo, contado, programa().funcionarioCodigo, &novo, &erro);
        if (r == ResultadoFechamento::Mudou) {
            // Another till booked meanwhile: confirm the new figures.
            resumo = novo;
            continue;
        }
        if (r == ResultadoFechamento::Erro) {
            mensagem(Icone::Erro, programa().legendaMensagem(),
                textoErroTecnico(QStringLiteral("Não foi possível fechar o caixa."), erro));
            verificarEstado();
            return;
        }
        break;
    }
    // The program-wide flag is cleared right away, before the refresh and the printout.
    programa().caixaAberto = false;
    notificarCaixa(this, QStringLiteral("success"), QStringLiteral("CAIXA FECHADO COM SUCESSO"),
        QStringLiteral("SALDO FINAL: ") + resumo->saldoFinal.moeda());
    // The printout is built from the final confirmed summary, the current time and a header of
    // program name, version and the address from enderecoFabricante.
    const QString texto = textoImpressaoFechamento(*resumo, contado, QDateTime::currentDateTime(),
        programa().nomeExibicao + QLatin1Char(' ') + programa().versao + QLatin1Char('\n') + enderecoFabricante());
    verificarEstado();
    if (imprimirTexto)
        imprimirTexto(this, QStringLiteral("caixafechamento"), texto);
}

void TformModuloCaixaControle::adicionar()
{
    if (!verificarPermissaoOuAvisar(QStringLiteral("AdicionarEditarValoresNoCaixa"), kMensagem))
        return;
    // The open state is re-read from the database rather than trusted from m_aberto, because
    // another station may have closed the period.
    funcaoCaixaVerificarAberto();
    if (!programa().caixaAberto || caixaHistorico) {
        recusarCaixaFechado(false);
        return;
    }
    TformModuloCaixaEditar editor(this);
    editor.prepararAdicionar();
    editor.exec();
    // Reloads whether the editor saved or not; primeiro then selects the first row, which with the
    // ascending order is the oldest entry.
    carregarPeriodo(m_periodo);
    m_lancamentos->primeiro();
}

void TformModuloCaixaControle::editar()
{
    // Nothing happens on an empty or closed grid, so F3 or Enter there is a no-op; history mode
    // does not block this path.
    if (m_lancamentos->vazio() || !m_lancamentos->ativo())
        return;
    if (!verificarPermissaoOuAvisar(QStringLiteral("AdicionarEditarValoresNoCaixa"), kMensagem))
        return;
    // Besides the permission, the logged-in employee must type their password again before any
    // entry is edited.
    if (!pedirSenhaFuncionarioLogado(this))
        return;
    TformModuloCaixaEditar editor(this);
    // The editor works by entry code; when it cannot prepare that entry, no dialog opens and
    // nothing is reloaded.
    if (!editor.prepararEditar(m_lancamentos->valor(QStringLiteral("CAIXA_CODIGO")).toInt()))
        return;
    editor.exec();
    carregarPeriodo(m_periodo);
}

void TformModuloCaixaControle::anterior()
{
    QString erro;
    // A failed lookup returns silently.
    const auto valor = saldoDinheiroAnterior(&erro);
    if (!valor)
        return;
    // With the opening field locked (a period open or in history), the value is only shown;
    // otherwise it is typed into the field for the next opening.
    if (edSaldoInicial->isReadOnly())
        mensagem(Icone::Informacao, kMensagem, QStringLiteral("Saldo Final em Dinheiro do Caixa Anterior: ") + valor->moeda());
    else
        edSaldoInicial->setText(valor->texto());
}

// Only unlocks the field; the save happens in eventFilter when edCaixaFinal loses focus, and Enter
// moves focus away to trigger that.
void TformModuloCaixaControle::editarSaldoFinal()
{
    if (!verificarSomenteMaster())
        return;
    if (!perguntaArriscada(Consequencia::MoveDinheiro, kMensagem,
            QStringLiteral("*** AVISO IMPORTANTE ***\n\nVocê está prestes à editar manualmente o saldo final do caixa. Isso só "
                           "é recomendado em caso de ajustes em centavos ou correção de problemas!\n\nTem certeza que deseja "
                           "fazer isso?"), Icone::Aviso))
        return;
    m_editandoSaldo = true;
    travar(edCaixaFinal, false);
    // The editable texto form replaces the currency display so that the user edits a plain number.
    edCaixaFinal->setText(m_saldoFinalMostrado.texto());
    edCaixaFinal->setFocus();
}

void TformModuloCaixaControle::ajustarSaldosIniciais()
{
    if (caixaHistorico) {
        mensagem(Icone::Aviso, kMensagem, QStringLiteral("Caixa Encerrado!"));
        return;
    }
    // Refreshes the database state, then adjusts programa().caixaControleAtual rather than
    // m_periodo.
    funcaoCaixaVerificarAberto();
    if (!programa().caixaAberto) {
        mensagem(Icone::Aviso, kMensagem, QStringLiteral("Caixa Fechado!"));
        return;
    }
    TformModuloCaixaControleSaldosIniciais d(this);
    if (d.preparar(programa().caixaControleAtual))
        d.exec();
    carregarPeriodo(m_periodo);
}

void TformModuloCaixaControle::relatorio(int tipo)
{
    if (m_periodo <= 0)
        return;
    // The int comes from the menu's enum values and is cast back; without a period, no report
    // runs.
    mostrarRelatorioCaixa(this, ConsultaSql{QStringLiteral(" WHERE CAIXA_IDCONTROLE = ?"), {m_periodo}}, RelatorioCaixa(tipo));
}

void TformModuloCaixaControle::destravarCampo(QLineEdit* e)
{
    // A second double-click on the field already being edited would otherwise reset the selection
    // and the edit state.
    if (m_periodo <= 0 || m_campoEditado == e)
        return;
    // The dates are the master's alone, and silently so; the observation is anyone's.
    if (e != edObs && programa().funcionarioCodigo != 1)
        return;
    if (e == edObs && !edObs->isReadOnly())
        return; // already editable: the text of the next opening
    m_campoEditado = e;
    travar(e, false);
    e->setFocus();
    // The whole text is selected so that typing replaces it.
    e->selectAll();
}

void TformModuloCaixaControle::gravarCampoEditado()
{
    // Clearing m_campoEditado before saving means a FocusOut caused by the message box or by the
    // reload finds no field and does not save twice.
    QLineEdit* e = std::exchange(m_campoEditado, nullptr);
    if (!e)
        return;
    travar(e, true);
    // The field is chosen by pointer: the two dates map to their columns, and any other field is
    // the observation.
    const CampoPeriodo campo = e == DBEdit2 ? CampoPeriodo::DataAbertura
        : e == DBEdit3                     ? CampoPeriodo::DataFechamento
                                           : CampoPeriodo::Obs;
    QString erro;
    if (!editarCampoPeriodo(m_periodo, campo, e->text(), &erro))
        mensagem(Icone::Aviso, kMensagem, erro);
    // Always reloads, so rejected text is replaced by the stored value.
    carregarPeriodo(m_periodo);
}

bool TformModuloCaixaControle::eventFilter(QObject* o, QEvent* e)
{
    // Unlocking comes first, so that the same double-click does not also fall into the editing
    // branch below for a field that was not yet being edited.
    if ((o == DBEdit2 || o == DBEdit3 || o == edObs) && e->type() == QEvent::MouseButtonDblClick)
        destravarCampo(static_cast<QLineEdit*>(o));
    if (o == m_campoEditado && o) {
        // Losing focus saves but lets the event through; Enter saves and is swallowed, so it does
        // not reach the dialog.
        if (e->type() == QEvent::FocusOut) {
            gravarCampoEditado();
            return false;
        }
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                gravarCampoEditado();
                return true;
            }
        }
    }
    if (o == edStatusCaixa && e->type() == QEvent::FocusIn) {
        edSaldoInicial->setFocus();
        return false;
    }
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        const bool enter = k == Qt::Key_Return || k == Qt::Key_Enter;
        if (o == edSaldoInicial && enter) {
            abrirCaixa();
            return true;
        }
        if (o == ExibeDados && (enter || k == Qt::Key_F3)) {
            editar();
            return true;
        }
        // Enter in the final balance only moves focus; the FocusOut branch below does the save.
        if (o == edCaixaFinal && enter && m_editandoSaldo) {
            ExibeDados->setFocus(); // leaving the field saves it
            return true;
        }
    }
    if (o == edCaixaFinal && e->type() == QEvent::FocusOut && m_editandoSaldo) {
        // The flag is cleared first, so the focus changes caused by the messages and the reload do
        // not run this save again.
        m_editandoSaldo = false;
        travar(edCaixaFinal, true);
        // Text that does not parse saves nothing, and the reload then restores the stored value.
        const auto novo = Dinheiro::digitado(edCaixaFinal->text());
        QString erro;
        if (novo) {
            // The leading :: calls the free function of the same name, not this class's member.
            // Mudou means the stored balance differed from m_saldoFinalMostrado.
            const ResultadoEdicaoSaldo r = ::editarSaldoFinal(m_periodo, m_saldoFinalMostrado, *novo, &erro);
            if (r == ResultadoEdicaoSaldo::Mudou)
                mensagem(Icone::Aviso, kMensagem, erro);
            else if (r == ResultadoEdicaoSaldo::Erro)
                mensagem(Icone::Erro, programa().legendaMensagem(),
                    textoErroTecnico(QStringLiteral("Não foi possível gravar o saldo final."), erro));
        }
        carregarPeriodo(m_periodo);
    }
    return QDialog::eventFilter(o, e);
}

void TformModuloCaixaControle::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_F2: adicionar(); return;
    case Qt::Key_F3: editar(); return;
    case Qt::Key_F4: fecharCaixa(); return;
    case Qt::Key_F5: carregarLancamentos(); return;
    // Enter is swallowed so that it never accepts or closes the dialog through a default button.
    case Qt::Key_Return:
    case Qt::Key_Enter: return;
    default: QDialog::keyPressEvent(e);
    }
}

void TformModuloCaixaControle::done(int r)
{
    // Whenever the window closes, the program-wide state matches the database again.
    funcaoCaixaVerificarAberto();
    QDialog::done(r);
}

// Passes the arguments on in the order imprimirTextoTermico takes them: text before origin.
void imprimirTextoSimples(QWidget* pai, const QString& origem, const QString& texto)
{
    imprimirTextoTermico(pai, texto, origem);
}

TformModuloCaixaControle::~TformModuloCaixaControle()
{
    desligarFilhos(this);
}
