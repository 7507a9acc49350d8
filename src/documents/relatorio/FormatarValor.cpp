#include "documents/relatorio/FormatarValor.h"

#include "base/funcaoMoeda.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>
#include <cmath>

FormatoTexto lerFormato(const QString& nome)
{
    FormatoTexto f;
    QString n = nome.trimmed().toLower();
    if (n.isEmpty() || n == QLatin1String("texto"))
        return f;
    if (n == QLatin1String("moeda"))
        f.formato = Formato::Moeda;
    else if (n == QLatin1String("numero") || n == QLatin1String("número"))
        f.formato = Formato::Numero;
    else if (n == QLatin1String("inteiro"))
        f.formato = Formato::Codigo; // no padding
    else if (n == QLatin1String("data"))
        f.formato = Formato::Data;
    else if (n == QLatin1String("hora"))
        f.formato = Formato::Hora;
    else if (n == QLatin1String("datahora"))
        f.formato = Formato::DataHora;
    else if (n == QLatin1String("maiusculas"))
        f.maiusculas = true;
    else if (n.startsWith(QLatin1String("codigo")) || n.startsWith(QLatin1String("código"))) {
        n.remove(0, 6);
        if (n.startsWith(QLatin1Char(':')))
            n.remove(0, 1);
        bool ok = true;
        f.formato = Formato::Codigo;
        f.digitos = n.isEmpty() ? 0 : n.toInt(&ok);
        f.valido = ok && f.digitos >= 0 && f.digitos < 20;
    } else
        f.valido = false;
    return f;
}


QString formatarValor(const QVariant& v, const FormatoTexto& f)
{
    const QString s = formatarValor(v, f.formato, f.digitos);
    return f.maiusculas ? s.toUpper() : s;
}
