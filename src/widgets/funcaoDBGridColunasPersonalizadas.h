#pragma once
// The columns each employee chose to see, in configs/<employee><grid's container>colunas.ini,
// section named after the grid, keys coluna0, coluna1, … = "-1" shown / "0" hidden.
#include <QStringList>

class QMenu;
class QTableView;

// Rebuilds the title menu with one checkable item per column and applies the saved choice.
// Columns whose field is in camposFixos are always shown and their items cannot be clicked.
void funcaoDBGridColunasPersonalizadas(QTableView* grade, QMenu* menuTitulo, const QStringList& camposFixos);
void funcaoDBGridColunasPersonalizadasGravar(QTableView* grade);
