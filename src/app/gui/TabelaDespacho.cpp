/*
 * Builds the dispatcher's table as a list of EntradaDespacho values, in the order the menus and
 * their items appear. Each item comes from entrada(menu, name, caption), separators from
 * separador(menu), and further calls chained on the entry add a shortcut, a log text, a permission
 * list with a Legenda level, a register or client/supplier requirement, a refresh after running,
 * hidden state and the opener, which receives the Despachante. Before the list is built, any
 * client, supplier or employee picker hook that is still empty is given the search dialogs. Report
 * entries get a ready-made opener from relLoc or relMod instead of a lambda.
 */
#include "app/gui/TabelaDespacho.h"

#include "app/gui/AberturasComuns.h"
#include "app/gui/Despachante.h"
#include "app/gui/uModuloAuditoria.h"
#include "app/gui/uModuloBackup.h"
#include "app/gui/uModuloConfig.h"
#include "app/gui/uModuloConfigBanco.h"
#include "base/EnderecoFabricante.h"
#include "booklets/gui/AbrirGerador.h"
#include "db/Dataset.h"
#include "db/TformBanco.h"
#include "finance/ReceberLista.h"
#include "finance/gui/AbrirCaixa.h"
#include "finance/gui/AbrirFuncionariosPagar.h"
#include "finance/gui/AbrirPagar.h"
#include "finance/gui/AbrirReceber.h"
#include "finance/gui/AbrirReceberLista.h"
#include "finance/gui/uModuloCaixaSaldo.h"
#include "help/funcaoEnderecoFabricante.h"
#include "help/gui/uModuloAjuda.h"
#include "help/gui/uModuloAtualizoes.h"
#include "help/gui/uModuloContato.h"
#include "help/gui/uModuloSobre.h"
#include "platform/Ganchos.h"
#include "platform/Plataforma.h"
#include "security/gui/funcaoAbrirPermissoes.h"
#include "store/gui/AbrirFilmes.h"
#include "store/gui/AbrirLocacao.h"
#include "store/gui/AbrirReservas.h"
#include "registries/gui/AbrirClientes.h"
#include "registries/gui/AbrirFornecedores.h"
#include "registries/gui/AbrirImportarLista.h"
#include "registries/gui/AbrirFuncionarios.h"

