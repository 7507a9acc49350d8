/*
 * Builds the dialog that creates or edits one instalment row in the receivable table. The
 * protected constructor accepts another table, and in paying mode montarPagar renames fields,
 * swaps the cost and total boxes and hides the employee and commission controls. Callers choose
 * prepararAdicionar for a new row, which sets m_codigo to 0, or prepararEditar for an existing
 * code; showEvent then calls prepararCamposParcela. confirmar gathers the texts into
 * CamposParcela, lets validarParcela report an error and the field to focus through campoDe,
 * checks text widths, and saves a ParcelaNova in one transaction.
 */
#include "finance/gui/uModuloReceberEditar.h"

#include "base/Programa.h"
#include "db/TextoGravado.h"
#include "db/Transacao.h"
#include "documents/gui/AbrirRecibos.h"
#include "finance/Parcelas.h"
#include "finance/gui/CaixaGui.h"
#include "finance/gui/ReceberGui.h"
#include "platform/Plataforma.h"
#include "widgets/DesligarFilhos.h"
#include "widgets/EscolherRegistro.h"
#include "widgets/EstiloEdicao.h"
#include "widgets/TextosCabem.h"
#include "widgets/funcaoCamposPadrao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {
// The same pattern both formats and parses dates, so every date shown can be read back by
// confirmar.
const QString kFormatoData = QStringLiteral("dd/MM/yyyy");

// Editable by default. With somenteLeitura set, the field becomes read-only, takes no focus and is
// painted as read-only.
QLineEdit* campo(QWidget* pai, const char* nome, bool somenteLeitura = false)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    if (somenteLeitura) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        pintarSomenteLeitura(e, true);
    }
    return e;
}

// True whenever the text has no digit, as for an empty field or a masked field with nothing typed.
bool semDigitos(const QString& s)
{
    for (const QChar c : s)
        if (c.isDigit())
            return false;
    return true;
}

// Bundles the widgets shared with ligarChecksParcela and prepararCamposParcela. checkTotal is
// passed as it stands, and only montarPagar creates it.
CamposParcelaJanela campos(const TformModuloReceberEditar& w)
{
    return {w.ed_conta, w.checkDocumento, w.ed_documento, w.checkCusto, w.ed_valor_custo, w.ed_valor_total, w.checkTotal,
        w.checkComissao, w.ed_vr_comissao, w.ed_funcionario_codigo, w.ed_funcionario_nome, true};
}

// Returns the field text only when it contains at least one digit, otherwise an empty string.
QString textoOuVazio(const QLineEdit* e) { return semDigitos(e->text()) ? QString() : e->text(); }
} // namespace

// Delegates to the table-taking constructor with the receivable table from tabelaReceber().
TformModuloReceberEditar::TformModuloReceberEditar(QWidget* parent) : TformModuloReceberEditar(tabelaReceber(), parent) {}

// m_tab is a reference, so the table description must outlive the dialog. montar reads
// m_tab.entrada, documentoMax and comissao.
TformModuloReceberEditar::TformModuloReceberEditar(const TabelaParcelas& tab, QWidget* parent) : QDialog(parent), m_tab(tab)
{
    setObjectName(tab.entrada ? QStringLiteral("formModuloReceberEditar") : QStringLiteral("formModuloPagarEditar"));
    setWindowTitle(tab.entrada ? QStringLiteral(".:: Contas a Receber - Edição ::.") : QStringLiteral(".:: Contas a Pagar - Edição ::."));
    montar();
}

TformModuloReceberEditar::~TformModuloReceberEditar() { desligarFilhos(this); }

