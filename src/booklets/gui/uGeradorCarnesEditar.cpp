/*
 * Lists the stored instalments of the current booklet in a read-only grid, with one current row
 * (m_atual) mirrored into the date and value fields below it. The fields accept typing only after
 * Editar. gravar writes the row through atualizarParcelaCarne, then rereads the whole list from
 * the store and rebuilds the grid. Moving to another row first posts any pending edit and stays
 * put if that fails. finalizar posts, rewrites the words of the values, and accepts the dialog.
 */
#include "booklets/gui/uGeradorCarnesEditar.h"

#include "platform/Plataforma.h"
#include "widgets/CampoData.h"
#include "widgets/DesligarFilhos.h"
#include "widgets/FiltroTeclaMoeda.h"
#include "widgets/funcaoCamposPadrao.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
const QString kMensagem = QStringLiteral("Mensagem");
}

TformGeradorCarnesEditar::TformGeradorCarnesEditar(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("formGeradorCarnesEditar"));
    setWindowTitle(QStringLiteral(".:: Carnês Editar ::."));
    resize(520, 460);
    auto* l = new QVBoxLayout(this);

    // Three read-only columns; all changes go through the fields below the grid.
    grade = new QTableWidget(0, 3, this);
    grade->setObjectName(QStringLiteral("grade"));
    grade->setHorizontalHeaderLabels({QStringLiteral("Parcela"), QStringLiteral("Dt. Vencimento"), QStringLiteral("Vr. Total")});
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->setSelectionMode(QAbstractItemView::SingleSelection);
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade->verticalHeader()->hide();
    grade->horizontalHeader()->setStretchLastSection(true);
    l->addWidget(grade, 1);

    auto* campos = new QFormLayout;
    ed_dt_vencimento = novoCampoData(this, "ed_dt_vencimento");
    campos->addRow(QStringLiteral("Dt. Vencimento"), ed_dt_vencimento);
    ed_vr_total = new QLineEdit(this);
    ed_vr_total->setObjectName(QStringLiteral("ed_vr_total"));
    ed_vr_total->setMaxLength(18);
    instalarFiltroMoeda(ed_vr_total);
    campos->addRow(QStringLiteral("Vr. Total"), ed_vr_total);
    l->addLayout(campos);

    auto* nav = new QHBoxLayout;
    const auto botao = [this, nav](const char* nome, const QString& texto, const QString& dica) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QString::fromLatin1(nome));
        b->setToolTip(dica);
        b->setAutoDefault(false);
        nav->addWidget(b);
        return b;
    };
    btnAnterior = botao("btnAnterior", QStringLiteral("◀"), QStringLiteral("Parcela anterior"));
    btnProximo = botao("btnProximo", QStringLiteral("▶"), QStringLiteral("Próxima parcela"));
    btnEditar = botao("btnEditar", QStringLiteral("Editar"), QStringLiteral("Editar a parcela"));
    btnGravar = botao("btnGravar", QStringLiteral("Gravar"), QStringLiteral("Gravar a parcela"));
    nav->addStretch();
    l->addLayout(nav);

    btnFinalizar = new QPushButton(QStringLiteral("FINALIZAR EDIÇÃO / IMPRIMIR"), this);
    btnFinalizar->setObjectName(QStringLiteral("btnFinalizar"));
    btnFinalizar->setAutoDefault(false);
    btnFinalizar->setMinimumHeight(36);
    l->addWidget(btnFinalizar);

    AplicarEventosPadrao(this, true);
    // Takes only the new row. The same row, or -1 when the grid empties, is ignored. recarregar
    // and irPara block the grid's signals, so their own moves do not come back here.
    connect(grade, &QTableWidget::currentCellChanged, this, [this](int linha) {
        if (linha >= 0 && linha != m_atual)
            irPara(linha);
    });
    // irPara checks bounds, so pressing past either end does nothing.
    connect(btnAnterior, &QPushButton::clicked, this, [this] { irPara(m_atual - 1); });
    connect(btnProximo, &QPushButton::clicked, this, [this] { irPara(m_atual + 1); });
    connect(btnEditar, &QPushButton::clicked, this, [this] { editar(); });
    connect(btnGravar, &QPushButton::clicked, this, [this] { gravar(); });
    connect(btnFinalizar, &QPushButton::clicked, this, [this] { finalizar(); });

    // Fills the grid and shows the first instalment, if there is one.
    recarregar(0);
    grade->setFocus();
}

