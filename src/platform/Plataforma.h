#pragma once
// The thin stand-ins for what the operating system gives: message boxes, file choices, sounds,
// notifications, web addresses and outside commands. Rules call these; the gui library installs
// widget-backed versions and tests install scripted ones.
#include <QFont>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class IProgresso;
class QWidget;

enum class Icone { Nenhum, Informacao, Aviso, Erro, Pergunta };

class IMensagens {
public:
    virtual ~IMensagens() = default;
    virtual void mostrar(Icone icone, const QString& legenda, const QString& texto) = 0;
    // Yes/No question; true for "Sim".
    virtual bool perguntar(const QString& legenda, const QString& texto) = 0;
    // The same with its icon and default button chosen: stand-ins without their own version ask
    // the plain question.
    virtual bool perguntarCom(const QString& legenda, const QString& texto, Icone icone, bool simPadrao)
    {
        (void)icone;
        (void)simPadrao;
        return perguntar(legenda, texto);
    }
    // "Não" as the default button, for questions where Enter must not start something big.
    bool perguntarNaoPadrao(const QString& legenda, const QString& texto)
    {
        return perguntarCom(legenda, texto, Icone::Pergunta, false);
    }
};

// What answering "Sim" does. A question whose "Sim" moves money, deletes or closes always
// defaults to "Não" (perguntaArriscada), so that an Enter pressed out of habit starts nothing.
enum class Consequencia { MoveDinheiro, Exclui, Fecha, DescartaDigitado };

// A text file and the encoding chosen with it in the dialog.
struct ArquivoTextoEscolhido {
    QString caminho;
    QString codificacao; // one of the names offered
};

struct FiltroArquivo {
    QString descricao; // "Backup do ..."
    QString padrao;    // "*.fbk"
};

class IDialogos {
public:
    virtual ~IDialogos() = default;
    virtual QString abrirArquivo(const QString& titulo, const QString& pasta, const QString& filtro) = 0;
    virtual QString salvarArquivo(const QString& titulo, const QString& caminhoInicial, const QString& filtro) = 0;
    virtual QString escolherPasta(const QString& titulo, const QString& pasta) = 0;
    // File dialogs that also offer `codificacoes` (the first one preselected); nothing on cancel.
    virtual std::optional<ArquivoTextoEscolhido> abrirArquivoTexto(const QString& titulo, const QString& filtro,
        const QStringList& codificacoes);
    virtual std::optional<ArquivoTextoEscolhido> salvarArquivoTexto(const QString& titulo, const QString& filtro,
        const QString& extensaoPadrao, const QStringList& codificacoes);
};

struct ResultadoComando {
    int codigoSaida = -1;
    bool iniciou = false;
    bool interrompido = false; // stopped on request (the line reader said so)
    QString saida;             // stdout and stderr together
};

// Each line of a command's output as it comes, and an empty one now and then while the command is
// quiet (a progress dialog stays alive and can ask to stop); false stops the command.
using AoLerLinha = std::function<bool(const QString& linha)>;

class ISistema {
public:
    virtual ~ISistema() = default;
    virtual void tocarSom(const QString& arquivoWav) = 0;
    virtual bool abrirEndereco(const QString& url) = 0;
    virtual ResultadoComando executar(const QString& programa, const QStringList& argumentos,
        const QProcessEnvironment& ambiente, int tempoLimiteMs) = 0;
    // The same, reading the output while the command runs. Stand-ins without their own version
    // run `executar` and hand over the lines at the end.
    virtual ResultadoComando executarLendo(const QString& programa, const QStringList& argumentos,
        const QProcessEnvironment& ambiente, int tempoLimiteMs, const AoLerLinha& aCadaLinha);
    virtual bool iniciarDestacado(const QString& programa, const QStringList& argumentos) = 0;
};

// A small self-closing pop-up (success, danger, warning, info).
class INotificacoes {
public:
    virtual ~INotificacoes() = default;
    virtual void exibir(QWidget* dono, const QString& tipo, const QString& titulo, int altura, int largura,
        const QString& mensagem) = 0;
};

// The system's printers, the printer and font choices, and plain-text print jobs (receipts on
// a thermal printer: the text goes as it is, one line per line, in the chosen font).
class IImpressao {
public:
    virtual ~IImpressao() = default;
    // Names of the installed printers, in the system's order.
    virtual QStringList impressoras() = 0;
    // The system's default printer; empty when there is none.
    virtual QString impressoraPadrao() = 0;
    // The system print dialog, starting on `atual`; the chosen printer's name, nothing on cancel.
    virtual std::optional<QString> escolherImpressora(const QString& atual) = 0;
    // The font dialog offering sizes from `menor` to `maior`; nothing on cancel.
    virtual std::optional<QFont> escolherFonte(const QFont& atual, int menor, int maior) = 0;
    // One print job on the named printer (empty: the default one); false with *erro when it failed.
    virtual bool imprimirTexto(const QString& impressora, const QFont& fonte, const QString& texto, QString* erro) = 0;
};

struct Plataforma {
    IMensagens* mensagens = nullptr;
    IDialogos* dialogos = nullptr;
    ISistema* sistema = nullptr;
    INotificacoes* notificacoes = nullptr;
    IImpressao* impressao = nullptr;
    IProgresso* progresso = nullptr;
};

Plataforma& plataforma();
// Installs a set of stand-ins; parts left null keep what was installed before.
void plataformaInstalar(const Plataforma& p);

// Runs a command for real: stdin at end-of-file, stdout and stderr merged, killed after
// tempoLimiteMs or when aCadaLinha (may be empty) answers false.
ResultadoComando executarProcesso(const QString& programa, const QStringList& argumentos,
    const QProcessEnvironment& ambiente, int tempoLimiteMs, const AoLerLinha& aCadaLinha = {});

// Short-hands used throughout the program.
void mensagem(Icone icone, const QString& legenda, const QString& texto);
bool pergunta(const QString& legenda, const QString& texto);
bool perguntaNaoPadrao(const QString& legenda, const QString& texto);
// A question whose "Sim" does `c`: "Não" is the default button, whatever the caller shows.
bool perguntaArriscada(Consequencia c, const QString& legenda, const QString& texto, Icone icone = Icone::Pergunta);
// The technical-error text: first line, two line breaks, "Dados técnicos do erro: " and the quoted error.
QString textoErroTecnico(const QString& primeiraLinha, const QString& erro, bool espacoAposAspas = false);
