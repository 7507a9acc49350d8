/*
 * Shows and edits the current row of qFornecedores. The constructor builds the widgets, wraps the
 * document field in a CampoDocumento with a duplicate check, and routes focus events from the
 * name, trade-name and address fields through eventFilter. On the first show, mostrarRegistro
 * copies the row into the widgets with m_carregando set so that the focus handlers stay quiet. A
 * save runs validarAntesDeGravar, which checks the fields and copies them into the row, and then
 * gravar, which stamps the change date and stores the row; SalvarCadastro then closes, while
 * SalvarNovo inserts a fresh row and shows it. The public flag fechar tells done whether the
 * pending edit still has to be cancelled.
 */
#include "registries/gui/uModuloFornecedoresCadastro.h"

#include "db/Dataset.h"
#include "db/TformBanco.h"
#include "db/funcaoConfig.h"
#include "db/funcaoQuery.h"
#include "platform/Plataforma.h"
#include "registries/Clientes.h"
#include "registries/Fornecedores.h"
#include "registries/gui/CadastroRegistro.h"
#include "widgets/CampoDocumento.h"
#include "widgets/DesligarFilhos.h"
#include "widgets/funcaoCamposPadrao.h"
#include "widgets/TamanhoFixo.h"
#include "widgets/TextosCabem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Column names read in several methods below.
const QString cNome = QStringLiteral("FOR_NOME");
const QString cCodigo = QStringLiteral("FOR_CODIGO");

} // namespace

TformModuloFornecedoresCadastro::TformModuloFornecedoresCadastro(QWidget* pai)
    : QDialog(pai), m_fornecedores(formBanco()->qFornecedores)
{
    setObjectName(QStringLiteral("formModuloFornecedoresCadastro"));
    montar();
    // Label1 is the label beside the document field that the CampoDocumento uses, and legenda()
    // gives the title for its messages.
    m_documento = new CampoDocumento(ed_doc_fin, Label1, QString(), legenda());
    m_documento->duplicado = [this](const QString& digitos) {
        // A failed look-up marks nothing here; the save checks again and reports it.
        return documentoDuplicado(tabelaCadastroFornecedores(), digitos, codigoAtual()).value_or(false);
    };
    ed_obs->setProperty("vvEnterProprio", false);
    AplicarEventosPadrao(this, true);
    // These widgets feed eventFilter: focus-in goes to entrouNoCampo, and focus-out of ed_nome and
    // ed_fantasia runs the name handling. The address widgets come from criarEndereco in montar.
    for (QWidget* w : std::initializer_list<QWidget*>{ed_nome, ed_fantasia, ed_estado, ed_cidade, ed_bairro, ed_cep, ed_pais})
        w->installEventFilter(this);
    tamanhoFixoQueCabe(this, QSize(770, 470));
}

