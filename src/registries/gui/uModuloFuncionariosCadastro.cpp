/*
 * Runs the employee record dialog over qFuncionarios. montar builds the widgets, and
 * mostrarRegistro loads the current row with m_carregando set so that the toggle and focus
 * handlers stay quiet. The buttons and the F4, F5 and F6 shortcuts lead to gravar, which reads the
 * stored password state for an existing employee, validates the record, copies the fields into the
 * row and stores it through salvarFuncionario, which can refuse a duplicate name. SalvarNovo then
 * inserts a fresh row and shows it. As in the supplier dialog, fechar tells done whether the
 * pending edit still has to be cancelled.
 */
#include "registries/gui/uModuloFuncionariosCadastro.h"

#include "registries/gui/CadastroRegistro.h"

#include "base/Dinheiro.h"
#include "db/Dataset.h"
#include "db/TformBanco.h"
#include "platform/Plataforma.h"
#include "registries/DocumentoFiscal.h"
#include "registries/Funcionarios.h"
#include "registries/funcaoCNPJCPF.h"
#include "registries/funcaoSoNumeros.h"
#include "security/funcaoSenha.h"
#include "widgets/DesligarFilhos.h"
#include "widgets/EstiloEdicao.h"
#include "widgets/funcaoCamposPadrao.h"
#include "widgets/TextosCabem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>


TformModuloFuncionariosCadastro::TformModuloFuncionariosCadastro(QWidget* pai)
    : QDialog(pai), m_funcionarios(formBanco()->qFuncionarios)
{
    setObjectName(QStringLiteral("formModuloFuncionariosCadastro"));
    setWindowTitle(QStringLiteral(".:: Cadastro de Funcionários ::."));
    montar();
    AplicarEventosPadrao(this, true);
    ed_obs->setProperty(kEnterProprio, false);
    // Focus-in on these fields fills suggestions in entrouNoCampo; ed_doc_fin also takes part so
    // that leaving it can check the CPF.
    for (QWidget* w : std::initializer_list<QWidget*>{ed_bairro, ed_cep, ed_cidade, ed_estado, ed_funcao, ed_pais,
             ed_salario, ed_admissao, ed_doc_fin})
        w->installEventFilter(this);
    // Shortcuts, so that a drop-down with the focus does not take F4 for itself.
    const auto atalho = [this](Qt::Key k, void (TformModuloFuncionariosCadastro::*f)()) {
        connect(new QShortcut(QKeySequence(k), this), &QShortcut::activated, this, f);
    };
    // F4 and F5 both save and close; F6 saves and starts a new employee.
    atalho(Qt::Key_F4, &TformModuloFuncionariosCadastro::SalvarCadastro);
    atalho(Qt::Key_F5, &TformModuloFuncionariosCadastro::SalvarCadastro);
    atalho(Qt::Key_F6, &TformModuloFuncionariosCadastro::SalvarNovo);
}

