/*
 * Builds and drives the window that splits one amount into instalments, for the receivable or the
 * payable table given by TabelaParcelas. The user fills the header fields. "Confirmar Parcelas"
 * then validates them, generates a plan and writes it to the table's scratch storage. The grid is
 * always refilled from that scratch storage, not from memory. While a plan exists the header
 * fields are locked and saving is enabled; "Limpar Parcelas" empties the scratch storage and
 * undoes both. Saving reads the scratch plan back, stamps it and stores it, and every accepted
 * close empties the scratch storage.
 */
#include "finance/gui/uModuloReceberParcelas.h"

#include "base/HoraSegundos.h"
#include "base/Programa.h"
#include "finance/Parcelas.h"
#include "finance/gui/ReceberGui.h"
#include "platform/Plataforma.h"
#include "widgets/CampoData.h"
#include "widgets/DesligarFilhos.h"
#include "widgets/EscolherRegistro.h"
#include "widgets/EstiloEdicao.h"
#include "widgets/funcaoCamposPadrao.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// Code field: the validator admits at most nine digits, so the later toInt calls stay inside int
// range, and an empty field gives 0.
QLineEdit* campoCodigo(QWidget* pai, const char* nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")), e));
    return e;
}

// Name shown beside a code: it is filled only by code, and Tab and clicks skip it because it takes
// no focus.
QLineEdit* campoNome(QWidget* pai, const char* nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

// Gathers the widgets that the shared helpers ligarChecksParcela and prepararCamposParcela work
// on. checkTotal is nullptr for receivables, so this must run only after montar has decided
// whether checkTotal exists.
CamposParcelaJanela campos(const TformModuloReceberParcelas& w)
{
    return {w.ed_conta, w.checkDocumento, w.ed_documento, w.checkCusto, w.ed_valor_custo, w.ed_valor_total, w.checkTotal,
        w.checkComissao, w.ed_vr_comissao, w.ed_funcionario_codigo, w.ed_funcionario_nome, false};
}

// Wraps the technical detail from generation or scratch writes under one message for the user.
QString erroGerar(const QString& e) { return textoErroTecnico(QStringLiteral("Erro ao gerar parcelas, verifique suas informações."), e); }
} // namespace

TformModuloReceberParcelas::TformModuloReceberParcelas(QWidget* parent) : TformModuloReceberParcelas(tabelaReceber(), parent) {}

// m_tab is kept as a reference, so the TabelaParcelas passed in must outlive the window; entrada
// picks the receivable or payable object name and title.
TformModuloReceberParcelas::TformModuloReceberParcelas(const TabelaParcelas& tab, QWidget* parent) : QDialog(parent), m_tab(tab)
{
    setObjectName(tab.entrada ? QStringLiteral("formModuloReceberParcelas") : QStringLiteral("formModuloPagarParcelas"));
    setWindowTitle(tab.entrada ? QStringLiteral(".:: Contas a Receber - Adicionar Parcelas ::.")
                               : QStringLiteral(".:: Contas a Pagar- Adicionar Parcelas ::."));
    montar();
}

TformModuloReceberParcelas::~TformModuloReceberParcelas() { desligarFilhos(this); }

