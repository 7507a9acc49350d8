/*
 * Collects the payer and receipt data, fills in the payer's address and document from the active
 * clients when the name combo is left, and keeps the amount in words in step with the value. The
 * constructor either takes preloaded Preenchido data or starts a new receipt dated today that
 * reuses the first payer row's code. The receipt number is drawn from the store unless the manual
 * box is checked. confirmar validates, saves the receipt and then opens the A4 preview of the
 * chosen model. The model choice is read from config.ini at construction and written back on every
 * close.
 */
#include "documents/gui/uModuloRecibo.h"

#include "base/funcaoConfigINI.h"
#include "booklets/ReciboA4.h"
#include "documents/funcaoMoedaExtenso.h"
#include "documents/gui/TformVisualizarRelatorio.h"
#include "platform/Plataforma.h"
#include "registries/funcaoSoNumeros.h"
#include "widgets/AoSairDoCombo.h"
#include "widgets/CampoDocumento.h"
#include "widgets/DesligarFilhos.h"
#include "widgets/funcaoCamposPadrao.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringListModel>
#include <QVBoxLayout>

namespace {
const QString kLegenda = QStringLiteral("Mensagem");

// A maximum of 0 or less leaves QLineEdit's own length limit in place.
QLineEdit* campo(QWidget* pai, const char* nome, int maximo)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    if (maximo > 0)
        e->setMaxLength(maximo);
    return e;
}
} // namespace

