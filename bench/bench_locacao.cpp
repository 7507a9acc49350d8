// Counter timings at store scale: a fresh embedded database with 1,000,000 rentals (1 % still
// out), 100,000 clients, 50,000 films, 200,000 cash entries and some receivables, then typing a
// film code into the rental list, confirming a rental of five films paid at the counter, opening
// a client's return and opening the rental search, each next to the same SQL run directly.
//   QT_QPA_PLATFORM=offscreen bench_locacao [rentals=1000000] [clients=100000] [films=50000] [cash=200000]
#include "base/Programa.h"
#include "db/Conexao.h"
#include "db/CriarBanco.h"
#include "db/Dataset.h"
#include "db/TformBanco.h"
#include "db/TformBancoExclusivo.h"
#include "db/Transacao.h"
#include "db/funcaoQuery.h"
#include "db/schema/Indices.h"
#include "finance/LocacaoCaixa.h"
#include "platform/Plataforma.h"
#include "store/Locacao.h"
#include "store/gui/uDevolucao.h"
#include "store/gui/uLocacao.h"
#include "store/gui/uLocacaoPesquisar.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {
// Every message is dropped and every question is answered true, so any confirmation asked along
// the way goes ahead without a dialog.
class MensagensSilenciosas final : public IMensagens {
public:
    void mostrar(Icone, const QString&, const QString&) override {}
    bool perguntar(const QString&, const QString&) override { return true; }
};

// Returns the median of vezes runs, 5 by default, which is index 2 of the sorted timings.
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

// Binds p positionally and steps through every row without reading values, returning the row
// count. A failed statement prints its error and counts 0 rows.
int direto(QSqlDatabase db, const QString& sql, const QVariantList& p = {})
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(sql);
    for (const QVariant& v : p)
        q.addBindValue(v);
    if (!q.exec())
        std::printf("erro: %s\n", qPrintable(q.lastError().text()));
    int n = 0;
    while (q.next())
        ++n;
    return n;
}

// Runs the prepared statement once; on failure it prints the label oQue with the driver's error
// and returns false, so the caller can stop.
bool executarLote(QSqlQuery& q, const char* oQue)
{
    if (q.exec())
        return true;
    std::printf("%s: %s\n", oQue, qPrintable(q.lastError().text()));
    return false;
}

