/*
 * Builds the login dialog and wires it to a Login object that holds the rules. preparar asks Login
 * whether the window can open, then fills in the employee names, the initial name and password
 * and, when allowed, starts a short single-shot timer that presses Entrar. Each attempt goes
 * through Login::entrar, and its result only moves the focus or accepts. The dialog refuses Esc
 * and the close button until someone is logged in. Only cancelar leaves without a login, and
 * executarLogin then closes the main window and ends the program.
 */
#include "security/gui/uModuloLogin.h"

#include "db/funcaoReiniciarPrograma.h"
#include "widgets/EstiloEdicao.h"
#include "widgets/funcaoCamposPadrao.h"
#include "widgets/DesligarFilhos.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

TformModuloLogin::TformModuloLogin(QWidget* parent, bool desabilitarAutoLogin)
    : QDialog(parent)
    , m_regras(desabilitarAutoLogin)
{
    setObjectName(QStringLiteral("formModuloLogin"));
    setWindowTitle(legendaLogin());

    auto* rotuloFuncionario = new QLabel(QStringLiteral("Funcionário:"), this);
    ed_funcionario = new QComboBox(this);
    ed_funcionario->setObjectName(QStringLiteral("ed_funcionario"));
    ed_funcionario->setEditable(true);
    ed_funcionario->setInsertPolicy(QComboBox::NoInsert);
    ed_funcionario->setMinimumWidth(280);
    ed_funcionario->lineEdit()->setMaxLength(100);
    // Both fields turn what is typed into capitals, so names and passwords reach Login in
    // capitals.
    usarMaiusculas(ed_funcionario->lineEdit());
    rotuloFuncionario->setBuddy(ed_funcionario);

    auto* rotuloSenha = new QLabel(QStringLiteral("Senha:"), this);
    ed_senha = new QLineEdit(this);
    ed_senha->setObjectName(QStringLiteral("ed_senha"));
    ed_senha->setEchoMode(QLineEdit::Password);
    ed_senha->setMaxLength(50);
    ed_senha->setProperty(kEnterProprio, true);
    usarMaiusculas(ed_senha);
    rotuloSenha->setBuddy(ed_senha);

    bntEntrar = new QPushButton(QStringLiteral("Entrar"), this);
    bntEntrar->setObjectName(QStringLiteral("bntEntrar"));
    bntCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    bntCancelar->setObjectName(QStringLiteral("bntCancelar"));
    // Enter is handled field by field, never by a default button.
    for (QPushButton* b : {bntEntrar, bntCancelar}) {
        b->setAutoDefault(false);
        b->setDefault(false);
        b->setMinimumWidth(100);
    }

    m_suporte = new QLabel(textoConviteSuporte(), this);
    m_suporte->setWordWrap(true);
    m_suporte->setAlignment(Qt::AlignCenter);
    QFont pequena = m_suporte->font();
    pequena.setPointSizeF(pequena.pointSizeF() * 0.9);
    m_suporte->setFont(pequena);

    TimerAutoLogin = new QTimer(this);
    TimerAutoLogin->setObjectName(QStringLiteral("TimerAutoLogin"));
    TimerAutoLogin->setSingleShot(true);
    // Single-shot with a 12 ms interval. It is started only from preparar and fires once the event
    // loop is running under exec.
    TimerAutoLogin->setInterval(12);

    auto* campos = new QGridLayout;
    campos->setHorizontalSpacing(10);
    campos->setVerticalSpacing(10);
    campos->addWidget(rotuloFuncionario, 0, 0, Qt::AlignRight);
    campos->addWidget(ed_funcionario, 0, 1);
    campos->addWidget(rotuloSenha, 1, 0, Qt::AlignRight);
    campos->addWidget(ed_senha, 1, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(bntEntrar);
    botoes->addWidget(bntCancelar);
    auto* principal = new QVBoxLayout(this);
    principal->setContentsMargins(20, 20, 20, 16);
    principal->setSpacing(14);
    principal->addLayout(campos);
    principal->addLayout(botoes);
    principal->addWidget(m_suporte);
    setMinimumWidth(440);
    setTabOrder(ed_funcionario, ed_senha);
    setTabOrder(ed_senha, bntEntrar);
    setTabOrder(bntEntrar, bntCancelar);

    AplicarEventosPadrao(this, true);
    ed_funcionario->setProperty(kEnterProprio, true);

    connect(bntEntrar, &QPushButton::clicked, this, &TformModuloLogin::entrar);
    connect(bntCancelar, &QPushButton::clicked, this, &TformModuloLogin::cancelar);
    connect(TimerAutoLogin, &QTimer::timeout, this, &TformModuloLogin::aoDispararTimer);
    // A password filled for the clerk is replaced by what he types next, not appended to.
    connect(ed_funcionario->lineEdit(), &QLineEdit::returnPressed, this, [this] {
        ed_senha->setFocus();
        ed_senha->selectAll();
    });
    // Enter in the password field goes through the same click as the button, so it reaches entrar.
    connect(ed_senha, &QLineEdit::returnPressed, bntEntrar, &QPushButton::click);
}

Login::Abertura TformModuloLogin::preparar()
{
    const Login::Abertura a = m_regras.abrir();
    if (a != Login::Abertura::Pronta)
        return a;
    ed_funcionario->clear();
    ed_funcionario->addItems(m_regras.nomes());
    // The index is set to -1 first, so no list entry is selected and the edit text set next stands
    // on its own, even when it is empty.
    ed_funcionario->setCurrentIndex(-1);
    ed_funcionario->setEditText(m_regras.nomeInicial());
    ed_senha->setText(m_regras.senhaInicial());
    if (m_regras.iniciarTimer())
        TimerAutoLogin->start();
    return a;
}

void TformModuloLogin::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    ed_funcionario->setFocus();
}