void TformModuloFuncionariosCadastro::montar()
{
    ed_codigo = campoSomenteLeitura(this, "ed_codigo");
    ed_nome = novoCampo(this, "ed_nome", 100);
    // The fixed lists mean a stored value that is not in the list shows as no selection, because
    // findText returns -1.
    ed_sexo = novaLista(this, "ed_sexo", {QStringLiteral("MASCULINO"), QStringLiteral("FEMININO")});
    ed_civil = novaLista(this, "ed_civil", {QStringLiteral("SOLTEIRO(A)"), QStringLiteral("CASADO(A)"),
        QStringLiteral("SEPARADO(A)"), QStringLiteral("DIVORCIADO(A)"), QStringLiteral("VIÚVO(A)"), QStringLiteral("OUTRO")});
    // The mask takes the 11 CPF digits; ligacoes marks the field as Digitos, which is passed to
    // copiarCampos.
    ed_doc_fin = novoCampo(this, "ed_doc_fin", 0, "999.999.999-99;_");
    ed_doc_id = novoCampo(this, "ed_doc_id", 25);
    ed_nascimento = novoCampo(this, "ed_nascimento", 0, "99/99/9999;_");
    criarTelefones(this, "telefone");
    ed_dt_cadastro = campoSomenteLeitura(this, "ed_dt_cadastro");
    ed_dt_alteracao = campoSomenteLeitura(this, "ed_dt_alteracao");
    criarEndereco(this, 25);
    ed_funcao = novoCampo(this, "ed_funcao", 100);
    ed_salario = novoCampo(this, "ed_salario", 20);
    ed_admissao = novoCampo(this, "ed_admissao", 0, "99/99/9999;_");
    ChecaBloqueado = new QCheckBox(QStringLiteral("Bloqueado?"), this);
    ChecaBloqueado->setObjectName(QStringLiteral("ChecaBloqueado"));
    // toggled also fires on setChecked, so the warning is limited to a tick made while the dialog
    // is visible and not loading.
    connect(ChecaBloqueado, &QCheckBox::toggled, this, [this](bool marcado) {
        if (marcado && isVisible() && !m_carregando)
            mensagem(Icone::Aviso, legenda(),
                QStringLiteral("ATENÇÃO: Se bloquear este funcionario, ele não poderá mais entrar até que seja desbloqueado!"));
    });
    ed_carteira = novoCampo(this, "ed_carteira", 20);
    ed_pis = novoCampo(this, "ed_pis", 20);
    ed_senha = new QLineEdit(this);
    ed_senha->setObjectName(QStringLiteral("ed_senha"));
    ed_senha->setEchoMode(QLineEdit::Password);
    ed_senha->setMaxLength(20);
    // The password is kept in upper case on screen, and gravar upper-cases it again before use.
    usarMaiusculas(ed_senha);
    ed_obs = new QPlainTextEdit(this);
    ed_obs->setObjectName(QStringLiteral("ed_obs"));

    auto* g = new QGridLayout;
    GradeCampos campos(this, g);
    const auto add = [&campos](const char* rotulo, QWidget* w, int colunas = 1) { campos.add(rotulo, w, colunas); };
    add("Código", ed_codigo);
    add("Nome do Funcionário", ed_nome, 3);
    add("Sexo", ed_sexo);
    add("Estado Civil", ed_civil);
    add("CPF", ed_doc_fin);
    add("Identidade", ed_doc_id);
    add("Dt. Nascimento", ed_nascimento);
    add("Telefone", ed_telefone);
    add("Fax", ed_fax);
    add("Celular", ed_celular);
    add("E-mail / Login", ed_email, 4);
    add("Dt. Cadastro", ed_dt_cadastro);
    add("Dt. Alteração", ed_dt_alteracao);
    gradeEndereco(campos);
    add("Função (na loja)", ed_funcao, 2);
    add("Salário", ed_salario);
    add("Dt. Admissão", ed_admissao);
    add("Status", ChecaBloqueado);
    add("Carteira de Trabalho", ed_carteira, 2);
    add("Número do PIS", ed_pis);
    add("Senha de Acesso", ed_senha, 2);
    add("Observações", ed_obs, 6);
    for (int c = 0; c < 6; ++c)
        g->setColumnStretch(c, 1);

    const BotoesCadastro botoes = botoesCadastro(
        this, [this] { Cancelar(); }, [this] { SalvarCadastro(); }, [this] { SalvarNovo(); });
    bntCancelar = botoes.cancelar;
    bntSalvarCadastro = botoes.salvar;
    bntSalvarNovo = botoes.salvarNovo;
    auto* l = new QVBoxLayout(this);
    l->addLayout(g, 1);
    l->addLayout(botoes.barra);
    resize(760, 560);
}

// Each field is tagged with a TipoCampo, and the list goes to mostrarCampos, copiarCampos and
// camposDigitadosValidos.
static QList<LigacaoCampo> ligacoes(TformModuloFuncionariosCadastro* j)
{
    using T = TipoCampo;
    return {{j->ed_nome, "FUN_NOME"}, {j->ed_doc_fin, "FUN_DOC_FIN", T::Digitos}, {j->ed_doc_id, "FUN_DOC_ID"},
        {j->ed_nascimento, "FUN_NASCIMENTO", T::Data}, {j->ed_funcao, "FUN_FUNCAO"},
        {j->ed_salario, "FUN_SALARIO", T::Dinheiro}, {j->ed_admissao, "FUN_ADMISSAO", T::Data},
        {j->ed_carteira, "FUN_CARTEIRA"}, {j->ed_pis, "FUN_PIS"}};
}

