/*
 * Edits the current row of the shared client query in a two-tab dialog. The constructor builds the
 * pages and buttons and installs the dialog as event filter on the fields that have focus rules,
 * and showEvent then loads the groups and the row once. Focus events drive the defaults and the
 * name checks. The save path validates, copies the edits into the row and writes it through
 * salvarCliente. Any close without a successful save calls cancelar() on the query.
 */
#include "registries/gui/uModuloClientesCadastro.h"

#include "base/Programa.h"
#include "db/funcaoConfig.h"
#include "base/funcaoConfigINI.h"
#include "base/Dinheiro.h"
#include "db/Dataset.h"
#include "db/TformBanco.h"
#include "db/funcaoQuery.h"
#include "platform/Plataforma.h"
#include "registries/gui/CadastroRegistro.h"
#include "registries/gui/EscolherFoto.h"
#include "registries/Clientes.h"
#include "registries/ClientesGrupos.h"
#include "widgets/CampoDocumento.h"
#include "widgets/funcaoCamposPadrao.h"
#include "registries/gui/uModuloClientesGrupos.h"
#include "widgets/DesligarFilhos.h"
#include "widgets/TamanhoFixo.h"
#include "widgets/TextosCabem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QPixmap>
#include <QTextCursor>
#include <vector>


// An empty title falls back to "Cliente", which then appears in the window title and the messages.
TformModuloClientesCadastro::TformModuloClientesCadastro(const QString& tituloTabela, QWidget* pai)
    : QDialog(pai), TituloTabela(tituloTabela.isEmpty() ? QStringLiteral("Cliente") : tituloTabela),
      m_clientes(formBanco()->qClientes)
{
    setObjectName(QStringLiteral("formModuloClientesCadastro"));
    paginas = new QTabWidget(this);
    auto* principal = new QWidget;
    montarPrincipal(principal);
    paginas->addTab(principal, QStringLiteral("Principal [F2]"));
    auto* obs = new QWidget;
    auto* lo = new QVBoxLayout(obs);
    lo->addWidget(new QLabel(QStringLiteral("Observações:"), obs));
    ed_obs = new QPlainTextEdit(obs);
    ed_obs->setObjectName(QStringLiteral("ed_obs"));
    marcarRotulo(ed_obs, QStringLiteral("Observações"));
    lo->addWidget(ed_obs);
    paginas->addTab(obs, QStringLiteral("Observações [F3]"));
    connect(ed_obs, &QPlainTextEdit::textChanged, this, [this] {
        // At most 500 characters typed.
        if (ed_obs->toPlainText().size() > 500) {
            const QString t = ed_obs->toPlainText().left(500);
            // setPlainText raises textChanged again, but that nested call finds exactly 500
            // characters and does nothing. Example: pasting 520 characters keeps the first 500,
            // with the cursor at the end.
            ed_obs->setPlainText(t);
            QTextCursor c = ed_obs->textCursor();
            c.movePosition(QTextCursor::End);
            ed_obs->setTextCursor(c);
        }
    });

    const BotoesCadastro botoes = botoesCadastro(
        this, [this] { Cancelar(); }, [this] { SalvarCadastro(); }, [this] { SalvarNovo(); });
    bntCancelar = botoes.cancelar;
    bntSalvarCadastro = botoes.salvar;
    bntSalvarNovo = botoes.salvarNovo;
    // SalvarNovo and F6 both check this button's visibility, so they stay idle until something
    // shows it.
    bntSalvarNovo->setVisible(false);
    auto* l = new QVBoxLayout(this);
    l->addWidget(paginas, 1);
    l->addLayout(botoes.barra);

    // CampoDocumento works on ed_doc_fin and Label1, so montarPrincipal must have run before this.
    // The duplicate test is given the current client's code.
    m_documento = new CampoDocumento(ed_doc_fin, Label1, QString(), legenda());
    m_documento->duplicado = [this](const QString& digitos) {
        // A failed look-up marks nothing here; the save checks again and reports it.
        return documentoDuplicado(digitos, m_clientes->valor(QStringLiteral("CLI_CODIGO")).toInt()).value_or(false);
    };
    ed_obs->setProperty("vvEnterProprio", false);
    AplicarEventosPadrao(this, true);
    // Only these widgets send their focus and mouse events to eventFilter, so a field left out
    // gets no default on entry. foto is listed for its click.
    for (QWidget* w : {static_cast<QWidget*>(ed_nome), static_cast<QWidget*>(ed_fantasia), static_cast<QWidget*>(ed_grupo),
             static_cast<QWidget*>(ed_casa), static_cast<QWidget*>(ed_estado), static_cast<QWidget*>(ed_cidade),
             static_cast<QWidget*>(ed_bairro), static_cast<QWidget*>(ed_cep), static_cast<QWidget*>(ed_pais),
             static_cast<QWidget*>(ed_salario), static_cast<QWidget*>(ed_limite), static_cast<QWidget*>(foto)})
        w->installEventFilter(this);
    tamanhoFixoQueCabe(this, QSize(770, 555));
}

