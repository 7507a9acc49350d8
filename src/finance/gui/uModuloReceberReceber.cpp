/*
 * A dialog that settles one instalment of either receivables or payables, chosen by the
 * TabelaParcelas it holds: with entrada set it receives from a client, otherwise it pays a
 * supplier. The constructor builds every widget once through montar. preparar then loads the
 * instalment by code, fills the read-only box and proposes the open balance and, on the receiving
 * side only, late interest. showEvent restores the saved checkbox states, and confirmar checks the
 * input, asks for confirmation, calls realizarRecebimento and on success notifies, may print a
 * receipt, sets fechar and accepts. m_devido and m_codigo come from preparar and are read by
 * eventFilter, the Pix callbacks and confirmar, so preparar has to succeed before the dialog is
 * shown.
 */
#include "finance/gui/uModuloReceberReceber.h"

#include "base/Programa.h"
#include "base/funcaoConfigINI.h"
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
#include "widgets/funcaoCamposPadrao.h"
#include "db/funcaoConfig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// INI section for the two receipt checkboxes, read in showEvent and written by their toggle
// handlers, always in configLocal().
const QString kSecao = QStringLiteral("formModuloReceberCliente");
// Separate config keys per side, so the receiving and paying windows each remember their own
// interest checkbox.
QString chaveJuros(const TabelaParcelas& tab)
{
    return tab.entrada ? QStringLiteral("formModuloReceberRecebercheckJuros") : QStringLiteral("formModuloPagarPagarcheckJuros");
}

// Drops a leading "R$" and blanks, e.g. "R$ 150,00" gives "150,00"; text without the prefix is
// only trimmed.
QString textoCaixa(const QLineEdit* e) { return e->text().startsWith(QStringLiteral("R$")) ? e->text().mid(2).trimmed() : e->text().trimmed(); }
} // namespace

// The public constructor always opens the receiving side; the paying side needs the protected one.
TformModuloReceberReceber::TformModuloReceberReceber(QWidget* parent) : TformModuloReceberReceber(tabelaReceber(), parent) {}

// m_tab is a reference, so the table passed in must outlive the dialog.
TformModuloReceberReceber::TformModuloReceberReceber(const TabelaParcelas& tab, QWidget* parent) : QDialog(parent), m_tab(tab)
{
    setObjectName(tab.entrada ? QStringLiteral("formModuloReceberReceber") : QStringLiteral("formModuloPagarPagar"));
    setWindowTitle(tab.entrada ? QStringLiteral(".:: Contas a Receber - Realizar Recebimento ::.")
                               : QStringLiteral(".:: Contas a Pagar - Realizar Pagamento ::."));
    montar();
}

TformModuloReceberReceber::~TformModuloReceberReceber() { desligarFilhos(this); }

