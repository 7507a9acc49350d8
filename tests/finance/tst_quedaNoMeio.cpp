// A till killed (kill -9) in the middle of its counter work on the embedded database: rentals
// paid later and paid now, returns that settle the debt and instalments received, in a fixed
// cycle. After reopening, gfix finds no error and the database holds exactly the effects of
// the operations that committed: every rental, return and receipt whole or not at all, and the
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
#include "finance/Parcelas.h"
#include "support/AmbienteTeste.h"
#include "support/CatalogoFilmes.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <cstdio>

namespace {

// The worker's cycle of five operations; operation k (from 1) is kind (k - 1) % 5.
enum Operacao { LocaNaDevolucao, LocaPagando, Devolve, LocaParaReceber, RecebeParcela };
Operacao operacao(int k) { return Operacao((k - 1) % 5); }
Dinheiro valorOperacao(int k) { return Dinheiro::deCentavos(100 + k % 400); }

// What the database must hold after the first n operations.
struct Estado {
    int locacoes = 0, devolvidas = 0, lancamentos = 0;
    Dinheiro aReceber, recebido, entradas;
    bool operator==(const Estado& o) const
    {
        return locacoes == o.locacoes && devolvidas == o.devolvidas && lancamentos == o.lancamentos
            && aReceber == o.aReceber && recebido == o.recebido && entradas == o.entradas;
    }
    QString texto() const
    {
        return QStringLiteral("%1 locações, %2 devolvidas, %3 lançamentos, a receber %4, recebido %5, entradas %6")
            .arg(locacoes).arg(devolvidas).arg(lancamentos).arg(aReceber.texto(), recebido.texto(), entradas.texto());
    }
};

Estado esperado(int n)
{
    Estado e;
    for (int k = 1; k <= n; ++k) {
        switch (operacao(k)) {
        case LocaNaDevolucao:
        case LocaParaReceber:
            ++e.locacoes;
            e.aReceber += valorOperacao(k);
            break;
        case LocaPagando:
            ++e.locacoes;
            ++e.lancamentos;
            e.entradas += valorOperacao(k);
            break;
        case Devolve: // both open rentals back, the first one's debt paid
            e.devolvidas += 2;
            ++e.lancamentos;
            e.recebido += valorOperacao(k - 2);
            e.entradas += valorOperacao(k - 2);
            break;
        case RecebeParcela:
            ++e.lancamentos;
            e.recebido += valorOperacao(k - 1);
            e.entradas += valorOperacao(k - 1);
            break;
        }
    }
    return e;
}

Estado lido()
{
    Estado e;
    e.locacoes = valorQuery(QStringLiteral("SELECT COUNT(*) FROM LOCACOES")).toInt();
    e.devolvidas = valorQuery(QStringLiteral("SELECT COUNT(*) FROM LOCACOES WHERE LOC_STATUS <> 0")).toInt();
    e.lancamentos = valorQuery(QStringLiteral("SELECT COUNT(*) FROM CAIXA")).toInt();
    e.aReceber = Dinheiro::doBanco(valorQuery(QStringLiteral("SELECT COALESCE(SUM(REC_VR_TOTAL), 0) FROM RECEBER")));
    e.recebido = Dinheiro::doBanco(valorQuery(QStringLiteral("SELECT COALESCE(SUM(REC_VR_RECEBIDO), 0) FROM RECEBER")));
    e.entradas = Dinheiro::doBanco(valorQuery(QStringLiteral("SELECT COALESCE(SUM(CAIXA_ENTRADA), 0) FROM CAIXA")));
    return e;
}

// The worker: runs the cycle for client ANA and film 1, one transaction per operation, until it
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
    QList<int> abertas;
    int parcela = 0;
    for (int k = 1;; ++k) {
        const auto locar = [&](FormaRecebimento forma) {
            ConfirmacaoLocacao l;
            l.cliente = cliente;
            l.clienteNome = QStringLiteral("ANA");
            l.itens = {{1, valorOperacao(k)}};
            l.dtLocacao = QDate::currentDate();
            l.dtDevolucao = l.dtLocacao.addDays(2);
            l.forma = forma;
            l.funcionario = 1;
            const auto r = confirmarLocacao(l, &erro);
            if (r) {
                abertas << r->locacoes;
                parcela = r->parcela;
            }
            return r.has_value();
        };
        bool ok = false;
        switch (operacao(k)) {
        case LocaNaDevolucao:
            ok = locar(FormaRecebimento::NaDevolucao);
            break;
        case LocaPagando:
            ok = locar(FormaRecebimento::NaLocacao);
            break;
        case Devolve: {
            ConfirmacaoDevolucao d;
            d.cliente = cliente;
            d.clienteNome = QStringLiteral("ANA");
            d.locacoes = abertas;
            d.recebido = valorOperacao(k - 2);
            d.funcionario = 1;
            ok = confirmarDevolucao(d, &erro).has_value();
            abertas.clear();
            break;
        }
        case LocaParaReceber:
            ok = locar(FormaRecebimento::NaDevolucao);
            abertas.clear(); // stays out: only its instalment is received
            break;
        case RecebeParcela: {
            Recebimento r;
            r.parcela = parcela;
            r.valor = valorOperacao(k - 1);
            FalhaRecebimento falha;
            ok = realizarRecebimento(tabelaReceber(), r, 1, &falha).has_value();
            erro = falha.texto;
            break;
        }
        }
        if (!ok) {
            std::fprintf(stderr, "operação %d: %s\n", k, qPrintable(erro));
            return 3;
        }
        std::printf("%d\n", k);
        std::fflush(stdout);
    }
}