TformModuloRecibo::TformModuloRecibo(QWidget* parent, const std::optional<Preenchido>& dados) : QDialog(parent)
{
    setObjectName(QStringLiteral("formModuloRecibo"));
    setWindowTitle(QStringLiteral(".:: Recibo de Pagamento ::."));
    auto* l = new QVBoxLayout(this);

    auto* gPagador = new QGroupBox(QStringLiteral("Dados do Pagador"), this);
    auto* fp = new QFormLayout(gPagador);
    ed_nome = new QComboBox(gPagador);
    ed_nome->setObjectName(QStringLiteral("ed_nome"));
    ed_nome->setMinimumWidth(380);
    fp->addRow(QStringLiteral("Nome:"), ed_nome);
    auto* linhaDoc = new QHBoxLayout;
    ed_doc_fin = campo(gPagador, "ed_doc_fin", 38);
    lbDocFin = new QLabel(gPagador);
    lbDocFin->setObjectName(QStringLiteral("lbDocFin"));
    linhaDoc->addWidget(ed_doc_fin);
    linhaDoc->addWidget(lbDocFin);
    fp->addRow(QStringLiteral("CPF ou CNPJ:"), linhaDoc);
    l->addWidget(gPagador);

    auto* gRecibo = new QGroupBox(QStringLiteral("Dados do Recibo"), this);
    auto* fr = new QFormLayout(gRecibo);
    auto* linhaNum = new QHBoxLayout;
    ed_numero = campo(gRecibo, "ed_numero", 9);
    checkNumeroManual = new QCheckBox(QStringLiteral("Número Manual ?"), gRecibo);
    checkNumeroManual->setObjectName(QStringLiteral("checkNumeroManual"));
    linhaNum->addWidget(ed_numero);
    linhaNum->addWidget(checkNumeroManual);
    fr->addRow(QStringLiteral("Número:"), linhaNum);
    ed_valor = campo(gRecibo, "ed_valor", 18);
    fr->addRow(QStringLiteral("Valor:"), ed_valor);
    ed_extenso = campo(gRecibo, "ed_extenso", 510);
    ed_extenso->setReadOnly(true);
    ed_extenso->setFocusPolicy(Qt::NoFocus);
    fr->addRow(QStringLiteral("Valor por Extenso (Automático):"), ed_extenso);
    ed_data = campo(gRecibo, "ed_data", 0);
    // The mask keeps the separators in text(), so the field reads back as dd/MM/yyyy, the pattern
    // confirmar parses.
    ed_data->setInputMask(QStringLiteral("99/99/9999;_"));
    fr->addRow(QStringLiteral("Data:"), ed_data);
    ed_referente = campo(gRecibo, "ed_referente", 510);
    fr->addRow(QStringLiteral("Referente:"), ed_referente);
    ed_modelo = new QComboBox(gRecibo);
    ed_modelo->setObjectName(QStringLiteral("ed_modelo"));
    // The index, 0 or 1, is what modeloReciboA4 and the config key receive.
    ed_modelo->addItems({QStringLiteral("Modelo 01"), QStringLiteral("Modelo 02")});
    fr->addRow(QStringLiteral("Modelo:"), ed_modelo);
    l->addWidget(gRecibo);

    bntConfirmar = new QPushButton(QStringLiteral("CONFIRMAR E IMPRIMIR RECIBO"), this);
    bntConfirmar->setObjectName(QStringLiteral("bntConfirmar"));
    bntConfirmar->setAutoDefault(false);
    l->addWidget(bntConfirmar);

    // The tab chain leaves out the number and the amount in words, which take no focus while the
    // number is automatic.
    setTabOrder(ed_nome, ed_doc_fin);
    setTabOrder(ed_doc_fin, ed_valor);
    setTabOrder(ed_valor, ed_data);
    setTabOrder(ed_data, ed_referente);
    setTabOrder(ed_referente, ed_modelo);
    setTabOrder(ed_modelo, checkNumeroManual);
    setTabOrder(checkNumeroManual, bntConfirmar);

    m_documento = new CampoDocumento(ed_doc_fin, lbDocFin, QString(), kLegenda);
    AplicarComboEditavel(ed_nome);
    AplicarEventosPadrao(this, true);
    // Automatic numbering by default; numeroManualMudou makes the field editable.
    ed_numero->setReadOnly(true);
    ed_numero->setFocusPolicy(Qt::NoFocus);

    // The store, the name list and the number: failures here are not the clerk's to fix now;
    // the confirmation says what went wrong.
    QString erro;
    abrirGeradorDados(&erro);
    if (const auto nomes = nomesClientesAtivos(&erro)) {
        // The model is parented to the combo and goes with it; when the list cannot be read, the
        // combo keeps no list.
        auto* modelo = new QStringListModel(*nomes, ed_nome);
        ed_nome->setModel(modelo);
    }
    // Even with preloaded data, ed_numero is never filled from m_recibo: the manual box starts
    // unchecked, so sortearNumero below shows a freshly drawn number whenever that call succeeds.
    if (dados) {
        dadosCarregados = true;
        m_pagador = dados->pagador;
        m_recibo = dados->recibo;
    } else {
        if (const auto p = primeiroPagadorGerador(&erro))
            m_pagador.codigo = p->codigo; // the first row is reused, its contents cleared
        m_recibo.data = QDate::currentDate();
    }
    const int modelo = funcaoConfigINILer(QStringLiteral("Recibos"), QStringLiteral("modelo_selecionado"), configIni()).toInt();
    // Only 1 picks the second model; a missing or non-numeric value reads as 0 and picks the
    // first.
    ed_modelo->setCurrentIndex(modelo == 1 ? 1 : 0);

    ed_nome->setEditText(m_pagador.nome);
    // Old records keep the document with its points: read as the digits it holds.
    ed_doc_fin->setText(funcaoSoNumeros(m_pagador.docFin));
    if (!m_pagador.docFin.isEmpty())
        m_documento->sair(false);
    // A zero value leaves the field blank instead of showing a zero amount.
    if (!m_recibo.valor.zero())
        ed_valor->setText(m_recibo.valor.texto());
    ed_extenso->setText(m_recibo.extenso);
    ed_data->setText(m_recibo.data.toString(QStringLiteral("dd/MM/yyyy")));
    ed_referente->setText(m_recibo.referente);
    sortearNumero();

    // The signals are connected after the fields are filled, so those setText calls do not
    // recompute the words.
    connect(checkNumeroManual, &QCheckBox::toggled, this, &TformModuloRecibo::numeroManualMudou);
    connect(ed_valor, &QLineEdit::textChanged, this, &TformModuloRecibo::atualizarExtenso);
    connect(bntConfirmar, &QPushButton::clicked, this, [this] { confirmar(); });
    aoSairDoCombo(ed_nome, [this] { sairDoNome(); });
    ed_valor->installEventFilter(this);
    ed_nome->setFocus();
}

TformModuloRecibo::~TformModuloRecibo() { desligarFilhos(this); }

void TformModuloRecibo::sortearNumero()
{
    // In manual mode the typed number is kept.
    if (checkNumeroManual->isChecked())
        return;
    QString erro;
    if (const auto n = proximoNumeroRecibo(&erro))
        ed_numero->setText(QString::number(*n));
}

void TformModuloRecibo::numeroManualMudou(bool manual)
{
    ed_numero->setReadOnly(!manual);
    ed_numero->setFocusPolicy(manual ? Qt::StrongFocus : Qt::NoFocus);
    AplicarEventosPadraoControle(ed_numero, true);
    if (manual) {
        ed_numero->setFocus();
        ed_numero->selectAll();
    } else {
        sortearNumero();
    }
}

