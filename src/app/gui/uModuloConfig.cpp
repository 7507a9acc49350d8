/*
 * The general settings dialog builds three tab pages of fields, fills them from the stored
 * settings, and writes them back on Confirmar. Each key-driven field comes from criarCampo: a
 * combo when campoConfiguracao lists options, a line edit otherwise. The field is recorded in
 * m_campos by key, which carregar and textoCampo use to move values in and out. The sound and
 * backup-question boxes, the auto-login and the background image are saved the moment the user
 * acts on them. The key fields, the menu and notices boxes and the duplicate-document option wait
 * for Confirmar, and Cancelar only rejects, so the writes already made stay.
 */
#include "app/gui/uModuloConfig.h"

#include "app/ConfiguracoesGerais.h"
#include "app/configAutoLogin.h"
#include "base/Programa.h"
#include "db/Dataset.h"
#include "db/TformBanco.h"
#include "platform/Ganchos.h"
#include "platform/Plataforma.h"
#include "widgets/EstiloEdicao.h"
#include "widgets/funcaoCamposPadrao.h"
#include "widgets/DesligarFilhos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
QCheckBox* caixa(const QString& nome, const QString& texto, QWidget* pai)
{
    auto* c = new QCheckBox(texto, pai);
    c->setObjectName(nome);
    return c;
}

// Shows a stored value in either kind of field; any other widget type is left alone.
void mostrarValor(QWidget* w, const QString& valor)
{
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(valor);
        return;
    }
    auto* c = qobject_cast<QComboBox*>(w);
    if (!c)
        return;
    // An empty value gives index -1, so nothing is selected. MatchFixedString ignores case, so a
    // stored "nome" selects an option "NOME".
    int i = valor.isEmpty() ? -1 : c->findText(valor, Qt::MatchFixedString);
    if (i < 0 && !valor.isEmpty()) {
        // A value typed into the table by hand stays as it is unless the user picks another.
        c->addItem(valor);
        // The value just appended is the last item, so it becomes the current one.
        i = c->count() - 1;
    }
    c->setCurrentIndex(i);
}
} // namespace

TformModuloConfig::TformModuloConfig(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("formModuloConfig"));
    setWindowTitle(QStringLiteral(".:: Configurações Gerais do Sistema ::."));

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    auto* geral = new QWidget(PageControl);
    auto* padroes = new QGroupBox(QStringLiteral("Padrões [Define os dados padrões: ao realizar cadastros, ao realizar "
                                                 "pesquisas, preferências do programa, dentre outros.]"),
        geral);
    PageControlPadroes = new QTabWidget(padroes);
    PageControlPadroes->setObjectName(QStringLiteral("PageControlPadroes"));
    // The pages are built before the connections below, which use widgets the pages create (check
    // boxes, auto-login fields, image button).
    PageControlPadroes->addTab(paginaPrincipal(), QStringLiteral("Principais Configurações"));
    PageControlPadroes->addTab(paginaPesquisas(), QStringLiteral("Pesquisas"));
    PageControlPadroes->addTab(paginaCadastros(), QStringLiteral("Cadastros (Clientes, Fornecedores, Funcionarios)"));
    auto* lp = new QVBoxLayout(padroes);
    lp->addWidget(PageControlPadroes);
    auto* lg = new QVBoxLayout(geral);
    lg->addWidget(padroes);
    PageControl->addTab(geral, QStringLiteral("Configurações Gerais"));

    bntCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    bntCancelar->setObjectName(QStringLiteral("bntCancelar"));
    bntConfirmar = new QPushButton(QStringLiteral("Confirmar Configurações"), this);
    bntConfirmar->setObjectName(QStringLiteral("bntConfirmar"));
    for (QPushButton* b : {bntCancelar, bntConfirmar}) {
        b->setAutoDefault(false);
        b->setMinimumHeight(30);
    }
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(bntCancelar);
    botoes->addWidget(bntConfirmar);

    auto* l = new QVBoxLayout(this);
    l->addWidget(PageControl, 1);
    l->addLayout(botoes);

    connect(bntCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(bntConfirmar, &QPushButton::clicked, this, &TformModuloConfig::confirmar);
    connect(bntTrocarImagem, &QPushButton::clicked, this, &TformModuloConfig::trocarImagem);
    // These three are written under their own keys the moment they are clicked, not on Confirmar.
    const QList<QPair<QCheckBox*, QString>> locais = {{ChecaSomBemVindo, chaveSomBemVindo()},
        {ChecaSomConexao, chaveSomConexao()}, {ChecaPeguntarBackup, chavePerguntarBackup()}};
    for (const auto& [box, chave] : locais) {
        // A copy of the key is captured, so each connection writes its own option.
        const QString k = chave;
        connect(box, &QCheckBox::clicked, this, [k](bool marcado) { gravarOpcaoLocal(k, marcado); });
    }
    connect(ChecaAutoLogin, &QCheckBox::clicked, this, &TformModuloConfig::autoLoginClicado);
    // activated fires only when the user picks a name, so the list fill in carregar doesn't save
    // anything.
    connect(ed_funcionario_nome, &QComboBox::activated, this, &TformModuloConfig::autoLoginDadosMudaram);
    // Checked once the password is typed whole: each check is a slow hash.
    connect(ed_funcionario_senha, &QLineEdit::editingFinished, this, &TformModuloConfig::autoLoginDadosMudaram);
    // Connected only when the group field is a line edit. If the group key has options it becomes
    // a combo, and the name next to it then only updates in carregar.
    if (auto* grupo = qobject_cast<QLineEdit*>(campo(QStringLiteral("formClientesCadastro_GRUPO"))))
        connect(grupo, &QLineEdit::textChanged, this, &TformModuloConfig::grupoMudou);

    // carregar needs m_campos, which the page builders above have already filled.
    carregar();
    AplicarEventosPadrao(this, true);
    resize(820, 600);
}

