/*
 * Runs the program's first database connection and decides what happens when it fails. On failure
 * it reads host and database from the local settings, classifies the failure as a remote server,
 * an existing file or no database, and shows the matching message. With no database it offers to
 * create one: on Windows by writing and launching a batch file that restores an empty backup and
 * restarts the program, elsewhere by creating the database in this process and carrying on. The
 * result tells the caller whether to go on or quit, and quitting may first open the connection
 * settings through the given callback.
 */
#include "app/ConexaoInicial.h"

#include "base/EnderecoFabricante.h"
#include "base/IniFile.h"
#include "base/Programa.h"
#include "base/RegistroArquivo.h"
#include "base/SituacaoArquivo.h"
#include "base/funcaoConfigINI.h"
#include "db/Conexao.h"
#include "db/CriarBanco.h"
#include "db/funcaoQuery.h"
#include "platform/Plataforma.h"
#include "security/funcaoRepararFuncionarios.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
const QString& avisoConexao()
{
    static const QString s = QStringLiteral(
        "ATENÇÃO: Não foi possível conectar-se ao seu banco de dados, verifique suas configurações!");
    return s;
}

QString aspas(const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); }
#ifdef Q_OS_WIN
QString valorOu(const QString& v, const QString& padrao) { return v.trimmed().isEmpty() ? padrao : v.trimmed(); }
#endif

// The sound plays unless Outras_Config/ChecaSomConexao is exactly "nao"; a missing key still plays
// it.
void tocarSomConexao()
{
    if (funcaoConfigINILer(QStringLiteral("Outras_Config"), QStringLiteral("ChecaSomConexao"), configLocal())
        != QStringLiteral("nao"))
        plataforma().sistema->tocarSom(programa().arquivo(QStringLiteral("conectado.wav")));
}

// Every successful path ends here: sets Criar_Banco to "nao" in the local settings and writes to
// the log.
ResultadoConexaoInicial conectado()
{
    tocarSomConexao();
    funcaoConfigINIGravar(QStringLiteral("Banco_Dados"), QStringLiteral("Criar_Banco"), QStringLiteral("nao"), configLocal());
    registrar(QStringLiteral("Banco de Dados Conectado."));
    return ResultadoConexaoInicial::Conectado;
}

// The callback is optional; an empty std::function is skipped.
ResultadoConexaoInicial encerrar(const std::function<void()>& abrirConfigConexao)
{
    if (abrirConfigConexao)
        abrirConfigConexao();
    return ResultadoConexaoInicial::Encerrar;
}

#ifdef Q_OS_WIN
// Writes the lines with CRLF endings and a final CRLF, then starts cmd /c detached so the script
// can keep running while it kills this program; false only when the file cannot be opened,
// otherwise the launch result.
bool salvarERodarComandoBat(const QStringList& linhas)
{
    const QString caminho = programa().arquivo(QStringLiteral("comando.bat"));
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    f.write(linhas.join(QStringLiteral("\r\n")).toLocal8Bit() + "\r\n");
    f.close();
    return plataforma().sistema->iniciarDestacado(QStringLiteral("cmd.exe"), {QStringLiteral("/c"), caminho});
}
#endif
} // namespace

// Only an embedded or local host can lead to creating a database. A configured file whose state is
// anything but NaoExiste, or a file at the default path, counts as existing, so creation is not
// offered over it.
FalhaConexao classificarFalhaConexao(const QString& hostName, const QString& database, const QString& caminhoPadrao)
{
    ConfigBanco c;
    c.host = hostName;
    if (!c.embutido() && !c.hostLocal())
        return FalhaConexao::ServidorRemoto;
    // A file in a folder only the server opens may well be there: not offered to be created anew.
    if ((!database.trimmed().isEmpty() && situacaoArquivo(database) != SituacaoArquivo::NaoExiste)
        || QFileInfo::exists(caminhoPadrao))
        return FalhaConexao::BancoExiste;
    return FalhaConexao::SemBanco;
}

QString textoServidorRemoto(const QString& erro)
{
    return textoErroTecnico(QStringLiteral("Seu servidor não é \"127.0.0.1\", se o banco de dados estiver neste "
                                           "computador, coloque \"127.0.0.1\" como servidor.\nCaso o servidor esteja "
                                           "em outro computador, verifique a conexão com este outro computador.\n\n")
            + avisoConexao(),
        erro);
}

QString textoBancoExiste(const QString& erro)
{
    return textoErroTecnico(QStringLiteral("Seu banco de dados existe no caminho informado. Mas não obtivemos sucesso "
                                           "na conexão, verifique o Firebird está instalado e iniciado.\n\n")
            + avisoConexao(),
        erro);
}

QString textoErroConexao(const QString& erro) { return textoErroTecnico(avisoConexao(), erro); }

QString textoPerguntaCriarBanco()
{
    return QStringLiteral("Não foi localizado o Banco de Dados. É a primeira vez que você vai utilizar o programa?\n"
                          "Caso seja a primeira vez que está executando o programa clique em sim para que seu Banco "
                          "de Dados seja criado.\nSe precisar de ajuda, escreva para ")
        + emailSuporte() + QStringLiteral(" que responderemos o mais rápido possível.");
}

