/*
 * Builds and drives the parts that every registry record dialog shares. The widget factories and
 * GradeCampos lay out labelled edits on a six-column grid and tag each edit with its caption for
 * later messages. The LigacaoCampo lists tie edits to columns. mostrarCampos fills the edits from
 * the current row, camposDigitadosValidos checks dates and amounts, and copiarCampos writes the
 * edits back, so a dialog calls them in that order around a save. The remaining helpers fill
 * defaults on focus, warn about repeated names or documents, and build the button bar.
 */
#include "registries/gui/CadastroRegistro.h"

#include "base/Dinheiro.h"
#include "db/Dataset.h"
#include "db/funcaoConfig.h"
#include "db/funcaoQuery.h"
#include "platform/Plataforma.h"
#include "registries/ConferenciaCadastro.h"
#include "registries/funcaoSoNumeros.h"
#include "widgets/EstiloEdicao.h"
#include "widgets/TextosCabem.h"
#include "widgets/funcaoCamposPadrao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

QLineEdit* novoCampo(QWidget* pai, const char* nome, int maximo, const char* mascara)
{
    // A masked edit is not put into capitals; only an edit without a mask goes through maiusculas.
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    if (maximo > 0)
        e->setMaxLength(maximo);
    if (mascara)
        e->setInputMask(QString::fromLatin1(mascara));
    else
        maiusculas(e);
    return e;
}

