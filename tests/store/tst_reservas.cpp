// Reservations on a real database: the queue served by the return, the held copy that only its
// client may rent, cancel/expire passing the copy on, and a second connection playing the other
// till for each operation that holds or takes a copy.
#include "db/Conexao.h"
#include "db/Transacao.h"
#include "db/funcaoQuery.h"
#include "db/schema/Indices.h"
#include "db/schema/funcaoVerificarTabelasFrameWork.h"
#include "finance/LocacaoCaixa.h"
#include "store/Locacao.h"
#include "store/Reservas.h"
#include "support/AmbienteTeste.h"
#include "support/CatalogoFilmes.h"

#include <QTest>

namespace {
const QString kOutro = QStringLiteral("Caixa2");

struct OutroCaixa {
    OutroCaixa() { ok = abrirOutraConexao(kOutro, &erro); }
    ~OutroCaixa() { fecharOutraConexao(kOutro); }
    bool ok = false;
    QString erro;
};

int contar(const QString& sql, const QVariantList& p = {}) { return valorQuery(sql, p).toInt(); }

const QDate kHoje(2026, 12, 11);

// Film 1 "MATRIX" (one copy) and 3 "D'ARTAGNAN" (two copies); X has them all out; ANA, BETO and
// CARLA are clients with phones.
struct Loja {
    AmbienteTeste amb;
    int x = 0, ana = 0, beto = 0, carla = 0;
    Loja()
    {
        inserirGenero(QStringLiteral("ACAO"));
        const int p = inserirPreco(QStringLiteral("LANCAMENTO"), 5.0);
        inserirFilme({1, QStringLiteral("MATRIX"), QStringLiteral("ACAO"), p});
        inserirFilme({3, QStringLiteral("D'ARTAGNAN"), QStringLiteral("ACAO"), p, 2});
        x = inserirCliente(QStringLiteral("X"));
        ana = cliente(QStringLiteral("ANA"), QStringLiteral("11987654321"));
        beto = cliente(QStringLiteral("BETO"), QString());
        carla = cliente(QStringLiteral("CARLA"), QStringLiteral("21912345678"));
    }
    static int cliente(const QString& nome, const QString& celular)
    {
        const int c = inserirCliente(nome);
        funcaoExecutaQuery(QStringLiteral("UPDATE CLIENTES SET CLI_CELULAR = ?, CLI_TELEFONE = '1133334444' WHERE "
                                          "CLI_CODIGO = ?"),
            {celular, c});
        return c;
    }
    // Rentals through the counter's writer; their codes.
    QList<int> locar(int cliente, QList<int> filmes, QString* erro, const QString& conexao = QString()) const
    {
        ConfirmacaoLocacao c;
        c.cliente = cliente;
        for (int f : filmes)
            c.itens << ItemLocacao{f, Dinheiro::deReais(5)};
        c.dtLocacao = kHoje;
        c.dtDevolucao = kHoje.addDays(2);
        c.funcionario = 1;
        const auto r = confirmarLocacao(c, erro, conexao);
        return r ? r->locacoes : QList<int>();
    }
    std::optional<ResultadoDevolucao> devolver(int cliente, QList<int> locacoes, QString* erro,
        const QString& conexao = QString()) const
    {
        ConfirmacaoDevolucao d;
        d.cliente = cliente;
        d.locacoes = locacoes;
        d.funcionario = 1;
        d.quando = QDateTime(kHoje, QTime(10, 0));
        return confirmarDevolucao(d, erro, conexao);
    }
    // Queued in this order, a minute apart.
    int reservar(int cliente, int filme, QString* erro, QList<Reserva>* separadas = nullptr) const
    {
        static int minuto = 0;
        return fazerReserva(cliente, filme, 1, QDateTime(kHoje, QTime(9, 0).addSecs(60 * ++minuto)), 2, separadas, erro)
            .value_or(-1);
    }
};

int estado(int reserva) { return contar(QStringLiteral("SELECT RES_STATUS FROM RESERVAS WHERE RES_CODIGO = ?"), {reserva}); }
// Rentals out plus copies held: never more than the film's copies.
int ocupadas(int filme)
{
    return contar(QStringLiteral("SELECT (SELECT COUNT(*) FROM LOCACOES WHERE LOC_FILME = ? AND LOC_STATUS = 0) + "
                                 "(SELECT COUNT(*) FROM RESERVAS WHERE RES_FILME = ? AND RES_STATUS = 1) FROM RDB$DATABASE"),
        {filme, filme});
}
} // namespace

