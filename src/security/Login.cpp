/*
 * Turns the login window's choices into checks and messages without widgets. abrir() refreshes the
 * shared employees dataset and reads the names; when the table is unreadable or empty it repairs
 * the database and asks for a restart, otherwise prepararAutoLogin() fills the fields an automatic
 * login will submit. entrar() looks the name up, accepts this installation's token (when the field
 * holds the substitute) or the real password, refuses blocked employees, and on success stores the
 * employee in programa(). m_token, m_nomeInicial and m_senhaAntigaIni are set by abrir() and read
 * by entrar(), so abrir() must run first.
 */
#include "security/Login.h"

#include "base/EnderecoFabricante.h"

#include "base/Programa.h"
#include "base/funcaoConfigINI.h"
#include "db/Conexao.h"
#include "db/Dataset.h"
#include "db/TformBanco.h"
#include "db/funcaoQuery.h"
#include "db/funcaoReiniciarPrograma.h"
#include "platform/Ganchos.h"
#include "platform/Plataforma.h"
#include "security/AutoLogin.h"
#include "security/funcaoRepararFuncionarios.h"
#include "security/funcaoSenha.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {
const QString nomePadrao = QStringLiteral("FUNCIONARIO PADRAO");
const QString legendaSimples = QStringLiteral("Mensagem");

// Closes, re-points and reopens the bank form's shared qFuncionarios so it lists every employee in
// code order; does nothing when formBanco() gives no form.
void reabrirFuncionariosCompartilhados()
{
    if (TformBanco* b = formBanco()) {
        b->qFuncionarios->fechar();
        b->qFuncionarios->setSql(QStringLiteral("SELECT * FROM FUNCIONARIOS ORDER BY FUN_CODIGO"));
        b->qFuncionarios->abrir();
    }
}

// Names come in FUN_CODIGO order, the same order as the shared dataset; on a failed query *nomes
// is left untouched and *erro holds the driver text.
bool lerNomes(QStringList* nomes, QString* erro)
{
    QSqlQuery q(banco());
    if (!q.exec(QStringLiteral("SELECT FUN_NOME FROM FUNCIONARIOS ORDER BY FUN_CODIGO"))) {
        *erro = q.lastError().text();
        return false;
    }
    nomes->clear();
    while (q.next())
        *nomes << q.value(0).toString();
    return true;
}

// Thank-you text shown every tenth access; the display name appears twice, wrapped in double
// quotes.
QString textoAgradecimento(const QString& nome)
{
    const QString programaEntreAspas = QLatin1Char('"') + programa().nomeExibicao + QLatin1Char('"');
    return QStringLiteral("Olá ") + nome + QStringLiteral(", tudo bem? Obrigado por está usando o ") + programaEntreAspas
        + QStringLiteral(", ficamos muito agradecidos por isso.") + QLatin1Char('\n') + QStringLiteral("Para que o ")
        + programaEntreAspas
        + QStringLiteral(" se torne um programa cada vez melhor, pedimos que colabore com os nossos desenvolvedores "
                         "enviando suas opniões.")
        + QStringLiteral("\n\n") + QStringLiteral("VOCÊ PODE ENVIAR:") + QLatin1Char('\n')
        + QStringLiteral("Qualquer erro que o programa estiver apresentando.") + QLatin1Char('\n')
        + QStringLiteral("Sua sugestão para melhorar ainda mais o programa") + QLatin1Char('\n')
        + QStringLiteral("Elogios, Críticas, Dúvidas ou Pedidos de Suporte") + QStringLiteral("\n\n")
        + QStringLiteral("Faremos tudo para responder o mais rápido possível, para isso informe corretamente seu e-mail.");
}
} // namespace

QString textoConviteSuporte()
{
    return QStringLiteral("Se tiver qualquer problema para entrar, escreva para ") + emailSuporte()
        + QStringLiteral(" que nós ajudamos.");
}

QString legendaLogin()
{
    return QStringLiteral(".:: ") + programa().nomeExibicao + QLatin1Char(' ') + programa().versaoArquivo
        + QStringLiteral(" - Login ::.");
}

Login::Login(bool desabilitarAutoLogin)
    : m_desabilitarAutoLogin(desabilitarAutoLogin)
{
}