void TformModuloFuncionariosCadastro::mostrarRegistro()
{
    m_carregando = true;
    Dataset* f = m_funcionarios;
    const QVariant cod = f->valor(QStringLiteral("FUN_CODIGO"));
    // The code is zero-padded to three digits, so 7 becomes "007"; longer codes such as 1234 are
    // shown whole.
    ed_codigo->setText(cod.isNull() ? QString() : QStringLiteral("%1").arg(cod.toInt(), 3, 10, QLatin1Char('0')));
    mostrarCampos(*f, ligacoes(this));
    mostrarContato(*f, "FUN");
    ed_sexo->setCurrentIndex(ed_sexo->findText(f->texto(QStringLiteral("FUN_SEXO"))));
    ed_civil->setCurrentIndex(ed_civil->findText(f->texto(QStringLiteral("FUN_CIVIL"))));
    ed_dt_cadastro->setText(f->valor(QStringLiteral("FUN_CADASTRO")).toDate().toString(QStringLiteral("dd/MM/yyyy")));
    ed_dt_alteracao->setText(f->valor(QStringLiteral("FUN_ALTERACAO")).toDate().toString(QStringLiteral("dd/MM/yyyy")));
    ChecaBloqueado->setChecked(!f->nulo(QStringLiteral("FUN_STATUS")) && f->valor(QStringLiteral("FUN_STATUS")).toInt() == 0);
    // Employee code 1 cannot be blocked: the box is disabled, and copiarParaRegistro writes status
    // 1 whenever it is disabled.
    ChecaBloqueado->setEnabled(cod.toInt() != 1);
    ed_obs->setPlainText(f->texto(QStringLiteral("FUN_OBS")));
    // The stored password is never loaded: empty keeps it.
    ed_senha->clear();
    // A password counts as stored when the column exists and is not blank. Either column is
    // enough, and only rows with a non-null code are checked.
    const auto guardada = [f](const char* c) {
        const QString col = QString::fromLatin1(c);
        return f->temCampo(col) && !f->texto(col).trimmed().isEmpty();
    };
    const bool temSenha = !cod.isNull() && (guardada("FUN_SENHA_HASH") || guardada("FUN_SENHA"));
    ed_senha->setPlaceholderText(temSenha ? QStringLiteral("(vazia: mantém a senha atual)") : QString());
    m_carregando = false;
}

void TformModuloFuncionariosCadastro::copiarParaRegistro()
{
    Dataset* f = m_funcionarios;
    copiarCampos(*f, ligacoes(this));
    copiarContato(*f, "FUN");
    f->setValor(QStringLiteral("FUN_NOME"), ed_nome->text().trimmed());
    f->setValor(QStringLiteral("FUN_SEXO"), textoOuNulo(ed_sexo->currentText()));
    f->setValor(QStringLiteral("FUN_CIVIL"), textoOuNulo(ed_civil->currentText()));
    // The status is 0 (blocked) only when the box is both ticked and enabled, and 1 otherwise.
    f->setValor(QStringLiteral("FUN_STATUS"), ChecaBloqueado->isChecked() && ChecaBloqueado->isEnabled() ? 0 : 1);
    f->setValor(QStringLiteral("FUN_OBS"), textoOuNulo(ed_obs->toPlainText()));
}

void TformModuloFuncionariosCadastro::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Loading happens on the first show only, so later show events keep what was typed; the title
    // is already set in the constructor.
    if (m_mostrado)
        return;
    m_mostrado = true;
    mostrarRegistro();
    ed_nome->setFocus();
}

