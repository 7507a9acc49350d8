#pragma once
// What the database-server status window checks on this computer, in order, stopping at the
// first blocking problem. Nothing is installed, removed or started: an administrator is told the
// command to type.
#include <QString>
#include <QVector>

struct ConfigBanco;

struct LinhaVerificacao {
    enum class Tipo { Info, Ok, Erro };
    Tipo tipo = Tipo::Info;
    QString texto;
};

struct ResultadoVerificacao {
    QVector<LinhaVerificacao> linhas;
    bool conectado = false;
    QString texto() const; // the lines joined, for the window and the log
};

// Where the checks look; tests point them at fixtures.
struct LocaisFirebird {
    QStringList motorEmbutido;  // candidates of the embedded engine library
    QStringList programaServidor; // candidates of the server program
};
LocaisFirebird locaisFirebirdPadrao();

ResultadoVerificacao verificarServidorFirebird(const ConfigBanco& cfg, const LocaisFirebird& locais = locaisFirebirdPadrao());

// A TCP connection to host:porta within tempoMs.
bool portaResponde(const QString& host, int porta, int tempoMs);
// The version isql-fb -z reports ("LI-V3.0.11.33703"), empty when it says none.
QString versaoNaSaidaIsql(const QString& saida);
