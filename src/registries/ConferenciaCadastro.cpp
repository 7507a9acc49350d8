/*
 * Answers the pre-save questions of any registry. existeLinha runs a bound query and reports only
 * whether a row came back, and the document and name checks build their statements from the
 * TabelaCadastro's fixed names.
 */
#include "registries/ConferenciaCadastro.h"

#include "base/funcaoConfigINI.h"
#include "db/Conexao.h"
#include "registries/funcaoCNPJCPF.h"
#include "registries/funcaoSoNumeros.h"

#include <QSqlError>
#include <QSqlQuery>

std::optional<bool> existeLinha(const QSqlDatabase& db, const QString& sql, const QVariantList& parametros, QString* erro)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql)) {
        if (erro)
            *erro = q.lastError().text();
        return std::nullopt;
    }
    for (const QVariant& p : parametros)
        q.addBindValue(p);
    if (!q.exec()) {
        if (erro)
            *erro = q.lastError().text();
        return std::nullopt;
    }
    // Only the first row is fetched. Prepare and exec failures both give nothing, with the
    // driver's text in *erro.
    return q.next();
}

std::optional<bool> documentoDuplicado(const TabelaCadastro& t, const QString& documento, int codigoAtual, QString* erro)
{
    const QString digitos = funcaoSoNumeros(documento);
    // A text with no digits is never a duplicate and costs no query.
    if (digitos.isEmpty())
        return false;
    return existeLinha(banco(),
        QStringLiteral("SELECT FIRST 1 1 FROM %1 WHERE %2 IN (?, ?) AND %3 <> ?").arg(t.tabela, t.colunaDocumento, t.colunaCodigo),
        {digitos, FormatarCNPJCPF(digitos), codigoAtual}, erro);
}

bool aceitarDuplicidadeDocFin()
{
    return funcaoConfigINILer(QStringLiteral("Outras_Config"), QStringLiteral("AceitarDuplicidadeDocFin"), configLocal())
        == QStringLiteral("sim");
}

std::optional<bool> documentoImpedeGravacao(const TabelaCadastro& t, const QString& documento, int codigoAtual, QString* erro)
{
    if (aceitarDuplicidadeDocFin())
        return false;
    return documentoDuplicado(t, documento, codigoAtual, erro);
}

std::optional<bool> nomeExiste(const TabelaCadastro& t, const QString& nome, QString* erro)
{
    return existeLinha(banco(), QStringLiteral("SELECT FIRST 1 1 FROM %1 WHERE %2 = ?").arg(t.tabela, t.colunaNome), {nome}, erro);
}