void TformModuloFuncionariosCadastro::entrouNoCampo(QWidget* w)
{
    if (entrouNoEndereco(w, QStringLiteral("formFuncionariosCadastro")))
        return;
    // The admission date is filled with today only when the field holds no digits, for example a
    // mask with nothing typed. The selection is queued so it runs after the focus event.
    if (w == ed_admissao) {
        if (!funcaoSoNumeros(ed_admissao->text()).isEmpty())
            return;
        ed_admissao->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        QTimer::singleShot(0, ed_admissao, [this] { ed_admissao->selectAll(); });
    } else if (w == ed_funcao) {
        // Function and salary are prefilled through preencherPadrao with their own config keys.
        preencherPadrao(ed_funcao, QStringLiteral("formFuncionariosCadastro_FUNCAO"));
    } else if (w == ed_salario) {
        preencherPadrao(ed_salario, QStringLiteral("formFuncionariosCadastro_SALARIO"));
    }
}

void TformModuloFuncionariosCadastro::saiuDoCpf()
{
    const QString digitos = funcaoSoNumeros(ed_doc_fin->text());
    // Only a complete 11-digit CPF is checked; an empty or partial entry passes without a warning.
    if (digitos.size() == 11 && !ValidarCPF(digitos)) {
        mensagem(Icone::Aviso, legenda(), avisoCpfInvalido());
        ed_doc_fin->setFocus();
    }
}

bool TformModuloFuncionariosCadastro::eventFilter(QObject* o, QEvent* e)
{
    // The loading guard applies only to focus-in. A CPF focus-out is still looked at while
    // loading, but it acts only on user-driven reasons.
    if (!m_carregando && e->type() == QEvent::FocusIn)
        entrouNoCampo(static_cast<QWidget*>(o));
    else if (o == ed_doc_fin && e->type() == QEvent::FocusOut) {
        const auto motivo = static_cast<QFocusEvent*>(e)->reason();
        // Only when the clerk moves on: a message box, a menu or a save that sends the focus to
        // another field does not bring it back here.
        if (motivo == Qt::TabFocusReason || motivo == Qt::BacktabFocusReason || motivo == Qt::MouseFocusReason)
            QTimer::singleShot(0, this, &TformModuloFuncionariosCadastro::saiuDoCpf);
    }
    return QDialog::eventFilter(o, e);
}