void TformModuloReceberReceber::montar()
{
    boxInformacoes = new QGroupBox(QStringLiteral("Informações da Conta"), this);
    boxInformacoes->setObjectName(QStringLiteral("boxInformacoes"));
    boxInformacoes->setEnabled(false);
    auto* gi = new QGridLayout(boxInformacoes);
    int n = 0;
    // Places the read-only fields four per row, each label on an even grid row and its field just
    // below; n counts the fields, so the fifth one (n = 4, Dt. Emissão) takes rows 2 and 3 in
    // column 0.
    const auto info = [&](const char* nome, const char* rotulo) {
        auto* e = new QLineEdit(boxInformacoes);
        e->setObjectName(QString::fromLatin1(nome));
        e->setReadOnly(true);
        gi->addWidget(new QLabel(QString::fromUtf8(rotulo), boxInformacoes), (n / 4) * 2, n % 4);
        gi->addWidget(e, (n / 4) * 2 + 1, n % 4);
        ++n;
        return e;
    };
    ed_conta = info("ed_conta", "Conta");
    ed_parcela = info("ed_parcela", "Parc.");
    ed_documento = info("ed_documento", "Documento");
    // On the paying side the same member holds the supplier's name under another object name, so
    // preparar fills it the same way.
    ed_nome_cliente = m_tab.entrada ? info("ed_nome_cliente", "Nome do Cliente") : info("ed_nome_fornecedor", "Nome do Fornecedor");
    ed_dt_emissao = info("ed_dt_emissao", "Dt. Emissão");
    ed_hr_emissao = info("ed_hr_emissao", "Hr. Emissão");
    ed_dt_vencimento = info("ed_dt_vencimento", "Dt. Vencimento");
    ed_vr_total = info("ed_vr_total", "Vr. Total");
    if (m_tab.entrada) {
        ed_funcionario_nome = info("ed_funcionario_nome", "Nome do Funcionario");
        ed_comissao = info("ed_comissao", "Comissão");
    } else {
        // Paying side: these edits still exist, hidden and outside the grid, so preparar can fill
        // them with no side check.
        ed_funcionario_nome = new QLineEdit(this);
        ed_comissao = new QLineEdit(this);
        ed_funcionario_nome->hide();
        ed_comissao->hide();
    }

    ed_valor_recebido = novoCampoDinheiro(this, m_tab.entrada ? "ed_valor_recebido" : "ed_valor_pago");
    // The dialog filters this edit so that eventFilter can cap the typed value at m_devido when
    // focus leaves it.
    ed_valor_recebido->installEventFilter(this);
    checkJuros = new QCheckBox(m_tab.entrada ? QStringLiteral("Juros Recebidos:") : QStringLiteral("Juros Pagos:"), this);
    checkJuros->setObjectName(QStringLiteral("checkJuros"));
    // Only a starting value: showEvent replaces it with the saved choice before the user sees it.
    checkJuros->setChecked(true);
    checkJuros->setFocusPolicy(Qt::NoFocus);
    ed_juros_recebidos = novoCampoDinheiro(this, m_tab.entrada ? "ed_juros_recebidos" : "ed_juros_pagos");
    fpagamento = new QComboBox(this);
    fpagamento->setObjectName(QStringLiteral("fpagamento"));
    fpagamento->setEditable(true);
    fpagamento->addItems(formasPagamento());
    // No form is preselected; confirmar refuses an empty one, and Enter on an empty combo fills in
    // DINHEIRO through eventFilter.
    fpagamento->setCurrentIndex(-1);
    checkRecibo = new QCheckBox(QStringLiteral("Recibo Impressão Térmica?"), this);
    checkRecibo->setObjectName(QStringLiteral("checkRecibo"));
    checkReciboA4 = new QCheckBox(QStringLiteral("Recibo Impressão A4?"), this);
    checkReciboA4->setObjectName(QStringLiteral("checkReciboA4"));
    bntConfirmar = novoBotao(this, "bntConfirmar", "Confirmar");
    bntCancelar = novoBotao(this, "bntCancelar", "Cancelar");

    auto* f = new QFormLayout;
    f->addRow(new QLabel(m_tab.entrada ? QStringLiteral("Valor Recebido:") : QStringLiteral("Valor Pago:"), this),
        ed_valor_recebido);
    f->addRow(checkJuros, ed_juros_recebidos);
    f->addRow(new QLabel(QStringLiteral("Forma de Pagamento:"), this), fpagamento);
    auto* checks = new QHBoxLayout;
    checks->addWidget(checkRecibo);
    checks->addWidget(checkReciboA4);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(bntConfirmar);
    botoes->addWidget(bntCancelar);
    auto* l = new QVBoxLayout(this);
    l->addWidget(boxInformacoes);
    l->addLayout(f);
    l->addLayout(checks);
    l->addLayout(botoes);

    // Payments print no receipt, so both boxes are hidden and kept out of focus, and Tab skips
    // them.
    if (!m_tab.entrada) {
        checkRecibo->hide();
        checkReciboA4->hide();
        checkRecibo->setFocusPolicy(Qt::NoFocus);
        checkReciboA4->setFocusPolicy(Qt::NoFocus);
    }
    setTabOrder(ed_valor_recebido, ed_juros_recebidos);
    setTabOrder(ed_juros_recebidos, fpagamento);
    setTabOrder(fpagamento, checkRecibo);
    setTabOrder(checkRecibo, checkReciboA4);
    setTabOrder(checkReciboA4, bntConfirmar);
    setTabOrder(bntConfirmar, bntCancelar);
    AplicarEventosPadrao(this, true);
    // After the shared field behaviour, so that this filter sees Enter before it moves on.
    fpagamento->installEventFilter(this);
    // Pix only on the receiving side. The amount callback adds the interest only while checkJuros
    // is checked, and the txid is built from m_codigo when it is asked for, so it follows the
    // instalment preparar loaded.
    if (m_tab.entrada)
        ligarPix(this, fpagamento,
            [this] {
                return valorDigitadoPix(ed_valor_recebido->text())
                    + (checkJuros->isChecked() ? valorDigitadoPix(ed_juros_recebidos->text()) : Dinheiro());
            },
            [this] { return txidParcela(m_codigo); });

    // Each toggle by the user saves the choice under this side's key and applies it to the
    // interest field through aplicarCheckCampo.
    connect(checkJuros, &QCheckBox::toggled, this, [this] {
        gravarCheck(checkJuros, chaveJuros(m_tab));
        aplicarCheckCampo(checkJuros, ed_juros_recebidos);
    });
    // The receipt boxes exclude each other: checking one unchecks the other, whose own handler
    // then saves false for it.
    connect(checkRecibo, &QCheckBox::toggled, this, [this](bool marcado) {
        if (marcado)
            checkReciboA4->setChecked(false);
        funcaoConfigINIGravar(kSecao, QStringLiteral("checkRecibo"), marcado ? QStringLiteral("true") : QStringLiteral("false"),
            configLocal());
    });
    connect(checkReciboA4, &QCheckBox::toggled, this, [this](bool marcado) {
        if (marcado)
            checkRecibo->setChecked(false);
        funcaoConfigINIGravar(kSecao, QStringLiteral("checkReciboA4"),
            marcado ? QStringLiteral("true") : QStringLiteral("false"), configLocal());
    });
    connect(bntConfirmar, &QPushButton::clicked, this, &TformModuloReceberReceber::confirmar);
    connect(bntCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // No receipt boxes on the paying side.
    resize(620, m_tab.entrada ? 400 : 330);
}

// Returns false, leaving the fields and m_codigo as they were, when lerParcela finds no
// instalment. The proposed value is what is still open, e.g. total 500,00 with 120,00 already
// received gives m_devido 380,00.
bool TformModuloReceberReceber::preparar(int codigo)
{
    const auto g = lerParcela(m_tab, codigo);
    if (!g)
        return false;
    m_codigo = codigo;
    const ParcelaNova& p = g->dados;
    ed_conta->setText(p.conta);
    ed_parcela->setText(p.parcela);
    ed_documento->setText(p.documento);
    const auto d = dadosParceiro(m_tab, p.parceiro);
    // A partner that cannot be found leaves the name empty rather than failing the load.
    ed_nome_cliente->setText(d ? d->nome : QString());
    ed_dt_emissao->setText(p.dtEmissao.toString(QStringLiteral("dd/MM/yyyy")));
    ed_hr_emissao->setText(p.hrEmissao.toString(QStringLiteral("HH:mm:ss")));
    ed_dt_vencimento->setText(p.dtVencimento.toString(QStringLiteral("dd/MM/yyyy")));
    ed_vr_total->setText(p.total.moeda());
    ed_funcionario_nome->setText(nomeFuncionario(p.funcionario));
    ed_comissao->setText(p.comissao.moeda());
    m_devido = p.total - p.recebido;
    ed_valor_recebido->setText(m_devido.texto());
    // Late interest is only proposed on what clients owe.
    ed_juros_recebidos->setText(m_tab.entrada
            ? jurosPropostos(*g, taxaJurosAtraso(), QDate::currentDate()).texto()
            : Dinheiro().texto());
    return true;
}

// Spontaneous shows come from the window system, e.g. restoring a minimised window, and return
// early so that they do not overwrite what the user has typed or checked.
void TformModuloReceberReceber::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (e->spontaneous())
        return;
    {
        // Blocked so that restoring the saved state does not run the toggle handler and write the
        // same value back.
        QSignalBlocker b(checkJuros);
        // Any stored value other than "false", a missing key included, leaves interest on.
        checkJuros->setChecked(funcaoPegaConfig(chaveJuros(m_tab)) != QStringLiteral("false"));
    }
    aplicarCheckCampo(checkJuros, ed_juros_recebidos);
    if (m_tab.entrada) {
        QSignalBlocker b1(checkRecibo), b2(checkReciboA4);
        checkRecibo->setChecked(funcaoConfigINILer(kSecao, QStringLiteral("checkRecibo"), configLocal()) == QStringLiteral("true"));
        // If both are stored as true, the thermal receipt wins and A4 stays off.
        checkReciboA4->setChecked(!checkRecibo->isChecked()
            && funcaoConfigINILer(kSecao, QStringLiteral("checkReciboA4"), configLocal()) == QStringLiteral("true"));
    }
    ed_valor_recebido->setFocus();
}

