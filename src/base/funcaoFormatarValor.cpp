/*
 * Turns a database or screen value into display text. An explicit format wins; otherwise the
 * value's own type decides, and any type not handled falls back to QVariant's string form.
 */
#include "base/funcaoFormatarValor.h"

#include "base/funcaoMoeda.h"

#include <QDate>
#include <QStringDecoder>
#include <QDateTime>
#include <QTime>
#include <cmath>

QString formatarValor(const QVariant& v, Formato f, int digitos)
{
    // Null and invalid values show as empty text whatever the format.
    if (v.isNull() || !v.isValid())
        return QString();
    switch (f) {
    case Formato::Codigo: {
        bool ok = false;
        const double d = v.toDouble(&ok);
        // Codes are rounded to a whole number and zero-padded to digitos, so 42.6 with 5 digits
        // shows "00043"; a value that is not numeric appears as it is.
        return ok ? QStringLiteral("%1").arg(qlonglong(std::llround(d)), digitos, 10, QLatin1Char('0')) : v.toString();
    }
    case Formato::Moeda:
        return formatarMoedaMilhar(v.toDouble());
    case Formato::Numero:
        return formatarNumeroMilhar(v.toDouble());
    case Formato::Data: {
        // A QDateTime keeps only its date here; an invalid date falls back to the raw text.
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
    case QMetaType::QByteArray: {
        // Text blobs (remarks) arrive as bytes: shown when they read as UTF-8; pictures do not.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString texto = utf8.decode(v.toByteArray());
        return utf8.hasError() ? QString() : texto;
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        // Whole doubles below 1e15 show without decimals, so 3.0 shows as "3"; any other double is
        // rounded to two decimals with thousands points, so 2.5 shows as "2,50".
        if (std::abs(d) < 1e15 && d == std::floor(d))
            return QString::number(qlonglong(d));
        return formatarNumeroMilhar(d);
    }
    default:
        return v.toString();
    }
}
