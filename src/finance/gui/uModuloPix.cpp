/*
 * Shows a Pix charge and edits the store's Pix settings. abrirPix builds the payload from the
 * saved settings with cobrancaPix. When that works, TformModuloPix shows the payload as a QR image
 * and as copyable text. TformModuloConfigPix loads the settings and previews the name and city as
 * the payload will carry them. It saves only what configPixValida accepts. ligarPix hooks a
 * payment form's combo box and F7 so that choosing PIX opens the charge for the form's current
 * value and writes the reference into an empty document field.
 */
#include "finance/gui/uModuloPix.h"

#include "finance/gui/AbrirPix.h"

#include "base/Programa.h"
#include "documents/relatorio/CodigoBarras.h"
#include "platform/Plataforma.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <memory>

namespace {
// Large enough for a phone held across the counter.
constexpr int kLadoQR = 340;
}

// The same payload string feeds the QR image, the text box and the copy button, so what the phone
// scans and what is pasted are identical.
TformModuloPix::TformModuloPix(const QString& payload, const Dinheiro& valor, const QString& txid, QWidget* pai)
    : QDialog(pai), m_payload(payload)
{
    setObjectName(QStringLiteral("formModuloPix"));
    setWindowTitle(QStringLiteral(".:: Receber com Pix ::."));
    auto* v = new QVBoxLayout(this);
    auto* titulo = new QLabel(QStringLiteral("Pix: %1").arg(valor.moeda()), this);
    titulo->setObjectName(QStringLiteral("lb_valor"));
    QFont f = titulo->font();
    f.setPointSize(20);
    f.setBold(true);
    titulo->setFont(f);
    titulo->setAlignment(Qt::AlignCenter);
    v->addWidget(titulo);
    imagemQR = new QLabel(this);
    imagemQR->setObjectName(QStringLiteral("imagemQR"));
    imagemQR->setAlignment(Qt::AlignCenter);
    // The global scope operator reaches the free function imagemQR, which the member label of the
    // same name hides inside this class.
    imagemQR->setPixmap(QPixmap::fromImage(::imagemQR(payload, kLadoQR)));
    v->addWidget(imagemQR);
    auto* ref = new QLabel(QStringLiteral("Referência: %1").arg(txid), this);
    ref->setAlignment(Qt::AlignCenter);
    v->addWidget(ref);
    v->addWidget(new QLabel(QStringLiteral("Pix copia e cola:"), this));
    copiaCola = new QPlainTextEdit(payload, this);
    copiaCola->setObjectName(QStringLiteral("copiaCola"));
    copiaCola->setReadOnly(true);
    copiaCola->setWordWrapMode(QTextOption::WrapAnywhere); // one long word: cut at the edge, not at its blanks
    QFont m = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    m.setPointSize(13);
    copiaCola->setFont(m);
    copiaCola->setFixedHeight(110);
    v->addWidget(copiaCola);
    auto* aviso = new QLabel(QStringLiteral("Confirme a operação quando o aplicativo do cliente mostrar o pagamento."), this);
    aviso->setWordWrap(true);
    v->addWidget(aviso);
    auto* h = new QHBoxLayout;
    bntCopiar = new QPushButton(QStringLiteral("Copiar"), this);
    bntCopiar->setObjectName(QStringLiteral("bntCopiar"));
    bntFechar = new QPushButton(QStringLiteral("Fechar"), this);
    bntFechar->setObjectName(QStringLiteral("bntFechar"));
    h->addStretch();
    h->addWidget(bntCopiar);
    h->addWidget(bntFechar);
    v->addLayout(h);
    // Copies m_payload itself rather than the edit's contents, so whatever is selected in the box
    // does not change what goes to the clipboard.
    connect(bntCopiar, &QPushButton::clicked, this, [this] { QApplication::clipboard()->setText(m_payload); });
    connect(bntFechar, &QPushButton::clicked, this, &QDialog::accept);
    // Enter closes the window.
    bntFechar->setDefault(true);
    // Width follows the QR side: 340 + 160 = 500 pixels, leaving margin around the image.
    setFixedWidth(kLadoQR + 160);
}