QLineEdit* campoSomenteLeitura(QWidget* pai, const char* nome)
{
    QLineEdit* e = novoCampo(pai, nome);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

QComboBox* novaLista(QWidget* pai, const char* nome, const QStringList& itens, bool editavel)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->setEditable(editavel);
    // The longest choice (a profession of 100 letters) does not set the field's width; the open
    // list still shows every choice whole.
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(10);
    c->addItems(itens);
    // Index -1 leaves the list showing nothing until the user or a record load chooses an item.
    c->setCurrentIndex(-1);
    if (editavel)
        c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

void GradeCampos::add(const char* rotulo, QWidget* campo, int colunas)
{
    auto* box = new QVBoxLayout;
    box->setSpacing(1);
    const QString texto = QString::fromUtf8(rotulo);
    box->addWidget(new QLabel(texto, m_pai));
    box->addWidget(campo);
    // The save's text check names the field by its caption (also the edits inside a pair).
    marcarRotulo(campo, texto);
    for (QWidget* dentro : campo->findChildren<QWidget*>())
        if (dentro->property("vvRotulo").toString().isEmpty())
            marcarRotulo(dentro, texto);
    // Each field takes `colunas` cells, and once the running column reaches six the next field
    // starts a new line. Example: widths 1, 3 and 2 fill column 0, columns 1-3 and columns 4-5,
    // and the sum of 6 then moves to the next line.
    m_grade->addLayout(box, m_linha, m_coluna, 1, colunas);
    m_coluna += colunas;
    if (m_coluna >= 6)
        novaLinha();
}

void GradeCampos::novaLinha()
{
    // On an empty line this does nothing, so a caller can force a break without leaving a blank
    // line.
    if (m_coluna == 0)
        return;
    m_coluna = 0;
    ++m_linha;
}

QWidget* ladoALado(QWidget* pai, QWidget* esquerda, QWidget* direita)
{
    auto* w = new QWidget(pai);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    // The left widget takes the spare width (stretch 1), and the right one keeps its natural size.
    h->addWidget(esquerda, 1);
    h->addWidget(direita);
    return w;
}

void emailMinusculas(QLineEdit* email)
{
    // Only textEdited is watched, so text set by code is left as it is. The cursor position is
    // saved and restored because setText puts the cursor at the end.
    QObject::connect(email, &QLineEdit::textEdited, email, [email](const QString& t) {
        if (t != t.toLower()) {
            const int pos = email->cursorPosition();
            email->setText(t.toLower());
            email->setCursorPosition(pos);
        }
    });
}

void aplicarMesmoNome(QCheckBox* mesmoNome, QLineEdit* fantasia)
{
    const bool marcado = mesmoNome->isChecked();
    fantasia->setFocusPolicy(marcado ? Qt::NoFocus : Qt::StrongFocus);
    QPalette p = fantasia->palette();
    // When checked, the base colour copies the window background. When unchecked, it goes back to
    // the resting colour. The vvCoresProprias property follows the check box.
    p.setColor(QPalette::Base, marcado ? fantasia->window()->palette().color(QPalette::Window) : corCampoRepouso());
    fantasia->setPalette(p);
    fantasia->setProperty("vvCoresProprias", marcado);
}

void preencherPadrao(QLineEdit* campo, const QString& chave)
{
    // A masked edit counts as empty when it holds no digits, because the mask's separators can
    // remain in text(). An unmasked edit counts as empty when only spaces are left. Example: a CEP
    // edit showing only its mask has no digits, so it gets the default.
    const bool mascara = !campo->inputMask().isEmpty();
    if (mascara ? !funcaoSoNumeros(campo->text()).isEmpty() : !campo->text().trimmed().isEmpty())
        return;
    const QString v = funcaoPegaConfigPesquisa(chave);
    if (!v.isEmpty())
        campo->setText(mascara ? funcaoSoNumeros(v) : v);
    // The selection is queued on the event loop, so it runs after the focus-in event that called
    // this has been handled.
    QTimer::singleShot(0, campo, [campo] { campo->selectAll(); });
}

void preencherPais(QLineEdit* campo, const QString& chave)
{
    if (!campo->text().trimmed().isEmpty())
        return;
    bool existe = false;
    const QString v = funcaoPegaConfigPesquisa(chave, &existe);
    // The fallback applies only when the setting is both empty and missing. A setting that exists
    // but is empty leaves the country blank.
    campo->setText(v.isEmpty() && !existe ? QStringLiteral("BRASIL") : v);
    QTimer::singleShot(0, campo, [campo] { campo->selectAll(); });
}

void avisarNomeRepetido(const TabelaCadastro& t, const QString& nome, const QString& legenda)
{
    // An empty name skips the look-up entirely.
    if (!nome.isEmpty() && nomeExiste(t, nome).value_or(false))
        mensagem(Icone::Aviso, legenda, QStringLiteral("AVISO: Já existe um outro cadastro com este mesmo nome."));
}

bool documentoPodeSerGravado(const TabelaCadastro& t, const QString& digitos, int codigo, QLineEdit* campo,
    const QString& legenda)
{
    // With no digits there is nothing to check, and the save proceeds.
    if (digitos.isEmpty())
        return true;
    QString erro;
    // There are three answers. No value means the check itself failed and is reported with its
    // error text. True means the document blocks the save. False means it may be saved.
    const auto impede = documentoImpedeGravacao(t, digitos, codigo, &erro);
    if (!impede) {
        mensagem(Icone::Erro, legenda, textoErroTecnico(QStringLiteral("Erro ao conferir o CPF/CNPJ."), erro, true));
        return false;
    }
    if (*impede) {
        mensagem(Icone::Aviso, legenda,
            QStringLiteral("O CPF digitado já está cadastrado.\r\rVocê pode digitar outro CPF ou Cancelar o Cadastro!"));
        campo->setFocus();
        return false;
    }
    return true;
}

QVariant textoOuNulo(const QString& t)
{
    // A blank text becomes a null QString variant rather than an invalid QVariant, so the column
    // gets a typed NULL. Example: "  " gives NULL and " ANA " gives "ANA".
    return t.trimmed().isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t.trimmed());
}

void mostrarCampos(const Dataset& d, const QList<LigacaoCampo>& campos)
{
    for (const LigacaoCampo& c : campos) {
        const QVariant v = d.valor(QString::fromLatin1(c.coluna));
        switch (c.tipo) {
        case TipoCampo::Texto:
        case TipoCampo::Digitos:
            c.edit->setText(v.toString());
            break;
        case TipoCampo::Data:
            // An invalid or null date shows as an empty edit.
            c.edit->setText(v.toDate().isValid() ? v.toDate().toString(QStringLiteral("dd/MM/yyyy")) : QString());
            break;
        case TipoCampo::Dinheiro:
            // A NULL amount shows empty; any other value is formatted through Dinheiro::doBanco.
            c.edit->setText(v.isNull() ? QString() : Dinheiro::doBanco(v).texto());
            break;
        }
    }
}

