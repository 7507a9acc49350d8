/*
 * Adds a new cash book entry or edits an existing one. montar builds all widgets once in the
 * constructor; the caller then picks prepararAdicionar or prepararEditar before showing, and
 * showEvent restores each checkbox's saved state and locks fields to match. While adding, the
 * balance field is computed live from the balance captured at preparation plus the typed entries.
 * confirmar validates, checks text widths, and writes inside a transaction, leaving m_codigo,
 * foi_salvo and the before/after effects edicaoSaldoAntes and edicaoSaldoDepois for the caller.
 * m_carregando suppresses the live recomputation while fields are being filled.
 */
#include "finance/gui/uModuloCaixaEditar.h"

#include "base/HoraSegundos.h"
#include "base/Programa.h"
#include "db/Conexao.h"
#include "db/TextoGravado.h"
#include "db/Transacao.h"
#include "db/ValoresDistintos.h"
#include "db/funcaoConfig.h"
#include "finance/CaixaLivro.h"
#include "finance/funcaoCaixaSaldo.h"
#include "finance/gui/CaixaGui.h"
#include "finance/gui/FiltroTeclaMoeda.h"
#include "platform/Plataforma.h"
#include "widgets/DesligarFilhos.h"
#include "widgets/EscolherRegistro.h"
#include "widgets/EstiloEdicao.h"
#include "widgets/TextosCabem.h"
#include "widgets/funcaoCamposPadrao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {
// Money field, right-aligned, starting at "0,00" with the currency key filter installed.
QLineEdit* campoValor(QWidget* pai, const char* nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    e->setText(QStringLiteral("0,00"));
    instalarFiltroMoeda(e);
    return e;
}

// Unparseable text counts as zero, so an empty or garbled field adds nothing to the sums.
Dinheiro valorDe(const QLineEdit* e) { return Dinheiro::digitado(e->text()).value_or(Dinheiro()); }

QColor cinza() { return QColor(240, 240, 240); }

// Locks or unlocks a field's look and input: line edits turn read-only, combo boxes disabled,
// focus is removed and the field is painted grey; unlocking restores the resting colour.
void somenteLeitura(QWidget* w, bool sim)
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setReadOnly(sim);
    if (auto* c = qobject_cast<QComboBox*>(w))
        c->setEnabled(!sim);
    w->setFocusPolicy(sim ? Qt::NoFocus : Qt::StrongFocus);
    pintarEdicao(w, sim ? cinza() : corCampoRepouso());
}
} // namespace

TformModuloCaixaEditar::TformModuloCaixaEditar(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("formModuloCaixaEditar"));
    setWindowTitle(QStringLiteral(".:: Livro do Caixa - Adicionar/Editar  ::."));
    montar();
}

