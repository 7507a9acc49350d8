#pragma once
// The program's two connections: "Banco" (Firebird; embedded when HostName is empty) and
// "ConexaoTemp" (SQLite temp.db in the program folder).
#include <QSqlDatabase>
#include <QString>

struct ConfigBanco {
    QString protocolo;
    QString host;      // empty: the embedded engine opens the file itself
    QString porta;
    QString database;
    QString usuario;
    QString senha;

    // Settings of config-local.ini [Banco_Dados], with the program's defaults for empty keys.
    static ConfigBanco deConfigLocal();
    QString senhaPadrao() const;
    bool embutido() const { return host.trimmed().isEmpty(); }
    bool hostLocal() const; // "localhost", "127.0.0.1", "::1"
    QString descricao() const; // host:database, or the bare path when embedded
};

QString nomeConexaoBanco();
QString nomeConexaoTemp();
QSqlDatabase banco();
QSqlDatabase conexaoTemp();

// Configures "Banco" from the settings without connecting.
void configurarBanco(const ConfigBanco& cfg);
// Closes and opens "Banco"; on failure *erro holds the engine's text, turned into a plain
// sentence when another program already holds the embedded database.
bool conectarBanco(QString* erro);
void desconectarBanco();
// Another connection named `nome` to the database "Banco" is configured for (a second till in the
// same process, for tests), opened from the calling thread. Close it with fecharOutraConexao.
bool abrirOutraConexao(const QString& nome, QString* erro);
void fecharOutraConexao(const QString& nome);
// A connection named `nome` with settings of its own (a connection test, a restored copy).
// Close it with fecharOutraConexao.
bool abrirConexaoCom(const ConfigBanco& cfg, const QString& nome, QString* erro);
bool abrirConexaoTemp(QString* erro);
void fecharConexoes();

// Creates an empty database file with the store's character set. The file must not exist.
bool criarBancoFirebird(const ConfigBanco& cfg, QString* erro);
