/*
 * Builds one check box per action from acoesPermissao, sorts them into group boxes and keeps them
 * in m_caixas by action name. Ticking a box also ticks the actions that aplicarVinculosPermissao
 * links to it. The profile buttons replace the whole selection with perfilPermissoes, and Aplicar
 * saves the ticked set with gravarPermissoesFuncionario for funcionario_sendo_editado. The caller
 * must set that field before the dialog is shown, since the first showEvent loads the stored
 * grants into the boxes and closes the dialog when they cannot be read.
 */
#include "security/gui/uModuloPermissoes.h"

#include "base/Programa.h"
#include "db/funcaoQuery.h"
#include "platform/Plataforma.h"
#include "security/PermissoesFuncionario.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

TformModuloPermissoes::TformModuloPermissoes(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("formModuloPermissoes"));
    setWindowTitle(QStringLiteral(
        ".:: Vantri Controle Financeiro :: Permissões (Funcionarios, Supervisores, Gerentes, Administradores) ::."));

    ed_funcionario_nome = new QLineEdit(this);
    ed_funcionario_nome->setObjectName(QStringLiteral("ed_funcionario_nome"));
    ed_funcionario_nome->setReadOnly(true);
    ed_funcionario_nome->setFocusPolicy(Qt::NoFocus);
    ed_funcionario_nome->setFrame(false);
    ed_funcionario_nome->setAlignment(Qt::AlignCenter);
    QFont negrito = ed_funcionario_nome->font();
    negrito.setBold(true);
    negrito.setPointSizeF(negrito.pointSizeF() * 1.15);
    ed_funcionario_nome->setFont(negrito);
    QPalette vermelho = ed_funcionario_nome->palette();
    vermelho.setColor(QPalette::Text, Qt::red);
    vermelho.setColor(QPalette::Base, palette().color(QPalette::Window));
    ed_funcionario_nome->setPalette(vermelho);
    // The heading is always shown in capitals, whatever the caller hands over.
    connect(ed_funcionario_nome, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t != t.toUpper())
            ed_funcionario_nome->setText(t.toUpper());
    });

    // Each group's box and grid are kept by group. contagem counts how many boxes each grid
    // already holds, which gives the next box its position.
    QHash<GrupoPermissao, QGroupBox*> grupos;
    QHash<GrupoPermissao, QGridLayout*> grades;
    QHash<GrupoPermissao, int> contagem;
    for (GrupoPermissao g : {GrupoPermissao::Cadastros, GrupoPermissao::Pesquisas, GrupoPermissao::Exclusoes,
             GrupoPermissao::Locadora}) {
        auto* caixaGrupo = new QGroupBox(legendaGrupoPermissao(g), this);
        auto* grade = new QGridLayout(caixaGrupo);
        grade->setVerticalSpacing(6);
        grade->setHorizontalSpacing(18);
        grupos.insert(g, caixaGrupo);
        grades.insert(g, grade);
    }
    QCheckBox* acessoTotal = nullptr;
    for (const AcaoPermissao& acao : acoesPermissao()) {
        auto* c = new QCheckBox(acao.legenda, this);
        c->setObjectName(acao.nome);
        // The action name is both the object name and the key in m_caixas, and marcadas, carregar
        // and marcarPerfil all look boxes up by it.
        m_caixas.insert(acao.nome, c);
        const QString nome = acao.nome;
        // The name is copied into the lambda, so each box reports its own action to aoMarcar.
        connect(c, &QCheckBox::toggled, this, [this, nome](bool marcada) { aoMarcar(nome, marcada); });
        // The box with no group is kept apart and placed below the video-store group; if several
        // actions had no group, the last one met would be the one placed.
        if (acao.grupo == GrupoPermissao::Nenhum) {
            acessoTotal = c;
            continue;
        }
        const int i = contagem[acao.grupo]++;
        // The video-store group is laid out in three columns across the window.
        if (acao.grupo == GrupoPermissao::Locadora)
            grades[acao.grupo]->addWidget(c, i % 5, i / 5);
        else
            grades[acao.grupo]->addWidget(c, i, 0);
    }
    // A stretch row after the last box keeps the boxes of the three top groups at the top when the
    // groups differ in height.
    for (GrupoPermissao g : {GrupoPermissao::Cadastros, GrupoPermissao::Pesquisas, GrupoPermissao::Exclusoes})
        grades[g]->setRowStretch(grades[g]->rowCount(), 1);

    bntFuncionario = new QPushButton(QStringLiteral("Marcar p/ Funcionário"), this);
    bntSupervisor = new QPushButton(QStringLiteral("Marcar p/ Supervisor"), this);
    bntGerente = new QPushButton(QStringLiteral("Marcar p/ Gerente"), this);
    bntAdministrador = new QPushButton(QStringLiteral("Marcar p/Administrador"), this);
    bntAplicar = new QPushButton(QStringLiteral("Aplicar Configurações"), this);
    bntCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    bntFuncionario->setObjectName(QStringLiteral("bntFuncionario"));
    bntSupervisor->setObjectName(QStringLiteral("bntSupervisor"));
    bntGerente->setObjectName(QStringLiteral("bntGerente"));
    bntAdministrador->setObjectName(QStringLiteral("bntAdministrador"));
    bntAplicar->setObjectName(QStringLiteral("bntAplicar"));
    bntCancelar->setObjectName(QStringLiteral("bntCancelar"));
    for (QPushButton* b : {bntFuncionario, bntSupervisor, bntGerente, bntAdministrador, bntAplicar, bntCancelar}) {
        b->setAutoDefault(false);
        b->setMinimumHeight(30);
        b->setMinimumWidth(b->sizeHint().width() + 16);
    }

    auto* topo = new QHBoxLayout;
    topo->setSpacing(12);
    topo->addWidget(grupos[GrupoPermissao::Cadastros]);
    topo->addWidget(grupos[GrupoPermissao::Pesquisas]);
    topo->addWidget(grupos[GrupoPermissao::Exclusoes]);
    auto* perfis = new QHBoxLayout;
    perfis->setSpacing(8);
    for (QPushButton* b : {bntFuncionario, bntSupervisor, bntGerente, bntAdministrador})
        perfis->addWidget(b);
    perfis->addStretch();
    perfis->addWidget(bntAplicar);
    perfis->addWidget(bntCancelar);
    auto* principal = new QVBoxLayout(this);
    principal->setContentsMargins(16, 12, 16, 14);
    principal->setSpacing(10);
    principal->addWidget(ed_funcionario_nome);
    principal->addLayout(topo);
    principal->addWidget(grupos[GrupoPermissao::Locadora]);
    principal->addWidget(acessoTotal);
    principal->addLayout(perfis);

    connect(bntFuncionario, &QPushButton::clicked, this, [this] { marcarPerfil(PerfilPermissao::Funcionario); });
    connect(bntSupervisor, &QPushButton::clicked, this, [this] { marcarPerfil(PerfilPermissao::Supervisor); });
    connect(bntGerente, &QPushButton::clicked, this, [this] { marcarPerfil(PerfilPermissao::Gerente); });
    connect(bntAdministrador, &QPushButton::clicked, this, [this] { marcarPerfil(PerfilPermissao::Administrador); });
    connect(bntAplicar, &QPushButton::clicked, this, [this] {
        // The dialog closes only when saving succeeded.
        if (aplicar())
            accept();
    });
    connect(bntCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TformModuloPermissoes::aoMarcar(const QString& acao, bool marcada)
{
    if (!marcada)
        return;
    // Ticking one box may tick others (unticking never does).
    const QSet<QString> junto = aplicarVinculosPermissao({acao});
    for (const QString& outra : junto)
        if (QCheckBox* c = m_caixas.value(outra); c && !c->isChecked())
            c->setChecked(true);
}

QSet<QString> TformModuloPermissoes::marcadas() const
{
    QSet<QString> r;
    for (auto it = m_caixas.cbegin(); it != m_caixas.cend(); ++it)
        if (it.value()->isChecked())
            r.insert(it.key());
    return r;
}

void TformModuloPermissoes::marcarPerfil(PerfilPermissao perfil)
{
    // Unticking first emits toggled(false), which aoMarcar ignores. The profile's boxes are then
    // ticked, and their links may tick further boxes beyond the profile.
    for (QCheckBox* c : std::as_const(m_caixas))
        c->setChecked(false);
    for (const QString& acao : perfilPermissoes(perfil))
        if (QCheckBox* c = m_caixas.value(acao))
            c->setChecked(true);
}

bool TformModuloPermissoes::carregar()
{
    // Set before reading, so a failed read is not retried on a later show.
    m_carregado = true;
    QString erro;
    const auto concedidas = lerPermissoesFuncionario(funcionario_sendo_editado, &erro);
    if (!concedidas) {
        mensagem(Icone::Erro, programa().legendaMensagem(),
            textoErroTecnico(QStringLiteral("Erro ao ler as permissões do funcionário."), erro));
        return false;
    }
    // Every box is cleared before the stored grants are ticked. Ticking runs aoMarcar, so linked
    // actions can show as ticked even when they are not stored, and Aplicar would then save them.
    for (QCheckBox* c : std::as_const(m_caixas))
        c->setChecked(false);
    for (const QString& acao : *concedidas)
        m_caixas.value(acao)->setChecked(true);
    return true;
}

bool TformModuloPermissoes::aplicar()
{
    QString erro;
    // The whole ticked set goes to gravarPermissoesFuncionario in one call. On failure the message
    // is shown, and returning false keeps the dialog open.
    if (!gravarPermissoesFuncionario(funcionario_sendo_editado, marcadas(), &erro)) {
        mensagem(Icone::Erro, programa().legendaMensagem(),
            textoErroTecnico(QStringLiteral("Erro ao salvar as permissões do funcionário."), erro));
        return false;
    }
    mensagem(Icone::Informacao, programa().legendaMensagem(), QStringLiteral("Suas preferências foram salvas com sucesso!"));
    return true;
}

void TformModuloPermissoes::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    bntFuncionario->setFocus();
    // Loads only on the first show. On failure the rejection is queued, so it runs after the show
    // event has finished.
    if (!m_carregado && !carregar())
        QTimer::singleShot(0, this, &QDialog::reject);
}
