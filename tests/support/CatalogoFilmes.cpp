/*
 * Seeds the catalog tables (genres, prices, films, clients, rentals) through one
 * prepared-statement helper that binds values positionally in column order. Inserts that need a
 * key take it from the table's generator first and return it, or -1 if the insert fails.
 * locarFilme instead runs a whole rental through confirmarLocacao, as the program would.
 */
#include "support/CatalogoFilmes.h"

#include "finance/LocacaoCaixa.h"

#include "db/Conexao.h"
#include "db/funcaoQuery.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {
// Values bind in order to the ? placeholders. A failed exec emits a qWarning with the SQL and
// driver error, which fails the case once falharEmAvisos is active.
bool executar(const QString& sql, const QVariantList& valores)
{
    QSqlQuery q(banco());
    q.prepare(sql);
    for (const QVariant& v : valores)
        q.addBindValue(v);
    if (!q.exec()) {
        qWarning("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
        return false;
    }
    return true;
}

// Optional text columns get NULL instead of an empty string.
QVariant nuloSeVazio(const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); }
} // namespace

bool inserirGenero(const QString& nome) { return executar(QStringLiteral("INSERT INTO GENEROS (GEN_NOME) VALUES (?)"), {nome}); }

int inserirPreco(const QString& nome, double valor)
{
    const int codigo = funcaoProximoCodigo(QStringLiteral("GEN_PRECOS_ID"));
    return executar(QStringLiteral("INSERT INTO PRECOS (PRE_CODIGO, PRE_NOME, PRE_VALOR) VALUES (?, ?, ?)"),
               {codigo, nome, valor})
        ? codigo
        : -1;
}

bool inserirFilme(const FilmeTeste& f)
{
    // An empty photo is bound as a null value of byte-array type, not an empty array.
    return executar(QStringLiteral("INSERT INTO FILMES (FILME_CODIGO, FILME_QTD, FILME_TIPO, FILME_GENERO, FILME_DUB_LEG, "
                                   "FILME_TITULO, FILME_PRECO, FILME_ANO, FILME_DIRETOR, FILME_ELENCO, FILME_FOTO) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {f.codigo, f.qtd, f.tipo, f.genero, f.dubLeg, f.titulo, f.preco, nuloSeVazio(f.ano), nuloSeVazio(f.diretor),
            nuloSeVazio(f.elenco), f.foto.isEmpty() ? QVariant(QMetaType(QMetaType::QByteArray)) : QVariant(f.foto)});
}

int inserirCliente(const QString& nome)
{
    const int codigo = funcaoProximoCodigo(QStringLiteral("GEN_CLIENTES_ID"));
    return executar(QStringLiteral("INSERT INTO CLIENTES (CLI_CODIGO, CLI_NOME) VALUES (?, ?)"), {codigo, nome}) ? codigo : -1;
}

// Returns only success, not the generated code. The return date is two days after data, e.g. 10/03
// gives 12/03.
bool inserirLocacao(int cliente, int filme, int status, const QDate& data)
{
    const int codigo = funcaoProximoCodigo(QStringLiteral("GEN_LOCACOES_ID"));
    return executar(QStringLiteral("INSERT INTO LOCACOES (LOC_CODIGO, LOC_CLIENTE, LOC_FILME, LOC_DT_LOCACAO, "
                                   "LOC_DT_DEVOLUCAO, LOC_STATUS) VALUES (?, ?, ?, ?, ?, ?)"),
        {codigo, cliente, filme, data, data.addDays(2), status});
}

// Rents one copy priced from centavos, from today to two days later, for employee 1. The error
// text is dropped, so a failure shows only as an empty optional.
std::optional<ResultadoLocacao> locarFilme(int cliente, int filme, FormaRecebimento forma, int centavos)
{
    ConfirmacaoLocacao l;
    l.cliente = cliente;
    l.clienteNome = QStringLiteral("CLIENTE");
    l.itens = {{filme, Dinheiro::deCentavos(centavos)}};
    l.dtLocacao = QDate::currentDate();
    l.dtDevolucao = l.dtLocacao.addDays(2);
    l.forma = forma;
    l.funcionario = 1;
    QString erro;
    return confirmarLocacao(l, &erro);
}
