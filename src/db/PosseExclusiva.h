#pragma once
// Proof that no other program has a database file open. The Firebird engine (embedded, or a
// server on this computer) keeps an flock on every database file it has open; taking that lock
// ourselves without waiting fails while anyone else holds it. Held, it also keeps any program
// from opening the file until it is released.
#include <QString>

class PosseExclusiva {
public:
    enum class Situacao { Livre, EmUso, NaoExiste, Falhou };
    PosseExclusiva() = default;
    ~PosseExclusiva() { soltar(); }
    PosseExclusiva(const PosseExclusiva&) = delete;
    PosseExclusiva& operator=(const PosseExclusiva&) = delete;

    // Livre: the lock is ours until soltar(). *erro gets the system's text on Falhou.
    Situacao tomar(const QString& arquivo, QString* erro = nullptr);
    void soltar();

private:
    int m_fd = -1;
};

// The sentence a refused restore shows when another program has the database open.
QString textoBancoEmUso();
