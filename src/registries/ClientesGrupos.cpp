#include "registries/ClientesGrupos.h"

#include "db/Conexao.h"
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
        if (!ok || n < 0 || n > std::numeric_limits<qint32>::max())
            return {QStringLiteral("SELECT * FROM CLIENTES_GRUPO WHERE 1 = 0"), {}};
        return {QStringLiteral("SELECT * FROM CLIENTES_GRUPO WHERE CLI_GRUPO_ID = ? ORDER BY CLI_GRUPO_ID"), {int(n)}};
    }
    return {QStringLiteral("SELECT * FROM CLIENTES_GRUPO WHERE CLI_GRUPO_NOME LIKE ?") + escapeLike()
            + QStringLiteral(" ORDER BY CLI_GRUPO_NOME"),
        {padraoContem(t)}};
}

CampoGrupo campoGrupoDaConfig(bool existe, const QString& valor)
{
    if (!existe || valor == QStringLiteral("NOME"))
        return CampoGrupo::Nome;
    return CampoGrupo::Codigo;
}

QString nomeGrupoValido(const QString& digitado) { return digitado.trimmed().toUpper(); }

bool grupoEmUso(int codigo)
{
    QSqlQuery q(banco());
    q.prepare(QStringLiteral("SELECT FIRST 1 1 FROM CLIENTES WHERE CLI_GRUPO = ?"));
    q.addBindValue(codigo);
    if (!q.exec())
        throw ErroBanco{q.lastError().text()};
    return q.next();
}

LinhaTravada linhaGrupo() { return {QStringLiteral("CLIENTES_GRUPO"), QStringLiteral("CLI_GRUPO_ID")}; }

ResultadoExclusao excluirGrupo(int codigo, QString* erro)
{
    return excluirSeLivre([codigo] { return grupoEmUso(codigo); },
        QStringLiteral("DELETE FROM CLIENTES_GRUPO WHERE CLI_GRUPO_ID = ?"), codigo, erro, linhaGrupo());
}
