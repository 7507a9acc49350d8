/*
 * Builds a step-by-step report on whether the configured Firebird setup can work, in one of three
 * modes: embedded engine, server on this computer, or remote server. Each mode checks its own
 * prerequisites and returns the report at its first failure. Next, for the two local modes, the
 * database file's status is checked. Last, a temporary connection is opened to confirm. Each step
 * appends a typed line (info, ok or error), and the result's conectado flag is set only when that
 * connection opens.
 */
#include "db/VerificacaoServidor.h"

#include "base/SituacaoArquivo.h"
#include "db/Conexao.h"
#include "db/PastaTravas.h"
#include "platform/Plataforma.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUuid>

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
void info(ResultadoVerificacao& r, const QString& t) { r.linhas.append({LinhaVerificacao::Tipo::Info, t}); }
void ok(ResultadoVerificacao& r, const QString& t) { r.linhas.append({LinhaVerificacao::Tipo::Ok, t}); }
void erro(ResultadoVerificacao& r, const QString& t) { r.linhas.append({LinhaVerificacao::Tipo::Erro, t}); }

// Returns the first candidate that is a regular file, so list order sets preference; returns empty
// when none exists.
QString primeiroExistente(const QStringList& candidatos)
{
    for (const QString& c : candidatos)
        if (QFileInfo(c).isFile())
            return c;
    return {};
}

QString versaoFirebird()
{
    // Looks for isql-fb on PATH; when it is absent, the report leaves the version out.
    QString isql = QStandardPaths::findExecutable(QStringLiteral("isql-fb"));
    if (isql.isEmpty())
        return {};
    // Runs with a 10-second limit and parses whatever the program printed.
    const ResultadoComando c = plataforma().sistema->executar(isql, {QStringLiteral("-z"), QStringLiteral("-q")},
        QProcessEnvironment::systemEnvironment(), 10 * 1000);
    return versaoNaSaidaIsql(c.saida);
}

// The lock folder exists as a folder this user may write in, or can be made.
bool pastaTravasUsavel(const QString& pasta)
{
    const QFileInfo info(pasta);
    // An existing folder needs write and execute (enter) permission; a folder not yet there only
    // needs a writable parent to be created in.
    if (info.exists())
        return info.isDir() && info.isWritable() && info.isExecutable();
    const QFileInfo pai(info.absolutePath());
    return pai.isDir() && pai.isWritable();
}

void semPermissaoNasTravas(ResultadoVerificacao& r, const QString& pasta)
{
    erro(r, QStringLiteral("ERRO: Este usuário não tem permissão na pasta de travas do Firebird ") + pasta
            + QStringLiteral("! Problema..."));
    info(r, QStringLiteral("-> Abra o programa sem a variável FIREBIRD_LOCK (cada usuário recebe a sua pasta) ou "
                           "aponte-a para uma pasta deste usuário."));
}
} // namespace

QString versaoNaSaidaIsql(const QString& saida)
{
    // "ISQL Version: LI-V3.0.11.33703 Firebird 3.0" (older ones: "isql version LI-V...")
    static const QRegularExpression re(QStringLiteral("version:?\\s+(\\S+)"), QRegularExpression::CaseInsensitiveOption);
    // Captures the first token after "version", with an optional colon: "ISQL Version:
    // LI-V3.0.11.33703 Firebird 3.0" gives LI-V3.0.11.33703; no match gives an empty string.
    return re.match(saida).captured(1);
}

// Joins only the texts, with newlines; the line types are dropped.
QString ResultadoVerificacao::texto() const
{
    QStringList t;
    for (const LinhaVerificacao& l : linhas)
        t << l.texto;
    return t.join(QLatin1Char('\n'));
}

