/*
 * Builds a dialog that settles money with one partner against that partner's open instalments. The
 * default constructor uses the receivable table, and the protected one accepts another table;
 * m_tab.entrada then chooses every caption, object name, the Pix link and the receipt option.
 * preparar must run before the dialog is shown, because showEvent calls atualizar, which queries
 * by m_cliente, fills the grid and the balance, and enables input only while something is owed.
 * receber checks the typed amounts and required fields, asks for confirmation, sends a
 * RecebimentoParceiro to receberDoParceiro, then sets fechar and refreshes, so the dialog can take
 * another payment.
 */
#include "finance/gui/uModuloReceberCliente.h"

#include "base/Programa.h"
#include "base/funcaoConfigINI.h"
#include "db/Conexao.h"
#include "db/Dataset.h"
#include "documents/gui/AbrirRecibos.h"
#include "finance/CaixaLivro.h"
#include "finance/Parcelas.h"
#include "finance/Pix.h"
#include "finance/Receber.h"
#include "finance/gui/AbrirPix.h"
#include "finance/gui/CaixaGui.h"
#include "finance/gui/ReceberGui.h"
#include "platform/Plataforma.h"
#include "widgets/DesligarFilhos.h"
#include "widgets/EstiloEdicao.h"
#include "widgets/GradeDataset.h"
#include "widgets/funcaoCamposPadrao.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// INI section for the receipt checkbox. It is the same constant in both modes, so receiving and
// paying share one saved setting.
const QString kSecao = QStringLiteral("formModuloReceberCliente");

// Received rows light green, pending ones cream until due and light red once overdue.
class DelegadoPendentes final : public QStyledItemDelegate {
public:
    // Stores the dataset pointer and a reference to the table description without owning either.
    // Both must outlive the grid, which owns this delegate through its Qt parent.
    DelegadoPendentes(Dataset* d, const TabelaParcelas& tab, QObject* pai) : QStyledItemDelegate(pai), m_d(d), m_tab(tab) {}

protected:
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override
    {
        QStyledItemDelegate::initStyleOption(o, i);
        // Each cell reads its own row's total, amount received and due date, so every column of a
        // row gets the same colour. For example, total 100,00 with 100,00 received is green
        // whatever the date. With 40,00 received, a due date of today is cream because the
        // comparison is <=, and yesterday's due date is red.
        const Dinheiro total = Dinheiro::doBanco(m_d->valor(i.row(), m_tab.col(QStringLiteral("VR_TOTAL"))));
        const Dinheiro recebido = Dinheiro::doBanco(m_d->valor(i.row(), m_tab.recebido));
        const QDate venc = m_d->valor(i.row(), m_tab.col(QStringLiteral("DT_VENCIMENTO"))).toDate();
        o->backgroundBrush = recebido >= total      ? QColor(213, 255, 213)
            : QDate::currentDate() <= venc          ? QColor(255, 231, 185)
                                                    : QColor(255, 191, 191);
        // Selection is drawn in a fixed blue with black text instead of the style's palette
        // colours.
        o->palette.setColor(QPalette::Highlight, QColor(0, 128, 255));
        o->palette.setColor(QPalette::HighlightedText, Qt::black);
    }

private:
    Dataset* m_d;
    const TabelaParcelas& m_tab;
};

// Makes a read-only display field that takes no focus. It is used for the partner data and for the
// balance field, whose focus policy montar widens again.
QLineEdit* dado(QWidget* pai, const char* nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}
} // namespace

// Delegates to the table-taking constructor with the receivable table from tabelaReceber().
TformModuloReceberCliente::TformModuloReceberCliente(QWidget* parent) : TformModuloReceberCliente(tabelaReceber(), parent) {}

// m_tab is kept as a reference, so the table description passed in must outlive the dialog. montar
// runs last because it reads m_tab.entrada for captions and names.
TformModuloReceberCliente::TformModuloReceberCliente(const TabelaParcelas& tab, QWidget* parent) : QDialog(parent), m_tab(tab)
{
    setObjectName(tab.entrada ? QStringLiteral("formModuloReceberCliente") : QStringLiteral("formModuloPagarFornecedor"));
    setWindowTitle(tab.entrada ? QStringLiteral(".:: Contas a Receber por Cliente ::.")
                               : QStringLiteral(".:: Contas a Pagar por Fornecedor ::."));
    montar();
}

TformModuloReceberCliente::~TformModuloReceberCliente() { desligarFilhos(this); }