void TformModuloFornecedoresCadastro::montar()
{
    // criarTelefones and criarEndereco create the inherited contact and address members (ed_email,
    // ed_telefone, ed_estado and so on) that the grid uses below.
    ed_codigo = campoSomenteLeitura(this, "ed_codigo");
    ed_nome = novoCampo(this, "ed_nome", 100);
    ed_fantasia = novoCampo(this, "ed_fantasia", 100);
    ed_doc_fin = novoCampo(this, "ed_doc_fin", 19);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setMinimumWidth(90); // room for "DUPLICADO." in bold
    ed_doc_id = novoCampo(this, "ed_doc_id", 25);
    criarTelefones(this);
    DBEdit10 = campoSomenteLeitura(this, "DBEdit10");
    DBEdit11 = campoSomenteLeitura(this, "DBEdit11");
    criarEndereco(this, 15);
    ed_obs = new QPlainTextEdit(this);
    ed_obs->setObjectName(QStringLiteral("ed_obs"));
    marcarRotulo(ed_obs, QStringLiteral("Observações"));
    checaativo = new QCheckBox(QStringLiteral("BLOQUEAR?"), this);
    checaativo->setObjectName(QStringLiteral("checaativo"));
    checaativo->setFocusPolicy(Qt::NoFocus);
    checaApelidoMesmoNome = new QCheckBox(QStringLiteral("Sempre a mesma razão social?"), this);
    checaApelidoMesmoNome->setObjectName(QStringLiteral("checaApelidoMesmoNome"));
    // clicked fires only on user action, not on setChecked, so loading the saved choice in
    // showEvent does not write the config back. A user click stores the choice under the key that
    // showEvent reads, and applies it at once.
    connect(checaApelidoMesmoNome, &QCheckBox::clicked, this, [this](bool marcado) {
        funcaoAtualizaConfig(marcado ? QStringLiteral("true") : QStringLiteral("false"),
            QStringLiteral("formModuloFornecedoresCadastroMesmoNome"));
        aplicarMesmoNome();
    });

    auto* g = new QGridLayout;
    GradeCampos campos(this, g);
    // Widgets are added in reading order, and each call takes as many grid columns as colunas; the
    // loop below gives the six columns equal stretch.
    const auto add = [&campos](const char* rotulo, QWidget* w, int colunas = 1) { campos.add(rotulo, w, colunas); };
    const auto lado = [this](QWidget* a, QWidget* b) { return ladoALado(this, a, b); };
    add("Código", ed_codigo);
    add("Razão Social / Nome", ed_nome, 3);
    add("Dt. Cadastro", DBEdit10);
    add("Dt. Alteração", DBEdit11);
    add("Nome Fantasia / Apelido", ed_fantasia, 3);
    add("Status", lado(checaativo, checaApelidoMesmoNome), 3);
    add("CNPJ/CPF", lado(ed_doc_fin, Label1), 2);
    add("IE/ID", ed_doc_id, 2);
    add("Email", ed_email, 2);
    add("Telefone", ed_telefone, 2);
    add("Fax/outros", ed_fax, 2);
    add("Celular", ed_celular, 2);
    gradeEndereco(campos);
    for (int c = 0; c < 6; ++c)
        g->setColumnStretch(c, 1);

    const BotoesCadastro botoes = botoesCadastro(
        this, [this] { Cancelar(); }, [this] { SalvarCadastro(); }, [this] { SalvarNovo(); });
    bntCancelar = botoes.cancelar;
    bntSalvarCadastro = botoes.salvar;
    bntSalvarNovo = botoes.salvarNovo;
    auto* l = new QVBoxLayout(this);
    l->addLayout(g);
    l->addWidget(new QLabel(QStringLiteral("Observações"), this));
    l->addWidget(ed_obs, 1);
    l->addLayout(botoes.barra);
}

namespace {
// Pairs the fields that mostrarCampos and copiarCampos move without special handling. The name,
// document, status and notes are handled by hand in mostrarRegistro and copiarParaRegistro.
QList<LigacaoCampo> ligacoes(const TformModuloFornecedoresCadastro* f)
{
    return {{f->ed_fantasia, "FOR_APELIDO"}, {f->ed_doc_id, "FOR_DOC_ID"}};
}
} // namespace

int TformModuloFornecedoresCadastro::codigoAtual() const { return m_fornecedores->valor(cCodigo).toInt(); }

void TformModuloFornecedoresCadastro::mostrarRegistro()
{
    // While m_carregando is true, eventFilter ignores focus-in and name focus-out events, so
    // filling the widgets triggers no suggestions or warnings.
    m_carregando = true;
    Dataset* f = m_fornecedores;
    const QVariant cod = f->valor(cCodigo);
    // A null code, as on a new row, shows an empty field; otherwise the code is zero-padded to
    // five digits, for example 42 becomes "00042".
    ed_codigo->setText(cod.isNull() ? QString() : QStringLiteral("%1").arg(cod.toInt(), 5, 10, QLatin1Char('0')));
    ed_nome->setText(f->texto(cNome));
    mostrarCampos(*f, ligacoes(this));
    mostrarContato(*f, "FOR");
    ed_doc_fin->setText(f->texto(QStringLiteral("FOR_DOC_FIN")));
    // A null or non-date value gives an invalid QDate, whose toString is empty, so the field shows
    // blank.
    DBEdit10->setText(f->valor(QStringLiteral("FOR_CADASTRO")).toDate().toString(QStringLiteral("dd/MM/yyyy")));
    DBEdit11->setText(f->valor(QStringLiteral("FOR_ALTERACAO")).toDate().toString(QStringLiteral("dd/MM/yyyy")));
    // "BLOQUEAR?" is ticked only when FOR_STATUS is non-null and equal to 0. A null status or any
    // other value shows unticked.
    checaativo->setChecked(!f->nulo(QStringLiteral("FOR_STATUS")) && f->valor(QStringLiteral("FOR_STATUS")).toInt() == 0);
    ed_obs->setPlainText(f->texto(QStringLiteral("FOR_OBS")));
    m_carregando = false;
}