LocaisFirebird locaisFirebirdPadrao()
{
    LocaisFirebird l;
    // Engine library candidates for several architectures and install prefixes, tried in this
    // order.
    l.motorEmbutido = {QStringLiteral("/usr/lib/x86_64-linux-gnu/firebird/3.0/plugins/libEngine12.so"),
        QStringLiteral("/usr/lib/aarch64-linux-gnu/firebird/3.0/plugins/libEngine12.so"),
        QStringLiteral("/usr/lib/firebird/3.0/plugins/libEngine12.so"), QStringLiteral("/opt/firebird/plugins/libEngine12.so")};
    l.programaServidor = {QStringLiteral("/usr/sbin/firebird"), QStringLiteral("/opt/firebird/bin/firebird")};
    return l;
}

bool portaResponde(const QString& host, int porta, int tempoMs)
{
    addrinfo dicas{};
    dicas.ai_family = AF_UNSPEC;
    dicas.ai_socktype = SOCK_STREAM;
    addrinfo* enderecos = nullptr;
    // A host that does not resolve counts as not answering.
    if (getaddrinfo(host.toUtf8().constData(), QByteArray::number(porta).constData(), &dicas, &enderecos) != 0)
        return false;
    bool respondeu = false;
    // Tries each resolved address, IPv4 or IPv6, until one connects; each address may wait up to
    // tempoMs, so several addresses can take that long each.
    for (addrinfo* a = enderecos; a && !respondeu; a = a->ai_next) {
        // Non-blocking, so connect returns at once and poll bounds the wait.
        const int s = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (s < 0)
            continue;
        if (::connect(s, a->ai_addr, a->ai_addrlen) == 0) {
            respondeu = true;
        } else if (errno == EINPROGRESS) {
            pollfd p{s, POLLOUT, 0};
            int falha = 0;
            socklen_t tam = sizeof falha;
            // The socket becoming writable within the time limit with SO_ERROR zero means the
            // connection completed; a refused connection shows up as a non-zero SO_ERROR.
            respondeu = ::poll(&p, 1, tempoMs) == 1 && ::getsockopt(s, SOL_SOCKET, SO_ERROR, &falha, &tam) == 0 && falha == 0;
        }
        ::close(s);
    }
    freeaddrinfo(enderecos);
    return respondeu;
}

