/*
 * Builds the main window's status bar from four labels with per-panel width and alignment, and
 * sizes a single panel to its current text on request. The labels are created once in the
 * constructor and kept in m_paineis. definir and funcaoAjustaStatusBar both reach them by index.
 */
#include "app/gui/BarraStatus.h"

#include "app/StatusInicial.h"

#include <QFontMetrics>
#include <QLabel>

namespace {
constexpr int larguraBorda = 2;
}

BarraStatus::BarraStatus(QWidget* parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("BarraStatus"));
    setSizeGripEnabled(false);
    // Width 0 marks the last panel: it gets no fixed width and a stretch factor of 1, so it takes
    // whatever room the three fixed panels (220, 310 and 200 pixels) leave.
    const int larguras[4] = {220, 310, 200, 0};
    const Qt::Alignment alinhamentos[4] = {Qt::AlignCenter, Qt::AlignCenter, Qt::AlignLeft | Qt::AlignVCenter,
        Qt::AlignRight | Qt::AlignVCenter};
    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("painel%1").arg(i));
        l->setAlignment(alinhamentos[i]);
        l->setContentsMargins(4, 0, 4, 0);
        if (larguras[i] > 0)
            l->setFixedWidth(larguras[i]);
        addWidget(l, larguras[i] > 0 ? 0 : 1);
        m_paineis[i] = l;
    }
}

void BarraStatus::definir(int i, const QString& texto) { m_paineis[i]->setText(texto); }

void funcaoAjustaStatusBar(BarraStatus* barra, int painel)
{
    // The last panel stretches, so it is excluded: with quantidade() 4, indices 0 to 2 pass and 3
    // returns.
    if (!barra || painel < 0 || painel >= barra->quantidade() - 1)
        return;
    QLabel* l = barra->painel(painel);
    const int texto = QFontMetrics(barra->font()).horizontalAdvance(l->text());
    // The measured text and the border width of 2 go through larguraPainelAjustada, and the
    // label's 4-pixel left and right margins are added on top.
    l->setFixedWidth(larguraPainelAjustada(texto, larguraBorda) + l->contentsMargins().left() + l->contentsMargins().right());
}