QWidget* TformModuloConfig::criarCampo(const QString& chave, QWidget* pai)
{
    const CampoConfiguracao* c = campoConfiguracao(chave);
    QWidget* w = nullptr;
    if (c && !c->opcoes.isEmpty()) {
        auto* combo = new QComboBox(pai);
        combo->addItems(c->opcoes);
        // Starts with no option shown, until carregar picks the stored one.
        combo->setCurrentIndex(-1);
        combo->setMinimumWidth(170);
        w = combo;
    } else {
        auto* e = new QLineEdit(pai);
        // Free-text fields take at most 100 characters.
        e->setMaxLength(100);
        w = e;
    }
    w->setObjectName(chave);
    // m_campos maps each key to its widget; carregar and confirmar go through it.
    m_campos.insert(chave, w);
    return w;
}

// A key with no widget, or a widget that is neither a line edit nor a combo, gives an empty
// string, since qobject_cast of null is null.
QString TformModuloConfig::textoCampo(const QString& chave) const
{
    QWidget* w = campo(chave);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentText();
    return QString();
}

QWidget* TformModuloConfig::paginaPrincipal()
{
    auto* p = new QWidget;
    formPrincipal_MENU_BOTOES = caixa(QStringLiteral("formPrincipal_MENU_BOTOES"),
        QStringLiteral("Exibir menu rápido (Botões na Tela Principal)"), p);
    formPrincipal_AVISOS
        = caixa(QStringLiteral("formPrincipal_AVISOS"), QStringLiteral("Exibir Avisos Úteis na Tela Principal"), p);
    ChecaSomBemVindo = caixa(QStringLiteral("ChecaSomBemVindo"), QStringLiteral("Tocar Som de \"Bem Vindo\"?"), p);
    ChecaSomConexao = caixa(QStringLiteral("ChecaSomConexao"), QStringLiteral("Tocar Som de \"Conexão\"?"), p);
    ChecaPeguntarBackup = caixa(QStringLiteral("ChecaPeguntarBackup"),
        QStringLiteral("Perguntar se deseja fazer backup ao fechar?"), p);

    auto* auto_ = new QGroupBox(QStringLiteral("AutoLogin"), p);
    ChecaAutoLogin = caixa(QStringLiteral("ChecaAutoLogin"), QStringLiteral("Habilitar o AutoLogin para Funcionário:"), auto_);
    ed_funcionario_nome = new QComboBox(auto_);
    ed_funcionario_nome->setObjectName(QStringLiteral("ed_funcionario_nome"));
    ed_funcionario_nome->setMinimumWidth(200);
    ed_funcionario_senha = new QLineEdit(auto_);
    ed_funcionario_senha->setObjectName(QStringLiteral("ed_funcionario_senha"));
    ed_funcionario_senha->setEchoMode(QLineEdit::Password);
    usarMaiusculas(ed_funcionario_senha); // as every password field: stored in capitals
    auto* la = new QFormLayout(auto_);
    la->addRow(ChecaAutoLogin, ed_funcionario_nome);
    la->addRow(new QLabel(QStringLiteral("Senha deste Funcionário:"), auto_), ed_funcionario_senha);

    auto* esquerda = new QVBoxLayout;
    for (QCheckBox* c : {formPrincipal_MENU_BOTOES, formPrincipal_AVISOS, ChecaSomBemVindo, ChecaSomConexao,
             ChecaPeguntarBackup})
        esquerda->addWidget(c);
    esquerda->addSpacing(8);
    esquerda->addWidget(auto_);
    esquerda->addStretch(1);

    auto* fundo = new QGroupBox(QStringLiteral("Imagem de Fundo"), p);
    ImagemFundoWeb = new QLabel(fundo);
    ImagemFundoWeb->setObjectName(QStringLiteral("ImagemFundoWeb"));
    // Fixed 280x200 preview; mostrarImagem scales the picture to fit inside it.
    ImagemFundoWeb->setFixedSize(280, 200);
    ImagemFundoWeb->setAlignment(Qt::AlignCenter);
    ImagemFundoWeb->setFrameShape(QFrame::StyledPanel);
    bntTrocarImagem = new QPushButton(QStringLiteral("Alterar a Imagem de Fundo?"), fundo);
    bntTrocarImagem->setObjectName(QStringLiteral("bntTrocarImagem"));
    bntTrocarImagem->setAutoDefault(false);
    auto* lf = new QVBoxLayout(fundo);
    lf->addWidget(ImagemFundoWeb, 0, Qt::AlignHCenter);
    lf->addWidget(bntTrocarImagem);
    lf->addStretch(1);

    auto* l = new QHBoxLayout(p);
    l->addLayout(esquerda, 1);
    l->addWidget(fundo);
    return p;
}

