#pragma once
// Money as text and back: "R$ 1234,50" <-> 1234.5.
#include <QString>
#include <optional>
#include <stdexcept>

class ErroConversao : public std::runtime_error {
public:
    explicit ErroConversao(const QString& texto);
    QString texto;
};

// Throws ErroConversao for a text that is not a number (such as "1.234,56").
double funcaoMoedaParaNumero(const QString& texto);
std::optional<double> moedaParaNumeroOpcional(const QString& texto);
// "R$ 1234,50": decimal comma, no thousands point.
QString funcaoNumeroParaMoeda(double valor);
// "R$ 1.234,50": the display format of money columns and balance windows.
QString formatarMoedaMilhar(double valor);
// "1.234,50" without the currency sign.
QString formatarNumeroMilhar(double valor);
// Rounds to cents the way every computed amount is rounded.
double arredondarCentavos(double valor);
qint64 paraCentavos(double valor);
