#pragma once
// What other modules call to print through the video-store report holder (named datasets
// "Filmes", "Locacoes", "Clientes", ...), filled as the caller left the shared datasets.
#include <QString>

class Dataset;
class QWidget;

// Loads the template (path relative to the program folder) and shows the preview modally.
void abrirRelatorioLocadora(const QString& caminhoRelativo, QWidget* pai = nullptr);
// The same through the framework holder (relatorios\modulo\...); a window's own dataset, when
// given, is offered to the template under `nomeDataset`.
void abrirRelatorioModulo(const QString& caminhoRelativo, QWidget* pai = nullptr, const QString& nomeDataset = {},
    Dataset* dataset = nullptr);