ResultadoVerificacao verificarServidorFirebird(const ConfigBanco& cfg, const LocaisFirebird& locais)
{
    ResultadoVerificacao r;
    info(r, QStringLiteral("Resultados das Verificações...."));
    // toInt gives 0 for an empty or non-numeric port, which falls back to 3050.
    const int porta = cfg.porta.toInt() > 0 ? cfg.porta.toInt() : 3050;

    if (cfg.embutido()) {
        const QString motor = primeiroExistente(locais.motorEmbutido);
        if (motor.isEmpty()) {
            erro(r, QStringLiteral("ERRO: O Firebird embutido (libEngine12.so) não foi encontrado neste computador. Problema..."));
            info(r, QStringLiteral("-> Um administrador pode instalá-lo com: sudo apt install firebird3.0-server-core"));
            return r;
        }
        ok(r, QStringLiteral("Firebird embutido encontrado: ") + motor + QStringLiteral(" OK..."));
        // The embedded engine also needs its lock folder; the check stops when the folder is not
        // usable.
        if (!pastaTravasUsavel(pastaTravasFirebird())) {
            semPermissaoNasTravas(r, pastaTravasFirebird());
            return r;
        }
    } else if (cfg.hostLocal()) {
        const QString servidor = primeiroExistente(locais.programaServidor);
        if (servidor.isEmpty()) {
            erro(r, QStringLiteral("ERRO: Nenhuma instalação do servidor Firebird encontrada no seu computador."));
            info(r, QStringLiteral("-> Um administrador pode instalá-lo com: sudo apt install firebird3.0-server"));
            return r;
        }
        const QString versao = versaoFirebird();
        ok(r, QStringLiteral("Servidor Firebird instalado: ") + servidor
                + (versao.isEmpty() ? QString() : QStringLiteral(" (versão ") + versao + QLatin1Char(')'))
                + QStringLiteral(" OK..."));
        // Some firebird process running proves nothing: the configured address must answer.
        if (portaResponde(cfg.host.trimmed(), porta, 3000)) {
            ok(r, QStringLiteral("Serviço de Banco de Dados Firebird: Iniciado! OK..."));
        } else {
            erro(r, QStringLiteral("Serviço de Banco de Dados Firebird: Parado! Problema..."));
            info(r, QStringLiteral("-> Nenhum servidor responde em ") + cfg.host.trimmed() + QStringLiteral(", porta ")
                    + QString::number(porta) + QLatin1Char('.'));
            info(r, QStringLiteral("-> Um administrador pode iniciá-lo com: sudo systemctl start firebird3.0"));
            return r;
        }
    } else {
        // For a remote server only the port can be checked; the database file lives on the other
        // machine.
        if (portaResponde(cfg.host.trimmed(), porta, 3000)) {
            ok(r, QStringLiteral("Servidor ") + cfg.host.trimmed() + QStringLiteral(" responde na porta ")
                    + QString::number(porta) + QStringLiteral(". OK..."));
        } else {
            erro(r, QStringLiteral("ERRO: O servidor ") + cfg.host.trimmed() + QStringLiteral(" não responde na porta ")
                    + QString::number(porta) + QStringLiteral("! Problema..."));
            info(r, QStringLiteral("-> Verifique se o computador do servidor está ligado e na rede, e se o Firebird "
                                   "está iniciado nele."));
            return r;
        }
    }

    // The file is assumed present for a remote server; only the connection below can tell.
    const SituacaoArquivo arquivo = cfg.embutido() || cfg.hostLocal() ? situacaoArquivo(cfg.database) : SituacaoArquivo::Existe;
    if (arquivo == SituacaoArquivo::NaoExiste) {
        erro(r, QStringLiteral("ERRO: O arquivo de banco dados ") + cfg.database
                + QStringLiteral(" não existe neste computador."));
        info(r, QStringLiteral("Caso você use o programa em Rede, tente fazer o procedimento do computador principal (servidor)."));
        return r;
    }
    if (arquivo == SituacaoArquivo::SemPermissao) {
        // Through the server the file is opened by the server's account, not by this user.
        if (cfg.embutido()) {
            erro(r, QStringLiteral("ERRO: Este usuário não tem permissão para abrir a pasta do banco de dados ")
                    + cfg.database + QStringLiteral("! Problema..."));
            info(r, QStringLiteral("-> Coloque o banco numa pasta deste usuário ou use o servidor Firebird (127.0.0.1)."));
            return r;
        }
        // Through the local server this is only a note, and the connection below decides.
        info(r, QStringLiteral("O arquivo ") + cfg.database
                + QStringLiteral(" fica numa pasta que só o servidor Firebird abre; a conexão abaixo confirma se ele existe."));
    }

    // A unique name keeps the test connection apart from the program's open connections.
    const QString nome = QStringLiteral("VerificarServidor_") + QUuid::createUuid().toString(QUuid::Id128);
    QString falha;
    if (abrirConexaoCom(cfg, nome, &falha)) {
        ok(r, QStringLiteral("Banco de Dados Conectado com Sucesso! OK..."));
        r.conectado = true;
    } else if (falha.contains(QStringLiteral("unsupported on-disk structure"), Qt::CaseInsensitive)) {
        erro(r, QStringLiteral("ERRO: Seu banco de dados foi criado com outra versão do Firebird! Problema..."));
        info(r, QStringLiteral("-> Restaure nele um backup feito pelo programa (botão \"Restaurar copia de segurança do "
                               "Banco de Dados (Restore)\" da configuração da conexão)."));
    } else if (cfg.embutido() && falha.contains(QStringLiteral("Permission denied"), Qt::CaseInsensitive)
        && QFileInfo(cfg.database).isWritable()) {
        // The file is ours to write: what the engine was denied is its lock folder.
        semPermissaoNasTravas(r, pastaTravasFirebird());
        // The engine's own text is kept as a note in parentheses.
        info(r, QStringLiteral("(") + falha + QLatin1Char(')'));
    } else {
        erro(r, QStringLiteral("ERRO: ") + falha + QStringLiteral("! Problema..."));
    }
    // Runs whether the test connection opened or not.
    fecharOutraConexao(nome);
    return r;
}
