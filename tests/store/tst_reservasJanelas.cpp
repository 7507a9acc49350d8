// The reservations window: lapsed holds passed on as it opens, the queue in order, extend, the
// WhatsApp notice with the store's text, and a cancel that hands the copy to the next client.
#include "db/funcaoConfig.h"
#include "db/funcaoQuery.h"
#include "finance/LocacaoCaixa.h"
#include "store/Reservas.h"
#include "store/gui/uMensagemLembrete.h"
#include "store/gui/uReservas.h"
#include "support/AmbienteTeste.h"
#include "support/CatalogoFilmes.h"
#include "support/JanelaTeste.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {
int estado(int reserva)
{
    return valorQuery(QStringLiteral("SELECT RES_STATUS FROM RESERVAS WHERE RES_CODIGO = ?"), {reserva}).toInt();
}

int cliente(const QString& nome, const QString& celular)
{
    const int c = inserirCliente(nome);
    funcaoExecutaQuery(QStringLiteral("UPDATE CLIENTES SET CLI_CELULAR = ? WHERE CLI_CODIGO = ?"), {celular, c});
    return c;
}

QString dia(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }
} // namespace

class TstReservasJanelas : public QObject {
    Q_OBJECT
private slots:
    void filaNaJanela()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        QCOMPARE(amb.inserirFuncionario(QStringLiteral("MESTRE")), 1);
        amb.logar(1, QStringLiteral("MESTRE"));
        const QDate hoje = QDate::currentDate();
        QVERIFY(inserirGenero(QStringLiteral("ACAO")));
        const int p = inserirPreco(QStringLiteral("L"), 4.0);
        QVERIFY(inserirFilme({1, QStringLiteral("MATRIX"), QStringLiteral("ACAO"), p}));
        QVERIFY(inserirFilme({2, QStringLiteral("ALIEN"), QStringLiteral("ACAO"), p}));
        const int x = inserirCliente(QStringLiteral("X"));
        const int ana = cliente(QStringLiteral("ANA"), QStringLiteral("11988887777"));
        const int beto = cliente(QStringLiteral("BETO"), QStringLiteral("21977776666"));
        const int carla = cliente(QStringLiteral("CARLA"), QString());
        const int diego = cliente(QStringLiteral("DIEGO"), QStringLiteral("31966665555"));
        QVERIFY(funcaoAtualizaConfig(QStringLiteral("3"), QStringLiteral("formReservas_DIAS")));
        QString erro;
        // MATRIX: out with X, ANA then BETO waiting.
        QVERIFY(locarFilme(x, 1, FormaRecebimento::NaDevolucao));
        const auto quando = [&](int minutos) { return QDateTime(hoje.addDays(-10), QTime(9, 0)).addSecs(60 * minutos); };
        const int ra = fazerReserva(ana, 1, 1, quando(1), 3, nullptr, &erro).value_or(-1);
        const int rb = fazerReserva(beto, 1, 1, quando(2), 3, nullptr, &erro).value_or(-1);
        // ALIEN: held for CARLA since long ago, DIEGO waiting.
        const int rc = fazerReserva(carla, 2, 1, quando(3), 3, nullptr, &erro).value_or(-1);
        const int rd = fazerReserva(diego, 2, 1, quando(4), 3, nullptr, &erro).value_or(-1);
        QVERIFY2(ra > 0 && rb > 0 && rc > 0 && rd > 0, qPrintable(erro));
        QCOMPARE(estado(rc), 1);
        QCOMPARE(estado(rd), 0);

        TformReservas j;
        j.show();
        // CARLA's hold lapsed: DIEGO gets the copy, and the clerk is told.
        QCOMPARE(estado(rc), 4);
        QCOMPARE(estado(rd), 1);
        QCOMPARE(amb.plataforma.textos(),
            QStringList{QStringLiteral("Este filme está reservado para DIEGO — (31) 966665555. Separe o exemplar.")});
        QCOMPARE(j.grade->rowCount(), 3);
        const QStringList esperado{QStringLiteral("ALIEN|1º|DIEGO|SEPARADA ATÉ ") + dia(hoje.addDays(3)),
            QStringLiteral("MATRIX|1º|ANA|AGUARDANDO"), QStringLiteral("MATRIX|2º|BETO|AGUARDANDO")};
        for (int i = 0; i < 3; ++i)
            QCOMPARE(QStringList({j.grade->item(i, 0)->text(), j.grade->item(i, 1)->text(), j.grade->item(i, 2)->text(),
                                     j.grade->item(i, 5)->text()})
                         .join(QLatin1Char('|')),
                esperado[i]);
        capturarSePedido(&j, "reservas");

