#pragma once
// Rules of the login window without widgets: reading (and repairing) the employees, filling
// the fields for an automatic login, and what "Entrar" decides, with its messages.
#include <QString>
#include <QStringList>


QString textoConviteSuporte();   // the sentence inviting the user to write to support
QString legendaLogin();          // ".:: <name> <file version> - Login ::."
// Shown in the password field when the installation's token stands in for the password.
inline QString senhaAutoLoginSubstituta() { return QStringLiteral("**"); }

class Login {
public:
    explicit Login(bool desabilitarAutoLogin = false);

    enum class Abertura {
        Pronta,     // names read; fields possibly filled for an automatic login
        Abandonar,  // repaired and restarting, or unreadable: the start-up stops here
    };
    Abertura abrir();

    const QStringList& nomes() const { return m_nomes; }
    // Filled by abrir() for an automatic login.
    QString nomeInicial() const { return m_nomeInicial; }
    QString senhaInicial() const { return m_senhaInicial; }
    bool iniciarTimer() const { return m_iniciarTimer; }
    // The timer fired: should "Entrar" be pressed?
    bool entrarPeloTimer() const { return !m_desabilitarAutoLogin; }

    enum class Resultado { Entrou, NomeNaoEncontrado, SenhaIncorreta, Bloqueado, Erro };
    Resultado entrar(const QString& nome, const QString& senha);
    bool logado() const { return m_logado; }
    bool desabilitarAutoLogin() const { return m_desabilitarAutoLogin; }

    static void mensagemCancelar();
    static void mensagemNaoLogado();

private:
    void prepararAutoLogin();
    void registrarAcesso(const QString& nome);

    bool m_desabilitarAutoLogin;
    bool m_logado = false;
    QStringList m_nomes;
    QString m_nomeInicial, m_senhaInicial;
    bool m_iniciarTimer = false;
    QString m_token;           // this installation's automatic-login token, when in use
    QString m_senhaAntigaIni;  // a plain password older versions left in config-local.ini
};
