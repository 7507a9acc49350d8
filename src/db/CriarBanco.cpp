/*
 * Brings the configured Firebird database and the two SQLite side files into a usable, up-to-date
 * state. criarEAtualizarBanco connects with the config-local.ini settings and creates the Firebird
 * file only when it is plainly absent. It then runs the table checks, the index setup and the
 * SQLite table checks, collecting what was created. prepararBancoNovo points the settings at a new
 * file and creates it before connecting.
 */
#include "db/CriarBanco.h"

#include "base/Programa.h"
#include "base/SituacaoArquivo.h"
#include "base/funcaoConfigINI.h"
#include "db/Conexao.h"
#include "db/schema/Indices.h"
#include "db/schema/funcaoVerificarTabelasFrameWork.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>

ResultadoCriarBanco criarEAtualizarBanco()
{
    ResultadoCriarBanco r;
    const ConfigBanco cfg = ConfigBanco::deConfigLocal();
    configurarBanco(cfg);
    // Cleared before the checks, so that what is appended to r.criados afterwards covers only this
    // run.
    objetosCriados().clear();
    QString erro;
    if (!conectarBanco(&erro)) {
        // A file this user cannot see (a folder only the server opens) is not missing: no new one.
        const bool semArquivo
            = (cfg.embutido() || cfg.hostLocal()) && situacaoArquivo(cfg.database) == SituacaoArquivo::NaoExiste;
        // Any other failure, including one from a server on another machine, is returned with the
        // connection's error text.
        if (!semArquivo) {
            r.erro = erro;
            return r;
        }
        if (!criarBancoFirebird(cfg, &r.erro))
            return r;
        r.arquivoCriado = true;
        r.criados << QStringLiteral("banco de dados ") + cfg.descricao();
        if (!conectarBanco(&r.erro))
            return r;
    }
    funcaoVerificarTabelasFrameWork();
    funcaoCorrigirBancoFramework();
    funcaoVerificarTabelasLocadora();
    garantirIndices();
    r.criados << objetosCriados();

    // Each SQLite file is opened under a temporary connection name, checked, and unregistered
    // before the next one. existia is taken before the open because opening creates a missing
    // file.
    for (const auto& [nome, arquivo] : {std::pair{QStringLiteral("CriarTemp"), QStringLiteral("temp.db")},
             std::pair{QStringLiteral("CriarGerador"), QStringLiteral("gerador_dados.db3")}}) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome);
        db.setDatabaseName(programa().arquivo(arquivo));
        const bool existia = QFileInfo::exists(db.databaseName());
        bool ok = db.open();
        if (ok)
            ok = nome == QStringLiteral("CriarTemp") ? funcaoVerificarTabelasTemporarias(nome, &r.erro)
                                                    : funcaoVerificarTabelasGerador(nome, &r.erro);
        else
            r.erro = db.lastError().text();
        db.close();
        // The handle is reset before removeDatabase, so no copy of the connection is still alive
        // when it is unregistered.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(nome);
        if (!ok)
            return r;
        if (!existia)
            r.criados << arquivo;
    }
    r.ok = true;
    return r;
}

bool prepararBancoNovo(const QString& arquivo, bool vazio, QString* erro)
{
    funcaoConfigINIGravar(QStringLiteral("Banco_Dados"), QStringLiteral("Database"), arquivo, configLocal());
    const ConfigBanco cfg = ConfigBanco::deConfigLocal();
    if (!criarBancoFirebird(cfg, erro))
        return false;
    configurarBanco(cfg);
    if (!conectarBanco(erro) || !abrirConexaoTemp(erro))
        return false;
    if (vazio)
        return true;
    funcaoVerificarTabelasFrameWork();
    funcaoCorrigirBancoFramework();
    funcaoVerificarTabelasLocadora();
    garantirIndices();
    return funcaoVerificarTabelasTemporarias(nomeConexaoTemp(), erro);
}
