// Till timings at store scale: a fresh embedded database with N cash entries over P periods (one
// period a day, the last one open), then the cash book's default twelve-month list, the entries
// of one period and the closing summary, each next to the same SQL run directly.
//   QT_QPA_PLATFORM=offscreen bench_caixa [entries=200000] [periods=700]
#include "base/Programa.h"
#include "db/Conexao.h"
#include "db/CriarBanco.h"
#include "db/Dataset.h"
#include "db/TformBanco.h"
#include "db/funcaoQuery.h"
#include "finance/CaixaControle.h"
#include "finance/CaixaLivro.h"
#include "finance/gui/CaixaGui.h"
#include "finance/gui/uModuloCaixaLivro.h"
#include "platform/Plataforma.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {
// Prints each message instead of showing it and answers every question with false.
class MensagensSilenciosas final : public IMensagens {
public:
    void mostrar(Icone, const QString&, const QString& texto) override { std::printf("mensagem: %s\n", qPrintable(texto)); }
    bool perguntar(const QString&, const QString&) override { return false; }
};

// Median of vezes runs in milliseconds; the sorted list's upper middle element, as in mediana.
double medir(const std::function<void()>& f, int vezes = 5)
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

// Counts rows without reading column values, so the figure covers the engine's fetch but not value
// conversion.
int direto(const ConsultaSql& c)
{
    QSqlQuery q(banco());
    q.setForwardOnly(true);
    q.prepare(c.sql);
    for (const QVariant& v : c.parametros)
        q.addBindValue(v);
    if (!q.exec())
        std::printf("erro: %s\n", qPrintable(q.lastError().text()));
    int n = 0;
    while (q.next())
        ++n;
    return n;
}

