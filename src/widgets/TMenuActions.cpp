/*
 * Keeps one process-wide handler that maps each title menu to the grid it serves. When one of a
 * menu's items is triggered, it toggles that column and saves the choice.
 */
#include "widgets/TMenuActions.h"

#include "widgets/funcaoDBGridColunasPersonalizadas.h"

#include <QAction>
#include <QMenu>
#include <QTableView>

TMenuActions& menuActions()
{
    static TMenuActions instancia;
    return instancia;
}

void TMenuActions::alvo(QMenu* menu, QTableView* grade)
{
    // The destroyed connection is made once per menu; a later alvo for the same menu only swaps
    // the grid.
    if (!m_alvos.contains(menu))
        connect(menu, &QObject::destroyed, this, [this, menu] { m_alvos.remove(menu); });
    m_alvos.insert(menu, grade);
}

QTableView* TMenuActions::gradeDoMenu(const QMenu* menu) const { return m_alvos.value(menu); }

void TMenuActions::PopUpTituloClick(QAction* item)
{
    if (!item || !item->isEnabled())
        return;
    QTableView* grade = gradeDoMenu(qobject_cast<const QMenu*>(item->parent()));
    bool ok = false;
    const int coluna = item->data().toInt(&ok);
    if (!grade || !ok || coluna < 0)
        return;
    const bool mostrar = grade->isColumnHidden(coluna);
    grade->setColumnHidden(coluna, !mostrar);
    item->setChecked(mostrar);
    funcaoDBGridColunasPersonalizadasGravar(grade);
}
