// Login rules against a real database: the outcomes of "Entrar", the access counter, password
// hashes replacing plain passwords, automatic login by token, and the repairs of an empty or
// missing employees table.
#include "base/Programa.h"
#include "base/funcaoConfigINI.h"
#include "db/Conexao.h"
#include "db/funcaoQuery.h"
#include "db/funcaoReiniciarPrograma.h"
#include "platform/Ganchos.h"
#include "security/AutoLogin.h"
#include "security/Login.h"
#include "security/funcaoRepararFuncionarios.h"
#include "security/funcaoSenha.h"
#include "support/AmbienteTeste.h"
#include "support/PlataformaTeste.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlQuery>
#include <QTest>

namespace {
// Reads a section and key from the settings file named by configLocal().
QString ini(const QString& secao, const QString& chave)
{
    return funcaoConfigINILer(secao, chave, configLocal());
}
// Writes to the same file ini reads, letting a test set up login settings between calls.
void gravarIni(const QString& secao, const QString& chave, const QString& valor)
{
    funcaoConfigINIGravar(secao, chave, valor, configLocal());
}
// The column name is spliced into the SQL text with arg, so only the constant names used here go
// there; the code is bound as a parameter.
QString colunaFuncionario(const QString& coluna, int codigo)
{
    return funcaoValorQuery(QStringLiteral("SELECT %1 FROM FUNCIONARIOS WHERE FUN_CODIGO = ?").arg(coluna), {codigo});
}
} // namespace

class TstLogin : public QObject {
    Q_OBJECT
    int m_encerrou = 0;
    // Counts abrirContato calls for the tenth-login test.
    int m_contatos = 0;

private slots:
    void init()
    {
        m_encerrou = 0;
        m_contatos = 0;
        // Both hooks become counters, reset before each test, so a test can assert how often each
        // fired.
        ganchos().encerrarPrograma = [this] { ++m_encerrou; };
        ganchos().abrirContato = [this] { ++m_contatos; };
    }