void TformModuloReceberEditar::montar()
{
    ed_conta = new QComboBox(this);
    ed_conta->setObjectName(QStringLiteral("ed_conta"));
    ed_conta->setEditable(true);
    ed_conta->lineEdit()->setMaxLength(30);
    usarMaiusculas(ed_conta->lineEdit());
    ed_parcela = campo(this, "ed_parcela");
    ed_parcela->setMaxLength(5);
    checkDocumento = new QCheckBox(QStringLiteral("Documento"), this);
    checkDocumento->setObjectName(QStringLiteral("checkDocumento"));
    ed_documento = campo(this, "ed_documento");
    // The document length limit comes from the table description, not from a fixed number.
    ed_documento->setMaxLength(m_tab.documentoMax);
    maiusculas(ed_documento);
    ed_codigo_cliente = campo(this, "ed_codigo_cliente");
    // The partner code accepts at most nine digits, so toInt always fits an int; 999999999 is the
    // largest value.
    ed_codigo_cliente->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")), this));
    ed_nome_cliente = campo(this, "ed_nome_cliente", true);
    ed_dt_emissao = campo(this, "ed_dt_emissao", true);
    ed_hr_emissao = campo(this, "ed_hr_emissao", true);
    ed_dt_vencimento = campo(this, "ed_dt_vencimento");
    // The mask fixes the dd/MM/yyyy digit positions, with _ as the blank character. The event
    // filter fills in a date when focus arrives and nothing has been typed.
    ed_dt_vencimento->setInputMask(QStringLiteral("99/99/9999;_"));
    ed_dt_vencimento->installEventFilter(this);
    ed_dt_recebimento = campo(this, "ed_dt_recebimento", true);
    ed_hr_recimento = campo(this, "ed_hr_recimento", true);
    checkCusto = new QCheckBox(QStringLiteral("Débito (Custo)"), this);
    checkCusto->setObjectName(QStringLiteral("checkCusto"));
    ed_valor_custo = novoCampoDinheiro(this, "ed_valor_custo");
    ed_valor_total = novoCampoDinheiro(this, "ed_valor_total");
    ed_valor_total->installEventFilter(this);
    valor_recebido = campo(this, "valor_recebido", true);
    valor_recebido->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Filtered so that a mouse press can be intercepted; editing the settled amount happens
    // elsewhere.
    valor_recebido->installEventFilter(this);
    ed_funcionario_codigo = campo(this, "ed_funcionario_codigo");
    ed_funcionario_codigo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")), this));
    ed_funcionario_nome = campo(this, "ed_funcionario_nome", true);
    checkComissao = new QCheckBox(QStringLiteral("Comissão"), this);
    checkComissao->setObjectName(QStringLiteral("checkComissao"));
    ed_vr_comissao = novoCampoDinheiro(this, "ed_vr_comissao");
    ed_obs = new QPlainTextEdit(this);
    ed_obs->setObjectName(QStringLiteral("ed_obs"));
    ed_obs->setTabChangesFocus(true);
    ed_obs->setMaximumHeight(60);
    // All three boxes start ticked and are skipped by keyboard focus. What ticking them does is
    // wired later through ligarChecksParcela.
    for (QCheckBox* c : {checkDocumento, checkCusto, checkComissao}) {
        c->setChecked(true);
        c->setFocusPolicy(Qt::NoFocus);
    }
    bntConfirmar = novoBotao(this, "bntConfirmar", "Confirmar");
    bntCancelar = novoBotao(this, "bntCancelar", "Cancelar");
    bntRecibo = novoBotao(this, "bntRecibo", "Recibo");
    // Hidden until prepararEditar finds a positive settled amount in receiving mode.
    bntRecibo->setVisible(false);

    auto* g = new QGridLayout;
    const auto rotulo = [this](const char* t) { return new QLabel(QString::fromUtf8(t), this); };
    g->addWidget(rotulo("Conta [Digite uma nova ou Selecione]"), 0, 0, 1, 2);
    g->addWidget(ed_conta, 1, 0, 1, 2);
    g->addWidget(rotulo("Parc."), 0, 2);
    g->addWidget(ed_parcela, 1, 2);
    g->addWidget(checkDocumento, 0, 3);
    g->addWidget(ed_documento, 1, 3);
    QLabel* rotuloCodigo = rotulo("Cod. Cliente");
    g->addWidget(rotuloCodigo, 2, 0);
    g->addWidget(ed_codigo_cliente, 3, 0);
    QLabel* rotuloNome = rotulo("Nome do Cliente [F9]");
    g->addWidget(rotuloNome, 2, 1, 1, 3);
    g->addWidget(ed_nome_cliente, 3, 1, 1, 3);
    g->addWidget(rotulo("Dt. Emissão"), 4, 0);
    g->addWidget(ed_dt_emissao, 5, 0);
    g->addWidget(rotulo("Hr. Emissão"), 4, 1);
    g->addWidget(ed_hr_emissao, 5, 1);
    g->addWidget(rotulo("Dt. Vencimento"), 4, 2);
    g->addWidget(ed_dt_vencimento, 5, 2);
    QLabel* rotuloDt = rotulo("Dt. Recebimento");
    g->addWidget(rotuloDt, 6, 0);
    g->addWidget(ed_dt_recebimento, 7, 0);
    QLabel* rotuloHr = rotulo("Hr. Recebimento");
    g->addWidget(rotuloHr, 6, 1);
    g->addWidget(ed_hr_recimento, 7, 1);
    // This label shares the checkbox's cell and starts hidden. montarPagar shows it and hides the
    // checkbox instead.
    QLabel* rotuloCusto = rotulo("Débito (Custo)");
    rotuloCusto->hide();
    g->addWidget(checkCusto, 8, 0);
    g->addWidget(rotuloCusto, 8, 0);
    g->addWidget(ed_valor_custo, 9, 0);
    QLabel* rotuloTotal = rotulo("Vr. Total (Entrada)");
    g->addWidget(rotuloTotal, 8, 1);
    g->addWidget(ed_valor_total, 9, 1);
    QLabel* rotuloRecebido = rotulo("Vr. Recebido");
    g->addWidget(rotuloRecebido, 8, 2);
    g->addWidget(valor_recebido, 9, 2);
    QLabel* rotuloFunc = rotulo("Cod. Func.");
    g->addWidget(rotuloFunc, 10, 0);
    g->addWidget(ed_funcionario_codigo, 11, 0);
    QLabel* rotuloFuncNome = rotulo("Nome do Funcionário [F10]");
    g->addWidget(rotuloFuncNome, 10, 1, 1, 2);
    g->addWidget(ed_funcionario_nome, 11, 1, 1, 2);
    g->addWidget(checkComissao, 10, 3);
    g->addWidget(ed_vr_comissao, 11, 3);
    g->addWidget(rotulo("Observação/Descrição/Motivo:"), 12, 0, 1, 4);
    g->addWidget(ed_obs, 13, 0, 1, 4);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(bntRecibo);
    botoes->addStretch(1);
    botoes->addWidget(bntConfirmar);
    botoes->addWidget(bntCancelar);
    auto* l = new QVBoxLayout(this);
    l->addLayout(g);
    l->addLayout(botoes);

    setTabOrder(ed_conta, ed_parcela);
    setTabOrder(ed_parcela, ed_documento);
    setTabOrder(ed_documento, ed_codigo_cliente);
    setTabOrder(ed_codigo_cliente, ed_dt_vencimento);
    setTabOrder(ed_dt_vencimento, ed_valor_custo);
    setTabOrder(ed_valor_custo, ed_valor_total);
    setTabOrder(ed_valor_total, ed_funcionario_codigo);
    setTabOrder(ed_funcionario_codigo, ed_vr_comissao);
    setTabOrder(ed_vr_comissao, ed_obs);
    setTabOrder(ed_obs, bntConfirmar);
    setTabOrder(bntConfirmar, bntCancelar);
    AplicarEventosPadrao(this, true);

    // Paying mode renames the captions and hides all six employee and commission widgets before
    // montarPagar rearranges the cost and total.
    if (!m_tab.entrada) {
        rotuloCodigo->setText(QStringLiteral("Cod. Fornec."));
        rotuloNome->setText(QStringLiteral("Nome do Fornecedor [F9]"));
        rotuloDt->setText(QStringLiteral("Dt. Pagamento"));
        rotuloHr->setText(QStringLiteral("Hr. Pagamento"));
        rotuloRecebido->setText(QStringLiteral("Valor Pago"));
        for (QWidget* w : std::initializer_list<QWidget*>{rotuloFunc, rotuloFuncNome, ed_funcionario_codigo,
                 ed_funcionario_nome, checkComissao, ed_vr_comissao})
            w->hide();
        montarPagar(g, rotuloCusto, rotuloTotal);
    }
    ligarChecksParcela(this, m_tab, campos(*this));
    // Each edit the user types looks up the partner, and an unknown or non-numeric code clears the
    // name. textEdited does not fire on setText, so prepararEditar and escolherCliente do not
    // trigger it.
    connect(ed_codigo_cliente, &QLineEdit::textEdited, this, [this](const QString& t) {
        const auto d = dadosParceiro(m_tab, t.toInt());
        ed_nome_cliente->setText(d ? d->nome : QString());
    });
    connect(ed_funcionario_codigo, &QLineEdit::textEdited, this,
        [this](const QString& t) { ed_funcionario_nome->setText(nomeFuncionario(t.toInt())); });
    connect(bntConfirmar, &QPushButton::clicked, this, &TformModuloReceberEditar::confirmar);
    connect(bntCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // The receipt uses the row's code, the fixed payment form DINHEIRO and the settled amount as
    // displayed.
    connect(bntRecibo, &QPushButton::clicked, this, [this] {
        imprimirReciboReceber(this, m_codigo, QStringLiteral("DINHEIRO"), valor_recebido->text(), QString());
    });
    resize(640, 480);
}

void TformModuloReceberEditar::montarPagar(QGridLayout* g, QLabel* rotuloCusto, QLabel* rotuloTotal)
{
    ed_codigo_cliente->setObjectName(QStringLiteral("ed_for_codigo"));
    ed_nome_cliente->setObjectName(QStringLiteral("ed_nome_fornecedor"));
    ed_dt_recebimento->setObjectName(QStringLiteral("ed_dt_pagamento"));
    ed_hr_recimento->setObjectName(QStringLiteral("ed_hr_pagamento"));
    // In this mode the widgets receive the payable object names, while the member names stay the
    // same.
    valor_recebido->setObjectName(QStringLiteral("valor_pago"));
    // The cost is always open here; the total has the box instead.
    checkCusto->hide();
    rotuloCusto->show();
    rotuloTotal->hide();
    // checkTotal exists only in paying mode. showEvent and eventFilter test it against null to
    // tell the modes apart.
    checkTotal = new QCheckBox(QStringLiteral("Valor Total (Saída)"), this);
    checkTotal->setObjectName(QStringLiteral("checkTotal"));
    checkTotal->setChecked(true);
    checkTotal->setFocusPolicy(Qt::NoFocus);
    g->addWidget(checkTotal, 8, 1);
    // The cost is filtered only here, so the rule that the total follows the cost applies only
    // when paying.
    ed_valor_custo->installEventFilter(this);
    // Tab goes from the total straight to the description, skipping the hidden employee and
    // commission fields.
    setTabOrder(ed_valor_total, ed_obs);
}

void TformModuloReceberEditar::prepararAdicionar()
{
    // m_codigo 0 makes confirmar insert. The emission date and time are taken at this call, not at
    // save time.
    m_codigo = 0;
    const QDateTime agora = QDateTime::currentDateTime();
    ed_dt_emissao->setText(agora.date().toString(kFormatoData));
    ed_hr_emissao->setText(agora.time().toString(QStringLiteral("HH:mm:ss")));
    ed_parcela->setText(QStringLiteral("1/1"));
    for (QLineEdit* e : {ed_valor_custo, ed_valor_total, ed_vr_comissao})
        e->setText(QStringLiteral("0,00"));
    valor_recebido->setText(Dinheiro().moeda());
    // The employee is pre-filled only when the table has a commission column.
    if (m_tab.comissao.isEmpty())
        return;
    ed_funcionario_codigo->setText(QString::number(programa().funcionarioCodigo));
    ed_funcionario_nome->setText(nomeFuncionario(programa().funcionarioCodigo));
}

bool TformModuloReceberEditar::prepararEditar(int codigo)
{
    // Returns false, leaving the fields and m_codigo untouched, when lerParcela finds no row.
    const auto g = lerParcela(m_tab, codigo);
    if (!g)
        return false;
    m_codigo = codigo;
    const ParcelaNova& p = g->dados;
    ed_conta->setCurrentText(p.conta);
    ed_parcela->setText(p.parcela);
    ed_documento->setText(p.documento);
    // A partner of 0 or below is shown as an empty code, but it is still looked up for the name.
    ed_codigo_cliente->setText(p.parceiro > 0 ? QString::number(p.parceiro) : QString());
    const auto d = dadosParceiro(m_tab, p.parceiro);
    ed_nome_cliente->setText(d ? d->nome : QString());
    ed_dt_emissao->setText(p.dtEmissao.toString(kFormatoData));
    ed_hr_emissao->setText(p.hrEmissao.toString(QStringLiteral("HH:mm:ss")));
    ed_dt_vencimento->setText(p.dtVencimento.toString(kFormatoData));
    ed_dt_recebimento->setText(g->dtRecebimento.toString(kFormatoData));
    ed_hr_recimento->setText(g->hrRecebimento.toString(QStringLiteral("HH:mm:ss")));
    ed_valor_custo->setText(p.custo.texto());
    ed_valor_total->setText(p.total.texto());
    valor_recebido->setText(p.recebido.moeda());
    ed_funcionario_codigo->setText(p.funcionario > 0 ? QString::number(p.funcionario) : QString());
    ed_funcionario_nome->setText(nomeFuncionario(p.funcionario));
    ed_vr_comissao->setText(p.comissao.texto());
    ed_obs->setPlainText(p.obs);
    // The receipt button appears only when receiving and only when something has already been
    // received on this row.
    bntRecibo->setVisible(m_tab.entrada && p.recebido > Dinheiro());
    return true;
}

void TformModuloReceberEditar::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (e->spontaneous())
        return;
    ed_conta->setFocus();
    // The employee default applies only in receiving mode, where checkTotal is null, and only when
    // the code field has no positive number.
    if (!checkTotal && ed_funcionario_codigo->text().toInt() <= 0) {
        ed_funcionario_codigo->setText(QString::number(programa().funcionarioCodigo));
        ed_funcionario_nome->setText(nomeFuncionario(programa().funcionarioCodigo));
    }
    // Runs on every explicit show, after prepararAdicionar or prepararEditar has filled the
    // fields.
    prepararCamposParcela(m_tab, campos(*this));
}

