/*
 * Sets up and manages the program's named Qt SQL connections. These are the Firebird connection
 * "Banco", built from config-local.ini settings; further Firebird connections, either cloned from
 * it or given their own settings; and the SQLite scratch connection. ConfigBanco::deConfigLocal
 * reads the settings, configurarBanco applies them to "Banco" without opening it, and
 * conectarBanco then opens it; the other functions find connections by name in QSqlDatabase's
 * registry. criarBancoFirebird goes around Qt and calls the Firebird client API directly to create
 * a new database file.
 */
#include "db/Conexao.h"

#include "base/IniFile.h"
#include "base/Programa.h"
#include "base/funcaoConfigINI.h"
#include "platform/EncerramentoPorSinal.h"

#include <QFileInfo>
#include <QSqlError>
#include <QThread>
#include <ibase.h>

namespace {
// A blank or whitespace-only setting falls back to the default; a non-blank one is returned
// untrimmed.
QString valorOu(const QString& v, const QString& padrao) { return v.trimmed().isEmpty() ? padrao : v; }
} // namespace

QString nomeConexaoBanco() { return QStringLiteral("Banco"); }
QString nomeConexaoTemp() { return QStringLiteral("ConexaoTemp"); }

// The password used when the Password key is blank.
QString ConfigBanco::senhaPadrao() const { return QStringLiteral("zobnuqilf"); }

ConfigBanco ConfigBanco::deConfigLocal()
{
    IniFile ini(programa().arquivo(configLocal()));
    ini.carregar();
    const QString s = QStringLiteral("Banco_Dados");
    ConfigBanco c;
    c.protocolo = valorOu(ini.ler(s, QStringLiteral("Protocol")), QStringLiteral("firebird-2.5"));
    // Only the host is trimmed, and it has no default: blank means the embedded engine.
    c.host = ini.ler(s, QStringLiteral("HostName")).trimmed();
    // The port defaults to "0", which aplicarConfig turns into the client's standard port.
    c.porta = valorOu(ini.ler(s, QStringLiteral("Port")), QStringLiteral("0"));
    c.database = valorOu(ini.ler(s, QStringLiteral("Database")), programa().caminhoBancoPadrao());
    c.usuario = valorOu(ini.ler(s, QStringLiteral("User")), QStringLiteral("SYSDBA"));
    c.senha = valorOu(ini.ler(s, QStringLiteral("Password")), c.senhaPadrao());
    return c;
}

bool ConfigBanco::hostLocal() const
{
    // Only these three spellings count as local, after trimming and lowering case; the machine's
    // own name or any other address does not.
    const QString h = host.trimmed().toLower();
    return h == QStringLiteral("localhost") || h == QStringLiteral("127.0.0.1") || h == QStringLiteral("::1");
}

QString ConfigBanco::descricao() const { return embutido() ? database : host + QLatin1Char(':') + database; }

// Both look up an existing connection without opening it; an unregistered name gives an invalid
// QSqlDatabase.
QSqlDatabase banco() { return QSqlDatabase::database(nomeConexaoBanco(), false); }
QSqlDatabase conexaoTemp() { return QSqlDatabase::database(nomeConexaoTemp(), false); }

namespace {
void aplicarConfig(QSqlDatabase& db, const ConfigBanco& cfg)
{
    db.setDatabaseName(cfg.database);
    // In embedded mode the host is cleared and the port set to -1, so the client opens the file
    // itself.
    db.setHostName(cfg.embutido() ? QString() : cfg.host);
    db.setPort(cfg.embutido() ? -1 : cfg.porta.toInt());
    if (db.port() == 0)
        db.setPort(-1); // 0 lets the client use the server's standard port
    db.setUserName(cfg.usuario);
    db.setPassword(cfg.senha);
    // Every connection asks for UTF8 text, whatever character set the database declares.
    db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
}
} // namespace

void configurarBanco(const ConfigBanco& cfg)
{
    // An existing "Banco" is reused, so calling again after a settings change reconfigures the
    // same name. It is closed first because new settings only take effect at the next open.
    QSqlDatabase db = QSqlDatabase::contains(nomeConexaoBanco())
        ? QSqlDatabase::database(nomeConexaoBanco(), false)
        : QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), nomeConexaoBanco());
    db.close();
    aplicarConfig(db, cfg);
}

bool abrirConexaoCom(const ConfigBanco& cfg, const QString& nome, QString* erro)
{
    // A fresh connection is registered under nome each time. It stays registered even when the
    // open fails, until fecharOutraConexao removes it.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), nome);
    aplicarConfig(db, cfg);
    if (db.open())
        return true;
    if (erro)
        *erro = db.lastError().text();
    return false;
}

