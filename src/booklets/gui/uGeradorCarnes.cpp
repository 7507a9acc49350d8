/*
 * Builds the booklet form, fills it from the generator's store and the saved settings, and turns
 * it into stored instalments and a printed document. montar must run before carregar, because
 * carregar fills and connects the widgets that montar creates. m_pagador is the shared state:
 * carregar seeds it from the store's first payer, sairDoNome fills the fields from an active
 * client, and lerPagador copies the fields back just before confirmar stores them. The INI section
 * keeps two indexes: the interval is written on each change made after loading, and the model only
 * when the dialog closes through done.
 */
#include "booklets/gui/uGeradorCarnes.h"

#include "base/funcaoConfigINI.h"
#include "booklets/Carnes.h"
#include "booklets/gui/uGeradorCarnesEditar.h"
#include "documents/gui/AbrirRelatorios.h"
#include "platform/Plataforma.h"
#include "registries/Clientes.h"
#include "registries/funcaoSoNumeros.h"
#include "widgets/AoSairDoCombo.h"
#include "widgets/CampoData.h"
#include "widgets/CampoDocumento.h"
#include "widgets/DesligarFilhos.h"
#include "widgets/FiltroTeclaMoeda.h"
#include "widgets/funcaoCamposPadrao.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStringListModel>
#include <QVBoxLayout>

namespace {
// Caption of each message box this form shows; it is also handed to the document field helper.
const QString kMensagem = QStringLiteral("Mensagem");
// INI section holding the saved model index and interval index.
const QString kSecao = QStringLiteral("Carnes");
// The button's normal caption, put back after the wait caption that confirmar shows.
const QString kConfirmar = QStringLiteral("CONFIRMAR E IMPRIMIR");

// A named line edit; a maximo of zero or less keeps Qt's default maximum length instead of setting
// one.
QLineEdit* campo(QWidget* pai, const char* nome, int maximo)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    if (maximo > 0)
        e->setMaxLength(maximo);
    return e;
}

// A caption above its control, as the form lays them out.
QLabel* rotulo(QGridLayout* g, int linha, int coluna, const QString& texto, QWidget* controle, int colunas = 1)
{
    // The caption goes on row linha and the control on row linha + 1, both spanning colunas
    // columns. For example, rotulo(gc, 0, 0, ..., 3) puts the name caption on row 0 and the combo
    // on row 1 across columns 0 to 2. The caption shares the control's parent, so it sits in the
    // same group box.
    auto* r = new QLabel(texto, controle->parentWidget());
    r->setBuddy(controle);
    g->addWidget(r, linha, coluna, 1, colunas);
    g->addWidget(controle, linha + 1, coluna, 1, colunas);
    return r;
}
} // namespace

// The window is built first, then loaded with data; the reverse order would dereference the still
// null widget pointers.
TformGeradorCarnes::TformGeradorCarnes(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("formGeradorCarnes"));
    setWindowTitle(QStringLiteral(".:: Carnês, Promissórias e Duplicatas ::."));
    montar();
    carregar();
}

TformGeradorCarnes::~TformGeradorCarnes() { desligarFilhos(this); }