bool TformModuloReceberReceber::eventFilter(QObject* o, QEvent* e)
{
    if (o == ed_valor_recebido && e->type() == QEvent::FocusOut) {
        const auto v = Dinheiro::digitado(ed_valor_recebido->text());
        // A text that does not parse is left alone here for confirmar to refuse; only a parsed
        // value above the debt is reset to m_devido.
        if (v && *v > m_devido) {
            mensagem(Icone::Aviso, QStringLiteral("Mensagem"),
                QStringLiteral("ATENÇÃO: O valor %1 deve ser igual ou inferior ao valor da dívida! Em caso de juros ou "
                               "multas use o campo de juros.")
                    .arg(m_tab.entrada ? QStringLiteral("recebido") : QStringLiteral("pago")));
            ed_valor_recebido->setText(m_devido.texto());
            // Deferred to the event loop because focus is still moving away when FocusOut arrives,
            // and an immediate setFocus would be overridden by that move.
            QTimer::singleShot(0, ed_valor_recebido, [this] {
                ed_valor_recebido->setFocus();
                ed_valor_recebido->selectAll();
            });
        }
    }
    if (o == fpagamento && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && fpagamento->currentText().trimmed().isEmpty())
            fpagamento->setCurrentText(QStringLiteral("DINHEIRO"));
    }
    // The filter never consumes an event: after its checks every event continues through QDialog's
    // normal handling.
    return QDialog::eventFilter(o, e);
}

