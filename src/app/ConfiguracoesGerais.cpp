/*
 * Describes the general-settings dialog as a fixed table of fields, each with a key, a label and
 * its offered values, built once and shared. lerConfiguracoesGerais reads every field with
 * funcaoPegaConfig into a hash, and gravarConfiguracoesGerais writes them back in table order
 * followed by the two main-window boxes. The per-installation boxes live in config-local.ini
 * [Outras_Config] as "sim"/"nao". Database lookups use banco(). The background picture is replaced
 * by copying to a side file and renaming it over the target.
 */
#include "app/ConfiguracoesGerais.h"

#include "base/Programa.h"
#include "base/funcaoConfigINI.h"
#include "db/Conexao.h"
#include "db/funcaoConfig.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

namespace {
// Decodes each literal as UTF-8 so accented values such as "CÓDIGO" or "À RECEBER" reach the
// drop-downs intact. An empty list gives an empty QStringList.
QStringList lista(std::initializer_list<const char*> itens)
{
    QStringList r;
    for (const char* i : itens)
        r << QString::fromUtf8(i);
    return r;
}

// The two sort directions offered for every "_FORMA" key and for the receivable and payable
// CAMPO_FORMA keys.
QStringList ascDesc() { return {QStringLiteral("ASC"), QStringLiteral("DESC")}; }

// The order of the appends below is the order in which gravarConfiguracoesGerais writes the keys.
// It runs once, through the static in camposConfiguracoesGerais.
QVector<CampoConfiguracao> montarCampos()
{
    const QStringList casa = tiposCasa();
    const QStringList uf = estadosBrasileiros();
    // Each search window gets three keys from one prefix. For example, "formClientesPesquisa"
    // gives formClientesPesquisa_CAMPO and _ORDENAR, both offering the column list, and _FORMA,
    // which offers ASC/DESC.
    auto pesquisa = [](const QString& prefixo, const QStringList& campos) {
        return QVector<CampoConfiguracao>{
            {prefixo + QStringLiteral("_CAMPO"), QStringLiteral("Campo Padrão"), campos},
            {prefixo + QStringLiteral("_ORDENAR"), QStringLiteral("Ordenar por"), campos},
            {prefixo + QStringLiteral("_FORMA"), QStringLiteral("de Forma"), ascDesc()},
        };
    };
    // Five address keys per registry, of which only _ESTADO is a drop-down of the state codes. uf
    // is captured by reference and used only while montarCampos runs.
    auto endereco = [&uf](const QString& prefixo) {
        return QVector<CampoConfiguracao>{
            {prefixo + QStringLiteral("_BAIRRO"), QStringLiteral("Bairro"), {}},
            {prefixo + QStringLiteral("_CEP"), QStringLiteral("CEP"), {}},
            {prefixo + QStringLiteral("_CIDADE"), QStringLiteral("Cidade"), {}},
            {prefixo + QStringLiteral("_ESTADO"), QStringLiteral("Estado"), uf},
            {prefixo + QStringLiteral("_PAIS"), QStringLiteral("País"), {}},
        };
    };
    QVector<CampoConfiguracao> c;
    c += pesquisa(QStringLiteral("formClientesPesquisa"), camposPesquisaClientes());
    // Appends a single field. An empty {} option list makes it a free edit rather than a
    // drop-down.
    c += {QStringLiteral("formClientesCadastro_CASA"), QStringLiteral("Tipo de Casa"), casa};
    c += {QStringLiteral("formClientesCadastro_GRUPO"), QStringLiteral("Grupo (código)"), {}};
    c += {QStringLiteral("formClientesCadastro_SALARIO"), QStringLiteral("Salário"), {}};
    c += {QStringLiteral("formClientesCadastro_LIMITE"), QStringLiteral("Limite de Crédito"), {}};
    c += endereco(QStringLiteral("formClientesCadastro"));
    c += pesquisa(QStringLiteral("formFornecedoresPesquisa"), camposPesquisaFornecedores());
    c += endereco(QStringLiteral("formFornecedoresCadastro"));
    c += pesquisa(QStringLiteral("formFuncionariosPesquisa"), camposPesquisaFuncionarios());
    c += endereco(QStringLiteral("formFuncionariosCadastro"));
    c += {QStringLiteral("formFuncionariosCadastro_FUNCAO"), QStringLiteral("Função"), {}};
    c += {QStringLiteral("formFuncionariosCadastro_SALARIO"), QStringLiteral("Salário"), {}};
    c += {QStringLiteral("formClientesGrupos_ORDENAR"), QStringLiteral("Ordenar por"),
        lista({"CÓDIGO", "NOME"})};
    c += {QStringLiteral("formReceber_SELECT_INICIAL"), QStringLiteral("Exibir ao abrir"),
        lista({"TODAS", "À RECEBER", "ATRASADAS", "VENCENDO HOJE"})};
    // The offered values are the field names themselves and are stored exactly as listed.
    c += {QStringLiteral("formReceber_CAMPO_ORDEM"), QStringLiteral("Ordenar por"),
        lista({"REC_CLIENTE", "REC_CODIGO", "REC_COMISSAO", "REC_CONTA", "REC_DOCUMENTO", "REC_DT_EMISSAO",
            "REC_DT_RECEBIMENTO", "REC_DT_VENCIMENTO", "REC_FUNCIONARIO", "REC_HR_EMISSAO", "REC_HR_RECEBIMENTO",
            "REC_OBS", "REC_PARCELA", "REC_VR_CUSTO", "REC_VR_RECEBIDO", "REC_VR_TOTAL"})};
    c += {QStringLiteral("formReceber_CAMPO_FORMA"), QStringLiteral("de Forma"), ascDesc()};
    c += {QStringLiteral("formPagar_SELECT_INICIAL"), QStringLiteral("Exibir ao abrir"),
        lista({"TODAS", "À PAGAR", "ATRASADAS", "VENCENDO HOJE"})};
    c += {QStringLiteral("formPagar_CAMPO_ORDEM"), QStringLiteral("Ordenar por"),
        lista({"PAG_CODIGO", "PAG_CONTA", "PAG_DOCUMENTO", "PAG_DT_EMISSAO", "PAG_DT_PAGAMENTO", "PAG_DT_VENCIMENTO",
            "PAG_FORNECEDOR", "PAG_HR_EMISSAO", "PAG_HR_PAGAMENTO", "PAG_OBS", "PAG_PARCELA", "PAG_VR_CUSTO",
            "PAG_VR_PAGO", "PAG_VR_TOTAL"})};
    c += {QStringLiteral("formPagar_CAMPO_FORMA"), QStringLiteral("de Forma"), ascDesc()};
    c += {QStringLiteral("formCaixaLivro_PESQUISA_PADRAO"), QStringLiteral("Pesquisa padrão"),
        lista({"DATA", "DOCUMENTO", "OBSERVAÇÕES"})};
    return c;
}

// The spelling config-local.ini uses for the local boxes, without an accent.
QString simNao(bool b) { return b ? QStringLiteral("sim") : QStringLiteral("nao"); }
QString lerOutras(const QString& chave) { return funcaoConfigINILer(QStringLiteral("Outras_Config"), chave, configLocal()); }
} // namespace