bool conectarBanco(QString* erro)
{
    QSqlDatabase db = banco();
    // Called on both sides of the blocking open, as in fecharConexoes, so a shutdown signal
    // arriving around the engine's attach is handled by the program and not by the client library.
    retomarSinaisEncerramento();
    db.close();
    const bool abriu = db.open();
    retomarSinaisEncerramento();
    if (abriu)
        return true;
    QString texto = db.lastError().text();
    // Two engine messages that mean the embedded file is held by another process are rewritten as
    // a plain sentence, with the original text kept in parentheses. Any other message passes
    // through unchanged.
    if (texto.contains(QStringLiteral("Database already opened with engine instance"), Qt::CaseInsensitive)
        || texto.contains(QStringLiteral("lock\" operation"), Qt::CaseInsensitive))
        texto = QStringLiteral("O banco de dados já está aberto por outro programa neste computador "
                               "(outra cópia do programa?). Feche o outro programa ou use um servidor "
                               "Firebird para trabalhar com vários caixas. (")
            + db.lastError().text() + QLatin1Char(')');
    if (erro)
        *erro = texto;
    return false;
}

void desconectarBanco()
{
    retomarSinaisEncerramento();
    if (QSqlDatabase::contains(nomeConexaoBanco()))
        banco().close();
}

bool abrirOutraConexao(const QString& nome, QString* erro)
{
    // cloneDatabase copies Banco's driver and settings but not its open state, so this opens a
    // separate attach.
    QSqlDatabase db = QSqlDatabase::cloneDatabase(nomeConexaoBanco(), nome);
    if (db.open())
        return true;
    if (erro)
        *erro = db.lastError().text();
    return false;
}

void fecharOutraConexao(const QString& nome)
{
    if (!QSqlDatabase::contains(nome))
        return;
    QSqlDatabase::database(nome, false).close();
    // The connection is closed and then unregistered, so the same name can be added again later.
    QSqlDatabase::removeDatabase(nome);
}

bool abrirConexaoTemp(QString* erro)
{
    QSqlDatabase db = QSqlDatabase::contains(nomeConexaoTemp())
        ? QSqlDatabase::database(nomeConexaoTemp(), false)
        : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nomeConexaoTemp());
    db.close();
    // The file sits in the program folder; SQLite creates it on open when it is missing.
    db.setDatabaseName(programa().arquivo(QStringLiteral("temp.db")));
    if (db.open())
        return true;
    if (erro)
        *erro = db.lastError().text();
    return false;
}

void fecharConexoes()
{
    retomarSinaisEncerramento(); // a signal now must not start the client library's own shutdown
    // These connections are only closed: both names stay registered for a later open.
    for (const QString& n : {nomeConexaoBanco(), nomeConexaoTemp()})
        if (QSqlDatabase::contains(n))
            QSqlDatabase::database(n, false).close();
}

bool criarBancoFirebird(const ConfigBanco& cfg, QString* erro)
{
    // Wraps a value in single quotes and doubles any quote inside, e.g. O'X becomes 'O''X'.
    auto quote = [](QString s) { return QLatin1Char('\'') + s.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\''); };
    QString alvo = cfg.database;
    if (!cfg.embutido()) {
        const int porta = cfg.porta.toInt();
        // A server target is host[/port]:path, and a port of 0 or an unparsable one adds no /port;
        // e.g. host srv with port 3050 gives srv/3050:path.
        alvo = cfg.host + (porta > 0 ? QLatin1Char('/') + QString::number(porta) : QString()) + QLatin1Char(':') + cfg.database;
    }
    const QString sql = QStringLiteral("CREATE DATABASE %1 USER %2 PASSWORD %3 PAGE_SIZE 8192 "
                                       "DEFAULT CHARACTER SET WIN1252")
                            .arg(quote(alvo), quote(cfg.usuario), quote(cfg.senha));
    const QByteArray sqlBytes = sql.toUtf8();
    ISC_STATUS_ARRAY status{};
    isc_db_handle db = 0;
    isc_tr_handle tr = 0;
    // Called with dialect 3 and empty handles: the statement creates the database and leaves db
    // attached to it.
    if (isc_dsql_execute_immediate(status, &db, &tr, 0, sqlBytes.constData(), 3, nullptr)) {
        if (erro) {
            QString texto;
            char buffer[1024];
            const ISC_STATUS* p = status;
            // fb_interpret walks the status vector one message at a time, and the messages are
            // joined with spaces.
            while (fb_interpret(buffer, sizeof buffer, &p)) {
                if (!texto.isEmpty())
                    texto += QLatin1Char(' ');
                texto += QString::fromLocal8Bit(buffer);
            }
            *erro = texto;
        }
        return false;
    }
    // Only the file is needed, so the attach made by the create is dropped at once.
    isc_detach_database(status, &db);
    return true;
}
