#pragma once
// The dispatcher's table: the main menu in order, one line per entry.
#include "app/gui/EntradaDespacho.h"

#include <QList>

QList<EntradaDespacho> tabelaDespacho();