QWidget* TformModuloConfig::paginaPesquisas()
{
    auto* p = new QWidget;
    // Each key becomes one row: its registered caption with a colon, and a field from criarCampo.
    auto grupo = [this, p](const QString& titulo, const QStringList& chaves) {
        auto* g = new QGroupBox(titulo, p);
        auto* f = new QFormLayout(g);
        for (const QString& k : chaves)
            f->addRow(campoConfiguracao(k)->rotulo + QLatin1Char(':'), criarCampo(k, g));
        return g;
    };
    // Expands a prefix into three keys, e.g. "formClientesPesquisa" gives
    // formClientesPesquisa_CAMPO, _ORDENAR and _FORMA.
    auto pesquisa = [&grupo](const QString& titulo, const QString& prefixo) {
        return grupo(titulo, {prefixo + QStringLiteral("_CAMPO"), prefixo + QStringLiteral("_ORDENAR"),
                                 prefixo + QStringLiteral("_FORMA")});
    };
    auto* g = new QGridLayout(p);
    g->addWidget(pesquisa(QStringLiteral("Clientes"), QStringLiteral("formClientesPesquisa")), 0, 0);
    g->addWidget(pesquisa(QStringLiteral("Fornecedores"), QStringLiteral("formFornecedoresPesquisa")), 0, 1);
    g->addWidget(pesquisa(QStringLiteral("Funcionários"), QStringLiteral("formFuncionariosPesquisa")), 1, 0);
    g->addWidget(grupo(QStringLiteral("Contas a Receber"),
                     {QStringLiteral("formReceber_SELECT_INICIAL"), QStringLiteral("formReceber_CAMPO_ORDEM"),
                         QStringLiteral("formReceber_CAMPO_FORMA")}),
        1, 1);
    g->addWidget(grupo(QStringLiteral("Contas a Pagar"),
                     {QStringLiteral("formPagar_SELECT_INICIAL"), QStringLiteral("formPagar_CAMPO_ORDEM"),
                         QStringLiteral("formPagar_CAMPO_FORMA")}),
        2, 0);
    auto* outros = new QVBoxLayout;
    outros->addWidget(grupo(QStringLiteral("Grupos de Clientes"), {QStringLiteral("formClientesGrupos_ORDENAR")}));
    outros->addWidget(grupo(QStringLiteral("Livro Caixa"), {QStringLiteral("formCaixaLivro_PESQUISA_PADRAO")}));
    g->addLayout(outros, 2, 1);
    // The empty row 3 takes the spare height, so the groups stay at the top.
    g->setRowStretch(3, 1);
    return p;
}