void TformModuloReceberReceber::confirmar()
{
    // Checks run in a fixed order, payment form, parsing, sign, then debt, and each failure puts
    // focus on the field at fault and writes nothing.
    if (fpagamento->currentText().trimmed().isEmpty()) {
        mensagem(Icone::Aviso, QStringLiteral("Mensagem"), QStringLiteral("Informe a forma de pagamento."));
        fpagamento->setFocus();
        return;
    }
    auto valor = Dinheiro::digitado(ed_valor_recebido->text());
    // With interest unchecked the field is not read at all, and zero is used in its place.
    auto juros = checkJuros->isChecked() ? Dinheiro::digitado(ed_juros_recebidos->text()) : std::optional(Dinheiro());
    if (!valor || !juros) {
        mensagem(Icone::Aviso, QStringLiteral("Mensagem"), QStringLiteral("O valor informado não é válido!"));
        (valor ? ed_juros_recebidos : ed_valor_recebido)->setFocus();
        return;
    }
    // Rounded to cents first, so the sign and debt checks and the stored record all use the same
    // two-decimal amounts.
    valor = valor->arredondadoCentavos();
    juros = juros->arredondadoCentavos();
    // Refused before the confirmation: nobody confirms receiving nothing.
    if (*valor <= Dinheiro() || juros->negativo()) {
        mensagem(Icone::Aviso, QStringLiteral("Mensagem"),
            juros->negativo() ? QStringLiteral("Os juros não podem ser negativos.") : QStringLiteral("Informe um valor positivo."));
        (juros->negativo() ? ed_juros_recebidos : ed_valor_recebido)->setFocus();
        return;
    }
    // eventFilter only checks on focus loss, so the cap on the amount paid is enforced again here
    // before anything is written.
    if (*valor > m_devido) {
        mensagem(Icone::Aviso, QStringLiteral("Mensagem"), textoMaiorQueDivida(m_tab));
        ed_valor_recebido->setFocus();
        return;
    }
    const QString pedido = m_tab.entrada
        ? QStringLiteral("Confirmar Recebimento de: R$ ") + textoCaixa(ed_valor_recebido) + QStringLiteral(" e Juros: R$ ")
            + juros->texto() + QStringLiteral(" do cliente: ") + ed_nome_cliente->text()
        : QStringLiteral("Confirmar Pagamento de: R$ ") + textoCaixa(ed_valor_recebido) + QStringLiteral(" e Juros: R$ ")
            + juros->texto() + QStringLiteral(" do fornecedor: ") + ed_nome_cliente->text();
    // Declining the question returns with nothing recorded.
    if (!perguntaArriscada(Consequencia::MoveDinheiro, m_tab.entrada ? QStringLiteral("Mensagem") : QStringLiteral("Confirmar Pagamento"), pedido))
        return;
    Recebimento r;
    r.parcela = m_codigo;
    r.valor = *valor;
    r.juros = *juros;
    r.formaPagamento = fpagamento->currentText().trimmed().toUpper();
    FalhaRecebimento falha;
    // On failure the message depends on falha: a closed cash desk goes to recusarCaixaFechado, a
    // refusal shows its text as a warning, and anything else is shown as a technical error, with
    // the wording chosen by side.
    const auto res = realizarRecebimento(m_tab, r, programa().funcionarioCodigo, &falha);
    if (!res) {
        if (falha.texto == textoCaixaFechado())
            recusarCaixaFechado(true);
        else if (falha.recusa)
            mensagem(Icone::Aviso, QStringLiteral("Mensagem"), falha.texto);
        else if (m_tab.entrada)
            mensagem(Icone::Erro, QStringLiteral("Mensagem"),
                textoErroTecnico(QStringLiteral("Desculpe-nos! Houve um erro ao tentar receber."), falha.texto));
        else
            mensagem(Icone::Informacao, QStringLiteral("Mensagem"),
                textoErroTecnico(QStringLiteral("Desculpe-nos! Houve um erro ao tentar pagar."), falha.texto));
        return;
    }
    notificarCaixa(parentWidget(), QStringLiteral("success"), QStringLiteral("LANÇAMENTO REALIZADO"),
        m_tab.entrada ? QStringLiteral("Operação de recebimento registrada com sucesso!")
                      : QStringLiteral("Operação de pagamento registrada com sucesso!"));
    // The money is in: a receipt that cannot be printed says so itself. Payments print none.
    if (m_tab.entrada && checkRecibo->isChecked())
        imprimirReciboReceber(this, m_codigo, r.formaPagamento, textoCaixa(ed_valor_recebido), QStringLiteral("receber"));
    else if (m_tab.entrada && checkReciboA4->isChecked())
        abrirReciboA4DoReceber(this, m_codigo, r.valor + r.juros);
    // fechar tells the caller that the payment was recorded, since accept alone is also how the
    // dialog closes after a successful operation.
    fechar = true;
    accept();
}

void TformModuloReceberReceber::keyPressEvent(QKeyEvent* e)
{
    // Escape reaches here when the focused child does not handle it and cancels the dialog; every
    // other key gets QDialog's default handling.
    if (e->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(e);
}
