#pragma once
// Entry points of the film, genre and price windows for the main window and other modules.
// Each window is created, shown modally and freed here.
class QWidget;

void abrirFilmesPesquisa(QWidget* pai);
void abrirGeneros(QWidget* pai);
void abrirPrecos(QWidget* pai);
// Picking mode of the film search: true when a film was picked; it is then the current row of qFilmes.
bool escolherFilme(QWidget* pai);
