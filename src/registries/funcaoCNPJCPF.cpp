/*
 * Checks and prints CPF and CNPJ numbers. Both checks use mod 11 check digits: digitoVerificador
 * weights the leading digits, and the second digit's sum includes the first computed one.
 */
#include "registries/funcaoCNPJCPF.h"

#include "registries/funcaoSoNumeros.h"

#include <array>

namespace {
// Digit values, or false when some character is not 0-9.
template <std::size_t N>
bool digitos(const QString& texto, std::array<int, N>& d)
{
    // A wrong length fails before any character is read, so masks with dots or dashes are
    // rejected.
    if (texto.size() != static_cast<qsizetype>(N))
        return false;
    for (std::size_t i = 0; i < N; ++i) {
        const QChar c = texto.at(static_cast<qsizetype>(i));
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        d[i] = c.unicode() - '0';
    }
    return true;
}

// Weighted sum of the first pesos.size() digits, turned into one check digit.
template <std::size_t N, std::size_t P>
int digitoVerificador(const std::array<int, N>& d, const std::array<int, P>& pesos)
{
    int soma = 0;
    for (std::size_t i = 0; i < P; ++i)
        soma += pesos[i] * d[i];
    // Example: a sum of 100 gives 100 % 11 = 1, so 11 − 1 = 10, which becomes 0; a remainder of 0
    // gives 11, which also becomes 0.
    const int v = 11 - soma % 11;
    return v >= 10 ? 0 : v;
}
} // namespace

bool ValidarCPF(const QString& cpf)
{
    std::array<int, 11> d{};
    if (!digitos(cpf, d))
        return false;
    const int v1 = digitoVerificador(d, std::array<int, 9>{10, 9, 8, 7, 6, 5, 4, 3, 2});
    std::array<int, 11> comV1 = d;
    // The second digit is weighted over the first ten digits with the computed first digit in
    // place, not the typed one.
    comV1[9] = v1;
    const int v2 = digitoVerificador(comV1, std::array<int, 10>{11, 10, 9, 8, 7, 6, 5, 4, 3, 2});
    return d[9] == v1 && d[10] == v2;
}

bool ValidarCNPJ(const QString& cnpj)
{
    std::array<int, 14> d{};
    if (!digitos(cnpj, d))
        return false;
    const int v1 = digitoVerificador(d, std::array<int, 12>{5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
    std::array<int, 14> comV1 = d;
    comV1[12] = v1;
    const int v2 = digitoVerificador(comV1, std::array<int, 13>{6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
    return d[12] == v1 && d[13] == v2;
}

QString FormatarCNPJCPF(const QString& documento)
{
    // The length is counted after non-digits are dropped. Example: "12.345.678/0001-95" keeps 14
    // digits and is printed in the same form.
    const QString n = funcaoSoNumeros(documento);
    const QChar ponto = QLatin1Char('.');
    const QChar traco = QLatin1Char('-');
    if (n.size() == 14)
        return n.mid(0, 2) + ponto + n.mid(2, 3) + ponto + n.mid(5, 3) + QLatin1Char('/') + n.mid(8, 4) + traco
            + n.mid(12, 2);
    if (n.size() == 11)
        return n.mid(0, 3) + ponto + n.mid(3, 3) + ponto + n.mid(6, 3) + traco + n.mid(9, 2);
    return n;
}
