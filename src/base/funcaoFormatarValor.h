#pragma once
// How a value is shown on screen and on paper: dd/mm/yyyy dates, "R$ 1.234,50" money,
// zero-padded codes; whole numbers without decimals.
#include <QString>
#include <QVariant>

enum class Formato { Nenhum, Codigo, Moeda, Data, Hora, DataHora, Numero };

QString formatarValor(const QVariant& v, Formato f, int digitos = 0);
