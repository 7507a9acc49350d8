/*
 * Implements every platform interface with lists that record and queues that script. Messages,
 * commands, sounds, addresses, notifications and print jobs are appended to public lists.
 * Questions, file and folder dialogs, encodings, printer choices and font choices each take the
 * next scripted answer from a queue. The constructor saves the installed platform, then installs
 * this object for all five interfaces together with its progresso. The destructor puts the saved
 * platform back and then checks that the script was used up; limpar runs the same check before it
 * clears.
 */
#include "support/PlataformaTeste.h"

#include <QProcess>
#include <QTest>

// m_anterior is copied before plataformaInstalar replaces the platform, so the destructor can
// restore it.
PlataformaTeste::PlataformaTeste() : m_anterior(plataforma())
{
    plataformaInstalar(Plataforma{this, this, this, this, this, &progresso});
}

PlataformaTeste::~PlataformaTeste()
{
    // A message shown after this case must not reach a stand-in that no longer exists.
    plataforma() = m_anterior;
    conferirRoteiro();
}

// Skips the check when the case has already failed, so a leftover answer adds no second failure.
// Only the first kind of leftover found, in this order, is reported.
void PlataformaTeste::conferirRoteiro()
{
    if (QTest::currentTestFailed())
        return;
    if (!respostas.isEmpty())
        QTest::qFail(qPrintable(QStringLiteral("Respostas do roteiro não usadas: %1").arg(respostas.size())), __FILE__,
            __LINE__);
    else if (!impressorasEscolhidas.isEmpty() || !fontesEscolhidas.isEmpty())
        QTest::qFail("Escolhas de impressora ou fonte do roteiro não usadas", __FILE__, __LINE__);
    else if (!codificacoes.isEmpty())
        QTest::qFail("Codificações do roteiro não usadas", __FILE__, __LINE__);
    else if (!arquivos.isEmpty())
        QTest::qFail(qPrintable(QStringLiteral("Arquivos do roteiro não usados: ") + arquivos.join(QStringLiteral(", "))),
            __FILE__, __LINE__);
}

void PlataformaTeste::mostrar(Icone icone, const QString& legenda, const QString& texto)
{
    MensagemRegistrada m{icone, legenda, texto, false};
    mensagens << m;
    if (aoMostrar)
        aoMostrar(m);
}

bool PlataformaTeste::perguntar(const QString& legenda, const QString& texto)
{
    return perguntarCom(legenda, texto, Icone::Pergunta, true);
}

bool PlataformaTeste::perguntarCom(const QString& legenda, const QString& texto, Icone icone, bool simPadrao)
{
    MensagemRegistrada m{icone, legenda, texto, true, simPadrao};
    mensagens << m;
    if (aoMostrar)
        aoMostrar(m);
    // With the queue empty, naoSemRoteiro answers "Não" silently. Otherwise the case fails, and
    // false is still returned so the code under test can go on.
    if (respostas.isEmpty()) {
        if (naoSemRoteiro)
            return false;
        QTest::qFail(qPrintable(QStringLiteral("Pergunta sem resposta no roteiro: ") + texto), __FILE__, __LINE__);
        return false;
    }
    return respostas.dequeue();
}

// Open, save, folder and text-file dialogs all take from the same arquivos queue, so a test
// scripts their answers in the order the code opens the dialogs. An empty queue or an empty entry
// means cancel.
QString PlataformaTeste::abrirArquivo(const QString&, const QString&, const QString&)
{
    return arquivos.isEmpty() ? QString() : arquivos.dequeue();
}

QString PlataformaTeste::salvarArquivo(const QString&, const QString&, const QString&)
{
    return arquivos.isEmpty() ? QString() : arquivos.dequeue();
}

std::optional<ArquivoTextoEscolhido> PlataformaTeste::abrirArquivoTexto(const QString&, const QString&,
    const QStringList& oferecidas)
{
    codificacoesOferecidas = oferecidas;
    // The encoding is taken even when the file answer turns out to be a cancel, so the
    // codificacoes and arquivos queues move forward together. value(0) gives an empty string when
    // nothing was offered.
    const QString c = codificacoes.isEmpty() ? oferecidas.value(0) : codificacoes.dequeue();
    // An empty entry is used up as a cancel and gives nullopt.
    if (arquivos.isEmpty() || arquivos.head().isEmpty()) {
        if (!arquivos.isEmpty())
            arquivos.dequeue();
        return std::nullopt;
    }
    return ArquivoTextoEscolhido{arquivos.dequeue(), c};
}