        // A waiting client has nothing to be told yet.
        j.grade->setCurrentCell(1, 0);
        QVERIFY(!j.btnWhatsApp->isEnabled() && !j.btnProrrogar->isEnabled() && j.btnCancelar->isEnabled());

        // DIEGO: extended, then told by WhatsApp with the store's text.
        j.grade->setCurrentCell(0, 0);
        amb.plataforma.mensagens.clear();
        j.btnProrrogar->click();
        QCOMPARE(amb.plataforma.textos(), QStringList{QStringLiteral("O exemplar fica separado até ") + dia(hoje.addDays(6)) + QLatin1Char('.')});
        QCOMPARE(j.grade->currentRow(), 0);
        QCOMPARE(j.aviso(), QStringLiteral("Seu filme ALIEN chegou e está separado até ") + dia(hoje.addDays(6)) + QLatin1Char('.'));
        // The store's own text, edited with the same editor as the overdue reminder.
        quandoAbrir<TformMensagemLembrete>([&](TformMensagemLembrete* m) {
            QCOMPARE(m->edMensagem->toPlainText(), textoPadraoAvisoReserva());
            m->edMensagem->setPlainText(QStringLiteral("{nome}, seu filme {filme} chegou e está separado até {data}."));
            QCOMPARE(m->lbExemplo->text(),
                QStringLiteral("DIEGO, seu filme ALIEN chegou e está separado até ") + dia(hoje.addDays(6)) + QLatin1Char('.'));
            capturarSePedido(m, "reservas_texto");
            m->btnSalvar->click();
        });
        j.btnMensagem->click();
        QCOMPARE(j.aviso(), QStringLiteral("DIEGO, seu filme ALIEN chegou e está separado até ") + dia(hoje.addDays(6)) + QLatin1Char('.'));
        j.btnWhatsApp->click();
        QCOMPARE(amb.plataforma.enderecos.size(), 1);
        QVERIFY2(amb.plataforma.enderecos.first().startsWith(QStringLiteral("https://wa.me/5531966665555?text=DIEGO%2C%20seu%20filme%20ALIEN")),
            qPrintable(amb.plataforma.enderecos.first()));

        // DIEGO gives up: the copy is free again (nobody else waits for ALIEN), with the audit trail.
        amb.plataforma.respostas << true;
        j.btnCancelar->click();
        QCOMPARE(estado(rd), 3);
        QCOMPARE(valorQuery(QStringLiteral("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_TABELA = 'RESERVAS'")).toInt(), 1);
        QCOMPARE(j.grade->rowCount(), 2);

        // X returns MATRIX: ANA is held; then she cancels and the copy passes to BETO at once.
        ConfirmacaoDevolucao d;
        d.cliente = x;
        d.locacoes = {valorQuery(QStringLiteral("SELECT LOC_CODIGO FROM LOCACOES")).toInt()};
        d.funcionario = 1;
        d.diasReserva = 3;
        const auto dev = confirmarDevolucao(d, &erro);
        QVERIFY2(dev && dev->separadas.size() == 1, qPrintable(erro));
        j.carregar();
        QCOMPARE(j.grade->item(0, 2)->text(), QStringLiteral("ANA"));
        amb.plataforma.mensagens.clear();
        amb.plataforma.respostas << true;
        j.btnCancelar->click();
        QCOMPARE(estado(ra), 3);
        QCOMPARE(estado(rb), 1);
        QCOMPARE(amb.plataforma.textos(),
            (QStringList{QStringLiteral("Cancelar a reserva de ANA para o filme MATRIX?"),
                QStringLiteral("Este filme está reservado para BETO — (21) 977776666. Separe o exemplar.")}));
        QCOMPARE(j.grade->rowCount(), 1);
        QCOMPARE(j.grade->item(0, 5)->text(), QStringLiteral("SEPARADA ATÉ ") + dia(hoje.addDays(3)));
    }
};

QTEST_MAIN(TstReservasJanelas)
#include "tst_reservasJanelas.moc"
