#pragma once
// How report values become text: dd/mm/yyyy dates, "R$ 1.234,50" money, zero-padded codes.
#include "db/Dataset.h"

#include <QString>
#include <QVariant>

struct FormatoTexto {
    Formato formato = Formato::Nenhum;
    int digitos = 0;
    bool maiusculas = false;
    bool valido = true;
};

// Template names: moeda, numero, inteiro, codigo:N (or codigoN), data, hora, datahora, texto,
// maiusculas. Empty text gives Formato::Nenhum.
FormatoTexto lerFormato(const QString& nome);
QString formatarValor(const QVariant& v, const FormatoTexto& f);
