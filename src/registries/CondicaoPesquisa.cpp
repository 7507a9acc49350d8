/*
 * Turns a search field plus typed text into a bound SQL condition, then into whole SELECT
 * statements for a registry described by DefinicaoPesquisa. condicaoCampo picks the comparison
 * from the field's kind, and consultaPesquisa adds an optional fixed condition and the ordering.
 * The registry helpers first resolve list indexes into fields and columns. teclaAceita limits
 * typing to what a field can convert.
 */
#include "registries/CondicaoPesquisa.h"

#include "base/Dinheiro.h"
#include "db/funcaoPadraoLike.h"
#include "registries/funcaoCNPJCPF.h"
#include "registries/funcaoSoNumeros.h"

#include <algorithm>
#include <limits>

namespace {
// valida is false so callers can tell an unconvertible text from a real condition. The leading
// blank lets it follow "WHERE" directly.
CondicaoSql nada() { return {QStringLiteral(" 1 = 0"), {}, false}; }
} // namespace

QDate dataPesquisa(const QString& texto)
{
    const QString t = texto.trimmed();
    // The ISO form is tried first, then the day-first form. A text matching neither, or an
    // impossible day, yields an invalid date.
    for (const QString& formato : {QStringLiteral("yyyy-MM-dd"), QStringLiteral("dd/MM/yyyy")}) {
        const QDate d = QDate::fromString(t, formato);
        if (d.isValid())
            return d;
    }
    return {};
}

CondicaoSql condicaoCampo(const CampoPesquisa& campo, const QString& texto)
{
    const QString t = texto.trimmed();
    const QString c = QLatin1Char(' ') + campo.coluna;
    // This is checked before any kind: an over-long text, or one the database's character set
    // cannot hold, finds nothing.
    if (t.size() > kMaiorTextoPesquisa || !textoCabeNoBanco(t))
        return nada();
    switch (campo.tipo) {
    // Example: "ABC" is compared as VARCHAR(3), and an empty text still gets width 1.
    case TipoCondicao::Exato:
        // Typed as wide as the text, not as the column: a text longer than the column finds
        // nothing instead of failing with "string right truncation".
        return {c + QStringLiteral(" = CAST(? AS VARCHAR(%1) CHARACTER SET WIN1252) COLLATE WIN_PTBR")
                        .arg(std::max<qsizetype>(t.size(), 1)),
            {t}};
    case TipoCondicao::Contem: {
        const QString padrao = padraoContem(t);
        return {c + likeContem(padrao), {padrao}};
    }
    case TipoCondicao::Inteiro: {
        bool ok = false;
        const qlonglong n = t.toLongLong(&ok);
        // A value outside the 32-bit range, such as "2147483648", finds nothing rather than
        // overflowing the int bind.
        if (!ok || n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<qint32>::max())
            return nada();
        return {c + QStringLiteral(" = ?"), {int(n)}};
    }
    case TipoCondicao::Dinheiro: {
        const std::optional<::Dinheiro> v = ::Dinheiro::digitado(t);
        if (!v)
            return nada();
        return {c + QStringLiteral(" = ?"), {v->paraBanco()}};
    }
    case TipoCondicao::Data: {
        const QDate d = dataPesquisa(t);
        if (!d.isValid())
            return nada();
        return {c + QStringLiteral(" = ?"), {d}};
    }
    case TipoCondicao::Aniversario: {
        const QDate d = dataPesquisa(t);
        if (!d.isValid())
            return nada();
        // The column is not prefixed by c here, so the leading blank is in the literal. %1 appears
        // twice, and the day binds before the month to match the placeholders.
        return {QStringLiteral(" ((EXTRACT(DAY FROM %1) = ?) AND (EXTRACT(MONTH FROM %1) = ?))").arg(campo.coluna),
            {d.day(), d.month()}};
    }
    case TipoCondicao::Documento: {
        const QString digitos = funcaoSoNumeros(t);
        // Separators are dropped first: "123.456.789-09" becomes 11 digits, and both that bare
        // form and its printed form are bound.
        if (digitos.isEmpty() || digitos.size() > 14) // a CNPJ has 14 digits; longer fits no record
            return nada();
        return {c + QStringLiteral(" IN (?, ?)"), {digitos, FormatarCNPJCPF(digitos)}};
    }
    }
    return nada();
}