Login::Abertura Login::abrir()
{
    // Reset first, so a repeated abrir() always starts logged out.
    m_logado = false;
    reabrirFuncionariosCompartilhados();
    QString erroLeitura;
    if (!lerNomes(&m_nomes, &erroLeitura)) {
        bool consultou = false;
        QString erro;
        const bool existe = tabelaFuncionariosExiste(&consultou, &erro);
        // The table is created only when the existence query itself ran and answered no; a failed
        // query or a failed creation falls through to the error message.
        if (consultou && !existe && criarTabelaFuncionariosReserva(&erro)) {
            reabrirFuncionariosCompartilhados();
            mensagem(Icone::Aviso, legendaSimples,
                QStringLiteral("O programa será reiniciado para criação da tabela de funcionários."));
            funcaoReiniciarPrograma();
            return Abertura::Abandonar;
        }
        // When the table exists, tabelaFuncionariosExiste left erro empty, so the original read
        // error is shown instead; in the other cases erro already holds the existence or creation
        // failure.
        if (consultou && existe)
            erro = erroLeitura;
        mensagem(Icone::Erro, legendaSimples,
            textoErroTecnico(QStringLiteral("#2307 - ANTEÇÃO: Seu banco de dados foi conectado. Porém não estamos "
                                            "conseguindo ler a tabela FUNCIONARIOS. Certifique-se se o banco de "
                                            "dados selecionado é realmente um Banco de Dados do PROGRAMA. Reveja "
                                            "suas configurações..."),
                erro));
        // Opens the connection settings, when the hook is set, so another database can be chosen.
        if (ganchos().abrirConfigConexao)
            ganchos().abrirConfigConexao();
        return Abertura::Abandonar;
    }
    // A readable but empty table gets the default employee (code 1), then a restart reads it.
    if (m_nomes.isEmpty()) {
        inserirFuncionarioPadrao();
        mensagem(Icone::Aviso, legendaSimples,
            QStringLiteral("ATENÇÃO: Não localizamos nenhum tipo de funcionário, vamos tentar resolver, o programa "
                           "será reiniciado!"));
        funcaoReiniciarPrograma();
        return Abertura::Abandonar;
    }
    prepararAutoLogin();
    return Abertura::Pronta;
}

void Login::prepararAutoLogin()
{
    // Every automatic-login field is cleared first, so nothing from an earlier call survives.
    m_nomeInicial.clear();
    m_senhaInicial.clear();
    m_token.clear();
    m_senhaAntigaIni.clear();
    m_iniciarTimer = false;
    const ConfigAutoLogin cfg = lerConfigAutoLogin();
    if (cfg.habilitado) {
        m_nomeInicial = cfg.funcionario;
        // With the substitute and a token, entrar() checks the token; any other stored password is
        // a plain one from older versions, also kept in m_senhaAntigaIni so a successful login can
        // swap it for a token.
        if (cfg.senha == senhaAutoLoginSubstituta() && !cfg.token.isEmpty()) {
            m_token = cfg.token;
            m_senhaInicial = senhaAutoLoginSubstituta();
        } else {
            m_senhaInicial = cfg.senha;
            m_senhaAntigaIni = cfg.senha;
        }
        m_iniciarTimer = true;
        return;
    }
    // While the default employee keeps the default password, nobody has to type it.
    const QString sql = QStringLiteral("SELECT FIRST 1 FUN_CODIGO FROM FUNCIONARIOS WHERE FUN_NOME = ? ORDER BY FUN_CODIGO");
    // No matching row yields an empty value, which converts to 0, so padrao > 0 only when an
    // employee carries the default name.
    const int padrao = funcaoValorQuery(sql, {nomePadrao}).toInt();
    if (padrao > 0 && senhaAindaPadrao(padrao)) {
        m_nomeInicial = nomePadrao;
        m_senhaInicial = senhaPadrao();
        m_iniciarTimer = true;
    }
}

