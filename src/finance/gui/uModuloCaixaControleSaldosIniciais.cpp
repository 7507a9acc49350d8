/*
 * Offers, for the open period, one editable opening balance per payment form and books the
 * non-zero ones as adjustment entries under the account description typed at the top. The
 * constructor builds only the fixed frame. preparar must succeed before the dialog is shown,
 * because it fills the Exibir menu and the rows. confirmar reads back the rows that preparar
 * appended to contas and valores, in the same order. The account description and each form's
 * visibility are kept in one INI section, so choices carry over to the next opening.
 */
#include "finance/gui/uModuloCaixaControleSaldosIniciais.h"

#include "base/Programa.h"
#include "base/funcaoConfigINI.h"
#include "widgets/EstiloEdicao.h"
#include "widgets/funcaoCamposPadrao.h"
#include "finance/CaixaControle.h"
#include "finance/gui/CaixaGui.h"
#include "finance/gui/FiltroTeclaMoeda.h"
#include "platform/Plataforma.h"
#include "widgets/DesligarFilhos.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// INI section that holds both the account description ("ContaLancamento") and one true/false
// visibility key per payment form name.
const QString kSecao = QStringLiteral("CaixaControleSaldosIniciais");
const QString kContaPadrao = QStringLiteral("SALDO INICIAL DE ABERTURA");
} // namespace

TformModuloCaixaControleSaldosIniciais::TformModuloCaixaControleSaldosIniciais(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("formModuloCaixaControleSaldosIniciais"));
    setWindowTitle(QStringLiteral(".:: Ajustar Saldo Inicial em Formas de Pagamentos ::."));
    auto* barra = new QMenuBar(this);
    menuExibir = barra->addMenu(QStringLiteral("Exibir"));
    auto* rotulo = new QLabel(QStringLiteral("<a href=\"#\">Desrição da Conta para Lançar os Ajustes:</a>"), this);
    edContaLancamento = new QLineEdit(kContaPadrao, this);
    edContaLancamento->setObjectName(QStringLiteral("edContaLancamento"));
    edContaLancamento->setMaxLength(30);
    // Clicking the label link puts the default description back into the field.
    connect(rotulo, &QLabel::linkActivated, this, [this] { edContaLancamento->setText(kContaPadrao); });
    connect(edContaLancamento, &QLineEdit::editingFinished, this, [this] {
        // Saved uppercase when editing finishes; preparar reads it back next time.
        funcaoConfigINIGravar(kSecao, QStringLiteral("ContaLancamento"), edContaLancamento->text().toUpper(), configIni());
    });
    btnConfirmar = new QPushButton(QStringLiteral("Confirmar Saldos Iniciais..."), this);
    btnConfirmar->setObjectName(QStringLiteral("btnConfirmar"));
    btnConfirmar->setAutoDefault(false);
    connect(btnConfirmar, &QPushButton::clicked, this, &TformModuloCaixaControleSaldosIniciais::confirmar);
    auto* titulos = new QHBoxLayout;
    titulos->addWidget(new QLabel(QStringLiteral("Formas de Pagamento"), this), 1);
    titulos->addWidget(new QLabel(QStringLiteral("Valores"), this));
    m_linhas = new QVBoxLayout;
    auto* l = new QVBoxLayout(this);
    l->setMenuBar(barra);
    l->addWidget(rotulo);
    l->addWidget(edContaLancamento);
    l->addLayout(titulos);
    l->addLayout(m_linhas);
    l->addStretch(1);
    l->addWidget(btnConfirmar);
}

