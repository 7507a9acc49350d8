/*
 * Shows a dialog with the receivable total, the payable total and the difference between them for
 * a date range. filtrar asks balancoReceberPagar for the range, keeps the three results as doubles
 * in members, and writes them as money text into large read-only yellow boxes. Every time the
 * program shows the dialog, the range is reset to today through one month from today. Escape
 * closes the dialog.
 */
#include "finance/gui/uModuloBalancoReceberPagar.h"

#include "base/Programa.h"
#include "finance/BalancoReceberPagar.h"
#include "platform/Plataforma.h"
#include "widgets/CampoData.h"
#include "widgets/DesligarFilhos.h"
#include "widgets/EstiloEdicao.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QColor kAmarelo(255, 255, 193);

// Result boxes are read-only and cannot take focus, so Tab moves only through the two dates and
// the button.
QLineEdit* resultado(QWidget* pai, const char* nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont f = e->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 6);
    e->setFont(f);
    pintarEdicao(e, kAmarelo);
    return e;
}
} // namespace

TformModuloBalancoReceberPagar::TformModuloBalancoReceberPagar(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("formModuloBalancoReceberPagar"));
    setWindowTitle(QStringLiteral(".:: Balanço Contas a Receber e Contas a Pagar ::."));

    auto* filtro = new QGroupBox(QStringLiteral("Filtro entre Datas (Vencimento/Emissão)..."), this);
    // The two date boxes get the same yellow as the result boxes.
    const auto novaData = [filtro](const char* nome) {
        auto* d = novoCampoData(filtro, nome);
        pintarEdicao(d, kAmarelo);
        return d;
    };
    datainicial = novaData("datainicial");
    datafinal = novaData("datafinal");
    bntFiltrar = novoBotao(filtro, "bntFiltrar", "Filtrar por Data");
    QFont negrito = bntFiltrar->font();
    negrito.setBold(true);
    bntFiltrar->setFont(negrito);
    auto* lf = new QHBoxLayout(filtro);
    lf->addWidget(datainicial);
    lf->addWidget(datafinal);
    lf->addWidget(bntFiltrar);

    status = new QLabel(
        QStringLiteral("Por favor selecione o período que deseja ver o Balanço e clique em \"Filtrar por Data\""), this);
    status->setObjectName(QStringLiteral("status"));
    status->setWordWrap(true);
    status->setFont(negrito);
    status->setStyleSheet(QStringLiteral("color: green"));

    ed_receber = resultado(this, "ed_receber");
    ed_pagar = resultado(this, "ed_pagar");
    ed_lucro = resultado(this, "ed_lucro");
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Valor a Receber"), this), 0, 0);
    g->addWidget(ed_receber, 1, 0);
    g->addWidget(new QLabel(QStringLiteral("Valor a Pagar"), this), 0, 1);
    g->addWidget(ed_pagar, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Dinheiro que Sobra"), this), 0, 2);
    g->addWidget(ed_lucro, 1, 2);

    auto* l = new QVBoxLayout(this);
    l->addWidget(filtro);
    l->addWidget(status);
    l->addLayout(g);
    setTabOrder(datainicial, datafinal);
    setTabOrder(datafinal, bntFiltrar);
    connect(bntFiltrar, &QPushButton::clicked, this, &TformModuloBalancoReceberPagar::filtrar);
    // The dialog keeps a fixed size of 640 x 240.
    setFixedSize(640, 240);
}

TformModuloBalancoReceberPagar::~TformModuloBalancoReceberPagar() { desligarFilhos(this); }

void TformModuloBalancoReceberPagar::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored. Skipping them means restoring the window does not wipe the range the user chose.
    if (e->spontaneous())
        return;
    datainicial->setFocus();
    const QDate hoje = QDate::currentDate();
    datainicial->setDate(hoje);
    // addMonths clamps to the end of the month when needed; for example, day 31 in a month
    // followed by a 30-day month becomes day 30.
    datafinal->setDate(hoje.addMonths(1));
}

void TformModuloBalancoReceberPagar::filtrar()
{
    const QDate de = datainicial->date(), ate = datafinal->date();
    QString erro;
    // The range is passed on as it is, without checking that the start date comes before the end
    // date.
    const auto b = balancoReceberPagar(de, ate, &erro);
    if (!b) {
        // The boxes keep what they showed.
        mensagem(Icone::Erro, programa().legendaMensagem(),
            textoErroTecnico(QStringLiteral("Não foi possível calcular o balanço."), erro));
        return;
    }
    // The three values are also kept as doubles in members next to the text shown in the boxes.
    receber = b->receber.paraDouble();
    pagar = b->pagar.paraDouble();
    lucro = b->lucro().paraDouble();
    ed_receber->setText(b->receber.moeda());
    ed_pagar->setText(b->pagar.moeda());
    ed_lucro->setText(b->lucro().moeda());
    status->setText(QStringLiteral("Exibindo valores com base nos laçamentos entre as datas: ")
        + de.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" e ") + ate.toString(QStringLiteral("dd/MM/yyyy"))
        + QLatin1Char('.'));
}

void TformModuloBalancoReceberPagar::keyPressEvent(QKeyEvent* e)
{
    // Escape rejects the dialog; every other key gets the normal dialog handling.
    if (e->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(e);
}