// What in `gfix -v -full` output is damage. A kill -9 may leave orphan pages (allocated, never
// linked): warnings, not damage. Errors (record, index, page, a non-zero error count) and any
// line not understood are. Empty when the database is sound.
QString danoNaSaidaGfix(const QString& saida, int codigoSaida)
{
    static const QRegularExpression aviso(QStringLiteral("^Number of [a-z ]+ warnings\\s*:\\s*\\d+$"));
    static const QRegularExpression orfa(QStringLiteral("^Page \\d+ is an orphan$"));
    static const QRegularExpression contagemErros(QStringLiteral("^Number of [a-z ]+ errors\\s*:\\s*(\\d+)$"));
    QStringList dano;
    bool resumo = false;
    for (const QString& bruta : saida.split(QLatin1Char('\n'))) {
        const QString linha = bruta.simplified();
        if (linha.isEmpty() || aviso.match(linha).hasMatch() || orfa.match(linha).hasMatch())
            continue;
        if (linha == QStringLiteral("Summary of validation errors")) {
            resumo = true;
            continue;
        }
        const auto erros = contagemErros.match(linha);
        if (erros.hasMatch() && erros.captured(1).toInt() == 0)
            continue;
        dano << linha;
    }
    // A failing gfix with nothing to say could not check the file at all.
    if (codigoSaida != 0 && !resumo && dano.isEmpty())
        dano << QStringLiteral("gfix terminou com código %1").arg(codigoSaida);
    return dano.join(QLatin1Char('\n'));
}

} // namespace

class TstQuedaNoMeio : public QObject {
    Q_OBJECT
private slots:
    void saidaGfix_data()
    {
        QTest::addColumn<QString>("saida");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<bool>("dano");
        QTest::newRow("nada") << QString() << 0 << false;
        QTest::newRow("páginas órfãs") << QStringLiteral("Summary of validation errors\n\n"
                                                         "\tNumber of database page warnings\t: 3\n") << 0 << false;
        QTest::newRow("órfãs, código 1") << QStringLiteral("Summary of validation errors\n"
                                                           "\tNumber of database page warnings\t: 1\n") << 1 << false;
        QTest::newRow("erro de registro") << QStringLiteral("Summary of validation errors\n"
                                                            "\tNumber of record level errors\t: 2\n") << 1 << true;
        QTest::newRow("erro de índice com avisos") << QStringLiteral("Summary of validation errors\n"
            "\tNumber of database page warnings\t: 1\n\tNumber of index page errors\t: 1\n") << 0 << true;
        QTest::newRow("órfã por extenso") << QStringLiteral("Page 181 is an orphan") << 0 << false;
        QTest::newRow("mensagem desconhecida") << QStringLiteral("I/O error during \"open\" operation") << 1 << true;
        QTest::newRow("falhou calado") << QString() << 2 << true;
    }
    void saidaGfix()
    {
        QFETCH(QString, saida);
        QFETCH(int, codigo);
        QFETCH(bool, dano);
        QCOMPARE(!danoNaSaidaGfix(saida, codigo).isEmpty(), dano);
    }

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
        // Kill it at some point after 150 operations, in the middle of whatever it is doing.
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

        // gfix -v -full through the embedded engine: warnings are logged, errors fail.
        QProcess gfix;
        gfix.setProcessChannelMode(QProcess::MergedChannels);
        gfix.start(QStringLiteral("gfix"), {QStringLiteral("-v"), QStringLiteral("-full"), QStringLiteral("-user"),
                                            QStringLiteral("SYSDBA"), amb.arquivoBanco()});
        QVERIFY(gfix.waitForFinished(120000));
        const QString saida = QString::fromLocal8Bit(gfix.readAll()).trimmed();
        if (!saida.isEmpty())
            qInfo("gfix -v -full (código %d):\n%s", gfix.exitCode(), qPrintable(saida));
        const QString dano = danoNaSaidaGfix(saida, gfix.exitCode());
        QVERIFY2(dano.isEmpty(), qPrintable(dano));

        QVERIFY2(conectarBanco(&erro), qPrintable(erro));
        // Every reported commit is there, and at most the one in flight landed unreported: the
        // database is exactly the state after one of those two counts, so nothing was half done.
        const Estado agora = lido();
        const bool semOUltimo = agora == esperado(confirmados);
        QVERIFY2(semOUltimo || agora == esperado(confirmados + 1),
            qPrintable(agora.texto() + QStringLiteral("\nesperado: ") + esperado(confirmados).texto()));
        qInfo("queda: %d operações confirmadas antes do kill%s; %s", confirmados,
            semOUltimo ? "" : " (mais a que estava em curso)", qPrintable(agora.texto()));
        QCOMPARE(Dinheiro::doBanco(valorQuery(QStringLiteral("SELECT CAI_SALDOFINAL FROM CAIXA_CONTROLE WHERE CAI_CODIGO = ?"), {*periodo})).texto(),
            (Dinheiro::deReais(100) + agora.entradas).texto());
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