void TformModuloReceberParcelas::montar()
{
    ed_conta = new QComboBox(this);
    ed_conta->setObjectName(QStringLiteral("ed_conta"));
    // The account is typed free or picked, upper-cased and limited to 30 characters.
    ed_conta->setEditable(true);
    ed_conta->lineEdit()->setMaxLength(30);
    usarMaiusculas(ed_conta->lineEdit());
    checkDocumento = new QCheckBox(QStringLiteral("Documento"), this);
    checkDocumento->setObjectName(QStringLiteral("checkDocumento"));
    ed_documento = new QLineEdit(this);
    ed_documento->setObjectName(QStringLiteral("ed_documento"));
    ed_documento->setMaxLength(m_tab.documentoMax);
    maiusculas(ed_documento);
    ed_codigo_cliente = campoCodigo(this, "ed_codigo_cliente");
    ed_nome_cliente = campoNome(this, "ed_nome_cliente");
    btnCliente = new QPushButton(QStringLiteral("[F9]"), this);
    btnCliente->setObjectName(QStringLiteral("btnCliente"));
    btnCliente->setFocusPolicy(Qt::NoFocus);
    checkCusto = new QCheckBox(QStringLiteral("Vr. de Custo"), this);
    checkCusto->setObjectName(QStringLiteral("checkCusto"));
    ed_valor_custo = novoCampoDinheiro(this, "ed_valor_custo");
    ed_valor_total = novoCampoDinheiro(this, "ed_valor_total");
    checkComissao = new QCheckBox(QStringLiteral("Comissão"), this);
    checkComissao->setObjectName(QStringLiteral("checkComissao"));
    ed_vr_comissao = novoCampoDinheiro(this, "ed_vr_comissao");
    ed_obs = new QPlainTextEdit(this);
    ed_obs->setObjectName(QStringLiteral("ed_obs"));
    ed_obs->setTabChangesFocus(true);
    ed_obs->setMaximumHeight(60);
    ed_funcionario_codigo = campoCodigo(this, "ed_funcionario_codigo");
    ed_funcionario_nome = campoNome(this, "ed_funcionario_nome");
    btnFuncionario = new QPushButton(QStringLiteral("[F10]"), this);
    btnFuncionario->setObjectName(QStringLiteral("btnFuncionario"));
    btnFuncionario->setFocusPolicy(Qt::NoFocus);
    // The three boxes start ticked and take no focus, so Tab moves only through the fields; what
    // ticking them does is wired in ligarChecksParcela.
    for (QCheckBox* c : {checkDocumento, checkCusto, checkComissao}) {
        c->setChecked(true);
        c->setFocusPolicy(Qt::NoFocus);
    }

    boxParcelas = new QGroupBox(QStringLiteral("Configure as opções abaixo para gerar pagamento parcelado para esta Venda"), this);
    boxParcelas->setObjectName(QStringLiteral("boxParcelas"));
    // Instalment count, starting at 1; the validator keeps it to two digits, so 0 to 99 reaches
    // validarPlano as text.
    parcelas = new QLineEdit(QStringLiteral("1"), boxParcelas);
    parcelas->setObjectName(QStringLiteral("parcelas"));
    parcelas->setMaxLength(2);
    parcelas->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,2}")), parcelas));
    vencimento = novoCampoData(boxParcelas, "vencimento");
    Intervalo = new QComboBox(boxParcelas);
    Intervalo->setObjectName(QStringLiteral("Intervalo"));
    Intervalo->addItems(intervalosParcelas());
    // The combo's item order must match the Intervalo enum, because the index is cast straight to
    // ::Intervalo here, in the cycle handler and in confirmarParcelas.
    Intervalo->setCurrentIndex(int(::Intervalo::Mensal));
    bntAddPagmento = novoBotao(boxParcelas, "bntAddPagmento", "Confirmar Parcelas");
    bntLimpar = novoBotao(boxParcelas, "bntLimpar", "Limpar Parcelas");
    auto* lp = new QGridLayout(boxParcelas);
    lp->addWidget(new QLabel(QStringLiteral("Parc.:"), boxParcelas), 0, 0);
    lp->addWidget(new QLabel(QStringLiteral("1° Vencimento"), boxParcelas), 0, 1);
    lp->addWidget(new QLabel(QStringLiteral("Clico"), boxParcelas), 0, 2);
    lp->addWidget(parcelas, 1, 0);
    lp->addWidget(vencimento, 1, 1);
    lp->addWidget(Intervalo, 1, 2);
    lp->addWidget(bntAddPagmento, 1, 3);
    lp->addWidget(bntLimpar, 1, 4);

    // Six columns in the order atualizarGrade fills them; column 5, commission, is hidden for
    // payables.
    m_modelo = new QStandardItemModel(0, 6, this);
    m_modelo->setHorizontalHeaderLabels({QStringLiteral("Parc."), QStringLiteral("Dt. Emissão"), QStringLiteral("Hr. Emissão"),
        QStringLiteral("Dt. Vencimento"), QStringLiteral("Vr. Total"), QStringLiteral("Comissão ($)")});
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setModel(m_modelo);
    // Read-only grid: rows change only through atualizarGrade.
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setFocusPolicy(Qt::NoFocus);
    DBGrid1->verticalHeader()->hide();

    bntConfirmar = novoBotao(this, "bntConfirmar", "Confirmar (Salvar)");
    // Stays disabled until a plan has been generated.
    bntConfirmar->setEnabled(false);
    bntCancelar = novoBotao(this, "bntCancelar", "Cancelar");

    auto* g = new QGridLayout;
    const auto rotulo = [this](const char* t) { return new QLabel(QString::fromUtf8(t), this); };
    g->addWidget(rotulo("Conta [Digite uma nova ou Selecione]"), 0, 0, 1, 3);
    g->addWidget(ed_conta, 1, 0, 1, 3);
    g->addWidget(checkDocumento, 0, 3);
    g->addWidget(ed_documento, 1, 3);
    g->addWidget(rotulo(m_tab.entrada ? "Cod. Cliente" : "Código"), 2, 0);
    g->addWidget(ed_codigo_cliente, 3, 0);
    g->addWidget(rotulo(m_tab.entrada ? "Nome do Cliente [F9]" : "Nome do Fornecedor [F9]"), 2, 1, 1, 2);
    g->addWidget(ed_nome_cliente, 3, 1, 1, 2);
    g->addWidget(btnCliente, 3, 3);
    QLabel* rotuloCusto = rotulo("Vr. de Custo");
    QLabel* rotuloTotal = rotulo("Vr. Total");
    g->addWidget(checkCusto, 4, 0);
    // The cost label shares the checkbox's cell, and one of the two is hidden depending on the
    // table.
    g->addWidget(rotuloCusto, 4, 0);
    rotuloCusto->hide();
    g->addWidget(ed_valor_custo, 5, 0);
    g->addWidget(rotuloTotal, 4, 1);
    g->addWidget(ed_valor_total, 5, 1);
    g->addWidget(checkComissao, 4, 2);
    g->addWidget(ed_vr_comissao, 5, 2);
    QLabel* rotuloFunc = rotulo("Funcionario");
    QLabel* rotuloFuncNome = rotulo("Nome do Funcionario [F10]");
    g->addWidget(rotuloFunc, 6, 0);
    g->addWidget(ed_funcionario_codigo, 7, 0);
    g->addWidget(rotuloFuncNome, 6, 1, 1, 2);
    g->addWidget(ed_funcionario_nome, 7, 1, 1, 2);
    g->addWidget(btnFuncionario, 7, 3);
    g->addWidget(rotulo("Observação/Descrição/Motivo:"), 8, 0, 1, 4);
    g->addWidget(ed_obs, 9, 0, 1, 4);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(bntConfirmar);
    botoes->addWidget(bntCancelar);
    auto* l = new QVBoxLayout(this);
    l->addLayout(g);
    l->addWidget(boxParcelas);
    l->addWidget(DBGrid1, 1);
    l->addLayout(botoes);

    // Tab walks the header fields top to bottom, then the plan controls, then the two buttons;
    // payables relink it below to skip the hidden fields.
    setTabOrder(ed_conta, ed_documento);
    setTabOrder(ed_documento, ed_codigo_cliente);
    setTabOrder(ed_codigo_cliente, ed_valor_custo);
    setTabOrder(ed_valor_custo, ed_valor_total);
    setTabOrder(ed_valor_total, ed_vr_comissao);
    setTabOrder(ed_vr_comissao, ed_funcionario_codigo);
    setTabOrder(ed_funcionario_codigo, ed_obs);
    setTabOrder(ed_obs, parcelas);
    setTabOrder(parcelas, vencimento);
    setTabOrder(vencimento, Intervalo);
    setTabOrder(Intervalo, bntAddPagmento);
    setTabOrder(bntAddPagmento, bntLimpar);
    setTabOrder(bntLimpar, bntConfirmar);
    setTabOrder(bntConfirmar, bntCancelar);
    AplicarEventosPadrao(this, true);

    if (!m_tab.entrada) {
        // The cost is always open; the total has the box instead and follows the cost while it
        // is unticked.
        checkCusto->hide();
        rotuloCusto->show();
        rotuloTotal->hide();
        checkTotal = new QCheckBox(QStringLiteral("Vr. Total"), this);
        checkTotal->setObjectName(QStringLiteral("checkTotal"));
        checkTotal->setChecked(true);
        checkTotal->setFocusPolicy(Qt::NoFocus);
        // Takes the cell of the hidden total label.
        g->addWidget(checkTotal, 4, 1);
        connect(ed_valor_custo, &QLineEdit::textChanged, this, [this](const QString& t) {
            if (!checkTotal->isChecked())
                ed_valor_total->setText(t);
        });
        for (QWidget* w : std::initializer_list<QWidget*>{rotuloFunc, rotuloFuncNome, ed_funcionario_codigo,
                 ed_funcionario_nome, btnFuncionario, checkComissao, ed_vr_comissao})
            w->hide();
        // Column 5 is the commission column.
        DBGrid1->hideColumn(5);
        // Closes the gap that the hidden commission and employee fields leave in the Tab chain.
        setTabOrder(ed_valor_total, ed_obs);
    }
    // Runs after checkTotal exists, so the helper sees the payable total box.
    ligarChecksParcela(this, m_tab, campos(*this));
    // textEdited fires only on user typing, not on setText, so a code filled in by escolherCliente
    // is not looked up again; an unknown or empty code (toInt gives 0) blanks the name.
    connect(ed_codigo_cliente, &QLineEdit::textEdited, this, [this](const QString& t) {
        const auto d = dadosParceiro(m_tab, t.toInt());
        ed_nome_cliente->setText(d ? d->nomeComApelido() : QString());
    });
    connect(ed_funcionario_codigo, &QLineEdit::textEdited, this, [this](const QString& t) {
        ed_funcionario_nome->setText(nomeFuncionario(t.toInt()));
    });
    // A typed code that found no name is selected when the field is left, so the next keystroke
    // replaces it.
    connect(ed_funcionario_codigo, &QLineEdit::editingFinished, this, [this] {
        if (ed_funcionario_nome->text().isEmpty() && !ed_funcionario_codigo->text().isEmpty())
            ed_funcionario_codigo->selectAll();
    });
    // Changing the cycle moves the first due date to one step of that cycle after today; -1, sent
    // when the combo has no current item, is ignored.
    connect(Intervalo, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            vencimento->setDate(vencimentoParcela(QDate::currentDate(), ::Intervalo(i), 1));
    });
    connect(btnCliente, &QPushButton::clicked, this, &TformModuloReceberParcelas::escolherCliente);
    connect(btnFuncionario, &QPushButton::clicked, this, &TformModuloReceberParcelas::escolherFuncionario);
    connect(bntAddPagmento, &QPushButton::clicked, this, &TformModuloReceberParcelas::confirmarParcelas);
    connect(bntLimpar, &QPushButton::clicked, this, &TformModuloReceberParcelas::limparParcelas);
    connect(bntConfirmar, &QPushButton::clicked, this, &TformModuloReceberParcelas::salvar);
    connect(bntCancelar, &QPushButton::clicked, this, &QWidget::close);
    resize(720, 560);
}