TformGeradorCarnesEditar::~TformGeradorCarnesEditar() { desligarFilhos(this); }

void TformGeradorCarnesEditar::recarregar(int linha)
{
    QString erro;
    // A failed read counts as an empty list, which shows an empty grid.
    m_parcelas = lerParcelasCarne(&erro).value_or(QList<ParcelaCarne>{});
    QSignalBlocker b(grade);
    grade->setRowCount(int(m_parcelas.size()));
    for (int i = 0; i < m_parcelas.size(); ++i) {
        const ParcelaCarne& p = m_parcelas[i];
        const QStringList textos{p.parcela, p.vencimento.toString(QStringLiteral("dd/MM/yyyy")), p.valor.moeda()};
        for (int c = 0; c < 3; ++c) {
            auto* item = new QTableWidgetItem(textos[c]);
            if (c == 2)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grade->setItem(i, c, item);
        }
    }
    // m_atual is reset, and editing turned off, before irPara. irPara then treats the row as new
    // and does not post again. Editing must be off first, because irPara posts whenever m_editando
    // is set.
    m_atual = -1;
    setEditando(false);
    b.unblock();
    // Keeps the same row after a reload, clamped to the last one: with 5 instalments, a linha of 7
    // shows row 4. With no rows, irPara finds nothing to show.
    irPara(qBound(0, linha, int(m_parcelas.size()) - 1));
}

void TformGeradorCarnesEditar::irPara(int linha)
{
    // Out-of-range rows come from the arrows at either end, and are ignored.
    if (linha < 0 || linha >= m_parcelas.size())
        return;
    // Moving on posts what was typed, as the navigator did.
    if (m_editando && !gravar())
        return;
    m_atual = linha;
    // Keeps setCurrentCell from firing the grid handler back into irPara.
    const QSignalBlocker b(grade);
    grade->setCurrentCell(linha, 0);
    mostrarAtual();
}

// Does nothing before a row is chosen. With 3 rows and m_atual at 2, the left arrow is enabled and
// the right one is not (3 < 3 is false).
void TformGeradorCarnesEditar::mostrarAtual()
{
    if (m_atual < 0)
        return;
    ed_dt_vencimento->setDate(m_parcelas[m_atual].vencimento);
    ed_vr_total->setText(m_parcelas[m_atual].valor.texto());
    btnAnterior->setEnabled(m_atual > 0);
    btnProximo->setEnabled(m_atual + 1 < m_parcelas.size());
}

void TformGeradorCarnesEditar::setEditando(bool sim)
{
    m_editando = sim;
    ed_dt_vencimento->setReadOnly(!sim);
    ed_vr_total->setReadOnly(!sim);
    // Editar needs at least one row and no edit pending. Gravar works only while editing.
    btnEditar->setEnabled(!sim && !m_parcelas.isEmpty());
    btnGravar->setEnabled(sim);
}

void TformGeradorCarnesEditar::editar()
{
    if (m_atual < 0)
        return;
    setEditando(true);
    ed_dt_vencimento->setFocus();
}

bool TformGeradorCarnesEditar::gravar()
{
    // True when nothing is pending, so irPara and finalizar can go on.
    if (!m_editando || m_atual < 0)
        return true;
    const auto valor = Dinheiro::digitado(ed_vr_total->text());
    // Refused when the text does not parse, or when its value after arredondadoCentavos is not
    // above zero.
    if (!valor || valor->arredondadoCentavos() <= Dinheiro()) {
        mensagem(Icone::Aviso, kMensagem, QStringLiteral("Informe o valor da parcela!"));
        ed_vr_total->setFocus();
        return false;
    }
    QString erro;
    if (!atualizarParcelaCarne(m_parcelas[m_atual].codigo, ed_dt_vencimento->date(), *valor, &erro)) {
        mensagem(Icone::Erro, kMensagem, textoErroTecnico(QStringLiteral("Não foi possível gravar a parcela."), erro));
        return false;
    }
    m_editando = false;
    // Rereads the store, so the grid shows what was stored, and stays on the same row.
    recarregar(m_atual);
    return true;
}

void TformGeradorCarnesEditar::finalizar()
{
    // A refused post keeps the dialog open with the edit still pending.
    if (!gravar())
        return;
    // The words of every instalment follow its stored value; a failure here leaves the words
    // each post already wrote.
    QString erro;
    // Its result is not checked, and the dialog is accepted either way. confirmar then builds the
    // print.
    reescreverExtensoCarne(&erro);
    accept();
}
