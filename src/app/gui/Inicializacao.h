#pragma once
// The start-up sequence run once the main window is shown: connect, bring the schema up to date,
// look at the cash register, open the shared data, log in, fill the main window.
#include <QObject>

class TformInicial;

class Inicializacao : public QObject {
    Q_OBJECT
public:
    explicit Inicializacao(TformInicial* janela);
    // The whole sequence; false when the program must end (no connection, no login).
    bool executar();
    bool conectou() const { return m_conectou; }
    qint64 duracaoMs() const { return m_duracaoMs; }

private:
    bool conectarEAtualizar();
    TformInicial* m_janela;
    bool m_conectou = false;
    qint64 m_duracaoMs = 0;
};
