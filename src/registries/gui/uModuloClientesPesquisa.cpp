/*
 * Specialises the shared registry search for clients over qClientes. configuracaoClientes gives
 * the grid columns, config key, permission names and code/date columns. The overrides supply the
 * queries, field suggestions, defaults for a new row, the record dialog and the delete checks and
 * texts. A category combo filled from qClientesGrupo narrows searches with and without text
 * through grupoEscolhido, and prepararAbertura opens the group query and refills it. The reports
 * menu gains three client lists. The receivables list uses its own dataset, created on first use
 * and closed after each preview.
 */
#include "registries/gui/uModuloClientesPesquisa.h"

#include "base/Programa.h"
#include "db/Dataset.h"
#include "db/TformBanco.h"
#include "db/funcaoQuery.h"
#include "documents/gui/AbrirRelatorios.h"
#include "platform/Plataforma.h"
#include "registries/Clientes.h"
#include "registries/ClientesGrupos.h"
#include "registries/gui/uModuloClientesCadastro.h"
#include "widgets/DesligarFilhos.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace {
ConfiguracaoPesquisa configuracaoClientes()
{
    ConfiguracaoPesquisa c;
    c.nomeJanela = QStringLiteral("formModuloClientesPesquisa");
    c.tituloTabela = QStringLiteral("Cliente");
    // Each entry is a column and its caption, and the grid keeps this order. Captions are read as
    // UTF-8 because they carry accents, as in "Código".
    const char* colunas[][2] = {{"CLI_CODIGO", "Código"}, {"CLI_NOME", "Nome / Razão Social"},
        {"CLI_APELIDO", "Apelido / Nome Fantasia"}, {"CLI_SEXO", "Sexo"}, {"CLI_CIVIL", "Estado Civil"},
        {"CLI_DOC_FIN", "CPF/CNPJ"}, {"CLI_DOC_ID", "ID/IE"}, {"CLI_NASCIMENTO", "Dt. Nascimento"},
        {"CLI_TELEFONE", "Telefone"}, {"CLI_FAX", "Fax"}, {"CLI_CELULAR", "Celular"}, {"CLI_EMAIL", "E-mail"},
        {"GRUPO_NOME", "Grupo Nome"}, {"CLI_CASA", "Tipo de Casa"}, {"CLI_PROFISSAO", "Profissão"},
        {"CLI_EMPRESA", "Empresa"}, {"CLI_SALARIO", "Salário"}, {"CLI_LIMITE", "Limite de Crédito"},
        {"CLI_CADASTRO", "Dt. Cadastro"}, {"CLI_ALTERACAO", "Dt. Alteração"}, {"CLI_LOGADOURO", "Logradouro"},
        {"CLI_NUMERO", "Número"}, {"CLI_COMPLEMENTO", "Complemento"}, {"CLI_BAIRRO", "Bairro"}, {"CLI_CEP", "CEP"},
        {"CLI_CIDADE", "Município"}, {"CLI_ESTADO", "Estado"}, {"CLI_PAIS", "País"}, {"CLI_PAI", "Nome do pai"},
        {"CLI_MAE", "Nome da mãe"}, {"CLI_CONJUGUE", "Conjugue"}};
    for (const auto& col : colunas)
        c.grade << qMakePair(QString::fromLatin1(col[0]), QString::fromUtf8(col[1]));
    c.chaveConfig = QStringLiteral("formClientesPesquisa");
    c.permissaoPesquisar = QStringLiteral("PesquisarClientes");
    c.permissaoCadastrar = QStringLiteral("CadastrarClientes");
    c.permissaoExcluir = QStringLiteral("ExcluirClientes");
    c.colunaCodigo = QStringLiteral("CLI_CODIGO");
    c.colunaCadastro = QStringLiteral("CLI_CADASTRO");
    c.colunaAlteracao = QStringLiteral("CLI_ALTERACAO");
    c.erroPesquisar = QStringLiteral("Erro ao pesquisar clientes.");
    return c;
}

// Nenhum yields an empty string, which excluir passes on as an empty aviso.
QString textoBloqueioCliente(MotivoBloqueio m)
{
    switch (m) {
    case MotivoBloqueio::Receber:
        return QStringLiteral("Não é possível excluir porque existem contas a receber relacionadas!");
    case MotivoBloqueio::Locacoes:
        return QStringLiteral("Não é possível excluir porque existem locações relacionadas!");
    case MotivoBloqueio::Caixa:
        return QStringLiteral("Não é possível excluir porque existem lançamentos no caixa relacionados!");
    case MotivoBloqueio::Nenhum:
        break;
    }
    return {};
}
} // namespace

