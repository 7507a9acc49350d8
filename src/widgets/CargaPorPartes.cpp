/*
 * Keeps a Dataset's statement windowed with ROWS clauses. m_limite is the number of rows to read
 * (0 or less means every row), and m_inicio is the number of rows skipped before them. Each step
 * sets those two fields, rebuilds the SQL through aplicarLimite(), reopens the dataset and emits
 * linhasMudaram(). The count and a row's position come from statements derived from the stored
 * query.
 */
#include "widgets/CargaPorPartes.h"

#include "db/Dataset.h"
#include "db/funcaoQuery.h"
#include "platform/Progresso.h"

#include <QRegularExpression>

#include <QScrollBar>
#include <QTableView>

CargaPorPartes::CargaPorPartes(Dataset* dados, QTableView* grade, QObject* pai) : QObject(pai), m_dados(dados)
{
    if (grade)
        connect(grade->verticalScrollBar(), &QScrollBar::valueChanged, this, [this, grade](int v) {
            // Only the exact end of the scroll bar asks for more. buscarMais() itself ignores the
            // call when the last read came back short.
            if (v == grade->verticalScrollBar()->maximum())
                buscarMais();
        });
}

void CargaPorPartes::aplicarLimite()
{
    QVariantList p = m_consulta.parametros;
    // ROWS counts from 1: m_inicio 479 with m_limite 300 reads rows 480 to 779.
    if (m_limite > 0 && m_inicio > 0) {
        p << m_inicio + 1 << m_inicio + m_limite;
        m_dados->setSql(m_consulta.sql + QStringLiteral(" ROWS ? TO ?"), p);
        return;
    }
    if (m_limite > 0)
        p << m_limite;
    m_dados->setSql(m_limite > 0 ? m_consulta.sql + QStringLiteral(" ROWS ?") : m_consulta.sql, p);
}

bool CargaPorPartes::abrir(const ConsultaSql& c)
{
    m_consulta = c;
    m_total.reset();
    m_limite = kPrimeiraLeva;
    m_inicio = 0;
    aplicarLimite();
    const bool ok = m_dados->abrir();
    emit linhasMudaram();
    return ok;
}

bool CargaPorPartes::completo() const
{
    // Complete only from row 0 with no limit, an inactive dataset, or fewer rows than asked (300
    // asked, 120 read).
    return m_inicio == 0 && (m_limite <= 0 || !m_dados->ativo() || m_dados->quantidade() < m_limite);
}

void CargaPorPartes::buscarMais()
{
    // A short read means the search is exhausted. Otherwise the limit grows 300, 1300, 2300 and
    // everything is read again from the same first row.
    if (m_limite <= 0 || !m_dados->ativo() || m_dados->quantidade() < m_limite)
        return;
    m_limite += kProximaLeva;
    aplicarLimite();
    m_dados->reabrir();
    emit linhasMudaram();
}

void CargaPorPartes::carregarTodos()
{
    if (completo())
        return;
    m_limite = 0;
    m_inicio = 0;
    aplicarLimite();
    m_dados->reabrir();
    emit linhasMudaram();
}

bool CargaPorPartes::carregarTodosComProgresso(const QString& titulo)
{
    if (completo())
        return true;
    // The count is asked before the limit is removed, so the dialog can show a total; without one
    // its maximum is 0.
    const std::optional<int> quantos = total();
    bool ok = false;
    {
        TarefaLonga tarefa(titulo);
        tarefa.passo(0, quantos.value_or(0), QStringLiteral("Lendo os registros da pesquisa..."));
        m_dados->setAoLerLinhas([&tarefa, &quantos](int lidas) { return tarefa.passo(lidas, quantos.value_or(0)); });
        m_limite = 0;
        m_inicio = 0;
        aplicarLimite();
        ok = m_dados->abrir();
        // Unhooked while the task still exists, because the callback holds a reference to it.
        m_dados->setAoLerLinhas({});
    }
    if (!ok) {
        // Cancelled (or failed): the rows read so far go, the first screen comes back.
        m_limite = -1;
        voltarAoInicio();
        return false;
    }
    emit linhasMudaram();
    return true;
}