void TformGeradorCarnes::montar()
{
    auto* l = new QVBoxLayout(this);

    auto* gCliente = new QGroupBox(QStringLiteral("DADOS DO CLIENTE"), this);
    auto* gc = new QGridLayout(gCliente);
    ed_nome = new QComboBox(gCliente);
    ed_nome->setObjectName(QStringLiteral("ed_nome"));
    ed_nome->setMinimumWidth(420);
    rotulo(gc, 0, 0, QStringLiteral("Nome do Cliente"), ed_nome, 3);
    ed_doc_fin = campo(gCliente, "ed_doc_fin", 38);
    ed_doc_fin->setMinimumWidth(150);
    rotulo(gc, 0, 3, QStringLiteral("CPF ou CNPJ"), ed_doc_fin);
    // No caption: it goes in row 1, column 4, right of the document field, and is passed to
    // m_documento below.
    lbDocFin = new QLabel(gCliente);
    lbDocFin->setObjectName(QStringLiteral("lbDocFin"));
    gc->addWidget(lbDocFin, 1, 4);
    ed_logradouro = campo(gCliente, "ed_logradouro", 200);
    rotulo(gc, 2, 0, QStringLiteral("Logradouro"), ed_logradouro, 3);
    ed_numero = campo(gCliente, "ed_numero", 30);
    rotulo(gc, 2, 3, QStringLiteral("Número"), ed_numero);
    ed_complemento = campo(gCliente, "ed_complemento", 50);
    rotulo(gc, 2, 4, QStringLiteral("Complemento"), ed_complemento);
    ed_bairro = campo(gCliente, "ed_bairro", 200);
    rotulo(gc, 4, 0, QStringLiteral("Bairro"), ed_bairro);
    // Nine characters leaves room for a CEP written with its hyphen, such as 12345-678.
    ed_cep = campo(gCliente, "ed_cep", 9);
    rotulo(gc, 4, 1, QStringLiteral("CEP"), ed_cep);
    ed_cidade = campo(gCliente, "ed_cidade", 200);
    rotulo(gc, 4, 2, QStringLiteral("Cidade"), ed_cidade, 2);
    ed_estado = new QComboBox(gCliente);
    ed_estado->setObjectName(QStringLiteral("ed_estado"));
    ed_estado->addItems(estadosBrasil());
    // No state is selected until carregar or a chosen client supplies one.
    ed_estado->setCurrentIndex(-1);
    lbEstado = rotulo(gc, 4, 4, QStringLiteral("Estado"), ed_estado);
    lbEstado->setObjectName(QStringLiteral("lbEstado"));
    lbEstado->setCursor(Qt::PointingHandCursor);
    lbEstado->setToolTip(QStringLiteral("Clique para ver os nomes dos estados"));
    // Lets eventFilter turn a click on this caption into the list of state names.
    lbEstado->installEventFilter(this);
    // Columns 0 and 2 take the extra width, so the street and city fields grow with the window.
    gc->setColumnStretch(0, 2);
    gc->setColumnStretch(2, 2);
    l->addWidget(gCliente);

    auto* linha = new QHBoxLayout;
    auto* gCarne = new QGroupBox(QStringLiteral("INFORMAÇÕES DO CARNÊ"), this);
    auto* gi = new QGridLayout(gCarne);
    ed_documento = campo(gCarne, "ed_documento", 25);
    rotulo(gi, 0, 0, QStringLiteral("Documento (NF)"), ed_documento);
    ed_parcelas = campo(gCarne, "ed_parcelas", 4);
    // Digits only, and an empty text is accepted; with at most 4 characters the count stays within
    // 0 to 9999.
    ed_parcelas->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), ed_parcelas));
    rotulo(gi, 0, 1, QStringLiteral("Qtd. de Parcelas"), ed_parcelas);
    ed_valor_total = campo(gCarne, "ed_valor_total", 18);
    instalarFiltroMoeda(ed_valor_total);
    rotulo(gi, 2, 0, QStringLiteral("Valor Total"), ed_valor_total);
    // Zero means no length limit is set. The field is read-only and skipped by focus, so only
    // atualizarValorParcela writes it.
    ed_valor_parcela = campo(gCarne, "ed_valor_parcela", 0);
    ed_valor_parcela->setReadOnly(true);
    ed_valor_parcela->setFocusPolicy(Qt::NoFocus);
    rotulo(gi, 2, 1, QStringLiteral("Valor da Parcela"), ed_valor_parcela);
    vencimento = novoCampoData(gCarne, "vencimento");
    rotulo(gi, 4, 0, QStringLiteral("1° Vencimento"), vencimento);
    Intervalo = new QComboBox(gCarne);
    Intervalo->setObjectName(QStringLiteral("Intervalo"));
    // The item order is the value used: confirmar casts the index to the Intervalo enum, and the
    // index is what the INI stores.
    Intervalo->addItems({QStringLiteral("Anual"), QStringLiteral("Semestral"), QStringLiteral("Trimestral"),
        QStringLiteral("Bimestral"), QStringLiteral("Mensal"), QStringLiteral("Quinzenal"), QStringLiteral("Semanal")});
    // Index 4, "Mensal", is the default when nothing has been saved.
    Intervalo->setCurrentIndex(4);
    rotulo(gi, 4, 1, QStringLiteral("Intervalo de Geração:"), Intervalo);
    linha->addWidget(gCarne, 1);

    auto* gModelo = new QGroupBox(QStringLiteral("ESCOLHA DO MODELO"), this);
    auto* gm = new QGridLayout(gModelo);
    ed_modelo = new QComboBox(gModelo);
    ed_modelo->setObjectName(QStringLiteral("ed_modelo"));
    // Index 1 is the promissory note and index 2 the duplicate. aplicarModelo and modeloCarne rely
    // on this order.
    ed_modelo->addItems({QStringLiteral("Modelo 01"), QStringLiteral("Promissória"), QStringLiteral("Duplicata")});
    rotulo(gm, 0, 0, QStringLiteral("Modelo"), ed_modelo);
    ed_av1 = campo(gModelo, "ed_av1", 200);
    lbAv1 = rotulo(gm, 2, 0, QStringLiteral("Primeiro: Avaslista 01 e CPF"), ed_av1);
    ed_av2 = campo(gModelo, "ed_av2", 200);
    lbAv2 = rotulo(gm, 4, 0, QStringLiteral("Segundo: Avaslista 02 e CPF"), ed_av2);
    ed_id = campo(gModelo, "ed_id", 50);
    lbId = rotulo(gm, 6, 0, QStringLiteral("Documentação Indentificação: IE"), ed_id);
    // The empty row 8 takes the extra height, so the fields stay at the top when the model hides
    // some of them.
    gm->setRowStretch(8, 1);
    gModelo->setMinimumWidth(300);
    linha->addWidget(gModelo, 1);
    l->addLayout(linha);

    checkEditar = new QCheckBox(QStringLiteral("Editar Antes de Imprimir?"), this);
    checkEditar->setObjectName(QStringLiteral("checkEditar"));
    l->addWidget(checkEditar);
    btnConfirmar = new QPushButton(kConfirmar, this);
    btnConfirmar->setObjectName(QStringLiteral("btnConfirmar"));
    // The button never becomes the dialog's default button, so pressing Enter in a field does not
    // confirm through QDialog.
    btnConfirmar->setAutoDefault(false);
    btnConfirmar->setMinimumHeight(40);
    l->addWidget(btnConfirmar);

    // The focus chain in reading order. Qt skips hidden widgets in it, so the guarantor and
    // identification fields are passed over when the model hides them.
    const QList<QWidget*> ordem{ed_nome, ed_doc_fin, ed_logradouro, ed_numero, ed_complemento, ed_bairro, ed_cep, ed_cidade,
        ed_estado, ed_documento, ed_parcelas, ed_valor_total, vencimento, Intervalo, ed_modelo, ed_av1, ed_av2, ed_id,
        checkEditar, btnConfirmar};
    // Each widget is linked to the next one: 20 widgets make 19 links.
    for (int i = 0; i + 1 < ordem.size(); ++i)
        setTabOrder(ordem[i], ordem[i + 1]);

    // Built only once the document field and its label exist, since it takes both.
    m_documento = new CampoDocumento(ed_doc_fin, lbDocFin, QString(), kMensagem);
    AplicarComboEditavel(ed_nome);
    AplicarEventosPadrao(this, true);

    // Both inputs recompute the instalment value, whichever one changes last.
    connect(ed_parcelas, &QLineEdit::textChanged, this, &TformGeradorCarnes::atualizarValorParcela);
    connect(ed_valor_total, &QLineEdit::textChanged, this, &TformGeradorCarnes::atualizarValorParcela);
    // A model the user picks also moves focus to its own fields. carregar applies the model
    // without this.
    connect(ed_modelo, &QComboBox::currentIndexChanged, this, [this] { aplicarModelo(true); });
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { confirmar(); });
    // Leaving the name combo fills the address from a matching active client.
    aoSairDoCombo(ed_nome, [this] { sairDoNome(); });
}

