/*
 * Builds the framework's shared datasets on the main connection and links them at construction.
 * The constructor configures the main connection from the local settings, creates every dataset as
 * a child of this object, adds lookup fields that pull names from other datasets, and last sets
 * display formats. Lookups take dataset pointers, so every dataset is created before the first
 * lookup is added. Nothing is opened here, and formBanco() publishes the instance through a
 * file-level pointer.
 */
#include "db/TformBanco.h"

#include "db/Conexao.h"
#include "db/Dataset.h"

namespace {
// Set by the constructor and cleared by the destructor; formBanco() returns null until an instance
// exists.
TformBanco* g_formBanco = nullptr;
}

TformBanco* formBanco() { return g_formBanco; }

TformBanco::TformBanco(QObject* parent) : QObject(parent)
{
    // The instance constructed last is the one published; an older instance destroyed later does
    // not clear it (see the destructor).
    g_formBanco = this;
    // Only configures the main connection; no connection is opened here.
    configurarBanco(ConfigBanco::deConfigLocal());
    const QString b = nomeConexaoBanco();
    // Each dataset gets this object as its Qt parent, so it is deleted together with the holder.
    auto novo = [this](const char* nome, const QString& conexao, const char* sql) {
        auto* d = new Dataset(QString::fromLatin1(nome), conexao, this);
        d->setSql(QString::fromUtf8(sql));
        return d;
    };
    qConfiguracoes = novo("qConfiguracoes", b, "SELECT * FROM CONFIGURACOES ORDER BY CHAVE");
    qClientes = novo("qClientes", b, "SELECT * FROM CLIENTES ORDER BY CLI_CODIGO");
    qClientesGrupo = novo("qClientesGrupo", b, "SELECT * FROM CLIENTES_GRUPO ORDER BY CLI_GRUPO_ID");
    qFornecedores = novo("qFornecedores", b, "SELECT * FROM FORNECEDORES ORDER BY FOR_CODIGO");
    qFuncionarios = novo("qFuncionarios", b, "SELECT * FROM FUNCIONARIOS ORDER BY FUN_CODIGO");
    // Newest till entries first, by descending code; the till control, receivables and payables
    // below also list the newest first.
    qCaixa = novo("qCaixa", b, "SELECT * FROM CAIXA ORDER BY CAIXA_CODIGO DESC");
    // One row of totals over the whole CAIXA table. CAIXA_LUCRO is (entrada + rjuros) − (vcusto +
    // pjuros): entrada 100, rjuros 5, vcusto 60 and pjuros 2 give 43.
    qCaixaStatus = novo("qCaixaStatus", b,
        "SELECT SUM(CAIXA_VCUSTO) AS CAIXA_VCUSTO, SUM(CAIXA_ENTRADA) AS CAIXA_ENTRADA, SUM(CAIXA_SAIDA) AS "
        "CAIXA_SAIDA, SUM(CAIXA_RJUROS) AS CAIXA_RJUROS, SUM(CAIXA_PJUROS) AS CAIXA_PJUROS, "
        "SUM((CAIXA_ENTRADA+CAIXA_RJUROS)-(CAIXA_VCUSTO+CAIXA_PJUROS)) AS CAIXA_LUCRO FROM CAIXA");
    // The row is an aggregate with no key behind it, so it is marked read-only.
    qCaixaStatus->setSomenteLeitura(true);
    qCaixaControle = novo("qCaixaControle", b, "SELECT * FROM CAIXA_CONTROLE ORDER BY CAI_CODIGO DESC");
    qReceber = novo("qReceber", b, "SELECT * FROM RECEBER ORDER BY REC_DT_EMISSAO DESC");
    qPagar = novo("qPagar", b, "SELECT * FROM PAGAR ORDER BY PAG_DT_EMISSAO DESC");
    // Payments on the same date fall back to their code, newest first.
    qFuncionariosPagamentos = novo("qFuncionariosPagamentos", b,
        "SELECT * FROM FUNCIONARIOS_PAGAMENTOS ORDER BY FPAG_DATA_PAG DESC, FPAG_CODIGO DESC");
    qEmpresa = novo("qEmpresa", b, "SELECT * FROM EMPRESA ORDER BY EMP_NOME");
    qPermissoes = novo("qPermissoes", b, "SELECT * FROM PERMISSOES ORDER BY PER_ACAO");
    // Scratch lists live on the temp connection, not the main one; TformBancoExclusivo reuses
    // these two objects when it is given this holder.
    qTempReceber = novo("qTempReceber", nomeConexaoTemp(), "SELECT * FROM RECEBER_TEMP");
    qTempPagar = novo("qTempPagar", nomeConexaoTemp(), "SELECT * FROM PAGAR_TEMP");

    // Each lookup adds a field (first argument) taken from the row of another dataset whose key
    // (fourth) equals this row's column (second), showing the fifth column: GRUPO_NOME shows the
    // CLI_GRUPO_NOME of the group whose CLI_GRUPO_ID equals CLI_GRUPO.
    qClientes->adicionarLookup(QStringLiteral("GRUPO_NOME"), QStringLiteral("CLI_GRUPO"), qClientesGrupo,
        QStringLiteral("CLI_GRUPO_ID"), QStringLiteral("CLI_GRUPO_NOME"));
    qCaixa->adicionarLookup(QStringLiteral("FuncionarioNome"), QStringLiteral("CAIXA_FUNCIONARIO"), qFuncionarios,
        QStringLiteral("FUN_CODIGO"), QStringLiteral("FUN_NOME"));
    qCaixa->adicionarLookup(QStringLiteral("CLI_NOME"), QStringLiteral("CAIXA_CLIENTE"), qClientes,
        QStringLiteral("CLI_CODIGO"), QStringLiteral("CLI_NOME"));
    // Two lookups into the same staff dataset, one for each key column: who opened the till and
    // who closed it.
    qCaixaControle->adicionarLookup(QStringLiteral("NOMEABRIU"), QStringLiteral("CAI_FUNCIONARIOABRIU"), qFuncionarios,
        QStringLiteral("FUN_CODIGO"), QStringLiteral("FUN_NOME"));
    qCaixaControle->adicionarLookup(QStringLiteral("NOMEFECHOU"), QStringLiteral("CAI_FUNCIONARIOFECHOU"),
        qFuncionarios, QStringLiteral("FUN_CODIGO"), QStringLiteral("FUN_NOME"));
    qReceber->adicionarLookup(QStringLiteral("ClienteNome"), QStringLiteral("REC_CLIENTE"), qClientes,
        QStringLiteral("CLI_CODIGO"), QStringLiteral("CLI_NOME"));
    qReceber->adicionarLookup(QStringLiteral("FuncionarioNome"), QStringLiteral("REC_FUNCIONARIO"), qFuncionarios,
        QStringLiteral("FUN_CODIGO"), QStringLiteral("FUN_NOME"));
    // The client's document and address fields are added to receivables under the client's own
    // column names, all keyed by REC_CLIENTE.
    for (const char* c : {"CLI_DOC_FIN", "CLI_LOGADOURO", "CLI_NUMERO", "CLI_COMPLEMENTO", "CLI_BAIRRO", "CLI_CEP",
             "CLI_CIDADE", "CLI_ESTADO"})
        qReceber->adicionarLookup(QString::fromLatin1(c), QStringLiteral("REC_CLIENTE"), qClientes,
            QStringLiteral("CLI_CODIGO"), QString::fromLatin1(c));
    qPagar->adicionarLookup(QStringLiteral("FornecedorNome"), QStringLiteral("PAG_FORNECEDOR"), qFornecedores,
        QStringLiteral("FOR_CODIGO"), QStringLiteral("FOR_NOME"));
    // Pairs of (field added to payments, column of qFuncionarios shown), all keyed by
    // FPAG_FUNCIONARIO.
    const std::pair<const char*, const char*> pagamentos[] = {{"FUNCIONARIO_NOME", "FUN_NOME"},
        {"FUNCIONARIO_CPF", "FUN_DOC_FIN"}, {"FUNCIONARIO_SALARIO", "FUN_SALARIO"},
        {"FUNCIONARIO_ADMISSAO", "FUN_ADMISSAO"}, {"FUNCIONARIO_CARTEIRA", "FUN_CARTEIRA"}, {"FUNCIONARIO_PIS", "FUN_PIS"}};
    for (const auto& [nome, campo] : pagamentos)
        qFuncionariosPagamentos->adicionarLookup(QString::fromLatin1(nome), QStringLiteral("FPAG_FUNCIONARIO"),
            qFuncionarios, QStringLiteral("FUN_CODIGO"), QString::fromLatin1(campo));

    // Display formats: codes zero-padded, money as currency.
    qClientes->setFormato(QStringLiteral("CLI_CODIGO"), Formato::Codigo, 5);
    qFornecedores->setFormato(QStringLiteral("FOR_CODIGO"), Formato::Codigo, 5);
    qCaixa->setFormato(QStringLiteral("CAIXA_CODIGO"), Formato::Codigo, 5);
    qReceber->setFormato(QStringLiteral("REC_CODIGO"), Formato::Codigo, 5);
    qPagar->setFormato(QStringLiteral("PAG_CODIGO"), Formato::Codigo, 5);
    // Staff and client groups use three digits, so code 7 reads 007, while a client's code reads
    // 00007.
    qFuncionarios->setFormato(QStringLiteral("FUN_CODIGO"), Formato::Codigo, 3);
    qClientesGrupo->setFormato(QStringLiteral("CLI_GRUPO_ID"), Formato::Codigo, 3);
    for (const char* c : {"CLI_SALARIO", "CLI_LIMITE", "CLI_CREDITO"})
        qClientes->setFormato(QString::fromLatin1(c), Formato::Moeda);
    qFuncionarios->setFormato(QStringLiteral("FUN_SALARIO"), Formato::Moeda);
    for (const char* c : {"CAIXA_VCUSTO", "CAIXA_ENTRADA", "CAIXA_SAIDA", "CAIXA_RJUROS", "CAIXA_PJUROS", "CAIXA_VATUAL",
             "CAIXA_VCOMISSAO"})
        qCaixa->setFormato(QString::fromLatin1(c), Formato::Moeda);
    for (const char* c : {"CAIXA_VCUSTO", "CAIXA_ENTRADA", "CAIXA_SAIDA", "CAIXA_RJUROS", "CAIXA_PJUROS", "CAIXA_LUCRO"})
        qCaixaStatus->setFormato(QString::fromLatin1(c), Formato::Moeda);
    for (const char* c : {"CAI_SALDOINICIAL", "CAI_SALDOFINAL"})
        qCaixaControle->setFormato(QString::fromLatin1(c), Formato::Moeda);
    for (const char* c : {"REC_VR_CUSTO", "REC_VR_TOTAL", "REC_VR_RECEBIDO", "REC_COMISSAO"})
        qReceber->setFormato(QString::fromLatin1(c), Formato::Moeda);
    for (const char* c : {"PAG_VR_CUSTO", "PAG_VR_TOTAL", "PAG_VR_PAGO"})
        qPagar->setFormato(QString::fromLatin1(c), Formato::Moeda);
    // FUNCIONARIO_SALARIO is one of the lookup fields added above, formatted here alongside the
    // table's own columns.
    for (const char* c : {"FPAG_SALARIO", "FPAG_COMISSAO", "FPAG_CUSTO", "FUNCIONARIO_SALARIO"})
        qFuncionariosPagamentos->setFormato(QString::fromLatin1(c), Formato::Moeda);
}

TformBanco::~TformBanco()
{
    // Clears the pointer only while it still points here, so destroying an older instance does not
    // unpublish a newer one.
    if (g_formBanco == this)
        g_formBanco = nullptr;
}

// Searches direct children only, by Qt object name, and returns null when no child has that name.
Dataset* TformBanco::dataset(const QString& nome) const { return findChild<Dataset*>(nome, Qt::FindDirectChildrenOnly); }