QWidget* TformModuloConfig::paginaCadastros()
{
    auto* p = new QWidget;
    // Like paginaPesquisas, but the key is prefix plus suffix, and the _GRUPO suffix gets special
    // treatment.
    auto grupo = [this, p](const QString& titulo, const QString& prefixo, const QStringList& sufixos) {
        auto* g = new QGroupBox(titulo, p);
        auto* f = new QFormLayout(g);
        for (const QString& s : sufixos) {
            const QString k = prefixo + s;
            QWidget* w = criarCampo(k, g);
            // The group code field is limited to 70 pixels, beside a read-only box that grupoMudou
            // fills with the group's name. ed_grupo_nome is created only here.
            if (s == QLatin1String("_GRUPO")) {
                ed_grupo_nome = new QLineEdit(g);
                ed_grupo_nome->setObjectName(QStringLiteral("ed_grupo_nome"));
                ed_grupo_nome->setReadOnly(true);
                ed_grupo_nome->setFocusPolicy(Qt::NoFocus);
                // The box's Base colour is set to the Window colour, so it looks inactive while
                // its text stays readable.
                QPalette cinza = ed_grupo_nome->palette();
                cinza.setColor(QPalette::Base, cinza.color(QPalette::Window));
                ed_grupo_nome->setPalette(cinza);
                w->setMaximumWidth(70);
                auto* linha = new QHBoxLayout;
                linha->addWidget(w);
                linha->addWidget(ed_grupo_nome, 1);
                f->addRow(campoConfiguracao(k)->rotulo + QLatin1Char(':'), linha);
            } else {
                f->addRow(campoConfiguracao(k)->rotulo + QLatin1Char(':'), w);
            }
        }
        return g;
    };
    // The address suffixes are shared by three groups. Clients add them after their own fields,
    // employees before theirs.
    const QStringList endereco = {QStringLiteral("_BAIRRO"), QStringLiteral("_CEP"), QStringLiteral("_CIDADE"),
        QStringLiteral("_ESTADO"), QStringLiteral("_PAIS")};
    auto* g = new QGridLayout(p);
    g->addWidget(grupo(QStringLiteral("Clientes"), QStringLiteral("formClientesCadastro"),
                     QStringList{QStringLiteral("_CASA"), QStringLiteral("_GRUPO"), QStringLiteral("_SALARIO"),
                         QStringLiteral("_LIMITE")}
                         + endereco),
        0, 0, 2, 1);
    g->addWidget(grupo(QStringLiteral("Fornecedores"), QStringLiteral("formFornecedoresCadastro"), endereco), 0, 1);
    g->addWidget(grupo(QStringLiteral("Funcionários"), QStringLiteral("formFuncionariosCadastro"),
                     endereco + QStringList{QStringLiteral("_FUNCAO"), QStringLiteral("_SALARIO")}),
        1, 1);
    checkAceitarDuplicidadeDocFin = caixa(QStringLiteral("checkAceitarDuplicidadeDocFin"),
        QStringLiteral("Aceitar Ter Dois Cadastros com o mesmo CPF ou CNPJ?"), p);
    g->addWidget(checkAceitarDuplicidadeDocFin, 2, 0, 1, 2);
    g->setRowStretch(3, 1);
    return p;
}