void TformModuloCaixaEditar::montar()
{
    DBEdit1 = new QLineEdit(this);
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    DBEdit1->setEnabled(false);
    ed_conta = new QComboBox(this);
    ed_conta->setObjectName(QStringLiteral("ed_conta"));
    ed_conta->setEditable(true);
    // Typed text stays as the current text but is not added to the list; confirmar reads
    // currentText.
    ed_conta->setInsertPolicy(QComboBox::NoInsert);
    ed_documento = new QLineEdit(this);
    ed_documento->setObjectName(QStringLiteral("ed_documento"));
    ed_documento->setMaxLength(25);
    ed_dt_emissao = new QDateEdit(this);
    ed_dt_emissao->setObjectName(QStringLiteral("ed_dt_emissao"));
    ed_dt_emissao->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // ClickFocus keeps the date and time out of the Tab chain, which matches the explicit tab
    // order below.
    ed_dt_emissao->setFocusPolicy(Qt::ClickFocus);
    ed_hr_emissao = new QTimeEdit(this);
    ed_hr_emissao->setObjectName(QStringLiteral("ed_hr_emissao"));
    ed_hr_emissao->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    ed_hr_emissao->setFocusPolicy(Qt::ClickFocus);
    ed_Vr_Custo = campoValor(this, "ed_Vr_Custo");
    ed_entrada = campoValor(this, "ed_entrada");
    ed_saida = campoValor(this, "ed_saida");
    ed_juros_recebidos = campoValor(this, "ed_juros_recebidos");
    ed_juros_pagos = campoValor(this, "ed_juros_pagos");
    ed_saldo_caixa = campoValor(this, "ed_saldo_caixa");
    ed_comissao = campoValor(this, "ed_comissao");
    ed_funcionario_codigo = new QLineEdit(this);
    // Filtered so a double-click opens the employee picker.
    ed_funcionario_codigo->installEventFilter(this);
    ed_funcionario_codigo->setObjectName(QStringLiteral("ed_funcionario_codigo"));
    ed_funcionario = new QComboBox(this);
    ed_funcionario->setObjectName(QStringLiteral("ed_funcionario"));
    ed_pagamento = new QComboBox(this);
    ed_pagamento->setObjectName(QStringLiteral("ed_pagamento"));
    ed_pagamento->setEditable(true);
    ed_pagamento->setInsertPolicy(QComboBox::NoInsert);
    ed_pagamento->addItems(formasPagamento());
    ed_obs = new QPlainTextEdit(this);
    ed_obs->setObjectName(QStringLiteral("ed_obs"));
    ed_obs->setTabChangesFocus(true);
    ed_obs->setMaximumHeight(70);
    edClienteNome = new QLineEdit(this);
    edClienteNome->setObjectName(QStringLiteral("edClienteNome"));
    edClienteNome->setReadOnly(true);
    edClienteNome->setFocusPolicy(Qt::NoFocus);
    edFornecedorNome = new QLineEdit(this);
    edFornecedorNome->setObjectName(QStringLiteral("edFornecedorNome"));
    edFornecedorNome->setReadOnly(true);
    edFornecedorNome->setFocusPolicy(Qt::NoFocus);
    btnCliente = new QPushButton(QStringLiteral("[F9]"), this);
    btnCliente->setObjectName(QStringLiteral("btnCliente"));
    // Whether the pickers can be used is fixed once, at construction.
    btnCliente->setEnabled(podeEscolherCliente());
    btnCliente->setFocusPolicy(Qt::NoFocus);
    connect(btnCliente, &QPushButton::clicked, this, &TformModuloCaixaEditar::escolherCliente);
    edClienteNome->installEventFilter(this);
    btnFornecedor = new QPushButton(QStringLiteral("[F10]"), this);
    btnFornecedor->setObjectName(QStringLiteral("btnFornecedor"));
    btnFornecedor->setEnabled(podeEscolherFornecedor());
    btnFornecedor->setFocusPolicy(Qt::NoFocus);
    connect(btnFornecedor, &QPushButton::clicked, this, &TformModuloCaixaEditar::escolherFornecedor);
    edFornecedorNome->installEventFilter(this);

    // All six checks start checked and outside the focus chain; showEvent later replaces the state
    // with the saved one.
    const auto check = [this](const char* nome, const char* texto) {
        auto* c = new QCheckBox(QString::fromUtf8(texto), this);
        c->setObjectName(QString::fromLatin1(nome));
        c->setChecked(true);
        c->setFocusPolicy(Qt::NoFocus);
        return c;
    };
    checkDocumento = check("checkDocumento", "Documento");
    checkSaida = check("checkSaida", "Saída (Neutro)");
    checkJurosRecebidos = check("checkJurosRecebidos", "Juros Rececidos");
    checkJurosPagos = check("checkJurosPagos", "Juros Pagos");
    checkComissao = check("checkComissao", "Comissão");
    checkSaldoCaixa = check("checkSaldoCaixa", "Saldo em Caixa");

    bntConfirmar = new QPushButton(QStringLiteral("Confirmar Lançamento [F4]"), this);
    bntConfirmar->setObjectName(QStringLiteral("bntConfirmar"));
    bntConfirmar->setAutoDefault(false);
    bntCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    bntCancelar->setObjectName(QStringLiteral("bntCancelar"));
    bntCancelar->setAutoDefault(false);

    auto* g = new QGridLayout;
    const auto rotulo = [this](const char* t) { return new QLabel(QString::fromUtf8(t), this); };
    g->addWidget(rotulo("Código"), 0, 0);
    g->addWidget(DBEdit1, 1, 0);
    g->addWidget(rotulo("Conta [Digite uma nova ou Selecione]"), 0, 1, 1, 2);
    g->addWidget(ed_conta, 1, 1, 1, 2);
    g->addWidget(checkDocumento, 0, 3);
    g->addWidget(ed_documento, 1, 3);
    g->addWidget(rotulo("Dt. Emissão"), 2, 0);
    g->addWidget(ed_dt_emissao, 3, 0);
    g->addWidget(rotulo("Hr. Emissão"), 2, 1);
    g->addWidget(ed_hr_emissao, 3, 1);
    g->addWidget(rotulo("Débito (Custo)"), 2, 2);
    g->addWidget(ed_Vr_Custo, 3, 2);
    g->addWidget(rotulo("Crédito (Entrada)"), 2, 3);
    g->addWidget(ed_entrada, 3, 3);
    g->addWidget(checkSaida, 4, 0);
    g->addWidget(ed_saida, 5, 0);
    g->addWidget(checkJurosRecebidos, 4, 1);
    g->addWidget(ed_juros_recebidos, 5, 1);
    g->addWidget(checkJurosPagos, 4, 2);
    g->addWidget(ed_juros_pagos, 5, 2);
    g->addWidget(checkSaldoCaixa, 4, 3);
    g->addWidget(ed_saldo_caixa, 5, 3);
    g->addWidget(rotulo("Cod. Fun."), 6, 0);
    g->addWidget(ed_funcionario_codigo, 7, 0);
    g->addWidget(rotulo("Nome do Funcionario [F11]"), 6, 1, 1, 2);
    g->addWidget(ed_funcionario, 7, 1, 1, 2);
    g->addWidget(checkComissao, 6, 3);
    g->addWidget(ed_comissao, 7, 3);
    g->addWidget(rotulo("Forma de Pagamento"), 8, 0, 1, 2);
    g->addWidget(ed_pagamento, 9, 0, 1, 2);
    g->addWidget(rotulo("Observações/Descrição/Motivo"), 10, 0, 1, 4);
    g->addWidget(ed_obs, 11, 0, 1, 4);

    auto* boxCliente = new QGroupBox(QStringLiteral("Cliente associado ao lançamento:"), this);
    auto* lc = new QHBoxLayout(boxCliente);
    lc->addWidget(edClienteNome, 1);
    lc->addWidget(btnCliente);
    auto* boxFornecedor = new QGroupBox(QStringLiteral("Fornecedor associado ao lançamento:"), this);
    auto* lfo = new QHBoxLayout(boxFornecedor);
    lfo->addWidget(edFornecedorNome, 1);
    lfo->addWidget(btnFornecedor);
    auto* associados = new QHBoxLayout;
    associados->addWidget(boxCliente);
    associados->addWidget(boxFornecedor);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(bntConfirmar);
    botoes->addWidget(bntCancelar);

    auto* l = new QVBoxLayout(this);
    l->addLayout(g);
    l->addLayout(associados);
    l->addLayout(botoes);

    setTabOrder(ed_conta, ed_documento);
    setTabOrder(ed_documento, ed_Vr_Custo);
    setTabOrder(ed_Vr_Custo, ed_entrada);
    setTabOrder(ed_entrada, ed_saida);
    setTabOrder(ed_saida, ed_juros_recebidos);
    setTabOrder(ed_juros_recebidos, ed_juros_pagos);
    setTabOrder(ed_juros_pagos, ed_saldo_caixa);
    setTabOrder(ed_saldo_caixa, ed_funcionario_codigo);
    setTabOrder(ed_funcionario_codigo, ed_funcionario);
    setTabOrder(ed_funcionario, ed_comissao);
    setTabOrder(ed_comissao, ed_pagamento);
    setTabOrder(ed_pagamento, ed_obs);
    setTabOrder(ed_obs, bntConfirmar);

    AplicarEventosPadrao(this, true);
    // Only these five fields feed the live balance; commission and the balance field itself do
    // not. The event filter adds the cost-to-output copying on focus changes.
    for (QLineEdit* e : {ed_Vr_Custo, ed_entrada, ed_saida, ed_juros_recebidos, ed_juros_pagos}) {
        connect(e, &QLineEdit::textChanged, this, &TformModuloCaixaEditar::atualizarSaldoAoVivo);
        e->installEventFilter(this);
    }
    // Each check is paired with its field; the last branch of the chain is checkSaldoCaixa. A user
    // toggle also saves the state to the configuration.
    for (QCheckBox* c : {checkDocumento, checkSaida, checkJurosRecebidos, checkJurosPagos, checkComissao, checkSaldoCaixa})
        connect(c, &QCheckBox::toggled, this, [this, c] {
            QWidget* campo = c == checkDocumento ? static_cast<QWidget*>(ed_documento)
                : c == checkSaida                ? ed_saida
                : c == checkJurosRecebidos       ? ed_juros_recebidos
                : c == checkJurosPagos           ? ed_juros_pagos
                : c == checkComissao             ? ed_comissao
                                                 : ed_saldo_caixa;
            aplicarCheck(c, campo, true);
        });
    connect(ed_funcionario_codigo, &QLineEdit::editingFinished, this, [this] {
        // A code with no matching employee gives -1 and clears the name; typing 999 for an unknown
        // code leaves the combo empty.
        const int i = ed_funcionario->findData(ed_funcionario_codigo->text().trimmed().toInt());
        ed_funcionario->setCurrentIndex(i);
    });
    connect(ed_funcionario, &QComboBox::activated, this, [this](int i) {
        // Choosing a name writes its code back, keeping both fields in step.
        ed_funcionario_codigo->setText(QString::number(ed_funcionario->itemData(i).toInt()));
    });
    connect(bntConfirmar, &QPushButton::clicked, this, &TformModuloCaixaEditar::confirmar);
    connect(bntCancelar, &QPushButton::clicked, this, &QDialog::reject);
    resize(640, 480);
}

