#pragma once
// A fresh program folder in a temporary directory with a real embedded Firebird database.
#include <QString>
#include <QTemporaryDir>
#include <memory>

class TformBanco;
class TformBancoExclusivo;

class BancoTeste {
public:
    // vazio: create the database file only (no tables); otherwise the program's whole schema.
    explicit BancoTeste(bool vazio = false);
    ~BancoTeste();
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
    bool m_ok = false;
    QString m_erro;
    std::unique_ptr<TformBanco> m_banco;
    std::unique_ptr<TformBancoExclusivo> m_exclusivo;
};
