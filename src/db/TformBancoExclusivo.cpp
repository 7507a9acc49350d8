/*
 * Builds the video store's datasets and links them to each other and, when a holder is given, to
 * the framework datasets. As in TformBanco, datasets are created first, then lookups are added,
 * then formats are set. abrirTodos later opens the small tables and the scratch lists and stops at
 * the first one that fails. With a null banco, the receivable and payable scratch lists are made
 * here, and the lookups into clients and staff are left out. formBancoExclusivo() publishes the
 * instance.
 */
#include "db/TformBancoExclusivo.h"

#include "db/Conexao.h"
#include "db/Dataset.h"
#include "db/TformBanco.h"

namespace {
TformBancoExclusivo* g_exclusivo = nullptr;
}

TformBancoExclusivo* formBancoExclusivo() { return g_exclusivo; }

TformBancoExclusivo::TformBancoExclusivo(TformBanco* banco, QObject* parent) : QObject(parent)
{
    // The instance constructed last is the one published, until it is destroyed.
    g_exclusivo = this;
    const QString b = nomeConexaoBanco();
    const QString t = nomeConexaoTemp();
    auto novo = [this](const char* nome, const QString& conexao, const char* sql) {
        auto* d = new Dataset(QString::fromLatin1(nome), conexao, this);
        d->setSql(QString::fromUtf8(sql));
        return d;
    };
    qFilmes = novo("qFilmes", b, "SELECT * FROM FILMES ORDER BY FILME_TITULO ASC");
    qGeneros = novo("qGeneros", b, "SELECT * FROM GENEROS ORDER BY GEN_NOME ASC");
    qPrecos = novo("qPrecos", b, "SELECT * FROM PRECOS ORDER BY PRE_NOME");
    // Only the copies still out: the whole history would cost every start a little more each year.
    // Windows that list returned rentals set their own condition.
    qLocacoes = novo("qLocacoes", b, "SELECT * FROM LOCACOES WHERE LOC_STATUS = 0 ORDER BY LOC_DT_LOCACAO DESC");
    qTempLocacoes = novo("qTempLocacoes", t, "SELECT * FROM LOCACOES_TEMP ORDER BY T_LOC_FILME ASC");
    qTempDevolucaoLocados = novo("qTempDevolucaoLocados", t, "SELECT * FROM DEVOLUCOES_LOCADOS_TEMP ORDER BY DEV_CODIGO ASC");
    qTempDevolucaoDevolver = novo("qTempDevolucaoDevolver", t, "SELECT * FROM DEVOLUCOES_DEVOLVER_TEMP ORDER BY DEV_CODIGO ASC");
    // With a holder, the holder's own Dataset objects are reused; they stay its children, not this
    // object's. Without a holder, new ones are parented here.
    qTempReceber = banco ? banco->qTempReceber : novo("qTempReceber", t, "SELECT * FROM RECEBER_TEMP");
    qTempPagar = banco ? banco->qTempPagar : novo("qTempPagar", t, "SELECT * FROM PAGAR_TEMP");

    // One row for each film with open reservations (RES_STATUS = 0), holding their count; a film
    // with none has no row here, so its lookup finds no match.
    qEsperas = novo("qEsperas", b,
        "SELECT RES_FILME, COUNT(*) AS ESPERA FROM RESERVAS WHERE RES_STATUS = 0 GROUP BY RES_FILME");
    // Keyed by the film's own code: FILME_ESPERA of film 12 is the ESPERA of the row whose
    // RES_FILME is 12.
    qFilmes->adicionarLookup(QStringLiteral("FILME_ESPERA"), QStringLiteral("FILME_CODIGO"), qEsperas,
        QStringLiteral("RES_FILME"), QStringLiteral("ESPERA"));
    qFilmes->adicionarLookup(QStringLiteral("PRECO_NOME"), QStringLiteral("FILME_PRECO"), qPrecos,
        QStringLiteral("PRE_CODIGO"), QStringLiteral("PRE_NOME"));
    // The film list prints what renting the film costs.
    qFilmes->adicionarLookup(QStringLiteral("PRECO_VALOR"), QStringLiteral("FILME_PRECO"), qPrecos,
        QStringLiteral("PRE_CODIGO"), QStringLiteral("PRE_VALOR"));
    // Client and staff names need the framework holder; without it, these lookup fields are not
    // added.
    if (banco) {
        qLocacoes->adicionarLookup(QStringLiteral("CLIENTE_NOME"), QStringLiteral("LOC_CLIENTE"), banco->qClientes,
            QStringLiteral("CLI_CODIGO"), QStringLiteral("CLI_NOME"));
        // Three lookups into the same staff dataset, one for each key column: who rented, who took
        // the film back and who last edited.
        const std::pair<const char*, const char*> funcionarios[] = {
            {"F_LOCACAO", "LOC_F_LOCACAO"}, {"F_DEVOLUCAO", "LOC_F_DEVOLUCAO"}, {"F_EDICAO", "LOC_F_EDICAO"}};
        for (const auto& [nome, campo] : funcionarios)
            qLocacoes->adicionarLookup(QString::fromLatin1(nome), QString::fromLatin1(campo), banco->qFuncionarios,
                QStringLiteral("FUN_CODIGO"), QStringLiteral("FUN_NOME"));
    }
    qLocacoes->adicionarLookup(QStringLiteral("FILME_TITULO"), QStringLiteral("LOC_FILME"), qFilmes,
        QStringLiteral("FILME_CODIGO"), QStringLiteral("FILME_TITULO"));
    qTempLocacoes->adicionarLookup(QStringLiteral("FILME_TITULO"), QStringLiteral("T_LOC_FILME"), qFilmes,
        QStringLiteral("FILME_CODIGO"), QStringLiteral("FILME_TITULO"));
    qTempLocacoes->adicionarLookup(QStringLiteral("PRECO_NOME"), QStringLiteral("T_LOC_PRECO"), qPrecos,
        QStringLiteral("PRE_CODIGO"), QStringLiteral("PRE_NOME"));
    // Both return lists show the film title, keyed by DEV_FILME.
    for (Dataset* d : {qTempDevolucaoLocados, qTempDevolucaoDevolver})
        d->adicionarLookup(QStringLiteral("FILME_TITULO"), QStringLiteral("DEV_FILME"), qFilmes,
            QStringLiteral("FILME_CODIGO"), QStringLiteral("FILME_TITULO"));

    qFilmes->setFormato(QStringLiteral("FILME_CODIGO"), Formato::Codigo, 4);
    // FILME_QTD is a count formatted as a two-digit code, so 3 shows as 03.
    qFilmes->setFormato(QStringLiteral("FILME_QTD"), Formato::Codigo, 2);
    // PRECO_VALOR is a lookup field, formatted as currency like the table's own columns.
    qFilmes->setFormato(QStringLiteral("PRECO_VALOR"), Formato::Moeda);
    qLocacoes->setFormato(QStringLiteral("LOC_CODIGO"), Formato::Codigo, 4);
    qLocacoes->setFormato(QStringLiteral("LOC_FILME"), Formato::Codigo, 4);
    qPrecos->setFormato(QStringLiteral("PRE_CODIGO"), Formato::Codigo, 3);
    qPrecos->setFormato(QStringLiteral("PRE_VALOR"), Formato::Moeda);
    qTempLocacoes->setFormato(QStringLiteral("T_LOC_FILME"), Formato::Codigo, 4);
    qTempLocacoes->setFormato(QStringLiteral("T_LOC_VALOR"), Formato::Moeda);
    for (Dataset* d : {qTempDevolucaoLocados, qTempDevolucaoDevolver}) {
        d->setFormato(QStringLiteral("DEV_CODIGO"), Formato::Codigo, 4);
        d->setFormato(QStringLiteral("DEV_LOCACAO"), Formato::Codigo, 4);
        d->setFormato(QStringLiteral("DEV_FILME"), Formato::Codigo, 4);
    }
}

TformBancoExclusivo::~TformBancoExclusivo()
{
    if (g_exclusivo == this)
        g_exclusivo = nullptr;
}

// Opens the datasets in the listed order and stops at the first failure, leaving the earlier ones
// open; *erro gets that dataset's last error when erro is not null. With a holder, qTempReceber
// and qTempPagar are the holder's objects, so this call opens those.
bool TformBancoExclusivo::abrirTodos(QString* erro)
{
    // The catalogue and the rentals grow with the store: the windows that list them read them.
    for (Dataset* d : {qPrecos, qGeneros, qTempLocacoes, qTempDevolucaoLocados, qTempDevolucaoDevolver, qTempReceber,
             qTempPagar}) {
        if (!d->abrir()) {
            if (erro)
                *erro = d->ultimoErro();
            return false;
        }
    }
    return true;
}

// Direct children only: with a holder, qTempReceber and qTempPagar belong to the holder and are
// not found here.
Dataset* TformBancoExclusivo::dataset(const QString& nome) const
{
    return findChild<Dataset*>(nome, Qt::FindDirectChildrenOnly);
}