void TformModuloCaixaEditar::carregarFuncionarios()
{
    // Lists are reloaded on every preparation; employees are ordered by name with the code as item
    // data, and a failed query leaves the list empty.
    ed_funcionario->clear();
    QSqlQuery q(banco());
    q.setForwardOnly(true);
    if (q.exec(QStringLiteral("SELECT FUN_CODIGO, FUN_NOME FROM FUNCIONARIOS ORDER BY FUN_NOME")))
        while (q.next())
            ed_funcionario->addItem(q.value(1).toString(), q.value(0).toInt());
    ed_funcionario->setCurrentIndex(-1);
    ed_conta->clear();
    // Account suggestions are the distinct values already stored in CAIXA_CONTA.
    ed_conta->addItems(valoresDistintos(QStringLiteral("CAIXA"), QStringLiteral("CAIXA_CONTA")));
}

void TformModuloCaixaEditar::prepararAdicionar()
{
    e_adicionar = true;
    // Set first, so the many setText calls below do not recompute the balance against a stale
    // starting balance; it is cleared and the balance computed once at the end.
    m_carregando = true;
    carregarFuncionarios();
    const QDateTime agora = QDateTime::currentDateTime();
    ed_dt_emissao->setDate(agora.date());
    ed_hr_emissao->setTime(semMilissegundos(agora.time()));
    ed_conta->setCurrentText(QString());
    ed_documento->clear();
    for (QLineEdit* e : {ed_Vr_Custo, ed_entrada, ed_saida, ed_juros_recebidos, ed_juros_pagos, ed_comissao})
        e->setText(QStringLiteral("0,00"));
    ed_funcionario_codigo->setText(QString::number(programa().funcionarioCodigo));
    ed_funcionario->setCurrentIndex(ed_funcionario->findData(programa().funcionarioCodigo));
    ed_pagamento->setCurrentIndex(0);
    // The current cash balance is captured once here; every live recomputation adds to this value.
    caixa_valor_atual_antes = Dinheiro::deDouble(funcaoCaixaSaldoAtual());
    m_carregando = false;
    atualizarSaldoAoVivo();
}

