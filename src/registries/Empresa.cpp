/*
 * Lists the company record's required columns and finds which are empty, either in the values a
 * dialog holds or in the stored row.
 */
#include "registries/Empresa.h"

#include "db/Conexao.h"

#include <QSqlError>
#include <QSqlQuery>

const QStringList& colunasObrigatoriasEmpresa()
{
    static const QStringList l{QStringLiteral("EMP_NOME"), QStringLiteral("EMP_APELIDO"), QStringLiteral("EMP_DOC_FIN"),
        QStringLiteral("EMP_TELEFONE"), QStringLiteral("EMP_LOGADOURO"), QStringLiteral("EMP_NUMERO"),
        QStringLiteral("EMP_BAIRRO"), QStringLiteral("EMP_CEP"), QStringLiteral("EMP_CIDADE"), QStringLiteral("EMP_ESTADO"),
        QStringLiteral("EMP_PAIS")};
    return l;
}

QString campoObrigatorioVazioEmpresa(const QMap<QString, QString>& valores)
{
    for (const QString& c : colunasObrigatoriasEmpresa())
        if (valores.value(c).trimmed().isEmpty())
            return c;
    return {};
}

std::optional<QStringList> camposVaziosEmpresa(const QList<QPair<QString, QString>>& colunas, QString* erro)
{
    QStringList nomes;
    for (const auto& c : colunas)
        nomes << c.first; // fixed by the caller, never typed
    QSqlQuery q(banco());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT FIRST 1 ") + nomes.join(QStringLiteral(", ")) + QStringLiteral(" FROM EMPRESA"))) {
        if (erro)
            *erro = q.lastError().text();
        return std::nullopt;
    }
    const bool temLinha = q.next();
    QStringList vazios;
    for (int i = 0; i < colunas.size(); ++i)
        if (!temLinha || q.value(i).toString().trimmed().isEmpty())
            vazios << colunas.at(i).second;
    return vazios;
}
