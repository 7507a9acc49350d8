#include "widgets/GradeDataset.h"

#include "db/Dataset.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>

void vincularGrade(QTableView* grade, Dataset* dataset)
{
    grade->setModel(dataset->modelo());
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->setSelectionMode(QAbstractItemView::SingleSelection);
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade->setAlternatingRowColors(true);
    grade->verticalHeader()->setDefaultSectionSize(22);
    grade->verticalHeader()->hide();
    grade->horizontalHeader()->setHighlightSections(false);

    auto seguirDataset = [grade, dataset](int linha) {
        QItemSelectionModel* sel = grade->selectionModel();
        if (!sel)
            return;
        const QModelIndex atual = sel->currentIndex();
        if (linha < 0) {
            sel->clearSelection();
            return;
        }
        if (atual.isValid() && atual.row() == linha)
            return;
        const QModelIndex idx = dataset->modelo()->index(linha, atual.isValid() ? atual.column() : 0);
        sel->setCurrentIndex(idx, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        grade->scrollTo(idx);
    };
    QObject::connect(dataset, &Dataset::linhaAtualMudou, grade, seguirDataset);
    QObject::connect(dataset->modelo(), &QAbstractItemModel::modelReset, grade,
        [dataset, seguirDataset] { seguirDataset(dataset->linhaAtual()); });
    QObject::connect(grade->selectionModel(), &QItemSelectionModel::currentRowChanged, dataset,
        [dataset](const QModelIndex& atual) {
            if (atual.isValid() && atual.row() != dataset->linhaAtual() && !dataset->emEdicao())
                dataset->irPara(atual.row());
        });
    seguirDataset(dataset->linhaAtual());
}
