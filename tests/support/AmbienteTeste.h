#pragma once
// One test case's whole world, undone when it ends: a program folder in a temporary directory,
// a real embedded Firebird database copied from one prepared once per test program, the
// program-wide state, hooks and caches back to a new start, and the scripted platform stand-in.
// Every Qt warning fails the case unless the case declares it with QTest::ignoreMessage.
#include "support/PlataformaTeste.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

class TformBanco;
class TformBancoExclusivo;

class AmbienteTeste {
public:
    enum class Banco {
        Completo, // every table of the program
        Vazio,    // the database file without tables
        Nenhum,   // only the program folder: no database, no connection
    };
    explicit AmbienteTeste(Banco banco = Banco::Completo);
    ~AmbienteTeste();
    AmbienteTeste(const AmbienteTeste&) = delete;
    AmbienteTeste& operator=(const AmbienteTeste&) = delete;

    bool ok() const { return m_ok; }
    QString erro() const { return m_erro; }
    QString pasta() const { return m_dir.path(); }
    QString arquivoBanco() const;

    // Creates the data holders (main and video store) over the open connections.
    TformBanco* criarHolders();
    TformBancoExclusivo* exclusivo() const { return m_exclusivo.get(); }
    TformBanco* holder() const { return m_banco.get(); }
    // Inserts an employee and returns its code.
    int inserirFuncionario(const QString& nome, const QString& senha = QStringLiteral("123"), int status = 1);
    void logar(int codigo, const QString& nome = QString());

private:
    QTemporaryDir m_dir;

public:
    PlataformaTeste plataforma; // installed for the case; the previous one comes back after it

private:
    bool m_ok = false;
    QString m_erro;
    std::unique_ptr<TformBanco> m_banco;
    std::unique_ptr<TformBancoExclusivo> m_exclusivo;
};

// Every Qt warning from here to the end of the current test function fails it (once per
// function, however often it is called). Test programs without an AmbienteTeste call it in init().
void falharEmAvisos();
