#include "store/Filmes.h"

#include "db/Conexao.h"
#include "db/funcaoQuery.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {
QVariant primeiroValor(const QString& sql, const QVariantList& parametros, bool* achou = nullptr)
{
    QSqlQuery q(banco());
    q.setForwardOnly(true);
    q.prepare(sql);
    for (const QVariant& p : parametros)
        q.addBindValue(p);
    if (!q.exec())
        throw ErroBanco{q.lastError().text()};
    const bool tem = q.next();
    if (achou)
        *achou = tem;
    return tem ? q.value(0) : QVariant();
}

bool existe(const QString& sql, const QVariantList& parametros)
{
    bool achou = false;
    primeiroValor(sql, parametros, &achou);
    return achou;
}
} // namespace

int proximoCodigoFilme()
{
    return primeiroValor(QStringLiteral("SELECT MAX(FILME_CODIGO) AS RESULTADO FROM FILMES"), {}).toInt() + 1;
}

bool filmeCodigoExiste(int codigo)
{
    return existe(QStringLiteral("SELECT FIRST 1 1 FROM FILMES WHERE FILME_CODIGO = ?"), {codigo});
}

bool filmeTituloExiste(const QString& titulo)
{
    return existe(QStringLiteral("SELECT FIRST 1 1 FROM FILMES WHERE FILME_TITULO = ?"), {titulo});
}

bool filmeTemLocacoes(int codigo)
{
    return existe(QStringLiteral("SELECT FIRST 1 1 FROM LOCACOES WHERE LOC_FILME = ?"), {codigo});
}

ResultadoExclusao excluirFilme(int codigo, QString* erro)
{
    return excluirSeLivre([codigo] { return filmeTemLocacoes(codigo); },
        QStringLiteral("DELETE FROM FILMES WHERE FILME_CODIGO = ?"), codigo, erro,
        {QStringLiteral("FILMES"), QStringLiteral("FILME_CODIGO")});
}

QStringList tiposFilme()
{
    return {QStringLiteral("DVD"), QStringLiteral("VHS"), QStringLiteral("CD"), QStringLiteral("GAME"),
        QStringLiteral("BLU-RAY"), QStringLiteral("OUTROS")};
}

QStringList dubLegFilme()
{
    return {QStringLiteral("DUB/LEG"), QStringLiteral("DUB"), QStringLiteral("LEG"), QStringLiteral("NÃO")};
}

QString tipoPadraoFilme(const QString& valorConfig)
{
    for (const char* t : {"VHS", "CD", "GAME", "OUTROS"})
        if (valorConfig == QLatin1String(t))
            return valorConfig;
    return QStringLiteral("DVD");
}

ConsultaSql consultaLocacoesDoFilme(int codigo)
{
    return {QStringLiteral("SELECT L.LOC_CODIGO, L.LOC_CLIENTE, C.CLI_NOME AS CLIENTE_NOME, L.LOC_DT_LOCACAO, "
                           "L.LOC_DT_DEVOLUCAO FROM LOCACOES L LEFT JOIN CLIENTES C ON C.CLI_CODIGO = L.LOC_CLIENTE "
                           "WHERE L.LOC_FILME = ? ORDER BY L.LOC_DT_LOCACAO DESC, L.LOC_CODIGO DESC"),
        {codigo}};
}
