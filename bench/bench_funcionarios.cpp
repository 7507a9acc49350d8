// Staff pay timings at store scale: a fresh embedded database with N cash entries spread over D days
// and E employees (each entry with a commission), the start-up indexes, then one employee's
// commission over the last month as the payment form works it out, next to the same SQL run directly.
//   QT_QPA_PLATFORM=offscreen bench_funcionarios [entries=200000] [days=730] [employees=15]
// With days=30 every entry falls in the month summed (the worst case).
#include "base/Programa.h"
#include "db/Conexao.h"
#include "db/CriarBanco.h"
#include "db/funcaoQuery.h"
#include "db/schema/Indices.h"
#include "finance/FuncionariosPagar.h"
#include "platform/Plataforma.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {
// Prints any message to stdout so a failure shows up in the output; every question is answered
// false.
class MensagensSilenciosas final : public IMensagens {
public:
    void mostrar(Icone, const QString&, const QString& texto) override { std::printf("mensagem: %s\n", qPrintable(texto)); }
    bool perguntar(const QString&, const QString&) override { return false; }
};

// Runs f vezes times, 7 by default, and returns the median, which is index 3 of the sorted
// timings.
double medir(const std::function<void()>& f, int vezes = 7)
{
    QList<double> t;
    for (int i = 0; i < vezes; ++i) {
        QElapsedTimer c;
        c.start();
        f();
        t << c.nsecsElapsed() / 1e6;
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

// Creates employees 1 to funcionarios and the cash entries in one transaction, then moves the two
// generators past the codes used. On a failed insert it prints the driver's error and returns
// false.
bool gerar(int entradas, int dias, int funcionarios)
{
    QSqlDatabase db = banco();
    const QDate hoje = QDate::currentDate();
    QRandomGenerator rnd(5);
    db.transaction();
    QSqlQuery f(db);
    f.prepare(QStringLiteral("INSERT INTO FUNCIONARIOS (FUN_CODIGO, FUN_NOME, FUN_SALARIO) VALUES (?, ?, 1500)"));
    for (int i = 1; i <= funcionarios; ++i) {
        f.addBindValue(i);
        f.addBindValue(QStringLiteral("FUNCIONARIO %1").arg(i));
        if (!f.exec()) {
            std::printf("%s\n", qPrintable(f.lastError().text()));
            return false;
        }
    }
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO CAIXA (CAIXA_CODIGO, CAIXA_CONTA, CAIXA_DOCUMENTO, CAIXA_DATA, CAIXA_HORA, "
                             "CAIXA_VCUSTO, CAIXA_ENTRADA, CAIXA_SAIDA, CAIXA_RJUROS, CAIXA_PJUROS, CAIXA_VATUAL, "
                             "CAIXA_FPAGAMENTO, CAIXA_FUNCIONARIO, CAIXA_VCOMISSAO, CAIXA_OBS) "
                             "VALUES (?, 'VENDAS', '*', ?, '10:00', 0, ?, 0, 0, 0, 0, 'DINHEIRO', ?, ?, 'bench')"));
    for (int i = 1; i <= entradas; ++i) {
        // The amount runs from 1.00 to 200.99: (100 + 0…19999) / 100.
        const double valor = (100 + rnd.bounded(20000)) / 100.0;
        q.addBindValue(i);
        // The date is today minus 0 to dias − 1 days.
        q.addBindValue(hoje.addDays(-rnd.bounded(dias)));
        q.addBindValue(valor);
        q.addBindValue(1 + rnd.bounded(funcionarios));
        // The commission is 5 % rounded to the cent: 123.45 → qRound(617.25) = 617 → 6.17.
        q.addBindValue(qRound(valor * 5) / 100.0); // 5 %
        if (!q.exec()) {
            std::printf("%s\n", qPrintable(q.lastError().text()));
            return false;
        }
    }
    // Codes were given explicitly, so the generators are set to the last codes used, and anything
    // drawing the next value starts after the seeded rows.
    funcaoExecutaQuery(QStringLiteral("SET GENERATOR GEN_CAIXA_ID TO %1").arg(entradas));
    funcaoExecutaQuery(QStringLiteral("SET GENERATOR GEN_FUNCIONARIOS_ID TO %1").arg(funcionarios));
    return db.commit();
}

// The sum as SQL text, run straight on the connection.
QString direto(int funcionario, const QDate& inicio, const QDate& fim)
{
    // The statement is prepared with positional parameters. If no row matches, SUM yields NULL and
    // the returned text is empty.
    QSqlQuery q(banco());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT SUM(CAIXA_VCOMISSAO) FROM CAIXA WHERE CAIXA_FUNCIONARIO = ? AND CAIXA_DATA >= ? "
                             "AND CAIXA_DATA <= ?"));
    q.addBindValue(funcionario);
    q.addBindValue(inicio);
    q.addBindValue(fim);
    if (!q.exec() || !q.next())
        std::printf("erro: %s\n", qPrintable(q.lastError().text()));
    return q.value(0).toString();
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Each argument falls back to its default when absent; non-numeric text gives 0.
    const int entradas = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 200000;
    const int dias = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 730;
    const int funcionarios = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 15;
    MensagensSilenciosas m;
    plataformaInstalar(Plataforma{&m, nullptr, nullptr, nullptr});
    QTemporaryDir dir;
    programaReiniciar(dir.path());
    QString erro;
    if (!prepararBancoNovo(dir.filePath(QStringLiteral("BENCH.FDB")), false, &erro)) {
        std::printf("%s\n", qPrintable(erro));
        return 1;
    }
    QElapsedTimer g;
    g.start();
    if (!gerar(entradas, dias, funcionarios))
        return 1;
    // Indexes are created after the data exists, the way start-up does it; each message
    // garantirIndices returns is printed.
    for (const QString& f : garantirIndices()) // the start-up step
        std::printf("índice: %s\n", qPrintable(f));
    std::printf("Inserted %d cash entries over %d days for %d employees in %.1f s (not part of the figures).\n\n", entradas,
        dias, funcionarios, g.elapsed() / 1000.0);

    // The range is one calendar month back from today, with both ends included by >= and <=.
    const QDate fim = QDate::currentDate(), inicio = fim.addMonths(-1);
    // The figures are for employee 7; with fewer than seven employees generated, the count and the
    // sums cover no rows.
    const int quem = 7;
    const int linhas = valorQuery(QStringLiteral("SELECT COUNT(*) FROM CAIXA WHERE CAIXA_FUNCIONARIO = ? AND CAIXA_DATA >= ? "
                                                 "AND CAIXA_DATA <= ?"),
        {quem, inicio, fim}).toInt();
    std::optional<Dinheiro> soma;
    // soma keeps the result of the last of the seven runs; when it is empty, erro is printed in
    // its place.
    const double programa = medir([&] { soma = comissaoFuncionario(quem, inicio, fim, &erro); });
    QString texto;
    const double sql = medir([&] { texto = direto(quem, inicio, fim); });
    std::printf("Commission of employee %d from %s to %s (%d entries summed): %s\n", quem,
        qPrintable(inicio.toString(QStringLiteral("dd/MM/yyyy"))), qPrintable(fim.toString(QStringLiteral("dd/MM/yyyy"))),
        linhas, soma ? qPrintable(soma->moeda()) : qPrintable(erro));
    std::printf("  program (comissaoFuncionario): %8.2f ms\n", programa);
    std::printf("  same SQL directly:             %8.2f ms\n", sql);

    // The same without the employee/date index, to show what it is for.
    funcaoExecutaQuery(QStringLiteral("DROP INDEX IX_CAIXA_FUNCIONARIO_DATA"));
    // This is the same program call after IX_CAIXA_FUNCIONARIO_DATA has been dropped, so the
    // planner has to find the rows without that index.
    const double semIndice = medir([&] { soma = comissaoFuncionario(quem, inicio, fim, &erro); });
    std::printf("  program without IX_CAIXA_FUNCIONARIO_DATA: %8.2f ms\n", semIndice);
    fecharConexoes();
    // The exit code is 2 when the indexed median reaches 100 ms, so a script can treat the run as
    // failed; the unindexed timing does not affect it.
    return programa < 100.0 ? 0 : 2;
}