void TformModuloFornecedoresCadastro::copiarParaRegistro()
{
    Dataset* f = m_fornecedores;
    copiarCampos(*f, ligacoes(this));
    copiarContato(*f, "FOR");
    f->setValor(cNome, ed_nome->text().trimmed());
    f->setValor(QStringLiteral("FOR_DOC_FIN"), textoOuNulo(m_documento->digitos()));
    // The box is written back as 0 when ticked and 1 otherwise, so a row that had a null status is
    // stored as 1.
    f->setValor(QStringLiteral("FOR_STATUS"), checaativo->isChecked() ? 0 : 1);
    f->setValor(QStringLiteral("FOR_OBS"), textoOuNulo(ed_obs->toPlainText()));
}

void TformModuloFornecedoresCadastro::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_mostrado)
        return;
    m_mostrado = true;
    setWindowTitle(QStringLiteral(".:: Cadastro de Fornecedores ::."));
    mostrarRegistro();
    ed_nome->setFocus();
    m_documento->sair(false);
    // The checkbox is set only when the saved config is exactly "true". aplicarMesmoNome then runs
    // in either case so the trade-name field matches the box.
    if (funcaoPegaConfig(QStringLiteral("formModuloFornecedoresCadastroMesmoNome")) == QStringLiteral("true"))
        checaApelidoMesmoNome->setChecked(true);
    aplicarMesmoNome();
}

// The leading :: calls the free helper of the same name, which this member hides.
void TformModuloFornecedoresCadastro::aplicarMesmoNome() { ::aplicarMesmoNome(checaApelidoMesmoNome, ed_fantasia); }

void TformModuloFornecedoresCadastro::sairDoNome()
{
    const QString nome = ed_nome->text().trimmed();
    // The repeated-name warning is given only for rows with a null code, meaning records not yet
    // stored.
    if (m_fornecedores->nulo(cCodigo))
        avisarNomeRepetido(tabelaCadastroFornecedores(), nome, legenda());
    // With the box ticked, the trade name follows the name on every exit from ed_nome.
    if (checaApelidoMesmoNome->isChecked())
        ed_fantasia->setText(apelidoFornecedor(nome));
}

void TformModuloFornecedoresCadastro::entrouNoCampo(QWidget* w)
{
    // Address fields are handled by entrouNoEndereco first; when it returns true, nothing else
    // runs.
    if (entrouNoEndereco(w, QStringLiteral("formFornecedoresCadastro")))
        return;
    // An empty trade name gets a suggestion built from the current name. selectAll is queued with
    // singleShot(0) so it runs after the focus-in event has been processed.
    if (w == ed_fantasia && ed_fantasia->text().isEmpty()) {
        ed_fantasia->setText(apelidoFornecedor(sugestaoFantasia(ed_nome->text())));
        QTimer::singleShot(0, ed_fantasia, [this] { ed_fantasia->selectAll(); });
    }
}

bool TformModuloFornecedoresCadastro::eventFilter(QObject* o, QEvent* e)
{
    // The loading guard covers focus-in and name focus-out, but not trade-name focus-out, which
    // reapplies the same-name rule even while loading. The event always goes on to QDialog.
    if (e->type() == QEvent::FocusIn && !m_carregando)
        entrouNoCampo(static_cast<QWidget*>(o));
    else if (e->type() == QEvent::FocusOut && o == ed_nome && !m_carregando)
        sairDoNome();
    else if (e->type() == QEvent::FocusOut && o == ed_fantasia)
        aplicarMesmoNome();
    return QDialog::eventFilter(o, e);
}

