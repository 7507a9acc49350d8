#pragma once
// Handler of the items of every grid's title menu.
#include <QHash>
#include <QObject>
#include <QPointer>

class QAction;
class QMenu;
class QTableView;

class TMenuActions : public QObject {
    Q_OBJECT
public:
    // The menu's items now act on this grid.
    void alvo(QMenu* menu, QTableView* grade);
    QTableView* gradeDoMenu(const QMenu* menu) const;

public slots:
    // Shows the item's column if hidden, hides it if shown, and saves the grid's choice.
    void PopUpTituloClick(QAction* item);

private:
    // Each menu keeps its own grid: a list window opened over another must not leave the first
    // one's menu pointing at a grid that was freed with the second.
    QHash<const QMenu*, QPointer<QTableView>> m_alvos;
};

TMenuActions& menuActions();
