/*
 * Reads and writes one employee's grants for the permission editor. Reading keeps only rows whose
 * stored value equals valorPermissao for a known action; writing passes every editor action
 * through gravarPermissao inside a single emTransacao, stopping at the first failure.
 */
#include "security/PermissoesFuncionario.h"

#include "db/Conexao.h"
#include "db/Transacao.h"
#include "security/AcoesPermissao.h"
#include "security/funcaoVerificarPermissao.h"

#include <QSqlError>
#include <QSqlQuery>

std::optional<QSet<QString>> lerPermissoesFuncionario(int funcionario, QString* erro)
{
    QSqlQuery q(banco());
    q.prepare(QStringLiteral("SELECT PER_ACAO, PER_PERMISSAO FROM PERMISSOES WHERE PER_FUNCIONARIO = ?"));
    q.addBindValue(funcionario);
    if (!q.exec()) {
        if (erro)
            *erro = q.lastError().text();
        return std::nullopt;
    }
    QSet<QString> r;
    while (q.next()) {
        // The value carries the action's exact name, so a row under a differently spelled
        // action or copied from another employee never matches.
        const AcaoPermissao* acao = nullptr;
        // The name is matched without regard to case only to find the action; the value check then
        // uses its canonical name, and the last matching action wins.
        for (const AcaoPermissao& a : acoesPermissao())
            if (a.nome.compare(q.value(0).toString(), Qt::CaseInsensitive) == 0)
                acao = &a;
        if (acao && q.value(1).toString() == valorPermissao(funcionario, acao->nome))
            r.insert(acao->nome);
    }
    return r;
}

bool gravarPermissoesFuncionario(int funcionario, const QSet<QString>& marcadas, QString* erro)
{
    return emTransacao([&](Transacao& t, QString* e) {
            for (const QString& acao : nomesAcoesPermissao())
                if (!gravarPermissao(t, funcionario, acao, marcadas.contains(acao), e))
                    return false;
            return true;
        },
        erro);
}
