#pragma once
// Reads a template file (our XML dialect, see docs/relatorios.md) into a ModeloRelatorio.
#include "documents/relatorio/ModeloRelatorio.h"

// On failure returns false and a message naming the line.
bool lerModeloRelatorio(const QByteArray& conteudo, ModeloRelatorio* modelo, QString* erro);
bool lerModeloRelatorioArquivo(const QString& caminho, ModeloRelatorio* modelo, QString* erro);
