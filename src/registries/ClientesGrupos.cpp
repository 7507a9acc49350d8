/*
 * Builds the group dialog's search statements, normalises typed names and guards the delete of a
 * client group. grupoEmUso runs in a caller's transaction or opens its own through emTransacao.
 * excluirGrupo hands that same check to excluirSeLivre, so the "some client has this group" test
 * and the delete share one transaction.
 */
#include "registries/ClientesGrupos.h"

#include "db/Conexao.h"
#include "db/Transacao.h"
#include "db/funcaoPadraoLike.h"
#include "db/funcaoQuery.h"

#include <QSqlError>
#include <QSqlQuery>
#include <limits>

ConsultaSql consultaGruposPorNome()
{
    return {QStringLiteral("SELECT * FROM CLIENTES_GRUPO ORDER BY CLI_GRUPO_NOME"), {}};
}

ConsultaSql consultaGrupos(CampoGrupo campo, const QString& texto)
{
    const QString t = texto.trimmed();
    if (campo == CampoGrupo::Codigo) {
        bool ok = false;
        const qlonglong n = t.toLongLong(&ok);
        // The code must fit a 32-bit column. " 12 " finds group 12, while "abc", "-1" or
        // "3000000000" give a statement that finds no rows instead of a bind or conversion error.
        if (!ok || n < 0 || n > std::numeric_limits<qint32>::max())
            return {QStringLiteral("SELECT * FROM CLIENTES_GRUPO WHERE 1 = 0"), {}};
        return {QStringLiteral("SELECT * FROM CLIENTES_GRUPO WHERE CLI_GRUPO_ID = ? ORDER BY CLI_GRUPO_ID"), {int(n)}};
    }
    const QString padrao = padraoContem(t);
    return {QStringLiteral("SELECT * FROM CLIENTES_GRUPO WHERE CLI_GRUPO_NOME") + likeContem(padrao)
            + QStringLiteral(" ORDER BY CLI_GRUPO_NOME"),
        {padrao}};
}

CampoGrupo campoGrupoDaConfig(bool existe, const QString& valor)
{
    if (!existe || valor == QStringLiteral("NOME"))
        return CampoGrupo::Nome;
    return CampoGrupo::Codigo;
}

QString nomeGrupoValido(const QString& digitado) { return digitado.trimmed().toUpper(); }

std::optional<bool> grupoEmUso(Transacao& t, int codigo, QString* erro)
{
    const auto v = t.valor(QStringLiteral("SELECT FIRST 1 1 FROM CLIENTES WHERE CLI_GRUPO = ?"), {codigo}, erro);
    if (!v)
        return std::nullopt;
    // An invalid value is read as "no row came back", so no client has the group.
    return v->isValid();
}

std::optional<bool> grupoEmUso(int codigo, QString* erro)
{
    std::optional<bool> r;
    // r is only filled when the check ran. Returning has_value() reports a failed check to
    // emTransacao as a failure, and the caller then gets nothing.
    emTransacao([&](Transacao& t, QString* e) { return (r = grupoEmUso(t, codigo, e)).has_value(); }, erro);
    return r;
}

ResultadoExclusao excluirGrupo(int codigo, QString* erro)
{
    return excluirSeLivre(QStringLiteral("CLIENTES_GRUPO"), codigo,
        [codigo](Transacao& t, QString* e) { return grupoEmUso(t, codigo, e); }, erro);
}
