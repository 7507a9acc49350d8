/*
 * Keeps the single list of permission actions that guarded operations and the permission editor
 * share, and derives everything else from it: the name list, lookup by name, group captions, the
 * ready-made profiles and the linked boxes. Every function reads the same function-local static
 * list, so names, order and pointers agree everywhere. A profile is assembled from fixed name
 * arrays (or from the whole list) and then passed through aplicarVinculosPermissao, so callers
 * always receive a set with its links already expanded.
 */
#include "security/AcoesPermissao.h"

namespace {
// Names are plain ASCII and read as Latin-1, while captions carry accents such as "À" and "ç" and
// must be decoded as UTF-8.
AcaoPermissao a(const char* nome, const char* legenda, GrupoPermissao g)
{
    return AcaoPermissao{QString::fromLatin1(nome), QString::fromUtf8(legenda), g};
}
} // namespace

const QList<AcaoPermissao>& acoesPermissao()
{
    using G = GrupoPermissao;
    // Built once on the first call and kept until the program ends, so the returned reference and
    // the pointers handed out by acaoPermissao stay valid. The order of entries is the order the
    // editor shows them in and the order nomesAcoesPermissao returns.
    static const QList<AcaoPermissao> lista{
        a("CadastrarClientes", "Cadastrar Clientes", G::Cadastros),
        a("CadastrarFonecedores", "Cadastrar Fornecedores", G::Cadastros),
        a("CadastrarFuncionarios", "Cadastrar Funcionarios", G::Cadastros),
        a("CadastrarGruposDeClientes", "Cadastrar Grupos de Clientes", G::Cadastros),
        a("ModificarDadosDaEmpresa", "Modificar Dados da Empresa", G::Cadastros),
        a("AdicionarEditarValoresNoCaixa", "Adicionar/Editar  Valores no Caixa", G::Cadastros),
        a("AdicionarEditarValoresDoContasReceber", "Adicionar/Editar Valores do Contas À Receber", G::Cadastros),
        a("AdicionarEditarValoresDoContasPagar", "Adicionar/Editar Valores das Contas À Pagar", G::Cadastros),
        a("RealizarRecebimentoEmContasReceber", "Realizar Recebimento em Contas À Receber", G::Cadastros),
        a("RealizarPagamentoDasContasPagar", "Realizar Pagamento das Contas À Pagar", G::Cadastros),
        a("AbriroCaixa", "Abrir o Caixa", G::Cadastros),
        a("FecharoCaixa", "Fechar o Caixa", G::Cadastros),
        a("PesquisarClientes", "Pesquisar Clientes", G::Pesquisas),
        a("PesquisarFornecedores", "Pesquisar Fornecedores", G::Pesquisas),
        a("PesquisarFuncionarios", "Pesquisar Funcionarios", G::Pesquisas),
        a("PesquisarGruposDeClientes", "Pesquisar Grupo de Clientes", G::Pesquisas),
        a("ConsultarLivroDoCaixa", "Consultar Livro do Caixa", G::Pesquisas),
        a("ConsultarContasReceber", "Consultar Contas À Receber", G::Pesquisas),
        a("ConsultarPagamentosDeFuncionarios", "Consultar Pagamentos de Funcionarios", G::Pesquisas),
        a("ConsultarContasPagar", "Consultar Contas À Pagar", G::Pesquisas),
        a("ConsultarCaixaControle", "Consultar Caixa Aberto", G::Pesquisas),
        a("ConsultarCaixaControleHistorico", "Consultar Histórico de Caixa", G::Pesquisas),
        a("ExcluirFornecedores", "Excluir Fornecedores", G::Exclusoes),
        a("ExcluirFuncionarios", "Excluir Funcionarios", G::Exclusoes),
        a("ExcluirGruposDeClientes", "Excluir Grupos de Clientes", G::Exclusoes),
        a("ExcluirContasReceber", "Excluir Contas À Receber", G::Exclusoes),
        a("ExcluirContasPagar", "Excluir Contas À Pagar", G::Exclusoes),
        a("RealizarPagamentoParaFuncionarios", "Realizar Pagamento para Funcionarios", G::Exclusoes),
        a("RealizarBackupDoBancoDeDados", "Realizar Backup do Banco de Dados", G::Exclusoes),
        a("RestaurarBackupDoBancoDeDados", "Restaurar Backup do Banco de Dados", G::Exclusoes),
        a("AcessarAsConfiguracoesDoSistema", "Acessar as Configurações do Sistema", G::Exclusoes),
        a("ApagarMovimentacoesDoCaixa", "Apagar Movimentações do Caixa", G::Exclusoes),
        a("ExcluirClientes", "Excluir Clientes", G::Exclusoes),
        a("AcessoTotalAoSistema", "Controle Total do Sistema (Inclusive acessar esta janela?)", G::Nenhum),
        // Without these in the editor only the master employee could ever rent a film.
        a("RealizarLocacoes", "Realizar Locações", G::Locadora),
        a("RealizarDevolucoes", "Realizar Devoluções", G::Locadora),
        a("PesquisarLocacoes", "Pesquisar Locações", G::Locadora),
        a("CancelarLocacoes", "Cancelar Locações", G::Locadora),
        a("RealizarReservas", "Fazer Reservas", G::Locadora),
        a("CancelarReservas", "Cancelar Reservas", G::Locadora),
        a("ProrrogarReservas", "Prorrogar Reservas", G::Locadora),
        a("PesquisarFilmes", "Pesquisar Filmes", G::Locadora),
        a("CadastrarFilmes", "Cadastrar Filmes", G::Locadora),
        a("ExcluirFilmes", "Excluir Filmes", G::Locadora),
        a("PesquisarGeneros", "Pesquisar Gêneros", G::Locadora),
        a("CadastrarGeneros", "Cadastrar Gêneros", G::Locadora),
        a("ExcluirGeneros", "Excluir Gêneros", G::Locadora),
        a("PesquisarPrecos", "Pesquisar Preços", G::Locadora),
        a("CadastrarPrecos", "Cadastrar Preços", G::Locadora),
        a("ExcluirPrecos", "Excluir Preços", G::Locadora),
    };
    return lista;
}

