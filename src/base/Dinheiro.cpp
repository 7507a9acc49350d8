/*
 * Holds money as a fixed-point amount: a 64-bit count of units of 1/Escala real, with four decimal
 * places as doTexto reads them. The methods here convert doubles, database values and text into
 * that count, round it and format it. centavos and percentual round half away from zero, and
 * arredondado005 rounds half to even. doTexto accepts Brazilian and English digit grouping with up
 * to four decimals; digitado is stricter for typed input and passes its normalised text on to
 * doTexto.
 */
#include "base/Dinheiro.h"

#include <QRegularExpression>
#include <cmath>

namespace {
// Rounds v / passo to a whole number of steps, half away from zero.
qint64 dividirArredondando(qint64 v, qint64 passo)
{
    // Division truncates toward zero, so r has the sign of v; twice its size reaching passo moves
    // q one step away from zero. Example: v = -150, passo = 100 gives q = -1 and r = -50, and 100
    // >= 100 gives -2.
    const qint64 q = v / passo, r = v % passo;
    if (2 * (r < 0 ? -r : r) >= passo)
        return q + (v < 0 ? -1 : 1);
    return q;
}
} // namespace

Dinheiro Dinheiro::deDouble(double v)
{
    // NaN and infinities give zero.
    if (!std::isfinite(v))
        return {};
    // From 10^11 on a double no longer carries ten-thousandths (9.999.999.999.999,99 arrives as
    // ...999,9902): the columns keep cents, so the nearest cent is the amount.
    if (std::fabs(v) >= 1e11)
        return deCentavos(std::llround(v * 100.0));
    // llround takes the nearest unit, so 0.1 times Escala lands on the exact unit count despite
    // the double's binary error.
    return Dinheiro(std::llround(v * double(Escala)));
}

Dinheiro Dinheiro::doBanco(const QVariant& v)
{
    // Null or invalid values read as zero.
    if (v.isNull() || !v.isValid())
        return {};
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        // Integer columns are taken as whole reais.
        return deReais(v.toLongLong());
    case QMetaType::QString:
    case QMetaType::QByteArray:
        // Text that doTexto refuses reads as zero.
        return doTexto(v.toString()).value_or(Dinheiro());
    default:
        return deDouble(v.toDouble());
    }
}

std::optional<Dinheiro> Dinheiro::doTexto(const QString& texto)
{
    QString t = texto.trimmed();
    if (t.startsWith(QLatin1String("R$"), Qt::CaseInsensitive))
        t = t.mid(2).trimmed();
    bool negativo = false;
    if (t.startsWith(QLatin1Char('-'))) {
        negativo = true;
        t = t.mid(1).trimmed();
    } else if (t.startsWith(QLatin1Char('+'))) {
        t = t.mid(1).trimmed();
    }
    if (t.isEmpty())
        return std::nullopt;
    // One mark, once: the decimal mark ("12,5" and "12.5"). A mark that repeats, or every mark
    // before the last of two kinds, groups thousands ("1.234.567", "1.234,56", "1,234.56").
    const qsizetype virgulas = t.count(QLatin1Char(',')), pontos = t.count(QLatin1Char('.'));
    QString inteira = t, decimais;
    if (virgulas + pontos > 0) {
        // A single kind of mark used more than once only groups digits; in any other case the last
        // mark of either kind is the decimal point. Example: 1.234,56 splits at the comma into
        // 1.234 and 56.
        const bool soAgrupa = (virgulas == 0 || pontos == 0) && virgulas + pontos > 1;
        if (!soAgrupa) {
            const qsizetype m = std::max(t.lastIndexOf(QLatin1Char(',')), t.lastIndexOf(QLatin1Char('.')));
            inteira = t.left(m);
            decimais = t.mid(m + 1);
        }
        // Marks left in the integer part must follow a non-empty first group and separate groups
        // of exactly three digits, so 1.23,4 and 1.2.345 are refused.
        if (inteira.contains(QLatin1Char(',')) || inteira.contains(QLatin1Char('.'))) {
            const QStringList grupos = inteira.split(QRegularExpression(QStringLiteral("[.,]")));
            if (grupos.first().isEmpty())
                return std::nullopt;
            for (qsizetype i = 1; i < grupos.size(); ++i)
                if (grupos[i].size() != 3)
                    return std::nullopt;
            inteira = grupos.join(QString());
        }
    }
    // More than four decimals is refused, not rounded, and so is text made only of a mark.
    if (decimais.size() > 4 || (inteira.isEmpty() && decimais.isEmpty()))
        return std::nullopt;
    qint64 reais = 0;
    for (QChar c : inteira) {
        // isDigit also accepts digits of other scripts; the '9' bound keeps only ASCII 0 to 9.
        if (!c.isDigit() || c.unicode() > '9')
            return std::nullopt;
        if (reais > (Q_INT64_C(900000000000000) / 10))
            return std::nullopt; // beyond any amount a DECIMAL(15,2) holds
        reais = reais * 10 + (c.unicode() - '0');
    }
    qint64 fracao = 0;
    // Decimals are padded to four places: 5 becomes 5000 and 25 becomes 2500.
    for (int i = 0; i < 4; ++i) {
        fracao *= 10;
        if (i < decimais.size()) {
            const QChar c = decimais.at(i);
            if (!c.isDigit() || c.unicode() > '9')
                return std::nullopt;
            fracao += c.unicode() - '0';
        }
    }
    const qint64 v = reais * Escala + fracao;
    return Dinheiro(negativo ? -v : v);
}