void TformModuloConfig::carregar()
{
    PageControlPadroes->setCurrentIndex(0);
    // Skipped when there is no database form or no settings dataset; otherwise the dataset is
    // refreshed before the values are read.
    if (TformBanco* b = formBanco(); b && b->qConfiguracoes)
        b->qConfiguracoes->ativo() ? b->qConfiguracoes->reabrir() : b->qConfiguracoes->abrir();

    ChecaSomBemVindo->setChecked(opcaoLocalLigadaPorPadrao(chaveSomBemVindo()));
    ChecaSomConexao->setChecked(opcaoLocalLigadaPorPadrao(chaveSomConexao()));
    ChecaPeguntarBackup->setChecked(opcaoLocalLigadaPorPadrao(chavePerguntarBackup()));

    const ValoresConfiguracoesGerais v = lerConfiguracoesGerais();
    // Each registered field gets its stored value by key. A key absent from v.valores gives an
    // empty string, which clears a line edit or deselects a combo.
    for (auto it = m_campos.cbegin(); it != m_campos.cend(); ++it)
        mostrarValor(it.value(), v.valores.value(it.key()));
    formPrincipal_MENU_BOTOES->setChecked(v.menuBotoes);
    formPrincipal_AVISOS->setChecked(v.avisos);

    // The employee list is refilled on every load. A stored name missing from it is appended by
    // mostrarValor.
    ed_funcionario_nome->clear();
    ed_funcionario_nome->addItems(nomesFuncionarios());
    const AutoLoginConfig a = lerAutoLoginConfig();
    ChecaAutoLogin->setChecked(a.habilitado);
    // While auto-login is off, the name and password are shown empty, even if something is stored.
    mostrarValor(ed_funcionario_nome, a.habilitado ? a.funcionario : QString());
    ed_funcionario_senha->setText(a.habilitado ? a.senha : QString());

    checkAceitarDuplicidadeDocFin->setChecked(opcaoLocalSim(chaveAceitarDuplicidade()));
    // Called directly because textChanged fires only on a real change of text, and it is connected
    // only when the group field is a line edit.
    grupoMudou();
    mostrarImagem();
}