// The function-local static is built on the first call (C++11 makes that initialisation
// thread-safe). Every later call returns the same vector, so pointers handed out by
// campoConfiguracao stay valid for the rest of the run.
const QVector<CampoConfiguracao>& camposConfiguracoesGerais()
{
    static const QVector<CampoConfiguracao> c = montarCampos();
    return c;
}

// Linear scan in table order that returns a pointer into the shared vector, or nullptr for a key
// that is not in the table.
const CampoConfiguracao* campoConfiguracao(const QString& chave)
{
    for (const CampoConfiguracao& c : camposConfiguracoesGerais())
        if (c.chave == chave)
            return &c;
    return nullptr;
}

// Column captions shown in the order listed. The same list feeds both _CAMPO and _ORDENAR of the
// client search.
QStringList camposPesquisaClientes()
{
    return lista({"CÓDIGO", "NOME/RAZÃO SOCIAL", "APELIDO/FANTASIA", "SEXO", "ESTADO CIVIL", "CPF/CNPJ", "ID/IE",
        "DT. NASCIMENTO", "TELEFONE", "FAX", "CELULAR", "E-MAIL", "TIPO DE CASA", "PROFISSÃO", "EMPRESA", "SALÁRIO",
        "LIMITE DE CRÉDITO", "DT. CADASTRO", "DT. ALTERAÇÃO", "LOGADOURO", "BAIRRO", "CEP", "CIDADE", "ESTADO", "PAÍS",
        "NOME DO PAI", "NOME DA MÃE", "CONJUGUE"});
}

