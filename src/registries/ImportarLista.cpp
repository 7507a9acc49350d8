/*
 * Imports a list of names as new clients or suppliers. tabelaImportacao gives the columns of a
 * table, linhaRecusada is checked before anything is written, and importarLista reads the existing
 * names once into two sets keyed by accent-free capitals, then inserts line by line in one
 * transaction. Each outcome is appended to the result's log and passed to the optional callback.
 */
#include "registries/ImportarLista.h"

#include "base/funcaoRemoverAcentos.h"
#include "db/TextoGravado.h"
#include "db/Transacao.h"
#include "platform/Progresso.h"
#include "registries/Clientes.h"

#include <QSet>
#include <QSqlQuery>

const QStringList& tabelasImportacao()
{
    // Index 0 is empty, so the window's list opens with no table chosen.
    static const QStringList t{QString(), QStringLiteral("CLIENTES"), QStringLiteral("FORNECEDORES")};
    return t;
}

std::optional<TabelaImportacao> tabelaImportacao(const QString& tabela)
{
    if (tabela == QStringLiteral("CLIENTES"))
        return TabelaImportacao{tabela, QStringLiteral("CLI_NOME"), QStringLiteral("CLI_APELIDO")};
    if (tabela == QStringLiteral("FORNECEDORES"))
        return TabelaImportacao{tabela, QStringLiteral("FOR_NOME"), QStringLiteral("FOR_APELIDO")};
    return std::nullopt;
}

// Example: "  joão silva " becomes "JOÃO SILVA"; a 120-character line keeps its first 99
// characters after trimming.
QString nomeImportado(const QString& linha) { return linha.trimmed().left(kTamanhoNomeImportado).toUpper(); }

std::optional<QString> linhaRecusada(const QStringList& linhas)
{
    for (int i = 0; i < linhas.size(); ++i) {
        const QString nome = nomeImportado(linhas[i]);
        // Lines are checked in their stored form, so trimmed spaces and characters past the 99th
        // are never tested.
        const QString fora = caracteresForaDoBanco(nome);
        if (!fora.isEmpty())
            return QStringLiteral("A linha %1 (%2) tem caracteres que não podem ser gravados: %3\n\nTroque-os ou apague-os e "
                                  "tente de novo. Nenhum cadastro foi gravado.")
                .arg(i + 1)
                .arg(nome, fora);
    }
    return std::nullopt;
}

namespace {
// The store's collation sees "JOAO" and "JOÃO" as one name: so does the import.
QString chaveNome(const QString& nome) { return funcaoRemoverAcentos(nome.trimmed()).toUpper(); }

// What fits the nickname column: clients keep 50 characters, suppliers the whole name.
QString apelidoImportado(const TabelaImportacao& t, const QString& nome)
{
    // Clients take apelidoDoNome's shortened form; suppliers take the whole name.
    return t.tabela == QStringLiteral("CLIENTES") ? apelidoDoNome(nome) : nome;
}
} // namespace

std::optional<ResultadoImportacao> importarLista(const TabelaImportacao& t, const QStringList& linhas, QString* erro,
    const std::function<void(const QString&)>& aCada)
{
    TarefaLonga tarefa(QStringLiteral("Importação de cadastros"));
    ResultadoImportacao r;
    const auto registrar = [&](const QString& linha) {
        r.log << linha;
        if (aCada)
            aCada(linha);
    };
    // One statement text reused for every line, with only the name and nickname as parameters.
    const QString insercao = QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?)").arg(t.tabela, t.nome, t.apelido);
    const int total = int(linhas.size());
    const bool gravado = emTransacao(
        [&](Transacao& tr, QString* e) {
            // The result is reset at the start of the body so it reflects only this run.
            r = ResultadoImportacao{};
            // The names already there, read once: a long list must not scan the table per line.
            QSet<QString> nomes, apelidos;
            QSqlQuery q(tr.db());
            q.setForwardOnly(true);
            if (!tr.consultar(q, QStringLiteral("SELECT %1, %2 FROM %3").arg(t.nome, t.apelido, t.tabela), {}, e))
                return false;
            // The loop begins with q.isValid(), so rows are read only when consultar has left the
            // query on the first one; an empty table gives no pass.
            for (bool ha = q.isValid(); ha; ha = q.next()) {
                nomes.insert(chaveNome(q.value(0).toString()));
                // A null nickname adds nothing to the set, so it can never match a line.
                if (!q.value(1).isNull())
                    apelidos.insert(chaveNome(q.value(1).toString()));
            }
            for (int i = 0; i < total; ++i) {
                const QString nome = nomeImportado(linhas[i]);
                // Stopping on the progress dialog returns false, so every insert of this run is
                // rolled back.
                if (!tarefa.passo(i, total, nome)) {
                    r.cancelado = true;
                    return false;
                }
                if (nome.isEmpty())
                    continue;
                const QString chave = chaveNome(nome);
                // Both sets are tested, so a line equal to an existing nickname is skipped too.
                // Example: "JOÃO" is skipped when "JOAO" is stored, since both give the key
                // "JOAO".
                if (nomes.contains(chave)) {
                    registrar(QStringLiteral("Já existe um ") + t.nome + QStringLiteral(" = ") + nome);
                    continue;
                }
                if (apelidos.contains(chave)) {
                    registrar(QStringLiteral("Já existe um ") + t.apelido + QStringLiteral(" = ") + nome);
                    continue;
                }
                const QString apelido = apelidoImportado(t, nome);
                // A refused statement is undone on its own by the database; the transaction goes on.
                QString falha;
                // Errors go to a local string, so `e` stays clear and the transaction still
                // commits the other lines.
                if (!tr.executar(insercao, {nome, apelido}, &falha)) {
                    registrar(QStringLiteral("ERRO: #") + nome + QLatin1Char(' ') + falha);
                    continue;
                }
                // The new name and nickname join the sets, so a repeat later in the same list is
                // skipped.
                nomes.insert(chave);
                apelidos.insert(chaveNome(apelido));
                ++r.inseridos;
                registrar(nome + QStringLiteral(" foi inserido com sucesso!"));
            }
            // A final step with i equal to total shows the task as complete.
            tarefa.passo(total, total);
            return true;
        },
        erro);
    // A cancelled run is returned as a result, not as an error; its log remains but nothing was
    // kept.
    if (r.cancelado) {
        r.inseridos = 0;
        return r;
    }
    if (!gravado)
        return std::nullopt;
    return r;
}