void TformModuloReceberParcelas::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Only shows requested by the program reset the window; a show from the window system, such as
    // restoring it from minimized, keeps what was typed.
    if (e->spontaneous())
        return;
    ed_conta->setFocus();
    {
        // Signals are blocked so the cycle handler does not run; the due date is set directly, to
        // one month from today.
        QSignalBlocker b(Intervalo);
        Intervalo->setCurrentIndex(int(::Intervalo::Mensal));
    }
    vencimento->setDate(QDate::currentDate().addMonths(1));
    // Starts from an empty scratch plan with the fields unlocked.
    limparParcelas();
    // Receivables only: the employee starts as the logged-in one.
    if (!checkTotal) {
        ed_funcionario_codigo->setText(QString::number(programa().funcionarioCodigo));
        ed_funcionario_nome->setText(programa().funcionarioNome);
    }
    if (prepararCamposParcela(m_tab, campos(*this)))
        btnFuncionario->setEnabled(false);
}

// Locks or unlocks the header fields while a plan exists. funcionarioFixo keeps the employee
// button disabled, even when unlocking, if the code field is read-only or m_tab.comissao is empty.
void TformModuloReceberParcelas::travarEntradas(bool travar)
{
    ed_conta->setEnabled(!travar);
    for (QLineEdit* e : {ed_documento, ed_codigo_cliente, ed_valor_custo, ed_valor_total, ed_vr_comissao})
        e->setEnabled(!travar);
    ed_obs->setEnabled(!travar);
    btnCliente->setEnabled(!travar);
    const bool funcionarioFixo = ed_funcionario_codigo->isReadOnly() || m_tab.comissao.isEmpty();
    ed_funcionario_codigo->setEnabled(!travar);
    btnFuncionario->setEnabled(!travar && !funcionarioFixo);
}