// Errors gathered here are never shown. A failed step just leaves its field empty or at its
// default.
void TformGeradorCarnes::carregar()
{
    QString erro;
    // The store is opened before it is read; the outcome is only seen through the reads that
    // follow.
    abrirGeradorDados(&erro);
    if (const auto nomes = nomesClientesAtivos(&erro))
        ed_nome->setModel(new QStringListModel(*nomes, ed_nome));
    // The first due date defaults to one month from today.
    vencimento->setDate(QDate::currentDate().addMonths(1));

    // The first payer row is reused; what identifies the last payer is cleared, the city, state
    // and identification stay for the next booklet.
    if (const auto p = primeiroPagadorGerador(&erro))
        m_pagador = *p;
    m_pagador.nome.clear();
    m_pagador.docFin.clear();
    m_pagador.logradouro.clear();
    m_pagador.numero.clear();
    m_pagador.complemento.clear();
    m_pagador.bairro.clear();
    m_pagador.cep.clear();
    m_pagador.av1.clear();
    m_pagador.av2.clear();
    ed_nome->setEditText(QString());
    ed_cidade->setText(m_pagador.cidade);
    // findText gives -1 when the stored state is not in the list, which leaves no state selected.
    ed_estado->setCurrentIndex(ed_estado->findText(m_pagador.estado));
    ed_id->setText(m_pagador.docId);

    ed_documento->clear();
    // "0" placeholders. atualizarValorParcela ignores a literal "0", so the instalment value keeps
    // its own "0".
    ed_parcelas->setText(QStringLiteral("0"));
    ed_valor_total->setText(QStringLiteral("0"));
    ed_valor_parcela->setText(QStringLiteral("0"));

    bool ok = false;
    // The saved model is used only when it parses and falls within the combo's items. Signals are
    // blocked so that restoring it does not run aplicarModelo(true) and move the focus.
    const int modelo = funcaoConfigINILer(kSecao, QStringLiteral("modelo_selecionado"), configIni()).toInt(&ok);
    if (ok && modelo >= 0 && modelo < ed_modelo->count()) {
        const QSignalBlocker b(ed_modelo);
        ed_modelo->setCurrentIndex(modelo);
    }
    const int intervalo = funcaoConfigINILer(kSecao, QStringLiteral("Intervalo"), configIni()).toInt(&ok);
    // The index is set before the saving connection below exists, so restoring a value does not
    // write it back.
    if (ok && intervalo >= 0 && intervalo < Intervalo->count())
        Intervalo->setCurrentIndex(intervalo);
    // Chosen from now on, the interval is remembered at once.
    connect(Intervalo, &QComboBox::currentIndexChanged, this, [](int i) {
        funcaoConfigINIGravar(kSecao, QStringLiteral("Intervalo"), QString::number(i), configIni());
    });
    // Shows the fields of the restored model without moving focus, then starts the clerk on the
    // name.
    aplicarModelo(false);
    ed_nome->setFocus();
}

