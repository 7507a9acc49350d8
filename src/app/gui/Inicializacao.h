#pragma once
// The start-up sequence run once the main window is shown: connect, bring the schema up to date,
// look at the cash register, open the shared data, log in, fill the main window.
#include <QObject>
#include <functional>

class TformInicial;

class Inicializacao : public QObject {
    Q_OBJECT
public:
    explicit Inicializacao(TformInicial* janela);
    // The whole sequence; false when the program must end (no connection, no login).
    bool executar();
    bool conectou() const { return m_conectou; }
    qint64 duracaoMs() const { return m_duracaoMs; }

    // The login window, shown modally; true when an employee logged in. Until the login window
    // is plugged in, employee 1 is logged in.
    static std::function<bool()> fazerLogin;
    // "Troca de Usuário...": the login window with automatic login switched off.
    static std::function<bool()> trocarUsuario;
    // The connection settings window, shown before the program ends on a failed connection.
    static std::function<void()> abrirConfigConexao;

    static bool logarFuncionarioMestre();

private:
    bool conectarEAtualizar();
    TformInicial* m_janela;
    bool m_conectou = false;
    qint64 m_duracaoMs = 0;
};
