#pragma once
// Binds a grid to a Dataset: the grid shows the dataset's model and its selected row follows the
// dataset's current row both ways. Read-only, whole-row selection, like the program's list grids.
class QTableView;
class Dataset;

void vincularGrade(QTableView* grade, Dataset* dataset);
// Column widths from the titles and the rows that fit on screen (never every row of a long list).
void ajustarColunasAoConteudo(QTableView* grade, Dataset* dataset);
