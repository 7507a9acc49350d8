#pragma once
// Entry points of the counter's windows for the dispatcher and other modules. Each window is
// created, shown modally and freed here.
class QWidget;

// The rental for a client already picked; true when a rental was confirmed.
bool abrirLocacao(QWidget* pai, int cliente);
// The return of a client's films; true when a return was confirmed.
bool abrirDevolucao(QWidget* pai, int cliente);