// Names follow the list's order and have no duplicates, so the result can also serve as the "every
// box" set.
QStringList nomesAcoesPermissao()
{
    QStringList r;
    for (const AcaoPermissao& acao : acoesPermissao())
        r << acao.nome;
    return r;
}

// Linear, case-sensitive exact match against the stored name. Returns null for an unknown name, so
// callers must check before dereferencing.
const AcaoPermissao* acaoPermissao(const QString& nome)
{
    for (const AcaoPermissao& acao : acoesPermissao())
        if (acao.nome == nome)
            return &acao;
    return nullptr;
}

// Nenhum, and any value not listed, yields an empty caption, so AcessoTotalAoSistema gets no group
// heading.
QString legendaGrupoPermissao(GrupoPermissao grupo)
{
    switch (grupo) {
    case GrupoPermissao::Cadastros: return QStringLiteral("Cadastros/Edições/Modificações");
    case GrupoPermissao::Pesquisas: return QStringLiteral("Pesquisas/Consultas/Visualizações");
    case GrupoPermissao::Exclusoes: return QStringLiteral("Exclusões/Estornos/Edições Importantes");
    case GrupoPermissao::Locadora: return QStringLiteral("Locadora");
    case GrupoPermissao::Nenhum: break;
    }
    return {};
}

// Takes the set by value and returns the expanded copy, leaving the caller's set untouched.
QSet<QString> aplicarVinculosPermissao(QSet<QString> marcadas)
{
    // Full access replaces whatever was ticked with every action, itself included.
    // {"AcessoTotalAoSistema"} therefore becomes all names from the list.
    if (marcadas.contains(acaoAcessoTotal())) {
        const QStringList todas = nomesAcoesPermissao();
        return QSet<QString>(todas.begin(), todas.end());
    }
    // Example: {"FecharoCaixa"} becomes {"FecharoCaixa", "ConsultarCaixaControle"}. A set that
    // already holds the viewing action is unchanged.
    if (marcadas.contains(QStringLiteral("AbriroCaixa")) || marcadas.contains(QStringLiteral("FecharoCaixa")))
        marcadas.insert(QStringLiteral("ConsultarCaixaControle"));
    return marcadas;
}

QSet<QString> perfilPermissoes(PerfilPermissao perfil)
{
    // What a clerk needs at the counter to rent and take films back.
    static const char* const balcao[] = {"RealizarLocacoes", "RealizarDevolucoes", "PesquisarLocacoes",
        "RealizarReservas", "PesquisarFilmes", "PesquisarGeneros", "PesquisarPrecos"};
    // Each array is merged with balcao below, and a QSet drops any name the two share.
    static const char* const funcionario[] = {"PesquisarClientes", "PesquisarFornecedores",
        "PesquisarGruposDeClientes", "ConsultarContasReceber", "CadastrarClientes",
        "RealizarRecebimentoEmContasReceber"};
    static const char* const supervisor[] = {"PesquisarClientes", "PesquisarFornecedores", "PesquisarFuncionarios",
        "PesquisarGruposDeClientes", "ConsultarLivroDoCaixa", "ConsultarContasReceber", "ConsultarContasPagar",
        "ConsultarPagamentosDeFuncionarios", "CadastrarClientes", "CadastrarFonecedores",
        "CadastrarGruposDeClientes", "RealizarRecebimentoEmContasReceber", "ExcluirContasReceber",
        "ApagarMovimentacoesDoCaixa", "RealizarBackupDoBancoDeDados", "RestaurarBackupDoBancoDeDados",
        "AbriroCaixa"};
    QSet<QString> r;
    // The generic lambda binds each array by reference, so the range-for sees its real length
    // rather than a decayed pointer.
    auto junta = [&r](const auto& lista) {
        for (const char* nome : lista)
            r.insert(QString::fromLatin1(nome));
    };
    switch (perfil) {
    case PerfilPermissao::Funcionario:
        junta(funcionario);
        junta(balcao);
        break;
    case PerfilPermissao::Supervisor:
        junta(supervisor);
        junta(balcao);
        break;
    // Everything except restoring backups, system settings and full access. AbriroCaixa stays in,
    // and its link target ConsultarCaixaControle is already present.
    case PerfilPermissao::Gerente:
        for (const QString& nome : nomesAcoesPermissao())
            r.insert(nome);
        r.remove(QStringLiteral("RestaurarBackupDoBancoDeDados"));
        r.remove(QStringLiteral("AcessarAsConfiguracoesDoSistema"));
        r.remove(acaoAcessoTotal());
        break;
    // Only the single full-access name is inserted. The call below expands it into every action.
    case PerfilPermissao::Administrador:
        r.insert(acaoAcessoTotal());
        break;
    }
    // Links run last, so the Supervisor's AbriroCaixa also brings ConsultarCaixaControle.
    return aplicarVinculosPermissao(r);
}