std::optional<Dinheiro> Dinheiro::digitado(const QString& texto)
{
    QString t = texto.trimmed();
    if (t.startsWith(QLatin1String("R$"), Qt::CaseInsensitive))
        t = t.mid(2).trimmed();
    QString sinal;
    if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) {
        sinal = t.left(1);
        t = t.mid(1).trimmed();
    }
    // Typed input allows at most one comma, the decimal mark, with up to two decimals; dots before
    // it only group thousands, in threes after a first group of one to three digits.
    const qsizetype virgula = t.indexOf(QLatin1Char(','));
    if (virgula != t.lastIndexOf(QLatin1Char(',')))
        return std::nullopt;
    const QString decimais = virgula < 0 ? QString() : t.mid(virgula + 1);
    const QStringList grupos = (virgula < 0 ? t : t.left(virgula)).split(QLatin1Char('.'));
    if (decimais.size() > 2 || decimais.contains(QLatin1Char('.')))
        return std::nullopt;
    for (qsizetype i = 1; i < grupos.size(); ++i)
        if (grupos[i].size() != 3 || grupos.first().isEmpty() || grupos.first().size() > 3)
            return std::nullopt;
    QString inteira = grupos.join(QString());
    // Leading zeros are dropped so that the 13-digit limit counts significant digits: 007,5
    // becomes 7,5.
    while (inteira.size() > 1 && inteira.startsWith(QLatin1Char('0')))
        inteira.remove(0, 1);
    if (inteira.size() > 13 || (inteira.isEmpty() && decimais.isEmpty()))
        return std::nullopt;
    for (QChar c : inteira + decimais)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    // Rebuilt as digits, one comma and the decimals, which doTexto reads with the comma as the
    // decimal mark; an empty integer part becomes 0, so ,5 gives 0,50.
    return doTexto(sinal + (inteira.isEmpty() ? QStringLiteral("0") : inteira) + QLatin1Char(',') + decimais);
}

qint64 Dinheiro::centavos() const { return dividirArredondando(m_v, 100); }

// The database receives a double of whole cents, so extra decimals are rounded off before writing.
QVariant Dinheiro::paraBanco() const { return QVariant(double(centavos()) / 100.0); }

Dinheiro Dinheiro::arredondadoCentavos() const { return deCentavos(centavos()); }

Dinheiro Dinheiro::arredondado005() const
{
    // Ties go to the even multiple: a remainder over half a step moves away from zero, and exactly
    // half does so only when q is odd. Example: 0,075 is 750 units, q = 1 and r = 250, a tie with
    // odd q, so it becomes 0,10; 0,025 becomes 0,00.
    constexpr qint64 passo = 500; // 0,05
    qint64 q = m_v / passo;
    const qint64 r = m_v % passo;
    const qint64 resto = r < 0 ? -r : r;
    if (2 * resto > passo || (2 * resto == passo && (q % 2 != 0)))
        q += (m_v < 0 ? -1 : 1);
    return Dinheiro(q * passo);
}

Dinheiro Dinheiro::percentual(const Dinheiro& porcento) const
{
    // m_v * p / (100 * Escala) without overflow for any amount a store handles.
    const __int128 produto = static_cast<__int128>(m_v) * porcento.m_v;
    const __int128 divisor = static_cast<__int128>(100) * Escala;
    __int128 q = produto / divisor;
    const __int128 r = produto % divisor;
    if (2 * (r < 0 ? -r : r) >= divisor)
        q += (produto < 0 ? -1 : 1);
    return Dinheiro(static_cast<qint64>(q));
}

QList<Dinheiro> Dinheiro::dividir(int partes) const
{
    QList<Dinheiro> r;
    if (partes <= 0)
        return r;
    // Splits the rounded cents: every part but the last gets the truncated share, and the last
    // takes the rest, so the parts add up to the total. Example: 10,00 in 3 gives 3,33, 3,33 and
    // 3,34. Zero or fewer parts give an empty list.
    const qint64 total = centavos();
    const qint64 cada = total / partes;
    for (int i = 0; i < partes - 1; ++i)
        r.append(deCentavos(cada));
    r.append(deCentavos(total - cada * (partes - 1)));
    return r;
}

QString Dinheiro::texto() const
{
    // Plain text with a decimal comma and no grouping: minus 1234,5 becomes -1234,50.
    const qint64 c = centavos();
    const qint64 a = c < 0 ? -c : c;
    return QStringLiteral("%1%2,%3")
        .arg(c < 0 ? QStringLiteral("-") : QString())
        .arg(a / 100)
        .arg(a % 100, 2, 10, QLatin1Char('0'));
}

QString Dinheiro::moeda() const
{
    const qint64 c = centavos();
    const qint64 a = c < 0 ? -c : c;
    QString inteira = QString::number(a / 100);
    // A dot goes in every three digits from the right, so 1234567 reais become 1.234.567; a minus
    // sign follows "R$ ".
    for (qsizetype i = inteira.size() - 3; i > 0; i -= 3)
        inteira.insert(i, QLatin1Char('.'));
    return QStringLiteral("R$ %1%2,%3")
        .arg(c < 0 ? QStringLiteral("-") : QString(), inteira)
        .arg(a % 100, 2, 10, QLatin1Char('0'));
}
