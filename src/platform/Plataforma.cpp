/*
 * Supplies the console fallbacks the program uses until others are installed. Messages go to the
 * warning log and every question answers no; file dialogs return nothing, printing fails, and
 * progress and notifications do nothing, while system calls really run commands.
 * plataformaInstalar swaps parts one by one, and the short-hand functions go through whatever is
 * installed. executarProcesso runs commands, either waiting for the end or streaming whole lines
 * to a reader that may stop it.
 */
#include "platform/Plataforma.h"

#include "platform/Progresso.h"

#include <QFile>
#include <QElapsedTimer>
#include <QProcess>

namespace {
// Without a window system the program still runs: messages go to the log, questions say no.
class MensagensConsole final : public IMensagens {
public:
    void mostrar(Icone, const QString& legenda, const QString& texto) override
    {
        qWarning("%s: %s", qUtf8Printable(legenda), qUtf8Printable(texto));
    }
    bool perguntar(const QString& legenda, const QString& texto) override
    {
        qWarning("%s: %s (Não)", qUtf8Printable(legenda), qUtf8Printable(texto));
        // Every question answers no, and the log line ends in "(Não)" to show the answer taken.
        return false;
    }
};

class DialogosNenhum final : public IDialogos {
public:
    QString abrirArquivo(const QString&, const QString&, const QString&) override { return {}; }
    QString salvarArquivo(const QString&, const QString&, const QString&) override { return {}; }
    QString escolherPasta(const QString&, const QString&) override { return {}; }
};

class SistemaReal final : public ISistema {
public:
    void tocarSom(const QString& arquivoWav) override
    {
        if (!QFile::exists(arquivoWav))
            return;
        // Fire and forget; a machine without a player or sound card stays silent.
        QProcess p;
        p.setProgram(QStringLiteral("aplay"));
        p.setArguments({QStringLiteral("-q"), arquivoWav});
        p.setStandardOutputFile(QProcess::nullDevice());
        p.setStandardErrorFile(QProcess::nullDevice());
        p.startDetached();
    }
    bool abrirEndereco(const QString& url) override
    {
        // Returns whether xdg-open could be started, not whether the address opened.
        return QProcess::startDetached(QStringLiteral("xdg-open"), {url});
    }
    ResultadoComando executar(const QString& programa, const QStringList& argumentos,
        const QProcessEnvironment& ambiente, int tempoLimiteMs) override
    {
        return executarProcesso(programa, argumentos, ambiente, tempoLimiteMs);
    }
    ResultadoComando executarLendo(const QString& programa, const QStringList& argumentos,
        const QProcessEnvironment& ambiente, int tempoLimiteMs, const AoLerLinha& aCadaLinha) override
    {
        return executarProcesso(programa, argumentos, ambiente, tempoLimiteMs, aCadaLinha);
    }
    bool iniciarDestacado(const QString& programa, const QStringList& argumentos) override
    {
        return QProcess::startDetached(programa, argumentos);
    }
};

// Without the gui library a long task just runs: nothing shown, never stopped.
class ProgressoNenhum final : public IProgresso {
public:
    void iniciar(const QString&, bool) override {}
    void avancar(int, int, const QString&) override {}
    void permitirCancelar(bool) override {}
    bool cancelamentoPedido() override { return false; }
    void terminar() override {}
};

class NotificacoesNenhuma final : public INotificacoes {
public:
    void exibir(QWidget*, const QString&, const QString&, int, int, const QString&) override {}
};

// Without the gui library there is no printing: no printers, every job fails.
class ImpressaoNenhuma final : public IImpressao {
public:
    QStringList impressoras() override { return {}; }
    QString impressoraPadrao() override { return {}; }
    std::optional<QString> escolherImpressora(const QString&) override { return std::nullopt; }
    std::optional<QFont> escolherFonte(const QFont&, int, int) override { return std::nullopt; }
    bool imprimirTexto(const QString&, const QFont&, const QString&, QString* erro) override
    {
        if (erro)
            *erro = QStringLiteral("Nenhuma impressora disponível.");
        return false;
    }
};

// Function-local statics are built on first call, so plataforma() works before anything is
// installed. Plataforma holds raw pointers that nothing here deletes, so installed objects must
// outlive their use.
Plataforma& instancia()
{
    static MensagensConsole m;
    static DialogosNenhum d;
    static SistemaReal s;
    static NotificacoesNenhuma n;
    static ImpressaoNenhuma i;
    static ProgressoNenhum pr;
    static Plataforma p{&m, &d, &s, &n, &i, &pr};
    return p;
}
} // namespace

Plataforma& plataforma() { return instancia(); }

void plataformaInstalar(const Plataforma& p)
{
    Plataforma& atual = instancia();
    // Null members of p are skipped: installing a Plataforma with only mensagens set changes only
    // the messages.
    if (p.mensagens)
        atual.mensagens = p.mensagens;
    if (p.dialogos)
        atual.dialogos = p.dialogos;
    if (p.sistema)
        atual.sistema = p.sistema;
    if (p.notificacoes)
        atual.notificacoes = p.notificacoes;
    if (p.impressao)
        atual.impressao = p.impressao;
    if (p.progresso)
        atual.progresso = p.progresso;
}

void mensagem(Icone icone, const QString& legenda, const QString& texto)
{
    plataforma().mensagens->mostrar(icone, legenda, texto);
}

bool pergunta(const QString& legenda, const QString& texto)
{
    return plataforma().mensagens->perguntar(legenda, texto);
}