bool gerar(int locacoes, int clientes, int filmes, int caixa)
{
    QSqlDatabase db = banco();
    const QDate hoje = QDate::currentDate();
    QRandomGenerator rnd(11);
    db.transaction();
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO GENEROS (GEN_NOME) VALUES ('ACAO')"));
    executarLote(q, "genero");
    // Price codes are 1 to 5, with values 1.5, 3.0, 4.5, 6.0 and 7.5.
    q.prepare(QStringLiteral("INSERT INTO PRECOS (PRE_CODIGO, PRE_NOME, PRE_VALOR) VALUES (?, ?, ?)"));
    for (int i = 1; i <= 5; ++i) {
        q.addBindValue(i);
        q.addBindValue(QStringLiteral("PRECO %1").arg(i));
        q.addBindValue(1.5 * i);
        if (!executarLote(q, "preco"))
            return false;
    }
    q.prepare(QStringLiteral("INSERT INTO FILMES (FILME_CODIGO, FILME_QTD, FILME_TIPO, FILME_GENERO, FILME_DUB_LEG, "
                             "FILME_TITULO, FILME_PRECO) VALUES (?, 3, 'DVD', 'ACAO', 'DUB', ?, ?)"));
    for (int i = 1; i <= filmes; ++i) {
        q.addBindValue(i);
        q.addBindValue(QStringLiteral("FILME %1").arg(i));
        // Each film's price code is 1 + i % 5: film 1 → 2, film 5 → 1.
        q.addBindValue(1 + i % 5);
        if (!executarLote(q, "filme"))
            return false;
    }
    q.prepare(QStringLiteral("INSERT INTO CLIENTES (CLI_CODIGO, CLI_NOME, CLI_LIMITE) VALUES (?, ?, 1000)"));
    for (int i = 1; i <= clientes; ++i) {
        q.addBindValue(i);
        q.addBindValue(QStringLiteral("CLIENTE %1").arg(i));
        if (!executarLote(q, "cliente"))
            return false;
    }
    // The SQL text is kept so the insert can be prepared again after each intermediate commit.
    const QString sqlLocacao = QStringLiteral("INSERT INTO LOCACOES (LOC_CODIGO, LOC_CLIENTE, LOC_FILME, LOC_DT_LOCACAO, "
                                              "LOC_DT_DEVOLUCAO, LOC_STATUS, LOC_F_LOCACAO) VALUES (?, ?, ?, ?, ?, ?, 1)");
    q.prepare(sqlLocacao);
    for (int i = 1; i <= locacoes; ++i) {
        // The newest 1 % are still out, one copy each of different films.
        const bool aberta = i > locacoes - locacoes / 100;
        // Dates run from 1500 days ago for the oldest rental to yesterday for the newest. Rental 1
        // of 1000000 gets −(999999 × 1500 / 1000000) − 1 = −1500 days, and the last gets −1.
        // qint64 keeps the product from overflowing int.
        const QDate d = hoje.addDays(-int(qint64(locacoes - i) * 1500 / locacoes) - 1);
        q.addBindValue(i);
        q.addBindValue(1 + rnd.bounded(clientes));
        // With the defaults, rentals 990001 to 1000000 are open and take films 40002 to 50000 plus
        // film 1. The films used later for typing (from 1001) and for confirming (from 10000)
        // therefore start with all three copies free.
        q.addBindValue(aberta ? 1 + (i % filmes) : 1 + rnd.bounded(filmes));
        q.addBindValue(d);
        q.addBindValue(d.addDays(2));
        // Status 0 marks a rental still out and −1 one already returned; every rental is due two
        // days after it was made.
        q.addBindValue(aberta ? 0 : -1);
        if (!executarLote(q, "locacao"))
            return false;
        // Every 100000 rentals the transaction is committed and a new one begun, with the
        // statement prepared again on a new query object, so no transaction holds more than 100000
        // rental rows.
        if (i % 100000 == 0) {
            q.finish();
            db.commit();
            db.transaction();
            q = QSqlQuery(db);
            q.prepare(sqlLocacao);
        }
    }
    // This is the single cash period, code 1 with status 0, opened today at 8:00; main points
    // caixaControleAtual at it and marks the till open.
    q.prepare(QStringLiteral("INSERT INTO CAIXA_CONTROLE (CAI_CODIGO, CAI_DATAABERTURA, CAI_SALDOINICIAL, CAI_SALDOFINAL, "
                             "CAI_FUNCIONARIOABRIU, CAI_OBS, CAI_STATUS) VALUES (1, ?, 100, 100, 1, 'bench', 0)"));
    q.addBindValue(QDateTime(hoje, QTime(8, 0)));
    if (!executarLote(q, "periodo"))
        return false;
    q.prepare(QStringLiteral("INSERT INTO CAIXA (CAIXA_CODIGO, CAIXA_CONTA, CAIXA_DOCUMENTO, CAIXA_DATA, CAIXA_HORA, "
                             "CAIXA_VCUSTO, CAIXA_ENTRADA, CAIXA_SAIDA, CAIXA_RJUROS, CAIXA_PJUROS, CAIXA_VATUAL, "
                             "CAIXA_FPAGAMENTO, CAIXA_FUNCIONARIO, CAIXA_VCOMISSAO, CAIXA_OBS, CAIXA_IDCONTROLE) "
                             "VALUES (?, 'FILMES LOCADOS', '*', ?, '12:00', 0, 5, 0, 0, 0, 0, 'DINHEIRO', 1, 0, 'bench', 1)"));
    for (int i = 1; i <= caixa; ++i) {
        q.addBindValue(i);
        // 200 entries share each day going backwards: with 200000 entries, the first is 199999 /
        // 200 = 999 days ago and the last is today.
        q.addBindValue(hoje.addDays(-(caixa - i) / 200));
        if (!executarLote(q, "caixa"))
            return false;
    }
    // A few receivables per client for the first thousand clients.
    q.prepare(QStringLiteral("INSERT INTO RECEBER (REC_CODIGO, REC_CONTA, REC_PARCELA, REC_DOCUMENTO, REC_CLIENTE, "
                             "REC_DT_EMISSAO, REC_HR_EMISSAO, REC_DT_VENCIMENTO, REC_VR_TOTAL, REC_VR_RECEBIDO) "
                             "VALUES (?, 'FILMES LOCADOS', '1/1', '*', ?, ?, '12:00', ?, 7.5, 0)"));
    for (int i = 1; i <= 3000; ++i) {
        q.addBindValue(i);
        // Clients 1 to 1000 get three receivables of 7.5 each, none received; client 500 gets i =
        // 499, 1499 and 2499.
        q.addBindValue(1 + i % 1000);
        q.addBindValue(hoje);
        q.addBindValue(hoje);
        if (!executarLote(q, "receber"))
            return false;
    }
    db.commit();
    // After the commit, each generator is set to the last code seeded, so GEN_ID in locacaoDireta
    // and in the program continues past the existing rows.
    for (const auto& [gerador, valor] : {std::pair{"GEN_LOCACOES_ID", locacoes}, std::pair{"GEN_CAIXA_ID", caixa},
             std::pair{"GEN_RECEBER_ID", 3000}, std::pair{"GEN_CLIENTES_ID", clientes}, std::pair{"GEN_CAIXA_CONTROLE_ID", 1}})
        funcaoExecutaQuery(QStringLiteral("SET GENERATOR %1 TO %2").arg(QString::fromLatin1(gerador)).arg(valor));
    return true;
}