// One line per entry, in menu order. A line without .abre(...) is a module that is not part of
// the program yet: it shows disabled until its opener is plugged in here ("PLUG" marks the place)
// or with Despachante::definirAbertura.
QList<EntradaDespacho> tabelaDespacho()
{
    using L = Legenda;
    // Top-menu captions. Each entry's first argument puts it under one of them, and separators use
    // the same captions, so a menu is the run of entries that share a caption.
    const char* cad = "Cadastros";
    const char* loc = "Locação/Devolução";
    const char* fin = "Controle Financeiro";
    const char* rel = "Relatórios";
    const char* fer = "Ferramentas";
    const char* aju = "Ajuda?";
    // q pairs a dataset name with its SQL text, both read as Latin-1. For example, q("qPrecos",
    // "SELECT * FROM PRECOS ORDER BY PRE_NOME") gives the pair a report opener receives for its
    // dataset qPrecos.
    const auto q = [](const char* d, const char* sql) { return QPair<QString, QString>(QString::fromLatin1(d), QString::fromLatin1(sql)); };
    // relLoc and relMod differ only in the Relatorios kind they pass to relatorio. Each turns a
    // template path and its dataset pairs into what .abre accepts.
    const auto relLoc = [](const char* m, QList<QPair<QString, QString>> ds) { return relatorio(Relatorios::Locadora, QString::fromLatin1(m), ds); };
    const auto relMod = [](const char* m, QList<QPair<QString, QString>> ds) { return relatorio(Relatorios::Modulo, QString::fromLatin1(m), ds); };
    // s converts from UTF-8, while q and the report paths use Latin-1, so only plain ASCII should
    // go through those two.
    const auto s = [](const char* t) { return QString::fromUtf8(t); };
    // Every "pick a client (supplier) first" entry picks in its search, unless a test scripted it.
    if (!ganchos().escolherCliente)
        ganchos().escolherCliente = [](QWidget* pai) { return ::escolherCliente(pai); };
    if (!ganchos().escolherFornecedor)
        ganchos().escolherFornecedor = [](QWidget* pai) { return ::escolherFornecedor(pai); };
    // The employee picker has a different shape: it returns the pick's result and hands back the
    // code and name through the two pointers.
    if (!ganchos().escolherFuncionario)
        ganchos().escolherFuncionario = [](QWidget* pai, int* codigo, QString* nome) {
            return escolherFuncionarioPesquisa(pai, codigo, nome);
        };

    // The order of this list is the menu order. montarMenu in the main window creates each top
    // menu at the first entry carrying its caption and adds the items in sequence.
    return {
        entrada(cad, "MenuFilmes", "Filmes...").atalho(QKeySequence(QStringLiteral("Ctrl+F2")))
            .abre([](Despachante& d) { abrirFilmesPesquisa(d.janela()); }),
        entrada(cad, "MenuClientes", "Clientes...").atalho(QKeySequence(QStringLiteral("Ctrl+F3")))
            .registra(s("#Eu vou chamar o formulário de clientes padrão do framework"))
            .abre([](Despachante& d) { abrirClientesPesquisa(d.janela()); }),
        entrada(cad, "MenuFornecedores", "Fornecedores...").atalho(QKeySequence(QStringLiteral("Ctrl+F4")))
            .registra(s("#Eu vou chamar o formulário de FORNECEDORES padrão do framework"))
            .abre([](Despachante& d) { abrirFornecedoresPesquisa(d.janela()); }),
        entrada(cad, "MenuFuncionarios", "Funcionários...")
            .registra(s("#Eu vou chamar o formulário de FUNCIONARIOS padrão do framework"))
            .abre([](Despachante& d) { abrirFuncionariosPesquisa(d.janela()); }),
        separador(cad),
        entrada(cad, "MenuGeneros", "Gêneros...").abre([](Despachante& d) { abrirGeneros(d.janela()); }),
        entrada(cad, "MenuPrecos", "Preços...").abre([](Despachante& d) { abrirPrecos(d.janela()); }),
        entrada(cad, "MenuGrupodeClientes", "Grupo de Clientes...")
            .registra(s("#Eu vou chamar o formulário de GRUPO DE CLIENTES padrão do framework"))
            .abre([](Despachante& d) { abrirClientesGrupos(d.janela()); }),
        // The editor's flow checks AcessoTotalAoSistema, picks the employee and refuses code 1.
        entrada(cad, "MenuPermissesdeFuncionarios", "Permissões...")
            .abre([](Despachante& d) { abrirPermissoes(d.janela()); }),
        separador(cad),
        entrada(cad, "MenuEmpresa", "Empresa...")
            .registra(s("#Eu vou chamar o formulário de EMPRESA padrão do framework"))
            .permissao({QStringLiteral("ModificarDadosDaEmpresa")}, L::A)
            .atualiza(Depois::StatusECaption)
            .abre([](Despachante& d) { abrirEmpresa(d.janela()); }),
        separador(cad),
        entrada(cad, "MenuSair", "Sair").abre([](Despachante& d) { if (d.fechar) d.fechar(); }),

        entrada(loc, "MenuLocacao", "Locação...").atalho(QKeySequence(Qt::Key_F2))
            .permissao({QStringLiteral("RealizarLocacoes")}, L::C).comCaixa().escolhe(Escolha::Cliente)
            .abre([](Despachante& d) {
                // Reads the client code from CLI_CODIGO in the current row of
                // formBanco()->qClientes. When the form does not exist or the dataset is empty,
                // the entry opens nothing and shows no message.
                if (formBanco() && !formBanco()->qClientes->vazio())
                    abrirLocacao(d.janela(), formBanco()->qClientes->valor(QStringLiteral("CLI_CODIGO")).toInt());
            }),
        entrada(loc, "MenuDevolucao", "Devolução...").atalho(QKeySequence(Qt::Key_F3))
            .permissao({QStringLiteral("RealizarDevolucoes")}, L::C).comCaixa().escolhe(Escolha::Cliente)
            .abre([](Despachante& d) {
                // Same guard and the same client code as Locação, for the return window.
                if (formBanco() && !formBanco()->qClientes->vazio())
                    abrirDevolucao(d.janela(), formBanco()->qClientes->valor(QStringLiteral("CLI_CODIGO")).toInt());
            }),
        separador(loc),
        entrada(loc, "MenuConsultarLocacoes", "Consultar Locações...").atalho(QKeySequence(Qt::Key_F4))
            .permissao({QStringLiteral("PesquisarLocacoes")}, L::C).comCaixa()
            .abre([](Despachante& d) {
                // The callback captures the dispatcher by reference and runs MenuLocacao by name,
                // as the menu would. d must therefore still exist whenever the search window calls
                // back.
                abrirLocacaoPesquisar(d.janela(), [&d] { d.executar(QStringLiteral("MenuLocacao")); });
            }),
        entrada(loc, "MenuCancelarLocacao", "Cancelar Locação...").atalho(QKeySequence(Qt::Key_F5))
            .permissao({QStringLiteral("CancelarLocacoes")}, L::C).comCaixa().escolhe(Escolha::Cliente)
            .abre([](Despachante& d) {
                // Same guard as Locação: with no form or an empty qClientes, nothing opens.
                if (formBanco() && !formBanco()->qClientes->vazio())
                    abrirLocacaoCancelar(d.janela(), formBanco()->qClientes->valor(QStringLiteral("CLI_CODIGO")).toInt());
            }),
        entrada(loc, "MenuLocacoesAtraso", "Locações em Atraso...")
            .permissao({QStringLiteral("PesquisarLocacoes")}, L::C)
            .abre([](Despachante& d) { abrirLocacoesAtraso(d.janela()); }),
        entrada(loc, "MenuReservas", "Reservas...")
            .permissao({QStringLiteral("PesquisarLocacoes")}, L::C)
            .abre([](Despachante& d) { abrirReservas(d.janela()); }),

        entrada(fin, "MenuControleCaixa", "Controle de Caixa...")
            .permissao({QStringLiteral("ConsultarCaixaControle")}, L::A)
            .abre([](Despachante& d) { abrirJanelaCaixaControle(d.janela()); }),
        separador(fin),
        entrada(fin, "MenuCaixa", "Livro do Caixa...")
            .permissao({QStringLiteral("ConsultarLivroDoCaixa")}, L::A)
            .abre([](Despachante& d) { abrirJanelaCaixaLivro(d.janela()); }),
        entrada(fin, "MenuHistoricoCaixa", "Histórico do Caixa...")
            .permissao({QStringLiteral("ConsultarCaixaControleHistorico")}, L::A)
            .abre([](Despachante& d) { abrirJanelaCaixaHistorico(d.janela()); }),
        entrada(fin, "MenuSaldoCaixa", "Saldo em Caixa...").escondida()
            .registra(s("#Eu vou chamar o formulário de EMPRESA padrão do framework"))
            .permissao({QStringLiteral("ConsultarLivroDoCaixa")}, L::A)
            .abre([](Despachante& d) { abrirCaixaSaldo(d.janela()); }),
        separador(fin),
        entrada(fin, "MenuReceber", "Contas a Receber...")
            .permissao({QStringLiteral("ConsultarContasReceber")}, L::A)
            .abre([](Despachante& d) { abrirJanelaReceber(d.janela()); }),
        entrada(fin, "ContasaReceberporCliente", "Contas a Receber por Cliente...")
            .comCaixa().escolhe(Escolha::Cliente)
            .abre([](Despachante& d) {
                // Same client guard; this entry declares no permission and relies only on the
                // register and the client pick.
                if (formBanco() && !formBanco()->qClientes->vazio())
                    abrirReceberCliente(d.janela(), formBanco()->qClientes->valor(QStringLiteral("CLI_CODIGO")).toInt());
            }),
        entrada(fin, "MenuPagar", "Contas a Pagar...")
            .permissao({QStringLiteral("ConsultarContasPagar")}, L::A)
            .abre([](Despachante& d) { abrirJanelaPagar(d.janela()); }),
        entrada(fin, "ContasaPagarporFornecedor", "Contas a Pagar por Fornecedor...")
            .comCaixa().escolhe(Escolha::Fornecedor)
            .abre([](Despachante& d) {
                // Supplier form of the guard: the code comes from FOR_CODIGO of qFornecedores, and
                // an empty supplier dataset opens nothing.
                if (formBanco() && !formBanco()->qFornecedores->vazio())
                    abrirPagarFornecedor(d.janela(), formBanco()->qFornecedores->valor(QStringLiteral("FOR_CODIGO")).toInt());
            }),
        entrada(fin, "MenuBalancoReceberPagar", "Balanço Receber/Pagar...")
            .permissao({QStringLiteral("ConsultarContasReceber"), QStringLiteral("ConsultarContasPagar")}, L::A2)
            .abre([](Despachante& d) { abrirBalancoReceberPagar(d.janela()); }),
        separador(fin),
        // Paying moves money: the register must be open before the form does.
        entrada(fin, "MenuPagarFuncionarios", "Pagar Funcionários...")
            .permissao({QStringLiteral("RealizarPagamentoParaFuncionarios")}, L::B).comCaixa()
            .abre([](Despachante& d) { abrirFuncionariosPagar(d.janela()); }),
        entrada(fin, "MenuConsultarPagamentos", "Consultar Pagamentos")
            .permissao({QStringLiteral("ConsultarPagamentosDeFuncionarios")}, L::B)
            .abre([](Despachante& d) { abrirFuncionariosPagamentos(d.janela()); }),
        entrada(fin, "MenuGeradorFinanceiro", "Gerador Financeiro...")
            .abre([](Despachante& d) { abrirGeradorFinanceiro(d.janela()); }),

        entrada(rel, "RelFilmes", "Filmes...").aviso(L::C).abre(relLoc("relatorios\\FilmesLista.fr3",
            {q("qGeneros", "SELECT * FROM GENEROS ORDER BY GEN_NOME"), q("qPrecos", "SELECT * FROM PRECOS ORDER BY PRE_NOME"),
                q("qFilmes", "SELECT * FROM FILMES ORDER BY FILME_CODIGO")})),
        entrada(rel, "RelLocacoes", "Locações...").aviso(L::C).abre(relLoc("relatorios\\LocacoesLista.fr3",
            {q("qClientes", "SELECT * FROM CLIENTES"), q("qFilmes", "SELECT * FROM FILMES"),
                q("qLocacoes", "SELECT * FROM LOCACOES ORDER BY LOC_CODIGO DESC")})),
        separador(rel),
        entrada(rel, "RelClientes", "Clientes...").permissao({QStringLiteral("PesquisarClientes")}, L::B).aviso(L::B)
            .abre(relMod("relatorios\\modulo\\ClientesLista.fr3",
                {q("qClientesGrupo", "SELECT * FROM CLIENTES_GRUPO ORDER BY CLI_GRUPO_ID"),
                    q("qClientes", "SELECT * FROM CLIENTES ORDER BY CLI_CODIGO")})),
        entrada(rel, "RelFornecedores", "Fornecedores...").permissao({QStringLiteral("PesquisarFornecedores")}, L::B).aviso(L::B)
            .abre(relMod("relatorios\\modulo\\FornecedoresLista.fr3",
                {q("qFornecedores", "SELECT * FROM FORNECEDORES ORDER BY FOR_CODIGO")})),
        entrada(rel, "RelFuncionarios", "Funcionários...").permissao({QStringLiteral("PesquisarFuncionarios")}, L::B).aviso(L::B)
            .abre(relMod("relatorios\\modulo\\FuncionariosLista.fr3",
                {q("qFuncionarios", "SELECT * FROM FUNCIONARIOS ORDER BY FUN_CODIGO")})),
        separador(rel),
        entrada(rel, "RelSaldoCaixa", "Saldo em Caixa...").escondida()
            .abre(mensagemSimples(QStringLiteral("RELATÓRIO AINDA NÃO IMPLEMENTADO!"))),
        entrada(rel, "RelLivroCaixa", "Livro do Caixa...").permissao({QStringLiteral("ConsultarLivroDoCaixa")}, L::A).aviso(L::B)
            .abre(relMod("relatorios\\modulo\\CaixaLista.fr3",
                {q("qClientes", "SELECT * FROM CLIENTES ORDER BY CLI_CODIGO"),
                    q("qFuncionarios", "SELECT * FROM FUNCIONARIOS ORDER BY FUN_CODIGO"),
                    q("qCaixa", "SELECT * FROM CAIXA ORDER BY CAIXA_CODIGO DESC")})),
        entrada(rel, "RelContasPagar", "Contas a Pagar...").permissao({QStringLiteral("ConsultarContasPagar")}, L::A).aviso(L::B)
            .abre(relMod("relatorios\\modulo\\ContasPagar.fr3",
                {q("qFornecedores", "SELECT * FROM FORNECEDORES ORDER BY FOR_CODIGO"),
                    QPair<QString, QString>(QStringLiteral("qPagar"), sqlRelatorioParcelas(tabelaPagar()))})),
        entrada(rel, "RelContasReceber", "Contas a Receber...").permissao({QStringLiteral("ConsultarContasReceber")}, L::A).aviso(L::B)
            .abre(relMod("relatorios\\modulo\\ContasReceber.fr3",
                {q("qClientes", "SELECT * FROM CLIENTES ORDER BY CLI_CODIGO"),
                    QPair<QString, QString>(QStringLiteral("qReceber"), sqlRelatorioParcelas(tabelaReceber()))})),
        entrada(rel, "RelFuncionariosPagamentos", "Funcionários Pagamentos...").escondida().aviso(L::B)
            .abre(relMod("relatorios\\modulo\\FuncionariosPagamentos.fr3",
                {q("qFuncionarios", "SELECT * FROM FUNCIONARIOS ORDER BY FUN_CODIGO"),
                    q("qFuncionariosPagamentos",
                        "SELECT * FROM FUNCIONARIOS_PAGAMENTOS ORDER BY FPAG_DATA_PAG DESC, FPAG_CODIGO DESC")})),

        entrada(fer, "MenuBackup", "Backup/Restauração...").abre([](Despachante& d) { abrirBackup(d.janela()); }),
        entrada(fer, "MenuAuditoria", "Auditoria...").abre([](Despachante& d) { abrirAuditoria(d.janela()); }),
        entrada(fer, "MenuOtimizarBanco", "Otimizar Banco de Dados...").escondida(),
        separador(fer),
        entrada(fer, "MenuCalculadora", "Calculadora...").abre([](Despachante&) { abrirCalculadora(); }),
        separador(fer),
        entrada(fer, "MenuTrocaUsuario", "Troca de Usuário...").abre([](Despachante& d) {
            // Either the hook or the callback may be unset. aposTrocaUsuario runs only when the
            // switch hook exists and returns true, and in the main window it rechecks the
            // register, the notices and the quick-access buttons.
            if (ganchos().trocarUsuario && ganchos().trocarUsuario() && d.aposTrocaUsuario)
                d.aposTrocaUsuario();
        }),
        separador(fer),
        entrada(fer, "MenuConfigConexao", "Config. de Conexão...")
            .permissao({QStringLiteral("AcessarAsConfiguracoesDoSistema")}, L::A)
            .abre([](Despachante& d) { abrirConfigBanco(d.janela()); }),
        entrada(fer, "MenuConfiguracoesGerais", "Configurações Gerais...")
            .permissao({QStringLiteral("AcessarAsConfiguracoesDoSistema")}, L::A2)
            .atualiza(Depois::AvisosEBotoes).abre([](Despachante& d) { abrirConfiguracoesGerais(d.janela()); }),
        entrada(fer, "MenuConfiguracoesFormularios", "Configurações de Formulários...").escondida()
            .abre(mensagemSimples(QStringLiteral("ESPAÇO PARA CONFIGURAR CAMPOS DE PESQUISA PADRÃO, PREENCHIMENTO "
                                                 "AUTOMÁTICO, ETC.\n\nespecifico de cada programa"))),
        entrada(fer, "MenuImportarLista", "Importar Cadastros de Lista...")
            .permissao({QStringLiteral("CadastrarClientes"), QStringLiteral("CadastrarFonecedores")}, L::A2)
            .abre([](Despachante& d) { abrirImportarDadosLista(d.janela()); }),

        entrada(aju, "MenuIndiceAjuda", "Índice de Ajuda...").abre([](Despachante& d) { abrirAjuda(d.janela()); }),
        entrada(aju, "MenuDicas", "Dicas do Programa...").escondida(),
        separador(aju),
        entrada(aju, "MenuPaginaInicial", "Página Inicial do Programa...")
            .abre([](Despachante&) { abrirPaginaInicialPrograma(); }),
        separador(aju),
        entrada(aju, "MenuVerificarAtualizacoes", "Verificar Atualizações...")
            .abre([](Despachante& d) { abrirAtualizacoes(d.janela(), QStringLiteral("20220718")); }),
        entrada(aju, "MenuContato", "Dúvidas/Sugestões/Críticas/Elogios").abre([](Despachante& d) { abrirContato(d.janela()); }),
        separador(aju),
        entrada(aju, "MenuSobre", "Sobre o Programa...").abre([](Despachante& d) { abrirSobre(d.janela()); }),
    };
}
