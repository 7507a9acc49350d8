/*
 * Dataset holds the rows of one SQL query in memory and lets forms navigate, edit, insert and
 * delete them, writing each change through its named connection. abrir reads every row, while
 * gravar and excluir build INSERT, UPDATE and DELETE statements from the table's column and key
 * metadata. An optional DatasetModelo is told of each reset, insertion, removal and row change.
 * Metadata is cached per connection, database and table in estruturas until
 * datasetEsquecerEstruturas clears it. On Firebird, blob columns are left out of SELECT * and
 * fetched one cell at a time, and changes made inside an open transaction register an undo that
 * restores the rows on rollback.
 */
#include "db/Dataset.h"

#include "base/funcaoMoeda.h"
#include "db/DatasetModelo.h"
#include "db/Transacao.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <QCollator>
#include <QPointer>
#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTime>
#include <algorithm>
#include <cmath>

namespace {
// Column names, blob flags and scales share one index, while chaves lists the primary key columns
// in key order.
struct Estrutura {
    QStringList colunas;
    QVector<bool> blob;
    // Decimal places, taken from Firebird's negated scale; always 0 on SQLite.
    QVector<int> escala;
    QStringList chaves;
    QString gerador; // GEN_<TABLE>_ID when the table has one and a single key
};

QHash<QString, Estrutura>& estruturas()
{
    static QHash<QString, Estrutura> e;
    return e;
}

bool ehFirebird(const QSqlDatabase& db) { return db.driverName() == QStringLiteral("QIBASE"); }

const Estrutura* estruturaDe(const QSqlDatabase& db, const QString& tabela)
{
    // Cached under connection, database file and table, so the same table name in two databases or
    // connections is looked up separately.
    const QString chave = db.connectionName() + QLatin1Char('|') + db.databaseName() + QLatin1Char('|') + tabela;
    auto it = estruturas().find(chave);
    if (it != estruturas().end())
        return &it.value();
    Estrutura e;
    QSqlQuery q(db);
    if (ehFirebird(db)) {
        q.prepare(QStringLiteral(
            "SELECT TRIM(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, F.RDB$FIELD_SCALE FROM RDB$RELATION_FIELDS RF "
            "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
            "WHERE RF.RDB$RELATION_NAME = ? ORDER BY RF.RDB$FIELD_POSITION"));
        q.addBindValue(tabela);
        if (!q.exec())
            return nullptr;
        while (q.next()) {
            e.colunas << q.value(0).toString();
            // Columns whose field type code equals 261 are flagged as blobs.
            e.blob << (q.value(1).toInt() == 261);
            // Firebird stores the scale as a negative number, so -2 becomes 2 decimal places.
            e.escala << -q.value(2).toInt();
        }
        q.prepare(QStringLiteral(
            "SELECT TRIM(S.RDB$FIELD_NAME) FROM RDB$RELATION_CONSTRAINTS C "
            "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = C.RDB$INDEX_NAME "
            "WHERE C.RDB$RELATION_NAME = ? AND C.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' "
            "ORDER BY S.RDB$FIELD_POSITION"));
        q.addBindValue(tabela);
        if (q.exec())
            while (q.next())
                e.chaves << q.value(0).toString();
        // A generator is looked for only on single-key tables, under the name GEN_<table>_ID.
        if (e.chaves.size() == 1) {
            q.prepare(QStringLiteral("SELECT 1 FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = ?"));
            q.addBindValue(QStringLiteral("GEN_%1_ID").arg(tabela));
            if (q.exec() && q.next())
                e.gerador = QStringLiteral("GEN_%1_ID").arg(tabela);
        }
    } else {
        static const QRegularExpression nomeValido(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
        if (!nomeValido.match(tabela).hasMatch())
            return nullptr;
        if (!q.exec(QStringLiteral("PRAGMA table_info(") + tabela + QLatin1Char(')')))
            return nullptr;
        while (q.next()) {
            e.colunas << q.value(1).toString();
            e.blob << false;
            e.escala << 0;
            // Column 5 of table_info is the position in the primary key, which is positive only
            // for key columns.
            if (q.value(5).toInt() > 0)
                e.chaves << q.value(1).toString();
        }
    }
    // A table with no columns, or a failed query, gives nullptr and is not cached, so a later call
    // asks the database again.
    if (e.colunas.isEmpty())
        return nullptr;
    return &estruturas().insert(chave, e).value();
}

const QRegularExpression& reSelectTudo()
{
    // Captures the table name without quotes in group 1 and everything after it in group 2.
    static const QRegularExpression re(QStringLiteral("^\\s*select\\s+\\*\\s+from\\s+\"?([A-Za-z_][A-Za-z0-9_$]*)\"?(.*)$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    return re;
}

// What follows "SELECT * FROM <table>": an optional alias and the clauses of one table. A join, a
// second table or a union would make the rewritten column list drop the other tables' columns.
bool soUmaTabela(const QString& resto)
{
    // Matches a comma after the table and its optional alias, or the word join or union anywhere
    // in the rest.
    static const QRegularExpression outraTabela(
        QStringLiteral("^\\s*(?:as\\s+)?(?:[A-Za-z_][A-Za-z0-9_$]*\\s*)?,|\\b(?:join|union)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return !outraTabela.match(resto).hasMatch();
}

QString chaveIndice(const QVariant& v)
{
    // The text used as a search-index key: null becomes empty, and whole doubles under 1e15 print
    // as integers, so 5.0 and 5 both give "5".
    if (v.isNull())
        return QString();
    if (v.typeId() == QMetaType::Double) {
        const double d = v.toDouble();
        if (d == std::floor(d) && std::abs(d) < 1e15)
            return QString::number(qint64(d));
    }
    return v.toString();
}

QCollator& colador()
{
    static QCollator c = [] {
        // Case-insensitive Brazilian Portuguese collation for text. Numeric mode is off, so "10"
        // sorts before "9".
        QCollator x(QLocale(QLocale::Portuguese, QLocale::Brazil));
        x.setCaseSensitivity(Qt::CaseInsensitive);
        x.setNumericMode(false);
        return x;
    }();
    return c;
}

int comparar(const QVariant& a, const QVariant& b)
{
    // Nulls sort before every non-null value and are equal to each other.
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull() ? 0 : (a.isNull() ? -1 : 1);
    // The type of a decides: numbers compare as doubles, dates and times by value, and everything
    // else as collated text.
    switch (a.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float: {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case QMetaType::QDate:
        return a.toDate() < b.toDate() ? -1 : (a.toDate() > b.toDate() ? 1 : 0);
    case QMetaType::QTime:
        return a.toTime() < b.toTime() ? -1 : (a.toTime() > b.toTime() ? 1 : 0);
    case QMetaType::QDateTime:
        return a.toDateTime() < b.toDateTime() ? -1 : (a.toDateTime() > b.toDateTime() ? 1 : 0);
    default:
        return colador().compare(a.toString(), b.toString());
    }
}
} // namespace

void datasetEsquecerEstruturas() { estruturas().clear(); }

Dataset::Dataset(const QString& nome, const QString& conexao, QObject* parent)
    : QObject(parent), m_nome(nome), m_conexao(conexao)
{
    setObjectName(nome);
}

Dataset::~Dataset() = default;

void Dataset::setSql(const QString& sql, const QVariantList& parametros)
{
    // A new statement forgets an inferred table, but not one given with setTabela.
    m_sql = sql;
    m_parametros = parametros;
    if (!m_tabelaDefinida)
        m_tabela.clear();
}

void Dataset::setTabela(const QString& tabela, const QStringList& chaves)
{
    m_tabela = tabela;
    m_chaves = chaves;
    m_tabelaDefinida = true;
}

void Dataset::inferirTabela()
{
    if (m_tabelaDefinida)
        return;
    static const QRegularExpression re(QStringLiteral("\\bfrom\\s+\"?([A-Za-z_][A-Za-z0-9_$]*)\"?"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(m_sql);
    // The first FROM in the statement names the table, in upper case. Inferred keys are cleared so
    // they are looked up again.
    m_tabela = m.hasMatch() ? m.captured(1).toUpper() : QString();
    m_chaves.clear();
}

QString Dataset::montarSql(QStringList* camposBlob) const
{
    // Only Firebird statements of the form SELECT * FROM one table are rewritten; anything else
    // runs as written.
    const QSqlDatabase db = QSqlDatabase::database(m_conexao, false);
    if (!ehFirebird(db))
        return m_sql;
    const auto m = reSelectTudo().match(m_sql);
    if (!m.hasMatch() || !soUmaTabela(m.captured(2)))
        return m_sql;
    const Estrutura* e = estruturaDe(db, m.captured(1).toUpper());
    // Tables without a primary key or without blobs keep SELECT *, because a blob could not be
    // fetched later without a key.
    if (!e || e->chaves.isEmpty() || !e->blob.contains(true))
        return m_sql;
    QStringList cols;
    for (int i = 0; i < e->colunas.size(); ++i) {
        // Whenever a rewrite happens, camposBlob receives the blob names, and abrir appends them
        // after the selected columns.
        if (e->blob[i])
            *camposBlob << e->colunas[i];
        else
            cols << e->colunas[i];
    }
    // The table text as written and the rest of the statement are kept, e.g. SELECT * FROM
    // CLIENTES WHERE X=? becomes SELECT COD, NOME FROM CLIENTES WHERE X=? when FOTO is the only
    // blob.
    return QStringLiteral("SELECT ") + cols.join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
        + m.captured(1) + m.captured(2);
}

QVariant Dataset::normalizar(const QVariant& v, int indice) const
{
    // Nulls and indices outside the scale list pass through unchanged.
    if (v.isNull() || indice < 0 || indice >= m_escala.size())
        return v;
    // Doubles with a known scale are rounded to that many decimals. E.g. scale 2 turns
    // 10.005000001 into 1000.5000001, which llround makes 1001, giving 10.01.
    if (v.typeId() == QMetaType::Double && m_escala[indice] > 0) {
        const double f = std::pow(10.0, m_escala[indice]);
        return QVariant(double(std::llround(v.toDouble() * f)) / f);
    }
    return v;
}

bool Dataset::abrir()
{
    m_erro.clear();
    inferirTabela();
    QSqlDatabase db = QSqlDatabase::database(m_conexao, false);
    if (!db.isOpen()) {
        m_erro = QStringLiteral("Conexão %1 fechada.").arg(m_conexao);
        return false;
    }
    QStringList camposBlob;
    const QString sql = montarSql(&camposBlob);
    QSqlQuery q(db);
    // Forward-only is enough, because every row is copied into m_linhas.
    q.setForwardOnly(true);
    if (!q.prepare(sql)) {
        m_erro = q.lastError().text();
        return false;
    }
    for (const QVariant& p : m_parametros)
        q.addBindValue(p);
    if (!q.exec()) {
        m_erro = q.lastError().text();
        return false;
    }
    // The model reset starts only after a successful exec, so a failed open leaves the old rows
    // and the model untouched.
    if (m_modelo)
        m_modelo->inicioReset();
    const QSqlRecord rec = q.record();
    m_campos.clear();
    m_escala.clear();
    m_ehBlob.clear();
    const Estrutura* e = m_tabela.isEmpty() ? nullptr : estruturaDe(db, m_tabela);
    for (int i = 0; i < rec.count(); ++i) {
        const QString nome = rec.fieldName(i).toUpper();
        m_campos << nome;
        // Without metadata, the driver's precision of a double column serves as its scale; a
        // column found in the table's metadata takes the metadata scale instead.
        int escala = rec.field(i).precision() > 0 && rec.field(i).metaType().id() == QMetaType::Double
            ? rec.field(i).precision() : 0;
        if (e) {
            const int k = e->colunas.indexOf(nome);
            if (k >= 0)
                escala = e->escala[k];
        }
        m_escala << escala;
        m_ehBlob << false;
    }
    // Blob columns left out of the SELECT are placed after the fetched ones and marked as not yet
    // read.
    for (const QString& b : camposBlob) {
        m_campos << b;
        m_escala << 0;
        m_ehBlob << true;
    }
    const int n = rec.count();
    m_linhas.clear();
    // Template of read flags, copied into every row: true for fetched columns, false for blob
    // columns.
    QBitArray lidos(m_campos.size(), true);
    for (int i = n; i < m_campos.size(); ++i)
        lidos.clearBit(i);
    bool interrompida = false;
    while (q.next()) {
        Linha l;
        l.v.resize(m_campos.size());
        for (int i = 0; i < n; ++i)
            l.v[i] = normalizar(q.value(i), i);
        l.blobLido = lidos;
        m_linhas.push_back(std::move(l));
        // Every 500 rows the callback may stop the read; a false answer keeps the rows read so
        // far.
        if (m_aoLerLinhas && m_linhas.size() % 500 == 0 && !m_aoLerLinhas(int(m_linhas.size()))) {
            interrompida = true;
            break;
        }
    }
    m_estado = Navegando;
    m_camposInexistentes.clear();
    // A new generation makes restaurar ignore undo actions registered before this open.
    ++m_geracao;
    m_campoOrdem.clear();
    m_ordemAsc = true;
    invalidarIndices();
    // An empty result leaves no current row and sets eof.
    m_atual = m_linhas.empty() ? -1 : 0;
    m_eof = m_linhas.empty();
    if (m_modelo)
        m_modelo->fimReset();
    emit aberto();
    emit estadoMudou();
    emit linhaAtualMudou(m_atual);
    if (interrompida) {
        // Part of the rows is held; the caller decides what to show instead.
        m_erro = textoLeituraInterrompida();
        return false;
    }
    return true;
}

QString Dataset::textoLeituraInterrompida() { return QStringLiteral("Leitura interrompida."); }

void Dataset::fechar()
{
    if (m_modelo)
        m_modelo->inicioReset();
    // Counted before the rows are released. Swapping with an empty vector frees the vector's own
    // storage as well.
    const bool muitas = m_linhas.size() > 10000;
    std::vector<Linha>().swap(m_linhas);
#ifdef __GLIBC__
    // Freed rows stay with the allocator otherwise: a closed list of a million rentals would keep
    // its memory until the program ends.
    if (muitas)
        malloc_trim(0);
#else
    Q_UNUSED(muitas);
#endif
    m_atual = -1;
    m_estado = Inativo;
    invalidarIndices();
    if (m_modelo)
        m_modelo->fimReset();
    emit estadoMudou();
}

bool Dataset::reabrir()
{
    QVariantList chave;
    // The current row's key values are remembered so the same record can be selected again after
    // the rows are reread.
    if (m_atual >= 0) {
        inferirTabela();
        if (m_chaves.isEmpty()) {
            const Estrutura* e = m_tabela.isEmpty() ? nullptr
                                                    : estruturaDe(QSqlDatabase::database(m_conexao, false), m_tabela);
            // Metadata keys are borrowed only for inferred tables; a table set with setTabela
            // keeps the keys it was given.
            if (e && !m_tabelaDefinida)
                m_chaves = e->chaves;
        }
        for (const QString& c : m_chaves)
            chave << valor(c);
    }
    const QString ordem = m_campoOrdem;
    const bool asc = m_ordemAsc;
    const QStringList chaves = m_chaves; // abrir() clears inferred keys
    if (!abrir())
        return false;
    if (!ordem.isEmpty())
        ordenar(ordem, asc);
    // The record is found again only when the key has one column; otherwise the cursor stays where
    // abrir and ordenar left it.
    if (!chave.isEmpty() && chaves.size() == 1) {
        const int i = procurar(chaves.first(), chave.first());
        if (i >= 0)
            irPara(i);
    }
    return true;
}

void Dataset::setAtual(int linha)
{
    if (linha == m_atual)
        return;
    m_atual = linha;
    emit linhaAtualMudou(m_atual);
}

bool Dataset::irPara(int linha)
{
    // No moves are made while a row is being edited or inserted. A target past the end lands on
    // the last row and sets eof, e.g. irPara(10) on 3 rows goes to row 2.
    if (emEdicao() || m_linhas.empty())
        return false;
    m_eof = false;
    if (linha < 0)
        linha = 0;
    if (linha >= quantidade()) {
        linha = quantidade() - 1;
        m_eof = true;
    }
    setAtual(linha);
    return true;
}

bool Dataset::proximo()
{
    // At the last row, eof is set and the cursor stays put.
    if (m_atual + 1 >= quantidade()) {
        m_eof = true;
        return false;
    }
    return irPara(m_atual + 1);
}

bool Dataset::anterior()
{
    if (m_atual <= 0)
        return false;
    return irPara(m_atual - 1);
}

int Dataset::indiceCampo(const QString& campo) const
{
    const QString c = campo.toUpper();
    for (int i = 0; i < m_campos.size(); ++i)
        if (m_campos[i] == c)
            return i;
    return -1;
}

bool Dataset::temCampo(const QString& campo) const
{
    return indiceCampo(campo) >= 0 || m_lookups.contains(campo.toUpper());
}

bool Dataset::carregarBlob(int linha, int indice) const
{
    // On first access a blob is read with one SELECT of that column, keyed by the row's primary
    // key values, and then kept in the row.
    Linha& l = m_linhas[size_t(linha)];
    if (l.blobLido.testBit(indice))
        return true;
    Estrutura const* e = estruturaDe(QSqlDatabase::database(m_conexao, false), m_tabela);
    if (!e)
        return false;
    QSqlQuery q(QSqlDatabase::database(m_conexao, false));
    QStringList cond;
    for (const QString& k : e->chaves)
        cond << k + QStringLiteral(" = ?");
    q.prepare(QStringLiteral("SELECT ") + m_campos[indice] + QStringLiteral(" FROM ") + m_tabela
        + QStringLiteral(" WHERE ") + cond.join(QStringLiteral(" AND ")));
    for (const QString& k : e->chaves)
        q.addBindValue(l.v[indiceCampo(k)]);
    if (!q.exec() || !q.next())
        return false;
    l.v[indice] = q.value(0);
    l.blobLido.setBit(indice);
    return true;
}

QVariant Dataset::valor(const QString& campo) const
{
    if (emEdicao()) {
        const int i = indiceCampo(campo);
        if (i >= 0) {
            // A blob not yet in the edit buffer is first loaded into the stored row and then
            // copied into the buffer, so the edit sees the database value.
            if (m_estado == Editando && !m_buffer.blobLido.testBit(i) && m_atual >= 0) {
                carregarBlob(m_atual, i);
                const_cast<Linha&>(m_buffer).v[i] = m_linhas[size_t(m_atual)].v[i];
                const_cast<Linha&>(m_buffer).blobLido.setBit(i);
            }
            return m_buffer.v[i];
        }
        auto lk = m_lookups.constFind(campo.toUpper());
        // A lookup finds the row of outro whose chaveOutro equals this row's campoChave and
        // returns its campoResultado; the result is null when nothing matches.
        if (lk != m_lookups.cend() && lk->outro) {
            const int j = lk->outro->procurar(lk->chaveOutro, valor(lk->campoChave));
            return j >= 0 ? lk->outro->valor(j, lk->campoResultado) : QVariant();
        }
        campoInexistente(campo);
        return {};
    }
    // Unknown names are reported here only when there is no current row; with one, valor(int, ...)
    // reports them.
    if (m_atual < 0 && m_estado != Inativo && !temCampo(campo))
        campoInexistente(campo);
    return valor(m_atual, campo);
}

QVariant Dataset::valor(int linha, const QString& campo) const
{
    if (linha < 0 || linha >= quantidade())
        return {};
    const int i = indiceCampo(campo);
    if (i >= 0) {
        if (m_ehBlob[i])
            carregarBlob(linha, i);
        return m_linhas[size_t(linha)].v[i];
    }
    auto lk = m_lookups.constFind(campo.toUpper());
    if (lk == m_lookups.cend()) {
        campoInexistente(campo);
        return {};
    }
    if (!lk->outro)
        return {};
    const int j = lk->outro->procurar(lk->chaveOutro, valor(linha, lk->campoChave));
    return j >= 0 ? lk->outro->valor(j, lk->campoResultado) : QVariant();
}

QString Dataset::textoExibicao(int linha, const QString& campo) const
{
    const QVariant v = (emEdicao() && linha == m_atual) ? valor(campo) : valor(linha, campo);
    if (v.isNull())
        return QString();
    // Fields without a format use Formato::Nenhum with 0 digits.
    const auto f = m_formatos.value(campo.toUpper(), {Formato::Nenhum, 0});
    return formatarValor(v, f.first, f.second);
}

void Dataset::campoInexistente(const QString& campo) const
{
    const QString c = campo.toUpper();
    // Each unknown name is reported once, and the list blocks gravar until the next abrir clears
    // it.
    if (m_camposInexistentes.contains(c))
        return;
    m_camposInexistentes << c;
    m_erro = QStringLiteral("O campo %1 não existe em %2.").arg(c, m_nome);
    qWarning("Dataset %s: o campo %s não existe", qPrintable(m_nome), qPrintable(c));
}

void Dataset::setValor(const QString& campo, const QVariant& valor)
{
    const int i = indiceCampo(campo);
    if (i < 0 && m_estado != Inativo)
        campoInexistente(campo);
    // Outside edit mode nothing is stored; the only effect is reporting an unknown field.
    if (i < 0 || !emEdicao())
        return;
    const QVariant& v = valor;
    m_buffer.v[i] = v;
    // A value set by hand counts as read, so valor will not overwrite it by loading the blob.
    m_buffer.blobLido.setBit(i);
    m_alterado[i] = true;
    if (m_modelo && m_atual >= 0)
        m_modelo->linhaMudou(m_atual);
}

bool Dataset::inserir()
{
    if (m_estado == Inativo || m_somenteLeitura)
        return false;
    // A pending row is what someone typed: only its owner saves or cancels it.
    if (emEdicao()) {
        m_erro = QStringLiteral("Há um registro em edição em %1: grave-o ou cancele-o antes de incluir outro.").arg(m_nome);
        return false;
    }
    // The insert buffer starts all null with every column marked as read, so no blob load is
    // attempted for a row that does not exist yet.
    m_buffer = Linha{};
    m_buffer.v.resize(m_campos.size());
    m_buffer.blobLido = QBitArray(m_campos.size(), true);
    m_alterado = QVector<bool>(m_campos.size(), false);
    m_estado = Inserindo;
    emit estadoMudou();
    return true;
}

bool Dataset::editar()
{
    // Editing needs the browsing state and a current row; the buffer is a copy of that row.
    if (m_estado != Navegando || m_atual < 0 || m_somenteLeitura)
        return false;
    m_buffer = m_linhas[size_t(m_atual)];
    m_alterado = QVector<bool>(m_campos.size(), false);
    m_estado = Editando;
    emit estadoMudou();
    return true;
}

void Dataset::cancelar()
{
    if (!emEdicao())
        return;
    // The stored row is untouched; the model is told of the change so views drop the buffered
    // values.
    m_estado = Navegando;
    m_buffer = Linha{};
    if (m_modelo && m_atual >= 0)
        m_modelo->linhaMudou(m_atual);
    emit estadoMudou();
}

bool Dataset::gravar()
{
    // Any unknown field used since the last open blocks the write, so a misspelt name cannot
    // quietly drop a value.
    if (!m_camposInexistentes.isEmpty()) {
        m_erro = QStringLiteral("Campos inexistentes em %1: %2.").arg(m_nome, m_camposInexistentes.join(QStringLiteral(", ")));
        return false;
    }
    m_erro.clear();
    if (!emEdicao())
        return true;
    // State, position and row contents are captured before writing, for undo on rollback. An
    // insert's position is the current end of the list.
    const Antes antes{m_estado, m_atual, m_geracao, m_estado == Inserindo ? quantidade() : m_atual,
        m_estado == Inserindo, false, m_estado == Editando ? m_linhas[size_t(m_atual)] : Linha{}, m_buffer, m_alterado};
    QSqlDatabase db = QSqlDatabase::database(m_conexao, false);
    inferirTabela();
    const Estrutura* e = m_tabela.isEmpty() ? nullptr : estruturaDe(db, m_tabela);
    if (!e) {
        m_erro = QStringLiteral("Não foi possível identificar a tabela de %1.").arg(m_nome);
        return false;
    }
    // Keys given with setTabela take precedence over the metadata's primary key.
    const QStringList chaves = m_tabelaDefinida && !m_chaves.isEmpty() ? m_chaves : e->chaves;
    QSqlQuery q(db);
    // This applies only when the keys are the table's own single key, the table has a generator,
    // and the key was left null.
    if (m_estado == Inserindo && !e->gerador.isEmpty() && chaves == e->chaves) {
        // The code comes from the table's generator, as its trigger would give it.
        const int ic = indiceCampo(chaves.first());
        if (ic >= 0 && m_buffer.v[ic].isNull()) {
            if (!q.exec(QStringLiteral("SELECT GEN_ID(%1, 1) FROM RDB$DATABASE").arg(e->gerador)) || !q.next()) {
                m_erro = q.lastError().text();
                return false;
            }
            m_buffer.v[ic] = q.value(0).toInt();
            m_alterado[ic] = true;
        }
    }
    QStringList cols, marcas;
    QVariantList vals;
    for (int i = 0; i < m_campos.size(); ++i) {
        // Only changed columns that exist in the table are written; computed or joined columns are
        // skipped.
        if (!m_alterado[i] || !e->colunas.contains(m_campos[i]))
            continue;
        cols << m_campos[i];
        marcas << QStringLiteral("?");
        vals << m_buffer.v[i];
    }
    QVariantList chaveValores;
    if (m_estado == Inserindo) {
        QString sql = QStringLiteral("INSERT INTO ") + m_tabela;
        // An insert with nothing changed becomes INSERT ... DEFAULT VALUES.
        sql += cols.isEmpty() ? QStringLiteral(" DEFAULT VALUES")
                              : QStringLiteral(" (") + cols.join(QLatin1Char(',')) + QStringLiteral(") VALUES (")
                + marcas.join(QLatin1Char(',')) + QLatin1Char(')');
        const bool fb = ehFirebird(db);
        q.prepare(sql);
        for (const QVariant& v : vals)
            q.addBindValue(v);
        if (!q.exec()) {
            m_erro = q.lastError().text();
            return false;
        }
        for (const QString& k : chaves) {
            const int ic = indiceCampo(k);
            // The key for reading the row back is the buffer's value or, on SQLite, the driver's
            // last insert id. On Firebird, a key left null stays null.
            chaveValores << (ic >= 0 && !m_buffer.v[ic].isNull() ? m_buffer.v[ic] : (fb ? QVariant() : q.lastInsertId()));
        }
    } else {
        // The WHERE clause uses the row as it was read, so a key edited in the buffer still finds
        // the stored row.
        const Linha& original = m_linhas[size_t(m_atual)];
        for (const QString& k : chaves)
            chaveValores << original.v[indiceCampo(k)];
        if (!cols.isEmpty()) {
            QStringList sets, cond;
            for (const QString& c : cols)
                sets << c + QStringLiteral(" = ?");
            for (const QString& k : chaves)
                cond << k + QStringLiteral(" = ?");
            q.prepare(QStringLiteral("UPDATE ") + m_tabela + QStringLiteral(" SET ") + sets.join(QStringLiteral(", "))
                + QStringLiteral(" WHERE ") + cond.join(QStringLiteral(" AND ")));
            for (const QVariant& v : vals)
                q.addBindValue(v);
            for (const QVariant& v : chaveValores)
                q.addBindValue(v);
            if (!q.exec()) {
                m_erro = q.lastError().text();
                return false;
            }
            if (q.numRowsAffected() == 0) {
                m_erro = QStringLiteral("O registro foi alterado ou excluído por outro usuário.");
                return false;
            }
            // The key may have changed.
            for (int k = 0; k < chaves.size(); ++k) {
                const int ic = indiceCampo(chaves[k]);
                if (ic >= 0 && m_alterado[ic])
                    chaveValores[k] = m_buffer.v[ic];
            }
        }
    }
    // Read the stored row back: defaults, triggers and generated codes.
    Linha gravada = m_buffer;
    // Every non-blob table column is read again by key; if that read fails, the buffer's values
    // are kept as they are.
    if (!chaves.isEmpty() && chaveValores.size() == chaves.size()) {
        QStringList cond, lidos;
        QVector<int> indices;
        for (int i = 0; i < m_campos.size(); ++i)
            if (!m_ehBlob[i] && e->colunas.contains(m_campos[i])) {
                lidos << m_campos[i];
                indices << i;
            }
        for (const QString& k : chaves)
            cond << k + QStringLiteral(" = ?");
        QSqlQuery r(db);
        r.prepare(QStringLiteral("SELECT ") + lidos.join(QLatin1Char(',')) + QStringLiteral(" FROM ") + m_tabela
            + QStringLiteral(" WHERE ") + cond.join(QStringLiteral(" AND ")));
        for (const QVariant& v : chaveValores)
            r.addBindValue(v);
        if (r.exec() && r.next())
            for (int k = 0; k < indices.size(); ++k)
                gravada.v[indices[k]] = normalizar(r.value(k), indices[k]);
    }
    const bool inserindo = m_estado == Inserindo;
    // The undo is registered only after the database has accepted the change.
    lembrarAntes(antes);
    m_estado = Navegando;
    m_buffer = Linha{};
    invalidarIndices();
    if (inserindo) {
        const int pos = quantidade();
        if (m_modelo)
            m_modelo->inicioInsercao(pos);
        m_linhas.push_back(gravada);
        if (m_modelo)
            m_modelo->fimInsercao();
        m_eof = false;
        emit estadoMudou();
        // An inserted row goes to the end whatever the current sort order, and becomes the current
        // row.
        setAtual(pos);
    } else {
        m_linhas[size_t(m_atual)] = gravada;
        if (m_modelo)
            m_modelo->linhaMudou(m_atual);
        emit estadoMudou();
    }
    return true;
}

bool Dataset::excluir()
{
    m_erro.clear();
    if (m_estado != Navegando || m_atual < 0)
        return false;
    QSqlDatabase db = QSqlDatabase::database(m_conexao, false);
    inferirTabela();
    const Estrutura* e = m_tabela.isEmpty() ? nullptr : estruturaDe(db, m_tabela);
    const QStringList chaves = m_tabelaDefinida && !m_chaves.isEmpty() ? m_chaves : (e ? e->chaves : QStringList());
    if (chaves.isEmpty()) {
        m_erro = QStringLiteral("Não foi possível identificar o registro a excluir.");
        return false;
    }
    QStringList cond;
    for (const QString& k : chaves)
        cond << k + QStringLiteral(" = ?");
    QSqlQuery q(db);
    q.prepare(QStringLiteral("DELETE FROM ") + m_tabela + QStringLiteral(" WHERE ") + cond.join(QStringLiteral(" AND ")));
    for (const QString& k : chaves)
        q.addBindValue(m_linhas[size_t(m_atual)].v[indiceCampo(k)]);
    if (!q.exec()) {
        m_erro = q.lastError().text();
        return false;
    }
    const int linha = m_atual;
    // The deleted row is kept in the undo, so a rollback puts it back at the same position.
    lembrarAntes(Antes{m_estado, m_atual, m_geracao, linha, false, true, m_linhas[size_t(linha)], Linha{}, {}});
    if (m_modelo)
        m_modelo->inicioRemocao(linha);
    m_linhas.erase(m_linhas.begin() + linha);
    invalidarIndices();
    if (m_modelo)
        m_modelo->fimRemocao();
    m_atual = -2; // force the signal
    // The cursor keeps its index, which now holds the next row, or moves to the new last row:
    // deleting index 4 of 5 rows selects index 3.
    setAtual(m_linhas.empty() ? -1 : std::min(linha, quantidade() - 1));
    return true;
}

void Dataset::lembrarAntes(const Antes& a)
{
    // Outside an open transaction on this connection the change is final, and nothing is
    // registered.
    if (!transacaoAberta(m_conexao))
        return;
    // The QPointer makes the undo a no-op if the dataset was destroyed before the rollback.
    aoDesfazerTransacao(m_conexao, [alvo = QPointer<Dataset>(this), a] {
        if (alvo)
            alvo->restaurar(a);
    });
}

void Dataset::restaurar(const Antes& a)
{
    if (a.geracao != m_geracao)
        return; // reopened since: the rows come from the database again
    if (m_modelo)
        m_modelo->inicioReset();
    // The undo depends on the kind of change: an inserted row is removed, a deleted row
    // reinserted, an edited row given its old values. Positions out of range are left alone.
    if (a.inserida && a.posicao < quantidade())
        m_linhas.erase(m_linhas.begin() + a.posicao);
    else if (a.removida && a.posicao <= quantidade())
        m_linhas.insert(m_linhas.begin() + a.posicao, a.linha);
    else if (!a.inserida && !a.removida && a.posicao >= 0 && a.posicao < quantidade())
        m_linhas[size_t(a.posicao)] = a.linha;
    invalidarIndices();
    m_estado = a.estado;
    // A rolled-back edit or insert returns to edit mode with the typed values, so the user can
    // save again.
    if (a.estado == Inserindo || a.estado == Editando) {
        m_buffer = a.buffer;
        m_alterado = a.alterado;
    }
    m_eof = m_linhas.empty();
    if (m_modelo)
        m_modelo->fimReset();
    m_atual = -2; // force the signal
    setAtual(m_linhas.empty() ? -1 : std::clamp(a.atual, 0, quantidade() - 1));
    emit estadoMudou();
}

int Dataset::procurar(const QString& campo, const QVariant& valor) const
{
    const QString c = campo.toUpper();
    const int i = indiceCampo(c);
    if (i < 0 && m_estado != Inativo)
        campoInexistente(c);
    if (i < 0 || valor.isNull())
        return -1;
    // Each searched field gets a hash from value text to row. It is built on first use and dropped
    // by any change to the rows or their order.
    auto it = m_indices.find(c);
    if (it == m_indices.end()) {
        QHash<QString, int> idx;
        idx.reserve(quantidade());
        // The hash is built from the last row upward, so with duplicate values the first row wins.
        for (int r = quantidade() - 1; r >= 0; --r)
            idx.insert(chaveIndice(m_linhas[size_t(r)].v[i]), r);
        it = m_indices.insert(c, idx);
    }
    return it->value(chaveIndice(valor), -1);
}

bool Dataset::localizar(const QString& campo, const QVariant& valor, bool ignorarCaixa)
{
    const int i = indiceCampo(campo);
    if (i < 0 && m_estado != Inativo)
        campoInexistente(campo);
    if (i < 0 || emEdicao())
        return false;
    // Exact searches use the index. A case-insensitive text search scans rows in order and stops
    // at the first match.
    if (!ignorarCaixa || valor.typeId() != QMetaType::QString) {
        const int r = procurar(campo, valor);
        return r >= 0 && irPara(r);
    }
    const QString alvo = valor.toString();
    for (int r = 0; r < quantidade(); ++r)
        if (m_linhas[size_t(r)].v[i].toString().compare(alvo, Qt::CaseInsensitive) == 0)
            return irPara(r);
    return false;
}

void Dataset::invalidarIndices() const { m_indices.clear(); }

void Dataset::adicionarLookup(const QString& nomeCampo, const QString& campoChave, Dataset* outro,
    const QString& chaveOutro, const QString& campoResultado)
{
    m_lookups.insert(nomeCampo.toUpper(), LookupDef{campoChave, outro, chaveOutro, campoResultado});
}

void Dataset::setFormato(const QString& campo, Formato formato, int digitos)
{
    m_formatos.insert(campo.toUpper(), {formato, digitos});
}

Formato Dataset::formato(const QString& campo) const
{
    return m_formatos.value(campo.toUpper(), {Formato::Nenhum, 0}).first;
}

void Dataset::setRotulo(const QString& campo, const QString& rotulo) { m_rotulos.insert(campo.toUpper(), rotulo); }

QString Dataset::rotulo(const QString& campo) const { return m_rotulos.value(campo.toUpper(), campo); }

void Dataset::ordenar(const QString& campo, bool ascendente)
{
    // Sorting is refused during edits and for unknown fields.
    if (emEdicao() || !temCampo(campo))
        return;
    if (m_modelo)
        m_modelo->inicioReset();
    const int i = indiceCampo(campo);
    if (i >= 0) {
        // The sort is stable, so rows equal in the field keep their previous relative order.
        std::stable_sort(m_linhas.begin(), m_linhas.end(), [&](const Linha& a, const Linha& b) {
            const int c = comparar(a.v[i], b.v[i]);
            return ascendente ? c < 0 : c > 0;
        });
    } else {
        // Lookup fields are sorted by values computed beforehand, since they come from another
        // dataset.
        std::vector<std::pair<QVariant, size_t>> chaves;
        for (size_t r = 0; r < m_linhas.size(); ++r)
            chaves.emplace_back(valor(int(r), campo), r);
        std::stable_sort(chaves.begin(), chaves.end(), [&](const auto& a, const auto& b) {
            const int c = comparar(a.first, b.first);
            return ascendente ? c < 0 : c > 0;
        });
        std::vector<Linha> novas;
        novas.reserve(m_linhas.size());
        for (auto& k : chaves)
            novas.push_back(std::move(m_linhas[k.second]));
        m_linhas = std::move(novas);
    }
    m_campoOrdem = campo.toUpper();
    m_ordemAsc = ascendente;
    invalidarIndices();
    if (m_modelo)
        m_modelo->fimReset();
    m_atual = -2;
    // After a sort, the first row becomes current.
    setAtual(m_linhas.empty() ? -1 : 0);
}

void Dataset::setColunas(const QStringList& colunas)
{
    if (m_modelo)
        m_modelo->inicioReset();
    m_colunas.clear();
    for (const QString& c : colunas)
        m_colunas << c.toUpper();
    if (m_modelo)
        m_modelo->fimReset();
}

QStringList Dataset::colunas() const
{
    // Columns set explicitly win; otherwise every non-blob field is listed, followed by the lookup
    // names in the hash's order.
    if (!m_colunas.isEmpty())
        return m_colunas;
    QStringList r;
    for (int i = 0; i < m_campos.size(); ++i)
        if (!m_ehBlob[i])
            r << m_campos[i];
    r << m_lookups.keys();
    return r;
}

QAbstractTableModel* Dataset::modelo()
{
    // The model is created on the first request and reused after that.
    if (!m_modelo)
        m_modelo = new DatasetModelo(this);
    return m_modelo;
}