// Inserts periods and entries in one transaction, committed at the end together with the generator
// moves. Period i is dated (periodos − i) days before today and only the last stays open; entries
// fill the periods evenly in code order.
bool gerar(int entradas, int periodos)
{
    QSqlDatabase db = banco();
    const QDate hoje = QDate::currentDate();
    const QStringList formas = formasPagamento();
    const char* const contas[] = {"LOCACAO", "DEVOLUCAO", "RECEBIMENTO", "DESCONTOS", "FORNECEDOR", "SALARIO", "VENDAS"};
    QRandomGenerator rnd(7);
    db.transaction();
    QSqlQuery p(db);
    p.prepare(QStringLiteral("INSERT INTO CAIXA_CONTROLE (CAI_CODIGO, CAI_DATAABERTURA, CAI_DATAFECHAMENTO, CAI_SALDOINICIAL, "
                             "CAI_SALDOFINAL, CAI_FUNCIONARIOABRIU, CAI_FUNCIONARIOFECHOU, CAI_OBS, CAI_STATUS) "
                             "VALUES (?, ?, ?, 100, 100, 1, 1, 'bench', ?)"));
    for (int i = 1; i <= periodos; ++i) {
        const QDate d = hoje.addDays(i - periodos);
        p.addBindValue(i);
        p.addBindValue(QDateTime(d, QTime(8, 0)));
        p.addBindValue(i == periodos ? QVariant(QMetaType(QMetaType::QDateTime)) : QVariant(QDateTime(d, QTime(20, 0))));
        p.addBindValue(i == periodos ? 0 : 1);
        if (!p.exec()) {
            std::printf("%s\n", qPrintable(p.lastError().text()));
            return false;
        }
    }
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO CAIXA (CAIXA_CODIGO, CAIXA_CONTA, CAIXA_DOCUMENTO, CAIXA_DATA, CAIXA_HORA, "
                             "CAIXA_VCUSTO, CAIXA_ENTRADA, CAIXA_SAIDA, CAIXA_RJUROS, CAIXA_PJUROS, CAIXA_VATUAL, "
                             "CAIXA_FPAGAMENTO, CAIXA_FUNCIONARIO, CAIXA_VCOMISSAO, CAIXA_OBS, CAIXA_IDCONTROLE) "
                             "VALUES (?, ?, '*', ?, ?, 0, ?, ?, 0, 0, 0, ?, 1, 0, 'bench', ?)"));
    for (int i = 1; i <= entradas; ++i) {
        // With 200000 entries over 700 periods, each period gets 285 or 286 consecutive entries;
        // the product is taken in 64 bits so larger inputs stay in range.
        const int periodo = 1 + int(qint64(i - 1) * periodos / entradas);
        const bool entra = rnd.bounded(4) != 0;
        const double valor = (1 + rnd.bounded(20000)) / 100.0;
        q.addBindValue(i);
        q.addBindValue(QString::fromLatin1(contas[rnd.bounded(7)]));
        q.addBindValue(hoje.addDays(periodo - periodos));
        q.addBindValue(QTime(8 + rnd.bounded(12), rnd.bounded(60)));
        q.addBindValue(entra ? valor : 0.0);
        q.addBindValue(entra ? 0.0 : valor);
        q.addBindValue(formas[rnd.bounded(formas.size())]);
        q.addBindValue(periodo);
        if (!q.exec()) {
            std::printf("%s\n", qPrintable(q.lastError().text()));
            return false;
        }
    }
    // Generators are set to the last explicit codes, so rows the program inserts later start just
    // past them.
    funcaoExecutaQuery(QStringLiteral("SET GENERATOR GEN_CAIXA_ID TO %1").arg(entradas));
    funcaoExecutaQuery(QStringLiteral("SET GENERATOR GEN_CAIXA_CONTROLE_ID TO %1").arg(periodos));
    return db.commit();
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Missing arguments default to 200000 entries and 700 periods; text that is not a number reads
    // as 0.
    const int entradas = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 200000;
    const int periodos = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 700;
    MensagensSilenciosas m;
    // Installs the silent messages; the other three platform slots are left null.
    plataformaInstalar(Plataforma{&m, nullptr, nullptr, nullptr});
    QTemporaryDir dir;
    programaReiniciar(dir.path());
    QString erro;
    // The schema is created before any rows are inserted; on failure the error is printed and main
    // exits with 1.
    if (!prepararBancoNovo(dir.filePath(QStringLiteral("BENCH.FDB")), false, &erro)) {
        std::printf("%s\n", qPrintable(erro));
        return 1;
    }
    QElapsedTimer g;
    g.start();
    if (!gerar(entradas, periodos))
        return 1;
    // The start-up index step creates these on every database; the bench makes sure they exist.
    for (const char* ddl : {"CREATE INDEX IX_CAIXA_IDCONTROLE ON CAIXA (CAIXA_IDCONTROLE)",
             "CREATE INDEX IX_CAIXA_DATA ON CAIXA (CAIXA_DATA)"})
        funcaoExecutaQuery(QString::fromLatin1(ddl));
    std::printf("Inserted %d cash entries over %d periods in %.1f s (not part of the figures).\n\n", entradas, periodos,
        g.elapsed() / 1000.0);
    TformBanco holder;
    conectarBanco(&erro);
    programa().funcionarioCodigo = 1;

    FiltroCaixaLivro f;
    f.fim = QDate::currentDate();
    // Twelve months ending today, the window the report's first rows refer to.
    f.inicio = f.fim.addMonths(-12);
    const ConsultaSql clausula = clausulaFiltroCaixa(f);
    int linhasAno = 0;
    // Keeps the row count that totaisCaixa reports for the first line of the table.
    const double totais = medir([&] { linhasAno = totaisCaixa(clausula)->linhas; });
    Dataset d(QStringLiteral("bench"), nomeConexaoBanco());
    // Each run closes and reopens the same Dataset on the list limited to 200 rows, so the timing
    // covers the reopen but not the Dataset's creation.
    const double primeiraLeva = medir([&] {
        const ConsultaSql c = consultaListaCaixa(clausula, 200);
        d.fechar();
        d.setSql(c.sql, c.parametros);
        d.abrir();
    });
    // The same statement through direto, giving the engine-only figure beside the Dataset's.
    const double primeiraDireto = medir([&] { direto(consultaListaCaixa(clausula, 200)); });
    // Limit 0 loads the whole twelve months; only three runs, as each reads every row.
    const double anoInteiro = medir([&] {
        const ConsultaSql c = consultaListaCaixa(clausula, 0);
        d.fechar();
        d.setSql(c.sql, c.parametros);
        d.abrir();
    }, 3);
    const double anoDireto = medir([&] { direto(consultaListaCaixa(clausula, 0)); }, 3);
    // Each run creates and shows a cash-book window and processes pending events once, and the
    // window is destroyed when the lambda ends.
    const double janela = medir([] {
        TformModuloCaixaLivro w;
        w.show();
        QApplication::processEvents();
    });

    // A middle period, which is closed whenever there are at least two periods, since only the
    // last stays open.
    const int periodo = periodos / 2;
    const ConsultaSql doPeriodo = consultaListaCaixa(ConsultaSql{QStringLiteral(" WHERE CAIXA_IDCONTROLE = ?"), {periodo}}, 0);
    int linhasPeriodo = 0;
    const double periodoDs = medir([&] {
        d.fechar();
        d.setSql(doPeriodo.sql, doPeriodo.parametros);
        d.abrir();
        linhasPeriodo = d.quantidade();
    });
    const double periodoDireto = medir([&] { direto(doPeriodo); });
    // Period number periodos is the open last one; the direct query groups that period's entries
    // by payment form.
    const double resumo = medir([&] { resumoFechamento(periodos, &erro); });
    const double resumoDireto = medir([&] {
        direto(ConsultaSql{QStringLiteral("SELECT CAIXA_FPAGAMENTO, SUM(CAIXA_ENTRADA+CAIXA_RJUROS), SUM(CAIXA_SAIDA+CAIXA_PJUROS) "
                                          "FROM CAIXA WHERE CAIXA_IDCONTROLE = ? GROUP BY CAIXA_FPAGAMENTO"),
            {periodos}});
    });

    // Markdown table; rows with no direct figure leave the third cell empty.
    std::printf("| What | Program | Same SQL run directly |\n|---|---|---|\n");
    std::printf("| cash book, default 12 months (%d rows): totals by aggregate | %.0f ms | |\n", linhasAno, totais);
    std::printf("| cash book: first 200 rows with names by join | %.0f ms | %.0f ms |\n", primeiraLeva, primeiraDireto);
    std::printf("| cash book window: created and shown (totals + first rows) | %.0f ms | |\n", janela);
    std::printf("| for comparison: the whole 12 months loaded at once | %.0f ms | %.0f ms |\n", anoInteiro, anoDireto);
    std::printf("| entries of one period (%d rows) | %.0f ms | %.0f ms |\n", linhasPeriodo, periodoDs, periodoDireto);
    std::printf("| closing summary of the open period | %.0f ms | %.0f ms |\n", resumo, resumoDireto);
    return 0;
}