    void outcomesOfEntrar()
    {
        AmbienteTeste amb;
        PlataformaTeste& p = amb.plataforma;
        QVERIFY2(amb.ok(), qPrintable(amb.erro()));
        const int maria = amb.inserirFuncionario(QStringLiteral("MARIA"), QStringLiteral("SEGREDO"));
        // The third argument, 0, is stored as the status, which the blocked case refuses.
        amb.inserirFuncionario(QStringLiteral("BLOQUEADO"), QStringLiteral("123"), 0);
        const int semStatus = amb.inserirFuncionario(QStringLiteral("SEM STATUS"), QStringLiteral("123"));
        // NULL status is written after insertion; the cases expect it to be refused like status 0.
        funcaoExecutaQuery(QStringLiteral("UPDATE FUNCIONARIOS SET FUN_STATUS = NULL WHERE FUN_CODIGO = ?"), {semStatus});
        // Name and password full of apostrophes show that both are bound as data and compared
        // literally.
        const int joana = amb.inserirFuncionario(QStringLiteral("JOANA D'ARC"), QStringLiteral("A'B' OR ''='"));

        using R = Login::Resultado;
        const QString incorreta = QStringLiteral("ATENÇÃO: Senha Incorreta!");
        const QString bloqueado = QStringLiteral(
            "ATENÇÃO: Você está bloqueado. Fale com seu Gerente ou Pessoa responsável pelo sistema!");
        const QString naoAchou = QStringLiteral("Nenhum funcionário foi encontrado com este nome!\n\n");
        struct Caso {
            const char* nome;
            QString funcionario, senha;
            bool trocaDeUsuario;
            R resultado;
            int codigo;
            QString texto;        // start of the one message; empty: logged in silently
            // Auto_Login/Habilitado value expected after the case; each iteration resets it to
            // "sim" first.
            QString autoLoginDepois;
        };
        // Failed logins that are not user switches set Habilitado to "nao", except for blocked
        // employees, who keep "sim". E.g. "wrong password" without a switch ends at "nao", while
        // the same password with trocaDeUsuario true ends at "sim".
        const Caso casos[] = {
            {"right, name in small letters", QStringLiteral("maria"), QStringLiteral("SEGREDO"), false, R::Entrou, maria, {}, QStringLiteral("sim")},
            {"unknown name", QStringLiteral("NINGUEM"), QStringLiteral("SEGREDO"), false, R::NomeNaoEncontrado, 0, naoAchou, QStringLiteral("nao")},
            {"wrong password", QStringLiteral("MARIA"), QStringLiteral("ERRADA"), false, R::SenhaIncorreta, 0, incorreta, QStringLiteral("nao")},
            {"password in small letters", QStringLiteral("MARIA"), QStringLiteral("segredo"), false, R::SenhaIncorreta, 0, incorreta, QStringLiteral("nao")},
            {"user switch keeps auto login", QStringLiteral("MARIA"), QStringLiteral("ERRADA"), true, R::SenhaIncorreta, 0, incorreta, QStringLiteral("sim")},
            {"user switch, unknown name", QStringLiteral("X"), QString(), true, R::NomeNaoEncontrado, 0, naoAchou, QStringLiteral("sim")},
            {"blocked", QStringLiteral("BLOQUEADO"), QStringLiteral("123"), false, R::Bloqueado, 0, bloqueado, QStringLiteral("sim")},
            {"null status counts as blocked", QStringLiteral("SEM STATUS"), QStringLiteral("123"), false, R::Bloqueado, 0, bloqueado, QStringLiteral("sim")},
            {"apostrophes", QStringLiteral("JOANA D'ARC"), QStringLiteral("A'B' OR ''='"), false, R::Entrou, joana, {}, QStringLiteral("sim")},
            {"apostrophe injection refused", QStringLiteral("JOANA D'ARC"), QStringLiteral("' OR '1'='1"), false, R::SenhaIncorreta, 0, incorreta, QStringLiteral("nao")},
        };
        for (const Caso& c : casos) {
            // Holds the case name as bytes for the QVERIFY2 messages, so a failure names its row.
            const QByteArray caso = c.nome;
            gravarIni(QStringLiteral("Auto_Login"), QStringLiteral("Habilitado"), QStringLiteral("sim"));
            // Clears the logged employee so the code check reflects only this case: 0 whenever
            // entrar failed.
            programa().funcionarioCodigo = 0;
            programa().funcionarioNome.clear();
            Login login(c.trocaDeUsuario);
            QCOMPARE(login.abrir(), Login::Abertura::Pronta);
            // The list is not alphabetical, since names inserted later sort before this one; here
            // it starts with the first inserted, lowest-coded row.
            QCOMPARE(login.nomes().first(), QStringLiteral("MARIA"));
            // Drops what opening recorded, so the checks below see only this entrar.
            p.limpar();
            QVERIFY2(login.entrar(c.funcionario, c.senha) == c.resultado, caso);
            QVERIFY2(login.logado() == (c.resultado == R::Entrou), caso);
            QVERIFY2(programa().funcionarioCodigo == c.codigo, caso);
            if (c.texto.isEmpty()) {
                QVERIFY2(p.mensagens.isEmpty(), caso);
                // A success stores the name in capitals even when typed in lowercase, and plays
                // the welcome sound.
                QCOMPARE(programa().funcionarioNome, c.funcionario.toUpper());
                QCOMPARE(p.sons, QStringList{programa().arquivo(QStringLiteral("bemvindo.wav"))});
            } else {
                QVERIFY2(p.mensagens.size() == 1, caso);
                // Only the start is compared because the not-found text continues after its two
                // newlines.
                QVERIFY2(p.mensagens[0].texto.startsWith(c.texto), qPrintable(p.mensagens[0].texto));
                QCOMPARE(p.mensagens[0].legenda, QStringLiteral("Mensagem"));
                QCOMPARE(p.mensagens[0].icone, Icone::Aviso);
                QVERIFY2(p.sons.isEmpty(), caso);
            }
            QVERIFY2(ini(QStringLiteral("Auto_Login"), QStringLiteral("Habilitado")) == c.autoLoginDepois, caso);
        }
    }

