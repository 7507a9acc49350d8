#pragma once
// Opening the main connection at start-up, with the first-run offer to create the database.
#include <QString>
#include <QStringList>
#include <functional>

enum class FalhaConexao {
    ServidorRemoto, // HostName names another computer
    BancoExiste,    // the file is there but could not be opened
    SemBanco,       // no database on this computer: offer to create it
};

// Which failure path applies, from config-local.ini [Banco_Dados] as typed.
FalhaConexao classificarFalhaConexao(const QString& hostName, const QString& database, const QString& caminhoPadrao);

QString textoServidorRemoto(const QString& erro);
QString textoBancoExiste(const QString& erro);
QString textoErroConexao(const QString& erro);
QString textoPerguntaCriarBanco();

// The Windows first-run script: stops the program, restores the empty database, starts it again.
// pasta ends in a backslash.
QStringList comandoBatCriacao(const QString& pasta, const QString& executavel, const QString& usuario,
    const QString& senha, const QString& host, const QString& database, const QString& caminhoPadrao);

struct ResultadoCriarBanco;
// Creates or brings the configured database up to date (as --criar-banco and the first run do);
// a database without employees gets the default one, so its first start logs straight in.
ResultadoCriarBanco criarBancoDoPrograma();

enum class ResultadoConexaoInicial { Conectado, Encerrar };

// Opens "Banco" as configured (the main data holder must exist). On success plays conectado.wav
// unless ChecaSomConexao is "nao" and writes Criar_Banco = "nao". On failure shows the matching
// messages; on a first run answered "Sim" creates the database and goes on with it.
// abrirConfigConexao, when set, is the connection settings window shown before ending.
ResultadoConexaoInicial conectarBancoInicial(const std::function<void()>& abrirConfigConexao = {});
