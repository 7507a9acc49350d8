/*
 * Reads the change calculator's two amounts as money, gives the change as received minus sale, and
 * converts a box's text between its focused form (a bare number) and its unfocused form (with the
 * currency symbol).
 */
#include "finance/CalcularTroco.h"

#include "base/Dinheiro.h"

namespace {
std::optional<Dinheiro> ler(QString t)
{
    // Strips the symbol and a leading plus sign, so that text written by textoAoSairTroco or typed
    // as "+12" still reads as an amount.
    t.remove(QStringLiteral("R$"));
    t = t.trimmed();
    if (t.startsWith(QLatin1Char('+')))
        t.remove(0, 1);
    return Dinheiro::digitado(t);
}

// Drops the first three characters of moeda() and puts "R$" in front with no space, the form
// TrocoCalculado shows.
QString milhar(Dinheiro d) { return QStringLiteral("R$") + d.moeda().mid(3); }
} // namespace

std::optional<TrocoCalculado> calcularTroco(const QString& venda, const QString& recebido)
{
    const auto v = ler(venda), r = ler(recebido);
    // A received amount of 0 is an empty box, not a sale paid with nothing.
    if (!v || !r || v->zero() || r->zero())
        return std::nullopt;
    // Received 50,00 for a sale of 42,50 gives "R$7,50"; a smaller received amount gives a
    // negative change.
    return TrocoCalculado{milhar(*r - *v), milhar(*r) + QStringLiteral(" - ") + milhar(*v)};
}

std::optional<QString> textoAoSairTroco(const QString& texto)
{
    QString t = texto;
    if (t.trimmed().isEmpty())
        return QString();
    const auto d = ler(t);
    if (!d)
        return std::nullopt;
    return QStringLiteral("R$ ") + d->texto();
}

QString textoAoEntrarTroco(const QString& texto)
{
    QString t = texto;
    // "R$ " goes first so that its space leaves with the symbol; a bare "R$" is removed after it.
    return t.remove(QStringLiteral("R$ ")).remove(QStringLiteral("R$"));
}