QString ordemPesquisa(const QString& coluna, bool descendente, bool filtrada)
{
    if (coluna.isEmpty())
        return {};
    return QStringLiteral(" ORDER BY ") + (filtrada ? chaveOrdemFiltrada(coluna) : coluna)
        + (descendente ? QStringLiteral(" DESC") : QStringLiteral(" ASC"));
}

ConsultaSql consultaPesquisa(const QString& tabela, const CampoPesquisa& campo, const QString& texto,
    const QString& extra, const QVariantList& parametrosExtra, const QString& colunaOrdem, bool descendente)
{
    const CondicaoSql c = condicaoCampo(campo, texto);
    ConsultaSql r{QStringLiteral("SELECT * FROM ") + tabela + QStringLiteral(" WHERE") + c.sql, c.parametros};
    if (!extra.isEmpty()) {
        r.sql += QStringLiteral(" AND ") + extra;
        // Extra values go after the field's own, matching the order of their placeholders in the
        // statement.
        r.parametros += parametrosExtra;
    }
    r.sql += ordemPesquisa(colunaOrdem, descendente, true);
    return r;
}

bool teclaAceita(FiltroTecla filtro, const QString& textoAtual, int posicao, QChar c)
{
    switch (filtro) {
    case FiltroTecla::Livre:
        return true;
    case FiltroTecla::Digitos:
        // isDigit also accepts digits of other scripts; the < 128 test keeps only 0-9.
        return c.isDigit() && c.unicode() < 128;
    case FiltroTecla::Dinheiro:
        if (c.isDigit() && c.unicode() < 128)
            return true;
        if (c == QLatin1Char('+') || c == QLatin1Char('-'))
            return posicao == 0 && !textoAtual.startsWith(QLatin1Char('+')) && !textoAtual.startsWith(QLatin1Char('-'));
        if (c == QLatin1Char('.'))
            return !textoAtual.contains(QLatin1Char(',')) && !textoAtual.contains(QLatin1Char('.'));
        return false;
    }
    return false;
}

ConsultaSql consultaInicialPesquisa(const DefinicaoPesquisa& d)
{
    return {QStringLiteral("SELECT * FROM ") + d.tabela + QStringLiteral(" ORDER BY ") + d.colunaNome, {}};
}

QString colunaOrdenacao(const DefinicaoPesquisa& d, int indice)
{
    // -1 and any index past the list give an empty column, which ordemPesquisa turns into no ORDER
    // BY.
    return indice >= 0 && indice < d.ordenacoes.size() ? d.ordenacoes[indice].second : QString();
}

ConsultaSql consultaPesquisaRegistro(const DefinicaoPesquisa& d, int campo, const QString& texto, int ordenar,
    bool descendente, const QString& extra, const QVariantList& parametrosExtra)
{
    // An out-of-range field index falls back to the default field instead of reading outside the
    // list.
    const CampoPesquisa& c = d.campos[campo >= 0 && campo < d.campos.size() ? campo : d.campoPadrao];
    return consultaPesquisa(d.tabela, c, texto, extra, parametrosExtra, colunaOrdenacao(d, ordenar), descendente);
}

ConsultaSql consultaTodosRegistros(const DefinicaoPesquisa& d, int ordenar, bool descendente)
{
    return {QStringLiteral("SELECT * FROM ") + d.tabela + ordemPesquisa(colunaOrdenacao(d, ordenar), descendente), {}};
}

FiltroTecla filtroTeclaCampo(const DefinicaoPesquisa& d, int campo)
{
    if (campo < 0 || campo >= d.campos.size())
        return FiltroTecla::Livre;
    // The digit list is checked before the kind, so a listed column gets Digitos whatever its
    // kind.
    if (d.colunasDigitos.contains(d.campos[campo].coluna))
        return FiltroTecla::Digitos;
    if (d.campos[campo].tipo == TipoCondicao::Dinheiro)
        return FiltroTecla::Dinheiro;
    return FiltroTecla::Livre;
}

int itemDaConfiguracao(const QStringList& itens, const QString& valor, const QList<QPair<QString, QString>>& nomesAntigos,
    int limite)
{
    QString procurado = valor;
    for (const auto& a : nomesAntigos)
        if (a.first == valor && !itens.contains(valor))
            procurado = a.second;
    const int i = int(itens.indexOf(procurado));
    return i >= 0 && (limite < 0 || i < limite) ? i : -1;
}
