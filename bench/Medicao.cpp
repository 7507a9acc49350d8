/*
 * Measurement helpers shared by the benchmarks: timing a callable as the median of several runs,
 * timing a grid until it has painted, and reading a statement to its end through QSqlQuery. They
 * also rewrite SELECT * into non-blob columns, read resident memory from /proc/self/status, and
 * format results with a Brazilian Portuguese locale.
 */
#include "Medicao.h"

#include "db/Conexao.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLocale>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <algorithm>
#include <cstdio>

namespace {
// Built once on first use and shared by every formatter, giving comma decimals and dot thousands
// separators.
const QLocale& brasil()
{
    static const QLocale l(QLocale::Portuguese, QLocale::Brazil);
    return l;
}

// Returns the first number after "campo:" in /proc/self/status, for example 52340 from "VmRSS:
// 52340 kB"; gives 0 when the file cannot be opened or the field is absent.
qint64 campoStatus(const char* campo)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray chave = QByteArray(campo) + ':';
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.startsWith(chave))
            return l.mid(chave.size()).trimmed().split(' ').value(0).toLongLong();
    return 0;
}
} // namespace

// Takes the list by value, so sorting leaves the caller's list alone; for an even count it returns
// the upper middle value, for example 3 from {1, 2, 3, 4}.
double mediana(QList<double> v)
{
    if (v.isEmpty())
        return 0;
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

double medir(const std::function<void()>& f, int vezes)
{
    QList<double> t;
    for (int i = 0; i < vezes; ++i) {
        QElapsedTimer c;
        c.start();
        f();
        t << c.nsecsElapsed() / 1e6;
    }
    return mediana(t);
}

// A single run, not a median: repaint paints the viewport at once, and processEvents then drains
// whatever f and the paint queued.
double medirGrade(QTableView* grade, const std::function<void()>& f)
{
    QElapsedTimer t;
    t.start();
    f();
    grade->viewport()->repaint();
    QCoreApplication::processEvents();
    return double(t.nsecsElapsed()) / 1e6;
}

// Forward-only, and every column value is fetched for each row, so the driver converts all the
// data rather than only moving the cursor; an exec error is printed and counts as 0 rows.
int lerDireto(QSqlDatabase db, const QString& sql, const QVariantList& parametros)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(sql);
    for (const QVariant& v : parametros)
        q.addBindValue(v);
    if (!q.exec()) {
        std::printf("erro: %s\n", qPrintable(q.lastError().text()));
        return 0;
    }
    const int colunas = q.record().count();
    int n = 0;
    while (q.next()) {
        for (int i = 0; i < colunas; ++i)
            q.value(i);
        ++n;
    }
    return n;
}

int lerDireto(const ConsultaSql& c)
{
    return lerDireto(banco(), c.sql, c.parametros);
}

// Columns come from the system tables in table order. If none are listed, or the SQL does not
// start with SELECT *, c is returned unchanged with a printed warning.
ConsultaSql semBlobs(ConsultaSql c, const QString& tabela)
{
    QSqlQuery q(banco());
    q.prepare(QStringLiteral("SELECT TRIM(RF.RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON "
                             "F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE WHERE RF.RDB$RELATION_NAME = ? AND F.RDB$FIELD_TYPE <> 261 "
                             "ORDER BY RF.RDB$FIELD_POSITION"));
    q.addBindValue(tabela);
    q.exec();
    QStringList colunas;
    while (q.next())
        colunas << q.value(0).toString();
    // The pattern is anchored and case-insensitive, so only a leading SELECT * is replaced, and
    // only once.
    static const QRegularExpression tudo(QStringLiteral("^\\s*SELECT\\s+\\*"), QRegularExpression::CaseInsensitiveOption);
    if (colunas.isEmpty() || !c.sql.contains(tudo))
        std::printf("aviso: sem \"SELECT *\" de %s para trocar: %s\n", qPrintable(tabela), qPrintable(c.sql));
    else
        c.sql.replace(tudo, QStringLiteral("SELECT ") + colunas.join(QStringLiteral(", ")));
    return c;
}

// Delivers a Return key press to w synchronously; no key release is sent.
void teclarEnter(QWidget* w)
{
    QKeyEvent p(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w, &p);
}

qint64 residenteKiB() { return campoStatus("VmRSS"); }
qint64 picoResidenteKiB() { return campoStatus("VmHWM"); }

// A negative value means no measurement and shows n/d; below 10 ms one decimal is shown, below
// 1000 ms none, and beyond that seconds with two decimals.
QString textoTempo(double ms)
{
    if (ms < 0)
        return QStringLiteral("n/d");
    if (ms < 10)
        return brasil().toString(ms, 'f', 1) + QStringLiteral(" ms");
    if (ms < 1000)
        return brasil().toString(ms, 'f', 0) + QStringLiteral(" ms");
    return brasil().toString(ms / 1000, 'f', 2) + QStringLiteral(" s");
}

// programa divided by direto, for example 1,4 from 140 and 100; a zero direto gives n/d rather
// than a division by zero.
QString textoRazao(double programa, double direto)
{
    if (programa < 0 || direto <= 0)
        return QStringLiteral("n/d");
    return brasil().toString(programa / direto, 'f', 1);
}

QString textoNumero(qint64 n) { return brasil().toString(n); }

// kib / 1024 rounded to whole MiB, for example 52340 gives "51 MiB".
QString textoMiB(qint64 kib)
{
    if (kib <= 0)
        return QStringLiteral("n/d");
    return brasil().toString(kib / 1024.0, 'f', 0) + QStringLiteral(" MiB");
}
