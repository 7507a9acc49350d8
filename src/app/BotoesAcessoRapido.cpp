/*
 * Reads and writes each employee's quick-access choices in the program's config.ini, one section
 * per employee code, with one key per entry of the fixed entry list. Reading and saving go through
 * a fresh IniFile each time, so every call sees the file as it is on disk. The geometry helpers
 * only do arithmetic on counts and widths; the caller builds the widgets from their answers.
 */
#include "app/BotoesAcessoRapido.h"

#include "base/IniFile.h"
#include "base/Programa.h"
#include "base/funcaoConfigINI.h"

#include <QFileInfo>

const QList<EntradaAcessoRapido>& entradasAcessoRapido()
{
    // Built once on first call and shared; its order is the order of the buttons and of the
    // dialog's list, and nome must match the keys saved by gravarBotoes.
    static const QList<EntradaAcessoRapido> e{
        {QStringLiteral("MenuLocacao"), QStringLiteral("Locação..."), 0},
        {QStringLiteral("MenuDevolucao"), QStringLiteral("Devolução..."), 17},
        {QStringLiteral("MenuFilmes"), QStringLiteral("Filmes..."), 10},
        {QStringLiteral("MenuConsultarLocacoes"), QStringLiteral("Consultar Locações..."), 18},
        {QStringLiteral("MenuControleCaixa"), QStringLiteral("Controle de Caixa..."), 21},
        {QStringLiteral("MenuHistoricoCaixa"), QStringLiteral("Histórico do Caixa..."), 21},
        {QStringLiteral("MenuCaixa"), QStringLiteral("Livro do Caixa..."), 21},
        {QStringLiteral("MenuReceber"), QStringLiteral("Contas a Receber..."), 22},
        {QStringLiteral("ContasaReceberporCliente"), QStringLiteral("Contas a Receber por Cliente..."), 22},
        {QStringLiteral("MenuPagar"), QStringLiteral("Contas a Pagar..."), 22},
        {QStringLiteral("ContasaPagarporFornecedor"), QStringLiteral("Contas a Pagar por Fornecedor..."), 22},
        {QStringLiteral("MenuGeradorFinanceiro"), QStringLiteral("Gerador Financeiro..."), 21},
        {QStringLiteral("MenuClientes"), QStringLiteral("Clientes..."), 16},
        {QStringLiteral("MenuFornecedores"), QStringLiteral("Fornecedores..."), 16},
        {QStringLiteral("MenuFuncionarios"), QStringLiteral("Funcionários..."), 16},
        {QStringLiteral("MenuGrupodeClientes"), QStringLiteral("Grupo de Clientes..."), 16},
        {QStringLiteral("MenuPermissesdeFuncionarios"), QStringLiteral("Permissões..."), 19},
        {QStringLiteral("MenuGeneros"), QStringLiteral("Gêneros..."), 13},
        {QStringLiteral("MenuPrecos"), QStringLiteral("Preços..."), 21},
    };
    return e;
}

// For employee 12 the section is "12BotoesTelaInicial".
QString secaoBotoes(int funcionario) { return QString::number(funcionario) + QStringLiteral("BotoesTelaInicial"); }

namespace {
// Loads the whole file on each call; no copy is cached between calls.
IniFile abrirConfig()
{
    IniFile ini(programa().arquivo(configIni()));
    ini.carregar();
    return ini;
}
} // namespace

std::optional<QStringList> botoesDoFuncionario(int funcionario)
{
    // Checked first so a missing config.ini gives nullopt, not an empty list.
    if (!QFileInfo::exists(programa().arquivo(configIni())))
        return std::nullopt;
    const IniFile ini = abrirConfig();
    const QString secao = secaoBotoes(funcionario);
    if (!ini.temSecao(secao))
        return std::nullopt;
    QStringList r;
    for (const EntradaAcessoRapido& e : entradasAcessoRapido())
        if (ini.ler(secao, e.nome).trimmed() != QStringLiteral("0"))
            r << e.nome;
    return r;
}

bool botaoMarcado(int funcionario, const QString& nome)
{
    // Same "0" rule as botoesDoFuncionario, read through funcaoConfigINILer on the same file.
    return funcaoConfigINILer(secaoBotoes(funcionario), nome, configIni()).trimmed() != QStringLiteral("0");
}

bool gravarBotoes(int funcionario, const QMap<QString, bool>& marcados)
{
    // Loading before writing keeps the other sections, and the keys not in marcados, when salvar
    // rewrites the file.
    IniFile ini = abrirConfig();
    const QString secao = secaoBotoes(funcionario);
    for (auto it = marcados.cbegin(); it != marcados.cend(); ++it)
        ini.gravar(secao, it.key(), it.value() ? QStringLiteral("-1") : QStringLiteral("0"));
    return ini.salvar();
}

GeometriaBotoes geometriaBotoes(int larguraCaixa, int quantidade)
{
    GeometriaBotoes g;
    // Buttons are 40 pixels tall on a 46-pixel pitch with 5-pixel side margins; for 3 buttons the
    // tops are 15, 61 and 107 and the box is 46*3+20 = 158 tall.
    for (int i = 0; i < quantidade; ++i)
        g.botoes << QRect(5, 15 + 46 * i, larguraCaixa - 10, 40);
    g.alturaCaixa = 46 * quantidade + 20;
    return g;
}

// For all 19 entries the dialog is 17*19+160 = 483 pixels tall.
QSize tamanhoDialogoPersonalizar(int quantidade) { return QSize(250, 17 * quantidade + 160); }