// Rebuilds the grid from the scratch plan. Rows are removed first, so a failed read leaves the
// grid empty and its error text is dropped.
void TformModuloReceberParcelas::atualizarGrade()
{
    m_modelo->removeRows(0, m_modelo->rowCount());
    QString erro;
    const auto plano = lerPlanoTemp(m_tab, &erro);
    if (!plano)
        return;
    for (const ParcelaNova& p : *plano) {
        QList<QStandardItem*> linha{new QStandardItem(p.parcela),
            new QStandardItem(p.dtEmissao.toString(QStringLiteral("dd/MM/yyyy"))),
            new QStandardItem(p.hrEmissao.toString(QStringLiteral("HH:mm:ss"))),
            new QStandardItem(p.dtVencimento.toString(QStringLiteral("dd/MM/yyyy"))), new QStandardItem(p.total.moeda()),
            new QStandardItem(p.comissao.moeda())};
        // The money columns, total and commission, are right-aligned.
        linha[4]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        linha[5]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_modelo->appendRow(linha);
    }
}

// Maps a CampoParcela value, as validation reports it, to the widget to focus; values without a
// widget here give nullptr.
QWidget* TformModuloReceberParcelas::campoDe(int campo) const
{
    switch (CampoParcela(campo)) {
    case CampoParcela::Conta: return ed_conta;
    case CampoParcela::Documento: return ed_documento;
    case CampoParcela::Cliente: return ed_codigo_cliente;
    case CampoParcela::Custo: return ed_valor_custo;
    case CampoParcela::Total: return ed_valor_total;
    case CampoParcela::Comissao: return ed_vr_comissao;
    case CampoParcela::Obs: return ed_obs;
    case CampoParcela::Funcionario: return ed_funcionario_codigo;
    case CampoParcela::Quantidade: return parcelas;
    default: return nullptr;
    }
}

