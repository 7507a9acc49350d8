/*
 * Builds the fixed-size notices panel: a bold red heading above six labels in a vertical layout,
 * each with its own object name and placeholder text. definirLinha and linha reach these labels by
 * index 0 to 5. A left-button release inside the frame emits clicado, so the owner can refresh the
 * lines.
 */
#include "app/gui/PainelAvisos.h"

#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

PainelAvisos::PainelAvisos(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("panelAvisos"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setLineWidth(1);
    setAutoFillBackground(true);
    setFixedSize(290, 135);
    setCursor(Qt::PointingHandCursor);
    setToolTip(QStringLiteral("Clique para atualizar os avisos"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(0);
    auto* titulo = new QLabel(QStringLiteral("Avisos:"), this);
    titulo->setObjectName(QStringLiteral("lbAvisos"));
    QFont f = titulo->font();
    f.setBold(true);
    f.setPixelSize(16);
    titulo->setFont(f);
    titulo->setStyleSheet(QStringLiteral("color: rgb(220, 0, 0);"));
    layout->addWidget(titulo);

    // The table order is the index order: 0 and 1 are birthdays, 2 and 3 receivables, and 4 and 5
    // payables, each as today and then this month.
    const std::pair<const char*, const char*> linhas[6] = {
        {"lbClientesAniversarioHoje", "Clientes fazendo aniversário Hoje [0]"},
        {"lbClientesAniversarioMes", "Clientes fazendo anivesário no Mês [0]"},
        {"lbContasReceberHoje", "Contas a Receber Hoje [R$ 0,00]"},
        {"lbContasReceberMes", "Contas a Receber Neste Mês [R$ 0,00]"},
        {"lbContasPagarHoje", "Contas a Pagar Hoje [R$ 0,00]"},
        {"lbContasPagarMes", "Contas a Pagar Neste Mês [R$ 0,00]"},
    };
    for (int i = 0; i < 6; ++i) {
        m_linhas[i] = new QLabel(QString::fromUtf8(linhas[i].second), this);
        m_linhas[i]->setObjectName(QString::fromLatin1(linhas[i].first));
        layout->addWidget(m_linhas[i]);
    }
    layout->addStretch(1);
}

// No range check: i must be 0 to 5, in the order of the constructor's table.
void PainelAvisos::definirLinha(int i, const QString& texto) { m_linhas[i]->setText(texto); }

void PainelAvisos::mouseReleaseEvent(QMouseEvent* e)
{
    // Releasing outside the frame after pressing inside does not count as a click; the base
    // handler runs either way.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clicado();
    QFrame::mouseReleaseEvent(e);
}
