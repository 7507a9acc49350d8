#include "widgets/CargaPorPartes.h"

#include "db/Dataset.h"
#include "db/funcaoQuery.h"

#include <QScrollBar>
#include <QTableView>

CargaPorPartes::CargaPorPartes(Dataset* dados, QTableView* grade, QObject* pai) : QObject(pai), m_dados(dados)
{
    if (grade)
        connect(grade->verticalScrollBar(), &QScrollBar::valueChanged, this, [this, grade](int v) {
            if (v == grade->verticalScrollBar()->maximum())
                buscarMais();
        });
}

void CargaPorPartes::aplicarLimite()
{
    QVariantList p = m_consulta.parametros;
    if (m_limite > 0)
        p << m_limite;
    m_dados->setSql(m_limite > 0 ? m_consulta.sql + QStringLiteral(" ROWS ?") : m_consulta.sql, p);
}

bool CargaPorPartes::abrir(const ConsultaSql& c)
{
    m_consulta = c;
    m_total.reset();
    m_limite = kPrimeiraLeva;
    aplicarLimite();
    const bool ok = m_dados->abrir();
    emit linhasMudaram();
    return ok;
}

bool CargaPorPartes::completo() const { return m_limite <= 0 || !m_dados->ativo() || m_dados->quantidade() < m_limite; }

void CargaPorPartes::buscarMais()
{
    if (completo())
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
    aplicarLimite();
    m_dados->reabrir();
    emit linhasMudaram();
}

void CargaPorPartes::voltarAoInicio()
{
    if (m_limite > 0 && m_limite <= kPrimeiraLeva)
        return;
    m_limite = kPrimeiraLeva;
    aplicarLimite();
    m_dados->fechar(); // first: the rows held go back before the new ones come
    m_dados->abrir();
    emit linhasMudaram();
}

std::optional<int> CargaPorPartes::total()
{
    if (m_total)
        return m_total;
    if (completo() && m_dados->ativo()) {
        m_total = m_dados->quantidade();
        return m_total;
    }
    const ConsultaSql c = consultaContagem(m_consulta);
    bool ok = false;
    const QVariant v = valorQuery(c.sql, c.parametros, &ok);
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
    return {QStringLiteral("SELECT COUNT(*) FROM (") + sql + QStringLiteral(")"), c.parametros};
}
