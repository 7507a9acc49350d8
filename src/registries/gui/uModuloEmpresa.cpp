/*
 * Runs the company-data dialog over the shared qEmpresa dataset. The constructor lays out line
 * edits and one state combo box in a four-column grid, and records each control in m_campos with
 * its column name and a digits-only flag; that one list drives both loading and saving. On the
 * first show the dataset is reopened on the EMPRESA table and put into insert state if it is
 * empty, or edit state if not, and each control is filled from its column. Salvar gathers the
 * values, refuses a blank required column, writes empty values as null and writes the logo only if
 * it changed, then stores the row. The window closes only after Salvar succeeds or Cancelar runs,
 * because both set m_podeFechar.
 */
#include "registries/gui/uModuloEmpresa.h"

#include "base/Programa.h"
#include "db/Dataset.h"
#include "db/TformBanco.h"
#include "finance/gui/AbrirPix.h"
#include "platform/Plataforma.h"
#include "registries/gui/CadastroRegistro.h"
#include "registries/gui/EscolherFoto.h"
#include "registries/Clientes.h"
#include "registries/Empresa.h"
#include "registries/funcaoSoNumeros.h"
#include "widgets/CampoDocumento.h"
#include "widgets/funcaoCamposPadrao.h"
#include "widgets/EstiloEdicao.h"
#include "widgets/TamanhoFixo.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QHash>
#include <QPixmap>

namespace {
// Turns a column name into the label used in the required-field message; an unlisted column is
// returned unchanged, so "EMP_FAX" would be shown as "EMP_FAX".
QString nomeCampo(const QString& coluna)
{
    static const QHash<QString, QString> nomes{{QStringLiteral("EMP_NOME"), QStringLiteral("Razão Social / Nome")},
        {QStringLiteral("EMP_APELIDO"), QStringLiteral("Nome Fantasia / Apelido")},
        {QStringLiteral("EMP_DOC_FIN"), QStringLiteral("CNPJ/CPF")}, {QStringLiteral("EMP_TELEFONE"), QStringLiteral("Telefone")},
        {QStringLiteral("EMP_LOGADOURO"), QStringLiteral("Logradouro")}, {QStringLiteral("EMP_NUMERO"), QStringLiteral("Número")},
        {QStringLiteral("EMP_BAIRRO"), QStringLiteral("Bairro")}, {QStringLiteral("EMP_CEP"), QStringLiteral("CEP")},
        {QStringLiteral("EMP_CIDADE"), QStringLiteral("Cidade")}, {QStringLiteral("EMP_ESTADO"), QStringLiteral("Estado")},
        {QStringLiteral("EMP_PAIS"), QStringLiteral("País")}};
    return nomes.value(coluna, coluna);
}
} // namespace

