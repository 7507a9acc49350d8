#pragma once
// Openers shared by several lines of the dispatcher's table.
#include "app/gui/EntradaDespacho.h"

#include <QList>
#include <QPair>

enum class Relatorios { Locadora, Modulo };

// Reopens the named shared datasets with the given SQL, then previews the template.
Abertura relatorio(Relatorios holder, const QString& modelo, const QList<QPair<QString, QString>>& datasets);
// A plain message captioned with the application title.
Abertura mensagemSimples(const QString& texto);
// Starts the first desktop calculator found.
void abrirCalculadora();