void TformModuloLogin::aoDispararTimer()
{
    TimerAutoLogin->stop();
    // Login decides whether the timer may press Entrar; the click runs the same path as a user's
    // click.
    if (m_regras.entrarPeloTimer())
        bntEntrar->click();
}

void TformModuloLogin::entrar()
{
    // currentText is the edited text, so a typed name counts even when it matches no list entry.
    // Bloqueado and Erro change nothing in the window.
    switch (m_regras.entrar(ed_funcionario->currentText(), ed_senha->text())) {
    case Login::Resultado::Entrou: accept(); break;
    case Login::Resultado::NomeNaoEncontrado: ed_funcionario->setFocus(); break;
    case Login::Resultado::SenhaIncorreta:
        ed_senha->setFocus();
        ed_senha->selectAll();
        break;
    case Login::Resultado::Bloqueado:
    case Login::Resultado::Erro: break;
    }
}

void TformModuloLogin::cancelar()
{
    Login::mensagemCancelar();
    // The flag is set before QDialog::reject is called directly. That skips this class's reject,
    // which would otherwise refuse to close while no one is logged in.
    m_cancelado = true;
    QDialog::reject();
}

void TformModuloLogin::reject()
{
    // Esc and the window's close land here. Without a login and without Cancelar, the window stays
    // open after the notice.
    if (!m_regras.logado() && !m_cancelado) {
        Login::mensagemNaoLogado();
        return;
    }
    QDialog::reject();
}

bool executarLogin(QWidget* pai, bool desabilitarAutoLogin)
{
    TformModuloLogin janela(pai, desabilitarAutoLogin);
    // Any opening other than Pronta returns false without showing the window.
    if (janela.preparar() != Login::Abertura::Pronta)
        return false;
    janela.exec();
    if (janela.login())
        return true;
    // Only "Cancelar" leaves the window without a login: the program ends, and its main window
    // closes the normal way first, so that a running program makes its exit backup.
    if (pai && pai->window()->isVisible())
        pai->window()->close();
    funcaoEncerrarPrograma();
    return false;
}

TformModuloLogin::~TformModuloLogin()
{
    desligarFilhos(this);
}