// m_empresa is the pointer held by formBanco(), so this dialog works on the same dataset object
// that other screens use.
TformModuloEmpresa::TformModuloEmpresa(QWidget* pai) : QDialog(pai), m_empresa(formBanco()->qEmpresa)
{
    setObjectName(QStringLiteral("formModuloEmpresa"));
    auto* g = new QGridLayout;
    // The label is created before the edits because the edit lambda uses it as the caption of any
    // field given an empty rotulo (only ed_doc_fin here); CampoDocumento later writes into it.
    lb_doc_fin = new QLabel(this);
    lb_doc_fin->setObjectName(QStringLiteral("lb_doc_fin"));
    int linha = 0, coluna = 0;
    // Creates one labelled edit at grid cell (linha, coluna) spanning span columns, then advances
    // coluna and wraps to the next row once it reaches 4. For example, ed_razao_social (span 2)
    // goes to row 0, column 0; ed_nome_fantasia goes to row 0, column 2; coluna then becomes 4, so
    // the next field starts row 1. Every column except EMP_EMAIL is forced to upper case, and max
    // 0 leaves the length uncapped.
    auto edit = [&](const char* nome, const char* col, const char* rotulo, int max, int span, bool digitos = false) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(nome));
        if (max > 0)
            e->setMaxLength(max);
        if (qstrcmp(col, "EMP_EMAIL") != 0)
            maiusculas(e);
        auto* box = new QVBoxLayout;
        box->setSpacing(1);
        box->addWidget(*rotulo ? new QLabel(QString::fromUtf8(rotulo), this) : lb_doc_fin);
        box->addWidget(e);
        g->addLayout(box, linha, coluna, 1, span);
        coluna += span;
        if (coluna >= 4) {
            coluna = 0;
            ++linha;
        }
        // Registration order is creation order, and both showEvent and Salvar walk this list, so a
        // field not added here is never loaded or saved.
        m_campos << Campo{e, QString::fromLatin1(col), digitos};
        return e;
    };
    ed_razao_social = edit("ed_razao_social", "EMP_NOME", "Razão Social / Nome", 100, 2);
    ed_nome_fantasia = edit("ed_nome_fantasia", "EMP_APELIDO", "Nome Fantasia / Apelido", 50, 2);
    // The empty rotulo makes this field show lb_doc_fin as its caption. digitos=true on this field
    // and the three phone fields makes Salvar strip them; this one is taken from CampoDocumento
    // instead.
    ed_doc_fin = edit("ed_doc_fin", "EMP_DOC_FIN", "", 19, 1, true);
    DBEdit4 = edit("DBEdit4", "EMP_DOC_ID", "IE/ID", 25, 1);
    ed_telefone = edit("ed_telefone", "EMP_TELEFONE", "Telefone", 0, 1, true);
    DBEdit6 = edit("DBEdit6", "EMP_FAX", "Fax", 0, 1, true);
    DBEdit7 = edit("DBEdit7", "EMP_CELULAR", "Celular", 0, 1, true);
    ed_email = edit("ed_email", "EMP_EMAIL", "E-mail", 100, 3);
    // Addresses in lower case, as the records keep them.
    emailMinusculas(ed_email);
    ed_logadouro = edit("ed_logadouro", "EMP_LOGADOURO", "Logradouro", 100, 2);
    ed_numero = edit("ed_numero", "EMP_NUMERO", "Número", 15, 1);
    DBEdit11 = edit("DBEdit11", "EMP_COMPLEMENTO", "Complemento", 50, 1);
    ed_bairro = edit("ed_bairro", "EMP_BAIRRO", "Bairro", 100, 2);
    ed_cep = edit("ed_cep", "EMP_CEP", "CEP", 11, 1);
    ed_cidade = edit("ed_cidade", "EMP_CIDADE", "Cidade", 100, 1);
    // The combo box is placed by hand because the lambda only builds line edits. Its coluna++ has
    // no wrap check, which holds here: cidade ended row 4 at column 3, so the wrap leaves coluna
    // at 0.
    ed_estado = new QComboBox(this);
    ed_estado->setObjectName(QStringLiteral("ed_estado"));
    ed_estado->addItems(estadosBrasil());
    // Index -1 shows no state until showEvent selects the stored one. findText gives -1 for a
    // value not in the list, so an unknown stored state also shows blank.
    ed_estado->setCurrentIndex(-1);
    {
        auto* box = new QVBoxLayout;
        box->setSpacing(1);
        box->addWidget(new QLabel(QStringLiteral("Estado"), this));
        box->addWidget(ed_estado);
        g->addLayout(box, linha, coluna++, 1, 1);
        m_campos << Campo{ed_estado, QStringLiteral("EMP_ESTADO"), false};
    }
    ed_pais = edit("ed_pais", "EMP_PAIS", "País", 50, 1);
    ed_slogan = edit("ed_slogan", "EMP_SLOGAN",
        "Slogan da Empresa (Essa frase irá aparecer nos relatórios, recibos e demais documentos)", 255, 4);
    // The mask is applied after creation, and these three fields are flagged as digits, so Salvar
    // passes their text through funcaoSoNumeros instead of storing the mask characters.
    for (QLineEdit* e : {ed_telefone, DBEdit6, DBEdit7})
        e->setInputMask(QStringLiteral("(99) 999999999;_"));

    foto = new QLabel(QStringLiteral("(sem logo)"), this);
    foto->setObjectName(QStringLiteral("foto"));
    foto->setFixedSize(105, 105);
    foto->setAlignment(Qt::AlignCenter);
    foto->setFrameShape(QFrame::StyledPanel);
    foto->setCursor(Qt::PointingHandCursor);
    // The filter lets a click on the picture open the logo chooser; see eventFilter.
    foto->installEventFilter(this);
    auto* logo = new QVBoxLayout;
    logo->addWidget(new QLabel(QStringLiteral("Logo - Clique para Alterar"), this));
    logo->addWidget(foto);
    logo->addStretch();

    bntSalvar = novoBotao(this, "bntSalvar", "Salvar Cadastro");
    bntCancelar = novoBotao(this, "bntCancelar", "Cancelar");
    connect(bntSalvar, &QPushButton::clicked, this, &TformModuloEmpresa::Salvar);
    connect(bntCancelar, &QPushButton::clicked, this, &TformModuloEmpresa::Cancelar);
    auto* topo = new QHBoxLayout;
    topo->addLayout(g, 1);
    topo->addLayout(logo);
    bntPix = novoBotao(this, "bntPix", "Pix...");
    // Pix settings open in their own dialog and are not part of m_campos, so Salvar and Cancelar
    // do not touch them.
    connect(bntPix, &QPushButton::clicked, this, [this] { abrirConfigPix(this); });
    auto* barra = new QHBoxLayout;
    barra->addWidget(bntPix);
    barra->addStretch();
    barra->addWidget(bntCancelar);
    barra->addWidget(bntSalvar);
    auto* l = new QVBoxLayout(this);
    l->addLayout(topo, 1);
    l->addLayout(barra);

    // From here on, EMP_DOC_FIN is saved from m_documento->digitos(), not from the edit's raw
    // text.
    m_documento = new CampoDocumento(ed_doc_fin, lb_doc_fin, QStringLiteral("CNPJ/CPF"), QStringLiteral("Mensagem"));
    // Fixed colours: light red for the required fields, yellow for the others; Enter moves on.
    const QStringList obrigatorias = colunasObrigatoriasEmpresa();
    for (const Campo& c : m_campos) {
        // The property is set on every registered control before AplicarEventosPadrao runs below.
        c.controle->setProperty("vvCoresProprias", true);
        QPalette p = c.controle->palette();
        p.setColor(QPalette::Base, obrigatorias.contains(c.coluna) ? QColor(255, 234, 234) : QColor(255, 255, 193));
        c.controle->setPalette(p);
    }
    AplicarEventosPadrao(this, false);
    tamanhoFixoQueCabe(this, QSize(793, 359));
}

