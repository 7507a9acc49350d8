/*
 * Builds the main window and runs its life cycle. The constructor connects a Despachante, whose
 * entries become the menu bar, to callbacks that close the window or refresh the status bar, the
 * notices and the quick-access box; it lays the box and the notices panel over the background
 * picture and starts a one-second clock. The first show loads the picture, installs
 * shutdown-on-signal and, 10 ms later, runs Inicializacao, and a failed start-up closes the
 * window. A close after a successful start-up runs the exit backup once, asking questions unless
 * the shutdown came from a signal.
 */
#include "app/gui/uInicial.h"

#include "app/Avisos.h"
#include "app/StatusInicial.h"
#include "app/gui/BarraStatus.h"
#include "app/gui/CaixaAcessoRapido.h"
#include "app/gui/Despachante.h"
#include "app/gui/FundoImagem.h"
#include "app/gui/Inicializacao.h"
#include "app/gui/PainelAvisos.h"
#include "base/Programa.h"
#include "db/BackupAoSair.h"
#include "db/funcaoReiniciarPrograma.h"
#include "finance/funcaoCaixaSaldo.h"
#include "platform/EncerramentoPorSinal.h"
#include "widgets/Aceleradores.h"

#include <QCloseEvent>
#include <QDate>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QTime>
#include <QTimer>

TformInicial::TformInicial(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("formInicial"));
    setWindowTitle(legendaInicial());
    resize(1024, 700);
    // Every window opened from here on gets its Alt+letters.
    instalarAceleradores();

    m_despachante = new Despachante(this);
    m_despachante->fechar = [this] { close(); };
    m_despachante->atualizarStatus = [this] { atualizarStatusECaption(); };
    m_despachante->atualizarAvisos = [this] {
        atualizarAvisos();
        atualizarVisibilidadeAcessoRapido();
    };
    // After a user switch the register check and the notices run again, and the buttons are
    // reloaded for programa().funcionarioCodigo.
    m_despachante->aposTrocaUsuario = [this] {
        funcaoCaixaVerificarAberto();
        atualizarAvisos();
        atualizarVisibilidadeAcessoRapido();
        carregarBotoes();
    };
    // Whenever the dispatcher reports a change in availability, the menu actions and the box are
    // updated through atualizarDisponiveis.
    connect(m_despachante, &Despachante::disponibilidadeMudou, this, &TformInicial::atualizarDisponiveis);

    ImgFundo = new FundoImagem(this);
    setCentralWidget(ImgFundo);

    // The box runs entries by name through the same dispatcher as the menu and asks it which names
    // are available.
    formPrincipal_MENU_BOTOES = new CaixaAcessoRapido([this](const QString& nome) { m_despachante->executar(nome); }, ImgFundo);
    formPrincipal_MENU_BOTOES->setDisponivel([this](const QString& nome) { return m_despachante->disponivel(nome); });
    formPrincipal_MENU_BOTOES->move(8, 8);
    // Both overlays start hidden. atualizarVisibilidadeAcessoRapido and atualizarAvisos decide
    // whether they show.
    formPrincipal_MENU_BOTOES->hide();

    panelAvisos = new PainelAvisos(ImgFundo);
    // x = 8 + box width + 8; for example, a 200-pixel box puts the panel at x = 216.
    panelAvisos->move(8 + formPrincipal_MENU_BOTOES->width() + 8, 8);
    // The notices stay to the right of the box, however wide its captions make it.
    connect(formPrincipal_MENU_BOTOES, &CaixaAcessoRapido::redimensionada, this,
        [this] { panelAvisos->move(8 + formPrincipal_MENU_BOTOES->width() + 8, 8); });
    panelAvisos->hide();
    connect(panelAvisos, &PainelAvisos::clicado, this, &TformInicial::atualizarAvisos);

    barraStatus = new BarraStatus(this);
    setStatusBar(barraStatus);
    barraStatus->definir(0, textoPainelVersao());
    funcaoAjustaStatusBar(barraStatus, 0);

    montarMenu();

    TimerComeca = new QTimer(this);
    TimerComeca->setObjectName(QStringLiteral("TimerComeca"));
    TimerComeca->setSingleShot(true);
    // The 10 ms delay lets showEvent return and the event loop run before comecar starts the
    // start-up.
    TimerComeca->setInterval(10);
    connect(TimerComeca, &QTimer::timeout, this, &TformInicial::comecar);

    TimerRelogio = new QTimer(this);
    TimerRelogio->setObjectName(QStringLiteral("TimerRelogio"));
    TimerRelogio->setInterval(1000);
    connect(TimerRelogio, &QTimer::timeout, this, &TformInicial::atualizarRelogio);
    // Called once here so the clock shows at once instead of after the first second.
    atualizarRelogio();
    TimerRelogio->start();
}

// The shutdown handler captures this, so it is removed before the window is gone.
TformInicial::~TformInicial() { removerEncerramentoPorSinal(); }