bool TformModuloFuncionariosCadastro::gravar(bool emailDeTodos, const QString& primeiraLinhaErro, const QString& avisoSenha)
{
    FichaFuncionario f;
    // A new row has a null code, which becomes 0 here, so the stored-password lookup is skipped.
    f.codigo = m_funcionarios->valor(QStringLiteral("FUN_CODIGO")).toInt();
    f.nome = ed_nome->text();
    f.senhaDigitada = ed_senha->text().toUpper();
    f.email = ed_email->text();
    const QString padrao = senhaPadrao();
    if (f.codigo > 0) {
        QString erro;
        // When the password state cannot be read, the save stops before any validation or write.
        const auto s = situacaoSenhaFuncionario(f.codigo, padrao, &erro);
        if (!s) {
            mensagem(Icone::Erro, legenda(), textoErroTecnico(primeiraLinhaErro, erro, true));
            return false;
        }
        f.temSenhaGuardada = s->guardada;
        f.senhaGuardadaPadrao = s->padrao;
    }
    // emailDeTodos is true from SalvarNovo and false from SalvarCadastro, and it is passed to
    // validarFuncionario. Failures are checked in the order name, password, e-mail, and each one
    // focuses its own field.
    switch (validarFuncionario(f, emailDeTodos, padrao)) {
    case FalhaFuncionario::Nome:
        mensagem(Icone::Aviso, legenda(), QStringLiteral("Informe ao campo \"Nome do Funcionário\"."));
        ed_nome->setFocus();
        return false;
    case FalhaFuncionario::Senha:
        mensagem(Icone::Aviso, legenda(), avisoSenha);
        ed_senha->setFocus();
        return false;
    case FalhaFuncionario::Email:
        mensagem(Icone::Aviso, legenda(),
            QStringLiteral("ATENÇÃO: Você precisa infomar um email válido para recuperar a senha caso esqueça!"));
        ed_email->setFocus();
        return false;
    case FalhaFuncionario::Nenhuma:
        break;
    }
    // Typed formats and text lengths are checked only after validarFuncionario passes, and before
    // anything is copied into the row.
    if (!camposDigitadosValidos(ligacoes(this), legenda())
        || !textosCabemOuAvisar(camposDeTexto(this), legenda()))
        return false;
    copiarParaRegistro();
    m_funcionarios->setValor(QStringLiteral("FUN_ALTERACAO"), QDate::currentDate());
    QString erro;
    // r starts as Erro, so if senhaNoRegistro fails, salvarFuncionario is never called and the
    // error text it filled is shown.
    ResultadoGravacaoFuncionario r = ResultadoGravacaoFuncionario::Erro;
    if (senhaNoRegistro(*m_funcionarios, f.senhaDigitada, &erro))
        r = salvarFuncionario(f.codigo, f.nome, f.senhaDigitada,
            [this](QString* e) {
                if (m_funcionarios->gravar())
                    return true;
                *e = m_funcionarios->ultimoErro();
                return false;
            },
            &erro);
    if (r == ResultadoGravacaoFuncionario::NomeDuplicado) {
        mensagem(Icone::Aviso, legenda(),
            QStringLiteral("ATENÇÃO: Já existe outro funcionário com este nome. O nome é usado para entrar no programa: "
                           "escolha outro!"));
        ed_nome->setFocus();
        return false;
    }
    if (r == ResultadoGravacaoFuncionario::Erro) {
        mensagem(Icone::Erro, legenda(), textoErroTecnico(primeiraLinhaErro, erro, true));
        return false;
    }
    // The typed password is cleared only after a successful save; on any failure it stays in the
    // field.
    ed_senha->clear();
    if (plataforma().notificacoes)
        plataforma().notificacoes->exibir(this, QStringLiteral("success"), m_funcionarios->texto(QStringLiteral("FUN_NOME")),
            100, 350, QStringLiteral("Dados do funcionário atualizado com sucesso!"));
    return true;
}

void TformModuloFuncionariosCadastro::SalvarCadastro()
{
    if (!gravar(false, QStringLiteral("Erro ao salvar cadastro."),
            QStringLiteral("ATENÇÃO: Você precisar informar a senha de acesso do funcionario")))
        return;
    // fechar is set before accept() so that done() does not cancel the row that was just stored.
    fechar = true;
    accept();
}

void TformModuloFuncionariosCadastro::SalvarNovo()
{
    // A failed save keeps what was typed on screen instead of starting over.
    if (!gravar(true, QStringLiteral("Erro ao salvar cadastro"),
            QStringLiteral("ATENÇÃO: Você precisar informar a senha de acesso do funcionário.")))
        return;
    // Unlike a failed save, a failed insert closes the dialog. fechar is set first, so done() does
    // not call cancelar as well.
    if (!m_funcionarios->inserir()) {
        mensagem(Icone::Erro, legenda(),
            textoErroTecnico(QStringLiteral("Erro ao incluir novo funcionario."), m_funcionarios->ultimoErro(), true));
        fechar = true;
        reject();
        return;
    }
    // The new row gets today's date for both creation and change before mostrarRegistro shows it
    // blank.
    m_funcionarios->setValor(QStringLiteral("FUN_CADASTRO"), QDate::currentDate());
    m_funcionarios->setValor(QStringLiteral("FUN_ALTERACAO"), QDate::currentDate());
    mostrarRegistro();
    ed_nome->setFocus();
}

void TformModuloFuncionariosCadastro::Cancelar()
{
    m_funcionarios->cancelar();
    fechar = true;
    reject();
}

void TformModuloFuncionariosCadastro::done(int r)
{
    // Unless a save or Cancelar has set fechar, any close, such as a title-bar close, drops the
    // pending changes.
    if (!fechar)
        m_funcionarios->cancelar();
    QDialog::done(r);
}

TformModuloFuncionariosCadastro::~TformModuloFuncionariosCadastro()
{
    desligarFilhos(this);
}
