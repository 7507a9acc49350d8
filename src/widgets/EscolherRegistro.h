#pragma once
// The client, supplier and employee picks plugged in by start-up (ganchos()), answered as code and name so
// that a window needs neither the search windows nor the shared datasets' layout.
#include <QString>

class QWidget;

// False when nothing was picked (or no search is plugged in); *codigo and *nome are then left alone.
bool escolherClienteCodigoNome(QWidget* pai, int* codigo, QString* nome);
bool escolherFornecedorCodigoNome(QWidget* pai, int* codigo, QString* nome);
bool escolherFuncionarioCodigoNome(QWidget* pai, int* codigo, QString* nome);
// Whether a pick can be offered at all.
bool podeEscolherCliente();
bool podeEscolherFornecedor();
bool podeEscolherFuncionario();
