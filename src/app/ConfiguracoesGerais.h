#pragma once
// What the general-settings dialog edits: the CONFIGURACOES keys with their offered values and
// the order they are written in, the per-installation boxes of config-local.ini, the client
// group name lookup and the replacement of the main window's background picture.
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

struct CampoConfiguracao {
    QString chave;
    QString rotulo;
    QStringList opcoes; // empty: a free edit; otherwise a drop-down of these values
};

// Every table-backed edit and drop-down of the dialog, in the order confirmation writes them.
const QVector<CampoConfiguracao>& camposConfiguracoesGerais();
const CampoConfiguracao* campoConfiguracao(const QString& chave);

QStringList camposPesquisaClientes();
QStringList camposPesquisaFornecedores();
QStringList camposPesquisaFuncionarios();
QStringList estadosBrasileiros();
QStringList tiposCasa();

// The two main-window boxes, stored as "true"/"false".
QString chaveMenuBotoes();
QString chaveAvisos();

// config-local.ini [Outras_Config] boxes: "sim"/"nao".
QString chaveSomBemVindo();       // ChecaSomBemVindo
QString chaveSomConexao();        // ChecaSomConexao
QString chavePerguntarBackup();   // ChecaPeguntarBackup
QString chaveAceitarDuplicidade(); // AceitarDuplicidadeDocFin
// Sound and backup boxes are on unless the file says "nao" (so on when the key is missing).
bool opcaoLocalLigadaPorPadrao(const QString& chave);
// AceitarDuplicidadeDocFin is on only when the file says "sim".
bool opcaoLocalSim(const QString& chave);
bool gravarOpcaoLocal(const QString& chave, bool marcado);

// Reads every dialog key (a missing one gets its row) and both main-window boxes.
struct ValoresConfiguracoesGerais {
    QHash<QString, QString> valores;
    bool menuBotoes = false;
    bool avisos = false;
};
ValoresConfiguracoesGerais lerConfiguracoesGerais();
// Writes the keys in the fixed order, then the two boxes. Answers false when a write failed
// (the dialog still reports success, as the store expects).
bool gravarConfiguracoesGerais(const ValoresConfiguracoesGerais& v);

// CLI_GRUPO_NOME of a client group code; nothing when the code is not a group.
std::optional<QString> nomeGrupoCliente(const QString& codigo);
// FUN_NOME of every employee in code order.
QStringList nomesFuncionarios();

// Replaces logo.jpg in the program folder with a copy of the chosen picture.
QString caminhoImagemFundo();
bool trocarImagemFundo(const QString& origem);
