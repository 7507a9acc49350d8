/*
 * Spells an amount of reais in Portuguese words. funcaoMoedaExtenso handles the sign. extenso
 * splits the amount into whole reais and rounded cents, names each three-digit group from the
 * right with palavrasGrupo plus a scale word, and then appends the cents from palavrasCentavos.
 */
#include "documents/funcaoMoedaExtenso.h"

#include "base/Dinheiro.h"

#include <QStringList>
#include <cmath>

namespace {
const char* const kUnidades[] = {"", "um", "dois", "três", "quatro", "cinco", "seis", "sete", "oito", "nove",
    "dez", "onze", "doze", "treze", "quatorze", "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
const char* const kCentenas[] = {"", "cento", "duzentos", "trezentos", "quatrocentos", "quinhentos",
    "seiscentos", "setecentos", "oitocentos", "novecentos"};
const char* const kDezenas[] = {"", "", "vinte", "trinta", "quarenta", "cinquenta", "sessenta", "setenta",
    "oitenta", "noventa"};
const char* const kEscalaSingular[] = {"", "mil", "milhão", "bilhão", "trilhão"};
const char* const kEscalaPlural[] = {"", "mil", "milhões", "bilhões", "trilhões"};

// The tables hold accented UTF-8 literals, so each entry is decoded as UTF-8.
QString u8(const char* s) { return QString::fromUtf8(s); }

// 0..999 in words; every word after the first is joined with " e ".
QString palavrasGrupo(int m)
{
    // Examples: 101 is "cento e um", 345 is "trezentos e quarenta e cinco"; 0 would give an empty
    // string, but extenso never passes it.
    if (m == 100)
        return QStringLiteral("cem");
    QStringList partes;
    if (m / 100 != 0)
        partes << u8(kCentenas[m / 100]);
    const int t = m % 100;
    if (t >= 20) {
        partes << u8(kDezenas[t / 10]);
        if (t % 10 != 0)
            partes << u8(kUnidades[t % 10]);
    } else if (t >= 1) {
        partes << u8(kUnidades[t]);
    }
    return partes.join(QStringLiteral(" e "));
}

QString palavrasCentavos(int c)
{
    // c is 1..99 here: 25 gives "vinte e cinco centavos".
    if (c == 1)
        return QStringLiteral("um centavo");
    QString r;
    if (c >= 20) {
        r = u8(kDezenas[c / 10]);
        if (c % 10 != 0)
            r += QStringLiteral(" e ") + u8(kUnidades[c % 10]);
    } else {
        r = u8(kUnidades[c]);
    }
    return r + QStringLiteral(" centavos");
}

QString erroGrande() { return QStringLiteral("Erro: valor superior a 999 trilhões."); }

QString extenso(double valor)
{
    if (valor == 0.0)
        return QStringLiteral("zero");
    if (!std::isfinite(valor) || valor >= 1e15)
        return erroGrande();
    auto inteiro = static_cast<unsigned long long>(std::trunc(valor));
    // Cents round halves to the even neighbour, on the exact decimal amount (2,675 is 68 cents,
    // as it is shown), not on the binary double (2,67499...).
    int centavos = int(std::nearbyint((valor - double(inteiro)) * 100.0));
    // Below 9e13, the Dinheiro value replaces the double result. A fraction of 6650
    // ten-thousandths gives 66 cents with 50 left over, and since 66 is even it stays; 6750
    // becomes 68.
    if (valor < 9.0e13) {
        const qint64 dm = Dinheiro::deDouble(valor).dezMilesimos();
        inteiro = static_cast<unsigned long long>(dm / Dinheiro::Escala);
        const qint64 fracao = dm % Dinheiro::Escala; // ten-thousandths
        centavos = int(fracao / 100);
        const qint64 resto = fracao % 100;
        if (resto > 50 || (resto == 50 && centavos % 2 != 0))
            ++centavos;
    }
    if (centavos >= 100) { // e.g. 2,999: the cents carry into the reais
        ++inteiro;
        centavos -= 100;
    }
    if (inteiro == 0 && centavos == 0) // below half a cent
        return QStringLiteral("zero");
    const QString digitos = QString::number(inteiro);
    // The carry can push 999 trilhões to sixteen digits, for which no scale word exists.
    if (digitos.size() >= 16)
        return erroGrande();

    QString r;
    bool unidadeUm = false, temBaixo = false;
    int grupo = 0;
    // grupo indexes the scale tables: 1234567 splits into 567, 234 and 1, giving "um milhão,
    // duzentos e trinta e quatro mil, quinhentos e sessenta e sete reais".
    for (int fim = int(digitos.size()); fim > 0; fim -= 3, ++grupo) {
        const int inicio = std::max(0, fim - 3);
        const QString g = digitos.mid(inicio, fim - inicio);
        const int m = g.toInt();
        if (m != 0) {
            QString w = palavrasGrupo(m);
            if (m == 1) {
                if (grupo > 0)
                    w += QLatin1Char(' ') + u8(kEscalaSingular[grupo]);
                else
                    unidadeUm = true;
            } else if (grupo > 0) {
                w += QLatin1Char(' ') + u8(kEscalaPlural[grupo]);
            }
            r = r.isEmpty() ? w : w + QStringLiteral(", ") + r;
        }
        // Set when the lowest six digits hold anything; 2000000 leaves it false and ends in "dois
        // milhões de reais".
        if (grupo <= 1 && !r.isEmpty())
            temBaixo = true;
    }
    if (!r.isEmpty())
        r += unidadeUm ? QStringLiteral(" real") : temBaixo ? QStringLiteral(" reais") : QStringLiteral(" de reais");
    // Cents alone when under one real: 0,50 is "cinquenta centavos".
    if (centavos != 0) {
        if (!r.isEmpty())
            r += QStringLiteral(" e ");
        r += palavrasCentavos(centavos);
    }
    return r;
}
} // namespace

QString funcaoMoedaExtenso(double valor)
{
    // Negative amounts are not expected; read them as the words of the amount after "menos".
    if (valor < 0)
        return QStringLiteral("menos ") + extenso(-valor);
    return extenso(valor);
}