bool TformModuloCaixaEditar::prepararEditar(int codigo)
{
    e_adicionar = false;
    m_carregando = true;
    carregarFuncionarios();
    const auto l = lerLancamentoCaixa(codigo);
    // A missing entry returns false after the lists were reloaded but before any field is filled;
    // the caller should not show the dialog then.
    if (!l)
        return false;
    m_codigo = codigo;
    // Zero-padded to five digits, so code 42 shows as "00042".
    DBEdit1->setText(QStringLiteral("%1").arg(codigo, 5, 10, QLatin1Char('0')));
    ed_conta->setCurrentText(l->conta);
    ed_documento->setText(l->documento);
    ed_dt_emissao->setDate(l->data);
    ed_hr_emissao->setTime(l->hora);
    ed_Vr_Custo->setText(l->custo.texto());
    ed_entrada->setText(l->entrada.texto());
    ed_saida->setText(l->saida.texto());
    ed_juros_recebidos->setText(l->jurosRecebidos.texto());
    ed_juros_pagos->setText(l->jurosPagos.texto());
    // An entry with no stored balance shows zero.
    ed_saldo_caixa->setText(l->saldoInformado.value_or(Dinheiro()).texto());
    ed_comissao->setText(l->comissao.texto());
    // An employee code of zero or less shows an empty code field.
    ed_funcionario_codigo->setText(l->funcionario > 0 ? QString::number(l->funcionario) : QString());
    ed_funcionario->setCurrentIndex(ed_funcionario->findData(l->funcionario));
    ed_pagamento->setCurrentText(l->formaPagamento);
    ed_obs->setPlainText(l->obs);
    m_cliente = l->cliente;
    m_fornecedor = l->fornecedor;
    // Names of the associated client and supplier (errors leave the boxes empty).
    QSqlQuery q(banco());
    q.prepare(QStringLiteral("SELECT (SELECT CLI_NOME FROM CLIENTES WHERE CLI_CODIGO = CAIXA_CLIENTE), (SELECT FOR_NOME FROM "
                             "FORNECEDORES WHERE FOR_CODIGO = CAIXA_FORNECEDOR) FROM CAIXA WHERE CAIXA_CODIGO = ?"));
    q.addBindValue(codigo);
    if (q.exec() && q.next()) {
        edClienteNome->setText(q.value(0).toString());
        edFornecedorNome->setText(q.value(1).toString());
    }
    // Effect of the entry as stored; confirmar records the saved entry's effect in
    // edicaoSaldoDepois so the caller can compare the two.
    edicaoSaldoAntes = l->efeito();
    m_carregando = false;
    return true;
}

