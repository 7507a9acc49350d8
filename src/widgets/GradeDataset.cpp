/*
 * vincularGrade makes the grid read-only with single whole-row selection and keeps two cursors in
 * step. seguirDataset moves the grid when the dataset's row changes or its model resets, and the
 * grid's current-row signal moves the dataset back. ajustarColunasAoConteudo sizes columns from
 * titles and visible rows only.
 */
#include "widgets/GradeDataset.h"

#include "db/Dataset.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>
#include <QFontMetrics>
#include <algorithm>

void vincularGrade(QTableView* grade, Dataset* dataset)
{
    grade->setModel(dataset->modelo());
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->setSelectionMode(QAbstractItemView::SingleSelection);
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade->setAlternatingRowColors(true);
    // Tab leaves the grid for the window's buttons; arrows move between rows.
    grade->setTabKeyNavigation(false);
    grade->verticalHeader()->setDefaultSectionSize(22);
    grade->verticalHeader()->hide();
    grade->horizontalHeader()->setHighlightSections(false);

    auto seguirDataset = [grade, dataset](int linha) {
        QItemSelectionModel* sel = grade->selectionModel();
        if (!sel)
            return;
        const QModelIndex atual = sel->currentIndex();
        // A negative row (no current record) just clears the selection.
        if (linha < 0) {
            sel->clearSelection();
            return;
        }
        // Already on that row: nothing to select, which also ends the round trip between the two
        // connections.
        if (atual.isValid() && atual.row() == linha)
            return;
        // Keeps the column the user was in; column 0 when there is none.
        const QModelIndex idx = dataset->modelo()->index(linha, atual.isValid() ? atual.column() : 0);
        sel->setCurrentIndex(idx, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        grade->scrollTo(idx);
    };
    QObject::connect(dataset, &Dataset::linhaAtualMudou, grade, seguirDataset);
    QObject::connect(dataset->modelo(), &QAbstractItemModel::modelReset, grade,
        [dataset, seguirDataset] { seguirDataset(dataset->linhaAtual()); });
    QObject::connect(grade->selectionModel(), &QItemSelectionModel::currentRowChanged, dataset,
        [dataset](const QModelIndex& atual) {
            // The dataset does not move while emEdicao(), or when it is already on that row.
            if (atual.isValid() && atual.row() != dataset->linhaAtual() && !dataset->emEdicao())
                dataset->irPara(atual.row());
        });
    // Selects the dataset's current row at once, before any signal arrives.
    seguirDataset(dataset->linhaAtual());
}

void ajustarColunasAoConteudo(QTableView* grade, Dataset* dataset)
{
    if (!dataset->ativo())
        return;
    const QFontMetrics fm(grade->font());
    const QFontMetrics fmTitulo(grade->horizontalHeader()->font());
    const QStringList colunas = dataset->colunas();
    // Samples the rows that fit at about 18 pixels each, plus one, at least 1 and no more than are
    // held: a 360-pixel viewport samples 21.
    const int linhas = std::min(dataset->quantidade(), std::max(1, grade->viewport()->height() / 18 + 1));
    for (int c = 0; c < colunas.size(); ++c) {
        int largura = fmTitulo.horizontalAdvance(dataset->rotulo(colunas[c]));
        for (int r = 0; r < linhas; ++r)
            largura = std::max(largura, fm.horizontalAdvance(dataset->textoExibicao(r, colunas[c])));
        // Dataset column c is taken as grid column c, with 10 pixels beyond the widest text.
        grade->setColumnWidth(c, largura + 10);
    }
}