bool TformModuloCaixaControleSaldosIniciais::preparar(int periodoAberto)
{
    const QString conta = funcaoConfigINILer(kSecao, QStringLiteral("ContaLancamento"), configIni());
    // A blank or missing stored description keeps the default already in the field.
    if (!conta.trimmed().isEmpty())
        edContaLancamento->setText(conta);
    // Checked before any row is built, so a period that was already adjusted shows its warning and
    // nothing else; on false the caller is expected not to show the dialog.
    if (saldosIniciaisJaLancados(periodoAberto)) {
        mensagem(Icone::Aviso, QStringLiteral("Mensagem"), textoSaldosIniciaisJaLancados());
        return false;
    }
    const QList<SaldoInicialForma> propostas = propostasSaldosIniciais(periodoAberto);
    if (propostas.isEmpty()) {
        mensagem(Icone::Informacao, QStringLiteral("Mensagem"),
            QStringLiteral("Nenhum registro anterior encontrado para carregar ajustes!"));
        return false;
    }
    for (const SaldoInicialForma& p : propostas) {
        // Any stored value other than the exact text "false" counts as shown, so a form with no
        // key yet is displayed.
        const bool exibir = funcaoConfigINILer(kSecao, p.forma, configIni()) != QStringLiteral("false");
        // Every form gets a menu entry, hidden ones included, so a hidden form can be turned back
        // on; toggling only saves the choice and notifies, and existing rows are not rebuilt until
        // the next preparar.
        QAction* a = menuExibir->addAction(p.forma);
        a->setCheckable(true);
        a->setChecked(exibir);
        const QString forma = p.forma;
        connect(a, &QAction::triggered, this, [this, forma](bool marcado) {
            funcaoConfigINIGravar(kSecao, forma, marcado ? QStringLiteral("true") : QStringLiteral("false"), configIni());
            notificarCaixa(this, marcado ? QStringLiteral("success") : QStringLiteral("warning"), QStringLiteral("Mensagem"),
                forma + (marcado ? QStringLiteral(" será exibido na próxima vez!") : QStringLiteral(" não será exibido na próxima vez!")));
        });
        if (!exibir)
            continue;
        // Counts only visible rows and numbers them from 1, so the third shown form gets
        // "contaedit3" and "valorconta3".
        ++qtdcriados;
        auto* nome = new QLineEdit(p.forma, this);
        nome->setObjectName(QStringLiteral("contaedit%1").arg(qtdcriados));
        nome->setReadOnly(true);
        nome->setFocusPolicy(Qt::NoFocus);
        pintarEdicao(nome, QColor(240, 240, 240));
        auto* valor = new QLineEdit(p.valor.texto(), this);
        valor->setObjectName(QStringLiteral("valorconta%1").arg(qtdcriados));
        valor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        instalarFiltroSaldoInicial(valor);
        auto* linha = new QHBoxLayout;
        linha->addWidget(nome, 1);
        linha->addWidget(valor);
        m_linhas->addLayout(linha);
        // contas and valores grow together, so index i in both refers to the same row; confirmar
        // depends on this pairing.
        contas << nome;
        valores << valor;
    }
    AplicarEventosPadrao(this, true);
    // Height grows 24 pixels per row on a 220 base, so 5 rows give 340.
    resize(420, qtdcriados * 24 + 220);
    return true;
}

void TformModuloCaixaControleSaldosIniciais::confirmar()
{
    QList<SaldoInicialForma> lancar;
    for (int i = 0; i < valores.size(); ++i) {
        // Text that does not parse, and zero amounts, are skipped; "abc" and "0,00" are both
        // dropped, "-10,00" is kept.
        const auto v = Dinheiro::digitado(valores[i]->text());
        if (v && !v->zero())
            lancar << SaldoInicialForma{contas[i]->text(), *v};
    }
    QString erro;
    // On failure the error is shown and the dialog stays open for another try; only success closes
    // it with accept.
    if (!lancarSaldosIniciais(edContaLancamento->text().trimmed().toUpper(), lancar, programa().funcionarioCodigo, &erro)) {
        mensagem(Icone::Aviso, QStringLiteral("Mensagem"), erro);
        return;
    }
    accept();
}

TformModuloCaixaControleSaldosIniciais::~TformModuloCaixaControleSaldosIniciais()
{
    desligarFilhos(this);
}
