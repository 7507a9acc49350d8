#include "documents/relatorio/FormatarValor.h"

#include "finance/funcaoMoeda.h"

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

QString formatarValor(const QVariant& v, Formato f, int digitos)
{
    if (v.isNull() || !v.isValid())
        return QString();
    switch (f) {
    case Formato::Codigo: {
        bool ok = false;
        const double d = v.toDouble(&ok);
        return ok ? QStringLiteral("%1").arg(qlonglong(std::llround(d)), digitos, 10, QLatin1Char('0')) : v.toString();
    }
    case Formato::Moeda:
        return formatarMoedaMilhar(v.toDouble());
    case Formato::Numero:
        return formatarNumeroMilhar(v.toDouble());
    case Formato::Data: {
        const QDate d = v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
        return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : v.toString();
    }
    case Formato::Hora: {
        const QTime t = v.typeId() == QMetaType::QDateTime ? v.toDateTime().time() : v.toTime();
        return t.isValid() ? t.toString(QStringLiteral("HH:mm:ss")) : v.toString();
    }
    case Formato::DataHora:
        return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    case Formato::Nenhum:
        break;
    }
    switch (v.typeId()) {
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QTime:
        return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    case QMetaType::QByteArray:
        return QString();
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        if (std::abs(d) < 1e15 && d == std::floor(d))
            return QString::number(qlonglong(d));
        return formatarNumeroMilhar(d);
    }
    default:
        return v.toString();
    }
}

QString formatarValor(const QVariant& v, const FormatoTexto& f)
{
    const QString s = formatarValor(v, f.formato, f.digitos);
    return f.maiusculas ? s.toUpper() : s;
}
