/*
 * Describes the supplier search as data for the shared search code, names the supplier table for
 * the duplicate checks, and guards the supplier delete. The guard checks payables, then cash
 * entries, in the caller's transaction. excluirFornecedor passes it to excluirSeLivre, so the
 * check and the delete share one transaction, and it records which reason blocked the delete.
 */
#include "registries/Fornecedores.h"

#include "db/Transacao.h"

const DefinicaoPesquisa& definicaoPesquisaFornecedores()
{
    // This is built once on the first call; every later call returns the same definition.
    static const DefinicaoPesquisa d = [] {
        using T = TipoCondicao;
        DefinicaoPesquisa r;
        r.tabela = QStringLiteral("FORNECEDORES");
        r.colunaNome = QStringLiteral("FOR_NOME");
        r.campos = {
            campoPesquisa("CÓDIGO", "FOR_CODIGO", T::Inteiro),
            campoPesquisa("RAZÃO SOCIAL/NOME", "FOR_NOME", T::Contem),
            campoPesquisa("FANTASIA/APELIDO", "FOR_APELIDO", T::Contem),
            campoPesquisa("CNPJ/CPF", "FOR_DOC_FIN", T::Documento),
            campoPesquisa("IE/ID", "FOR_DOC_ID", T::Exato),
            campoPesquisa("TELEFONE", "FOR_TELEFONE", T::Exato),
            campoPesquisa("FAX", "FOR_FAX", T::Exato),
            campoPesquisa("CELULAR", "FOR_CELULAR", T::Exato),
            campoPesquisa("E-MAIL", "FOR_EMAIL", T::Contem),
            campoPesquisa("DT. CADASTRO", "FOR_CADASTRO", T::Data),
            campoPesquisa("DT. ALTERAÇÃO", "FOR_ALTERACAO", T::Data),
            campoPesquisa("LOGRADOURO", "FOR_LOGADOURO", T::Contem),
            campoPesquisa("BAIRRO", "FOR_BAIRRO", T::Contem),
            campoPesquisa("CEP", "FOR_CEP", T::Exato),
            campoPesquisa("CIDADE", "FOR_CIDADE", T::Contem),
            campoPesquisa("ESTADO", "FOR_ESTADO", T::Contem),
            campoPesquisa("PAÍS", "FOR_PAIS", T::Contem),
        };
        // Index 1, RAZÃO SOCIAL/NOME, is the field selected when the window opens.
        r.campoPadrao = 1;
        for (const CampoPesquisa& c : r.campos)
            r.ordenacoes << qMakePair(c.legenda, c.coluna);
        r.ordenacaoPadrao = 0; // CÓDIGO: a search is never in the server's whim of an order
        r.colunasDigitos = QStringList{QStringLiteral("FOR_CODIGO"), QStringLiteral("FOR_DOC_FIN"), QStringLiteral("FOR_TELEFONE"),
            QStringLiteral("FOR_FAX"), QStringLiteral("FOR_CELULAR"), QStringLiteral("FOR_CEP")};
        // The client search spells it LOGADOURO; settings chosen with that spelling still work.
        r.nomesAntigos = {qMakePair(QStringLiteral("LOGADOURO"), QStringLiteral("LOGRADOURO"))};
        return r;
    }();
    return d;
}

ConsultaSql consultaFornecedoresPorNome() { return consultaInicialPesquisa(definicaoPesquisaFornecedores()); }

ConsultaSql consultaFornecedores(int campo, const QString& texto, int ordenar, bool descendente)
{
    return consultaPesquisaRegistro(definicaoPesquisaFornecedores(), campo, texto, ordenar, descendente);
}

ConsultaSql consultaTodosFornecedores(int ordenar, bool descendente)
{
    return consultaTodosRegistros(definicaoPesquisaFornecedores(), ordenar, descendente);
}

const TabelaCadastro& tabelaCadastroFornecedores()
{
    static const TabelaCadastro t{QStringLiteral("FORNECEDORES"), QStringLiteral("FOR_CODIGO"), QStringLiteral("FOR_NOME"),
        QStringLiteral("FOR_DOC_FIN")};
    return t;
}

// Example: a 120-character name keeps, after trimming, only its first 100 characters.
QString apelidoFornecedor(const QString& nome) { return nome.trimmed().left(100); }

QString textoBloqueioFornecedor(BloqueioFornecedor m)
{
    switch (m) {
    case BloqueioFornecedor::Pagar:
        return QStringLiteral("Não é possível excluir porque existem contas a pagar relacionadas!");
    case BloqueioFornecedor::Caixa:
        return QStringLiteral("Não é possível excluir porque existem lançamentos no caixa relacionados!");
    case BloqueioFornecedor::Nenhum:
        break;
    }
    // Nenhum, or any value outside the cases, gives an empty text.
    return {};
}

std::optional<BloqueioFornecedor> bloqueioExclusaoFornecedor(Transacao& t, int codigo, QString* erro)
{
    const auto pagar = existeLinha(t.db(), QStringLiteral("SELECT FIRST 1 1 FROM PAGAR WHERE PAG_FORNECEDOR = ?"), {codigo}, erro);
    if (!pagar)
        return std::nullopt;
    // Payables are checked first. A supplier with both payables and cash entries reports Pagar,
    // and the cash query is not run.
    if (*pagar)
        return BloqueioFornecedor::Pagar;
    const auto caixa = existeLinha(t.db(), QStringLiteral("SELECT FIRST 1 1 FROM CAIXA WHERE CAIXA_FORNECEDOR = ?"), {codigo}, erro);
    if (!caixa)
        return std::nullopt;
    return *caixa ? BloqueioFornecedor::Caixa : BloqueioFornecedor::Nenhum;
}

std::optional<BloqueioFornecedor> bloqueioExclusaoFornecedor(int codigo, QString* erro)
{
    std::optional<BloqueioFornecedor> m;
    // m is only set when the check ran. Returning has_value() reports a failed check to
    // emTransacao as a failure, so the caller gets nothing.
    emTransacao([&](Transacao& t, QString* e) { return (m = bloqueioExclusaoFornecedor(t, codigo, e)).has_value(); }, erro);
    return m;
}

ResultadoExclusaoFornecedor excluirFornecedor(int codigo, QString* erro, const QString& conexao)
{
    ResultadoExclusaoFornecedor r;
    r.resultado = excluirSeLivre(QStringLiteral("FORNECEDORES"), codigo,
        [&](Transacao& t, QString* e) -> std::optional<bool> {
            const auto m = bloqueioExclusaoFornecedor(t, codigo, e);
            if (!m)
                return std::nullopt;
            // r is captured by reference so the reason outlives the callback. When the check
            // fails, motivo stays Nenhum.
            r.motivo = *m;
            // true tells excluirSeLivre that the supplier is in use and must not be deleted.
            return *m != BloqueioFornecedor::Nenhum;
        },
        erro, conexao);
    return r;
}