void TformModuloReceberParcelas::confirmarParcelas()
{
    // Raw texts go to validarPlano unparsed; it returns the first problem found, with its kind and
    // field.
    CamposParcela c;
    c.conta = ed_conta->currentText();
    c.documento = ed_documento->text();
    c.parceiro = ed_codigo_cliente->text();
    c.parceiroNome = ed_nome_cliente->text();
    c.custo = ed_valor_custo->text();
    c.total = ed_valor_total->text();
    c.comissao = ed_vr_comissao->text();
    c.obs = ed_obs->toPlainText();
    c.funcionario = ed_funcionario_codigo->text();
    c.funcionarioNome = ed_funcionario_nome->text();
    c.quantidade = parcelas->text();
    if (const auto f = validarPlano(c, m_tab)) {
        mensagem(f->informacao ? Icone::Informacao : Icone::Aviso, QStringLiteral("Mensagem"), f->texto);
        // Focus moves only to an enabled field, since locked fields cannot take it.
        if (QWidget* w = campoDe(int(f->campo)); w && w->isEnabled())
            w->setFocus();
        return;
    }
    // The grid is refreshed from scratch storage before the check for an existing plan.
    atualizarGrade();
    if (esta_gerado) {
        mensagem(Icone::Aviso, QStringLiteral("Mensagem"),
            QStringLiteral("ATENÇÃO: As parcelas para este laçamento já foram geradas, caso deseje mudar clique em "
                           "\"Limpar Parcelas\" e gere novamente!"));
        // Payables keep the plan and point at the button that clears it.
        if (m_tab.entrada)
            limparParcelas();
        else
            bntLimpar->setFocus();
    } else {
        DadosPlano d;
        // Account and document are stored trimmed and upper-case; a money text that does not parse
        // becomes a default Dinheiro.
        d.conta = c.conta.trimmed().toUpper();
        d.documento = c.documento.trimmed().toUpper();
        d.parceiro = c.parceiro.toInt();
        d.custo = Dinheiro::digitado(c.custo).value_or(Dinheiro());
        d.total = Dinheiro::digitado(c.total).value_or(Dinheiro());
        d.comissao = Dinheiro::digitado(c.comissao).value_or(Dinheiro());
        d.funcionario = c.funcionario.toInt();
        d.obs = c.obs;
        d.quantidade = c.quantidade;
        d.primeiroVencimento = vencimento->date();
        d.intervalo = ::Intervalo(Intervalo->currentIndex());
        QString erro;
        const auto plano = gerarPlano(d, m_tab, &erro);
        // A failed generation or scratch write shows the error, then clears whatever part of the
        // plan reached scratch storage.
        if (!plano || !gravarPlanoTemp(*plano, m_tab, &erro)) {
            mensagem(Icone::Erro, QStringLiteral("Mensagem"), erroGerar(erro));
            limparParcelas();
            return;
        }
        // Only here does a plan count as generated and saving become possible.
        esta_gerado = true;
        bntConfirmar->setEnabled(true);
        atualizarGrade();
    }
    // Both branches end here with the header fields disabled; limparParcelas is what enables them
    // again.
    travarEntradas(true);
}