void TformModuloReceberCliente::montar()
{
    ed_codigo = dado(this, "ed_codigo");
    ed_nome = dado(this, "ed_nome");
    ed_apelido = dado(this, "ed_apelido");
    ed_cpf = dado(this, "ed_cpf");
    auto* boxCliente = new QGroupBox(this);
    auto* gc = new QGridLayout(boxCliente);
    gc->addWidget(new QLabel(QStringLiteral("Código"), boxCliente), 0, 0);
    gc->addWidget(new QLabel(QStringLiteral("Nome / Razão Social"), boxCliente), 0, 1);
    gc->addWidget(new QLabel(QStringLiteral("Apelido / Nome Fantasia"), boxCliente), 0, 2);
    gc->addWidget(new QLabel(m_tab.entrada ? QStringLiteral("CPF/CNPJ:") : QStringLiteral("CNPJ/CPF:"), boxCliente), 0, 3);
    gc->addWidget(ed_codigo, 1, 0);
    gc->addWidget(ed_nome, 1, 1);
    gc->addWidget(ed_apelido, 1, 2);
    gc->addWidget(ed_cpf, 1, 3);

    // Read-only dataset behind the grid, named after the mode. Its SQL is set only in atualizar,
    // so the grid stays empty until the dialog is shown.
    m_pendentes = new Dataset(m_tab.entrada ? QStringLiteral("qReceberCliente") : QStringLiteral("qPagarFornecedor"),
        nomeConexaoBanco(), this);
    m_pendentes->setSomenteLeitura(true);
    const QString recebido = m_tab.entrada ? QStringLiteral("Vr. Recebido") : QStringLiteral("Vr. Pago");
    // Pairs of physical column name and grid caption. The names come through m_tab.col, or
    // m_tab.recebido for the settled column, and their order here is the column order handed to
    // setColunas.
    const QList<std::pair<QString, QString>> colunas{{m_tab.col(QStringLiteral("CONTA")), QStringLiteral("Conta")},
        {m_tab.col(QStringLiteral("PARCELA")), QStringLiteral("Parc.")},
        {m_tab.col(QStringLiteral("DOCUMENTO")), QStringLiteral("Documento")},
        {m_tab.col(QStringLiteral("DT_EMISSAO")), QStringLiteral("Dt. Emissão")},
        {m_tab.col(QStringLiteral("DT_VENCIMENTO")), QStringLiteral("Dt. Vencimento")},
        {m_tab.col(QStringLiteral("VR_CUSTO")), QStringLiteral("Vr. de Custo")},
        {m_tab.col(QStringLiteral("VR_TOTAL")), QStringLiteral("Vr. Total")}, {m_tab.recebido, recebido}};
    QStringList nomes;
    for (const auto& [campo, rotulo] : colunas) {
        nomes << campo;
        m_pendentes->setRotulo(campo, rotulo);
    }
    // The commission column is added last, and only when m_tab.comissao is non-empty.
    if (!m_tab.comissao.isEmpty()) {
        nomes << m_tab.comissao;
        m_pendentes->setRotulo(m_tab.comissao, QStringLiteral("Comissão"));
        m_pendentes->setFormato(m_tab.comissao, Formato::Moeda);
    }
    m_pendentes->setColunas(nomes);
    for (const QString& c : {m_tab.col(QStringLiteral("DT_EMISSAO")), m_tab.col(QStringLiteral("DT_VENCIMENTO"))})
        m_pendentes->setFormato(c, Formato::Data);
    for (const QString& c : {m_tab.col(QStringLiteral("VR_CUSTO")), m_tab.col(QStringLiteral("VR_TOTAL")), m_tab.recebido})
        m_pendentes->setFormato(c, Formato::Moeda);
    // The grid never takes focus, so keyboard input stays in the payment fields below it.
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setFocusPolicy(Qt::NoFocus);
    vincularGrade(DBGrid1, m_pendentes);
    DBGrid1->setItemDelegate(new DelegadoPendentes(m_pendentes, m_tab, DBGrid1));

    // Read-only but focusable, so it starts the tab chain. The event filter passes any focus it
    // receives on to edReceberAgora while that field is enabled.
    edValorDevido = dado(this, "edValorDevido");
    edValorDevido->setFocusPolicy(Qt::StrongFocus);
    edValorDevido->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edValorDevido->installEventFilter(this);
    edReceberAgora = novoCampoDinheiro(this, m_tab.entrada ? "edReceberAgora" : "edPagarAgora", true);
    edJurosReceber = novoCampoDinheiro(this, m_tab.entrada ? "edJurosReceber" : "edJurosPagar", true);
    ed_pagamento = new QComboBox(this);
    ed_pagamento->setObjectName(QStringLiteral("ed_pagamento"));
    ed_pagamento->setEditable(true);
    ed_pagamento->addItems(formasPagamento());
    edContaLacamento = new QComboBox(this);
    edContaLacamento->setObjectName(QStringLiteral("edContaLacamento"));
    edContaLacamento->setEditable(true);
    // Account text is capped at 30 characters and shown upper-cased; receber trims and upper-cases
    // it again before sending.
    edContaLacamento->lineEdit()->setMaxLength(30);
    usarMaiusculas(edContaLacamento->lineEdit());
    ed_documento = new QLineEdit(this);
    ed_documento->setObjectName(QStringLiteral("ed_documento"));
    ed_documento->setMaxLength(25); // the cash entry's document
    ed_obs = new QLineEdit(this);
    ed_obs->setObjectName(QStringLiteral("ed_obs"));
    ed_obs->setMaxLength(255);
    // The R$ 0,00 caption is only a starting value: atualizarBotao rewrites it whenever either
    // amount field changes.
    bntReceber = m_tab.entrada ? novoBotao(this, "bntReceber", "&Receber (R$ 0,00)") : novoBotao(this, "bntPagar", "&Pagar (R$ 0,00)");
    bntFechar = novoBotao(this, "bntFechar", "Fechar");
    checkRecibo = new QCheckBox(QStringLiteral("Imprimir Recibo?"), this);
    checkRecibo->setObjectName(QStringLiteral("checkRecibo"));

    auto* box = new QGroupBox(m_tab.entrada
            ? QStringLiteral("Informe o Valor Recebido e os Juros se houver e os demais dados para lançar no caixa:")
            : QStringLiteral("Informe o Valor Pago e os Juros se houver e os demais dados para lançar no caixa:"),
        this);
    auto* g = new QGridLayout(box);
    const auto rotulo = [box](const char* t) { return new QLabel(QString::fromUtf8(t), box); };
    g->addWidget(rotulo("Saldo Devedor:"), 0, 0);
    g->addWidget(edValorDevido, 1, 0);
    g->addWidget(rotulo(m_tab.entrada ? "Valor Recebido:" : "Valor Pago:"), 0, 1);
    g->addWidget(edReceberAgora, 1, 1);
    g->addWidget(rotulo(m_tab.entrada ? "Juros Recebido:" : "Juros Pago:"), 0, 2);
    g->addWidget(edJurosReceber, 1, 2);
    g->addWidget(rotulo("Forma de Pagamento:"), 0, 3);
    g->addWidget(ed_pagamento, 1, 3);
    g->addWidget(rotulo("Conta de Lançamento:"), 2, 0, 1, 2);
    g->addWidget(edContaLacamento, 3, 0, 1, 2);
    g->addWidget(rotulo("Documento:"), 2, 2);
    g->addWidget(ed_documento, 3, 2);
    g->addWidget(rotulo("Observações/Descrição/Motivo:"), 4, 0, 1, 4);
    g->addWidget(ed_obs, 5, 0, 1, 4);
    // Receipts exist only for incoming money, so the checkbox is hidden when paying. receber also
    // tests m_tab.entrada before printing.
    checkRecibo->setVisible(m_tab.entrada);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(checkRecibo);
    botoes->addStretch(1);
    botoes->addWidget(bntReceber);
    botoes->addWidget(bntFechar);
    auto* l = new QVBoxLayout(this);
    l->addWidget(boxCliente);
    l->addWidget(DBGrid1, 1);
    l->addWidget(box);
    l->addLayout(botoes);

    // Tab chain runs balance, value, interest, payment form, account, document, description, then
    // the two buttons.
    setTabOrder(edValorDevido, edReceberAgora);
    setTabOrder(edReceberAgora, edJurosReceber);
    setTabOrder(edJurosReceber, ed_pagamento);
    setTabOrder(ed_pagamento, edContaLacamento);
    setTabOrder(edContaLacamento, ed_documento);
    setTabOrder(ed_documento, ed_obs);
    setTabOrder(ed_obs, bntReceber);
    setTabOrder(bntReceber, bntFechar);
    AplicarEventosPadrao(this, true);
    // After the shared field behaviour, so that this filter sees Enter before it moves on.
    ed_pagamento->installEventFilter(this);
    ed_documento->installEventFilter(this);
    // Pix is offered only when receiving. Both lambdas run when ligarPix calls them, so the first
    // sees the value plus interest as currently typed. The second sees the m_cliente set by
    // preparar and the time of that call, combined with the prefix REC.
    if (m_tab.entrada)
        ligarPix(this, ed_pagamento,
            [this] { return valorDigitadoPix(edReceberAgora->text()) + valorDigitadoPix(edJurosReceber->text()); },
            [this] { return txidCliente(QStringLiteral("REC"), m_cliente, QDateTime::currentDateTime()); }, ed_documento);

    // The button caption follows both amount fields on every text change, including the resets
    // made by showEvent and receber.
    connect(edReceberAgora, &QLineEdit::textChanged, this, &TformModuloReceberCliente::atualizarBotao);
    connect(edJurosReceber, &QLineEdit::textChanged, this, &TformModuloReceberCliente::atualizarBotao);
    // Each toggle writes the checkbox state to the local config straight away, as the text true or
    // false.
    connect(checkRecibo, &QCheckBox::toggled, this, [](bool marcado) {
        funcaoConfigINIGravar(kSecao, QStringLiteral("checkRecibo"), marcado ? QStringLiteral("true") : QStringLiteral("false"),
            configLocal());
    });
    connect(bntReceber, &QPushButton::clicked, this, &TformModuloReceberCliente::receber);
    // Goes through closeEvent, so the unsaved-close question still applies.
    connect(bntFechar, &QPushButton::clicked, this, &QWidget::close);
    resize(820, 560);
}