// The statements of a five-film rental paid at the counter, run directly in one transaction.
void locacaoDireta(const QList<int>& filmes, int cliente)
{
    QSqlDatabase db = banco();
    db.transaction();
    for (int f : filmes) {
        // For each film, the film row is read WITH LOCK and its open rentals are counted, before
        // anything is written.
        direto(db, QStringLiteral("SELECT FILME_QTD, FILME_TITULO FROM FILMES WHERE FILME_CODIGO = ? WITH LOCK"), {f});
        direto(db, QStringLiteral("SELECT COUNT(*) FROM LOCACOES WHERE LOC_FILME = ? AND LOC_STATUS = 0"), {f});
    }
    QSqlQuery q(db);
    for (int f : filmes) {
        q.prepare(QStringLiteral("INSERT INTO LOCACOES (LOC_CODIGO, LOC_CLIENTE, LOC_FILME, LOC_DT_LOCACAO, "
                                 "LOC_DT_DEVOLUCAO, LOC_STATUS, LOC_F_LOCACAO) VALUES (GEN_ID(GEN_LOCACOES_ID, 1), ?, ?, "
                                 "CURRENT_DATE, CURRENT_DATE + 2, 0, 1)"));
        q.addBindValue(cliente);
        q.addBindValue(f);
        q.exec();
    }
    // Five films at 5 each add 25 to the open period's final balance, which is then read back and
    // matched by one cash entry of 25.
    q.exec(QStringLiteral("UPDATE CAIXA_CONTROLE SET CAI_SALDOFINAL = COALESCE(CAI_SALDOFINAL, 0) + 25 WHERE CAI_CODIGO = 1 "
                          "AND CAI_STATUS = 0"));
    direto(db, QStringLiteral("SELECT CAI_SALDOFINAL FROM CAIXA_CONTROLE WHERE CAI_CODIGO = 1"));
    q.exec(QStringLiteral("INSERT INTO CAIXA (CAIXA_CODIGO, CAIXA_CONTA, CAIXA_DOCUMENTO, CAIXA_DATA, CAIXA_HORA, "
                          "CAIXA_VCUSTO, CAIXA_ENTRADA, CAIXA_SAIDA, CAIXA_RJUROS, CAIXA_PJUROS, CAIXA_VATUAL, "
                          "CAIXA_FPAGAMENTO, CAIXA_FUNCIONARIO, CAIXA_VCOMISSAO, CAIXA_OBS, CAIXA_IDCONTROLE) VALUES "
                          "(GEN_ID(GEN_CAIXA_ID, 1), 'FILMES LOCADOS', '*', CURRENT_DATE, CURRENT_TIME, 0, 25, 0, 0, 0, "
                          "0, 'DINHEIRO', 1, 0, 'bench', 1)"));
    db.commit();
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // An argument that is absent takes its default; non-numeric text gives 0.
    auto arg = [&](int i, int padrao) { return argc > i ? QString::fromLocal8Bit(argv[i]).toInt() : padrao; };
    const int locacoes = arg(1, 1000000), clientes = arg(2, 100000), filmes = arg(3, 50000), caixa = arg(4, 200000);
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
    if (!gerar(locacoes, clientes, filmes, caixa))
        return 1;
    // Indexes are built after the bulk load, and each message garantirIndices returns is printed.
    const QStringList falhas = garantirIndices();
    for (const QString& f : falhas)
        std::printf("índice: %s\n", qPrintable(f));
    std::printf("Inserted %d rentals, %d clients, %d films, %d cash entries in %.1f s (not part of the figures).\n\n",
        locacoes, clientes, filmes, caixa, g.elapsed() / 1000.0);
    TformBanco holder;
    if (!conectarBanco(&erro)) {
        std::printf("%s\n", qPrintable(erro));
        return 1;
    }
    TformBancoExclusivo exclusivo(&holder);
    // Employee 1, an open till and period 1 match the CAIXA_CONTROLE row that gerar inserted.
    programa().funcionarioCodigo = 1;
    programa().caixaAberto = true;
    programa().caixaControleAtual = 1;

    // Typing a code: the lookup on every keystroke and Enter adding the film (its free copies counted).
    const int cliente = 500;
    double digitar = 0;
    {
        // The rental window for client 500 is built once, outside the timing; the runs type codes
        // 1001 to 1005 and add each film.
        TformLocacao w(cliente);
        int codigo = 1000;
        digitar = medir([&] {
            w.ed_codigo_filme->setText(QString::number(++codigo));
            w.adicionarFilme();
        });
    }
    int codigoDireto = 2000;
    // The direct lookups use codes 2001 to 2005, the film with its price and then its open
    // rentals.
    const double digitarDireto = medir([&] {
        ++codigoDireto;
        direto(banco(), QStringLiteral("SELECT F.FILME_CODIGO, F.FILME_TITULO, F.FILME_GENERO, F.FILME_DUB_LEG, P.PRE_NOME, "
                                       "F.FILME_PRECO, P.PRE_VALOR, F.FILME_QTD FROM FILMES F LEFT JOIN PRECOS P ON "
                                       "P.PRE_CODIGO = F.FILME_PRECO WHERE F.FILME_CODIGO = ?"),
            {codigoDireto});
        direto(banco(), QStringLiteral("SELECT COUNT(*) FROM LOCACOES WHERE LOC_FILME = ? AND LOC_STATUS = 0"), {codigoDireto});
    });

    // Confirming five films paid at the counter.
    int base = 10000;
    // Each run rents films base to base + 4 and then moves base on by 5. The five program runs use
    // 10000–10024 and the direct runs 10025–10049, so no film is rented twice. At 5 each, a rental
    // totals the 25 that locacaoDireta books.
    const double confirmar = medir([&] {
        ConfirmacaoLocacao c;
        c.cliente = cliente;
        c.clienteNome = QStringLiteral("CLIENTE 500");
        for (int i = 0; i < 5; ++i)
            c.itens << ItemLocacao{base + i, Dinheiro::deReais(5)};
        base += 5;
        c.dtLocacao = QDate::currentDate();
        c.dtDevolucao = c.dtLocacao.addDays(2);
        c.forma = FormaRecebimento::NaLocacao;
        c.funcionario = 1;
        QString e;
        if (!confirmarLocacao(c, &e))
            std::printf("locação: %s\n", qPrintable(e));
    });
    const double confirmarDireto = medir([&] {
        locacaoDireta({base, base + 1, base + 2, base + 3, base + 4}, cliente);
        base += 5;
    });

    // A client's return: the open rentals with titles and prices, the debt.
    const double devolucao = medir([&] {
        // Only the construction of the return window is timed; it is destroyed at the end of each
        // run without being shown.
        TformDevolucao w(cliente);
    });
    // The direct version lists client 500's open rentals with title and price, then sums what is
    // still owed; the seeded part is three receivables of 7.5.
    const double devolucaoDireto = medir([&] {
        direto(banco(), QStringLiteral("SELECT L.LOC_CODIGO, L.LOC_FILME, F.FILME_TITULO, L.LOC_DT_LOCACAO, "
                                       "L.LOC_DT_DEVOLUCAO, P.PRE_VALOR FROM LOCACOES L LEFT JOIN FILMES F ON "
                                       "F.FILME_CODIGO = L.LOC_FILME LEFT JOIN PRECOS P ON P.PRE_CODIGO = F.FILME_PRECO "
                                       "WHERE L.LOC_CLIENTE = ? AND L.LOC_STATUS = 0 ORDER BY L.LOC_CODIGO"),
            {cliente});
        direto(banco(), QStringLiteral("SELECT SUM(REC_VR_TOTAL - COALESCE(REC_VR_RECEBIDO, 0)) FROM RECEBER WHERE "
                                       "REC_CLIENTE = ? AND REC_VR_TOTAL > COALESCE(REC_VR_RECEBIDO, 0)"),
            {cliente});
    });

    // The rental search on the open rentals.
    int abertas = 0;
    // Three runs; abertas keeps the row count from the last one.
    const double pesquisa = medir([&] {
        TformLocacaoPesquisar w;
        w.show();
        QApplication::processEvents();
        abertas = w.locacoes()->quantidade();
    }, 3);
    // The search's statement for open rentals is dereferenced here and run directly with the same
    // parameters.
    const ConsultaSql ca = *consultaLocacoes(FiltroLocacao::Abertas);
    const double pesquisaDireto = medir([&] { direto(banco(), ca.sql, ca.parametros); }, 3);

    // The ratio is program time over direct time to one decimal, printed as 0 when the direct time
    // is 0.
    const auto linha = [](const char* oQue, double p, double d) {
        std::printf("| %s | %.0f ms | %.0f ms | %.1f |\n", oQue, p, d, d > 0 ? p / d : 0.0);
    };
    std::printf("| What | Program | Same SQL run directly | Ratio |\n|---|---|---|---|\n");
    linha("typing a film code to the film in the list", digitar, digitarDireto);
    linha("confirming a rental of 5 films with a cash entry", confirmar, confirmarDireto);
    linha("opening a client's return", devolucao, devolucaoDireto);
    std::printf("| opening the rental search on the open rentals (%d rows) | %.0f ms | %.0f ms | %.1f |\n", abertas,
        pesquisa, pesquisaDireto, pesquisaDireto > 0 ? pesquisa / pesquisaDireto : 0.0);
    return 0;
}
