#pragma once
// Supplier rules: the search (17 fields and orderings over FORNECEDORES), the record's table for
// the document and name checks, and the delete that refuses a supplier still named by payables or
// cash book entries.
#include "db/ConsultaSql.h"
#include "db/ResultadoExclusao.h"
#include "registries/ConferenciaCadastro.h"
#include "registries/CondicaoPesquisa.h"

#include <optional>

class Transacao;

// ---- search
const DefinicaoPesquisa& definicaoPesquisaFornecedores();
ConsultaSql consultaFornecedoresPorNome();   // the opening list
ConsultaSql consultaFornecedores(int campo, const QString& texto, int ordenar, bool descendente);
ConsultaSql consultaTodosFornecedores(int ordenar, bool descendente);

// ---- record
const TabelaCadastro& tabelaCadastroFornecedores();
// FOR_APELIDO when "Sempre a mesma razão social?" copies the name.
QString apelidoFornecedor(const QString& nome);

// ---- delete
enum class BloqueioFornecedor { Nenhum, Pagar, Caixa };
struct ResultadoExclusaoFornecedor {
    ResultadoExclusao resultado = ResultadoExclusao::Erro;
    BloqueioFornecedor motivo = BloqueioFornecedor::Nenhum;
};
QString textoBloqueioFornecedor(BloqueioFornecedor m);
// Why the supplier cannot be deleted (payables, then cash book entries); nothing on a failure.
std::optional<BloqueioFornecedor> bloqueioExclusaoFornecedor(Transacao& t, int codigo, QString* erro);
std::optional<BloqueioFornecedor> bloqueioExclusaoFornecedor(int codigo, QString* erro);
// Locks the supplier row, checks payables and cash entries and deletes, in one transaction.
ResultadoExclusaoFornecedor excluirFornecedor(int codigo, QString* erro, const QString& conexao = {});
// Writers of payables and cash entries that name a supplier lock it first:
// travarLinha(t, "FORNECEDORES", code).
