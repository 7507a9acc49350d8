#pragma once
// Client rules: the search (28 fields, 29 orderings, category), the record's computed values
// (credit limit, nickname, trade-name suggestion, professions), the duplicate document and
// same-name checks, saving under the group's lock, and the guarded delete.
#include "base/Dinheiro.h"
#include "db/ConsultaSql.h"
#include "db/ResultadoExclusao.h"
#include "registries/CondicaoPesquisa.h"
#include "registries/ConferenciaCadastro.h"

#include <QStringList>
#include <functional>
#include <optional>

class Transacao;

// ---- search
const DefinicaoPesquisa& definicaoPesquisaClientes();
const TabelaCadastro& tabelaCadastroClientes();
const QList<CampoPesquisa>& tabelaPesquisaClientes();   // the 28 items of ComboCampo, in order
// The 29 items of ComboOrdenar with their columns (the 28 fields plus "GRUPO").
const QList<QPair<QString, QString>>& ordenacoesClientes();
QString colunaOrdenacaoCliente(int indice);             // empty for no selection (-1)
FiltroTecla filtroTeclaCliente(int campo);
// The group code of a category item ("12 - VIP" -> 12); nothing for "TODAS AS CATEGORIAS".
std::optional<int> grupoDoItem(const QString& item);
QString itemCategoria(int codigo, const QString& nome); // "12 - VIP"

ConsultaSql consultaClientesPorNome();                  // the opening list
// A typed text in field `campo`, with the category (when given) and the ordering.
ConsultaSql consultaClientes(int campo, const QString& texto, std::optional<int> grupo, int ordenar, bool descendente);
// Only a category, ordered by name.
ConsultaSql consultaClientesDoGrupo(int grupo);
// "Exibir Todos": every client in the chosen ordering.
ConsultaSql consultaTodosClientes(int ordenar, bool descendente);
// The receivables list over the clients of a search: each client's balance still owed (only
// what is owed per instalment; settled instalments, interest included, add nothing; NULL
// received reads as 0) in RECEBER, empty when the client has no instalment. Pictures and
// memos are left out. With `campos` (the fields the template prints), only those columns are read,
// with the code always and the balance only when asked for: the list over every client of a
// large store costs what it prints. Unknown names are ignored.
ConsultaSql consultaClientesReceber(const ConsultaSql& pesquisa, const QStringList& campos = {});

// ---- record
// CLI_LIMITE = salary / 100 x percentage, to the cent; nothing when the setting is empty or not
// a number ("12,5" and "12.5" both read as 12.5).
std::optional<Dinheiro> limiteCredito(const Dinheiro& salario, const QString& percentual);
// CLI_APELIDO holds 50 characters: a copy of the 100-character name keeps the first 50.
QString apelidoDoNome(const QString& nome);
// The name without its legal-form marker at the end (LTDA-ME., S/A ...), trimmed.
QString sugestaoFantasia(const QString& nome);
const QStringList& profissoesClientes();                // 103 suggestions
const QStringList& estadosBrasil();                     // AC ... TO
// JPEG of the picture redrawn 200 px wide (height = H / (W / 200)); empty when it is not a picture.
QByteArray fotoParaGravar(const QByteArray& arquivo, QString* erro);

// Another client (not `codigoAtual`, 0 for a new one) has this document, stored with or without
// separators. Nothing on a database failure (*erro says why).
std::optional<bool> documentoDuplicado(const QString& documento, int codigoAtual, QString* erro = nullptr);
// What the save checks: the document (when not empty) is on another client and duplicates are
// not accepted. Nothing on a database failure.
std::optional<bool> documentoImpedeGravacao(const QString& documento, int codigoAtual, QString* erro = nullptr);
// Another client has exactly this name (under the column's collation). Nothing on a failure.
std::optional<bool> nomeExiste(const QString& nome, QString* erro = nullptr);

// The save: runs `gravar` (the shared query's post) in one transaction after locking the
// client's group row, so a group deleted meanwhile is noticed (the save then fails).
bool salvarCliente(const std::function<bool(QString*)>& gravar, std::optional<int> grupo, QString* erro);

// ---- delete
enum class MotivoBloqueio { Nenhum, Receber, Locacoes, Caixa };
struct ResultadoExclusaoCliente {
    ResultadoExclusao resultado = ResultadoExclusao::Erro;
    MotivoBloqueio motivo = MotivoBloqueio::Nenhum;
};
// Why the client cannot be deleted (receivables, rentals, cash entries); nothing on a failure.
std::optional<MotivoBloqueio> bloqueioExclusaoCliente(Transacao& t, int codigo, QString* erro);
std::optional<MotivoBloqueio> bloqueioExclusaoCliente(int codigo, QString* erro);
// Locks the client row, checks what names it and deletes, in one transaction.
ResultadoExclusaoCliente excluirCliente(int codigo, QString* erro);
// Writers of receivables and rentals lock their client first: travarLinha(t, "CLIENTES", code).