void TformModuloEmpresa::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Loading happens only on the first show. Later show events, such as a restore after
    // minimising, keep what the user has typed.
    if (m_mostrado)
        return;
    m_mostrado = true;
    setWindowTitle(QStringLiteral(".:: ") + programa().nomeExibicao + QLatin1Char(' ') + programa().versao
        + QStringLiteral(" - Dados da Empresa ::."));
    // Closing, setting the SQL and reopening makes the dataset hold the EMPRESA rows whatever
    // query it had before. An empty table leads to inserir, so the first save creates the row;
    // otherwise the current row is edited.
    m_empresa->fechar();
    m_empresa->setSql(QStringLiteral("SELECT * FROM EMPRESA"));
    m_empresa->abrir();
    if (m_empresa->vazio())
        m_empresa->inserir();
    else
        m_empresa->editar();
    // Each control is filled from its column according to its widget type: text for a line edit,
    // the matching index for the combo box.
    for (const Campo& c : m_campos) {
        const QString v = m_empresa->texto(c.coluna);
        if (auto* le = qobject_cast<QLineEdit*>(c.controle))
            le->setText(v);
        else if (auto* cb = qobject_cast<QComboBox*>(c.controle))
            cb->setCurrentIndex(cb->findText(v));
    }
    // The raw bytes are kept in m_logo even if they do not decode, and the picture is set only
    // when loadFromData succeeds; otherwise "(sem logo)" stays.
    m_logo = m_empresa->valor(QStringLiteral("EMP_IMAGEM")).toByteArray();
    QPixmap px;
    if (!m_logo.isEmpty() && px.loadFromData(m_logo))
        foto->setPixmap(px.scaled(foto->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    m_documento->sair(false);
    ed_razao_social->setFocus();
}

void TformModuloEmpresa::Salvar()
{
    // A QMap keyed by column, so the writes below run in column-name order, not in screen order.
    QMap<QString, QString> valores;
    for (const Campo& c : m_campos) {
        QString v;
        // The value is chosen in this order: the document column takes CampoDocumento's digits;
        // other digit fields go through funcaoSoNumeros; the e-mail is trimmed and lower-cased;
        // everything else is trimmed. The combo box gives its current text, which is empty when no
        // state is selected.
        if (auto* le = qobject_cast<QLineEdit*>(c.controle))
            v = c.coluna == QStringLiteral("EMP_DOC_FIN") ? m_documento->digitos()
                : c.digitos                               ? funcaoSoNumeros(le->text())
                : le == ed_email                          ? le->text().trimmed().toLower()
                                                          : le->text().trimmed();
        else if (auto* cb = qobject_cast<QComboBox*>(c.controle))
            v = cb->currentText();
        valores.insert(c.coluna, v);
    }
    // campoObrigatorioVazioEmpresa returns the missing column's name, or an empty string when
    // nothing is missing; nomeCampo turns that name into the label shown to the user.
    const QString falta = campoObrigatorioVazioEmpresa(valores);
    if (!falta.isEmpty()) {
        // A required field of blanks is missing: refused before anything is stored.
        mensagem(Icone::Erro, QStringLiteral("Mensagem"),
            textoErroTecnico(QStringLiteral("Erro ao salvar cadastro."),
                QStringLiteral("O campo \"%1\" é obrigatório.").arg(nomeCampo(falta)), true));
        return;
    }
    // An empty value is written as a null QVariant, so clearing a field stores null rather than an
    // empty string.
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        m_empresa->setValor(it.key(), it.value().isEmpty() ? QVariant() : QVariant(it.value()));
    // The image column is written only after escolherLogo has set the flag, so an unchanged logo
    // is left as stored.
    if (m_logoAlterado)
        m_empresa->setValor(QStringLiteral("EMP_IMAGEM"), m_logo);
    // When gravar fails, m_podeFechar stays false and the dialog stays open with the values still
    // set in the dataset, so the user can try again.
    if (!m_empresa->gravar()) {
        mensagem(Icone::Erro, QStringLiteral("Mensagem"),
            textoErroTecnico(QStringLiteral("Erro ao salvar cadastro."), m_empresa->ultimoErro(), true));
        return;
    }
    // Setting this flag before accept() is what lets closeEvent allow the window to close.
    m_podeFechar = true;
    mensagem(Icone::Informacao, QStringLiteral("Mensagem"), QStringLiteral("Parabéns! Seus dados foram atualizado com sucesso!"));
    accept();
}

void TformModuloEmpresa::Cancelar()
{
    // The edit is dropped now, so nothing reads the cancelled values afterwards.
    m_empresa->cancelar();
    // The dataset is reopened after the cancel, so other readers of qEmpresa see the stored row
    // again.
    m_empresa->reabrir();
    m_podeFechar = true;
    reject();
}

void TformModuloEmpresa::escolherLogo()
{
    // When escolherFoto returns no value, m_logo and m_logoAlterado stay as they were. When it
    // returns bytes, they become the logo that Salvar will write.
    if (const auto jpeg = escolherFoto(QStringLiteral("Logo da Empresa"), QStringLiteral("Mensagem"),
            QStringLiteral("Erro ao carregar o logo."), foto)) {
        m_logo = *jpeg;
        m_logoAlterado = true;
    }
}

bool TformModuloEmpresa::eventFilter(QObject* o, QEvent* e)
{
    // Only a mouse release on the picture opens the chooser. The event is still passed to
    // QDialog::eventFilter, so it is not consumed here.
    if (o == foto && e->type() == QEvent::MouseButtonRelease)
        escolherLogo();
    return QDialog::eventFilter(o, e);
}

void TformModuloEmpresa::keyPressEvent(QKeyEvent* e)
{
    // Escape is swallowed instead of reaching QDialog's default handling, and focus returns to the
    // first field, so the keyboard cannot close the dialog.
    if (e->key() == Qt::Key_Escape) {
        ed_razao_social->setFocus();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TformModuloEmpresa::closeEvent(QCloseEvent* e)
{
    // Closing from the title bar or by any other close request is ignored until Salvar or Cancelar
    // has set m_podeFechar.
    if (m_podeFechar) {
        QDialog::closeEvent(e);
        return;
    }
    e->ignore();
    ed_razao_social->setFocus();
}
