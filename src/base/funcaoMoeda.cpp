#include "base/funcaoMoeda.h"

#include "base/Dinheiro.h"

#include <QLocale>
#include <cmath>

ErroConversao::ErroConversao(const QString& t)
    : std::runtime_error(QStringLiteral("'%1' não é um valor de ponto flutuante válido").arg(t).toStdString())
    , texto(t)
{
}

double arredondarCentavos(double valor)
{
    // Beyond what cents in 64 bits hold (never money, but never undefined either).
    if (!std::isfinite(valor) || std::fabs(valor) >= 9.0e16)
        return valor;
    return double(paraCentavos(valor)) / 100.0;
}

// Through the exact money type: the amount is first taken to the ten-thousandth, so 1,005 and
// 10,05 x 10 % (1,0050000000000001) both give 1,01, and 2,675 gives 2,68 as its words say.
qint64 paraCentavos(double valor)
{
    if (std::fabs(valor) < 9.0e14)
        return Dinheiro::deDouble(valor).centavos();
    return std::llround(valor * 100.0);
}

std::optional<double> moedaParaNumeroOpcional(const QString& texto)
{
    QString t = texto;
    if (t.isEmpty())
        t = QStringLiteral("0");
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    t.remove(QLatin1Char('R')).remove(QLatin1Char('r')).remove(QLatin1Char('$'));
    t = t.trimmed();
    // Only a plain number with at most one decimal comma is accepted.
    if (t.count(QLatin1Char(',')) > 1 || t.isEmpty())
        return std::nullopt;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

double funcaoMoedaParaNumero(const QString& texto)
{
    if (auto v = moedaParaNumeroOpcional(texto))
        return *v;
    QString t = texto;
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    t.remove(QLatin1Char('R')).remove(QLatin1Char('r')).remove(QLatin1Char('$'));
    throw ErroConversao(t.trimmed());
}

QString formatarNumeroMilhar(double valor)
{
    static const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    const double v = arredondarCentavos(valor);
    return br.toString(v == 0 ? 0.0 : v, 'f', 2);
}

QString formatarMoedaMilhar(double valor) { return QStringLiteral("R$ ") + formatarNumeroMilhar(valor); }

QString funcaoNumeroParaMoeda(double valor)
{
    QString s = formatarMoedaMilhar(valor);
    s.remove(QLatin1Char('.'));
    return s;
}