QStringList camposPesquisaFornecedores()
{
    return lista({"CÓDIGO", "RAZÃO SOCIAL/NOME", "FANTASIA/APELIDO", "CNPJ/CPF", "IE/ID", "TELEFONE", "FAX", "CELULAR",
        "E-MAIL", "DT. CADASTRO", "DT. ALTERAÇÃO", "LOGADOURO", "BAIRRO", "CEP", "CIDADE", "ESTADO", "PAÍS"});
}

QStringList camposPesquisaFuncionarios()
{
    return lista({"CÓDIGO", "NOME", "SEXO", "ESTADO CIVIL", "CPF", "IDENTIDADE", "DT. NASCIMENTO", "TELEFONE", "FAX",
        "CELULAR", "E-MAIL", "DT. CADASTRO", "DT. ALTERAÇÃO", "LOGADOURO", "BAIRRO", "CEP", "CIDADE", "ESTADO", "PAÍS",
        "FUNÇÃO", "SALÁRIO", "DT. ADMISSÃO", "CARTEIRA DE TRABALHO", "NÚMERO DO PIS"});
}

// The 27 two-letter codes, in the order the state drop-downs show them.
QStringList estadosBrasileiros()
{
    return lista({"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA", "MT", "MS", "MG", "PA", "PB", "PR", "PE",
        "PI", "RJ", "RN", "RS", "RO", "RR", "SC", "SP", "SE", "TO"});
}

QStringList tiposCasa() { return lista({"PRÓPRIA", "ALUGADA", "REPÚBLICA", "PARENTES"}); }

QString chaveMenuBotoes() { return QStringLiteral("formPrincipal_MENU_BOTOES"); }
QString chaveAvisos() { return QStringLiteral("formPrincipal_AVISOS"); }
QString chaveSomBemVindo() { return QStringLiteral("ChecaSomBemVindo"); }
QString chaveSomConexao() { return QStringLiteral("ChecaSomConexao"); }
QString chavePerguntarBackup() { return QStringLiteral("ChecaPeguntarBackup"); }
QString chaveAceitarDuplicidade() { return QStringLiteral("AceitarDuplicidadeDocFin"); }

// The comparison is exact and case-sensitive. Only the text "nao" turns the box off, so "NAO", any
// other text or an empty read counts as on.
bool opcaoLocalLigadaPorPadrao(const QString& chave) { return lerOutras(chave) != QLatin1String("nao"); }
// The opposite default: only the exact text "sim" is on, so an empty read or "SIM" is off.
bool opcaoLocalSim(const QString& chave) { return lerOutras(chave) == QLatin1String("sim"); }

// Returns whatever funcaoConfigINIGravar reports for the single write.
bool gravarOpcaoLocal(const QString& chave, bool marcado)
{
    return funcaoConfigINIGravar(QStringLiteral("Outras_Config"), chave, simNao(marcado), configLocal());
}

