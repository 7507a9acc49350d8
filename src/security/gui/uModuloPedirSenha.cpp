/*
 * Confirms the logged-in employee, read from programa().funcionarioCodigo, by asking for the
 * password again. The default-password rule is checked once per dialog: in exec before any window
 * appears, or in showEvent when the dialog was shown another way. m_conferido keeps the rule from
 * running twice. confirmar checks the typed text against the stored password and records the
 * outcome in m_autorizado, which pedirSenhaFuncionarioLogado returns.
 */
#include "security/gui/uModuloPedirSenha.h"

#include "base/Programa.h"
#include "db/funcaoQuery.h"
#include "platform/Plataforma.h"
#include "security/funcaoSenha.h"
#include "widgets/EstiloEdicao.h"
#include "widgets/funcaoCamposPadrao.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

TformModuloPedirSenha::TformModuloPedirSenha(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("formModuloPedirSenha"));
    setWindowTitle(QStringLiteral("Entre com sua senha...") + QStringLiteral(" - Funcionário: ")
        + QString::number(programa().funcionarioCodigo));

    auto* rotulo = new QLabel(QStringLiteral("Senha:"), this);
    ed_senha = new QLineEdit(this);
    ed_senha->setObjectName(QStringLiteral("ed_senha"));
    ed_senha->setEchoMode(QLineEdit::Password);
    ed_senha->setMaxLength(50);
    ed_senha->setMinimumWidth(220);
    ed_senha->setProperty(kEnterProprio, true);
    // The typed password is turned into capitals before it is checked.
    usarMaiusculas(ed_senha);
    rotulo->setBuddy(ed_senha);

    bntConfirmar = new QPushButton(QStringLiteral("Confirmar"), this);
    bntConfirmar->setObjectName(QStringLiteral("bntConfirmar"));
    bntCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    bntCancelar->setObjectName(QStringLiteral("bntCancelar"));
    for (QPushButton* b : {bntConfirmar, bntCancelar}) {
        b->setAutoDefault(false);
        b->setMinimumWidth(100);
    }

    auto* linha = new QHBoxLayout;
    linha->setSpacing(10);
    linha->addWidget(rotulo);
    linha->addWidget(ed_senha, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(bntConfirmar);
    botoes->addWidget(bntCancelar);
    auto* principal = new QVBoxLayout(this);
    principal->setContentsMargins(20, 20, 20, 16);
    principal->setSpacing(14);
    principal->addLayout(linha);
    principal->addLayout(botoes);
    setMinimumWidth(400);

    AplicarEventosPadrao(this, true);
    connect(bntConfirmar, &QPushButton::clicked, this, &TformModuloPedirSenha::confirmar);
    connect(bntCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(ed_senha, &QLineEdit::returnPressed, bntConfirmar, &QPushButton::click);
}

int TformModuloPedirSenha::exec()
{
    // m_conferido is set whatever the result, so showEvent under the exec below skips the check.
    m_autorizado = senhaAindaPadrao(programa().funcionarioCodigo);
    m_conferido = true;
    if (m_autorizado)
        return QDialog::Accepted;
    return QDialog::exec();
}

void TformModuloPedirSenha::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    ed_senha->setFocus();
    // Shown without exec(): the same rule, after the window appeared.
    if (!m_conferido && senhaAindaPadrao(programa().funcionarioCodigo)) {
        m_autorizado = m_conferido = true;
        // Accept is queued for the next turn of the event loop rather than called inside the show
        // event.
        QTimer::singleShot(0, this, &QDialog::accept);
    }
}

void TformModuloPedirSenha::confirmar()
{
    QString erro;
    const bool ok = conferirSenhaFuncionario(programa().funcionarioCodigo, ed_senha->text(), &erro);
    // A non-empty erro means the check itself failed. The message is shown, the dialog stays open
    // and m_autorizado keeps its last value.
    if (!erro.isEmpty()) {
        mensagem(Icone::Erro, QStringLiteral("Mensagem"), textoErroTecnico(QStringLiteral("Erro ao verificar a senha."), erro));
        return;
    }
    if (ok) {
        m_autorizado = true;
        accept();
        return;
    }
    m_autorizado = false;
    mensagem(Icone::Aviso, QStringLiteral("Mensagem"),
        QStringLiteral("ATENÇÃO: Senha inválida. Você precisa digitar a senha do funcionario que estiver logado!"));
    ed_senha->setFocus();
    ed_senha->selectAll();
}

bool pedirSenhaFuncionarioLogado(QWidget* pai)
{
    TformModuloPedirSenha janela(pai);
    // The exec result is ignored: Cancelar, Esc and a default password all end here, and only
    // m_autorizado says whether the change may go on.
    janela.exec();
    return janela.autorizado();
}
