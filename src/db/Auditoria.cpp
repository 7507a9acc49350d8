/*
 * Writes and reads the audit trail kept in the AUDITORIA table. auditarMudanca turns a row into
 * text with linhaParaAuditoria, runs the caller's change, reads the row again and hands both texts
 * to registrarAuditoria, all on the same Transacao, so the record commits or rolls back with the
 * change. consultaAuditoria builds the list query from a filter. lerAuditoria fetches one record's
 * before and after texts on demand, in a transaction of its own.
 */
#include "db/Auditoria.h"

#include "base/Programa.h"
#include "db/Transacao.h"
#include "db/funcaoPadraoLike.h"
#include "db/schema/DefinicaoTabela.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSysInfo>

namespace {
// Renders a column value for an audit text. Dates and times come out in day/month/year order, byte
// arrays as their size only, null as an empty string, and anything else through QVariant's own
// string conversion.
QString textoValor(const QVariant& v)
{
    if (v.isNull())
        return QString();
    switch (v.metaType().id()) {
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    case QMetaType::QTime:
        return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::QByteArray:
        return QStringLiteral("(%1 bytes)").arg(v.toByteArray().size());
    default:
        return v.toString();
    }
}
} // namespace

bool registrarAuditoria(Transacao& t, const RegistroAuditoria& r, QString* erro)
{
    // The code is drawn from the generator before the insert, so a failure here stops before
    // anything is written.
    const auto codigo = t.valor(QStringLiteral("SELECT GEN_ID(GEN_AUDITORIA_ID, 1) FROM RDB$DATABASE"), {}, erro);
    if (!codigo)
        return false;
    // A missing logged employee (code zero or below) is stored as a typed null, not as 0.
    const int funcionario = programa().funcionarioCodigo;
    // Each text is cut to a fixed length (60, 30, 31 and 60 characters) before binding. Empty
    // before or after texts go in as null strings, so a row that did not exist on one side leaves
    // that column null.
    return t.executar(QStringLiteral("INSERT INTO AUDITORIA (AUD_CODIGO, AUD_DATA, AUD_FUNCIONARIO, AUD_COMPUTADOR, "
                                     "AUD_OPERACAO, AUD_TABELA, AUD_CHAVE, AUD_ANTES, AUD_DEPOIS) "
                                     "VALUES (?, CURRENT_TIMESTAMP, ?, ?, ?, ?, ?, ?, ?)"),
        {*codigo, funcionario > 0 ? QVariant(funcionario) : QVariant(QMetaType(QMetaType::Int)),
            QSysInfo::machineHostName().left(60), r.operacao.left(30), r.tabela.left(31), r.chave.left(60),
            r.antes.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(r.antes),
            r.depois.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(r.depois)},
        erro);
}

std::optional<QString> linhaParaAuditoria(Transacao& t, const QString& tabela, const QVariant& chave, QString* erro)
{
    // Table and key column come from the program's own definitions, never from the caller's text.
    const DefinicaoTabela* def = definicaoTabela(tabela);
    if (!def) {
        if (erro)
            *erro = QStringLiteral("Tabela desconhecida: %1.").arg(tabela);
        return std::nullopt;
    }
    QSqlQuery q(t.db());
    if (!t.consultar(q, QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(def->nome, def->codigo), {chave}, erro))
        return std::nullopt;
    // With no current row the key matched nothing, and an empty text is returned rather than an
    // error.
    if (!q.isValid())
        return QString();
    const QSqlRecord rec = q.record();
    QStringList linhas;
    // Each remaining column becomes one "NAME: value" line, in the query's column order; only the
    // first row of the result is read.
    for (int i = 0; i < rec.count(); ++i) {
        const QVariant v = q.value(i);
        // Only non-null byte arrays are skipped; a null one still prints as an empty value.
        if (v.metaType().id() == QMetaType::QByteArray && !v.isNull())
            continue; // pictures
        if (rec.fieldName(i).contains(QLatin1String("SENHA"), Qt::CaseInsensitive))
            continue; // passwords and their hashes never leave their table
        linhas << rec.fieldName(i) + QStringLiteral(": ") + textoValor(v);
    }
    return linhas.join(QLatin1Char('\n'));
}

