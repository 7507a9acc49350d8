#include "db/Restauracao.h"

#include "base/Programa.h"
#include "base/RegistroArquivo.h"
#include "db/Conexao.h"
#include "db/PosseExclusiva.h"
#include "db/funcaoBackup.h"
#include "platform/Plataforma.h"
#include "platform/Progresso.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUuid>

namespace {
constexpr int umaHora = 60 * 60 * 1000;

QProcessEnvironment ambienteGbak(const ConfigBanco& cfg)
{
    QProcessEnvironment a = QProcessEnvironment::systemEnvironment();
    a.insert(QStringLiteral("ISC_USER"), cfg.usuario);
    a.insert(QStringLiteral("ISC_PASSWORD"), cfg.senha);
    return a;
}

// The same settings on another database file.
ConfigBanco outroArquivo(const ConfigBanco& cfg, const QString& database)
{
    ConfigBanco c = cfg;
    c.database = database;
    return c;
}

// gbak -c (create, never replace) or -rep of a backup into alvo, its tables as steps on the task.
ResultadoComando rodarGbakRestauracao(TarefaLonga& tarefa, const ConfigBanco& cfg, const QString& fbk,
    const QString& alvo, bool substituir, int tabelas)
{
    const QString gbak = localizarGbak();
    if (gbak.isEmpty())
        return {};
    return rodarGbak(tarefa, gbak,
        {substituir ? QStringLiteral("-rep") : QStringLiteral("-c"), QStringLiteral("-v"), QStringLiteral("-o"), fbk, alvo},
        ambienteGbak(cfg), 4 * umaHora, tabelas, QStringLiteral("Restaurando a tabela"));
}

QString restauracaoCancelada()
{
    return QStringLiteral("A restauração foi cancelada; o banco de dados atual não foi alterado.");
}

bool comandoOk(const ResultadoComando& c) { return c.iniciou && c.codigoSaida == 0; }

QString textoFalhaGbak(const ResultadoComando& c)
{
    if (localizarGbak().isEmpty())
        return QStringLiteral("O programa gbak (firebird3.0-utils) não foi encontrado neste computador.");
    return c.iniciou ? QStringLiteral("O gbak terminou com erro (código %1).").arg(c.codigoSaida)
                     : QStringLiteral("Não foi possível executar o gbak.");
}

// Opens the restored copy on its own connection and counts the main tables. False when one is
// missing: then it is not a backup of this program.
bool contarTabelas(const ConfigBanco& cfg, QVector<std::pair<QString, qint64>>* linhas, QString* erro)
{
    const QString nome = QStringLiteral("VerificarBackup_") + QUuid::createUuid().toString(QUuid::Id128);
    bool ok = false;
    QString e;
    if (!abrirConexaoCom(cfg, nome, &e)) {
        *erro = QStringLiteral("A cópia restaurada não abre: ") + e;
    } else {
        QSqlDatabase db = QSqlDatabase::database(nome, false);
        ok = true;
        for (const QString& tabela : tabelasPrincipais()) {
            QSqlQuery existe(db);
            existe.prepare(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ?"));
            existe.addBindValue(tabela);
            if (!existe.exec() || !existe.next() || existe.value(0).toInt() == 0) {
                *erro = QStringLiteral("O arquivo não é um backup deste programa (falta a tabela %1).").arg(tabela);
                ok = false;
                break;
            }
            // The name comes from the fixed list above, never from outside.
            QSqlQuery q(QStringLiteral("SELECT COUNT(*) FROM ") + tabela, db);
            if (!q.next()) {
                *erro = QStringLiteral("A tabela %1 da cópia restaurada não pode ser lida: ").arg(tabela)
                    + q.lastError().text();
                ok = false;
                break;
            }
            linhas->append({tabela, q.value(0).toLongLong()});
        }
    }
    fecharOutraConexao(nome);
    return ok;
}

// Removes a scratch database: a plain file here, through isql on a server.
void apagarBanco(const ConfigBanco& cfg)
{
    if (cfg.embutido() || (cfg.hostLocal() && QFileInfo(cfg.database).isWritable())) {
        QFile::remove(cfg.database);
        return;
    }
    QString isql = QStandardPaths::findExecutable(QStringLiteral("isql-fb"));
    if (isql.isEmpty())
        isql = QStandardPaths::findExecutable(QStringLiteral("isql"), {QStringLiteral("/usr/lib/firebird/3.0/bin")});
    QTemporaryDir pasta;
    if (isql.isEmpty() || !pasta.isValid())
        return;
    QFile script(pasta.filePath(QStringLiteral("apagar.sql")));
    if (!script.open(QIODevice::WriteOnly))
        return;
    script.write("DROP DATABASE;\n");
    script.close();
    plataforma().sistema->executar(isql, {QStringLiteral("-q"), QStringLiteral("-i"), script.fileName(), alvoGbak(cfg)},
        ambienteGbak(cfg), 5 * 60 * 1000);
}

// Restores fbk into a new scratch file beside cfg.database and checks it; the file is left for
// the caller (path in *rascunho) only when it is good. A stop asked on the task removes it too.
bool restaurarRascunho(TarefaLonga& tarefa, const ConfigBanco& cfg, const QString& fbk, int tabelas,
    ResultadoRestauracao* r, QString* rascunho, const QString& textoCancelado)
{
    const QString caminho = cfg.database + QStringLiteral(".restaurando");
    const ConfigBanco novo = outroArquivo(cfg, caminho);
    if (cfg.embutido() || cfg.hostLocal())
        QFile::remove(caminho); // a leftover of an interrupted restore
    const ResultadoComando c = rodarGbakRestauracao(tarefa, cfg, fbk, alvoGbak(novo), false, tabelas);
    if (c.interrompido) {
        apagarBanco(novo);
        r->cancelado = true;
        r->erro = textoCancelado;
        return false;
    }
    // gbak's whole verbose output goes to the log; a message shows at most its last lines.
    if (!comandoOk(c)) {
        apagarBanco(novo);
        r->erro = QStringLiteral("O backup não pôde ser restaurado; o banco de dados atual não foi alterado.\n")
            + textoFalhaGbak(c);
        r->saida = ultimasLinhasGbak(c.saida);
        registrar(QStringLiteral("Restauração de ") + fbk + QStringLiteral(" falhou:\n") + c.saida.trimmed());
        return false;
    }
    QString erro;
    if (!contarTabelas(novo, &r->linhas, &erro)) {
        apagarBanco(novo);
        r->erro = erro + QStringLiteral("\nO banco de dados atual não foi alterado.");
        registrar(QStringLiteral("Restauração de ") + fbk + QStringLiteral(" recusada: ") + erro + QStringLiteral("\n")
            + c.saida.trimmed());
        return false;
    }
    *rascunho = caminho;
    return true;
}

bool renomear(const QString& de, const QString& para) { return QFile::rename(de, para); }

// Other programs attached to the server database, seen from a connection of our own (the window
// may run before the program connected).
int outrasConexoes(const ConfigBanco& cfg, QString* erro)
{
    const QString nome = QStringLiteral("ContarConexoes_") + QUuid::createUuid().toString(QUuid::Id128);
    int n = -1;
    if (abrirConexaoCom(cfg, nome, erro)) {
        QSqlQuery q(QSqlDatabase::database(nome, false));
        // Our own main connection (if open) is one of the attachments; the check runs after it closed.
        if (q.exec(QStringLiteral("SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID <> CURRENT_CONNECTION "
                                  "AND MON$SYSTEM_FLAG = 0"))
            && q.next())
            n = q.value(0).toInt();
        else
            *erro = q.lastError().text();
    }
    fecharOutraConexao(nome);
    return n;
}
} // namespace

const QStringList& tabelasPrincipais()
{
    static const QStringList t = {QStringLiteral("FUNCIONARIOS"), QStringLiteral("CLIENTES"), QStringLiteral("FILMES"),
        QStringLiteral("LOCACOES"), QStringLiteral("CAIXA"), QStringLiteral("CAIXA_CONTROLE"), QStringLiteral("RECEBER"),
        QStringLiteral("PAGAR")};
    return t;
}

QString resumoLinhas(const QVector<std::pair<QString, qint64>>& linhas)
{
    QStringList partes;
    for (const auto& [tabela, n] : linhas)
        partes << tabela + QStringLiteral(": ") + QString::number(n);
    return partes.join(QStringLiteral(", "));
}

QString nomeBancoAnterior(const QString& database, const QDateTime& quando)
{
    const QFileInfo info(database);
    const QString sufixo = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    return info.dir().filePath(info.completeBaseName() + QStringLiteral("_antes_restauracao_")
        + quando.toString(QStringLiteral("yyyy_MM_dd_HHmmss")) + sufixo);
}

QString prepararArquivoBackup(const QString& arquivo, const QString& pastaPrivada, QString* erro)
{
    if (!QFileInfo(arquivo).isFile()) {
        *erro = QStringLiteral("O arquivo ") + arquivo + QStringLiteral(" não existe.");
        return {};
    }
    if (QFileInfo(arquivo).suffix().compare(QStringLiteral("zip"), Qt::CaseInsensitive) != 0)
        return arquivo;
    const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
    if (unzip.isEmpty()) {
        *erro = QStringLiteral("O programa unzip não foi encontrado neste computador.");
        return {};
    }
    const ResultadoComando lista = plataforma().sistema->executar(unzip, {QStringLiteral("-Z1"), arquivo},
        QProcessEnvironment::systemEnvironment(), 60 * 1000);
    QStringList fbks;
    for (const QString& linha : lista.saida.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (linha.trimmed().endsWith(QStringLiteral(".fbk"), Qt::CaseInsensitive))
            fbks << linha.trimmed();
    if (!comandoOk(lista) || fbks.size() != 1) {
        *erro = QStringLiteral("O arquivo compactado deve conter exatamente um backup (.fbk).");
        return {};
    }
    // -j drops the folders of the entry, so nothing lands outside the private folder.
    const ResultadoComando extrair = plataforma().sistema->executar(unzip,
        {QStringLiteral("-j"), QStringLiteral("-o"), QStringLiteral("-q"), arquivo, fbks.first(), QStringLiteral("-d"),
            pastaPrivada},
        QProcessEnvironment::systemEnvironment(), umaHora);
    const QString fbk = QDir(pastaPrivada).filePath(QFileInfo(fbks.first()).fileName());
    if (!comandoOk(extrair) || !QFileInfo(fbk).isFile()) {
        *erro = QStringLiteral("Não foi possível descompactar o backup: ") + extrair.saida.trimmed();
        return {};
    }
    return fbk;
}

ResultadoRestauracao verificarBackup(const ConfigBanco& cfg, const QString& arquivo)
{
    ResultadoRestauracao r;
    TarefaLonga tarefa(QStringLiteral("Verificação do backup"));
    tarefa.passo(0, 0, QStringLiteral("Preparando ") + QFileInfo(arquivo).fileName() + QStringLiteral("..."));
    QTemporaryDir pasta;
    const QString fbk = prepararArquivoBackup(arquivo, pasta.path(), &r.erro);
    if (fbk.isEmpty())
        return r;
    // Embedded: a scratch file in a private folder; a server restores beside its database.
    const ConfigBanco alvo = cfg.embutido() ? outroArquivo(cfg, pasta.filePath(QStringLiteral("verificar.fdb"))) : cfg;
    QString rascunho;
    if (!restaurarRascunho(tarefa, alvo, fbk, contarTabelasDoBanco(cfg), &r, &rascunho,
            QStringLiteral("A verificação do backup foi cancelada.")))
        return r;
    apagarBanco(outroArquivo(cfg, rascunho));
    r.ok = true;
    return r;
}

ResultadoRestauracao restaurarBackupSeguro(const ConfigBanco& cfg, const QString& arquivo)
{
    ResultadoRestauracao r;
    TarefaLonga tarefa(QStringLiteral("Restauração do backup"));
    tarefa.passo(0, 0, QStringLiteral("Preparando ") + QFileInfo(arquivo).fileName() + QStringLiteral("..."));
    const int tabelas = contarTabelasDoBanco(cfg);
    QTemporaryDir pasta;
    const QString fbk = prepararArquivoBackup(arquivo, pasta.path(), &r.erro);
    if (fbk.isEmpty())
        return r;

    fecharConexoes();
    // Embedded: the database file is renamed below, so no other program may have it open (its
    // writes would land in the renamed file). The engine's own lock on the file proves it, and
    // held until the swap it keeps anyone from opening the file meanwhile.
    PosseExclusiva posse;
    if (cfg.embutido()) {
        QString erro;
        const PosseExclusiva::Situacao s = posse.tomar(cfg.database, &erro);
        if (s == PosseExclusiva::Situacao::EmUso) {
            r.erro = textoBancoEmUso();
            return r;
        }
        if (s == PosseExclusiva::Situacao::Falhou) {
            r.erro = QStringLiteral("Não foi possível verificar se o banco de dados ") + cfg.database
                + QStringLiteral(" está em uso (") + erro + QStringLiteral("); nada foi alterado.");
            return r;
        }
    } else {
        QString erro;
        const int outras = outrasConexoes(cfg, &erro);
        if (outras != 0) {
            r.erro = outras < 0 ? QStringLiteral("Não foi possível saber quem está conectado ao servidor: ") + erro
                                : QStringLiteral("Há %1 outra(s) conexão(ões) com o banco de dados (outros caixas?). ")
                                          .arg(outras)
                    + textoBancoEmUso();
            return r;
        }
    }
    QString rascunho;
    if (!restaurarRascunho(tarefa, cfg, fbk, tabelas, &r, &rascunho, restauracaoCancelada()))
        return r;

    if (cfg.embutido()) {
        // The swap is two renames: stopping between them is what must never happen.
        tarefa.permitirCancelar(false);
        tarefa.texto(QStringLiteral("Colocando a cópia restaurada no lugar do banco de dados..."));
        const bool haviaBanco = QFileInfo::exists(cfg.database);
        const QString anterior = nomeBancoAnterior(cfg.database, QDateTime::currentDateTime());
        if (haviaBanco && !renomear(cfg.database, anterior)) {
            QFile::remove(rascunho);
            r.erro = QStringLiteral("Não foi possível guardar o banco de dados atual como ") + anterior
                + QStringLiteral("; nada foi alterado.");
            return r;
        }
        if (!renomear(rascunho, cfg.database)) {
            if (haviaBanco)
                renomear(anterior, cfg.database);
            QFile::remove(rascunho);
            r.erro = QStringLiteral("Não foi possível colocar a cópia restaurada no lugar; o banco de dados atual foi mantido.");
            return r;
        }
        posse.soltar();
        if (haviaBanco) // a first restore has no earlier database to speak of
            r.anterior = anterior;
        r.ok = true;
        return r;
    }

    // A server's file is out of reach: the good copy proved the backup, then a safety backup of
    // the live database comes first, and it goes back if the replace fails.
    apagarBanco(outroArquivo(cfg, rascunho));
    const QString seguranca = QDir(programa().arquivo(QStringLiteral("backups")))
                                  .filePath(nomeBaseBackup(programa().nomeExibicao, programa().versao)
                                      + QStringLiteral("_antes_restauracao_")
                                      + QDateTime::currentDateTime().toString(QStringLiteral("yyyy_MM_dd_HHmmss"))
                                      + QStringLiteral(".fbk"));
    const ResultadoBackup antes = executarBackupGbak(cfg, seguranca);
    if (antes.cancelado) {
        r.cancelado = true;
        r.erro = restauracaoCancelada();
        return r;
    }
    if (!antes.ok) {
        r.erro = QStringLiteral("O backup de segurança do banco atual falhou; nada foi alterado.\n") + antes.erro;
        r.saida = ultimasLinhasGbak(antes.saida);
        return r;
    }
    tarefa.permitirCancelar(false);
    const ResultadoComando troca = rodarGbakRestauracao(tarefa, cfg, fbk, alvoGbak(cfg), true, tabelas);
    if (!comandoOk(troca)) {
        const ResultadoComando volta = rodarGbakRestauracao(tarefa, cfg, seguranca, alvoGbak(cfg), true, tabelas);
        r.saida = ultimasLinhasGbak(troca.saida);
        r.erro = comandoOk(volta)
            ? QStringLiteral("A restauração falhou e o banco de dados anterior foi recolocado.\n") + textoFalhaGbak(troca)
            : QStringLiteral("A restauração falhou e o banco anterior não pôde ser recolocado. Guarde o arquivo ")
                + seguranca + QStringLiteral(" e chame o suporte.");
        return r;
    }
    r.anterior = seguranca;
    r.ok = true;
    return r;
}
