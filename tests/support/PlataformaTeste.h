#pragma once
// Scripted stand-ins for tests: every message is recorded, questions are answered from a
// script (an unscripted question fails the test, and so does an answer left unused when the
// stand-in ends), commands and sounds are recorded. The stand-in installs itself and puts the
// previous one back when it ends.
#include "platform/Plataforma.h"
#include "support/ProgressoTeste.h"

#include <QList>
#include <QQueue>
#include <functional>

struct MensagemRegistrada {
    Icone icone;
    QString legenda;
    QString texto;
    bool pergunta = false;
    bool simPadrao = true; // questions: "Sim" is the default button
};

// A print job as the printer would have received it.
struct ImpressaoRegistrada {
    QString impressora;
    QFont fonte;
    QString texto;
};

class PlataformaTeste final : public IMensagens, public IDialogos, public ISistema, public INotificacoes,
                              public IImpressao {
public:
    PlataformaTeste();
    ~PlataformaTeste() override;
    PlataformaTeste(const PlataformaTeste&) = delete;
    PlataformaTeste& operator=(const PlataformaTeste&) = delete;

    // IMensagens
    void mostrar(Icone icone, const QString& legenda, const QString& texto) override;
    bool perguntar(const QString& legenda, const QString& texto) override;
    bool perguntarCom(const QString& legenda, const QString& texto, Icone icone, bool simPadrao) override;
    // IDialogos
    QString abrirArquivo(const QString& titulo, const QString& pasta, const QString& filtro) override;
    QString salvarArquivo(const QString& titulo, const QString& caminhoInicial, const QString& filtro) override;
    QString escolherPasta(const QString& titulo, const QString& pasta) override;
    std::optional<ArquivoTextoEscolhido> abrirArquivoTexto(const QString& titulo, const QString& filtro,
        const QStringList& codificacoes) override;
    std::optional<ArquivoTextoEscolhido> salvarArquivoTexto(const QString& titulo, const QString& filtro,
        const QString& extensaoPadrao, const QStringList& codificacoes) override;
    // ISistema
    void tocarSom(const QString& arquivoWav) override;
    bool abrirEndereco(const QString& url) override;
    ResultadoComando executar(const QString& programa, const QStringList& argumentos,
        const QProcessEnvironment& ambiente, int tempoLimiteMs) override;
    ResultadoComando executarLendo(const QString& programa, const QStringList& argumentos,
        const QProcessEnvironment& ambiente, int tempoLimiteMs, const AoLerLinha& aCadaLinha) override;
    bool iniciarDestacado(const QString& programa, const QStringList& argumentos) override;
    // INotificacoes
    void exibir(QWidget* dono, const QString& tipo, const QString& titulo, int altura, int largura,
        const QString& mensagem) override;
    // IImpressao
    QStringList impressoras() override;
    QString impressoraPadrao() override;
    std::optional<QString> escolherImpressora(const QString& atual) override;
    std::optional<QFont> escolherFonte(const QFont& atual, int menor, int maior) override;
    bool imprimirTexto(const QString& impressora, const QFont& fonte, const QString& texto, QString* erro) override;

    QQueue<bool> respostas;           // answers to the next questions, in order
    // Questions left unscripted get "Não" instead of failing the case (only for tests that check
    // that an action got past its guard, not what it asks).
    bool naoSemRoteiro = false;
    QQueue<QString> arquivos;         // answers to the next file/folder dialogs ("" = cancel)
    QQueue<QString> codificacoes;     // encodings chosen in the next text-file dialogs (none: the first offered)
    QStringList codificacoesOferecidas; // what the last text-file dialog offered
    bool executarDeVerdade = true;    // commands run for real unless a test says otherwise
    // Called when a modal message is shown (to close windows from inside a message, etc.)
    std::function<void(const MensagemRegistrada&)> aoMostrar;

    // The printers this machine pretends to have (the first is the default one), the answers
    // to the next printer and font dialogs (nothing = cancel; a dialog nobody scripted fails
    // the case), and whether jobs fail (with this text).
    QStringList impressorasInstaladas{QStringLiteral("Termica Balcao"), QStringLiteral("PDF")};
    QQueue<std::optional<QString>> impressorasEscolhidas;
    QQueue<std::optional<QFont>> fontesEscolhidas;
    QString falhaImpressao;
    QList<ImpressaoRegistrada> impressos;

    // Long tasks report here; a test asks to stop one through it.
    ProgressoTeste progresso;

    QList<MensagemRegistrada> mensagens;
    QStringList sons, enderecos, comandos, notificacoes;

    QStringList textos() const;
    bool contem(const QString& trecho) const; // any message containing the text
    // Forgets what was recorded; a scripted answer still unused fails the case.
    void limpar();

private:
    void conferirRoteiro();
    Plataforma m_anterior;
};
