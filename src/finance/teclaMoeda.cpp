#include "finance/teclaMoeda.h"

namespace {
DecisaoTecla aceitar(QChar c) { return {AcaoTecla::Aceitar, c}; }
DecisaoTecla rejeitar() { return {AcaoTecla::Rejeitar, QChar()}; }

// Money has two decimals: one comma, and no comma or digit that would make a third decimal.
// Digits before the comma are free.
DecisaoTecla duasCasas(QChar tecla, const QString& texto, int cursor)
{
    const qsizetype virgula = texto.indexOf(QLatin1Char(','));
    if (tecla == QLatin1Char(','))
        return virgula >= 0 || texto.size() - cursor > 2 ? rejeitar() : aceitar(tecla);
    return virgula >= 0 && cursor > virgula && texto.size() - virgula - 1 >= 2 ? rejeitar() : aceitar(tecla);
}

bool digito(QChar c) { return c.isDigit() && c.unicode() < 128; }
} // namespace

DecisaoTecla avaliarTeclaMoeda(QChar tecla, const QString& texto, int cursor)
{
    if (tecla == QChar(kTeclaEnter))
        return {AcaoTecla::ProximoControle, QChar()};
    if (tecla == QChar(kTeclaTab))
        return {AcaoTecla::Repassar, QChar()};
    // "." groups thousands, so it belongs before the comma.
    if (tecla == QLatin1Char('.')) {
        const qsizetype virgula = texto.indexOf(QLatin1Char(','));
        return virgula >= 0 && cursor > virgula ? rejeitar() : aceitar(tecla);
    }
    if (tecla == QLatin1Char(',') || digito(tecla))
        return duasCasas(tecla, texto, cursor);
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
    if (tecla == QLatin1Char(',') || digito(tecla))
        return duasCasas(tecla, texto, cursor);
    return rejeitar();
}