void TformModuloCaixaEditar::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    for (QCheckBox* c : {checkDocumento, checkSaida, checkJurosRecebidos, checkJurosPagos, checkComissao, checkSaldoCaixa}) {
        const QString v = funcaoPegaConfig(QStringLiteral("formModuloCaixaEditar") + c->objectName());
        // Blocks toggled so loading the saved state does not write it straight back or copy cost
        // into output.
        QSignalBlocker b(c);
        // A missing setting counts as checked.
        c->setChecked(v != QStringLiteral("false"));
    }
    // Applied with gravar false: the state just loaded is enforced without saving it again.
    aplicarCheck(checkDocumento, ed_documento, false);
    aplicarCheck(checkSaida, ed_saida, false);
    aplicarCheck(checkJurosRecebidos, ed_juros_recebidos, false);
    aplicarCheck(checkJurosPagos, ed_juros_pagos, false);
    aplicarCheck(checkComissao, ed_comissao, false);
    aplicarCheck(checkSaldoCaixa, ed_saldo_caixa, false);
    // When adding, the balance is always computed and never typed; aplicarCheck skips this field
    // in add mode, so its checkbox cannot unlock it.
    if (e_adicionar)
        somenteLeitura(ed_saldo_caixa, true);
    // A store with a single employee: the entry is his.
    if (ed_funcionario->count() == 1) {
        ed_funcionario->setCurrentIndex(0);
        ed_funcionario_codigo->setText(QString::number(ed_funcionario->itemData(0).toInt()));
        somenteLeitura(ed_funcionario, true);
        somenteLeitura(ed_funcionario_codigo, true);
    }
    ed_conta->setFocus();
}

void TformModuloCaixaEditar::aplicarCheck(QCheckBox* c, QWidget* campo, bool gravar)
{
    const bool marcado = c->isChecked();
    // Unchecked means the field is locked; the only exception is the balance field while adding,
    // which stays locked regardless.
    if (!(c == checkSaldoCaixa && e_adicionar))
        somenteLeitura(campo, !marcado);
    if (gravar)
        funcaoAtualizaConfig(marcado ? QStringLiteral("true") : QStringLiteral("false"),
            QStringLiteral("formModuloCaixaEditar") + c->objectName());
    // Everything below only runs when a check is turned off.
    if (marcado)
        return;
    // A document left blank gets "*" when its check is turned off.
    if (c == checkDocumento && ed_documento->text().trimmed().isEmpty())
        ed_documento->setText(QStringLiteral("*"));
    // With the output check off, output mirrors the cost.
    if (c == checkSaida)
        copiarCustoParaSaida();
}

void TformModuloCaixaEditar::copiarCustoParaSaida() { ed_saida->setText(ed_Vr_Custo->text()); }