bool CargaPorPartes::abrirNaLinha(const QString& coluna, const QVariant& chave)
{
    const std::optional<ConsultaSql> c = consultaPosicao(m_consulta, coluna, chave);
    bool ok = false;
    const QVariant posicao = c ? valorQuery(c->sql, c->parametros, &ok) : QVariant();
    if (!ok || !posicao.isValid() || posicao.isNull()) {
        voltarAoInicio();
        return false;
    }
    // A few rows before it: rows that tie on the order may come in another order.
    constexpr int kAntes = 20;
    // Place 500 gives m_inicio 479, so rows 480 to 779 are read; place 10 gives 0.
    m_inicio = std::max(0, posicao.toInt() - 1 - kAntes);
    m_limite = kPrimeiraLeva;
    aplicarLimite();
    m_dados->fechar();
    const bool aberto = m_dados->abrir();
    emit linhasMudaram();
    // True only when the reopen worked and the key is among the rows read.
    return aberto && m_dados->localizar(coluna, chave);
}

void CargaPorPartes::voltarAoInicio()
{
    // Already at most the first batch from row 0: nothing to reread.
    if (m_inicio == 0 && m_limite > 0 && m_limite <= kPrimeiraLeva)
        return;
    m_inicio = 0;
    m_limite = kPrimeiraLeva;
    aplicarLimite();
    m_dados->fechar(); // first: the rows held go back before the new ones come
    m_dados->abrir();
    emit linhasMudaram();
}

void CargaPorPartes::recontar()
{
    m_total.reset();
    emit linhasMudaram();
}

std::optional<int> CargaPorPartes::total()
{
    if (m_total)
        return m_total;
    // When every row is held, the held count is the total and no query is sent.
    if (completo() && m_dados->ativo()) {
        m_total = m_dados->quantidade();
        return m_total;
    }
    const ConsultaSql c = consultaContagem(m_consulta);
    bool ok = false;
    const QVariant v = valorQuery(c.sql, c.parametros, &ok);
    // A failed count leaves m_total empty, so the next call asks again.
    if (ok && v.isValid())
        m_total = v.toInt();
    return m_total;
}

ConsultaSql consultaContagem(const ConsultaSql& c)
{
    QString sql = c.sql;
    const qsizetype ordem = sql.lastIndexOf(QStringLiteral(" ORDER BY "), -1, Qt::CaseInsensitive);
    // Only an ORDER BY of the outer statement (none of its own parentheses closes after it).
    if (ordem >= 0 && sql.indexOf(QLatin1Char(')'), ordem) < 0)
        sql.truncate(ordem);
    // "SELECT * FROM T ORDER BY NOME" becomes "SELECT COUNT(*) FROM (SELECT * FROM T)".
    return {QStringLiteral("SELECT COUNT(*) FROM (") + sql + QStringLiteral(")"), c.parametros};
}

std::optional<ConsultaSql> consultaPosicao(const ConsultaSql& c, const QString& coluna, const QVariant& chave)
{
    // Group 1 is the FROM part and group 2 the final ORDER BY, whose parentheses may nest only one
    // level.
    static const QRegularExpression forma(QStringLiteral("^\\s*SELECT\\s+\\*\\s+(FROM\\s.*)\\s(ORDER\\s+BY\\s[^()]*(?:\\([^()]*\\)[^()]*)*)$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    // The column is pasted into the SQL text, so it must be a bare identifier.
    static const QRegularExpression nome(QStringLiteral("^[A-Z_][A-Z0-9_$]*$"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = forma.match(c.sql);
    if (!m.hasMatch() || !nome.match(coluna).hasMatch())
        return std::nullopt;
    // The same rows numbered in the same order; only one number comes back.
    ConsultaSql r{QStringLiteral("SELECT RN__ FROM (SELECT %1 AS CHAVE__, ROW_NUMBER() OVER (%2) AS RN__ %3) WHERE CHAVE__ = ?")
                      .arg(coluna, m.captured(2), m.captured(1)),
        c.parametros};
    // With column CODIGO, "SELECT * FROM T ORDER BY NOME" gives "SELECT RN__ FROM (SELECT CODIGO
    // AS CHAVE__, ROW_NUMBER() OVER (ORDER BY NOME) AS RN__ FROM T) WHERE CHAVE__ = ?".
    r.parametros << chave;
    return r;
}
