#include "db/schema/Indices.h"

#include "base/Programa.h"
#include "db/Conexao.h"
#include "db/Dataset.h"
#include "db/schema/funcaoVerificarTabelasFrameWork.h"

#include <QList>
#include <QSqlError>
#include <QSqlQuery>

const QList<DefinicaoIndice>& definicoesIndices()
{
    static const QList<DefinicaoIndice> lista{
        {"IX_FILMES_TITULO", "CREATE INDEX IX_FILMES_TITULO ON FILMES (FILME_TITULO)", nullptr, nullptr},
        {"IX_LOCACOES_FILME", "CREATE INDEX IX_LOCACOES_FILME ON LOCACOES (LOC_FILME, LOC_STATUS)", nullptr, nullptr},
        {"IX_LOCACOES_CLIENTE", "CREATE INDEX IX_LOCACOES_CLIENTE ON LOCACOES (LOC_CLIENTE, LOC_STATUS)", nullptr,
            nullptr},
        // The open rentals the counter keeps at hand.
        {"IX_LOCACOES_STATUS", "CREATE INDEX IX_LOCACOES_STATUS ON LOCACOES (LOC_STATUS)", nullptr, nullptr},
        // The rental search's period filter.
        {"IX_LOCACOES_DT_LOCACAO", "CREATE INDEX IX_LOCACOES_DT_LOCACAO ON LOCACOES (LOC_DT_LOCACAO)", nullptr, nullptr},
        // The rental search lists the newest first, a screenful at a time.
        {"IX_LOCACOES_CODIGO_DESC", "CREATE DESCENDING INDEX IX_LOCACOES_CODIGO_DESC ON LOCACOES (LOC_CODIGO)", nullptr,
            nullptr},
        // The queue of a film, oldest first, and the holds that expire.
        {"IX_RESERVAS_FILME", "CREATE INDEX IX_RESERVAS_FILME ON RESERVAS (RES_FILME, RES_STATUS)", nullptr, nullptr},
        {"IX_RESERVAS_STATUS", "CREATE INDEX IX_RESERVAS_STATUS ON RESERVAS (RES_STATUS, RES_SEPARADA_ATE)", nullptr,
            nullptr},
        {"IX_RESERVAS_CLIENTE", "CREATE INDEX IX_RESERVAS_CLIENTE ON RESERVAS (RES_CLIENTE)", nullptr, nullptr},
        // A client waits at most once for a film: only waiting and held rows get a key.
        {"UQ_RESERVAS_ATIVA",
            "CREATE UNIQUE INDEX UQ_RESERVAS_ATIVA ON RESERVAS COMPUTED BY "
            "(CASE WHEN RES_STATUS IN (0, 1) THEN RES_CLIENTE || '-' || RES_FILME END)",
            "SELECT 1 FROM RDB$DATABASE WHERE EXISTS (SELECT RES_CLIENTE FROM RESERVAS WHERE RES_STATUS IN (0, 1) "
            "GROUP BY RES_CLIENTE, RES_FILME HAVING COUNT(*) > 1)",
            "há cliente com duas reservas ativas do mesmo filme; cancele uma delas"},
        {"IX_CLIENTES_NOME", "CREATE INDEX IX_CLIENTES_NOME ON CLIENTES (CLI_NOME)", nullptr, nullptr},
        {"IX_CLIENTES_DOC_FIN", "CREATE INDEX IX_CLIENTES_DOC_FIN ON CLIENTES (CLI_DOC_FIN)", nullptr, nullptr},
        // The name is the login: two employees may not share it (the collation ignores case and accents).
        {"UQ_FUNCIONARIOS_NOME", "CREATE UNIQUE INDEX UQ_FUNCIONARIOS_NOME ON FUNCIONARIOS (FUN_NOME)",
            "SELECT 1 FROM RDB$DATABASE WHERE EXISTS (SELECT FUN_NOME FROM FUNCIONARIOS GROUP BY FUN_NOME HAVING COUNT(*) > 1)",
            "há funcionários com o mesmo nome; renomeie um deles"},
        {"IX_CLIENTES_GRUPO", "CREATE INDEX IX_CLIENTES_GRUPO ON CLIENTES (CLI_GRUPO)", nullptr, nullptr},
        {"IX_RECEBER_CLIENTE", "CREATE INDEX IX_RECEBER_CLIENTE ON RECEBER (REC_CLIENTE)", nullptr, nullptr},
        {"IX_RECEBER_FUNCIONARIO", "CREATE INDEX IX_RECEBER_FUNCIONARIO ON RECEBER (REC_FUNCIONARIO)", nullptr, nullptr},
        // The receivables list: by due date (overdue, due today, date ranges), by issue date (its
        // default order, walked a screenful at a time) and by document. None on the account: the
        // account suggestions read only the newest rows by key.
        {"IX_RECEBER_VENCIMENTO", "CREATE INDEX IX_RECEBER_VENCIMENTO ON RECEBER (REC_DT_VENCIMENTO)", nullptr, nullptr},
        {"IX_RECEBER_EMISSAO", "CREATE INDEX IX_RECEBER_EMISSAO ON RECEBER (REC_DT_EMISSAO)", nullptr, nullptr},
        {"IX_RECEBER_DOCUMENTO", "CREATE INDEX IX_RECEBER_DOCUMENTO ON RECEBER (REC_DOCUMENTO)", nullptr, nullptr},
        // The payables list and the per-supplier payment, as for receivables.
        {"IX_PAGAR_FORNECEDOR", "CREATE INDEX IX_PAGAR_FORNECEDOR ON PAGAR (PAG_FORNECEDOR)", nullptr, nullptr},
        {"IX_PAGAR_VENCIMENTO", "CREATE INDEX IX_PAGAR_VENCIMENTO ON PAGAR (PAG_DT_VENCIMENTO)", nullptr, nullptr},
        {"IX_PAGAR_EMISSAO", "CREATE INDEX IX_PAGAR_EMISSAO ON PAGAR (PAG_DT_EMISSAO)", nullptr, nullptr},
        {"IX_CAIXA_IDCONTROLE", "CREATE INDEX IX_CAIXA_IDCONTROLE ON CAIXA (CAIXA_IDCONTROLE)", nullptr, nullptr},
        {"IX_CAIXA_DATA", "CREATE INDEX IX_CAIXA_DATA ON CAIXA (CAIXA_DATA)", nullptr, nullptr},
        // The supplier delete guard and the cash book's supplier filter.
        {"IX_CAIXA_FORNECEDOR", "CREATE INDEX IX_CAIXA_FORNECEDOR ON CAIXA (CAIXA_FORNECEDOR)", nullptr, nullptr},
        // The client delete guard.
        {"IX_CAIXA_CLIENTE", "CREATE INDEX IX_CAIXA_CLIENTE ON CAIXA (CAIXA_CLIENTE)", nullptr, nullptr},
        {"IX_FORNECEDORES_NOME", "CREATE INDEX IX_FORNECEDORES_NOME ON FORNECEDORES (FOR_NOME)", nullptr, nullptr},
        {"IX_FORNECEDORES_DOC_FIN", "CREATE INDEX IX_FORNECEDORES_DOC_FIN ON FORNECEDORES (FOR_DOC_FIN)", nullptr, nullptr},
        // An employee's commissions over a period (staff pay).
        {"IX_CAIXA_FUNCIONARIO_DATA", "CREATE INDEX IX_CAIXA_FUNCIONARIO_DATA ON CAIXA (CAIXA_FUNCIONARIO, CAIXA_DATA)",
            nullptr, nullptr},
        // At most one open cash period: every open row has the same key 0, closed ones NULL.
        {"UQ_CAIXA_CONTROLE_ABERTO",
            "CREATE UNIQUE INDEX UQ_CAIXA_CONTROLE_ABERTO ON CAIXA_CONTROLE COMPUTED BY "
            "(CASE WHEN CAI_STATUS = 0 THEN 0 END)",
            "SELECT 1 FROM RDB$DATABASE WHERE (SELECT COUNT(*) FROM CAIXA_CONTROLE WHERE CAI_STATUS = 0) > 1",
            "há mais de um caixa aberto; feche os excedentes"},
    };
    return lista;
}

QStringList garantirIndices()
{
    QStringList falhas;
    QSqlDatabase db = banco();
    for (const DefinicaoIndice& d : definicoesIndices()) {
        const QString nome = QString::fromLatin1(d.nome);
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT 1 FROM RDB$INDICES WHERE RDB$INDEX_NAME = ?"));
        q.addBindValue(nome);
        if (!q.exec()) {
            falhas << nome + QStringLiteral(": ") + q.lastError().text();
            continue;
        }
        if (q.next())
            continue;
        q.finish();
        if (d.impedimento) {
            QSqlQuery i(db);
            if (!i.exec(QString::fromLatin1(d.impedimento)) || i.next()) {
                falhas << nome + QStringLiteral(": ")
                        + (i.lastError().isValid() ? i.lastError().text() : QString::fromUtf8(d.motivo));
                continue;
            }
        }
        QSqlQuery c(db);
        if (c.exec(QString::fromLatin1(d.criar)))
            objetosCriados() << QStringLiteral("índice ") + nome;
        else
            falhas << nome + QStringLiteral(": ") + c.lastError().text();
    }
    for (const QString& f : falhas)
        programa().log(QStringLiteral("Índice não criado, será tentado na próxima abertura: ") + f);
    return falhas;
}
