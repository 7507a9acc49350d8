#pragma once
// What the cash windows share: the row colours of entry grids, the entry list's labels and
// formats, the cash reports over a filter, and the way to the cash control window.
#include "db/ConsultaSql.h"

#include <QString>
#include <functional>

class Dataset;
class QTableView;
class QWidget;

// Cream when in = out, light green when in > out, light red when in < out; the selected row in
// blue with black text.
void pintarLinhasCaixa(QTableView* grade, Dataset* dataset);
void configurarDatasetCaixa(Dataset* d);
// The entry columns with the employee's and client's names from joins, for the given clause,
// newest first, at most `limite` rows (0: all).
ConsultaSql consultaListaCaixa(const ConsultaSql& clausula, int limite);

enum class RelatorioCaixa { Lista, Lista2, Conta, Forma };
QString arquivoRelatorioCaixa(RelatorioCaixa r);
// Fills the shared cash book query with the rows of the clause (grouped for Conta and Forma),
// previews the template, then leaves the shared query as it was.
void mostrarRelatorioCaixa(QWidget* pai, const ConsultaSql& clausula, RelatorioCaixa r);
bool existeRelatorioCaixa(RelatorioCaixa r);

void notificarCaixa(QWidget* dono, const QString& tipo, const QString& titulo, const QString& texto);

// The closed-register refusal; with abrirControle, then the cash control window
// (ganchos().abrirControleCaixa).
void recusarCaixaFechado(bool abrirControle);