void TformModuloRecibo::atualizarExtenso()
{
    // The value is rounded to cents before conversion, as confirmar does with the value it stores;
    // an unreadable or negative entry leaves the previous words in place.
    const auto v = Dinheiro::digitado(ed_valor->text());
    if (v && !v->negativo())
        ed_extenso->setText(funcaoMoedaExtenso(v->arredondadoCentavos().paraDouble()));
}

void TformModuloRecibo::sairDoNome()
{
    const QString nome = ed_nome->currentText().trimmed();
    if (nome.isEmpty())
        return;
    QString erro;
    const auto achado = clienteAtivoComoPagador(nome, &erro);
    // An empty optional means the lookup failed and an empty inner result means no such active
    // client; either way the fields are left as they are.
    if (!achado || !*achado)
        return;
    const PagadorGerador& c = **achado;
    // Only the document and address are copied; the typed name and the payer's code stay as they
    // were.
    m_pagador.docFin = c.docFin;
    m_pagador.logradouro = c.logradouro;
    m_pagador.numero = c.numero;
    m_pagador.complemento = c.complemento;
    m_pagador.bairro = c.bairro;
    m_pagador.cep = c.cep;
    m_pagador.cidade = c.cidade;
    m_pagador.estado = c.estado;
    // The field shows bare digits while it has the focus and its printed form otherwise.
    ed_doc_fin->setText(funcaoSoNumeros(c.docFin));
    if (!ed_doc_fin->hasFocus())
        m_documento->sair(false);
}

bool TformModuloRecibo::eventFilter(QObject* o, QEvent* e)
{
    // Besides each keystroke, focus moving in or out of the value also refreshes the words.
    if (o == ed_valor && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut))
        atualizarExtenso();
    return QDialog::eventFilter(o, e);
}

bool TformModuloRecibo::confirmar()
{
    atualizarExtenso();
    // A failed check names one field, and the focus moves there; the receipt number is not part of
    // this check.
    if (const auto f = validarReciboA4(ed_nome->currentText(), ed_valor->text(), ed_data->text(), ed_referente->text())) {
        mensagem(Icone::Aviso, kLegenda, f->mensagem);
        switch (f->campo) {
        case CampoReciboA4::Nome: ed_nome->setFocus(); break;
        case CampoReciboA4::Valor: ed_valor->setFocus(); break;
        case CampoReciboA4::Data: ed_data->setFocus(); break;
        case CampoReciboA4::Referente: ed_referente->setFocus(); break;
        }
        return false;
    }
    m_pagador.nome = ed_nome->currentText().trimmed();
    m_pagador.docFin = funcaoSoNumeros(ed_doc_fin->text());
    // An empty or non-numeric manual number is stored as 0.
    m_recibo.numero = ed_numero->text().trimmed().toInt();
    // Relies on validarReciboA4 having accepted the value's text, since the optional is
    // dereferenced unchecked.
    m_recibo.valor = Dinheiro::digitado(ed_valor->text())->arredondadoCentavos();
    // The words are those of the value stored, whatever the field showed.
    m_recibo.extenso = funcaoMoedaExtenso(m_recibo.valor.paraDouble());
    ed_extenso->setText(m_recibo.extenso);
    // The date is parsed with the same pattern the constructor used to write it into the field.
    m_recibo.data = QDate::fromString(ed_data->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    m_recibo.referente = ed_referente->text().trimmed();

    QString erro;
    // The store is opened again before saving; on failure the form stays open with the typed data.
    if (!abrirGeradorDados(&erro) || !gravarReciboGerador(m_pagador, m_recibo, &erro)) {
        mensagem(Icone::Erro, kLegenda, textoErroTecnico(QStringLiteral("Não foi possível gravar o recibo."), erro));
        return false;
    }
    auto doc = documentoReciboA4(modeloReciboA4(ed_modelo->currentIndex()), m_pagador, m_recibo, &erro);
    if (!doc) {
        mensagem(Icone::Erro, kLegenda,
            textoErroTecnico(QStringLiteral("O recibo foi gravado, mas não pôde ser impresso."), erro));
        // true means the receipt was saved, even though it could not be printed.
        return true;
    }
    TformVisualizarRelatorio visualizar(doc, this);
    // The preview is modal over this form, and the form stays open after it closes, since
    // confirmar never calls accept().
    visualizar.exec();
    return true;
}

void TformModuloRecibo::done(int r)
{
    // Runs on every close path, so the next opening starts with the same model.
    funcaoConfigINIGravar(QStringLiteral("Recibos"), QStringLiteral("modelo_selecionado"),
        QString::number(ed_modelo->currentIndex()), configIni());
    QDialog::done(r);
}
