#pragma once
// What the layout functions need to know about a grid's columns.
#include <QString>

class QTableView;
class QWidget;

// Field shown by a model column (the model's header UserRole), else its title.
QString campoColuna(const QTableView* grade, int coluna);
QString tituloColuna(const QTableView* grade, int coluna);
int colunaDoCampo(const QTableView* grade, const QString& campo); // -1 when absent
int quantidadeColunas(const QTableView* grade);
// The grid's container as the column files name it: the nearest ancestor with a name.
QString nomePaiGrade(const QTableView* grade);