TformModuloConfigPix::TformModuloConfigPix(QWidget* pai)
    : QDialog(pai)
{
    setObjectName(QStringLiteral("formModuloConfigPix"));
    setWindowTitle(QStringLiteral(".:: Pix da Loja ::."));
    auto* form = new QFormLayout;
    ed_tipo = new QComboBox(this);
    ed_tipo->setObjectName(QStringLiteral("ed_tipo"));
    // The combo's position is converted to TipoChavePix by index when loading and in digitada(),
    // so this list must be in the enum's order.
    ed_tipo->addItems(tiposChavePix());
    ed_chave = new QLineEdit(this);
    ed_chave->setObjectName(QStringLiteral("ed_chave"));
    ed_chave->setMaxLength(77);
    ed_nome = new QLineEdit(this);
    ed_nome->setObjectName(QStringLiteral("ed_nome"));
    ed_nome->setMaxLength(100);
    ed_cidade = new QLineEdit(this);
    ed_cidade->setObjectName(QStringLiteral("ed_cidade"));
    ed_cidade->setMaxLength(100);
    lb_resultado = new QLabel(this);
    lb_resultado->setObjectName(QStringLiteral("lb_resultado"));
    form->addRow(QStringLiteral("Tipo da Chave:"), ed_tipo);
    form->addRow(QStringLiteral("Chave Pix:"), ed_chave);
    form->addRow(QStringLiteral("Nome de quem recebe:"), ed_nome);
    form->addRow(QStringLiteral("Cidade:"), ed_cidade);
    form->addRow(QStringLiteral("No QR sai:"), lb_resultado);
    auto* v = new QVBoxLayout(this);
    v->addLayout(form);
    auto* nota = new QLabel(QStringLiteral("Telefone como +55DDDNNNNNNNNN; chave aleatória como o banco a mostra. "
                                           "O nome sai com até 25 letras e a cidade com até 15, sem acentos."),
        this);
    nota->setWordWrap(true);
    v->addWidget(nota);
    auto* h = new QHBoxLayout;
    bntSalvar = new QPushButton(QStringLiteral("Salvar"), this);
    bntSalvar->setObjectName(QStringLiteral("bntSalvar"));
    bntCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    bntCancelar->setObjectName(QStringLiteral("bntCancelar"));
    h->addStretch();
    h->addWidget(bntSalvar);
    h->addWidget(bntCancelar);
    v->addLayout(h);

    // The fields are filled before the textChanged connections are made, so loading triggers no
    // preview; mostrarResultado is called once by hand instead.
    const ConfigPix c = lerConfigPix();
    ed_tipo->setCurrentIndex(int(c.tipo));
    ed_chave->setText(c.chave);
    ed_nome->setText(c.nome);
    ed_cidade->setText(c.cidade);
    mostrarResultado();
    connect(ed_nome, &QLineEdit::textChanged, this, &TformModuloConfigPix::mostrarResultado);
    connect(ed_cidade, &QLineEdit::textChanged, this, &TformModuloConfigPix::mostrarResultado);
    connect(bntSalvar, &QPushButton::clicked, this, &TformModuloConfigPix::salvar);
    connect(bntCancelar, &QPushButton::clicked, this, &QDialog::reject);
    setMinimumWidth(520);
}

// Reads the fields as typed; validation is left to configPixValida in salvar.
ConfigPix TformModuloConfigPix::digitada() const
{
    return ConfigPix{TipoChavePix(ed_tipo->currentIndex()), ed_chave->text(), ed_nome->text(), ed_cidade->text()};
}

void TformModuloConfigPix::mostrarResultado()
{
    // Cuts the name to kMaxNomePix and the city to kMaxCidadePix with reduzirTextoPix, as the
    // payload gets them; the key type and key are not previewed.
    lb_resultado->setText(reduzirTextoPix(ed_nome->text(), kMaxNomePix) + QStringLiteral(" - ")
        + reduzirTextoPix(ed_cidade->text(), kMaxCidadePix));
}