// Empties the scratch plan and returns the window to its ungenerated state; used on show, after
// errors and by the button.
void TformModuloReceberParcelas::limparParcelas()
{
    limparPlanoTemp(m_tab);
    atualizarGrade();
    esta_gerado = false;
    bntConfirmar->setEnabled(false);
    travarEntradas(false);
}

void TformModuloReceberParcelas::salvar()
{
    // Without a generated plan, the user is sent to the instalment count.
    if (!esta_gerado) {
        mensagem(Icone::Aviso, QStringLiteral("Mensagem"), QStringLiteral("ATENÇÃO: Você precisa gerar as parcelas para continuar"));
        parcelas->setFocus();
        return;
    }
    QString erro;
    // The plan is read back from scratch storage, not kept in memory.
    auto plano = lerPlanoTemp(m_tab, &erro);
    std::optional<QList<int>> codigos;
    if (plano) {
        const QDate hoje = QDate::currentDate();
        const QTime agora = QTime::currentTime();
        // Account, document and notes come from the fields at save time. Every instalment gets the
        // same emission date and time, now to the second, replacing the values shown in the grid.
        for (ParcelaNova& p : *plano) {
            p.conta = ed_conta->currentText().trimmed().toUpper();
            p.documento = ed_documento->text().trimmed().toUpper();
            p.obs = ed_obs->toPlainText();
            p.dtEmissao = hoje;
            p.hrEmissao = semMilissegundos(agora);
        }
        // codigos stays empty when the read failed, so both failures reach the same message below.
        codigos = salvarPlano(*plano, m_tab, &erro);
    }
    if (!codigos) {
        mensagem(Icone::Erro, QStringLiteral("Mensagem"), textoErroTecnico(QStringLiteral("Erro salvar dados."), erro));
        return;
    }
    // fechar lets closeEvent skip its question; foi_salvo makes the dialog result Accepted.
    fechar = true;
    foi_salvo = true;
    close();
}

void TformModuloReceberParcelas::escolherCliente()
{
    // F9 reaches here even while the button is disabled, so the enabled check is what keeps the
    // customer fixed while a plan exists.
    if (!btnCliente->isEnabled() || !podeEscolherParceiro(m_tab))
        return;
    int codigo = 0;
    QString nome;
    // A cancelled choice clears both the code and the name.
    if (escolherParceiroCodigoNome(m_tab, this, &codigo, &nome)) {
        ed_codigo_cliente->setText(QString::number(codigo));
        ed_nome_cliente->setText(nome);
    } else {
        ed_codigo_cliente->clear();
        ed_nome_cliente->clear();
    }
}

void TformModuloReceberParcelas::escolherFuncionario()
{
    // With m_tab.comissao empty, a disabled button or no permission, F10 does nothing; a cancelled
    // choice keeps the current employee.
    if (m_tab.comissao.isEmpty() || !btnFuncionario->isEnabled() || !podeEscolherFuncionario())
        return;
    int codigo = 0;
    QString nome;
    if (escolherFuncionarioCodigoNome(this, &codigo, &nome)) {
        ed_funcionario_codigo->setText(QString::number(codigo));
        ed_funcionario_nome->setText(nome);
    }
}

void TformModuloReceberParcelas::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Escape:
        // Marks the close as coming from Esc, so closeEvent closes without asking.
        m_esc = true;
        close();
        return;
    case Qt::Key_F4:
    // F4 and F5 both save; salvar itself refuses when no plan has been generated.
    case Qt::Key_F5:
        salvar();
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

void TformModuloReceberParcelas::closeEvent(QCloseEvent* e)
{
    // Esc and a completed save close without asking. m_esc is reset at once, so it covers only the
    // close it triggered.
    const bool semPerguntar = fechar || m_esc;
    m_esc = false;
    if (!semPerguntar
        && !perguntaArriscada(Consequencia::DescartaDigitado, QStringLiteral("Mensagem"),
            QStringLiteral("Tem certeza que deseja cancelar? Todos os dados modificados serão perdidos!"))) {
        e->ignore();
        return;
    }
    // Every accepted close empties the scratch plan, saved or not.
    limparPlanoTemp(m_tab);
    e->accept();
    // done sets the dialog result: Accepted only after a successful save.
    done(foi_salvo ? QDialog::Accepted : QDialog::Rejected);
}