TformModuloClientesPesquisa::TformModuloClientesPesquisa(QWidget* pai)
    : TformPesquisaRegistro(definicaoPesquisaClientes(), configuracaoClientes(), formBanco()->qClientes, pai)
{
    clientes_grupos = new QComboBox(this);
    clientes_grupos->setObjectName(QStringLiteral("clientes_grupos"));
    // Item 0 is the all-categories entry, and preencherCategorias rebuilds it the same way.
    clientes_grupos->addItem(QStringLiteral("TODAS AS CATEGORIAS"));
    adicionarFiltro(QStringLiteral("Na seguinte categoria:"), clientes_grupos);
    connect(clientes_grupos, &QComboBox::activated, this, [this] {
        // Choosing a category filters at once.
        TextoPesquisa->clear();
        Pesquisar();
    });
    PopRelatorios->addAction(QStringLiteral("Lista Simplificada..."), this, &TformModuloClientesPesquisa::ListaSimplificada);
    PopRelatorios->addAction(QStringLiteral("Lista Simplificada com Endereços..."), this,
        &TformModuloClientesPesquisa::ListaSimplificadaEndereco);
    PopRelatorios->addAction(QStringLiteral("Lista de Contas a Receber..."), this, &TformModuloClientesPesquisa::ListaContasReceber);
    // These two entries are added hidden.
    PopRelatorios->addAction(QStringLiteral("Lista Detalhada..."))->setVisible(false);
    PopRelatorios->addAction(QStringLiteral("Ficha Completa.."))->setVisible(false);
}

QString TformModuloClientesPesquisa::titulo() const
{
    // This gives ".:: <nomeExibicao> :: <TituloTabelaPlural> -> Pesquisa ::.".
    return QStringLiteral(".:: ") + programa().nomeExibicao + QStringLiteral(" :: ") + TituloTabelaPlural
        + QStringLiteral(" -> Pesquisa ::.");
}

void TformModuloClientesPesquisa::prepararAbertura()
{
    // The shared qClientesGrupo is reopened in name order before the combo is filled from it.
    Dataset* grupos = formBanco()->qClientesGrupo;
    const ConsultaSql g = consultaGruposPorNome();
    grupos->setSql(g.sql, g.parametros);
    grupos->abrir();
    preencherCategorias();
}

void TformModuloClientesPesquisa::preencherCategorias()
{
    Dataset* grupos = formBanco()->qClientesGrupo;
    // Clearing and re-adding item 0 keeps the indices fixed: 0 means all categories, and 1 to n
    // are the groups in query order.
    clientes_grupos->clear();
    clientes_grupos->addItem(QStringLiteral("TODAS AS CATEGORIAS"));
    for (int i = 0; i < grupos->quantidade(); ++i)
        clientes_grupos->addItem(itemCategoria(grupos->valor(i, QStringLiteral("CLI_GRUPO_ID")).toInt(),
            grupos->valor(i, QStringLiteral("CLI_GRUPO_NOME")).toString()));
    clientes_grupos->setCurrentIndex(0);
    // The shared dataset is put back on its first row after being read by index.
    grupos->primeiro();
}

std::optional<int> TformModuloClientesPesquisa::grupoEscolhido() const
{
    // Index 0 means no filter. Any other item goes through grupoDoItem on the shown text, which
    // can still yield nullopt.
    return clientes_grupos->currentIndex() > 0 ? grupoDoItem(clientes_grupos->currentText()) : std::nullopt;
}

ConsultaSql TformModuloClientesPesquisa::consultaComTexto(int campo, const QString& texto, int ordenar, bool descendente) const
{
    // The chosen category is added to every text search.
    return consultaClientes(campo, texto, grupoEscolhido(), ordenar, descendente);
}

std::optional<ConsultaSql> TformModuloClientesPesquisa::consultaSemTexto() const
{
    // Without text, only a chosen category produces a query. nullopt leaves the choice to the
    // base.
    if (const std::optional<int> g = grupoEscolhido())
        return consultaClientesDoGrupo(*g);
    return std::nullopt;
}

