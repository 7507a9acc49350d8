#include "finance/teclaMoeda.h"

namespace {
DecisaoTecla aceitar(QChar c) { return {AcaoTecla::Aceitar, c}; }
DecisaoTecla rejeitar() { return {AcaoTecla::Rejeitar, QChar()}; }
} // namespace

DecisaoTecla avaliarTeclaMoeda(QChar tecla, const QString& texto, int cursor, bool pontoParaVirgula)
{
    if (tecla == QChar(kTeclaEnter))
        return {AcaoTecla::ProximoControle, QChar()};
    if (tecla == QChar(kTeclaTab))
        return {AcaoTecla::Repassar, QChar()};
    if (pontoParaVirgula && tecla == QLatin1Char('.'))
        tecla = QLatin1Char(',');
    if (tecla == QLatin1Char(','))
        return texto.contains(QLatin1Char(',')) ? rejeitar() : aceitar(tecla);
    if (tecla.isDigit() && tecla.unicode() < 128)
        return aceitar(tecla);
    if (tecla == QChar(kTeclaBackspace))
        return aceitar(tecla);
    if (tecla == QLatin1Char('+') || tecla == QLatin1Char('-'))
        return cursor == 0 ? aceitar(tecla) : rejeitar();
    return rejeitar();
}

DecisaoTecla avaliarTeclaSaldoInicial(QChar tecla, const QString& texto, int cursor)
{
    if (tecla == QChar(kTeclaTab))
        return {AcaoTecla::Repassar, QChar()};
    // Backspace stays free so that a full value can still be corrected.
    if (tecla == QChar(kTeclaBackspace))
        return aceitar(tecla);
    const int virgula = int(texto.indexOf(QLatin1Char(',')));
    if (tecla == QLatin1Char(',')) {
        if (virgula >= 0 || texto.size() - cursor > 2)
            return rejeitar();
        return aceitar(tecla);
    }
    if (tecla.isDigit() && tecla.unicode() < 128) {
        // A third digit after the comma is refused; digits before it are free.
        if (virgula >= 0 && cursor > virgula && texto.size() - virgula - 1 >= 2)
            return rejeitar();
        return aceitar(tecla);
    }
    return rejeitar();
}
