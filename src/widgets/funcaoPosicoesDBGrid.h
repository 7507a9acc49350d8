#pragma once
// A grid's whole column layout (order, titles, widths, alignment, visibility) per program
// version, employee, window and grid: configs/<version><employee><window><grid>Columns.rpc.
#include <Qt>

class QTableView;
class QWidget;

// Called when the window is created (or once the grid has its columns): a missing or damaged
// file keeps the designed columns.
void funcaoPosicoesDBGridLer(QTableView* grade, QWidget* janela);
void funcaoPosicoesDBGridGravar(QTableView* grade, QWidget* janela);

// Cell alignment a window gives one column; kept in the layout file. 0 restores the model's own.
void definirAlinhamentoColuna(QTableView* grade, int coluna, Qt::Alignment alinhamento);
Qt::Alignment alinhamentoColuna(const QTableView* grade, int coluna); // 0 when the model decides