// Either failure shows its reason and keeps the dialog open for correction; the dialog is accepted
// only after gravarConfigPix succeeds, and what is saved is the value returned by configPixValida,
// not the raw input.
void TformModuloConfigPix::salvar()
{
    QString motivo;
    const auto c = configPixValida(digitada(), &motivo);
    if (!c) {
        mensagem(Icone::Aviso, programa().legendaMensagem(), motivo);
        return;
    }
    if (!gravarConfigPix(*c, &motivo)) {
        mensagem(Icone::Erro, programa().legendaMensagem(), motivo);
        return;
    }
    accept();
}

// Returns false without any window when cobrancaPix cannot build a payload, telling the clerk its
// reason. It returns true once the charge window was shown and closed, and says nothing about
// whether the customer paid.
bool abrirPix(QWidget* pai, const Dinheiro& valor, const QString& txid)
{
    QString motivo;
    const auto payload = cobrancaPix(lerConfigPix(), valor, txid, &motivo);
    if (!payload) {
        mensagem(Icone::Aviso, programa().legendaMensagem(),
            QStringLiteral("Não é possível mostrar o Pix: %1\rConfira o Pix da loja em \"Empresa...\".").arg(motivo));
        return false;
    }
    TformModuloPix janela(*payload, valor, txid, pai);
    janela.exec();
    return true;
}

// true only when the settings were saved.
bool abrirConfigPix(QWidget* pai)
{
    TformModuloConfigPix janela(pai);
    return janela.exec() == QDialog::Accepted;
}

// valor and txid are called each time the charge is requested, so they read the form's state at
// that moment; documento may be null.
void ligarPix(QWidget* janela, QComboBox* forma, std::function<Dinheiro()> valor, std::function<QString()> txid,
    QLineEdit* documento)
{
    // Shared by the lambda copies in both connections, so the guard holds whether the combo or F7
    // opened the window.
    auto aberto = std::make_shared<bool>(false);
    const auto mostrar = [forma, janela, valor, txid, documento, aberto] {
        if (*aberto)
            return; // the form's own "activated" on losing the focus to the charge window
        // A disabled combo means no payment is being taken now; the clerk is told and no charge
        // opens.
        if (!forma->isEnabled()) {
            mensagem(Icone::Aviso, programa().legendaMensagem(), QStringLiteral("Escolha primeiro receber agora, para mostrar o Pix."));
            return;
        }
        // The list item, not just its text: an edited text would be "activated" again on focus out.
        if (const int i = forma->findText(QStringLiteral("PIX")); i >= 0)
            forma->setCurrentIndex(i);
        else
            forma->setCurrentText(QStringLiteral("PIX"));
        const Dinheiro v = valor();
        // Zero or negative amounts show no charge.
        if (v <= Dinheiro()) {
            mensagem(Icone::Aviso, programa().legendaMensagem(), QStringLiteral("Não há valor a receber agora para mostrar o Pix."));
            return;
        }
        const QString ref = txid();
        *aberto = true;
        // aberto stays true during the modal exec, so a reentry from the combo or F7 returns at
        // the top; it is reset on return.
        const bool mostrado = abrirPix(janela, v, ref);
        *aberto = false;
        // The reference is written only into a blank document field or one holding just "*", so a
        // document the clerk typed is kept.
        if (mostrado && documento
            && (documento->text().trimmed().isEmpty() || documento->text() == QStringLiteral("*")))
            documento->setText(ref);
    };
    // textActivated comes from the user choosing an item, not from the setCurrentIndex above, and
    // only the text PIX opens the charge.
    QObject::connect(forma, &QComboBox::textActivated, janela, [mostrar](const QString& s) {
        if (s == QStringLiteral("PIX"))
            mostrar();
    });
    // F7 opens the charge whatever the combo shows, and selects PIX in it on the way.
    auto* f7 = new QShortcut(QKeySequence(Qt::Key_F7), janela);
    f7->setObjectName(QStringLiteral("atalhoPix"));
    QObject::connect(f7, &QShortcut::activated, janela, mostrar);
}
