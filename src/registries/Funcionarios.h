#pragma once
// Employee rules: the search (24 fields and orderings), what a save checks (name, password, the
// e-mail that lets a changed password be recovered), the save itself (unique name, the password's
// hash written with the row, automatic logins ended by a new password) and the guarded delete.
#include "db/ConsultaSql.h"
#include "db/ResultadoExclusao.h"
#include "registries/CondicaoPesquisa.h"

#include <functional>
#include <optional>

class Dataset;

// ---- search
const DefinicaoPesquisa& definicaoPesquisaFuncionarios();
const QList<CampoPesquisa>& tabelaPesquisaFuncionarios();  // the 24 items of ComboCampo, in order
ConsultaSql consultaFuncionarios(int campo, const QString& texto, int ordenar, bool descendente);

// ---- record
// What the save refuses first, in the order the dialog asks.
enum class FalhaFuncionario { Nenhuma, Nome, Senha, Email };
struct FichaFuncionario {
    int codigo = 0;              // 0: a new employee
    QString nome;
    QString senhaDigitada;       // empty: keep the stored password
    bool temSenhaGuardada = false;
    bool senhaGuardadaPadrao = false;
    QString email;
};
// emailDeTodos: the e-mail rule holds for every employee (save and start the next one), not only
// for employee 1. senhaPadrao: the installation's default password.
FalhaFuncionario validarFuncionario(const FichaFuncionario& f, bool emailDeTodos, const QString& senhaPadrao);

// The stored password of an existing employee as the dialog needs it (never its value).
struct SituacaoSenha {
    bool guardada = false;       // a hash or a plain text is stored
    bool padrao = false;         // it is the default password
};
std::optional<SituacaoSenha> situacaoSenhaFuncionario(int codigo, const QString& senhaPadrao, QString* erro = nullptr);

// Puts the typed password into the row about to be posted: its hash in FUN_SENHA_HASH and FUN_SENHA
// emptied, so both land in the row's own statement. An empty text leaves the stored one alone.
bool senhaNoRegistro(Dataset& funcionarios, const QString& digitada, QString* erro);

enum class ResultadoGravacaoFuncionario { Gravado, NomeDuplicado, Erro };
// In one transaction: refuses a name another employee has (under the column's collation, so case
// and accents do not tell two names apart), runs `gravar` (the shared query's post) and, when an
// existing employee's password changed, ends his automatic logins.
ResultadoGravacaoFuncionario salvarFuncionario(int codigo, const QString& nome, const QString& senhaDigitada,
    const std::function<bool(QString*)>& gravar, QString* erro);

// ---- delete
enum class MotivoBloqueioFuncionario {
    Nenhum, Master, Logado, Receber, Caixa, Pagamentos, ControleCaixa, Locacoes, Pagar
};
struct ResultadoExclusaoFuncionario {
    ResultadoExclusao resultado = ResultadoExclusao::Erro;
    MotivoBloqueioFuncionario motivo = MotivoBloqueioFuncionario::Nenhum;
};
// Why the employee cannot go; nothing on a database failure.
std::optional<MotivoBloqueioFuncionario> bloqueioExclusaoFuncionario(int codigo, int logado, QString* erro);
// Locks the employee's row, checks every table that points to him and deletes him with his
// permission rows, in one transaction. `logado`: the employee using the program.
ResultadoExclusaoFuncionario excluirFuncionario(int codigo, int logado, QString* erro);
QString textoBloqueioFuncionario(MotivoBloqueioFuncionario m);