bool TformModuloFornecedoresCadastro::validarAntesDeGravar()
{
    // A name of blanks is no name.
    if (ed_nome->text().trimmed().isEmpty()) {
        mensagem(Icone::Aviso, legenda(), QStringLiteral("Informe ao menos o campo \"Razão Social / Nome\"."));
        ed_nome->setFocus();
        return false;
    }
    if (!textosCabemOuAvisar(camposDeTexto(this), legenda()))
        return false;
    ed_doc_fin->setText(m_documento->digitos());
    copiarParaRegistro();
    // The document is checked after copiarParaRegistro, so a refused document still leaves the
    // typed values in the unsaved row.
    return documentoPodeSerGravado(tabelaCadastroFornecedores(), m_documento->digitos(), codigoAtual(), ed_doc_fin, legenda());
}

bool TformModuloFornecedoresCadastro::gravar(const QString& primeiraLinhaErro)
{
    // Every save stamps today's date as the change date, both on edits and on new rows.
    m_fornecedores->setValor(QStringLiteral("FOR_ALTERACAO"), QDate::currentDate());
    if (!m_fornecedores->gravar()) {
        mensagem(Icone::Erro, legenda(), textoErroTecnico(primeiraLinhaErro, m_fornecedores->ultimoErro(), true));
        return false;
    }
    // The success notice is shown only when the platform provides a notification service.
    if (plataforma().notificacoes)
        plataforma().notificacoes->exibir(this, QStringLiteral("success"), m_fornecedores->texto(cNome), 100, 350,
            QStringLiteral("Dados do fornecedor atualizado com sucesso!"));
    return true;
}

void TformModuloFornecedoresCadastro::SalvarCadastro()
{
    if (!validarAntesDeGravar() || !gravar(QStringLiteral("Erro ao salvar cadastro.")))
        return;
    // fechar is set before accept() so that done() does not cancel the row that was just stored.
    fechar = true;
    accept();
}

void TformModuloFornecedoresCadastro::SalvarNovo()
{
    if (!validarAntesDeGravar())
        return;
    // A failed save keeps the record on screen, as typed.
    if (!gravar(QStringLiteral("Erro ao salvar cadastro")))
        return;
    // A new row is started only after the previous one was stored. If inserir fails, the dialog
    // stays open; an empty ultimoErro is replaced by a fixed text.
    if (!m_fornecedores->inserir()) {
        mensagem(Icone::Erro, legenda(),
            textoErroTecnico(QStringLiteral("Erro ao incluir novo fornecedor."),
                m_fornecedores->ultimoErro().isEmpty() ? QStringLiteral("O registro anterior não foi gravado.")
                                                       : m_fornecedores->ultimoErro(),
                true));
        ed_nome->setFocus();
        return;
    }
    const QDate hoje = QDate::currentDate();
    // The new row gets today's date for both creation and change, and mostrarRegistro then shows
    // it as a blank record.
    m_fornecedores->setValor(QStringLiteral("FOR_CADASTRO"), hoje);
    m_fornecedores->setValor(QStringLiteral("FOR_ALTERACAO"), hoje);
    mostrarRegistro();
    m_documento->sair(false);
    ed_nome->setFocus();
}

void TformModuloFornecedoresCadastro::Cancelar()
{
    // The edit is cancelled here and fechar is set, so done() does not cancel a second time.
    m_fornecedores->cancelar();
    fechar = true;
    reject();
}

void TformModuloFornecedoresCadastro::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Escape:
        Cancelar();
        return;
    case Qt::Key_F5:
        // Focus moves to the button first, so the field being left gets its focus-out handling
        // (such as sairDoNome) before the save starts.
        bntSalvarCadastro->setFocus();
        SalvarCadastro();
        return;
    case Qt::Key_F6:
        bntSalvarNovo->setFocus();
        SalvarNovo();
        return;
    default:
        QDialog::keyPressEvent(e);
    }
}

void TformModuloFornecedoresCadastro::done(int r)
{
    // Every way the dialog closes passes through done(); unless a save or Cancelar has set fechar,
    // for example on a title-bar close, the pending changes are dropped.
    if (!fechar)
        m_fornecedores->cancelar();
    QDialog::done(r);
}

TformModuloFornecedoresCadastro::~TformModuloFornecedoresCadastro()
{
    desligarFilhos(this);
}