// Returns false and leaves the previous partner in place when dadosParceiro finds nothing.
// Otherwise it stores the code and name used by atualizar, the Pix id and the confirmation text.
// The code is shown zero-padded to five digits, so 42 becomes 00042; longer codes are shown in
// full.
bool TformModuloReceberCliente::preparar(int cliente)
{
    const auto d = dadosParceiro(m_tab, cliente);
    if (!d)
        return false;
    m_cliente = cliente;
    m_nome = d->nome;
    ed_codigo->setText(QStringLiteral("%1").arg(cliente, 5, 10, QLatin1Char('0')));
    ed_nome->setText(d->nome);
    ed_apelido->setText(d->apelido);
    ed_cpf->setText(d->documento);
    return true;
}

void TformModuloReceberCliente::atualizarBotao()
{
    // Unparseable text counts as zero, so the caption shows the sum of whatever parses. A value of
    // 100,00 with interest "abc" shows the value alone.
    const Dinheiro v = Dinheiro::digitado(edReceberAgora->text()).value_or(Dinheiro());
    const Dinheiro j = Dinheiro::digitado(edJurosReceber->text()).value_or(Dinheiro());
    // The caption changes with the amount: its Alt letter is written here so that it stays.
    bntReceber->setText((m_tab.entrada ? QStringLiteral("&Receber (R$ ") : QStringLiteral("&Pagar (R$ ")) + (v + j).texto()
        + QLatin1Char(')'));
}