// Every table key ends up in the hash, even one whose read comes back empty. Both boxes are on
// only for the exact text "true".
ValoresConfiguracoesGerais lerConfiguracoesGerais()
{
    ValoresConfiguracoesGerais v;
    for (const CampoConfiguracao& c : camposConfiguracoesGerais())
        v.valores.insert(c.chave, funcaoPegaConfig(c.chave));
    v.menuBotoes = funcaoPegaConfig(chaveMenuBotoes()) == QLatin1String("true");
    v.avisos = funcaoPegaConfig(chaveAvisos()) == QLatin1String("true");
    return v;
}

// Each write is called before "&& ok" is tested, so one failed key does not short-circuit the
// writes after it. A key missing from v.valores is written as an empty string by value().
bool gravarConfiguracoesGerais(const ValoresConfiguracoesGerais& v)
{
    bool ok = true;
    for (const CampoConfiguracao& c : camposConfiguracoesGerais())
        ok = funcaoAtualizaConfig(v.valores.value(c.chave), c.chave) && ok;
    const auto tf = [](bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); };
    ok = funcaoAtualizaConfig(tf(v.menuBotoes), chaveMenuBotoes()) && ok;
    ok = funcaoAtualizaConfig(tf(v.avisos), chaveAvisos()) && ok;
    return ok;
}

// The code is trimmed, so " 7 " becomes 7. Text that is not an integer, such as "", "abc" or
// "7.5", gives nothing without touching the database.
std::optional<QString> nomeGrupoCliente(const QString& codigo)
{
    bool numero = false;
    const int id = codigo.trimmed().toInt(&numero);
    if (!numero)
        return std::nullopt;
    QSqlQuery q(banco());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT CLI_GRUPO_NOME FROM CLIENTES_GRUPO WHERE CLI_GRUPO_ID = ?"));
    q.addBindValue(id);
    // A failed query and an unknown group code both give nothing, so the caller cannot tell them
    // apart.
    if (!q.exec() || !q.next())
        return std::nullopt;
    return q.value(0).toString();
}

// A failed query returns an empty list, just as a table with no employees does.
QStringList nomesFuncionarios()
{
    QStringList r;
    QSqlQuery q(banco());
    q.setForwardOnly(true);
    if (q.exec(QStringLiteral("SELECT FUN_NOME FROM FUNCIONARIOS ORDER BY FUN_CODIGO")))
        while (q.next())
            r << q.value(0).toString();
    return r;
}

// logo.jpg resolved inside the program folder by programa().arquivo.
QString caminhoImagemFundo() { return programa().arquivo(QStringLiteral("logo.jpg")); }

bool trocarImagemFundo(const QString& origem)
{
    // An empty path, a folder or a missing file is refused before anything is touched.
    if (origem.isEmpty() || !QFileInfo(origem).isFile())
        return false;
    const QString destino = caminhoImagemFundo();
    // Comparing canonical paths catches the same file reached through another spelling or a link.
    // For a destination that does not exist yet, canonicalFilePath is empty and never matches.
    if (QFileInfo(origem).canonicalFilePath() == QFileInfo(destino).canonicalFilePath())
        return true; // the current picture chosen again
    // Copy beside the target first so a failed copy never leaves the window without a picture.
    const QString temporario = destino + QStringLiteral(".novo");
    // QFile::copy refuses to overwrite, so a side file left by an earlier attempt must go first.
    QFile::remove(temporario);
    if (!QFile::copy(origem, temporario))
        return false;
    // QFile::rename also refuses an existing target, so the old picture is removed just before the
    // rename.
    QFile::remove(destino);
    // On a failed rename the side file is deleted and the caller gets false.
    if (!QFile::rename(temporario, destino)) {
        QFile::remove(temporario);
        return false;
    }
    return true;
}