void TformModuloCaixaEditar::atualizarSaldoAoVivo()
{
    // Only adding computes the balance; when editing, the balance field keeps what was loaded or
    // typed.
    if (m_carregando || !e_adicionar)
        return;
    // Starting at 100,00 with entry 50,00, interest received 5,00, output 20,00 and interest paid
    // 0,00 gives 135,00.
    caixa_valor_atual_novo = valorDe(ed_entrada) + valorDe(ed_juros_recebidos) - (valorDe(ed_saida) + valorDe(ed_juros_pagos))
        + caixa_valor_atual_antes;
    ed_saldo_caixa->setText(caixa_valor_atual_novo.texto());
}

bool TformModuloCaixaEditar::eventFilter(QObject* o, QEvent* e)
{
    // A double-click on the client name, supplier name or employee code opens the matching picker
    // and the event is consumed.
    if (e->type() == QEvent::MouseButtonDblClick && (o == edClienteNome || o == edFornecedorNome || o == ed_funcionario_codigo)) {
        o == edClienteNome ? escolherCliente() : o == edFornecedorNome ? escolherFornecedor() : escolherFuncionario();
        return true;
    }
    // Entering the output field while it is zero or negative fills it with the cost.
    if (o == ed_saida && e->type() == QEvent::FocusIn && valorDe(ed_saida) <= Dinheiro())
        copiarCustoParaSaida();
    // Leaving the cost field while the output check is off keeps output equal to cost.
    if (o == ed_Vr_Custo && e->type() == QEvent::FocusOut && !checkSaida->isChecked())
        copiarCustoParaSaida();
    return QDialog::eventFilter(o, e);
}

void TformModuloCaixaEditar::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    // F4 and F5 both confirm; Escape sets fechar before rejecting.
    case Qt::Key_F4:
    case Qt::Key_F5:
        confirmar();
        return;
    case Qt::Key_Escape:
        fechar = true;
        reject();
        return;
    case Qt::Key_F9:
        escolherCliente();
        return;
    case Qt::Key_F11:
        escolherFuncionario();
        return;
    case Qt::Key_F10:
        escolherFornecedor();
        return;
    default:
        QDialog::keyPressEvent(e);
    }
}

// Maps the field a validation failure names to its widget; Nenhum, or any other value, gives
// nullptr and focus stays where it is.
QWidget* TformModuloCaixaEditar::campoDe(int campo) const
{
    using C = CampoLancamento;
    switch (C(campo)) {
    case C::Conta: return ed_conta;
    case C::Documento: return ed_documento;
    case C::Data: return ed_dt_emissao;
    case C::Hora: return ed_hr_emissao;
    case C::Custo: return ed_Vr_Custo;
    case C::Entrada: return ed_entrada;
    case C::Saida: return ed_saida;
    case C::JurosRecebidos: return ed_juros_recebidos;
    case C::JurosPagos: return ed_juros_pagos;
    case C::Funcionario: return ed_funcionario_codigo;
    case C::Comissao: return ed_comissao;
    case C::FormaPagamento: return ed_pagamento;
    case C::Obs: return ed_obs;
    case C::Nenhum: break;
    }
    return nullptr;
}