std::optional<ArquivoTextoEscolhido> PlataformaTeste::salvarArquivoTexto(const QString& titulo, const QString& filtro,
    const QString&, const QStringList& oferecidas)
{
    // Saving behaves exactly like opening; the default extension is ignored.
    return abrirArquivoTexto(titulo, filtro, oferecidas);
}

QString PlataformaTeste::escolherPasta(const QString&, const QString&)
{
    return arquivos.isEmpty() ? QString() : arquivos.dequeue();
}

void PlataformaTeste::tocarSom(const QString& arquivoWav) { sons << arquivoWav; }

bool PlataformaTeste::abrirEndereco(const QString& url)
{
    enderecos << url;
    return true;
}

ResultadoComando PlataformaTeste::executar(const QString& programa, const QStringList& argumentos,
    const QProcessEnvironment& ambiente, int tempoLimiteMs)
{
    return executarLendo(programa, argumentos, ambiente, tempoLimiteMs, {});
}

ResultadoComando PlataformaTeste::executarLendo(const QString& programa, const QStringList& argumentos,
    const QProcessEnvironment& ambiente, int tempoLimiteMs, const AoLerLinha& aCadaLinha)
{
    // The whole command line is recorded, joined with spaces, before deciding whether to run it.
    comandos << (QStringList{programa} + argumentos).join(QLatin1Char(' '));
    // A command that is not run reports that it started, with exit code 0, and the other fields
    // keep their defaults.
    if (!executarDeVerdade) {
        ResultadoComando r;
        r.iniciou = true;
        r.codigoSaida = 0;
        return r;
    }
    return executarProcesso(programa, argumentos, ambiente, tempoLimiteMs, aCadaLinha);
}

bool PlataformaTeste::iniciarDestacado(const QString& programa, const QStringList& argumentos)
{
    // Detached programs are only recorded, never started.
    comandos << (QStringList{programa} + argumentos).join(QLatin1Char(' '));
    return true;
}

void PlataformaTeste::exibir(QWidget*, const QString& tipo, const QString& titulo, int, int, const QString& mensagem)
{
    // Recorded as "tipo|titulo|mensagem"; the owner and the size are ignored.
    notificacoes << tipo + QLatin1Char('|') + titulo + QLatin1Char('|') + mensagem;
}

QStringList PlataformaTeste::impressoras() { return impressorasInstaladas; }

QString PlataformaTeste::impressoraPadrao()
{
    return impressorasInstaladas.isEmpty() ? QString() : impressorasInstaladas.first();
}

std::optional<QString> PlataformaTeste::escolherImpressora(const QString&)
{
    // An unscripted printer dialog fails the case and behaves as a cancel. A scripted nullopt is a
    // cancel that does not fail.
    if (impressorasEscolhidas.isEmpty()) {
        QTest::qFail("Escolha de impressora sem resposta no roteiro", __FILE__, __LINE__);
        return std::nullopt;
    }
    return impressorasEscolhidas.dequeue();
}

std::optional<QFont> PlataformaTeste::escolherFonte(const QFont&, int, int)
{
    if (fontesEscolhidas.isEmpty()) {
        QTest::qFail("Escolha de fonte sem resposta no roteiro", __FILE__, __LINE__);
        return std::nullopt;
    }
    return fontesEscolhidas.dequeue();
}

bool PlataformaTeste::imprimirTexto(const QString& impressora, const QFont& fonte, const QString& texto, QString* erro)
{
    // While falhaImpressao is not empty, every job fails with that text and nothing goes into
    // impressos.
    if (!falhaImpressao.isEmpty()) {
        if (erro)
            *erro = falhaImpressao;
        return false;
    }
    impressos << ImpressaoRegistrada{impressora, fonte, texto};
    return true;
}

QStringList PlataformaTeste::textos() const
{
    QStringList r;
    for (const auto& m : mensagens)
        r << m.texto;
    return r;
}

bool PlataformaTeste::contem(const QString& trecho) const
{
    for (const auto& m : mensagens)
        if (m.texto.contains(trecho))
            return true;
    return false;
}

void PlataformaTeste::limpar()
{
    // The check runs before the queues are cleared, so unused answers still fail the case.
    // naoSemRoteiro, executarDeVerdade, impressorasInstaladas, falhaImpressao and
    // codificacoesOferecidas are not reset.
    conferirRoteiro();
    mensagens.clear();
    sons.clear();
    enderecos.clear();
    comandos.clear();
    notificacoes.clear();
    progresso.limpar();
    respostas.clear();
    arquivos.clear();
    codificacoes.clear();
    impressorasEscolhidas.clear();
    fontesEscolhidas.clear();
    impressos.clear();
}