// Index 1 shows both guarantor captions and fields, index 2 the identification, and index 0 hides
// all six. Focus moves to the first field shown only when moverFoco is set.
void TformGeradorCarnes::aplicarModelo(bool moverFoco)
{
    const bool promissoria = ed_modelo->currentIndex() == 1;
    const bool duplicata = ed_modelo->currentIndex() == 2;
    for (QWidget* w : {static_cast<QWidget*>(lbAv1), static_cast<QWidget*>(ed_av1), static_cast<QWidget*>(lbAv2),
             static_cast<QWidget*>(ed_av2)})
        w->setVisible(promissoria);
    lbId->setVisible(duplicata);
    ed_id->setVisible(duplicata);
    if (!moverFoco)
        return;
    if (promissoria)
        ed_av1->setFocus();
    else if (duplicata)
        ed_id->setFocus();
    else
        ed_nome->setFocus();
}

// Nothing changes for an empty name, a failed lookup (outer empty), or a name with no active
// client (inner empty). The fields the clerk typed are then kept, and the error is dropped.
void TformGeradorCarnes::sairDoNome()
{
    const QString nome = ed_nome->currentText().trimmed();
    if (nome.isEmpty())
        return;
    QString erro;
    const auto achado = clienteAtivoComoPagador(nome, &erro);
    if (!achado || !*achado)
        return;
    const PagadorGerador& c = **achado;
    ed_logradouro->setText(c.logradouro);
    ed_numero->setText(c.numero);
    ed_complemento->setText(c.complemento);
    ed_bairro->setText(c.bairro);
    ed_cep->setText(c.cep);
    ed_cidade->setText(c.cidade);
    // The state is trimmed and upper-cased before the case-sensitive findText, so " sp" matches
    // "SP"; no match clears the selection.
    ed_estado->setCurrentIndex(ed_estado->findText(c.estado.trimmed().toUpper()));
    // The field shows bare digits while it has the focus and its printed form otherwise.
    ed_doc_fin->setText(funcaoSoNumeros(c.docFin));
    if (!ed_doc_fin->hasFocus())
        m_documento->sair(false);
}

// Recomputes only from a usable pair, and otherwise leaves the last value shown. A literal "0" or
// an empty text returns at once. A text like "00" gets past that check but gives n = 0, and the n
// <= 0 test stops it.
void TformGeradorCarnes::atualizarValorParcela()
{
    const QString q = ed_parcelas->text().trimmed();
    const QString t = ed_valor_total->text().trimmed();
    if (q.isEmpty() || t.isEmpty() || q == QStringLiteral("0") || t == QStringLiteral("0"))
        return;
    const auto total = Dinheiro::digitado(t);
    const int n = q.toInt();
    if (!total || n <= 0)
        return;
    ed_valor_parcela->setText(textoValorParcelaCarne(*total, n));
}