class TstReservas : public QObject {
    Q_OBJECT
private slots:
    // An existing database without the table gets it and its indexes at start-up.
    void bancoAntigoGanhaATabela()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        QVERIFY(funcaoExecutaQuery(QStringLiteral("DROP TABLE RESERVAS")));
        QVERIFY(funcaoExecutaQuery(QStringLiteral("DROP PROCEDURE SP_GEN_RESERVAS_ID")));
        QVERIFY(funcaoExecutaQuery(QStringLiteral("DROP GENERATOR GEN_RESERVAS_ID")));
        funcaoVerificarTabelasLocadora();
        QCOMPARE(garantirIndices(), QStringList());
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$RELATION_NAME = 'RESERVAS' AND "
                                       "(RDB$INDEX_NAME STARTING WITH 'IX_' OR RDB$INDEX_NAME STARTING WITH 'UQ_')")),
            4);
        // The database refuses a second active reservation of a client for a film by itself too.
        const QString sql = QStringLiteral("INSERT INTO RESERVAS (RES_CLIENTE, RES_FILME, RES_DATA, RES_STATUS) VALUES (1, 1, "
                                           "CURRENT_TIMESTAMP, ?)");
        QVERIFY(funcaoExecutaQuery(sql, {0}));
        QVERIFY(funcaoExecutaQuery(sql, {3}));
        QVERIFY(!funcaoExecutaQuery(sql, {1}));
        QVERIFY(amb.plataforma.mensagens.isEmpty());
    }

    void diasDaReserva_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<int>("dias");
        QTest::newRow("vazio") << QString() << 2;
        QTest::newRow("três") << QStringLiteral(" 3 ") << 3;
        QTest::newRow("zero") << QStringLiteral("0") << 2;
        QTest::newRow("texto") << QStringLiteral("dois") << 2;
    }
    void diasDaReserva()
    {
        QFETCH(QString, valor);
        QFETCH(int, dias);
        QCOMPARE(diasReserva(valor), dias);
    }

    // The whole queue: the return holds for the oldest waiting client and says so; only that
    // client may rent the copy, which fulfils the reservation.
    void filaServidaNaDevolucao()
    {
        Loja loja;
        QString erro;
        const QList<int> deX = loja.locar(loja.x, {1}, &erro);
        QVERIFY2(!deX.isEmpty(), qPrintable(erro));
        const int ra = loja.reservar(loja.ana, 1, &erro);
        const int rb = loja.reservar(loja.beto, 1, &erro);
        QVERIFY2(ra > 0 && rb > 0, qPrintable(erro));
        QCOMPARE(loja.reservar(loja.ana, 1, &erro), -1);
        QCOMPARE(erro, textoJaNaFila());
        QCOMPARE(esperasPorFilme({1, 3}).value(), (QHash<int, int>{{1, 2}}));

        const auto dev = loja.devolver(loja.x, deX, &erro);
        QVERIFY2(dev, qPrintable(erro));
        QCOMPARE(dev->separadas.size(), 1);
        QCOMPARE(dev->separadas.first().codigo, ra);
        QCOMPARE(textoSepareExemplar(dev->separadas.first()),
            QStringLiteral("Este filme está reservado para ANA — (11) 987654321. Separe o exemplar."));
        QCOMPARE(estado(ra), 1);
        QCOMPARE(valorQuery(QStringLiteral("SELECT RES_SEPARADA_ATE FROM RESERVAS WHERE RES_CODIGO = ?"), {ra}).toDate(),
            kHoje.addDays(2));
        QCOMPARE(copiasOcupadas(1, loja.beto).value(), 1);
        QCOMPARE(copiasOcupadas(1, loja.ana).value(), 0);

        // BETO and a walk-in client are refused, naming ANA's reservation.
        for (int cliente : {loja.beto, loja.carla}) {
            QVERIFY(loja.locar(cliente, {1}, &erro).isEmpty());
            QVERIFY2(erro.startsWith(textoExemplarReservado()), qPrintable(erro));
            QVERIFY2(erro.contains(QStringLiteral("MATRIX")) && erro.contains(QStringLiteral("ANA"))
                    && erro.contains(QStringLiteral("13/12/2026")),
                qPrintable(erro));
        }
        const QList<int> deAna = loja.locar(loja.ana, {1}, &erro);
        QVERIFY2(!deAna.isEmpty(), qPrintable(erro));
        QCOMPARE(estado(ra), 2);
        QCOMPARE(contar(QStringLiteral("SELECT RES_LOCACAO FROM RESERVAS WHERE RES_CODIGO = ?"), {ra}), deAna.first());
        QCOMPARE(estado(rb), 0);
        QCOMPARE(ocupadas(1), 1);
        // ANA's return passes the copy to BETO, reached on his telephone.
        const auto devAna = loja.devolver(loja.ana, deAna, &erro);
        QCOMPARE(devAna->separadas.first().cliente, loja.beto);
        QCOMPARE(textoSepareExemplar(devAna->separadas.first()),
            QStringLiteral("Este filme está reservado para BETO — (11) 33334444. Separe o exemplar."));
    }

    // A reservation made while a copy is free holds it at once; a client with a hold may rent
    // the free copy and his own in one list.
    void copiaLivreSeparadaAoReservar()
    {
        Loja loja;
        QString erro;
        QList<Reserva> separadas;
        const int ra = loja.reservar(loja.ana, 3, &erro, &separadas);
        QCOMPARE(separadas.size(), 1);
        QCOMPARE(estado(ra), 1);
        QVERIFY(loja.locar(loja.beto, {3, 3}, &erro).isEmpty());
        QVERIFY2(erro.startsWith(textoExemplarReservado()), qPrintable(erro));
        QVERIFY2(!loja.locar(loja.ana, {3, 3}, &erro).isEmpty(), qPrintable(erro));
        QCOMPARE(estado(ra), 2);
        QCOMPARE(ocupadas(3), 2);
        QVERIFY(!fazerReserva(loja.x, 99, 1, QDateTime(kHoje, QTime(9, 0)), 2, nullptr, &erro));
    }

    // Ending a hold frees exactly one copy: it goes to the next client waiting, or becomes free.
    void fimDaSeparacao_data()
    {
        QTest::addColumn<bool>("expirar");
        QTest::addColumn<bool>("outroNaFila");
        QTest::newRow("cancelada, fila vazia") << false << false;
        QTest::newRow("cancelada, BETO espera") << false << true;
        QTest::newRow("expirada, fila vazia") << true << false;
        QTest::newRow("expirada, BETO espera") << true << true;
    }
    void fimDaSeparacao()
    {
        QFETCH(bool, expirar);
        QFETCH(bool, outroNaFila);
        Loja loja;
        QString erro;
        const QList<int> deX = loja.locar(loja.x, {1}, &erro);
        const int ra = loja.reservar(loja.ana, 1, &erro);
        const int rb = outroNaFila ? loja.reservar(loja.beto, 1, &erro) : 0;
        QVERIFY(loja.devolver(loja.x, deX, &erro));
        QCOMPARE(estado(ra), 1);
        QList<Reserva> novas;
        if (expirar) {
            // Still held on its last day; gone the day after.
            QCOMPARE(expirarReservas(kHoje.addDays(2), 2)->size(), 0);
            QCOMPARE(estado(ra), 1);
            novas = expirarReservas(kHoje.addDays(3), 2).value();
            QCOMPARE(estado(ra), 4);
        } else {
            QVERIFY2(cancelarReserva(ra, kHoje, 2, &novas, &erro), qPrintable(erro));
            QCOMPARE(estado(ra), 3);
            QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_TABELA = 'RESERVAS' AND AUD_CHAVE = ?"),
                         {QString::number(ra)}),
                1);
            QVERIFY(!cancelarReserva(ra, kHoje, 2, nullptr, &erro));
        }
        QCOMPARE(novas.size(), outroNaFila ? 1 : 0);
        QCOMPARE(ocupadas(1), outroNaFila ? 1 : 0);
        if (outroNaFila) {
            QCOMPARE(estado(rb), 1);
            QVERIFY(loja.locar(loja.carla, {1}, &erro).isEmpty());
        } else {
            QVERIFY2(!loja.locar(loja.carla, {1}, &erro).isEmpty(), qPrintable(erro));
        }
    }

    void prorrogarERetirar()
    {
        Loja loja;
        QString erro;
        const int ra = loja.reservar(loja.ana, 1, &erro);
        QCOMPARE(estado(ra), 1);
        // From its date, or from today when the date has passed.
        QCOMPARE(prorrogarReserva(ra, kHoje, 2, &erro).value(), kHoje.addDays(4));
        QCOMPARE(prorrogarReserva(ra, kHoje.addDays(10), 1, &erro).value(), kHoje.addDays(11));
        QVERIFY2(marcarRetirada(ra, &erro), qPrintable(erro));
        QCOMPARE(estado(ra), 2);
        QVERIFY(!marcarRetirada(ra, &erro));
        QVERIFY(!prorrogarReserva(ra, kHoje, 2, &erro));
        // A waiting one cannot be extended or picked up.
        loja.locar(loja.x, {1}, &erro);
        const int rb = loja.reservar(loja.beto, 1, &erro);
        QCOMPARE(estado(rb), 0);
        QVERIFY(!prorrogarReserva(rb, kHoje, 2, &erro));
        QVERIFY(!marcarRetirada(rb, &erro));
        const auto ativas = reservasAtivas().value();
        QCOMPARE(ativas.size(), 1);
        QCOMPARE(textoEstadoReserva(ativas.first()), QStringLiteral("AGUARDANDO"));
    }

    // Two tills each return one of the last two copies: the first commit holds for the oldest
    // client, the other (retried after the conflict) for the next one.
    void doisCaixasDevolvemParaAFila()
    {
        Loja loja;
        QString erro, erroB;
        const QList<int> deX = loja.locar(loja.x, {3, 3}, &erro);
        QCOMPARE(deX.size(), 2);
        const int ra = loja.reservar(loja.ana, 3, &erro);
        const int rb = loja.reservar(loja.beto, 3, &erro);
        const int rc = loja.reservar(loja.carla, 3, &erro);
        OutroCaixa outro;
        QVERIFY2(outro.ok, qPrintable(outro.erro));
        std::optional<ResultadoDevolucao> b, a;
        int tentativas = 0;
        const bool ok = emTransacao(
            [&](Transacao& t, QString* e) {
                if (!t.valor(QStringLiteral("SELECT COUNT(*) FROM RESERVAS"), {}, e))
                    return false;
                if (tentativas++ == 0 && !(b = loja.devolver(loja.x, {deX[1]}, &erroB, kOutro)))
                    return false;
                return (a = loja.devolver(loja.x, {deX[0]}, e)).has_value();
            },
            &erro);
        QVERIFY2(ok, qPrintable(erro + erroB));
        QCOMPARE(tentativas, 2);
        QCOMPARE(b->separadas.first().codigo, ra);
        QCOMPARE(a->separadas.first().codigo, rb);
        QCOMPARE(estado(rc), 0);
        QCOMPARE(ocupadas(3), 2);
    }

    // A till counting the copy as free when the other till returns it and holds it for ANA:
    // its rental is refused naming her reservation.
    void doisCaixasAlugamCopiaRecemSeparada()
    {
        Loja loja;
        QString erro, erroB;
        const QList<int> deX = loja.locar(loja.x, {1}, &erro);
        const int ra = loja.reservar(loja.ana, 1, &erro);
        OutroCaixa outro;
        QVERIFY2(outro.ok, qPrintable(outro.erro));
        int tentativas = 0;
        const bool ok = emTransacao(
            [&](Transacao& t, QString* e) {
                if (!t.valor(QStringLiteral("SELECT COUNT(*) FROM LOCACOES WHERE LOC_STATUS = 0"), {}, e))
                    return false;
                if (tentativas++ == 0 && !loja.devolver(loja.x, deX, &erroB, kOutro))
                    return false;
                return !loja.locar(loja.carla, {1}, e).isEmpty();
            },
            &erro);
        QVERIFY2(erroB.isEmpty(), qPrintable(erroB));
        QVERIFY(!ok);
        QCOMPARE(tentativas, 2);
        QVERIFY2(erro.startsWith(textoExemplarReservado()) && erro.contains(QStringLiteral("ANA")), qPrintable(erro));
        QCOMPARE(estado(ra), 1);
        QCOMPARE(ocupadas(1), 1);
    }

    // Both tills expire the same lapsed hold at once: the copy passes to BETO once, CARLA waits.
    void doisCaixasExpiramAMesmaSeparacao()
    {
        Loja loja;
        QString erro, erroB;
        const QList<int> deX = loja.locar(loja.x, {1}, &erro);
        const int ra = loja.reservar(loja.ana, 1, &erro);
        const int rb = loja.reservar(loja.beto, 1, &erro);
        const int rc = loja.reservar(loja.carla, 1, &erro);
        QVERIFY(loja.devolver(loja.x, deX, &erro));
        OutroCaixa outro;
        QVERIFY2(outro.ok, qPrintable(outro.erro));
        int tentativas = 0;
        std::optional<QList<Reserva>> deA, deB;
        const bool ok = emTransacao(
            [&](Transacao& t, QString* e) {
                if (!t.valor(QStringLiteral("SELECT COUNT(*) FROM RESERVAS"), {}, e))
                    return false;
                if (tentativas++ == 0 && !(deB = expirarReservas(kHoje.addDays(5), 2, &erroB, kOutro)))
                    return false;
                return (deA = expirarReservas(kHoje.addDays(5), 2, e)).has_value();
            },
            &erro);
        QVERIFY2(ok, qPrintable(erro + erroB));
        QCOMPARE(deB->size(), 1);
        QCOMPARE(deA->size(), 0);
        QCOMPARE(estado(ra), 4);
        QCOMPARE(estado(rb), 1);
        QCOMPARE(estado(rc), 0);
        QCOMPARE(ocupadas(1), 1);
    }
};

QTEST_MAIN(TstReservas)
#include "tst_reservas.moc"