// Widgets are created in the order Tab visits them; the grid below places them separately.
void TformModuloClientesCadastro::montarPrincipal(QWidget* p)
{
    ed_codigo = campoSomenteLeitura(p, "ed_codigo");
    ed_nome = novoCampo(p, "ed_nome", 100);
    ed_fantasia = novoCampo(p, "ed_fantasia", 50);
    ed_sexo = novaLista(p, "ed_sexo", {QStringLiteral("MASCULINO"), QStringLiteral("FEMININO")});
    ed_civil = novaLista(p, "ed_civil", {QStringLiteral("SOLTEIRO(A)"), QStringLiteral("CASADO(A)"),
        QStringLiteral("SEPARADO(A)"), QStringLiteral("DIVORCIADO(A)"), QStringLiteral("VIÚVO(A)"), QStringLiteral("OUTRO")});
    ed_doc_fin = novoCampo(p, "ed_doc_fin", 19);
    Label1 = new QLabel(p);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setMinimumWidth(90); // room for "DUPLICADO." in bold
    ed_doc_id = novoCampo(p, "ed_doc_id", 25);
    ed_nascimento = novoCampo(p, "ed_nascimento", 0, "99/99/9999;_");
    criarTelefones(p, "ed_telefone", true);
    ed_grupo = novaLista(p, "ed_grupo", {});
    Image1 = new QToolButton(p);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setText(QStringLiteral("..."));
    Image1->setToolTip(QStringLiteral("Grupos de Clientes"));
    // The group button takes no focus, so Tab goes from the group list straight to the house type.
    Image1->setFocusPolicy(Qt::NoFocus);
    connect(Image1, &QToolButton::clicked, this, &TformModuloClientesCadastro::abrirGrupos);
    ed_casa = novaLista(p, "ed_casa", {QStringLiteral("PRÓPRIA"), QStringLiteral("ALUGADA"), QStringLiteral("REPÚBLICA"),
        QStringLiteral("PARENTES")}, true);
    ed_profissao = novaLista(p, "ed_profissao", profissoesClientes(), true);
    // The typed profession is capped at 110 characters, the same limit the save cuts it to.
    ed_profissao->lineEdit()->setMaxLength(110);
    ed_empresa = novoCampo(p, "ed_empresa", 100);
    ed_salario = novoCampo(p, "ed_salario", 20);
    ed_limite = novoCampo(p, "ed_limite", 20);
    criarEndereco(p, 25);
    ed_nome_pai = novoCampo(p, "ed_nome_pai", 100);
    ed_nome_mae = novoCampo(p, "ed_nome_mae", 100);
    ed_conjugue = novoCampo(p, "ed_conjugue", 100);
    ed_data_cadastro = campoSomenteLeitura(p, "ed_data_cadastro");
    ed_data_alteracao = campoSomenteLeitura(p, "ed_data_alteracao");
    checaativo = new QCheckBox(QStringLiteral("Bloqueado?"), p);
    checaativo->setObjectName(QStringLiteral("checaativo"));
    checaativo->setFocusPolicy(Qt::NoFocus);
    // clicked fires only on user action, so a setChecked during a load never warns; m_carregando
    // and isVisible guard the remaining cases.
    connect(checaativo, &QCheckBox::clicked, this, [this](bool marcado) {
        if (marcado && isVisible() && !m_carregando)
            mensagem(Icone::Informacao, legenda(),
                QStringLiteral("Se bloquear este ") + TituloTabela
                    + QStringLiteral(" não será permitido vendas, a menos que acesse o cadastro novamente e desbloqueie!"));
    });
    checaApelidoMesmoNome = new QCheckBox(QStringLiteral("Sempre o mesmo nome?"), p);
    checaApelidoMesmoNome->setObjectName(QStringLiteral("checaApelidoMesmoNome"));
    connect(checaApelidoMesmoNome, &QCheckBox::clicked, this, [this](bool marcado) {
        // The choice is stored as a setting at once, and showEvent reads it back when the next
        // dialog opens.
        funcaoAtualizaConfig(marcado ? QStringLiteral("true") : QStringLiteral("false"),
            QStringLiteral("formModuloClientesCadastroMesmoNome"));
        aplicarMesmoNome();
    });
    edNacionalidade = novaLista(p, "edNacionalidade", {QStringLiteral("BRASILEIRA")}, true);
    edNaturalidade = novoCampo(p, "edNaturalidade", 100);
    foto = new QLabel(p);
    foto->setObjectName(QStringLiteral("foto"));
    // The picture area has a fixed size; loaded pictures are scaled into it keeping their aspect
    // ratio.
    foto->setFixedSize(160, 120);
    foto->setAlignment(Qt::AlignCenter);
    foto->setFrameShape(QFrame::StyledPanel);
    foto->setCursor(Qt::PointingHandCursor);
    foto->setText(QStringLiteral("(sem foto)"));

    auto* g = new QGridLayout(p);
    GradeCampos campos(p, g);
    const auto add = [&campos](const char* rotulo, QWidget* w, int colunas = 1) { campos.add(rotulo, w, colunas); };
    add("Código", ed_codigo);
    add("Nome / Razão Social", ed_nome, 3);
    add("Apelido / Nome Fantasia", ed_fantasia, 2);
    add("Sexo", ed_sexo);
    add("Estado Civil", ed_civil);
    // Label1 shares the document's cell, so the duplicate mark shows beside the digits.
    add("CPF/CNPJ", ladoALado(p, ed_doc_fin, Label1), 2);
    add("ID/IE", ed_doc_id);
    add("Dt. Nascimento", ed_nascimento);
    add("Telefone", ed_telefone);
    add("Celular", ed_celular);
    add("Fax/outros", ed_fax);
    add("E-mail", ed_email, 2);
    add("Grupo/Categoria", ladoALado(p, ed_grupo, Image1), 2);
    add("Tipo de Casa", ed_casa);
    add("Profissão", ed_profissao, 2);
    add("Empresa", ed_empresa, 2);
    add("Salário", ed_salario);
    add("Limite de Crédito", ed_limite);
    // Limite de Crédito already sits in column 0, so street (3), number and complement end that
    // line at six, and district, CEP, city and state fill the next one.
    gradeEndereco(campos, 3, "Município", 1);
    add("Nome do pai", ed_nome_pai, 3);
    add("Nome da mãe", ed_nome_mae, 3);
    add("Conjugue (Esposa/Esposo)", ed_conjugue, 3);
    add("Nacionalidade", edNacionalidade);
    add("Naturalidade (Município / UF)", edNaturalidade, 2);
    add("Dt. Cadastro", ed_data_cadastro);
    add("Dt. Alteração", ed_data_alteracao);
    // The two date fields end the line short of six columns, so the break is forced and Status
    // starts a fresh line.
    campos.novaLinha();
    add("Status", ladoALado(p, checaativo, checaApelidoMesmoNome), 3);
    // campos.linha() is the Status line. The caption goes to its right, and the picture in column
    // 6 spans that line and the two above it.
    g->addWidget(new QLabel(QStringLiteral("Foto do Cliente (Clique p/ Alterar)"), p), campos.linha(), 3, 1, 3);
    g->addWidget(foto, campos.linha() - 2, 6, 3, 1);
}