void TformInicial::montarMenu()
{
    QMap<QString, QMenu*> menus;
    for (const EntradaDespacho& e : m_despachante->entradas()) {
        // menus[e.menu] makes an empty slot the first time a caption appears, so each top menu is
        // added once, in the order captions first appear.
        QMenu*& menu = menus[e.menu];
        if (!menu)
            menu = menuBar()->addMenu(e.menu);
        // An entry named "-" gets a separator and no action.
        if (e.nome == QStringLiteral("-")) {
            menu->addSeparator();
            continue;
        }
        QAction* a = menu->addAction(e.legenda);
        a->setObjectName(e.nome);
        a->setShortcut(e.teclaAtalho);
        a->setVisible(!e.oculta);
        const QString nome = e.nome;
        // nome is a copy, so the lambda holds its own string and not a reference to the loop
        // entry.
        connect(a, &QAction::triggered, this, [this, nome] { m_despachante->executar(nome); });
    }
    // Accelerators are assigned only once every action exists; then the enabled state is set from
    // the dispatcher.
    atribuirAceleradores(this);
    atualizarDisponiveis();
}

// findChild searches the menu bar's children by the object name set in montarMenu. It returns null
// for separators and for any name that has no action.
QAction* TformInicial::acao(const QString& nome) const { return menuBar()->findChild<QAction*>(nome); }

void TformInicial::atualizarDisponiveis()
{
    for (const EntradaDespacho& e : m_despachante->entradas())
        if (QAction* a = acao(e.nome))
            a->setEnabled(m_despachante->disponivel(e.nome));
    // Hands the box the same availability predicate again, as the constructor does.
    formPrincipal_MENU_BOTOES->setDisponivel([this](const QString& nome) { return m_despachante->disponivel(nome); });
}

void TformInicial::atualizarRelogio()
{
    const QDate hoje = QDate::currentDate();
    // The long date, and the resizing of its panel, change only when the Julian day number
    // changes, for example at midnight; the time panel is rewritten on every tick.
    if (hoje.toJulianDay() != m_diaPainel) {
        m_diaPainel = int(hoje.toJulianDay());
        barraStatus->definir(2, dataLonga(hoje));
        funcaoAjustaStatusBar(barraStatus, 2); // from the first second on, not only after start-up
    }
    barraStatus->definir(3, QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
}

void TformInicial::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // Later shows, such as after a restore, neither reload the picture nor start the start-up
    // again.
    if (m_mostrada)
        return;
    m_mostrada = true;
    ImgFundo->carregar(programa().arquivo(QStringLiteral("logo.jpg")));
    // Installed before start-up so that a signal during it is handled; comecar installs it again
    // once a connection exists.
    instalarEncerramentoPorSinal([this] { encerrarSemPerguntas(); });
    TimerComeca->start();
}

void TformInicial::comecar()
{
    m_inicializacao = new Inicializacao(this);
    m_inicializado = m_inicializacao->executar();
    if (m_inicializacao->conectou())
        instalarEncerramentoPorSinal([this] { encerrarSemPerguntas(); });
    emit inicializacaoTerminada(m_inicializado);
    // After a failed start-up m_inicializado is false, so closeEvent skips the backup.
    if (!m_inicializado)
        close();
}

void TformInicial::atualizarStatusECaption()
{
    Programa& p = programa();
    p.log(QStringLiteral("# VAMOS MUDAR A BARRA DE STATUS:).!"));
    barraStatus->definir(0, textoPainelVersao());
    barraStatus->definir(2, dataLonga(QDate::currentDate()));
    funcaoAjustaStatusBar(barraStatus, 0);
    funcaoAjustaStatusBar(barraStatus, 2);
    // Without company data only the version and date panels change, and the window title keeps
    // what it had.
    if (const std::optional<DadosEmpresa> empresa = lerDadosEmpresa()) {
        barraStatus->definir(1, empresa->apelido);
        funcaoAjustaStatusBar(barraStatus, 1);
        setWindowTitle(legendaComEmpresa(empresa->apelido, empresa->telefone));
    } else {
        p.log(QStringLiteral("# OU UM ERRO AO TENTAR MUDAR STATUS!!).!"));
    }
    p.log(QStringLiteral("# PRONTO! STATUS MUDADO!).!"));
}

void TformInicial::atualizarAvisos()
{
    programa().log(QStringLiteral("vamos chamar os avisos agora.!"));
    panelAvisos->setVisible(avisosVisiveis());
    QString erro;
    // The panel keeps the lines it had; the reason goes to the start-up log.
    if (!funcaoAtualizarAvisos(
            QDate::currentDate(), [this](int i, const QString& texto) { panelAvisos->definirLinha(i, texto); }, &erro))
        programa().log(QStringLiteral("Erro ao atualizar os avisos: ") + erro);
}

void TformInicial::atualizarVisibilidadeAcessoRapido()
{
    programa().log(QStringLiteral("# Vende se é para mostrar ou não os botões :).!"));
    formPrincipal_MENU_BOTOES->setVisible(acessoRapidoVisivel());
}

void TformInicial::carregarBotoes()
{
    formPrincipal_MENU_BOTOES->carregarBotoes(programa().funcionarioCodigo);
    atribuirAceleradores(this);
}

void TformInicial::encerrarSemPerguntas()
{
    // Set first so the backup in closeEvent runs without asking.
    m_semPerguntas = true;
    // During the start-up a message or the login may be waiting: every event loop ends, the
    // sequence falls through and nothing is restarted.
    if (!m_inicializado)
        funcaoEncerrarPrograma();
    close();
}

void TformInicial::closeEvent(QCloseEvent* e)
{
    // Closing is never refused; a program that started up makes its backup first.
    if (m_inicializado && !m_backupFeito) {
        // Set before the backup, so a close that arrives while it runs does not start a second
        // backup.
        m_backupFeito = true;
        TimerRelogio->stop();
        funcaoBackupAoSair(!m_semPerguntas);
    }
    e->accept();
}
