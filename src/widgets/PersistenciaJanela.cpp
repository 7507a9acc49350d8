/*
 * Restores a window's saved position at construction. When the program hides the window, it saves
 * that position together with the grid layout. For a grid with a model, it also installs the title
 * context menu, the click-to-order header and the saved column layout, which is applied once the
 * model has columns. prepararGrade and atualizarIndicador react to model resets and header clicks;
 * gravar is the single save path, reached through the event filter.
 */
#include "widgets/PersistenciaJanela.h"

#include "db/Dataset.h"
#include "widgets/GradeColunas.h"
#include "widgets/funcaoDBGridColunasPersonalizadas.h"
#include "widgets/funcaoDBGridOrdenar.h"
#include "widgets/funcaoPosicoesDBGrid.h"
#include "widgets/funcaoPosicoesFormulario.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QHeaderView>
#include <QMenu>
#include <QTableView>

// Parented to the window, so it is deleted with it.
PersistenciaJanela::PersistenciaJanela(QWidget* janela, QTableView* grade, Dataset* dataset,
    const QStringList& camposFixos, OpcoesLayout opcoes)
    : QObject(janela), m_janela(janela), m_grade(grade), m_dataset(dataset), m_fixos(camposFixos), m_opcoes(opcoes)
{
    if (m_opcoes.posicao)
        funcaoPosicoesFormularioLer(janela);
    // Installed even without a grid, so a window that keeps only its position still saves it on
    // close.
    janela->installEventFilter(this);
    if (!grade || !grade->model())
        return;
    QHeaderView* cab = grade->horizontalHeader();
    if (m_opcoes.colunas) {
        m_menu = new QMenu(janela);
        cab->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(cab, &QWidget::customContextMenuRequested, m_menu,
            [this, cab](const QPoint& p) { m_menu->popup(cab->viewport()->mapToGlobal(p)); });
    }
    if (m_opcoes.ordenar && dataset) {
        cab->setSectionsClickable(true);
        // Column -1 starts the header with no arrow until atualizarIndicador reads the dataset's
        // order.
        cab->setSortIndicator(-1, Qt::AscendingOrder);
        cab->setSortIndicatorShown(true);
        connect(cab, &QHeaderView::sectionClicked, this, &PersistenciaJanela::tituloClicado);
    }
    // A grid over a query not opened yet has no columns: its layout waits for them.
    QAbstractItemModel* modelo = grade->model();
    connect(modelo, &QAbstractItemModel::modelReset, this, [this] {
        prepararGrade();
        atualizarIndicador();
    });
    connect(modelo, &QAbstractItemModel::columnsInserted, this, &PersistenciaJanela::prepararGrade);
    prepararGrade();
    atualizarIndicador();
}

void PersistenciaJanela::prepararGrade()
{
    const int n = quantidadeColunas(m_grade);
    // Runs once per column count. With 0 columns (query not yet open) it waits. A reset that
    // keeps, say, 8 columns does not reapply the saved layout over what the user has changed
    // since.
    if (n == 0 || n == m_colunasPreparadas)
        return;
    m_colunasPreparadas = n;
    if (m_opcoes.layout)
        funcaoPosicoesDBGridLer(m_grade, m_janela);
    if (m_opcoes.colunas)
        funcaoDBGridColunasPersonalizadas(m_grade, m_menu, m_fixos);
}

void PersistenciaJanela::tituloClicado(int coluna)
{
    if (m_grade && m_dataset)
        funcaoDBGridOrdenar(m_dataset, campoColuna(m_grade, coluna));
    // The header flips its arrow by itself on a click; the dataset's order is what counts.
    atualizarIndicador();
}

void PersistenciaJanela::atualizarIndicador()
{
    if (!m_grade || !m_dataset || !m_opcoes.ordenar)
        return;
    QHeaderView* cab = m_grade->horizontalHeader();
    // An empty order field gives column -1, which clears the arrow.
    const int coluna = m_dataset->campoOrdem().isEmpty() ? -1 : colunaDoCampo(m_grade, m_dataset->campoOrdem());
    cab->setSortIndicator(coluna, m_dataset->ordemAscendente() ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void PersistenciaJanela::gravar()
{
    if (m_opcoes.posicao)
        funcaoPosicoesFormularioGravar(m_janela);
    // With no prepared grid, nothing is saved for the grid, so a window closed before its query
    // opened keeps the earlier layout on file.
    if (m_grade && m_opcoes.layout && m_colunasPreparadas > 0)
        funcaoPosicoesDBGridGravar(m_grade, m_janela);
}

bool PersistenciaJanela::eventFilter(QObject* objeto, QEvent* evento)
{
    // Hide covers close(), a dialog's done() and a visible window being deleted; the window
    // system's own hide (minimizing) is not a close.
    if (objeto == m_janela && evento->type() == QEvent::Hide && !evento->spontaneous())
        gravar();
    return QObject::eventFilter(objeto, evento);
}

PersistenciaJanela* adotarLayouts(QWidget* janela, QTableView* grade, Dataset* dataset,
    const QStringList& camposFixos, OpcoesLayout opcoes)
{
    if (!janela)
        return nullptr;
    return new PersistenciaJanela(janela, grade, dataset, camposFixos, opcoes);
}
