#include "registries/Empresa.h"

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
