// Receivables timings at store scale: a fresh embedded database with C clients and N instalments
// (a third received, some overdue, due dates over three years), the start-up indexes, then the
// browser opened on "À RECEBER", one client's pending instalments and receiving one instalment,
// each next to the same SQL run directly.
//   QT_QPA_PLATFORM=offscreen bench_receber [instalments=100000] [clients=100000]
#include "base/Programa.h"
#include "db/Conexao.h"
#include "db/CriarBanco.h"
#include "db/Dataset.h"
#include "db/TformBanco.h"
#include "db/Transacao.h"
#include "db/funcaoConfig.h"
#include "db/funcaoQuery.h"
#include "db/schema/Indices.h"
#include "finance/CaixaControle.h"
#include "finance/Receber.h"
#include "finance/ReceberLista.h"
#include "finance/gui/uModuloReceber.h"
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
// Message sink handed to the platform: each message is printed to stdout and every question is
// answered no, so a dialog never stops an unattended run.
class MensagensSilenciosas final : public IMensagens {
public:
    void mostrar(Icone, const QString&, const QString& texto) override { std::printf("mensagem: %s\n", qPrintable(texto)); }
    bool perguntar(const QString&, const QString&) override { return false; }
};

// Runs f the given number of times and returns the median in milliseconds. With the default 5
// runs, index 5/2 = 2 of the sorted list is the middle value, so one slow cold first run does not
// move the figure. With 4 runs, index 2 is the upper of the two middle values.
double medir(const std::function<void()>& f, int vezes = 5)
{
    QList<double> t;
    for (int i = 0; i < vezes; ++i) {
        QElapsedTimer c;
        c.start();
        f();
        // nsecsElapsed is in nanoseconds, so dividing by 1e6 keeps fractions of a millisecond:
        // 2,500,000 ns becomes 2.5 ms.
        t << c.nsecsElapsed() / 1e6;
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

// Runs a built query through a bare QSqlQuery with positional binds, in the order the parameters
// were built, and returns the row count. Every row is stepped through so that fetch time is
// measured along with exec.
int direto(const ConsultaSql& c)
{
    QSqlQuery q(banco());
    // Forward-only keeps QSqlQuery from caching rows for scrolling back, which keeps the direct
    // figure lean.
    q.setForwardOnly(true);
    q.prepare(c.sql);
    for (const QVariant& v : c.parametros)
        q.addBindValue(v);
    // On failure the error is printed and the loop below counts no rows.
    if (!q.exec())
        std::printf("erro: %s\n", qPrintable(q.lastError().text()));
    int n = 0;
    while (q.next())
        ++n;
    return n;
}

// Fills CLIENTES and then RECEBER inside one transaction and returns false at the first failed
// insert after printing its error. The two prepared statements are reused for every row, with
// values bound afresh each pass.
bool gerar(int parcelas, int clientes)
{
    QSqlDatabase db = banco();
    const QDate hoje = QDate::currentDate();
    // A fixed seed gives the same names, dates and amounts on every run with the same counts, so
    // timings can be compared between runs.
    QRandomGenerator rnd(11);
    const char* const nomes[] = {"ANA", "BRUNO", "CARLA", "DANIEL", "ÉRICA", "FÁBIO", "GABRIELA", "HEITOR", "IARA", "JOÃO"};
    const char* const sobrenomes[] = {"SOUZA", "LIMA", "ROCHA", "MELO", "D'ÁVILA", "SANTOS", "OLIVEIRA", "PEREIRA"};
    db.transaction();
    QSqlQuery c(db);
    c.prepare(QStringLiteral("INSERT INTO CLIENTES (CLI_CODIGO, CLI_NOME, CLI_CIDADE, CLI_ESTADO) VALUES (?, ?, 'NATAL', 'RN')"));
    for (int i = 1; i <= clientes; ++i) {
        c.addBindValue(i);
        // Names look like "ANA SOUZA 17". The trailing code keeps each name distinct, even though
        // only 80 name pairs exist.
        c.addBindValue(QStringLiteral("%1 %2 %3").arg(QString::fromUtf8(nomes[rnd.bounded(10)]),
            QString::fromUtf8(sobrenomes[rnd.bounded(8)])).arg(i));
        if (!c.exec()) {
            std::printf("%s\n", qPrintable(c.lastError().text()));
            return false;
        }
    }
    const char* const contas[] = {"LOCACAO", "VENDAS", "MULTA", "CARNE"};
    QSqlQuery r(db);
    r.prepare(QStringLiteral("INSERT INTO RECEBER (REC_CODIGO, REC_CONTA, REC_PARCELA, REC_DOCUMENTO, REC_CLIENTE, "
                             "REC_DT_EMISSAO, REC_HR_EMISSAO, REC_DT_VENCIMENTO, REC_VR_TOTAL, REC_VR_RECEBIDO, "
                             "REC_VR_CUSTO, REC_FUNCIONARIO, REC_COMISSAO) VALUES (?, ?, ?, ?, ?, ?, '10:00', ?, ?, ?, 0, 1, 0)"));
    for (int i = 1; i <= parcelas; ++i) {
        // bounded(1095) yields 0 to 1094, so emission falls anywhere in roughly the last three
        // years.
        const QDate emissao = hoje.addDays(-rnd.bounded(1095));
        // Due 30 to 180 days after emission in 30-day steps. For example, bounded gives 2, so the
        // instalment is due 90 days later. Recent emissions are therefore still to fall due, and
        // older unpaid ones are overdue.
        const QDate vencimento = emissao.addDays(30 * (1 + rnd.bounded(6)));
        // 500 to 50499 cents divided by 100 gives totals from 5.00 to 504.99.
        const double total = (500 + rnd.bounded(50000)) / 100.0;
        // sorte chooses the received value bound below: 0 means fully received, 1 means half, and
        // 2 means nothing.
        const int sorte = rnd.bounded(3);
        r.addBindValue(i);
        r.addBindValue(QString::fromLatin1(contas[rnd.bounded(4)]));
        // REC_PARCELA is zero-padded to two digits, for example "03/06".
        r.addBindValue(QStringLiteral("%1/06").arg(1 + rnd.bounded(6), 2, 10, QLatin1Char('0')));
        r.addBindValue(QStringLiteral("NF%1").arg(i));
        // bounded(clientes) yields 0 to clientes-1, so adding 1 always names a client inserted
        // above.
        r.addBindValue(1 + rnd.bounded(clientes));
        r.addBindValue(emissao);
        r.addBindValue(vencimento);
        r.addBindValue(total);
        // A third received, some partly, the rest nothing (NULL or 0).
        r.addBindValue(sorte == 0 ? QVariant(total) : sorte == 1 && i % 2 ? QVariant(total / 2) : QVariant());
        if (!r.exec()) {
            std::printf("%s\n", qPrintable(r.lastError().text()));
            return false;
        }
    }
    // The generators are moved to the highest code inserted explicitly, so codes generated later
    // by the program start after 1..N instead of colliding with them.
    funcaoExecutaQuery(QStringLiteral("SET GENERATOR GEN_CLIENTES_ID TO %1").arg(clientes));
    funcaoExecutaQuery(QStringLiteral("SET GENERATOR GEN_RECEBER_ID TO %1").arg(parcelas));
    return db.commit();
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // toInt returns 0 for text that is not a number.
    const int parcelas = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    const int clientes = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 100000;
    MensagensSilenciosas m;
    plataformaInstalar(Plataforma{&m, nullptr, nullptr, nullptr});
    // The directory is removed, together with the database inside it, when dir goes out of scope
    // at the end of main.
    QTemporaryDir dir;
    programaReiniciar(dir.path());
    QString erro;
    if (!prepararBancoNovo(dir.filePath(QStringLiteral("BENCH.FDB")), false, &erro)) {
        std::printf("%s\n", qPrintable(erro));
        return 1;
    }
    // g times data generation and index creation. That time is printed apart from the table.
    QElapsedTimer g;
    g.start();
    if (!gerar(parcelas, clientes))
        return 1;
    // Indexes are built after the bulk insert, as the program does at start-up, so every timed
    // query runs against them. Failures are printed but do not stop the run.
    const QStringList falhas = garantirIndices(); // the start-up step
    for (const QString& f : falhas)
        std::printf("índice: %s\n", qPrintable(f));
    std::printf("Inserted %d clients and %d instalments in %.1f s (not part of the figures).\n\n", clientes, parcelas,
        g.elapsed() / 1000.0);
    TformBanco holder;
    conectarBanco(&erro);
    programa().funcionarioCodigo = 1;
    // Stores "À RECEBER" under formReceber_SELECT_INICIAL before the window is timed, matching the
    // table row that reports the window shown on that status.
    funcaoAtualizaConfig(QStringLiteral("À RECEBER"), QStringLiteral("formReceber_SELECT_INICIAL"));

    // 1. The browser on "À RECEBER": the first screenful with names by join.
    FiltroReceber pendentes;
    pendentes.status = StatusReceber::AReceber;
    // The limit of 200 is the "first 200 rows" reported in the table.
    const ConsultaSql primeira = consultaListaReceber(clausulaReceber(pendentes), OrdemReceber{}, 200);
    Dataset d(QStringLiteral("bench"), nomeConexaoBanco());
    // Each run closes and reopens the same Dataset with identical SQL and parameters, so the
    // figure can be set against direto on the same query.
    const double listaDs = medir([&] {
        d.fechar();
        d.setSql(primeira.sql, primeira.parametros);
        d.abrir();
    });
    const double listaDireto = medir([&] { direto(primeira); });
    // The window is built, shown, given one pass of event processing and destroyed at the end of
    // the lambda, so teardown is inside the timing.
    const double janela = medir([] {
        TformModuloReceber w;
        w.show();
        QApplication::processEvents();
    });
    // mid(5) drops the first five characters of the status clause so the rest can follow the
    // literal WHERE.
    const int totalPendentes = valorQuery(QStringLiteral("SELECT COUNT(*) FROM RECEBER WHERE ")
        + clausulaStatusReceber(StatusReceber::AReceber).mid(5)).toInt();

    // 2. One client's pending instalments (the client with the most of them).
    const int cliente = valorQuery(QStringLiteral("SELECT FIRST 1 REC_CLIENTE FROM RECEBER GROUP BY REC_CLIENTE "
                                                  "ORDER BY COUNT(*) DESC")).toInt();
    // Copying keeps the AReceber status and narrows it to one client code.
    FiltroReceber doCliente = pendentes;
    doCliente.busca = FiltroReceber::Busca::Cliente;
    doCliente.codigo = cliente;
    const ConsultaSql doClienteSql = consultaListaReceber(clausulaReceber(doCliente), OrdemReceber{}, 200);
    int linhasCliente = 0;
    const double clienteDs = medir([&] {
        d.fechar();
        d.setSql(doClienteSql.sql, doClienteSql.parametros);
        d.abrir();
        // The row count from the last run is the one printed in the table.
        linhasCliente = d.quantidade();
    });
    const double clienteDireto = medir([&] { direto(doClienteSql); });

    // For comparison: a date range under "Atrasadas" and the document search.
    FiltroReceber faixa;
    faixa.status = StatusReceber::Atrasadas;
    faixa.busca = FiltroReceber::Busca::Vencimento;
    faixa.inicio = QDate::currentDate().addMonths(-1);
    faixa.fim = QDate::currentDate();
    const ConsultaSql faixaSql = consultaListaReceber(clausulaReceber(faixa), OrdemReceber{}, 200);
    // Only the direct run is timed here, which is why the table shows this figure in the direct
    // column alone.
    const double faixaDs = medir([&] { direto(faixaSql); });
    FiltroReceber documento;
    documento.busca = FiltroReceber::Busca::Documento;
    documento.texto = QStringLiteral("NF%1").arg(parcelas / 2);
    // The query is built inside the lambda, so building it is part of the measured time.
    const double documentoDs = medir([&] { direto(consultaListaReceber(clausulaReceber(documento), OrdemReceber{}, 200)); });

    // 3. Receiving one pending instalment in full: the clerk's operation (permission, locked row,
    // increment, cash entry and balance in one transaction), a different instalment each time.
    abrirCaixaControle(Dinheiro::deDouble(100), QStringLiteral("bench"), 1, &erro);
    // Up to 20 instalments with a balance left, in code order. Each timed run removes one with
    // takeFirst, so the 5 program runs and 5 direct runs use 10 different instalments.
    QList<QPair<int, Dinheiro>> aReceber;
    {
        QSqlQuery q(banco());
        q.exec(QStringLiteral("SELECT FIRST 20 REC_CODIGO, REC_VR_TOTAL - COALESCE(REC_VR_RECEBIDO, 0) FROM RECEBER "
                              "WHERE COALESCE(REC_VR_RECEBIDO, 0) < REC_VR_TOTAL ORDER BY REC_CODIGO"));
        while (q.next())
            aReceber << qMakePair(q.value(0).toInt(), Dinheiro::doBanco(q.value(1)));
    }
    // Any refusal makes the exit status 1.
    int recusados = 0;
    const double receber = medir([&] {
        const auto [codigo, valor] = aReceber.takeFirst();
        Recebimento r;
        r.parcela = codigo;
        r.valor = valor;
        FalhaRecebimento falha;
        // Employee code 1 matches the funcionarioCodigo set after connecting.
        if (!realizarRecebimento(tabelaReceber(), r, 1, &falha)) {
            ++recusados;
            std::printf("recebimento: %s\n", qPrintable(falha.texto));
        }
    });
    // The same statements run directly: lock, increment, balance, cash entry, in one transaction.
    const double receberDireto = medir([&] {
        // Takes the next instalment not yet used by the program runs.
        const auto [codigo, valor] = aReceber.takeFirst();
        QSqlDatabase db = banco();
        db.transaction();
        QSqlQuery q(db);
        // WITH LOCK takes the row lock inside the transaction, as the receiving operation does.
        // The values read are not used afterwards.
        q.prepare(QStringLiteral("SELECT REC_VR_TOTAL, REC_VR_RECEBIDO, REC_CLIENTE FROM RECEBER WHERE REC_CODIGO = ? WITH LOCK"));
        q.addBindValue(codigo);
        q.exec();
        q.next();
        q.prepare(QStringLiteral("UPDATE RECEBER SET REC_VR_RECEBIDO = COALESCE(REC_VR_RECEBIDO, 0) + ?, "
                                 "REC_DT_RECEBIMENTO = CURRENT_DATE, REC_HR_RECEBIMENTO = CURRENT_TIME WHERE REC_CODIGO = ?"));
        q.addBindValue(valor.paraBanco());
        q.addBindValue(codigo);
        q.exec();
        q.exec(QStringLiteral("UPDATE CAIXA_CONTROLE SET CAI_SALDOFINAL = CAI_SALDOFINAL + 1 WHERE CAI_STATUS = 0"));
        q.exec(QStringLiteral("SELECT CAI_CODIGO, CAI_SALDOFINAL FROM CAIXA_CONTROLE WHERE CAI_STATUS = 0"));
        q.next();
        q.prepare(QStringLiteral("INSERT INTO CAIXA (CAIXA_CONTA, CAIXA_DOCUMENTO, CAIXA_DATA, CAIXA_HORA, CAIXA_ENTRADA, "
                                 "CAIXA_SAIDA, CAIXA_FPAGAMENTO, CAIXA_IDCONTROLE) "
                                 "VALUES ('RECEBIMENTO', '*', CURRENT_DATE, CURRENT_TIME, ?, 0, 'DINHEIRO', 1)"));
        q.addBindValue(valor.paraBanco());
        q.exec();
        db.commit();
    });

    // The output is a Markdown table. The pipes and the |---| row form its header.
    std::printf("| What | Program | Same SQL run directly |\n|---|---|---|\n");
    std::printf("| \"À RECEBER\" (%d pending): first 200 rows with names by join | %.0f ms | %.0f ms |\n", totalPendentes,
        listaDs, listaDireto);
    std::printf("| receivables window: created and shown on \"À RECEBER\" | %.0f ms | |\n", janela);
    std::printf("| one client's pending instalments (%d rows) | %.0f ms | %.0f ms |\n", linhasCliente, clienteDs, clienteDireto);
    std::printf("| receiving one instalment in full (lock, increment, cash entry, balance) | %.0f ms | %.0f ms |\n", receber,
        receberDireto);
    std::printf("| for comparison: overdue due in the last month, first 200 | | %.0f ms |\n", faixaDs);
    std::printf("| for comparison: search by document | | %.0f ms |\n", documentoDs);
    // Exit status 0 only when every timed receipt was accepted.
    return recusados == 0 ? 0 : 1;
}