bool perguntaNaoPadrao(const QString& legenda, const QString& texto)
{
    return plataforma().mensagens->perguntarNaoPadrao(legenda, texto);
}

bool perguntaArriscada(Consequencia, const QString& legenda, const QString& texto, Icone icone)
{
    // The consequence is not used here. Every risky question passes false for the default button
    // and hands the caller's icon through.
    return plataforma().mensagens->perguntarCom(legenda, texto, icone, false);
}

// Stand-ins without their own encoding choice take the first encoding offered.
std::optional<ArquivoTextoEscolhido> IDialogos::abrirArquivoTexto(const QString& titulo, const QString& filtro,
    const QStringList& codificacoes)
{
    const QString c = abrirArquivo(titulo, QString(), filtro);
    if (c.isEmpty())
        return std::nullopt;
    // value(0) gives an empty encoding name when the list is empty, instead of failing.
    return ArquivoTextoEscolhido{c, codificacoes.value(0)};
}

std::optional<ArquivoTextoEscolhido> IDialogos::salvarArquivoTexto(const QString& titulo, const QString& filtro,
    const QString&, const QStringList& codificacoes)
{
    const QString c = salvarArquivo(titulo, QString(), filtro);
    if (c.isEmpty())
        return std::nullopt;
    return ArquivoTextoEscolhido{c, codificacoes.value(0)};
}

QString textoErroTecnico(const QString& primeiraLinha, const QString& erro, bool espacoAposAspas)
{
    // For ("Falhou", "timeout", true) the text is Falhou, a blank line, then Dados técnicos do
    // erro: " timeout".
    return primeiraLinha + QStringLiteral("\n\nDados técnicos do erro: \"")
        + (espacoAposAspas ? QStringLiteral(" ") : QString()) + erro + QLatin1Char('"');
}

ResultadoComando ISistema::executarLendo(const QString& programa, const QStringList& argumentos,
    const QProcessEnvironment& ambiente, int tempoLimiteMs, const AoLerLinha& aCadaLinha)
{
    // Lines are split only after the command ends; blank ones are dropped and each one is trimmed.
    // The reader's false answers cannot stop anything, and no empty keep-alive lines are sent.
    ResultadoComando r = executar(programa, argumentos, ambiente, tempoLimiteMs);
    if (aCadaLinha)
        for (const QString& linha : r.saida.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            aCadaLinha(linha.trimmed());
    return r;
}

ResultadoComando executarProcesso(const QString& programa, const QStringList& argumentos,
    const QProcessEnvironment& ambiente, int tempoLimiteMs, const AoLerLinha& aCadaLinha)
{
    ResultadoComando r;
    QProcess p;
    p.setProcessEnvironment(ambiente);
    p.setProcessChannelMode(QProcess::MergedChannels);
    // Nobody types into it: a tool that asks (gbak wants the "next volume" of a cut backup)
    // reads end-of-file and stops instead of waiting for ever.
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(programa, argumentos);
    // A program not started within 10 seconds returns r with iniciou false and codigoSaida -1.
    if (!p.waitForStarted(10000))
        return r;
    r.iniciou = true;
    QByteArray saida, pendente;
    // Hands over the complete lines read so far; false when the reader asked to stop.
    const auto entregar = [&](bool fim) {
        const QByteArray novo = p.readAll();
        saida += novo;
        if (!aCadaLinha)
            return true;
        pendente += novo;
        if (fim && !pendente.endsWith('\n'))
            pendente += '\n';
        for (qsizetype i; (i = pendente.indexOf('\n')) >= 0;) {
            const QString linha = QString::fromLocal8Bit(pendente.left(i)).trimmed();
            pendente.remove(0, i + 1);
            if (!linha.isEmpty() && !aCadaLinha(linha))
                return false;
        }
        // Between reads, after the whole lines, one empty keep-alive line is sent, and its answer
        // can also stop the command. The final call skips it.
        return fim || aCadaLinha(QString());
    };
    bool terminou = false;
    if (!aCadaLinha) {
        terminou = p.waitForFinished(tempoLimiteMs);
    } else {
        QElapsedTimer relogio;
        relogio.start();
        // Short waits: the reader keeps the screen alive and may ask to stop between them.
        while (p.state() != QProcess::NotRunning && relogio.elapsed() < tempoLimiteMs) {
            p.waitForReadyRead(50);
            if (!entregar(false)) {
                r.interrompido = true;
                break;
            }
        }
        // Leaving the loop on the time limit with the process still running counts as not
        // finished; waitForFinished(0) only checks without blocking.
        terminou = p.state() == QProcess::NotRunning || p.waitForFinished(0);
    }
    // On timeout or stop, the process is killed and given up to 5 seconds to end. The output read
    // so far is kept, and codigoSaida is -1 whatever the process returned.
    if (!terminou || r.interrompido) {
        p.kill();
        p.waitForFinished(5000);
        r.saida = QString::fromLocal8Bit(saida + p.readAll());
        r.codigoSaida = -1;
        return r;
    }
    // A stop asked on the last lines still counts: the caller throws the result away.
    if (aCadaLinha)
        r.interrompido = !entregar(true);
    else
        saida += p.readAll();
    r.saida = QString::fromLocal8Bit(saida);
    // A crash, or a stop asked on the last lines, also gives -1; otherwise the command's own exit
    // code is reported.
    r.codigoSaida = r.interrompido || p.exitStatus() != QProcess::NormalExit ? -1 : p.exitCode();
    return r;
}