// Rebuilds the list from qClientesGrupo's rows, each name carrying its CLI_GRUPO_ID as data, after
// a blank first item with null data that stands for no group. The previous choice is looked up by
// id; if it is gone, findData gives -1 and max(0, …) falls back to the blank item.
void TformModuloClientesCadastro::carregarGrupos()
{
    Dataset* grupos = formBanco()->qClientesGrupo;
    const QVariant atual = ed_grupo->currentData();
    ed_grupo->clear();
    ed_grupo->addItem(QString(), QVariant());
    for (int i = 0; i < grupos->quantidade(); ++i)
        ed_grupo->addItem(grupos->valor(i, QStringLiteral("CLI_GRUPO_NOME")).toString(),
            grupos->valor(i, QStringLiteral("CLI_GRUPO_ID")));
    ed_grupo->setCurrentIndex(std::max(0, ed_grupo->findData(atual)));
}

// CLI_NOME and CLI_APELIDO are bound here for display and checks; copiarParaRegistro then
// overwrites them with the trimmed name and the derived nickname.
static QList<LigacaoCampo> ligacoes(TformModuloClientesCadastro* f)
{
    using T = TipoCampo;
    return {{f->ed_nome, "CLI_NOME"}, {f->ed_fantasia, "CLI_APELIDO"}, {f->ed_doc_id, "CLI_DOC_ID"},
        {f->ed_nascimento, "CLI_NASCIMENTO", T::Data}, {f->ed_empresa, "CLI_EMPRESA"},
        {f->ed_salario, "CLI_SALARIO", T::Dinheiro}, {f->ed_limite, "CLI_LIMITE", T::Dinheiro},
        {f->ed_nome_pai, "CLI_PAI"}, {f->ed_nome_mae, "CLI_MAE"}, {f->ed_conjugue, "CLI_CONJUGUE"},
        {f->edNaturalidade, "CLI_NATURALIDADE"}};
}

