/*
 * Connects the generic registry search to the employee table. configuracaoFuncionarios fills a
 * ConfiguracaoPesquisa with the grid columns, permission names, code and date columns and message
 * texts. The constructor passes that, the employee search definition and
 * formBanco()->qFuncionarios to TformPesquisaRegistro. The base class then calls back into
 * abrirCadastro, bloqueioExclusao and excluir. The delete hooks hand the logged-in employee's code
 * (programa().funcionarioCodigo) to the registry functions together with the row's code. The
 * reports menu gets one entry, which prints the current search through relatorioDaPesquisa.
 */
#include "registries/gui/uModuloFuncionariosPesquisa.h"

#include "base/Programa.h"
#include "db/TformBanco.h"
#include "documents/gui/AbrirRelatorios.h"
#include "registries/Funcionarios.h"
#include "registries/gui/uModuloFuncionariosCadastro.h"
#include "widgets/DesligarFilhos.h"

#include <QMenu>

namespace {
// Settings read by TformPesquisaRegistro. Each grid pair is a column name and its caption, and
// this array's order becomes the grid's column order through setColunas.
ConfiguracaoPesquisa configuracaoFuncionarios()
{
    ConfiguracaoPesquisa c;
    c.nomeJanela = QStringLiteral("formModuloFuncionariosPesquisa");
    c.tituloTabela = QStringLiteral("Funcionário");
    // Only these: the password columns never reach the list.
    const char* colunas[][2] = {{"FUN_CODIGO", "Código"}, {"FUN_NOME", "Nome do Funcionário"}, {"FUN_SEXO", "Sexo"},
        {"FUN_CIVIL", "Estado Civil"}, {"FUN_DOC_FIN", "CPF"}, {"FUN_DOC_ID", "Identidade"},
        {"FUN_NASCIMENTO", "Dt. Nascimento"}, {"FUN_TELEFONE", "Telefone"}, {"FUN_FAX", "Fax"},
        {"FUN_CELULAR", "Celular"}, {"FUN_EMAIL", "E-mail / Login"}, {"FUN_CADASTRO", "Dt. Cadastro"},
        {"FUN_ALTERACAO", "Dt. Alteração"}, {"FUN_LOGADOURO", "Logradouro"}, {"FUN_NUMERO", "Número"},
        {"FUN_COMPLEMENTO", "Complemento"}, {"FUN_BAIRRO", "Bairro"}, {"FUN_CEP", "CEP"}, {"FUN_CIDADE", "Cidade"},
        {"FUN_ESTADO", "Estado"}, {"FUN_PAIS", "País"}, {"FUN_FUNCAO", "Função (na loja)"}, {"FUN_SALARIO", "Salário"},
        {"FUN_ADMISSAO", "Dt. Admissão"}, {"FUN_CARTEIRA", "Carteira de Trabalho"}, {"FUN_PIS", "Número do PIS"}};
    // Column names are plain ASCII and read as Latin-1; captions carry accents and are read as
    // UTF-8.
    for (const auto& col : colunas)
        c.grade << qMakePair(QString::fromLatin1(col[0]), QString::fromUtf8(col[1]));
    c.chaveConfig = QStringLiteral("formFuncionariosPesquisa");
    c.permissaoPesquisar = QStringLiteral("PesquisarFuncionarios");
    c.permissaoCadastrar = QStringLiteral("CadastrarFuncionarios");
    c.permissaoExcluir = QStringLiteral("ExcluirFuncionarios");
    c.colunaCodigo = QStringLiteral("FUN_CODIGO");
    c.colunaCadastro = QStringLiteral("FUN_CADASTRO");
    c.colunaAlteracao = QStringLiteral("FUN_ALTERACAO");
    c.erroPesquisar = QStringLiteral("Erro ao pesquisar funcionários.");
    // With this on, Enter on the grid goes to duploClique (pick or edit) instead of opening the
    // base class's PopMenu.
    c.enterNaGradeEscolhe = true;
    c.titulo = QStringLiteral(".:: Funcionários Pesquisa ::.");
    c.tituloPerguntaExcluir = QStringLiteral("Mensagem");
    c.perguntaExcluir = QStringLiteral("Tem certeza que deseja excluir este funcionario?");
    c.textoExcluido = QStringLiteral("Funcionario excluído com sucesso!");
    c.erroExcluir = QStringLiteral("Erro ao excluir funcionario.");
    return c;
}
} // namespace

// The base constructor binds the grid to qFuncionarios, so the menu entry can only be added after
// it has built PopRelatorios.
TformModuloFuncionariosPesquisa::TformModuloFuncionariosPesquisa(QWidget* pai)
    : TformPesquisaRegistro(definicaoPesquisaFuncionarios(), configuracaoFuncionarios(), formBanco()->qFuncionarios, pai)
{
    PopRelatorios->addAction(QStringLiteral("Lista Simplificada..."), this, &TformModuloFuncionariosPesquisa::ListaSimplificada);
}

// The flag is unused here: the base class has already put the current row into insert or edit
// state, and the dialog reads that row either way. exec blocks until the dialog closes; the base
// class then reopens the dataset.
void TformModuloFuncionariosPesquisa::abrirCadastro(bool)
{
    TformModuloFuncionariosCadastro janela(this);
    janela.exec();
}

// Maps the registry's answer onto the base contract. nullopt means the check itself failed and
// erro is filled. An empty string means nothing blocks, so Nenhum becomes QString() and Apagar
// goes on to its question. Any other reason becomes the warning text.
std::optional<QString> TformModuloFuncionariosPesquisa::bloqueioExclusao(int codigo, QString* erro)
{
    const auto m = bloqueioExclusaoFuncionario(codigo, programa().funcionarioCodigo, erro);
    if (!m)
        return std::nullopt;
    return *m == MotivoBloqueioFuncionario::Nenhum ? QString() : textoBloqueioFuncionario(*m);
}

// aviso is always filled from the reason, but the base class shows it only when the result is
// EmUso.
ResultadoExclusao TformModuloFuncionariosPesquisa::excluir(int codigo, QString* aviso, QString* erro)
{
    const ResultadoExclusaoFuncionario r = excluirFuncionario(codigo, programa().funcionarioCodigo, erro);
    *aviso = textoBloqueioFuncionario(r.motivo);
    return r.resultado;
}

// If loading every row fails or is stopped, relatorioDaPesquisa returns before the lambda runs and
// no report opens.
void TformModuloFuncionariosPesquisa::ListaSimplificada()
{
    relatorioDaPesquisa([this] { abrirRelatorioModulo(QStringLiteral("relatorios\\modulo\\FuncionariosLista.fr3"), this); });
}

// Runs before the base destructor, which closes qFuncionarios unless the window was opened as a
// pick (ModoPesquisa 1).
TformModuloFuncionariosPesquisa::~TformModuloFuncionariosPesquisa() { desligarFilhos(this); }