QStringList comandoBatCriacao(const QString& pasta, const QString& executavel, const QString& usuario,
    const QString& senha, const QString& host, const QString& database, const QString& caminhoPadrao)
{
    // "BANCO.FDB" (or "banco.fdb", the check ignores case) becomes "BANCO_VAZIO.fbk", the empty
    // backup that gbak restores from.
    QString vazio = caminhoPadrao;
    if (vazio.endsWith(QStringLiteral(".FDB"), Qt::CaseInsensitive))
        vazio.chop(4);
    vazio += QStringLiteral("_VAZIO.fbk");
    // The same taskkill runs three times before the restore and once after it, then the program is
    // started again from pasta, which must end with a separator.
    const QString matar = QStringLiteral("taskkill /IM ") + executavel + QStringLiteral(" /F");
    // gbak restores the empty backup over host:database with the given user and password; each
    // path and credential is wrapped in quotes so spaces survive.
    return {QStringLiteral("@echo off"), matar, matar, matar, QStringLiteral("taskkill /IM Vantri_Controle_Fin /F"),
        QStringLiteral("cls"), QStringLiteral("@echo on"),
        QStringList{aspas(pasta + QStringLiteral("gbak.exe")), QStringLiteral("-r -v -o -REP"), QStringLiteral("-user"),
            aspas(usuario), QStringLiteral("-password"), aspas(senha), aspas(vazio),
            aspas(host + QLatin1Char(':') + database)}
            .join(QLatin1Char(' ')),
        QStringLiteral("@echo off"), matar, QStringLiteral("start ") + pasta + executavel, QStringLiteral("exit")};
}

// Creates or updates the database, then adds the default employee only if FUNCIONARIOS is empty;
// if the count query fails, the insert is skipped and creation still reports success.
ResultadoCriarBanco criarBancoDoPrograma()
{
    ResultadoCriarBanco r = criarEAtualizarBanco();
    if (!r.ok)
        return r;
    bool ok = false;
    // ok stays false when the query fails, so a failing count is not taken as zero rows.
    const QVariant quantos = valorQuery(QStringLiteral("SELECT COUNT(*) FROM FUNCIONARIOS"), {}, &ok);
    if (ok && quantos.toInt() == 0) {
        if (!inserirFuncionarioPadrao(&r.erro)) {
            r.ok = false;
            return r;
        }
        r.criados << QStringLiteral("funcionário FUNCIONARIO PADRAO");
    }
    return r;
}

ResultadoConexaoInicial conectarBancoInicial(const std::function<void()>& abrirConfigConexao)
{
    QString erro;
    if (conectarBanco(&erro))
        return conectado();

    // The connection already failed, so host and database are read straight from the local
    // settings to classify the failure.
    IniFile ini(programa().arquivo(configLocal()));
    ini.carregar();
    const QString secao = QStringLiteral("Banco_Dados");
    const QString host = ini.ler(secao, QStringLiteral("HostName"));
    const QString database = ini.ler(secao, QStringLiteral("Database"));
    const QString legenda = programa().legendaMensagemVersao();

    // Another copy of the program holds the embedded database: the settings are fine, say so plainly.
    if (host.trimmed().isEmpty() && erro.startsWith(QStringLiteral("O banco de dados já está aberto por outro programa"))) {
        programa().log(QStringLiteral("## Erro ao conectar no banco.. chamar procedimentos de espace e configuração!"));
        mensagem(Icone::Erro, legenda, erro);
        return ResultadoConexaoInicial::Encerrar;
    }

    // The first two cases only break out of the switch; the code after it then also logs, shows
    // the general connection message and quits through encerrar.
    switch (classificarFalhaConexao(host, database, programa().caminhoBancoPadrao())) {
    case FalhaConexao::ServidorRemoto:
        mensagem(Icone::Erro, legenda, textoServidorRemoto(erro));
        break;
    case FalhaConexao::BancoExiste:
        mensagem(Icone::Erro, legenda, textoBancoExiste(erro));
        break;
    case FalhaConexao::SemBanco: {
        if (!pergunta(legenda, textoPerguntaCriarBanco()))
            return encerrar(abrirConfigConexao);
#ifdef Q_OS_WIN
        // The trailing backslash matters because comandoBatCriacao joins pasta directly with
        // gbak.exe and the executable name.
        QString pasta = QDir::toNativeSeparators(programa().pasta);
        if (!pasta.endsWith(QLatin1Char('\\')))
            pasta += QLatin1Char('\\');
        salvarERodarComandoBat(comandoBatCriacao(pasta, programa().nomeExecutavel,
            valorOu(ini.ler(secao, QStringLiteral("User")), QStringLiteral("SYSDBA")),
            valorOu(ini.ler(secao, QStringLiteral("Password")), ConfigBanco{}.senhaPadrao()),
            valorOu(host, QStringLiteral("127.0.0.1")), valorOu(database, programa().caminhoBancoPadrao()),
            QDir::toNativeSeparators(programa().caminhoBancoPadrao())));
        return ResultadoConexaoInicial::Encerrar;
#else
        // Here the program creates the database itself and carries on with it.
        const ResultadoCriarBanco r = criarBancoDoPrograma();
        // On success it continues as if the first connection had worked, including the sound and
        // the Criar_Banco reset.
        if (r.ok)
            return conectado();
        erro = r.erro;
        mensagem(Icone::Erro, legenda, textoErroConexao(erro));
        return encerrar(abrirConfigConexao);
#endif
    }
    }
    programa().log(QStringLiteral("## Erro ao conectar no banco.. chamar procedimentos de espace e configuração!"));
    mensagem(Icone::Erro, legenda, textoErroConexao(erro));
    return encerrar(abrirConfigConexao);
}