    void plainPasswordIsReplacedByItsHash()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        const int c = amb.inserirFuncionario(QStringLiteral("PEDRO"), QStringLiteral("ABC"));
        // A freshly inserted password starts in the plain column.
        QCOMPARE(colunaFuncionario(QStringLiteral("FUN_SENHA"), c), QStringLiteral("ABC"));
        {
            Login login;
            QCOMPARE(login.abrir(), Login::Abertura::Pronta);
            QCOMPARE(login.entrar(QStringLiteral("PEDRO"), QStringLiteral("ABC")), Login::Resultado::Entrou);
        }
        // After one successful login the plain column is emptied and an argon2id hash, not
        // containing the password text, takes its place.
        QVERIFY(colunaFuncionario(QStringLiteral("FUN_SENHA"), c).isEmpty());
        const QString hash = colunaFuncionario(QStringLiteral("FUN_SENHA_HASH"), c);
        QVERIFY2(hash.startsWith(QStringLiteral("$argon2id$")), qPrintable(hash));
        QVERIFY(!hash.contains(QStringLiteral("ABC")));
        // From now on the hash decides.
        Login login;
        QCOMPARE(login.abrir(), Login::Abertura::Pronta);
        QCOMPARE(login.entrar(QStringLiteral("PEDRO"), QStringLiteral("ABD")), Login::Resultado::SenhaIncorreta);
        QCOMPARE(login.entrar(QStringLiteral("PEDRO"), QStringLiteral("ABC")), Login::Resultado::Entrou);
        // Salted: the same password hashes differently each time; both verify.
        const QString h1 = hashSenha(QStringLiteral("ABC")), h2 = hashSenha(QStringLiteral("ABC"));
        QVERIFY(h1 != h2);
        QVERIFY(conferirHashSenha(QStringLiteral("ABC"), h1) && conferirHashSenha(QStringLiteral("ABC"), h2));
        // A new password through the employee window's call.
        QVERIFY(gravarSenhaFuncionario(c, QStringLiteral("NOVA")));
        QVERIFY(conferirSenhaFuncionario(c, QStringLiteral("NOVA")));
        QVERIFY(!conferirSenhaFuncionario(c, QStringLiteral("ABC")));
    }

    void everyTenthLoginOpensTheContactWindow()
    {
        AmbienteTeste amb;
        PlataformaTeste& p = amb.plataforma;
        QVERIFY(amb.ok());
        amb.inserirFuncionario(QStringLiteral("ANA"), QStringLiteral("1"));
        amb.inserirFuncionario(QStringLiteral("FUNCIONARIO PADRAO"), QStringLiteral("1"));
        // Turns off the welcome sound, so the sound list stays empty in this test.
        gravarIni(QStringLiteral("Outras_Config"), QStringLiteral("ChecaSomBemVindo"), QStringLiteral("nao"));
        // A count that is not a number starts again from "0".
        gravarIni(QStringLiteral("Outras_Config"), QStringLiteral("Acessos"), QStringLiteral("abc"));
        Login login;
        QCOMPARE(login.abrir(), Login::Abertura::Pronta);
        QCOMPARE(login.entrar(QStringLiteral("ANA"), QStringLiteral("1")), Login::Resultado::Entrou);
        // Trace: "abc" is not a number, so this login writes "0" rather than 1; the nine logins
        // below raise it to 9 without opening the contact window.
        QCOMPARE(ini(QStringLiteral("Outras_Config"), QStringLiteral("Acessos")), QStringLiteral("0"));
        QCOMPARE(m_contatos, 0);
        for (int i = 1; i <= 9; ++i)
            QCOMPARE(login.entrar(QStringLiteral("ANA"), QStringLiteral("1")), Login::Resultado::Entrou);
        QCOMPARE(m_contatos, 0);
        QVERIFY(p.mensagens.isEmpty());
        // This login takes the count to 10, which opens the contact window once and shows one
        // thank-you message.
        QCOMPARE(login.entrar(QStringLiteral("ANA"), QStringLiteral("1")), Login::Resultado::Entrou);
        QCOMPARE(ini(QStringLiteral("Outras_Config"), QStringLiteral("Acessos")), QStringLiteral("10"));
        QCOMPARE(m_contatos, 1);
        QCOMPARE(p.mensagens.size(), 1);
        QCOMPARE(p.mensagens[0].icone, Icone::Informacao);
        QCOMPARE(p.mensagens[0].legenda, QStringLiteral("Vantri Vídeo Vizerido - Mensagem"));
        QVERIFY(p.mensagens[0].texto.startsWith(QStringLiteral(
            "Olá ANA, tudo bem? Obrigado por está usando o \"Vantri Vídeo Vizerido\", ficamos muito agradecidos por isso.\n"
            "Para que o \"Vantri Vídeo Vizerido\" se torne")));
        QVERIFY(p.mensagens[0].texto.endsWith(QStringLiteral(
            "Elogios, Críticas, Dúvidas ou Pedidos de Suporte\n\nFaremos tudo para responder o mais rápido possível, "
            "para isso informe corretamente seu e-mail.")));
        QVERIFY(p.sons.isEmpty()); // ChecaSomBemVindo = "nao"
        // The default employee's tenth login opens the contact window without the thanks.
        gravarIni(QStringLiteral("Outras_Config"), QStringLiteral("Acessos"), QStringLiteral("19"));
        p.limpar();
        QCOMPARE(login.entrar(QStringLiteral("FUNCIONARIO PADRAO"), QStringLiteral("1")), Login::Resultado::Entrou);
        QCOMPARE(m_contatos, 2);
        QVERIFY(p.mensagens.isEmpty());
    }

    void emptyTableSeedsTheDefaultEmployeeAndRestarts()
    {
        AmbienteTeste amb;
        PlataformaTeste& p = amb.plataforma;
        QVERIFY(amb.ok());
        Login login;
        // No employees were inserted, so abrir finds the table empty, seeds the default employee
        // and returns Abandonar.
        QCOMPARE(login.abrir(), Login::Abertura::Abandonar);
        QCOMPARE(p.textos(), QStringList{QStringLiteral(
            "ATENÇÃO: Não localizamos nenhum tipo de funcionário, vamos tentar resolver, o programa será reiniciado!")});
        QCOMPARE(m_encerrou, 1);
        // A new copy with the same arguments was started.
        QCOMPARE(p.comandos, QStringList{(QStringList{QCoreApplication::applicationFilePath()}
                                             + QCoreApplication::arguments().mid(1)).join(QLatin1Char(' '))});
        QString erro;
        QVERIFY2(conectarBanco(&erro), qPrintable(erro)); // the restart released the database
        // The seeded row has code 1, status 1, no plain password, and the default password still
        // valid.
        QCOMPARE(colunaFuncionario(QStringLiteral("FUN_NOME"), 1), QStringLiteral("FUNCIONARIO PADRAO"));
        QCOMPARE(colunaFuncionario(QStringLiteral("FUN_STATUS"), 1), QStringLiteral("1"));
        QVERIFY(colunaFuncionario(QStringLiteral("FUN_SENHA"), 1).isEmpty());
        QVERIFY(senhaAindaPadrao(1));
        QCOMPARE(amb.inserirFuncionario(QStringLiteral("NOVO")), 2); // the generator moved past the seeded code
    }

    void defaultEmployeeOnTheDefaultPasswordLogsInByItself()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        // Seeds the default employee on the default password, which allows timed login.
        QVERIFY(inserirFuncionarioPadrao());
        Login login;
        QCOMPARE(login.abrir(), Login::Abertura::Pronta);
        // Returns true here, and the name and default password "123" are prefilled.
        QVERIFY(login.iniciarTimer());
        // Not a user switch, so the timer may press Entrar.
        QVERIFY(login.entrarPeloTimer());
        QCOMPARE(login.nomeInicial(), QStringLiteral("FUNCIONARIO PADRAO"));
        QCOMPARE(login.senhaInicial(), QStringLiteral("123"));
        QCOMPARE(login.entrar(login.nomeInicial(), login.senhaInicial()), Login::Resultado::Entrou);
        QCOMPARE(programa().funcionarioCodigo, 1);
    }

    void defaultEmployeeWithAChangedPasswordWaitsForTyping()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        QVERIFY(inserirFuncionarioPadrao());
        // Changing the default employee's password turns the timer off and leaves both initial
        // fields empty.
        QVERIFY(gravarSenhaFuncionario(1, QStringLiteral("OUTRA")));
        Login login;
        QCOMPARE(login.abrir(), Login::Abertura::Pronta);
        QVERIFY(!login.iniciarTimer());
        QVERIFY(login.nomeInicial().isEmpty() && login.senhaInicial().isEmpty());
    }

    void defaultPasswordComesFromTheSettings()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        // With no setting the default password is "123".
        QCOMPARE(senhaPadrao(), QStringLiteral("123"));
        // SenhaPadrao in Outras_Config overrides it; the seeded employee then takes "907" and
        // "123" stops working.
        gravarIni(QStringLiteral("Outras_Config"), QStringLiteral("SenhaPadrao"), QStringLiteral("907"));
        QCOMPARE(senhaPadrao(), QStringLiteral("907"));
        QVERIFY(inserirFuncionarioPadrao());
        QVERIFY(senhaAindaPadrao(1));
        QVERIFY(conferirSenhaFuncionario(1, QStringLiteral("907")));
        QVERIFY(!conferirSenhaFuncionario(1, QStringLiteral("123")));
        // A database without the hash column still logs in with its plain passwords.
        QVERIFY(funcaoExecutaQuery(QStringLiteral("ALTER TABLE FUNCIONARIOS DROP FUN_SENHA_HASH")));
        // Inserted after the drop, so this password exists only as plain text.
        const int velho = amb.inserirFuncionario(QStringLiteral("VELHO"), QStringLiteral("V1"));
        Login login;
        QCOMPARE(login.abrir(), Login::Abertura::Pronta);
        QCOMPARE(login.entrar(QStringLiteral("VELHO"), QStringLiteral("V2")), Login::Resultado::SenhaIncorreta);
        QCOMPARE(login.entrar(QStringLiteral("VELHO"), QStringLiteral("V1")), Login::Resultado::Entrou);
        QCOMPARE(programa().funcionarioCodigo, velho);
    }

    void missingTableIsCreatedAndTheProgramRestarts()
    {
        AmbienteTeste amb(AmbienteTeste::Banco::Vazio);
        PlataformaTeste& p = amb.plataforma;
        QVERIFY(amb.ok());
        int configuracoes = 0;
        // Counts openings of the connection settings; a missing table restarts instead of opening
        // them.
        ganchos().abrirConfigConexao = [&] { ++configuracoes; };
        {
            Login login;
            QCOMPARE(login.abrir(), Login::Abertura::Abandonar);
        }
        QCOMPARE(p.textos(), QStringList{QStringLiteral("O programa será reiniciado para criação da tabela de funcionários.")});
        QCOMPARE(m_encerrou, 1);
        QCOMPARE(configuracoes, 0);
        QString erro;
        QVERIFY2(conectarBanco(&erro), qPrintable(erro));
        QCOMPARE(colunaFuncionario(QStringLiteral("FUN_NOME"), 1), QStringLiteral("FUNCIONARIO PADRAO"));
        QVERIFY(senhaAindaPadrao(1));
        // The trigger numbers the next employee after the one seeded by hand.
        QVERIFY(funcaoExecutaQuery(QStringLiteral("INSERT INTO FUNCIONARIOS (FUN_NOME) VALUES (?)"), {QStringLiteral("X")}));
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT MAX(FUN_CODIGO) FROM FUNCIONARIOS")), QStringLiteral("2"));
        // The spare table's DDL uses WIN1252 with WIN_PTBR collation, which is how the lowercase
        // accented name below still matches.
        QVERIFY(sqlTabelaFuncionariosReserva().startsWith(QStringLiteral(
            "CREATE TABLE \"FUNCIONARIOS\" (\n\"FUN_CODIGO\" integer PRIMARY KEY,\n"
            "\"FUN_NOME\" varchar(100) character set WIN1252 collate WIN_PTBR,\n")));
        // The repaired table compares names as the normal one does: case and accents aside.
        {
            Login login;
            QCOMPARE(login.abrir(), Login::Abertura::Pronta);
            QCOMPARE(login.entrar(QStringLiteral("funcionário padrão"), senhaPadrao()), Login::Resultado::Entrou);
            QCOMPARE(programa().funcionarioCodigo, 1);
        }
        QVERIFY(sqlTabelaFuncionariosReserva().contains(QStringLiteral(
            "\"FUN_SALARIO\" decimal(15, 2),\n\"FUN_ADMISSAO\" date,")));
        QVERIFY(sqlTabelaFuncionariosReserva().contains(QStringLiteral("\"FUN_OBS\" blob sub_type 1,\n\"FUN_STATUS\" integer,")));
    }

    void unreadableTableShowsTheConnectionSettingsAndStops()
    {
        AmbienteTeste amb(AmbienteTeste::Banco::Vazio);
        PlataformaTeste& p = amb.plataforma;
        QVERIFY(amb.ok());
        int configuracoes = 0;
        ganchos().abrirConfigConexao = [&] { ++configuracoes; };
        // A table with the right name but none of the expected columns, so reading FUN_NOME fails.
        QVERIFY(funcaoExecutaQuery(QStringLiteral("CREATE TABLE FUNCIONARIOS (OUTRA INTEGER)")));
        Login login;
        QCOMPARE(login.abrir(), Login::Abertura::Abandonar);
        // An unreadable table neither restarts nor seeds; it opens the connection settings once.
        QCOMPARE(m_encerrou, 0);
        QCOMPARE(configuracoes, 1);
        QCOMPARE(p.mensagens.size(), 1);
        QCOMPARE(p.mensagens[0].icone, Icone::Erro);
        QCOMPARE(p.mensagens[0].legenda, QStringLiteral("Mensagem"));
        QVERIFY(p.mensagens[0].texto.startsWith(QStringLiteral(
            "#2307 - ANTEÇÃO: Seu banco de dados foi conectado. Porém não estamos conseguindo ler a tabela FUNCIONARIOS.")));
        QVERIFY(p.mensagens[0].texto.contains(QStringLiteral("Reveja suas configurações...\n\nDados técnicos do erro: \"")));
        // The database error text is appended, and it names the missing column.
        QVERIFY(p.mensagens[0].texto.contains(QStringLiteral("FUN_NOME")));
    }

    void enablingAutoLoginChecksThePasswordAndKeepsOnlyAToken()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        const int lia = amb.inserirFuncionario(QStringLiteral("LIA"), QStringLiteral("S3NHA"));
        // A wrong password and an unknown name are both refused, and neither writes Habilitado.
        QVERIFY(!habilitarAutoLogin(QStringLiteral("LIA"), QStringLiteral("ERRADA")));
        QVERIFY(!habilitarAutoLogin(QStringLiteral("NINGUEM"), QStringLiteral("S3NHA")));
        QVERIFY(ini(QStringLiteral("Auto_Login"), QStringLiteral("Habilitado")).isEmpty());
        QVERIFY(habilitarAutoLogin(QStringLiteral("LIA"), QStringLiteral("S3NHA")));

        // Nothing on disk gives the password away.
        QFile f(programa().arquivo(configLocal()));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString conteudo = QString::fromUtf8(f.readAll());
        QVERIFY(!conteudo.contains(QStringLiteral("S3NHA")));
        QCOMPARE(ini(QStringLiteral("Auto_Login"), QStringLiteral("Senha")), QStringLiteral("**"));
        QCOMPARE(ini(QStringLiteral("Auto_Login"), QStringLiteral("Funcionario")), QStringLiteral("LIA"));
        const QString token = ini(QStringLiteral("Auto_Login"), QStringLiteral("Token"));
        QCOMPARE(conferirTokenAutoLogin(token), lia);
        // section(QLatin1Char('.'), 1) keeps everything after the first dot, e.g. "a.b.c" gives
        // "b.c"; no stored configuration value contains it.
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT COUNT(*) FROM CONFIGURACOES WHERE VALOR CONTAINING ?"),
                     {token.section(QLatin1Char('.'), 1)}),
            QStringLiteral("0")); // the database keeps only a digest
    }

    void tokenLogsInByItself()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        const int lia = amb.inserirFuncionario(QStringLiteral("LIA"), QStringLiteral("S3NHA"));
        QVERIFY(habilitarAutoLogin(QStringLiteral("LIA"), QStringLiteral("S3NHA")));
        Login login;
        QCOMPARE(login.abrir(), Login::Abertura::Pronta);
        QVERIFY(login.iniciarTimer());
        QCOMPARE(login.nomeInicial(), QStringLiteral("LIA"));
        // The initial password field holds senhaAutoLoginSubstituta(), not the real password, and
        // entrar accepts it through the token.
        QCOMPARE(login.senhaInicial(), senhaAutoLoginSubstituta());
        QCOMPARE(login.entrar(login.nomeInicial(), login.senhaInicial()), Login::Resultado::Entrou);
        QCOMPARE(programa().funcionarioCodigo, lia);
    }

    void userSwitchFillsTheFieldsButDoesNotPressEntrar()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        amb.inserirFuncionario(QStringLiteral("LIA"), QStringLiteral("S3NHA"));
        QVERIFY(habilitarAutoLogin(QStringLiteral("LIA"), QStringLiteral("S3NHA")));
        Login troca(true);
        QCOMPARE(troca.abrir(), Login::Abertura::Pronta);
        QCOMPARE(troca.nomeInicial(), QStringLiteral("LIA"));
        // A user switch fills the name from the token but the timer does not press Entrar.
        QVERIFY(!troca.entrarPeloTimer());
    }

    void forgedTokenFailsAndSwitchesAutoLoginOff()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        amb.inserirFuncionario(QStringLiteral("LIA"), QStringLiteral("S3NHA"));
        QVERIFY(habilitarAutoLogin(QStringLiteral("LIA"), QStringLiteral("S3NHA")));
        const QString token = ini(QStringLiteral("Auto_Login"), QStringLiteral("Token"));
        // Replaces the token's last character with 'x' so it no longer verifies.
        gravarIni(QStringLiteral("Auto_Login"), QStringLiteral("Token"), token.left(token.size() - 1) + QLatin1Char('x'));
        Login login;
        QCOMPARE(login.abrir(), Login::Abertura::Pronta);
        // Refused as a wrong password, and auto login is switched off.
        QCOMPARE(login.entrar(login.nomeInicial(), login.senhaInicial()), Login::Resultado::SenhaIncorreta);
        QCOMPARE(ini(QStringLiteral("Auto_Login"), QStringLiteral("Habilitado")), QStringLiteral("nao"));
    }

    void tokenLogsInOnlyTheEmployeeItWasMadeFor()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        amb.inserirFuncionario(QStringLiteral("LIA"), QStringLiteral("S3NHA"));
        const int rui = amb.inserirFuncionario(QStringLiteral("RUI"), QStringLiteral("R"));
        QVERIFY(habilitarAutoLogin(QStringLiteral("LIA"), QStringLiteral("S3NHA")));
        // Changes only the name in the INI file; the token still belongs to the first employee, so
        // the second one cannot use it.
        gravarIni(QStringLiteral("Auto_Login"), QStringLiteral("Funcionario"), QStringLiteral("RUI"));
        Login login;
        QCOMPARE(login.abrir(), Login::Abertura::Pronta);
        QCOMPARE(login.entrar(QStringLiteral("RUI"), senhaAutoLoginSubstituta()), Login::Resultado::SenhaIncorreta);
        QVERIFY(programa().funcionarioCodigo != rui);
    }

    void switchingOffForgetsTheTokenOnBothSides()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        amb.inserirFuncionario(QStringLiteral("LIA"), QStringLiteral("S3NHA"));
        QVERIFY(habilitarAutoLogin(QStringLiteral("LIA"), QStringLiteral("S3NHA")));
        // A new token replaces the old.
        QVERIFY(habilitarAutoLogin(QStringLiteral("LIA"), QStringLiteral("S3NHA")));
        // One AutoLogin_ key after two enables, so the second replaced the first.
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT COUNT(*) FROM CONFIGURACOES WHERE CHAVE STARTING WITH 'AutoLogin_'")),
            QStringLiteral("1"));
        const QString ultimo = ini(QStringLiteral("Auto_Login"), QStringLiteral("Token"));
        // Writes "nao" and "**" to the INI file and drops the stored digest, so the last token
        // then yields 0.
        desabilitarAutoLogin();
        QCOMPARE(ini(QStringLiteral("Auto_Login"), QStringLiteral("Habilitado")), QStringLiteral("nao"));
        QCOMPARE(ini(QStringLiteral("Auto_Login"), QStringLiteral("Funcionario")), QStringLiteral("**"));
        QCOMPARE(ini(QStringLiteral("Auto_Login"), QStringLiteral("Senha")), QStringLiteral("**"));
        QCOMPARE(conferirTokenAutoLogin(ultimo), 0);
    }

    void changedPasswordEndsTheToken()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        const int lia = amb.inserirFuncionario(QStringLiteral("LIA"), QStringLiteral("S3NHA"));
        QVERIFY(habilitarAutoLogin(QStringLiteral("LIA"), QStringLiteral("S3NHA")));
        const QString atual = ini(QStringLiteral("Auto_Login"), QStringLiteral("Token"));
        // Saving the same password keeps the token; a different one invalidates it, and
        // conferirTokenAutoLogin returns 0.
        QVERIFY(gravarSenhaFuncionario(lia, QStringLiteral("S3NHA")));
        QCOMPARE(conferirTokenAutoLogin(atual), lia); // same password: nothing changes
        QVERIFY(gravarSenhaFuncionario(lia, QStringLiteral("OUTRA")));
        QCOMPARE(conferirTokenAutoLogin(atual), 0);
    }

    // An employee stored without any password (neither hash nor plain text) cannot log in, not
    // even with an empty password.
    void employeeWithoutAnyPasswordIsRefused()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        // Inserted with a null password; both columns are then set to NULL below.
        const int sem = amb.inserirFuncionario(QStringLiteral("SEM SENHA"), QString());
        QVERIFY(funcaoExecutaQuery(QStringLiteral("UPDATE FUNCIONARIOS SET FUN_SENHA = NULL, FUN_SENHA_HASH = NULL "
                                                  "WHERE FUN_CODIGO = ?"), {sem}));
        QVERIFY(!conferirSenhaFuncionario(sem, QString()));
        Login login(true);
        QCOMPARE(login.abrir(), Login::Abertura::Pronta);
        QCOMPARE(login.entrar(QStringLiteral("SEM SENHA"), QString()), Login::Resultado::SenhaIncorreta);
        QVERIFY(!login.logado());
    }

    void plainPasswordLeftInTheIniBecomesAToken()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        const int lia = amb.inserirFuncionario(QStringLiteral("LIA"), QStringLiteral("S3NHA"));
        gravarIni(QStringLiteral("Auto_Login"), QStringLiteral("Habilitado"), QStringLiteral("sim"));
        gravarIni(QStringLiteral("Auto_Login"), QStringLiteral("Funcionario"), QStringLiteral("LIA"));
        // A plain password left in the settings; abrir offers it as the initial password.
        gravarIni(QStringLiteral("Auto_Login"), QStringLiteral("Senha"), QStringLiteral("S3NHA"));
        Login login;
        QCOMPARE(login.abrir(), Login::Abertura::Pronta);
        QCOMPARE(login.senhaInicial(), QStringLiteral("S3NHA"));
        QCOMPARE(login.entrar(login.nomeInicial(), login.senhaInicial()), Login::Resultado::Entrou);
        // After the login the plain password is replaced by "**" and a token that verifies for
        // this employee.
        QCOMPARE(ini(QStringLiteral("Auto_Login"), QStringLiteral("Senha")), QStringLiteral("**"));
        QCOMPARE(conferirTokenAutoLogin(ini(QStringLiteral("Auto_Login"), QStringLiteral("Token"))), lia);
    }

    void restartScriptText()
    {
        AmbienteTeste amb(AmbienteTeste::Banco::Nenhum);
        // Builds batch text with CRLF line ends; the directory's forward slashes become
        // backslashes in the cd line.
        QCOMPARE(textoComandoReiniciar(QStringLiteral("Vantri_Video_Vizerido.exe"), QStringLiteral("C:/Locadora")),
            QStringLiteral("@echo off\r\n"
                           "taskkill /IM Vantri_Video_Vizerido.exe /F\r\n"
                           "taskkill /IM Vantri_Video_Vizerido.exe /F\r\n"
                           "taskkill /IM Vantri_Video_Vizerido.exe /F\r\n"
                           "taskkill /IM Vantri_Controle_Fin /F\r\n"
                           "cls\r\n"
                           "@echo on\r\n"
                           "\r\n"
                           "@echo off\r\n"
                           "taskkill /IM Vantri_Video_Vizerido.exe /F\r\n"
                           "cd C:\\Locadora\r\n"
                           "start Vantri_Video_Vizerido.exe\r\n"
                           "exit\r\n"));
    }
};

// No widgets here, so QTEST_GUILESS_MAIN runs with a QCoreApplication.
QTEST_GUILESS_MAIN(TstLogin)
#include "tst_login.moc"
