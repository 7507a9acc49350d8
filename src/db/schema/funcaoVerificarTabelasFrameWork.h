#pragma once
// Brings any database up to the program's tables at start-up: creates missing tables with their
// numbering objects and adds the columns later versions introduced. Nothing is dropped.
#include <QString>
#include <QStringList>

struct DefinicaoTabela;

// Answers whether the table exists; creates it when it does not.
bool funcaoTabelaExiste(const DefinicaoTabela& tabela);
void funcaoCriarTabela(const DefinicaoTabela& tabela);
void funcaoVerificarTabelasFrameWork();
void funcaoCorrigirBancoFramework();
// FILMES, GENEROS, PRECOS and LOCACOES.
void funcaoVerificarTabelasLocadora();
// The scratch tables of temp.db and the booklet store gerador_dados.db3 (SQLite).
bool funcaoVerificarTabelasTemporarias(const QString& conexao, QString* erro = nullptr);
bool funcaoVerificarTabelasGerador(const QString& conexao, QString* erro = nullptr);

// Statements of one creator, as they are sent (for tests and for --criar-banco's report).
QStringList comandosCriacao(const DefinicaoTabela& tabela);
// Names of what the last run created ("tabela CAIXA", "coluna FUNCIONARIOS.FUN_SENHA_HASH"...).
QStringList& objetosCriados();