// Re-runs the pending query for m_cliente and recomputes the debt. When debitoParceiro returns
// nothing, valor_devido becomes zero and the dialog behaves as if no debt existed.
void TformModuloReceberCliente::atualizar()
{
    const ConsultaSql c = consultaPendentesParceiro(m_tab, m_cliente);
    m_pendentes->setSql(c.sql, c.parametros);
    m_pendentes->abrir();
    QString erro;
    const auto d = debitoParceiro(m_tab, m_cliente, &erro);
    valor_devido = d ? d->devido : Dinheiro();
    edValorDevido->setText(valor_devido.moeda());
    // Only a strictly positive balance enables input. Zero or a negative balance disables all
    // seven payment controls, the button included, and raises the nothing-pending notice.
    const bool pendente = valor_devido > Dinheiro();
    for (QWidget* w : std::initializer_list<QWidget*>{edReceberAgora, edJurosReceber, ed_pagamento, edContaLacamento,
             ed_documento, ed_obs, bntReceber})
        w->setEnabled(pendente);
    if (!pendente)
        notificarCaixa(this, QStringLiteral("warning"), QStringLiteral("NENHUM VALOR PENDENTE"),
            QStringLiteral("Não foram encontrados valores pendentes para o cadastro selecionado!"));
}

// Spontaneous show events come from the window system, such as a restore, and are ignored. Only an
// explicit show reloads data and resets the form. atualizar runs first so that isEnabled reflects
// the current debt before focus is chosen.
void TformModuloReceberCliente::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (e->spontaneous())
        return;
    atualizar();
    if (edReceberAgora->isEnabled())
        edReceberAgora->setFocus();
    // Resetting both amounts also fires textChanged, which puts the button caption back to zero.
    edReceberAgora->setText(QStringLiteral("R$ 0,00"));
    edJurosReceber->setText(QStringLiteral("R$ 0,00"));
    ed_pagamento->setCurrentIndex(-1);
    ed_pagamento->setCurrentText(QString());
    edContaLacamento->clear();
    // The account list is reloaded from contasParcelas on every show, and the typed text is then
    // cleared.
    edContaLacamento->addItems(contasParcelas(m_tab));
    edContaLacamento->setCurrentText(QString());
    ed_documento->clear();
    ed_obs->setText((m_tab.entrada ? QStringLiteral("Recebimento de Valores do Cliente ")
                                   : QStringLiteral("Pagamento de Valores para o Fornecedor "))
        + m_nome);
    // Blocks the toggled signal until the end of scope, so loading the saved value does not write
    // it straight back to the config.
    QSignalBlocker b(checkRecibo);
    checkRecibo->setChecked(funcaoConfigINILer(kSecao, QStringLiteral("checkRecibo"), configLocal()) == QStringLiteral("true"));
}