namespace {
// Brings the page that holds `campo` to the front, then the focus to it.
void focarCampo(QWidget* campo)
{
    // Walks up from the field. At each QStackedWidget parent, the child on the path becomes
    // current, through the owning QTabWidget when the stack belongs to one. This way every nested
    // page is opened before the focus is set.
    for (QWidget* w = campo; w && w->parentWidget(); w = w->parentWidget()) {
        auto* pilha = qobject_cast<QStackedWidget*>(w->parentWidget());
        if (!pilha)
            continue;
        if (auto* abas = qobject_cast<QTabWidget*>(pilha->parentWidget()))
            abas->setCurrentWidget(w);
        else
            pilha->setCurrentWidget(w);
    }
    campo->setFocus();
}
} // namespace

bool camposDigitadosValidos(const QList<LigacaoCampo>& campos, const QString& legenda)
{
    for (const LigacaoCampo& c : campos) {
        const QString t = c.edit->text();
        QString texto;
        // A date is checked only when the edit holds some digit, so an untouched mask passes as
        // empty.
        if (c.tipo == TipoCampo::Data && !funcaoSoNumeros(t).isEmpty()
            && !QDate::fromString(t, QStringLiteral("dd/MM/yyyy")).isValid())
            texto = QStringLiteral("'%1' não é uma data válida.").arg(t);
        else if (c.tipo == TipoCampo::Dinheiro && !t.trimmed().isEmpty() && !Dinheiro::digitado(t))
            texto = QStringLiteral("ATENÇÃO: Valor parece inválido.");
        if (texto.isEmpty())
            continue;
        // Only the first failing field is reported and focused, even on a hidden tab; the fields
        // after it are not checked.
        mensagem(Icone::Aviso, legenda, texto);
        focarCampo(c.edit);
        return false;
    }
    return true;
}

void copiarCampos(Dataset& d, const QList<LigacaoCampo>& campos)
{
    for (const LigacaoCampo& c : campos) {
        const QString coluna = QString::fromLatin1(c.coluna);
        const QString t = c.edit->text();
        QVariant v;
        switch (c.tipo) {
        case TipoCampo::Texto:
            v = textoOuNulo(t);
            break;
        case TipoCampo::Digitos:
            v = textoOuNulo(funcaoSoNumeros(t));
            break;
        case TipoCampo::Data: {
            const QDate data = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
            // An unreadable or empty date becomes a typed null QDate.
            v = data.isValid() ? QVariant(data) : QVariant(QMetaType(QMetaType::QDate));
            break;
        }
        case TipoCampo::Dinheiro: {
            const std::optional<Dinheiro> dinheiro = Dinheiro::digitado(t);
            // When Dinheiro::digitado gives no value, the column gets an invalid QVariant.
            v = dinheiro ? dinheiro->paraBanco() : QVariant();
            break;
        }
        }
        // The comparison skips columns whose value did not change, so a row where nothing was
        // edited gets no setValor calls.
        if (d.valor(coluna) != v)
            d.setValor(coluna, v);
    }
}

BotoesCadastro botoesCadastro(QWidget* pai, const std::function<void()>& cancelar, const std::function<void()>& salvar,
    const std::function<void()>& salvarNovo)
{
    BotoesCadastro b;
    b.cancelar = novoBotao(pai, "bntCancelar", "Cancelar");
    b.salvar = novoBotao(pai, "bntSalvarCadastro", "Salvar Cadastro [F5]");
    b.salvarNovo = novoBotao(pai, "bntSalvarNovo", "Salvar Cadastro e Cadastrar Novo [F6]");
    b.barra = new QHBoxLayout;
    b.barra->addWidget(b.cancelar);
    b.barra->addStretch();
    b.barra->addWidget(b.salvar);
    b.barra->addWidget(b.salvarNovo);
    // Each click is connected with `pai` as context, so the connection ends when the dialog is
    // destroyed.
    QObject::connect(b.cancelar, &QPushButton::clicked, pai, cancelar);
    QObject::connect(b.salvar, &QPushButton::clicked, pai, salvar);
    QObject::connect(b.salvarNovo, &QPushButton::clicked, pai, salvarNovo);
    return b;
}