QStringList TformModuloClientesPesquisa::sugestoesDoCampo(const QString& campo) const
{
    // Fields are matched on their upper-case caption. Only these two fields have fixed choices;
    // any other gets none.
    if (campo == QStringLiteral("ESTADO CIVIL"))
        return {QStringLiteral("SOLTEIRO(A)"), QStringLiteral("CASADO(A)"), QStringLiteral("SEPARADO(A)"),
            QStringLiteral("DIVORCIADO(A)"), QStringLiteral("VIÚVO(A)"), QStringLiteral("OUTRO")};
    if (campo == QStringLiteral("TIPO DE CASA"))
        return {QStringLiteral("PRÓPRIA"), QStringLiteral("ALUGADA"), QStringLiteral("REPÚBLICA"), QStringLiteral("PARENTES")};
    return {};
}

void TformModuloClientesPesquisa::valoresNovoRegistro()
{
    // A new client starts with nationality BRASILEIRA; every other column is left to the base.
    m_dados->setValor(QStringLiteral("CLI_NACIONALIDADE"), QStringLiteral("BRASILEIRA"));
}

void TformModuloClientesPesquisa::abrirCadastro(bool novo)
{
    // The modal dialog edits the qClientes row the base has put into insert or edit state.
    TformModuloClientesCadastro janela(TituloTabela, this);
    if (novo)
        janela.bntSalvarNovo->setVisible(ModoPesquisa == 0);
    janela.exec();
}

std::optional<QString> TformModuloClientesPesquisa::bloqueioExclusao(int codigo, QString* erro)
{
    // nullopt from the check passes straight through; otherwise the reason's message is returned,
    // which is empty for Nenhum.
    const std::optional<MotivoBloqueio> m = bloqueioExclusaoCliente(codigo, erro);
    if (!m)
        return std::nullopt;
    return textoBloqueioCliente(*m);
}

ResultadoExclusao TformModuloClientesPesquisa::excluir(int codigo, QString* aviso, QString* erro)
{
    const ResultadoExclusaoCliente r = excluirCliente(codigo, erro);
    *aviso = textoBloqueioCliente(r.motivo);
    return r.resultado;
}

QString TformModuloClientesPesquisa::perguntaExcluir() const
{
    // With TituloTabela "Cliente" this reads "Tem certeza que deseja excluir este Cliente?".
    return QStringLiteral("Tem certeza que deseja excluir este ") + TituloTabela + QLatin1Char('?');
}

QString TformModuloClientesPesquisa::textoExcluido() const { return TituloTabela + QStringLiteral(" excluído com sucesso!"); }

QString TformModuloClientesPesquisa::erroExcluir() const { return QStringLiteral("Erro ao excluir ") + TituloTabela + QLatin1Char('.'); }

void TformModuloClientesPesquisa::ListaSimplificada()
{
    // The two simple lists differ only in their template, and both open through
    // relatorioDaPesquisa.
    relatorioDaPesquisa([this] { abrirRelatorioModulo(QStringLiteral("relatorios\\modulo\\ClientesLista.fr3"), this); });
}

void TformModuloClientesPesquisa::ListaSimplificadaEndereco()
{
    relatorioDaPesquisa([this] { abrirRelatorioModulo(QStringLiteral("relatorios\\modulo\\ClientesListaEndereco.fr3"), this); });
}

void TformModuloClientesPesquisa::ListaContasReceber()
{
    // The dataset is created once on the search's connection, read-only and parented to this
    // window.
    if (!m_receber) {
        m_receber = new Dataset(QStringLiteral("fastClientesReceber"), m_dados->conexao(), this);
        m_receber->setSomenteLeitura(true);
    }
    const QString modelo = QStringLiteral("relatorios\\modulo\\ClientesReceber.fr3");
    // Its own query over the whole search: the rows on screen are not read again.
    const ConsultaSql c = consultaClientesReceber(consultaDaPesquisa(),
        camposDoModelo(modelo, QStringLiteral("fastClientesReceber")));
    m_receber->setSql(c.sql, c.parametros);
    // If opening fails, the technical error is shown and no preview opens.
    if (!m_receber->abrir()) {
        mensagem(Icone::Erro, legenda(), textoErroTecnico(QStringLiteral("Erro ao gerar o relatório."), m_receber->ultimoErro(), true));
        return;
    }
    // The preview gets the dataset under the same name used to pick the template's fields.
    abrirRelatorioModulo(modelo, this, QStringLiteral("fastClientesReceber"), m_receber);
    // A list over every client holds a lot of memory: give it back once the preview is closed.
    m_receber->fechar();
}

TformModuloClientesPesquisa::~TformModuloClientesPesquisa()
{
    // This runs before the base destructors, while the child widgets still exist.
    desligarFilhos(this);
}
