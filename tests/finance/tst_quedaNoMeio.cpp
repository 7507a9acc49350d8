// A till killed (kill -9) in the middle of its rentals with cash payment on the embedded
// database: after reopening, gfix finds nothing wrong, every rental has its cash entry, and the
// period's balance is its opening plus the entries that landed.
// The worker is this same program started again with VV_QUEDA_BANCO set.
#include "base/Dinheiro.h"
#include "base/Programa.h"
#include "db/Conexao.h"
#include "db/Transacao.h"
#include "db/funcaoQuery.h"
#include "finance/CaixaControle.h"
#include "finance/CaixaLivro.h"
#include "finance/LocacaoCaixa.h"
#include "support/AmbienteTeste.h"
#include "support/CatalogoFilmes.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <cstdio>

namespace {

// The worker: rents film 1 to client ANA with cash payment, one rental per transaction, until it
// is killed, saying each commit.
int trabalhar(const QString& arquivo)
{
    programaReiniciar(QFileInfo(arquivo).absolutePath());
    ConfigBanco cfg;
    cfg.database = arquivo;
    cfg.usuario = QStringLiteral("SYSDBA");
    cfg.senha = cfg.senhaPadrao();
    configurarBanco(cfg);
    QString erro;
    if (!conectarBanco(&erro)) {
        std::fprintf(stderr, "%s\n", qPrintable(erro));
        return 2;
    }
    const int cliente = valorQuery(QStringLiteral("SELECT MIN(CLI_CODIGO) FROM CLIENTES")).toInt();
    for (int i = 1;; ++i) {
        ConfirmacaoLocacao l;
        l.cliente = cliente;
        l.clienteNome = QStringLiteral("ANA");
        l.itens = {{1, Dinheiro::deCentavos(100 + i % 400)}};
        l.dtLocacao = QDate::currentDate();
        l.dtDevolucao = l.dtLocacao.addDays(2);
        l.forma = FormaRecebimento::NaLocacao;
        l.funcionario = 1;
        if (!confirmarLocacao(l, &erro)) {
            std::fprintf(stderr, "%s\n", qPrintable(erro));
            return 3;
        }
        std::printf("%d\n", i);
        std::fflush(stdout);
    }
}

} // namespace

class TstQuedaNoMeio : public QObject {
    Q_OBJECT
private slots:
    void mortoNoMeioDosLancamentos()
    {
        AmbienteTeste amb;
        QVERIFY2(amb.ok(), qPrintable(amb.erro()));
        QVERIFY(amb.inserirFuncionario(QStringLiteral("MESTRE")) == 1);
        QString erro;
        const auto periodo = abrirCaixaControle(Dinheiro::deReais(100), QStringLiteral("x"), 1, &erro);
        QVERIFY2(periodo, qPrintable(erro));
        QVERIFY(inserirGenero(QStringLiteral("ACAO")));
        QVERIFY(inserirFilme({1, QStringLiteral("MATRIX"), QStringLiteral("ACAO"), inserirPreco(QStringLiteral("LANCAMENTO"), 5.0), 100000}));
        QVERIFY(inserirCliente(QStringLiteral("ANA")) > 0);
        fecharConexoes(); // the embedded file belongs to one process at a time

        QProcess trabalhador;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VV_QUEDA_BANCO"), amb.arquivoBanco());
        trabalhador.setProcessEnvironment(env);
        trabalhador.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(trabalhador.waitForStarted());
        // Kill it at some point after 150 commits, in the middle of whatever it is doing.
        int confirmados = 0;
        QElapsedTimer relogio;
        relogio.start();
        while (confirmados < 150 && relogio.elapsed() < 60000) {
            trabalhador.waitForReadyRead(1000);
            while (trabalhador.canReadLine())
                confirmados = trabalhador.readLine().trimmed().toInt();
            QVERIFY2(trabalhador.state() == QProcess::Running, trabalhador.readAllStandardError().constData());
        }
        QTest::qWait(int(QRandomGenerator::global()->bounded(30)));
        trabalhador.kill(); // SIGKILL
        QVERIFY(trabalhador.waitForFinished());
        while (trabalhador.canReadLine())
            confirmados = qMax(confirmados, trabalhador.readLine().trimmed().toInt());
        QVERIFY(confirmados >= 150);

        // gfix -v -full through the embedded engine: no output means no damage.
        QProcess gfix;
        gfix.setProcessChannelMode(QProcess::MergedChannels);
        gfix.start(QStringLiteral("gfix"), {QStringLiteral("-v"), QStringLiteral("-full"), QStringLiteral("-user"),
                                            QStringLiteral("SYSDBA"), amb.arquivoBanco()});
        QVERIFY(gfix.waitForFinished(120000));
        const QString saida = QString::fromLocal8Bit(gfix.readAll()).trimmed();
        QVERIFY2(gfix.exitCode() == 0 && saida.isEmpty(), qPrintable(saida));

        QVERIFY2(conectarBanco(&erro), qPrintable(erro));
        const int gravados = valorQuery(QStringLiteral("SELECT COUNT(*) FROM CAIXA")).toInt();
        qInfo("queda: %d locações confirmadas antes do kill, %d no banco depois", confirmados, gravados);
        // Every reported commit is there; at most the one in flight landed unreported; no rental
        // without its money and no money without its rental.
        QVERIFY(gravados == confirmados || gravados == confirmados + 1);
        QCOMPARE(valorQuery(QStringLiteral("SELECT COUNT(*) FROM LOCACOES")).toInt(), gravados);
        QCOMPARE(valorQuery(QStringLiteral("SELECT COUNT(*) FROM RECEBER")).toInt(), 0);
        const Dinheiro soma = Dinheiro::doBanco(valorQuery(QStringLiteral("SELECT SUM(CAIXA_ENTRADA) FROM CAIXA")));
        QCOMPARE(Dinheiro::doBanco(valorQuery(QStringLiteral("SELECT CAI_SALDOFINAL FROM CAIXA_CONTROLE WHERE CAI_CODIGO = ?"), {*periodo})).texto(),
            (Dinheiro::deReais(100) + soma).texto());
        QCOMPARE(valorQuery(QStringLiteral("SELECT COUNT(*) FROM CAIXA WHERE CAIXA_IDCONTROLE IS DISTINCT FROM ?"), {*periodo}).toInt(), 0);
    }
};

int main(int argc, char** argv)
{
    const QString banco = qEnvironmentVariable("VV_QUEDA_BANCO");
    if (!banco.isEmpty()) {
        QCoreApplication app(argc, argv);
        return trabalhar(banco);
    }
    QApplication app(argc, argv);
    TstQuedaNoMeio t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_quedaNoMeio.moc"