// Filters events for edValorDevido, ed_pagamento and ed_documento. Enter on an empty payment form
// writes DINHEIRO, and on an empty document writes *. The event is passed on, not consumed, so the
// key still reaches the remaining handling after the default text is in place.
bool TformModuloReceberCliente::eventFilter(QObject* o, QEvent* e)
{
    if (o == edValorDevido && e->type() == QEvent::FocusIn && edReceberAgora->isEnabled())
        edReceberAgora->setFocus();
    if (e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if (enter && o == ed_pagamento && ed_pagamento->currentText().trimmed().isEmpty())
            ed_pagamento->setCurrentText(QStringLiteral("DINHEIRO"));
        if (enter && o == ed_documento && ed_documento->text().trimmed().isEmpty())
            ed_documento->setText(QStringLiteral("*"));
    }
    return QDialog::eventFilter(o, e);
}

void TformModuloReceberCliente::receber()
{
    const auto aviso = [](const QString& t) { mensagem(Icone::Aviso, QStringLiteral("Mensagem"), t); };
    const auto valor = Dinheiro::digitado(edReceberAgora->text());
    // Interest counts as zero when its field is disabled. If either field fails to parse, the user
    // is warned and the failing field gets focus; the value is tested first.
    const auto juros = edJurosReceber->isEnabled() ? Dinheiro::digitado(edJurosReceber->text()) : std::optional(Dinheiro());
    if (!valor || !juros) {
        aviso(QStringLiteral("O valor informado não é válido!"));
        (valor ? edJurosReceber : edReceberAgora)->setFocus();
        return;
    }
    // The checks below compare the cent-rounded amounts, and the same rounded amounts are sent and
    // shown in the confirmation.
    valor_recebido = valor->arredondadoCentavos();
    juros_recebido = juros->arredondadoCentavos();
    if (valor_recebido <= Dinheiro()) {
        aviso(QStringLiteral("Informe um valor positivo."));
        return;
    }
    // Only more than the balance is refused, so settling exactly the balance is allowed. Interest
    // is not counted against it: owed 100,00, value 100,00 and interest 5,00 all pass.
    if (valor_recebido > valor_devido) {
        aviso(textoMaiorQueDividaCliente(m_tab));
        return;
    }
    if (juros_recebido.negativo()) {
        aviso(QStringLiteral("Os juros não podem ser negativos."));
        return;
    }
    // Required fields are tested in this order, and only the first empty one is reported and
    // focused. Text made only of whitespace counts as empty.
    const struct {
        bool vazio;
        const char* texto;
        QWidget* campo;
    } obrigatorios[] = {
        {ed_pagamento->currentText().trimmed().isEmpty(), "Informe a forma de pagamento", ed_pagamento},
        {edContaLacamento->currentText().trimmed().isEmpty(), "Informe a conta de lançamento.", edContaLacamento},
        {ed_documento->text().trimmed().isEmpty(), "Informe o campo \"Documento\".", ed_documento},
        {ed_obs->text().trimmed().isEmpty(), "Informe o motivo (descrição) do lançamento.", ed_obs},
    };
    for (const auto& o : obrigatorios)
        if (o.vazio) {
            aviso(QString::fromUtf8(o.texto));
            o.campo->setFocus();
            return;
        }
    const QString pedido = m_tab.entrada
        ? QStringLiteral("Confirmar Recebimento de: ") + valor_recebido.moeda() + QStringLiteral(" com juros de: ")
            + juros_recebido.moeda() + QStringLiteral(" do cliente: ") + m_nome
        : QStringLiteral("Confirmar Pagamento de: ") + valor_recebido.moeda() + QStringLiteral(" com juros de: ")
            + juros_recebido.moeda() + QStringLiteral(" do fornecedor: ") + m_nome;
    // Nothing is sent unless perguntaArriscada confirms. On cancel, the typed form is left as it
    // was.
    if (!perguntaArriscada(Consequencia::MoveDinheiro, QStringLiteral("Mensagem"), pedido)) {
        mensagem(Icone::Informacao, QStringLiteral("Mensagem"), QStringLiteral("Operação cancelada!"));
        return;
    }
    RecebimentoParceiro r;
    r.parceiro = m_cliente;
    r.valor = valor_recebido;
    r.juros = juros_recebido;
    // The payment form and account are sent trimmed and upper-cased, the document only trimmed,
    // and the description exactly as typed.
    r.formaPagamento = ed_pagamento->currentText().trimmed().toUpper();
    r.conta = edContaLacamento->currentText().trimmed().toUpper();
    r.documento = ed_documento->text().trimmed();
    r.obs = ed_obs->text();
    r.funcionario = programa().funcionarioCodigo;
    FalhaRecebimento falha;
    const auto res = receberDoParceiro(m_tab, r, &falha);
    if (!res) {
        // Failures are handled three ways. The exact closed-cash text goes to recusarCaixaFechado,
        // a failure flagged by falha.recusa is shown as a plain warning, and anything else appears
        // as a technical error under the mode's apology.
        if (falha.texto == textoCaixaFechado())
            recusarCaixaFechado(true);
        else if (falha.recusa)
            aviso(falha.texto);
        else
            mensagem(Icone::Erro, QStringLiteral("Mensagem"),
                textoErroTecnico(m_tab.entrada ? QStringLiteral("Desculpe-nos! Houve um erro ao tentar receber.")
                                               : QStringLiteral("Desculpe-nos! Houve um erro ao tentar pagar."),
                    falha.texto));
        return;
    }
    // After success the amounts return to zero, which also resets the caption. Cost and commission
    // from the result go into the public fields, and the balance shows res->restante until
    // atualizar recomputes it.
    edReceberAgora->setText(QStringLiteral("R$ 0,00"));
    edJurosReceber->setText(QStringLiteral("R$ 0,00"));
    valor_de_custo = res->custo;
    comissao_funcionario = res->comissao;
    edValorDevido->setText(res->restante.moeda());
    mensagem(Icone::Informacao, QStringLiteral("Mensagem"), QStringLiteral("Operação concluída com sucesso!"));
    // A receipt is printed only when receiving, with the box ticked and at least one credit in the
    // result. It uses the first credit's parcela and the value without interest.
    if (m_tab.entrada && checkRecibo->isChecked() && !res->creditos.isEmpty())
        imprimirReciboReceber(this, res->creditos.first().parcela, r.formaPagamento, valor_recebido.moeda(),
            QStringLiteral("receber"));
    bntFechar->setFocus();
    // fechar lets the window close without asking and makes done return Accepted. atualizar then
    // reloads the grid and disables input once nothing is owed.
    fechar = true;
    atualizar();
}

void TformModuloReceberCliente::keyPressEvent(QKeyEvent* e)
{
    // Escape is sent through close instead of QDialog's default reject, so closeEvent's question
    // is asked.
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TformModuloReceberCliente::closeEvent(QCloseEvent* e)
{
    // Without a completed payment, closing asks before discarding, and a refusal keeps the window
    // open. The result is Accepted exactly when fechar is set.
    if (!fechar
        && !perguntaArriscada(Consequencia::DescartaDigitado, QStringLiteral("Mensagem"),
            m_tab.entrada ? QStringLiteral("Ainda não foi recebido nenhum valor. Deseja realmente fechar?")
                          : QStringLiteral("Ainda não foi pago nenhum valor. Deseja realmente fechar?"))) {
        e->ignore();
        return;
    }
    e->accept();
    done(fechar ? QDialog::Accepted : QDialog::Rejected);
}