void TformModuloCaixaEditar::confirmar()
{
    // Invalid date or time is passed as empty text, and the employee name is empty when no item is
    // selected, so validation sees those as missing.
    const CamposLancamento campos{ed_conta->currentText(), ed_documento->text(),
        ed_dt_emissao->date().isValid() ? ed_dt_emissao->text() : QString(),
        ed_hr_emissao->time().isValid() ? ed_hr_emissao->text() : QString(), ed_Vr_Custo->text(), ed_entrada->text(),
        ed_saida->text(), ed_juros_recebidos->text(), ed_juros_pagos->text(), ed_funcionario_codigo->text(),
        ed_funcionario->currentIndex() >= 0 ? ed_funcionario->currentText() : QString(), ed_comissao->text(),
        ed_pagamento->currentText(), ed_obs->toPlainText()};
    if (const auto falha = validarLancamento(campos)) {
        mensagem(Icone::Aviso, QStringLiteral("Mensagem"), falha->texto);
        // Focus goes to the field the failure names, if any.
        if (QWidget* w = campoDe(int(falha->campo)))
            w->setFocus();
        return;
    }
    const auto largura = [](const char* coluna) { return larguraColuna(QStringLiteral("CAIXA"), QString::fromLatin1(coluna)); };
    if (!textosCabemOuAvisar({{ed_conta, QStringLiteral("Conta"), largura("CAIXA_CONTA")},
                                 {ed_documento, QStringLiteral("Documento"), largura("CAIXA_DOCUMENTO")},
                                 {ed_pagamento, QStringLiteral("Forma de Pagamento"), largura("CAIXA_FPAGAMENTO")},
                                 {ed_obs, QStringLiteral("Observações/Descrição/Motivo"), 0}},
            QStringLiteral("Mensagem")))
        return;
    LancamentoCaixa l;
    // Text fields are stored trimmed and uppercase; observations are kept as typed.
    l.conta = ed_conta->currentText().trimmed().toUpper();
    l.documento = ed_documento->text().trimmed().toUpper();
    l.data = ed_dt_emissao->date();
    l.hora = ed_hr_emissao->time();
    l.custo = valorDe(ed_Vr_Custo);
    l.entrada = valorDe(ed_entrada);
    l.saida = valorDe(ed_saida);
    l.jurosRecebidos = valorDe(ed_juros_recebidos);
    l.jurosPagos = valorDe(ed_juros_pagos);
    l.comissao = valorDe(ed_comissao);
    l.formaPagamento = ed_pagamento->currentText().trimmed().toUpper();
    l.funcionario = ed_funcionario_codigo->text().trimmed().toInt();
    l.obs = ed_obs->toPlainText();
    l.cliente = m_cliente;
    l.fornecedor = m_fornecedor;
    QString erro;
    bool ok = false;
    if (e_adicionar) {
        std::optional<int> codigo;
        // Adding runs lancarNoCaixa in a transaction; the new code reaches m_codigo only when it
        // succeeds.
        ok = emTransacao([&](Transacao& t, QString* e) { return (codigo = lancarNoCaixa(t, l, e)).has_value(); }, &erro);
        if (ok)
            m_codigo = *codigo;
    } else {
        // Only editing sends the balance field; when adding, saldoInformado is left unset.
        l.saldoInformado = valorDe(ed_saldo_caixa);
        ok = emTransacao([&](Transacao& t, QString* e) { return editarLancamentoCaixa(t, m_codigo, l, e); }, &erro);
    }
    if (!ok) {
        // The closed-cash error text gets its own refusal dialog; any other error is shown as a
        // technical failure.
        if (erro == textoCaixaFechado())
            recusarCaixaFechado(false);
        else
            mensagem(Icone::Erro, programa().legendaMensagem(),
                textoErroTecnico(QStringLiteral("Não foi possível salvar o lançamento."), erro));
        return;
    }
    // Success flags and the new effect are set before accept, so the caller can read them once the
    // dialog returns.
    fechar = true;
    edicaoSaldoDepois = l.efeito();
    notificarCaixa(parentWidget(), QStringLiteral("success"), QStringLiteral("LANÇAMENTO ATUALIZADO"),
        QStringLiteral("Dados do lançamento salvos com sucesso!"));
    foi_salvo = true;
    accept();
}

TformModuloCaixaEditar::~TformModuloCaixaEditar()
{
    desligarFilhos(this);
}

void TformModuloCaixaEditar::escolherCliente()
{
    int codigo = 0;
    QString nome;
    // A cancelled pick keeps the current client.
    if (!escolherClienteCodigoNome(this, &codigo, &nome))
        return;
    m_cliente = codigo;
    edClienteNome->setText(nome);
}

void TformModuloCaixaEditar::escolherFornecedor()
{
    int codigo = 0;
    QString nome;
    if (!escolherFornecedorCodigoNome(this, &codigo, &nome))
        return;
    m_fornecedor = codigo;
    edFornecedorNome->setText(nome);
}

void TformModuloCaixaEditar::escolherFuncionario()
{
    int codigo = 0;
    QString nome;
    // A read-only code field, as in a single-employee store, blocks picking from F11 and from
    // double-click alike.
    if (ed_funcionario_codigo->isReadOnly() || !escolherFuncionarioCodigoNome(this, &codigo, &nome))
        return;
    ed_funcionario_codigo->setText(QString::number(codigo));
    ed_funcionario->setCurrentIndex(ed_funcionario->findData(codigo));
}