void TformModuloClientesCadastro::mostrarRegistro()
{
    // m_carregando silences the focus handlers and the block warning while the edits are filled.
    m_carregando = true;
    Dataset* c = m_clientes;
    const QVariant cod = c->valor(QStringLiteral("CLI_CODIGO"));
    // The code is shown padded to five digits, so 42 shows as 00042; a null code, for a row not
    // yet saved, shows empty.
    ed_codigo->setText(cod.isNull() ? QString() : QStringLiteral("%1").arg(cod.toInt(), 5, 10, QLatin1Char('0')));
    mostrarCampos(*c, ligacoes(this));
    mostrarContato(*c, "CLI");
    ed_doc_fin->setText(c->texto(QStringLiteral("CLI_DOC_FIN")));
    // An editable list takes the stored text as typed, even when it is not among the items. A
    // fixed list selects the matching item, or none (-1) when the text is missing.
    auto escolher = [](QComboBox* cb, const QString& t) {
        const int i = cb->findText(t);
        if (cb->isEditable())
            cb->setCurrentText(t);
        else
            cb->setCurrentIndex(i);
    };
    escolher(ed_sexo, c->texto(QStringLiteral("CLI_SEXO")));
    escolher(ed_civil, c->texto(QStringLiteral("CLI_CIVIL")));
    escolher(ed_casa, c->texto(QStringLiteral("CLI_CASA")));
    escolher(ed_profissao, c->texto(QStringLiteral("CLI_PROFISSAO")));
    escolher(edNacionalidade, c->texto(QStringLiteral("CLI_NACIONALIDADE")));
    // A group id that is not in the list falls back to the blank item.
    ed_grupo->setCurrentIndex(std::max(0, ed_grupo->findData(c->valor(QStringLiteral("CLI_GRUPO")))));
    const QVariant cad = c->valor(QStringLiteral("CLI_CADASTRO")), alt = c->valor(QStringLiteral("CLI_ALTERACAO"));
    ed_data_cadastro->setText(cad.toDate().toString(QStringLiteral("dd/MM/yyyy")));
    ed_data_alteracao->setText(alt.toDate().toString(QStringLiteral("dd/MM/yyyy")));
    // The box is checked only when CLI_STATUS is 0; NULL or any other value leaves it clear. The
    // save writes 0 for checked and 1 otherwise.
    checaativo->setChecked(!c->nulo(QStringLiteral("CLI_STATUS")) && c->valor(QStringLiteral("CLI_STATUS")).toInt() == 0);
    ed_obs->setPlainText(c->texto(QStringLiteral("CLI_OBS")));
    m_foto = c->valor(QStringLiteral("CLI_FOTO")).toByteArray();
    // With this false, a save leaves CLI_FOTO untouched.
    m_fotoAlterada = false;
    QPixmap px;
    // Bytes that do not load as an image show the placeholder text, just as an empty picture does.
    if (!m_foto.isEmpty() && px.loadFromData(m_foto))
        foto->setPixmap(px.scaled(foto->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    else
        foto->setText(QStringLiteral("(sem foto)"));
    m_carregando = false;
}

// The generic copy runs first. The columns that need more than the edit's text follow, so CLI_NOME
// and CLI_APELIDO end up holding the values set below.
void TformModuloClientesCadastro::copiarParaRegistro()
{
    Dataset* c = m_clientes;
    copiarCampos(*c, ligacoes(this));
    copiarContato(*c, "CLI");
    c->setValor(QStringLiteral("CLI_NOME"), ed_nome->text().trimmed());
    // The nickname goes through apelidoDoNome, and an empty result is stored as NULL.
    c->setValor(QStringLiteral("CLI_APELIDO"), textoOuNulo(apelidoDoNome(ed_fantasia->text().trimmed())));
    c->setValor(QStringLiteral("CLI_DOC_FIN"), textoOuNulo(m_documento->digitos()));
    c->setValor(QStringLiteral("CLI_SEXO"), textoOuNulo(ed_sexo->currentText()));
    c->setValor(QStringLiteral("CLI_CIVIL"), textoOuNulo(ed_civil->currentText()));
    // The editable lists are upper-cased here because text typed into them does not pass through
    // maiusculas.
    c->setValor(QStringLiteral("CLI_CASA"), textoOuNulo(ed_casa->currentText().toUpper()));
    c->setValor(QStringLiteral("CLI_PROFISSAO"), textoOuNulo(ed_profissao->currentText().toUpper().left(110)));
    c->setValor(QStringLiteral("CLI_NACIONALIDADE"), textoOuNulo(edNacionalidade->currentText().toUpper()));
    // The blank first item stores its null data as no group.
    c->setValor(QStringLiteral("CLI_GRUPO"), ed_grupo->currentData());
    c->setValor(QStringLiteral("CLI_STATUS"), checaativo->isChecked() ? 0 : 1);
    c->setValor(QStringLiteral("CLI_OBS"), textoOuNulo(ed_obs->toPlainText()));
    // The picture is written only when a new one was chosen, so an untouched record keeps its
    // bytes.
    if (m_fotoAlterada)
        c->setValor(QStringLiteral("CLI_FOTO"), m_foto);
}

void TformModuloClientesCadastro::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The setup runs on the first show only; showing the dialog again keeps its current state.
    if (m_mostrado)
        return;
    m_mostrado = true;
    setWindowTitle(QStringLiteral(".:: ") + programa().nomeExibicao + QStringLiteral(" :: Cadastro de ") + TituloTabela
        + QStringLiteral(" ::."));
    // The groups are loaded before the row, so that mostrarRegistro can find the client's group by
    // id.
    carregarGrupos();
    mostrarRegistro();
    ed_nome->setFocus();
    // The stored "same name" setting only checks the box. aplicarMesmoNome runs either way, so the
    // nickname field is painted to match.
    if (funcaoPegaConfig(QStringLiteral("formModuloClientesCadastroMesmoNome")) == QStringLiteral("true"))
        checaApelidoMesmoNome->setChecked(true);
    aplicarMesmoNome();
    m_documento->sair(false);
}

void TformModuloClientesCadastro::aplicarMesmoNome() { ::aplicarMesmoNome(checaApelidoMesmoNome, ed_fantasia); }

void TformModuloClientesCadastro::sairDoNome()
{
    const QString nome = ed_nome->text().trimmed();
    // Only a warning: the save goes on as usual.
    if (m_clientes->nulo(QStringLiteral("CLI_CODIGO")))
        avisarNomeRepetido(tabelaCadastroClientes(), nome, legenda());
    // The warning does not skip the nickname copy.
    if (checaApelidoMesmoNome->isChecked())
        ed_fantasia->setText(apelidoDoNome(nome));
}

void TformModuloClientesCadastro::entrouNoCampo(QWidget* w)
{
    // The address fields are tried first under the key formClientesCadastro. The client's own
    // defaults follow, each one only when its field is empty.
    if (entrouNoEndereco(w, QStringLiteral("formClientesCadastro")))
        return;
    if (w == ed_fantasia && ed_fantasia->text().isEmpty()) {
        // The suggestion comes from the typed name through apelidoDoNome and is then selected, so
        // typing replaces it.
        ed_fantasia->setText(apelidoDoNome(sugestaoFantasia(ed_nome->text())));
        QTimer::singleShot(0, ed_fantasia, [this] { ed_fantasia->selectAll(); });
    } else if (w == ed_grupo && ed_grupo->currentIndex() <= 0) {
        const QString v = funcaoPegaConfigPesquisa(QStringLiteral("formClientesCadastro_GRUPO"));
        bool ok = false;
        // The setting must read as an integer that matches an id in the list; otherwise the blank
        // group stays. Example: "7" picks group 7 when it is listed, and "abc" picks nothing.
        const int g = v.toInt(&ok);
        if (ok && ed_grupo->findData(g) >= 0)
            ed_grupo->setCurrentIndex(ed_grupo->findData(g));
    } else if (w == ed_casa && ed_casa->currentText().isEmpty()) {
        ed_casa->setCurrentText(funcaoPegaConfigPesquisa(QStringLiteral("formClientesCadastro_CASA")));
    } else if (w == ed_salario) {
        preencherPadrao(ed_salario, QStringLiteral("formClientesCadastro_SALARIO"));
    } else if (w == ed_limite && ed_limite->text().trimmed().isEmpty()) {
        // The limit comes from limiteCredito, given the typed salary (zero when it cannot be read)
        // and the setting. When it gives no value, the field stays empty.
        const std::optional<Dinheiro> salario = Dinheiro::digitado(ed_salario->text());
        const std::optional<Dinheiro> limite = limiteCredito(salario.value_or(Dinheiro()),
            funcaoPegaConfigPesquisa(QStringLiteral("formClientesCadastro_LIMITE")));
        if (limite)
            ed_limite->setText(limite->texto());
        QTimer::singleShot(0, ed_limite, [this] { ed_limite->selectAll(); });
    }
}

bool TformModuloClientesCadastro::eventFilter(QObject* o, QEvent* e)
{
    // FocusIn on any watched widget goes to entrouNoCampo, where widgets without a rule fall
    // through. FocusOut on the name runs the name checks, and on the nickname it repaints the
    // field. A release on the picture opens the chooser. The event is always passed on to the base
    // filter.
    if (e->type() == QEvent::FocusIn && !m_carregando)
        entrouNoCampo(static_cast<QWidget*>(o));
    else if (e->type() == QEvent::FocusOut && o == ed_nome && !m_carregando)
        sairDoNome();
    else if (e->type() == QEvent::FocusOut && o == ed_fantasia)
        aplicarMesmoNome();
    else if (o == foto && e->type() == QEvent::MouseButtonRelease)
        escolherFoto();
    return QDialog::eventFilter(o, e);
}

void TformModuloClientesCadastro::abrirGrupos()
{
    TformModuloClientesGrupos grupos(false, this);
    const bool escolhido = grupos.exec() == QDialog::Accepted;
    Dataset* g = formBanco()->qClientesGrupo;
    // Only a group picked with "Sim" becomes the client's; Esc or "Não" keep the one it had.
    const QVariant id = escolhido && !g->vazio() ? g->valor(QStringLiteral("CLI_GRUPO_ID")) : QVariant();
    const ConsultaSql porNome = consultaGruposPorNome();
    g->setSql(porNome.sql, porNome.parametros);
    g->abrir();
    carregarGrupos();
    // Without a pick, the previous choice survives through carregarGrupos' own lookup by id.
    if (escolhido && id.isValid())
        ed_grupo->setCurrentIndex(std::max(0, ed_grupo->findData(id)));
}

void TformModuloClientesCadastro::escolherFoto()
{
    // Only a successful pick replaces m_foto and marks it as changed; a cancel or an error leaves
    // both as they were.
    if (const auto jpeg = ::escolherFoto(QStringLiteral("Foto do Cliente"), legenda(), QStringLiteral("Erro ao carregar a foto."), foto)) {
        m_foto = *jpeg;
        m_fotoAlterada = true;
    }
}

bool TformModuloClientesCadastro::validarAntesDeGravar()
{
    // The checks run in order: a name, readable dates and amounts, texts that fit, then the
    // document. The edits are copied into the row before the document check, so a refused document
    // leaves the row updated but not written.
    if (ed_nome->text().trimmed().isEmpty()) {
        mensagem(Icone::Aviso, legenda(), QStringLiteral("Informe ao menos o campo \"Nome / Razão Social\"."));
        paginas->setCurrentIndex(0);
        ed_nome->setFocus();
        return false;
    }
    if (!camposDigitadosValidos(ligacoes(this), legenda())
        || !textosCabemOuAvisar(camposDeTexto(this), legenda()))
        return false;
    // The document edit is set back to bare digits before the copy.
    ed_doc_fin->setText(m_documento->digitos());
    copiarParaRegistro();
    // The first page is shown because the document field sits there, and documentoPodeSerGravado
    // may put the focus on it.
    paginas->setCurrentIndex(0);
    return documentoPodeSerGravado(tabelaCadastroClientes(), m_documento->digitos(),
        m_clientes->valor(QStringLiteral("CLI_CODIGO")).toInt(), ed_doc_fin, legenda());
}

bool TformModuloClientesCadastro::gravar(const QString& primeiraLinhaErro)
{
    // CLI_ALTERACAO gets today's date, then the row's own gravar is passed to salvarCliente as a
    // callback. The group id goes with it, or none when CLI_GRUPO is null. A failed write fills
    // the error from ultimoErro for the message.
    m_clientes->setValor(QStringLiteral("CLI_ALTERACAO"), QDate::currentDate());
    const QVariant grupo = m_clientes->valor(QStringLiteral("CLI_GRUPO"));
    QString erro;
    const bool ok = salvarCliente([this](QString* e) {
            if (m_clientes->gravar())
                return true;
            *e = m_clientes->ultimoErro();
            return false;
        },
        grupo.isNull() ? std::nullopt : std::optional<int>(grupo.toInt()), &erro);
    if (!ok) {
        mensagem(Icone::Erro, legenda(), textoErroTecnico(primeiraLinhaErro, erro, true));
        return false;
    }
    // The success notice is shown only when the platform offers notifications.
    if (plataforma().notificacoes)
        plataforma().notificacoes->exibir(this, QStringLiteral("success"), m_clientes->texto(QStringLiteral("CLI_NOME")), 100,
            350, QStringLiteral("Dados do ") + TituloTabela + QStringLiteral(" atualizado com sucesso!"));
    return true;
}

void TformModuloClientesCadastro::SalvarCadastro()
{
    if (!validarAntesDeGravar())
        return;
    if (!gravar(QStringLiteral("Erro ao salvar cadastro.")))
        return;
    // fechar is set after the save so that done() does not cancel the row.
    fechar = true;
    accept();
}

void TformModuloClientesCadastro::SalvarNovo()
{
    // Saves, then inserts a fresh row and shows it, and goes back to the name; the dialog stays
    // open.
    if (!bntSalvarNovo->isVisible() || !validarAntesDeGravar())
        return;
    // With "same name" checked and no nickname stored, the name becomes the nickname before the
    // save.
    if (checaApelidoMesmoNome->isChecked() && m_clientes->nulo(QStringLiteral("CLI_APELIDO")))
        m_clientes->setValor(QStringLiteral("CLI_APELIDO"), apelidoDoNome(m_clientes->texto(QStringLiteral("CLI_NOME"))));
    // A failed save keeps the record on screen, as typed.
    if (!gravar(QStringLiteral("Erro ao salvar cadastro")))
        return;
    ed_nome->setFocus();
    // When the insert fails, an empty ultimoErro is replaced by a text saying the previous record
    // was not written.
    if (!m_clientes->inserir()) {
        mensagem(Icone::Erro, legenda(),
            textoErroTecnico(QStringLiteral("Erro ao incluir novo ") + TituloTabela + QLatin1Char('.'),
                m_clientes->ultimoErro().isEmpty() ? QStringLiteral("O registro anterior não foi gravado.")
                                                   : m_clientes->ultimoErro(),
                true));
        return;
    }
    // Both dates get today's date, and the time part of agora is dropped.
    const QDateTime agora = QDateTime::currentDateTime();
    m_clientes->setValor(QStringLiteral("CLI_CADASTRO"), agora.date());
    m_clientes->setValor(QStringLiteral("CLI_ALTERACAO"), agora.date());
    m_clientes->setValor(QStringLiteral("CLI_NACIONALIDADE"), QStringLiteral("BRASILEIRA"));
    mostrarRegistro();
    m_documento->sair(false);
    paginas->setCurrentIndex(0);
    ed_nome->setFocus();
}

void TformModuloClientesCadastro::Cancelar()
{
    // The "no changes" notice is shown whatever was typed; then the row is cancelled and the
    // dialog rejected.
    if (plataforma().notificacoes)
        plataforma().notificacoes->exibir(this, QStringLiteral("warning"), QStringLiteral("Sem alterações"), 100, 350,
            QStringLiteral("Nenhuma alteração realizada na tela de ") + TituloTabela + QLatin1Char('!'));
    m_clientes->cancelar();
    fechar = true;
    reject();
}

void TformModuloClientesCadastro::keyPressEvent(QKeyEvent* e)
{
    // Esc cancels without the notice. F5 and F6 first move the focus to their button, so the field
    // being left gets its focus-out handling, such as the name checks, before the save. F6 does
    // nothing while its button is hidden.
    switch (e->key()) {
    case Qt::Key_Escape:
        m_clientes->cancelar();
        fechar = true;
        reject();
        return;
    case Qt::Key_F5:
        bntSalvarCadastro->setFocus();
        SalvarCadastro();
        return;
    case Qt::Key_F6:
        if (bntSalvarNovo->isVisible()) {
            bntSalvarNovo->setFocus();
            SalvarNovo();
        }
        return;
    default:
        QDialog::keyPressEvent(e);
    }
}

void TformModuloClientesCadastro::done(int r)
{
    // Every close passes here. Unless a save or a cancel already set fechar, the row is cancelled,
    // for example when the window is closed some other way.
    if (!fechar)
        m_clientes->cancelar();
    QDialog::done(r);
}

TformModuloClientesCadastro::~TformModuloClientesCadastro()
{
    desligarFilhos(this);
}
