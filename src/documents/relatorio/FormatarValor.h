#pragma once
// How report values become text: dd/mm/yyyy dates, "R$ 1.234,50" money, zero-padded codes.
#include "db/Dataset.h"

#include <QString>
#include <QVariant>

struct FormatoTexto {
    Formato formato = Formato::Nenhum;
    int digitos = 0;
    bool maiusculas = false;
    // Printed the way the records show them: CPF/CNPJ with their points, phones with the area code.
    enum Registro { Nada, Documento, Telefone } registro = Nada;
    bool valido = true;
    bool soTexto() const { return maiusculas || registro != Nada; }
};

// Template names: moeda, numero, inteiro, codigo:N (or codigoN), data, hora, datahora, texto,
// maiusculas, documento (CPF/CNPJ), telefone. Empty text gives Formato::Nenhum.
FormatoTexto lerFormato(const QString& nome);
QString formatarValor(const QVariant& v, const FormatoTexto& f);

// Whether the value is a number held as such (not a text of digits).
bool valorNumerico(const QVariant& v);
// A document or phone as the records print it; other texts unchanged.
QString formatarRegistro(const QString& texto, FormatoTexto::Registro r);
// Money, numbers, dates, times, codes, documents and phones: texts a reader needs whole, so the
// page never cuts them (it shrinks or wraps them instead).
bool textoNumerico(const QString& texto);
