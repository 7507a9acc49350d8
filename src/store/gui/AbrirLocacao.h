#pragma once
// Entry points of the counter's windows for the dispatcher and other modules. Each window is
// created, shown modally and freed here.
#include <functional>

class QWidget;

// The rental for a client already picked; true when a rental was confirmed.
bool abrirLocacao(QWidget* pai, int cliente);
// The return of a client's films; true when a return was confirmed.
bool abrirDevolucao(QWidget* pai, int cliente);
// The rental search; `novaLocacao` runs the main window's "Locação..." entry.
void abrirLocacaoPesquisar(QWidget* pai, std::function<void()> novaLocacao);
// Cancelling open rentals of a client already picked; true when some were cancelled.
bool abrirLocacaoCancelar(QWidget* pai, int cliente);
// The overdue rentals with their reminders.
void abrirLocacoesAtraso(QWidget* pai);
