/*
 * Turns template format names into a FormatoTexto and applies one to a value. The value is first
 * formatted by its Formato and digit count. A CPF/CNPJ or phone layout is then laid over the
 * resulting digits, and upper case is applied last. Two predicates, textoNumerico and
 * valorNumerico, tell whether an already printed text or a raw value is a number.
 */
#include "documents/relatorio/FormatarValor.h"

#include "base/funcaoMoeda.h"
#include "registries/funcaoCNPJCPF.h"
#include "registries/funcaoFormatarTelefone.h"
#include "registries/funcaoSoNumeros.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>
#include <cmath>

FormatoTexto lerFormato(const QString& nome)
{
    FormatoTexto f;
    // Names are matched after trimming and lower-casing, so " Moeda " and "MOEDA" both give
    // Formato::Moeda. Each name sets one attribute, and any unknown name returns valido false.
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
    else if (n == QLatin1String("documento") || n == QLatin1String("cpfcnpj"))
        f.registro = FormatoTexto::Documento;
    else if (n == QLatin1String("telefone"))
        f.registro = FormatoTexto::Telefone;
    else if (n.startsWith(QLatin1String("codigo")) || n.startsWith(QLatin1String("código"))) {
        // Both prefixes are six characters long, so "codigo:8" and "código8" both leave "8". A
        // bare "codigo" leaves an empty text and zero digits.
        n.remove(0, 6);
        if (n.startsWith(QLatin1Char(':')))
            n.remove(0, 1);
        bool ok = true;
        f.formato = Formato::Codigo;
        f.digitos = n.isEmpty() ? 0 : n.toInt(&ok);
        // A digit count outside 0 to 19, or text that is not a number such as "codigo:x", makes
        // the format invalid.
        f.valido = ok && f.digitos >= 0 && f.digitos < 20;
    } else
        f.valido = false;
    return f;
}


QString formatarValor(const QVariant& v, const FormatoTexto& f)
{
    // Order matters: the registry layout works on the digits of the already formatted text, and
    // upper case applies to the final text.
    const QString s = formatarRegistro(formatarValor(v, f.formato, f.digitos), f.registro);
    return f.maiusculas ? s.toUpper() : s;
}

QString formatarRegistro(const QString& texto, FormatoTexto::Registro r)
{
    // Texts that are not a document or a phone (old data, "ISENTO") print as stored.
    const QString digitos = funcaoSoNumeros(texto);
    // Only 11 digits (CPF) or 14 (CNPJ) are reformatted. "123.456.789-09" gives 11 digits and goes
    // to FormatarCNPJCPF, while "ISENTO" gives none and is returned unchanged.
    if (r == FormatoTexto::Documento && (digitos.size() == 11 || digitos.size() == 14))
        return FormatarCNPJCPF(digitos);
    // Phones need 10 or 11 digits: the area code plus an eight- or nine-digit number.
    if (r == FormatoTexto::Telefone && (digitos.size() == 10 || digitos.size() == 11))
        return funcaoFormatarTelefone(digitos);
    return texto;
}

bool textoNumerico(const QString& texto)
{
    QStringView t(texto);
    t = t.trimmed();
    // A leading "R$" is skipped, so "R$ 1.234,50" counts as numeric, since digits, space, point
    // and comma are all allowed. A single letter anywhere makes the text non-numeric.
    if (t.startsWith(QLatin1String("R$")))
        t = t.mid(2);
    bool digito = false;
    for (const QChar c : t) {
        if (c.isDigit())
            digito = true;
        else if (!QStringView(u" .,-+()/:%").contains(c))
            return false;
    }
    // Text made only of separators, such as " - ", has no digit and is not numeric; an empty text
    // is not numeric either.
    return digito;
}

bool valorNumerico(const QVariant& v)
{
    // Only the listed integer and floating types count, so a QString holding "123" returns false.
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}