void TformModuloConfig::mostrarImagem()
{
    // A missing, empty or unreadable path gives a null pixmap, and the placeholder text is shown
    // instead.
    const QPixmap imagem(caminhoImagemFundo());
    if (imagem.isNull()) {
        ImagemFundoWeb->setPixmap(QPixmap());
        ImagemFundoWeb->setText(QStringLiteral("(sem imagem)"));
        return;
    }
    // Keeps the aspect ratio inside the label: a 560x300 picture becomes 280x150.
    ImagemFundoWeb->setPixmap(imagem.scaled(ImagemFundoWeb->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// Checking the box tries to save at once. Unchecking stores the disabled state and empties both
// fields.
void TformModuloConfig::autoLoginClicado(bool marcado)
{
    if (marcado) {
        salvarAutoLogin();
        return;
    }
    gravarAutoLoginDesabilitado();
    ed_funcionario_nome->setCurrentIndex(-1);
    ed_funcionario_senha->clear();
}

void TformModuloConfig::autoLoginDadosMudaram()
{
    // Name and password are only kept while automatic login is on.
    if (ChecaAutoLogin->isChecked())
        salvarAutoLogin();
}

void TformModuloConfig::salvarAutoLogin()
{
    const QString nome = ed_funcionario_nome->currentText();
    const QString senha = ed_funcionario_senha->text();
    // Still being filled in: wait for the rest, but never keep another employee's login meanwhile.
    if (nome.isEmpty() || senha.isEmpty()) {
        const AutoLoginConfig atual = lerAutoLoginConfig();
        // E.g. employee A is stored and the user picks B with no password yet: A's login is
        // switched off until B's password is typed. If the name is unchanged, the stored login
        // stays.
        if (atual.habilitado && atual.funcionario != nome)
            gravarAutoLoginDesabilitado();
        (nome.isEmpty() ? static_cast<QWidget*>(ed_funcionario_nome) : ed_funcionario_senha)->setFocus();
        return;
    }
    // false here means the password was rejected, as the message below says.
    if (gravarAutoLoginHabilitado(nome, senha))
        return;
    // The box shows what the next start will do: nothing was kept, so it goes off.
    gravarAutoLoginDesabilitado();
    ChecaAutoLogin->setChecked(false);
    mensagem(Icone::Aviso, programa().legendaMensagem(), QStringLiteral("ATENÇÃO: Senha Incorreta!"));
    ed_funcionario_senha->setFocus();
    ed_funcionario_senha->selectAll();
}

void TformModuloConfig::grupoMudou()
{
    // An unknown code shows no name rather than the name of the previous code.
    const auto nome = nomeGrupoCliente(textoCampo(QStringLiteral("formClientesCadastro_GRUPO")));
    // An empty optional gives an empty box.
    ed_grupo_nome->setText(nome.value_or(QString()));
}

void TformModuloConfig::trocarImagem()
{
    const QString arquivo = plataforma().dialogos->abrirArquivo(QStringLiteral("Alterar a Imagem de Fundo"),
        QString(), QStringLiteral("TrocaImagem Arquivo de Imagem JPEG (*.jpg)|*.jpg"));
    // A cancelled dialog, or a path that no longer exists, ends quietly.
    if (arquivo.isEmpty() || !QFileInfo::exists(arquivo))
        return;
    if (!trocarImagemFundo(arquivo)) {
        mensagem(Icone::Erro, programa().legendaMensagem(), QStringLiteral("Falha ao selecionar imagem! Tente novamente!"));
        return;
    }
    mostrarImagem();
    mensagem(Icone::Informacao, programa().legendaMensagem(), QStringLiteral("Imagem alterada com sucesso!"));
    // The hook is optional; it runs only after a successful change.
    if (ganchos().aoTrocarImagemFundo)
        ganchos().aoTrocarImagemFundo();
}

void TformModuloConfig::confirmar()
{
    ValoresConfiguracoesGerais v;
    // A value is collected for every key listed by camposConfiguracoesGerais, read back through
    // textoCampo.
    for (const CampoConfiguracao& c : camposConfiguracoesGerais())
        v.valores.insert(c.chave, textoCampo(c.chave));
    v.menuBotoes = formPrincipal_MENU_BOTOES->isChecked();
    v.avisos = formPrincipal_AVISOS->isChecked();
    // A failed write is not reported: the store's settings dialog always answers success.
    gravarConfiguracoesGerais(v);
    // The duplicate CPF/CNPJ option is written only here, unlike the sound boxes.
    gravarOpcaoLocal(chaveAceitarDuplicidade(), checkAceitarDuplicidadeDocFin->isChecked());
    // Refreshed only if it is already open, so closed datasets aren't opened here.
    if (TformBanco* b = formBanco(); b && b->qConfiguracoes && b->qConfiguracoes->ativo())
        b->qConfiguracoes->reabrir();
    mensagem(Icone::Informacao, programa().legendaMensagem(), QStringLiteral("Suas preferências foram salvas com sucesso!"));
    accept();
}

void abrirConfiguracoesGerais(QWidget* pai)
{
    // Modal on the stack; whatever was saved immediately stays even if the user cancels.
    TformModuloConfig janela(pai);
    janela.exec();
}

TformModuloConfig::~TformModuloConfig()
{
    // Runs desligarFilhos before the base class deletes the child widgets, as the audit window
    // does.
    desligarFilhos(this);
}