Login::Resultado Login::entrar(const QString& nome, const QString& senha)
{
    int codigo = 0;
    QString nomeAchado;
    QVariant status;
    bool senhaOk = false;
    // Shows the technical error and answers Erro; automatic login is not suspended on this path.
    const auto falhou = [](const QString& texto) {
        mensagem(Icone::Erro, legendaSimples, textoErroTecnico(QStringLiteral("Erro ao verificar o funcionário."), texto));
        return Resultado::Erro;
    };
    {
        QSqlQuery q(banco());
        // The name is compared without regard to case (and accents, by the column's collation).
        q.prepare(QStringLiteral("SELECT FIRST 1 FUN_CODIGO, FUN_NOME, FUN_STATUS FROM FUNCIONARIOS "
                                 "WHERE FUN_NOME = ? ORDER BY FUN_CODIGO"));
        q.addBindValue(nome.trimmed());
        if (!q.exec())
            return falhou(q.lastError().text());
        // Unknown name: automatic login is switched off for the next start unless this instance
        // was built with it disabled.
        if (!q.next()) {
            if (!m_desabilitarAutoLogin)
                suspenderAutoLogin();
            mensagem(Icone::Aviso, legendaSimples,
                QStringLiteral("Nenhum funcionário foi encontrado com este nome!") + QStringLiteral("\n\n")
                    + textoConviteSuporte());
            return Resultado::NomeNaoEncontrado;
        }
        codigo = q.value(0).toInt();
        nomeAchado = q.value(1).toString();
        status = q.value(2);
        // Releases the result set before the password checks run their own statements on the same
        // connection.
        q.finish();
        // The token is tried only when one was loaded, the field still holds the substitute and
        // the name is the prefilled one; typing another employee's name skips it.
        const bool pelaChave = !m_token.isEmpty() && senha == senhaAutoLoginSubstituta()
            && nome.trimmed().compare(m_nomeInicial.trimmed(), Qt::CaseInsensitive) == 0;
        if (pelaChave)
            senhaOk = conferirTokenAutoLogin(m_token) == codigo;
        QString erro;
        // When the token did not match, the typed text is tried as an ordinary password.
        if (!senhaOk)
            senhaOk = conferirSenhaFuncionario(codigo, senha, &erro);
        // A database error wins over a mismatch and is reported as Erro rather than a wrong
        // password.
        if (!erro.isEmpty())
            return falhou(erro);
    }
    if (!senhaOk) {
        mensagem(Icone::Aviso, legendaSimples, QStringLiteral("ATENÇÃO: Senha Incorreta!"));
        if (!m_desabilitarAutoLogin)
            suspenderAutoLogin();
        return Resultado::SenhaIncorreta;
    }
    // A NULL or 0 status means blocked, even though the password was right; automatic login stays
    // enabled.
    if (status.isNull() || status.toInt() == 0) {
        m_logado = false;
        mensagem(Icone::Aviso, legendaSimples,
            QStringLiteral("ATENÇÃO: Você está bloqueado. Fale com seu Gerente ou Pessoa responsável pelo sistema!"));
        return Resultado::Bloqueado;
    }

    programa().funcionarioCodigo = codigo;
    programa().funcionarioNome = nomeAchado;
    m_logado = true;
    // Older versions kept the password itself in config-local.ini: swap it for a token.
    if (!m_senhaAntigaIni.isEmpty() && senha == m_senhaAntigaIni
        && nome.trimmed().compare(m_nomeInicial.trimmed(), Qt::CaseInsensitive) == 0)
        habilitarAutoLogin(nomeAchado, senha);
    registrarAcesso(nomeAchado);
    // Any value other than "nao", including a missing key, plays the welcome sound.
    if (funcaoConfigINILer(QStringLiteral("Outras_Config"), QStringLiteral("ChecaSomBemVindo"), configLocal())
        != QStringLiteral("nao"))
        plataforma().sistema->tocarSom(programa().arquivo(QStringLiteral("bemvindo.wav")));
    return Resultado::Entrou;
}

void Login::registrarAcesso(const QString& nome)
{
    const QString secao = QStringLiteral("Outras_Config");
    const QString chave = QStringLiteral("Acessos");
    bool numero = false;
    const int anterior = funcaoConfigINILer(secao, chave, configLocal()).trimmed().toInt(&numero);
    // A missing or non-numeric counter restarts at 0 instead of 1; e.g. "9" becomes 10 and
    // triggers the message, while a missing key becomes 0 and returns.
    const int acessos = numero ? anterior + 1 : 0;
    funcaoConfigINIGravar(secao, chave, QString::number(acessos), configLocal());
    if (acessos <= 0 || acessos % 10 != 0)
        return;
    // The default employee gets no thank-you, but the contact hook still opens.
    if (nome != nomePadrao)
        mensagem(Icone::Informacao, programa().legendaMensagem(), textoAgradecimento(nome));
    if (ganchos().abrirContato)
        ganchos().abrirContato();
}

void Login::mensagemCancelar()
{
    mensagem(Icone::Aviso, legendaSimples,
        QStringLiteral("ATENÇÃO: Precisando de ajuda, para qualquer problema, envie um e-mail para: ") + emailSuporte()
            + QStringLiteral(" - tentaremos responder o mais rápido possível!"));
}

void Login::mensagemNaoLogado() { mensagem(Icone::Aviso, legendaSimples, QStringLiteral("Não logado...")); }