bool TformModuloReceberEditar::eventFilter(QObject* o, QEvent* e)
{
    // Entering an untouched due date fills in today plus one month. QDate::addMonths clamps to the
    // end of the month, so 31/01 gives 28/02 or 29/02. Entering a total that is zero or
    // unparseable copies the cost text into it.
    if (e->type() == QEvent::FocusIn) {
        if (o == ed_dt_vencimento && semDigitos(ed_dt_vencimento->text()))
            ed_dt_vencimento->setText(QDate::currentDate().addMonths(1).toString(kFormatoData));
        if (o == ed_valor_total) {
            const auto total = Dinheiro::digitado(ed_valor_total->text());
            if (!total || total->zero())
                ed_valor_total->setText(ed_valor_custo->text());
        }
    }
    // With the total's box unticked, the total follows the cost.
    if (o == ed_valor_custo && e->type() == QEvent::FocusOut && checkTotal && !checkTotal->isChecked())
        if (const auto custo = Dinheiro::digitado(ed_valor_custo->text()))
            ed_valor_total->setText(custo->texto());
    // The press is consumed by returning true, so the read-only field never gets the click. Focus
    // moves to the commission when receiving and to the description when paying, where the
    // commission is hidden.
    if (o == valor_recebido && e->type() == QEvent::MouseButtonPress) {
        mensagem(Icone::Aviso, QStringLiteral("Mensagem"),
            m_tab.entrada ? QStringLiteral("ATENÇÃO: Para alterar o valor recebido feche essa janela e clique em \"Receber\"")
                          : QStringLiteral("ATENÇÃO: Para alterar o valor pago feche essa janela e clique em \"Pagar\""));
        (m_tab.entrada ? static_cast<QWidget*>(ed_vr_comissao) : ed_obs)->setFocus();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

QWidget* TformModuloReceberEditar::campoDe(int campo) const
{
    // Maps a validation field code to its widget. An unknown code gives null, and confirmar then
    // moves focus nowhere.
    switch (CampoParcela(campo)) {
    case CampoParcela::Conta: return ed_conta;
    case CampoParcela::Parcela: return ed_parcela;
    case CampoParcela::Documento: return ed_documento;
    case CampoParcela::Cliente: return ed_codigo_cliente;
    case CampoParcela::DtVencimento: return ed_dt_vencimento;
    case CampoParcela::Custo: return ed_valor_custo;
    case CampoParcela::Total: return ed_valor_total;
    case CampoParcela::Comissao: return ed_vr_comissao;
    case CampoParcela::Funcionario: return ed_funcionario_codigo;
    case CampoParcela::Obs: return ed_obs;
    default: return nullptr;
    }
}

void TformModuloReceberEditar::confirmar()
{
    CamposParcela c;
    c.conta = ed_conta->currentText();
    c.parcela = ed_parcela->text();
    c.documento = ed_documento->text();
    c.parceiro = ed_codigo_cliente->text();
    c.parceiroNome = ed_nome_cliente->text();
    c.dtEmissao = ed_dt_emissao->text();
    c.hrEmissao = ed_hr_emissao->text();
    const QDate venc = QDate::fromString(ed_dt_vencimento->text(), kFormatoData);
    // The due date is kept only when it parses as a valid dd/MM/yyyy date. For example, 31/02/2024
    // fails and reaches validarParcela as an empty string.
    c.dtVencimento = venc.isValid() ? textoOuVazio(ed_dt_vencimento) : QString();
    c.custo = ed_valor_custo->text();
    c.total = ed_valor_total->text();
    c.comissao = ed_vr_comissao->text();
    c.funcionario = ed_funcionario_codigo->text();
    c.funcionarioNome = ed_funcionario_nome->text();
    c.obs = ed_obs->toPlainText();
    // The first failure is reported with an information or warning icon, as the result chooses,
    // and focus goes to its field.
    if (const auto f = validarParcela(c, m_tab)) {
        mensagem(f->informacao ? Icone::Informacao : Icone::Aviso, QStringLiteral("Mensagem"), f->texto);
        if (QWidget* w = campoDe(int(f->campo)))
            w->setFocus();
        return;
    }
    // Paying mode refuses to save without an existing supplier; receiving mode skips this lookup
    // here.
    if (!m_tab.entrada && !dadosParceiro(m_tab, c.parceiro.toInt())) {
        mensagem(Icone::Aviso, QStringLiteral("Mensagem"),
            QStringLiteral("ATENÇÃO: Você informou um fornecedor inválido! Toda Conta A Pagar deve ser relacionado à um "
                           "fornecedor!"));
        ed_codigo_cliente->setFocus();
        return;
    }
    const auto largura = [this](const char* sufixo) { return larguraColuna(m_tab.tabela, m_tab.col(QString::fromLatin1(sufixo))); };
    if (!textosCabemOuAvisar({{ed_conta, QStringLiteral("Conta"), largura("CONTA")},
                                 {ed_parcela, QStringLiteral("Parc."), largura("PARCELA")},
                                 {ed_documento, QStringLiteral("Documento"), largura("DOCUMENTO")},
                                 {ed_obs, QStringLiteral("Observação/Descrição/Motivo"), 0}},
            QStringLiteral("Mensagem")))
        return;
    ParcelaNova p;
    p.conta = c.conta.trimmed().toUpper();
    p.parcela = c.parcela.trimmed();
    p.documento = c.documento.trimmed().toUpper();
    p.parceiro = c.parceiro.toInt();
    p.dtEmissao = QDate::fromString(c.dtEmissao, kFormatoData);
    p.hrEmissao = QTime::fromString(c.hrEmissao, QStringLiteral("HH:mm:ss"));
    p.dtVencimento = venc;
    p.custo = Dinheiro::digitado(c.custo)->arredondadoCentavos();
    p.total = Dinheiro::digitado(c.total)->arredondadoCentavos();
    p.comissao = Dinheiro::digitado(c.comissao)->arredondadoCentavos();
    p.funcionario = c.funcionario.toInt();
    p.obs = c.obs;
    QString erro;
    // One transaction either updates the row at m_codigo or inserts a new one. After an insert the
    // new code is kept in m_codigo, so a later confirm in the same dialog updates that row instead
    // of inserting again.
    const bool ok = emTransacao(
        [&](Transacao& t, QString* e) {
            if (m_codigo > 0)
                return atualizarParcela(t, m_tab, m_codigo, p, e);
            const auto novo = inserirParcela(t, m_tab, p, e);
            if (novo)
                m_codigo = *novo;
            return novo.has_value();
        },
        &erro);
    // The refusal for a total below the amount received is recognised by its exact text and sends
    // focus to the total. Any other error is shown as a technical failure.
    if (!ok && erro == textoTotalMenorQueRecebido(m_tab)) {
        mensagem(Icone::Aviso, QStringLiteral("Mensagem"), erro);
        ed_valor_total->setFocus();
        return;
    }
    if (!ok) {
        mensagem(Icone::Erro, QStringLiteral("Mensagem"), textoErroTecnico(QStringLiteral("Erro salvar dados."), erro));
        return;
    }
    // Both flags are set only after a successful save. The notice goes to the parent widget, since
    // this dialog closes right after.
    fechar = true;
    foi_salvo = true;
    notificarCaixa(parentWidget(), QStringLiteral("success"), QStringLiteral("LANÇAMENTO ATUALIZADO"),
        QStringLiteral("Dados do lançamento salvos com sucesso!"));
    accept();
}

void TformModuloReceberEditar::escolherCliente()
{
    // When podeEscolherParceiro refuses, the fields stay as they are.
    if (!podeEscolherParceiro(m_tab))
        return;
    int codigo = 0;
    QString nome;
    // A cancelled or failed choice clears both the code and the name.
    if (escolherParceiroCodigoNome(m_tab, this, &codigo, &nome)) {
        ed_codigo_cliente->setText(QString::number(codigo));
        ed_nome_cliente->setText(nome);
    } else {
        ed_codigo_cliente->clear();
        ed_nome_cliente->clear();
    }
}

void TformModuloReceberEditar::escolherFuncionario()
{
    // Does nothing without a commission column, with a read-only code field, or when
    // podeEscolherFuncionario refuses. A cancelled choice keeps the current employee.
    if (m_tab.comissao.isEmpty() || ed_funcionario_codigo->isReadOnly() || !podeEscolherFuncionario())
        return;
    int codigo = 0;
    QString nome;
    if (escolherFuncionarioCodigoNome(this, &codigo, &nome)) {
        ed_funcionario_codigo->setText(QString::number(codigo));
        ed_funcionario_nome->setText(nome);
    }
}

void TformModuloReceberEditar::keyPressEvent(QKeyEvent* e)
{
    // F4 and F5 both confirm, F9 picks a partner, F10 picks an employee, and Escape rejects
    // without asking.
    switch (e->key()) {
    case Qt::Key_Escape:
        reject();
        return;
    case Qt::Key_F4:
    case Qt::Key_F5:
        confirmar();
        return;
    case Qt::Key_F9:
        escolherCliente();
        return;
    case Qt::Key_F10:
        escolherFuncionario();
        return;
    default:
        QDialog::keyPressEvent(e);
    }
}
