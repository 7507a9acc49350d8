#pragma once
// The save dialog of an export: the suggested name in the program's folder, with the characters no
// file name may hold turned into "_", and the extension added when the chosen name has none.
#include <QString>

// The chosen file, or empty when the dialog was cancelled.
QString escolherArquivoExportacao(const QString& titulo, QString nome, const QString& extensao, const QString& filtro);