// Copies the form into m_pagador, including the city, state and identification that carregar kept.
// The document number is kept as digits only. The guarantor and identification fields are read
// even while their model hides them.
void TformGeradorCarnes::lerPagador()
{
    m_pagador.nome = ed_nome->currentText().trimmed();
    m_pagador.docFin = funcaoSoNumeros(ed_doc_fin->text());
    m_pagador.logradouro = ed_logradouro->text().trimmed();
    m_pagador.numero = ed_numero->text().trimmed();
    m_pagador.complemento = ed_complemento->text().trimmed();
    m_pagador.bairro = ed_bairro->text().trimmed();
    m_pagador.cep = ed_cep->text().trimmed();
    m_pagador.cidade = ed_cidade->text().trimmed();
    m_pagador.estado = ed_estado->currentText();
    m_pagador.av1 = ed_av1->text().trimmed();
    m_pagador.av2 = ed_av2->text().trimmed();
    m_pagador.docId = ed_id->text().trimmed();
}

// Focus goes to the first field that validarCarne refuses, and nothing is stored.
bool TformGeradorCarnes::confirmar()
{
    if (const auto f = validarCarne(ed_nome->currentText(), ed_parcelas->text(), ed_valor_total->text(),
            Intervalo->currentIndex())) {
        mensagem(Icone::Aviso, kMensagem, f->mensagem);
        switch (f->campo) {
        case CampoCarne::Nome: ed_nome->setFocus(); break;
        case CampoCarne::Quantidade: ed_parcelas->setFocus(); break;
        case CampoCarne::Total: ed_valor_total->setFocus(); break;
        case CampoCarne::Intervalo: Intervalo->setFocus(); break;
        }
        return false;
    }
    btnConfirmar->setText(QStringLiteral("AGUARDE SÓ UM MOMENTINHO..."));
    // Paints the wait caption right away, since the work that follows runs without returning to
    // the event loop.
    btnConfirmar->repaint();
    // Its destructor puts the normal caption back on every return path below.
    const struct Restaurar {
        QPushButton* b;
        ~Restaurar() { b->setText(kConfirmar); }
    } restaurar{btnConfirmar};

    lerPagador();
    DadosCarne d;
    d.documento = ed_documento->text().trimmed();
    d.quantidade = ed_parcelas->text().trimmed().toInt();
    d.total = *Dinheiro::digitado(ed_valor_total->text());
    d.primeiroVencimento = vencimento->date();
    // The combo index becomes the enum value directly, so the items listed in montar and the enum
    // must keep the same order.
    d.intervalo = ::Intervalo(Intervalo->currentIndex());
    QString erro;
    auto parcelas = gerarParcelasCarne(d, &erro);
    // Generate, make sure the store is open, then store. The first failure stops the chain, and
    // its erro goes into the message.
    if (!parcelas || !abrirGeradorDados(&erro) || !gravarCarne(m_pagador, *parcelas, &erro)) {
        mensagem(Icone::Erro, kMensagem,
            textoErroTecnico(QStringLiteral("Erro ao gerar parcelas, verifique suas informações."), erro, true));
        return false;
    }
    // The editor opens modally after storing, so it works on the instalments just written.
    if (checkEditar->isChecked()) {
        TformGeradorCarnesEditar editar(this);
        editar.exec();
    }
    // Put back before the document is built and shown, not only when confirmar returns.
    btnConfirmar->setText(kConfirmar);
    auto doc = documentoCarne(modeloCarne(ed_modelo->currentIndex()), &erro);
    if (!doc) {
        mensagem(Icone::Erro, kMensagem,
            textoErroTecnico(QStringLiteral("As parcelas foram geradas, mas não puderam ser impressas."), erro));
        // Still true: the instalments are stored even though printing failed.
        return true;
    }
    mostrarDocumentoRelatorio(doc, this);
    return true;
}

// Consumes only a mouse release on the state caption. Every other event goes on to QDialog.
bool TformGeradorCarnes::eventFilter(QObject* o, QEvent* e)
{
    if (o == lbEstado && e->type() == QEvent::MouseButtonRelease) {
        mensagem(Icone::Informacao, kMensagem, siglasEstados());
        return true;
    }
    return QDialog::eventFilter(o, e);
}

// Each close (accept, reject or Esc) passes through done, so the chosen model is saved whichever
// way the form closes.
void TformGeradorCarnes::done(int r)
{
    funcaoConfigINIGravar(kSecao, QStringLiteral("modelo_selecionado"), QString::number(ed_modelo->currentIndex()),
        configIni());
    QDialog::done(r);
}
