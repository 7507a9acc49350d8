/*
 * Sets up the generic registry search TformPesquisaRegistro for suppliers over qFornecedores.
 * configuracaoFornecedores supplies the grid columns, permission names, config key, code and date
 * columns, and the messages. The overrides open the supplier record dialog, turn a supplier delete
 * block into message text, and run the delete. A menu entry prints the supplier list from the
 * current search result.
 */
#include "registries/gui/uModuloFornecedoresPesquisa.h"

#include "db/Dataset.h"
#include "db/TformBanco.h"
#include "documents/gui/AbrirRelatorios.h"
#include "registries/Fornecedores.h"
#include "registries/gui/uModuloFornecedoresCadastro.h"
#include "widgets/DesligarFilhos.h"

#include <QMenu>

namespace {
ConfiguracaoPesquisa configuracaoFornecedores()
{
    ConfiguracaoPesquisa c;
    c.nomeJanela = QStringLiteral("formModuloFornecedoresPesquisa");
    c.tituloTabela = QStringLiteral("Fornecedor");
    // Each pair is a column name and its grid header, in grid order; headers are read as UTF-8
    // because they contain accents.
    const char* colunas[][2] = {{"FOR_CODIGO", "Código"}, {"FOR_NOME", "Razão Social / Nome"},
        {"FOR_APELIDO", "Nome Fantasia / Apelido"}, {"FOR_DOC_FIN", "CNPJ/CPF"}, {"FOR_DOC_ID", "IE/ID"},
        {"FOR_TELEFONE", "Telefone"}, {"FOR_FAX", "Fax/outros"}, {"FOR_CELULAR", "Celular"}, {"FOR_EMAIL", "Email"},
        {"FOR_CADASTRO", "Dt. Cadastro"}, {"FOR_ALTERACAO", "Dt. Alteração"}, {"FOR_LOGADOURO", "Logradouro"},
        {"FOR_NUMERO", "Número"}, {"FOR_COMPLEMENTO", "Complemento"}, {"FOR_BAIRRO", "Bairro"}, {"FOR_CEP", "CEP"},
        {"FOR_CIDADE", "Cidade"}, {"FOR_ESTADO", "Estado"}, {"FOR_PAIS", "País"}};
    for (const auto& col : colunas)
        c.grade << qMakePair(QString::fromLatin1(col[0]), QString::fromUtf8(col[1]));
    c.chaveConfig = QStringLiteral("formFornecedoresPesquisa");
    c.permissaoPesquisar = QStringLiteral("PesquisarFornecedores");
    c.permissaoCadastrar = QStringLiteral("CadastrarFonecedores"); // the stored action's spelling
    c.permissaoExcluir = QStringLiteral("ExcluirFornecedores");
    c.colunaCodigo = QStringLiteral("FOR_CODIGO");
    c.colunaCadastro = QStringLiteral("FOR_CADASTRO");
    c.colunaAlteracao = QStringLiteral("FOR_ALTERACAO");
    c.erroPesquisar = QStringLiteral("Erro ao pesquisar fornecedores.");
    c.titulo = QStringLiteral(".:: Fornecedores - Pesquisa ::.");
    c.perguntaExcluir = QStringLiteral("Tem certeza que deseja excluir este fornecedor?");
    c.textoExcluido = QStringLiteral("Fornecedor excluído com sucesso!");
    c.erroExcluir = QStringLiteral("Erro ao excluir fornecedor.");
    return c;
}
} // namespace

TformModuloFornecedoresPesquisa::TformModuloFornecedoresPesquisa(QWidget* pai)
    : TformPesquisaRegistro(definicaoPesquisaFornecedores(), configuracaoFornecedores(), formBanco()->qFornecedores, pai)
{
    // The report is added to the inherited PopRelatorios menu, next to any entries the base
    // already puts there.
    PopRelatorios->addAction(QStringLiteral("Lista Simplificada..."), this, &TformModuloFornecedoresPesquisa::ListaSimplificada);
}

// The novo flag is not used: the record dialog takes insert or edit state from qFornecedores
// itself. exec() runs the dialog modally, and it is destroyed when this method returns.
void TformModuloFornecedoresPesquisa::abrirCadastro(bool)
{
    TformModuloFornecedoresCadastro janela(this);
    janela.exec();
}

std::optional<QString> TformModuloFornecedoresPesquisa::bloqueioExclusao(int codigo, QString* erro)
{
    // No BloqueioFornecedor means nothing blocks the delete, which is reported as nullopt. A block
    // is turned into its message text.
    const std::optional<BloqueioFornecedor> m = bloqueioExclusaoFornecedor(codigo, erro);
    if (!m)
        return std::nullopt;
    return textoBloqueioFornecedor(*m);
}

ResultadoExclusao TformModuloFornecedoresPesquisa::excluir(int codigo, QString* aviso, QString* erro)
{
    // aviso is always written, with the text for r.motivo, so callers must pass a valid pointer;
    // the result is returned unchanged.
    const ResultadoExclusaoFornecedor r = excluirFornecedor(codigo, erro);
    *aviso = textoBloqueioFornecedor(r.motivo);
    return r.resultado;
}

void TformModuloFornecedoresPesquisa::ListaSimplificada()
{
    // The list prints qFornecedores as the search left it: its rows, in its order.
    relatorioDaPesquisa([this] { abrirRelatorioModulo(QStringLiteral("relatorios\\modulo\\FornecedoresLista.fr3"), this); });
}

TformModuloFornecedoresPesquisa::~TformModuloFornecedoresPesquisa()
{
    desligarFilhos(this);
}
