#pragma once
// What the report engine needs from a named dataset: its fields, its rows in their current
// order, each value, the text the program shows for it, and the current row.
#include "db/Dataset.h"

#include <QString>
#include <QStringList>
#include <QVariant>

class FonteDados {
public:
    virtual ~FonteDados() = default;
    virtual QStringList campos() const = 0;
    virtual bool temCampo(const QString& campo) const = 0;
    virtual int quantidade() const = 0;
    virtual int linhaAtual() const = 0; // -1 when there is none
    virtual QVariant valor(int linha, const QString& campo) const = 0;
    virtual QString textoExibicao(int linha, const QString& campo) const = 0;
    virtual Formato formato(const QString& campo) const = 0;
};