bool auditarMudanca(Transacao& t, const QString& operacao, const QString& tabela, const QVariant& chave,
    const std::function<bool()>& mudar, QString* erro)
{
    const std::optional<QString> antes = linhaParaAuditoria(t, tabela, chave, erro);
    // mudar runs only after the before text was read. When it returns false, nothing is recorded
    // and this function writes no text to erro.
    if (!antes || !mudar())
        return false;
    const std::optional<QString> depois = linhaParaAuditoria(t, tabela, chave, erro);
    // The after text is empty when mudar deleted the row, and the key is stored in its string
    // form, e.g. 42 becomes "42".
    return depois && registrarAuditoria(t, {operacao, tabela, chave.toString(), *antes, *depois}, erro);
}

const QStringList& operacoesAuditoria()
{
    // The operation names, in alphabetical order, as one list built on the first call and shared
    // afterwards.
    static const QStringList l{QStringLiteral("ABERTURA DE CAIXA"), QStringLiteral("CANCELAMENTO"),
        QStringLiteral("EDIÇÃO"), QStringLiteral("EDIÇÃO DO SALDO"), QStringLiteral("EXCLUSÃO"), QStringLiteral("FECHAMENTO DE CAIXA"),
        QStringLiteral("PERMISSÃO")};
    return l;
}

ConsultaSql consultaAuditoria(const FiltroAuditoria& f)
{
    ConsultaSql c;
    c.sql = QStringLiteral("SELECT A.AUD_CODIGO, A.AUD_DATA, A.AUD_OPERACAO, A.AUD_TABELA, A.AUD_CHAVE, "
                           "A.AUD_FUNCIONARIO, F.FUN_NOME, A.AUD_COMPUTADOR FROM AUDITORIA A "
                           "LEFT JOIN FUNCIONARIOS F ON F.FUN_CODIGO = A.AUD_FUNCIONARIO "
                           "WHERE A.AUD_DATA >= ? AND A.AUD_DATA < ?");
    // The end is midnight of the day after fim, compared with strict less-than, so the whole last
    // day is included: a filter ending on day 5 keeps everything before midnight of day 6.
    c.parametros << QDateTime(f.inicio, QTime(0, 0)) << QDateTime(f.fim.addDays(1), QTime(0, 0));
    if (!f.operacao.isEmpty()) {
        c.sql += QStringLiteral(" AND A.AUD_OPERACAO = ?");
        c.parametros << f.operacao;
    }
    if (!f.texto.trimmed().isEmpty()) {
        // The trimmed text becomes one contains-pattern, bound four times, once for each searched
        // column; likeContem gives the comparison placed after each column.
        const QString padrao = padraoContem(f.texto.trimmed());
        c.sql += QStringLiteral(" AND (A.AUD_TABELA %1 OR A.AUD_CHAVE %1 OR F.FUN_NOME %1 OR A.AUD_COMPUTADOR %1)")
                     .arg(likeContem(padrao));
        c.parametros << padrao << padrao << padrao << padrao;
    }
    c.sql += QStringLiteral(" ORDER BY A.AUD_CODIGO DESC");
    return c;
}

std::optional<TextosAuditoria> lerAuditoria(int codigo, QString* erro)
{
    return lerEmTransacao<TextosAuditoria>(
        [codigo](Transacao& t, QString* e) -> std::optional<TextosAuditoria> {
            QSqlQuery q(t.db());
            if (!t.consultar(q, QStringLiteral("SELECT AUD_ANTES, AUD_DEPOIS FROM AUDITORIA WHERE AUD_CODIGO = ?"), {codigo}, e))
                return std::nullopt;
            // A code with no record gives two empty texts, not a failure.
            if (!q.isValid())
                return TextosAuditoria{};
            return TextosAuditoria{q.value(0).toString(), q.value(1).toString()};
        },
        erro);
}
