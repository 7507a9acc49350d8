/*
 * Gives a case a program folder in a temporary directory holding a newly created Firebird
 * database, and on request the data holders over it. The constructor points the program state at
 * that folder and clears cached structures before the database is made. criarHolders must come
 * after that. The destructor undoes it all: holders first, then connections and cached structures.
 */
#include "support/BancoTeste.h"

#include "base/Programa.h"
#include "base/funcaoConfigINI.h"
#include "db/Conexao.h"
#include "db/CriarBanco.h"
#include "db/Dataset.h"
#include "db/TformBanco.h"
#include "db/TformBancoExclusivo.h"
#include "db/funcaoQuery.h"
#include "db/schema/funcaoVerificarTabelasFrameWork.h"

#include <QSqlQuery>

BancoTeste::BancoTeste(bool vazio)
{
    programaReiniciar(m_dir.path());
    datasetEsquecerEstruturas();
    // On failure m_ok stays false, m_erro holds the reason and objetosCriados() is left as it was.
    if (!prepararBancoNovo(arquivoBanco(), vazio, &m_erro))
        return;
    objetosCriados().clear();
    m_ok = true;
}

BancoTeste::~BancoTeste()
{
    // The exclusive holder is built over the main one (m_banco.get()), so it is released first,
    // and both go before the connections close.
    m_exclusivo.reset();
    m_banco.reset();
    fecharConexoes();
    datasetEsquecerEstruturas();
}

QString BancoTeste::arquivoBanco() const { return m_dir.filePath(QStringLiteral("TESTE.FDB")); }

TformBanco* BancoTeste::criarHolders()
{
    m_banco = std::make_unique<TformBanco>();
    // The holder reconfigures the connection from config-local.ini; reconnect to the same file.
    conectarBanco(&m_erro);
    m_exclusivo = std::make_unique<TformBancoExclusivo>(m_banco.get());
    m_exclusivo->abrirTodos(&m_erro);
    return m_banco.get();
}

int BancoTeste::inserirFuncionario(const QString& nome, const QString& senha, int status)
{
    const int codigo = funcaoProximoCodigo(QStringLiteral("GEN_FUNCIONARIOS_ID"));
    QSqlQuery q(banco());
    q.prepare(QStringLiteral("INSERT INTO FUNCIONARIOS (FUN_CODIGO, FUN_NOME, FUN_SENHA, FUN_STATUS) VALUES (?, ?, ?, ?)"));
    q.addBindValue(codigo);
    q.addBindValue(nome);
    q.addBindValue(senha);
    q.addBindValue(status);
    // The code comes from the generator before the insert; a failed insert returns -1 instead of
    // it.
    return q.exec() ? codigo : -1;
}

void BancoTeste::logar(int codigo, const QString& nome)
{
    programa().funcionarioCodigo = codigo;
    programa().funcionarioNome = nome;
}
