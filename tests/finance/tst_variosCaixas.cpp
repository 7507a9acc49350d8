// Several tills on one Firebird server (scripts/servidor-teste, started by the CTest fixture): each
// till is a thread with its own connection booking through the program's cash writer. Prints its
// figures; VV_LANCAMENTOS_POR_CAIXA raises the count for a benchmark run (CI uses the default).
#include "base/Dinheiro.h"
#include "base/funcaoConfigINI.h"
#include "db/Conexao.h"
#include "db/Restauracao.h"
#include "db/Transacao.h"
#include "db/funcaoBackup.h"
#include "db/funcaoQuery.h"
#include "finance/CaixaControle.h"
#include "finance/CaixaLivro.h"
#include "finance/LocacaoCaixa.h"
#include "finance/Parcelas.h"
#include "finance/Receber.h"
#include "store/Locacao.h"
#include "store/Reservas.h"
#include "support/AmbienteTeste.h"
#include "support/CatalogoFilmes.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QThread>
#include <atomic>
#include <barrier>
#include <map>
#include <memory>

namespace {

// Holds what servidor() reads from the test server's folder: the folder itself, plus the port and
// password taken from its servidor.env.
struct Servidor {
    QString pasta, porta, senha;
};

// Returns nullopt when VV_SERVIDOR_TESTE is unset or empty, or when its servidor.env cannot be
// opened; CasoServidor turns that into the "servidor de teste não iniciado" error.
std::optional<Servidor> servidor()
{
    const QString pasta = qEnvironmentVariable("VV_SERVIDOR_TESTE");
    QFile f(QDir(pasta).filePath(QStringLiteral("servidor.env")));
    if (pasta.isEmpty() || !f.open(QIODevice::ReadOnly))
        return std::nullopt;
    Servidor s{pasta, {}, {}};
    // Only lines beginning "PORTA=" or "SENHA=" are used. mid(6) drops the six-character prefix,
    // so "PORTA=3050" gives "3050". Other lines are ignored, and a key that is absent leaves its
    // field empty.
    for (const QByteArray& linha : f.readAll().split('\n')) {
        if (linha.startsWith("PORTA="))
            s.porta = QString::fromLatin1(linha.mid(6));
        if (linha.startsWith("SENHA="))
            s.senha = QString::fromLatin1(linha.mid(6));
    }
    return s;
}

// Moves the case's database onto the server and points "Banco" at it as a till would:
// HostName, Port and the password in config-local.ini.
bool usarServidor(AmbienteTeste& amb, const Servidor& s, QString* erro)
{
    // Every connection is closed before the file is copied and the settings are rewritten, so the
    // conectarBanco further down opens with the new settings.
    fecharConexoes();
    // The copy is named after the case's folder. A case folder ending in "caso7" becomes
    // dados/caso7.fdb inside the server's folder.
    const QString destino = QDir(s.pasta).filePath(QStringLiteral("dados/") + QFileInfo(amb.pasta()).fileName() + QStringLiteral(".fdb"));
    // QFile::copy does not overwrite an existing file, so a copy left over from an earlier run is
    // removed first.
    QFile::remove(destino);
    if (!QFile::copy(amb.arquivoBanco(), destino)) {
        *erro = QStringLiteral("não copiou o banco para ") + destino;
        return false;
    }
    // Each key is written to the Banco_Dados section of config-local.ini.
    // ConfigBanco::deConfigLocal then reads it back, the same way a till's own settings would be
    // read.
    const auto gravar = [](const char* chave, const QString& v) {
        funcaoConfigINIGravar(QStringLiteral("Banco_Dados"), QString::fromLatin1(chave), v, configLocal());
    };
    gravar("HostName", QStringLiteral("127.0.0.1"));
    gravar("Port", s.porta);
    gravar("Database", destino);
    gravar("Password", s.senha);
    configurarBanco(ConfigBanco::deConfigLocal());
    // Both the main connection and the temporary one must open. Each call's error text is left in
    // *erro for the caller.
    if (!conectarBanco(erro) || !abrirConexaoTemp(erro))
        return false;
    QSqlQuery q(banco());
    if (!q.prepare(QStringLiteral("INSERT INTO FUNCIONARIOS (FUN_CODIGO, FUN_NOME, FUN_SENHA, FUN_STATUS) VALUES (?, ?, ?, ?)"))) {
        *erro = q.lastError().text();
        return false;
    }
    return true;
}

// Reads VV_LANCAMENTOS_POR_CAIXA as an integer. A value that is not a number, or that is zero or
// negative, falls back to padrao: "abc" or "-5" give 60 when padrao is 60.
int lancamentosPorCaixa(int padrao)
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("VV_LANCAMENTOS_POR_CAIXA", &ok);
    return ok && n > 0 ? n : padrao;
}

// One till: its own connection, opened and used only in its thread.
template <typename Trabalho>
QThread* caixa(int numero, Trabalho trabalho, std::atomic<int>* falhasConexao)
{
    // The returned thread has not been started, and the caller owns it. The connection is named
    // "caixaN" and is opened inside the thread, because a Qt SQL connection may only be used by
    // the thread that opened it.
    return QThread::create([numero, trabalho, falhasConexao] {
        const QString nome = QStringLiteral("caixa%1").arg(numero);
        QString erro;
        // If the connection cannot be opened, the failure is counted and trabalho never runs. Each
        // test checks that this count is 0 once its threads have finished.
        if (!abrirOutraConexao(nome, &erro)) {
            ++*falhasConexao;
            return;
        }
        trabalho(nome);
        // The connection is closed only after trabalho returns, so every booking in the body runs
        // on this till's own connection.
        fecharOutraConexao(nome);
    });
}

// Runs a single-value query on the main connection and converts the result to Dinheiro, so
// balances can be compared through texto().
Dinheiro doBanco(const char* sql, const QVariantList& p = {}) { return Dinheiro::doBanco(valorQuery(QString::fromLatin1(sql), p)); }

// funcionario 1 is the MESTRE employee that CasoServidor inserts; its constructor gives up unless
// that insert returns code 1. Only entrada carries money here, and callers set saida or
// jurosRecebidos themselves.
LancamentoCaixa venda(Dinheiro entrada, const QString& conta = QStringLiteral("VENDA"))
{
    LancamentoCaixa l;
    l.conta = conta;
    l.funcionario = 1;
    l.obs = QStringLiteral("x");
    l.entrada = entrada;
    return l;
}

// One booking as a till makes it: its own transaction on its own connection.
bool lancar(const QString& conexao, const LancamentoCaixa& l, QString* erro)
{
    // The booking succeeds only when lancarNoCaixa returns a value inside the transaction that
    // emTransacao runs on the named connection.
    return emTransacao([&](Transacao& t, QString* e) { return lancarNoCaixa(t, l, e).has_value(); }, erro, conexao);
}

// A case on the server: the database moved there, MESTRE (1) and an open period.
struct CasoServidor {
    // amb is declared before s, so the local database exists before servidor() is called. The
    // constructor then uses both in that order.
    AmbienteTeste amb;
    std::optional<Servidor> s = servidor();
    // This stays empty unless every step of setup succeeded, and ok() depends on it alone.
    std::optional<int> periodo;
    QString erro;

    explicit CasoServidor(Dinheiro abertura)
    {
        // Each early return leaves periodo empty, so the test's QVERIFY2 on ok() fails with the
        // reason stored in erro.
        if (!s) {
            erro = QStringLiteral("servidor de teste não iniciado (VV_SERVIDOR_TESTE)");
            return;
        }
        if (!amb.ok()) {
            erro = amb.erro();
            return;
        }
        if (!usarServidor(amb, *s, &erro) || amb.inserirFuncionario(QStringLiteral("MESTRE")) != 1)
            return;
        // Opens the cash period with the given opening balance for employee 1; its code becomes
        // the CAI_CODIGO that the tests read back.
        periodo = abrirCaixaControle(abertura, QStringLiteral("x"), 1, &erro);
    }
    bool ok() const { return periodo.has_value(); }
};

} // namespace

// Each slot builds its own CasoServidor, so every case copies a fresh database onto the server,
// under a file named after its own case folder.
class TstVariosCaixas : public QObject {
    Q_OBJECT
private slots:
    // 8 tills booking mixed entries at once: the balance is the opening plus every committed
    // entry, and the running balances chain in some commit order.
    void bancoDeOitoCaixas()
    {
        const Dinheiro abertura = Dinheiro::deReais(1000);
        CasoServidor caso(abertura);
        QVERIFY2(caso.ok(), qPrintable(caso.erro));
        const auto& periodo = caso.periodo;

        // With the default of 60, eight tills attempt 480 bookings in total.
        const int caixas = 8, porCaixa = lancamentosPorCaixa(60);
        std::atomic<int> confirmados{0}, recusados{0}, falhasConexao{0};
        const int repeticoesAntes = repeticoesPorConflito();
        QElapsedTimer relogio;
        relogio.start();
        std::vector<std::unique_ptr<QThread>> threads;
        for (int c = 0; c < caixas; ++c)
            threads.emplace_back(caixa(c, [&, c](const QString& conexao) {
                // Seeding with c + 1 gives each till its own sequence of amounts, and the same
                // sequence on every run.
                QRandomGenerator aleatorio(quint32(c + 1));
                for (int i = 0; i < porCaixa; ++i) {
                    LancamentoCaixa l = venda(Dinheiro(), QStringLiteral("CAIXA %1").arg(c));
                    // bounded(50000) yields 0 to 49999, so each amount falls between 1 and 50000
                    // cents.
                    const qint64 centavos = 1 + aleatorio.bounded(50000);
                    // i % 3 cycles through three kinds of booking. The first is an entry. The
                    // second is a withdrawal of half the amount, for example 12345 cents giving
                    // 6172. The third is an entry plus interest of centavos % 700, so 12345 gives
                    // 445.
                    switch (i % 3) {
                    case 0: l.entrada = Dinheiro::deCentavos(centavos); break;
                    case 1: l.saida = Dinheiro::deCentavos(centavos / 2); break;
                    default:
                        l.entrada = Dinheiro::deCentavos(centavos);
                        l.jurosRecebidos = Dinheiro::deCentavos(centavos % 700);
                    }
                    QString e;
                    if (lancar(conexao, l, &e))
                        ++confirmados;
                    else if (++recusados == 1)
                        qInfo("primeira desistência: %s", qPrintable(e));
                }
            }, &falhasConexao));
        for (auto& t : threads)
            t->start();
        // Each till gets up to ten minutes. A thread that does not finish in time fails the test
        // before any balance is checked.
        for (auto& t : threads)
            QVERIFY(t->wait(600000));
        const qint64 ms = relogio.elapsed();
        QCOMPARE(falhasConexao.load(), 0);

        // repeticoesPorConflito is a running count, so the retries made during this test are the
        // difference from the value read before the threads started.
        const int repeticoes = repeticoesPorConflito() - repeticoesAntes;
        qInfo("banco: %d caixas x %d lançamentos: %d confirmados, %d desistiram após repetir, %d repetições por conflito, %lld ms (%.1f lançamentos/s)",
            caixas, porCaixa, confirmados.load(), recusados.load(), repeticoes, ms, 1000.0 * confirmados.load() / double(qMax<qint64>(ms, 1)));
        // One CAIXA row exists per confirmed booking, so a refused booking must leave no row
        // behind.
        QCOMPARE(valorQuery(QStringLiteral("SELECT COUNT(*) FROM CAIXA")).toInt(), confirmados.load());
        // A conflict waits its turn instead of reaching the clerk; with eight tills booking without a
        // pause a rare one may still wait past the limit and be refused (nothing of it is written).
        QVERIFY(recusados.load() <= caixas * porCaixa / 200);
        // If the retry count did not rise, the tills never contended, and the balance checks below
        // would prove nothing about concurrency.
        QVERIFY2(repeticoes > 0, "oito caixas sobre o mesmo saldo sem nenhum conflito: o teste não exercitou a concorrência");

        // An entry's effect is entrada plus interest received, minus saida and interest paid, with
        // NULL treated as 0. The period's final balance must be the opening plus the sum of these
        // effects.
        const Dinheiro soma = doBanco("SELECT COALESCE(SUM(COALESCE(CAIXA_ENTRADA,0) + COALESCE(CAIXA_RJUROS,0) - COALESCE(CAIXA_SAIDA,0) - "
                                      "COALESCE(CAIXA_PJUROS,0)), 0) FROM CAIXA");
        const Dinheiro saldo = doBanco("SELECT CAI_SALDOFINAL FROM CAIXA_CONTROLE WHERE CAI_CODIGO = ?", {*periodo});
        QCOMPARE(saldo.texto(), (abertura + soma).texto());

        // Each entry's stored balance is the one before it plus its effect: the multiset of
        // "before" balances plus the final one equals the multiset of "after" ones plus the opening.
        std::map<qint64, int> chave;
        QSqlQuery q(banco());
        QVERIFY(q.exec(QStringLiteral("SELECT CAIXA_VATUAL, COALESCE(CAIXA_ENTRADA,0) + COALESCE(CAIXA_RJUROS,0) - "
                                      "COALESCE(CAIXA_SAIDA,0) - COALESCE(CAIXA_PJUROS,0) FROM CAIXA")));
        // A worked example: with an opening of 1000,00, a +5,00 row stored as 1005,00 and a −2,00
        // row stored as 1003,00, the keys net to zero. The keys are +1000 −1003 from these two
        // lines, then +1005 −1000 and +1003 −1005 from the rows.
        ++chave[abertura.centavos()];
        --chave[saldo.centavos()];
        while (q.next()) {
            const Dinheiro depois = Dinheiro::doBanco(q.value(0));
            ++chave[depois.centavos()];
            --chave[(depois - Dinheiro::doBanco(q.value(1))).centavos()];
        }
        // Any key left non-zero is a stored balance that no commit order could produce.
        for (const auto& [centavos, n] : chave)
            QVERIFY2(n == 0, qPrintable(QStringLiteral("saldo %1 fora da cadeia de confirmações").arg(centavos)));
    }

    // Closing the register while four tills book: nothing lands in the closed period, and the
    // closed period's balance is its opening plus its own entries.
    void fecharEnquantoOutrosLancam()
    {
        CasoServidor caso(Dinheiro::deReais(100));
        QVERIFY2(caso.ok(), qPrintable(caso.erro));
        const auto& periodo = caso.periodo;
        QString erro;

        std::atomic<bool> fechado{false};
        std::atomic<int> confirmados{0}, recusadosFechado{0}, falhasConexao{0};
        std::vector<std::unique_ptr<QThread>> threads;
        for (int c = 0; c < 4; ++c)
            threads.emplace_back(caixa(c, [&](const QString& conexao) {
                // Keep booking until a refusal has been seen after the close.
                for (int i = 0; i < 5000; ++i) {
                    QString e;
                    if (lancar(conexao, venda(Dinheiro::deCentavos(100 + i)), &e))
                        ++confirmados;
                    else if (e == textoCaixaFechado()) {
                        ++recusadosFechado;
                        if (fechado)
                            return;
                    }
                }
            }, &falhasConexao));
        for (auto& t : threads)
            t->start();
        // The tills get a head start so the close happens while bookings are under way.
        QThread::msleep(300);
        ResultadoFechamento r = ResultadoFechamento::Mudou;
        // Each attempt reads a new summary and tries to close with it. Any result other than
        // Fechado leads to another try, up to 200 attempts, and the loop also ends early if the
        // summary cannot be read.
        for (int tentativa = 0; tentativa < 200 && r != ResultadoFechamento::Fechado; ++tentativa) {
            const auto resumo = resumoFechamento(*periodo, &erro);
            QVERIFY2(resumo, qPrintable(erro));
            r = fecharCaixaControle(*periodo, *resumo, std::nullopt, 1, nullptr, &erro);
            // An Erro result is accepted only when erroDeConflito recognises it; any other error
            // fails the test at once.
            QVERIFY2(r != ResultadoFechamento::Erro || erroDeConflito(erro), qPrintable(erro));
        }
        QCOMPARE(r, ResultadoFechamento::Fechado);
        // Set only after the close has succeeded, so each till stops on a refusal that happened
        // after the close.
        fechado = true;
        for (auto& t : threads)
            QVERIFY(t->wait(600000));
        QCOMPARE(falhasConexao.load(), 0);
        qInfo("fechamento: %d lançamentos antes do fechamento, %d recusados com o caixa fechado", confirmados.load(), recusadosFechado.load());
        // The total must be at least four. That many comes from each of the four tills returning
        // through the fechado check after a refusal.
        QVERIFY(recusadosFechado.load() >= 4);
        QCOMPARE(valorQuery(QStringLiteral("SELECT COUNT(*) FROM CAIXA")).toInt(), confirmados.load());
        // Every row must belong to this period. A NULL period counts as outside, because <> alone
        // would skip it.
        QCOMPARE(valorQuery(QStringLiteral("SELECT COUNT(*) FROM CAIXA WHERE CAIXA_IDCONTROLE <> ? OR CAIXA_IDCONTROLE IS NULL"), {*periodo}).toInt(), 0);
        // Only CAIXA_ENTRADA is summed, because venda sets no withdrawal or interest.
        const Dinheiro soma = doBanco("SELECT COALESCE(SUM(CAIXA_ENTRADA), 0) FROM CAIXA");
        QCOMPARE(doBanco("SELECT CAI_SALDOFINAL FROM CAIXA_CONTROLE WHERE CAI_CODIGO = ?", {*periodo}).texto(),
            (Dinheiro::deReais(100) + soma).texto());
    }

    // A backup taken while four tills book is one consistent moment: restored into a new file,
    // gfix finds nothing and the balance is the opening plus the entries in the copy.
    // Restoring on a server: refused while another till is attached; then the backup replaces
    // the database and a safety backup of what was there is kept.
    void restauracaoNoServidor()
    {
        CasoServidor caso(Dinheiro::deReais(50));
        QVERIFY2(caso.ok(), qPrintable(caso.erro));
        const ConfigBanco cfg = ConfigBanco::deConfigLocal();
        QString erro;
        // The 10,00 entry is booked before the backup, so it is included in the .fbk.
        QVERIFY2(lancar(nomeConexaoBanco(), venda(Dinheiro::deReais(10)), &erro), qPrintable(erro));
        const QString fbk = QDir(caso.s->pasta).filePath(QStringLiteral("dados/restaurar.fbk"));
        QFile::remove(fbk);
        const ResultadoBackup b = executarBackupGbak(cfg, fbk);
        // On failure, the message combines the error with gbak's output.
        QVERIFY2(b.ok, qPrintable(b.erro + b.saida));
        QVERIFY2(conectarBanco(&erro), qPrintable(erro));
        // The 20,00 entry is booked after the backup, so it is not in the .fbk. This is what lets
        // the counts below tell the database before the restore from the database after it.
        QVERIFY2(lancar(nomeConexaoBanco(), venda(Dinheiro::deReais(20)), &erro), qPrintable(erro));

        QVERIFY2(abrirOutraConexao(QStringLiteral("outroCaixa"), &erro), qPrintable(erro));
        // The extra attachment "outroCaixa" is still open during this call, and the restore must
        // be refused because of it.
        ResultadoRestauracao r = restaurarBackupSeguro(cfg, fbk);
        fecharOutraConexao(QStringLiteral("outroCaixa"));
        QVERIFY(!r.ok);
        QVERIFY2(r.erro.contains(QStringLiteral("outra(s) conexão(ões)")), qPrintable(r.erro));
        // The main connection is opened again before querying. Both entries remaining shows that
        // the refused restore changed nothing.
        QVERIFY2(conectarBanco(&erro), qPrintable(erro));
        QCOMPARE(valorQuery(QStringLiteral("SELECT COUNT(*) FROM CAIXA")).toInt(), 2);

        // With no other attachment left, the same backup now replaces the database.
        r = restaurarBackupSeguro(cfg, fbk);
        QVERIFY2(r.ok, qPrintable(r.erro + r.saida));
        // r.anterior is the safety backup of the database that was replaced. More than 1000 bytes
        // rules out an empty or stub file.
        QVERIFY(QFileInfo(r.anterior).size() > 1000);
        QVERIFY2(conectarBanco(&erro), qPrintable(erro));
        // Only the 10,00 entry from the backup remains, so the 20,00 booked afterwards is gone.
        QCOMPARE(valorQuery(QStringLiteral("SELECT COUNT(*) FROM CAIXA")).toInt(), 1);
        // No ".restaurando" file may be left next to the database after a successful restore.
        QVERIFY(!QFile::exists(cfg.database + QStringLiteral(".restaurando")));
    }

    void backupDuranteLancamentos()
    {
        CasoServidor caso(Dinheiro::deReais(50));
        QVERIFY2(caso.ok(), qPrintable(caso.erro));
        const auto& periodo = caso.periodo;
        const auto& s = caso.s;
        QString erro;

        std::atomic<bool> parar{false};
        std::atomic<int> confirmados{0}, falhasConexao{0};
        std::vector<std::unique_ptr<QThread>> threads;
        for (int c = 0; c < 4; ++c)
            threads.emplace_back(caixa(c, [&](const QString& conexao) {
                // Each till books until parar is set. Failures are not counted, because only
                // confirmed bookings matter here.
                for (int i = 0; !parar; ++i) {
                    QString e;
                    if (lancar(conexao, venda(Dinheiro::deCentavos(100 + i)), &e))
                        ++confirmados;
                }
            }, &falhasConexao));
        for (auto& t : threads)
            t->start();
        // The backup starts only after more than 40 bookings have been confirmed, waiting at most
        // 60 s, so it runs against a database that is already busy.
        QTRY_VERIFY_WITH_TIMEOUT(confirmados.load() > 40, 60000);

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // gbak and gfix take their credentials from ISC_USER and ISC_PASSWORD in their
        // environment.
        env.insert(QStringLiteral("ISC_USER"), QStringLiteral("SYSDBA"));
        env.insert(QStringLiteral("ISC_PASSWORD"), s->senha);
        // The global qualifier is needed because the local named banco is already in scope inside
        // its own initializer.
        const QString banco = ::banco().databaseName();
        const QString fbk = QDir(s->pasta).filePath(QStringLiteral("dados/carga.fbk"));
        const QString restaurado = QDir(s->pasta).filePath(QStringLiteral("dados/restaurado.fdb"));
        QFile::remove(fbk);
        QFile::remove(restaurado);
        const QString remoto = QStringLiteral("127.0.0.1/") + s->porta + QLatin1Char(':');
        const auto rodar = [&env](const QStringList& args) {
            QProcess p;
            p.setProcessEnvironment(env);
            p.setProcessChannelMode(QProcess::MergedChannels);
            p.start(QStringLiteral("gbak"), args);
            // Success requires all three: the process finishes within 300 s, exits normally, and
            // returns exit code 0. Output and errors are read together because the channels are
            // merged.
            const bool ok = p.waitForFinished(300000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
            return std::make_pair(ok, QString::fromLocal8Bit(p.readAll()));
        };
        const auto backup = rodar({QStringLiteral("-b"), remoto + banco, fbk});
        // This is read as soon as gbak returns and before the tills stop, which makes it the count
        // confirmed while the backup ran.
        const int duranteBackup = confirmados.load();
        parar = true;
        for (auto& t : threads)
            QVERIFY(t->wait(600000));
        QCOMPARE(falhasConexao.load(), 0);
        QVERIFY2(backup.first, qPrintable(backup.second));
        // -c creates a new database from the backup, so the live database is left untouched.
        const auto restauracao = rodar({QStringLiteral("-c"), fbk, remoto + restaurado});
        QVERIFY2(restauracao.first, qPrintable(restauracao.second));

        QProcess gfix;
        gfix.setProcessEnvironment(env);
        gfix.setProcessChannelMode(QProcess::MergedChannels);
        gfix.start(QStringLiteral("gfix"), {QStringLiteral("-v"), QStringLiteral("-full"), remoto + restaurado});
        QVERIFY(gfix.waitForFinished(120000));
        const QString saida = QString::fromLocal8Bit(gfix.readAll()).trimmed();
        // The validation passes only with exit code 0 and no output at all, since any reported
        // problem produces output.
        QVERIFY2(gfix.exitCode() == 0 && saida.isEmpty(), qPrintable(saida));

        // The clone keeps the main connection's driver and settings, and only the file name
        // changes, to the restored copy.
        QSqlDatabase copia = QSqlDatabase::cloneDatabase(nomeConexaoBanco(), QStringLiteral("copia"));
        copia.setDatabaseName(restaurado);
        QVERIFY2(copia.open(), qPrintable(copia.lastError().text()));
        {
            QSqlQuery q(copia);
            // The count, the sum of entries and the final balance are read in one statement, so
            // all three come from the same snapshot of the copy.
            QVERIFY(q.exec(QStringLiteral("SELECT (SELECT COUNT(*) FROM CAIXA), (SELECT COALESCE(SUM(CAIXA_ENTRADA), 0) FROM CAIXA), "
                                          "(SELECT CAI_SALDOFINAL FROM CAIXA_CONTROLE WHERE CAI_CODIGO = %1) FROM RDB$DATABASE").arg(*periodo)));
            QVERIFY(q.next());
            qInfo("backup com 4 caixas lançando: %d lançamentos na cópia (%d confirmados ao fim do backup)", q.value(0).toInt(), duranteBackup);
            QVERIFY(q.value(0).toInt() > 0);
            // The backup must catch the period's final balance and its rows at the same moment:
            // 50,00 plus exactly the entries that are in the copy.
            QCOMPARE(Dinheiro::doBanco(q.value(2)).texto(), (Dinheiro::deReais(50) + Dinheiro::doBanco(q.value(1))).texto());
        }
        copia.close();
        // The handle is released before removeDatabase, because Qt warns when a connection being
        // removed still has a QSqlDatabase referring to it.
        copia = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("copia"));
    }

    // Two tills receiving the same instalment at the same moment, round after round: exactly one
    // receipt per instalment; the other till is refused and writes nothing.
    void doisCaixasRecebemAMesmaParcela()
    {
        CasoServidor caso{Dinheiro()};
        QVERIFY2(caso.ok(), qPrintable(caso.erro));
        QVERIFY(funcaoExecutaQuery(QStringLiteral("INSERT INTO CLIENTES (CLI_NOME) VALUES ('ANA')")));
        const int ana = valorQuery(QStringLiteral("SELECT MAX(CLI_CODIGO) FROM CLIENTES")).toInt();
        // One instalment of 10,00 is created per round, 60 with the default, each for ANA and due
        // today.
        const int rodadas = lancamentosPorCaixa(60);
        QList<int> parcelas;
        for (int i = 0; i < rodadas; ++i) {
            ParcelaNova p;
            p.conta = QStringLiteral("VENDA");
            p.parcela = QStringLiteral("1/1");
            p.parceiro = ana;
            p.dtVencimento = QDate::currentDate();
            p.total = Dinheiro::deReais(10);
            p.funcionario = 1;
            p.obs = QStringLiteral("x");
            QString erro;
            const auto codigo = salvarPlano({p}, tabelaReceber(), &erro);
            QVERIFY2(codigo, qPrintable(erro));
            // salvarPlano returns the codes of the plan it saved, and the single instalment's code
            // is the first one.
            parcelas << codigo->first();
        }
        // Both threads must arrive here once per instalment. That way each round starts the two
        // receipts together, on the same instalment.
        std::barrier juntos(2);
        std::atomic<int> recebidos{0}, recusados{0}, outros{0}, falhasConexao{0};
        std::vector<std::unique_ptr<QThread>> threads;
        for (int c = 0; c < 2; ++c)
            threads.emplace_back(caixa(c, [&](const QString& conexao) {
                for (int codigo : parcelas) {
                    Recebimento r;
                    r.parcela = codigo;
                    r.valor = Dinheiro::deReais(10);
                    FalhaRecebimento falha;
                    juntos.arrive_and_wait();
                    if (realizarRecebimento(tabelaReceber(), r, 1, &falha, conexao))
                        ++recebidos;
                    else if (falha.recusa)
                        ++recusados;
                    else
                        ++outros;
                }
            }, &falhasConexao));
        for (auto& t : threads)
            t->start();
        for (auto& t : threads)
            QVERIFY(t->wait(600000));
        QCOMPARE(falhasConexao.load(), 0);
        qInfo("recebimento disputado: %d parcelas, %d recebidas, %d recusadas", rodadas, recebidos.load(), recusados.load());
        QCOMPARE(outros.load(), 0);
        // Exactly one till wins each round, so receipts and refusals both equal the number of
        // rounds.
        QCOMPARE(recebidos.load(), rodadas);
        QCOMPARE(recusados.load(), rodadas);
        QCOMPARE(valorQuery(QStringLiteral("SELECT COUNT(*) FROM CAIXA")).toInt(), rodadas);
        // No receivable may be left partly received or received twice.
        QCOMPARE(valorQuery(QStringLiteral("SELECT COUNT(*) FROM RECEBER WHERE REC_VR_RECEBIDO <> REC_VR_TOTAL")).toInt(), 0);
        // Only the receipts are expected in the balance, for example 600,00 for 60 rounds, because
        // the period was opened with Dinheiro().
        QCOMPARE(doBanco("SELECT CAI_SALDOFINAL FROM CAIXA_CONTROLE WHERE CAI_CODIGO = ?", {*caso.periodo}).texto(),
            (Dinheiro::deReais(10) * rodadas).texto());
    }

    // Sixteen tills reaching for the last copy of a film at the same moment, round after round:
    // exactly one rental (and one cash entry) per film.
    void dezesseisCaixasPelaUltimaCopia()
    {
        CasoServidor caso{Dinheiro()};
        QVERIFY2(caso.ok(), qPrintable(caso.erro));
        QVERIFY(inserirGenero(QStringLiteral("ACAO")));
        const int preco = inserirPreco(QStringLiteral("LANCAMENTO"), 5.0);
        const int ana = inserirCliente(QStringLiteral("ANA"));
        // A third of the default gives 20 rounds, and qMax keeps at least one when the variable is
        // small.
        const int rodadas = qMax(1, lancamentosPorCaixa(60) / 3);
        for (int r = 0; r < rodadas; ++r)
            QVERIFY(inserirFilme({100 + r, QStringLiteral("FILME %1").arg(r), QStringLiteral("ACAO"), preco}));
        constexpr int caixas = 16;
        // All sixteen tills must arrive before any of them tries the round's film. The default
        // gives 20 rounds.
        std::barrier juntos(caixas);
        std::atomic<int> locados{0}, recusados{0}, falhasConexao{0};
        QMutex mutex;
        QStringList outrosErros;
        std::vector<std::unique_ptr<QThread>> threads;
        for (int c = 0; c < caixas; ++c)
            threads.emplace_back(caixa(c, [&](const QString& conexao) {
                for (int r = 0; r < rodadas; ++r) {
                    ConfirmacaoLocacao l;
                    l.cliente = ana;
                    l.clienteNome = QStringLiteral("ANA");
                    l.itens = {{100 + r, Dinheiro::deReais(5)}};
                    l.dtLocacao = QDate::currentDate();
                    l.dtDevolucao = l.dtLocacao.addDays(1);
                    l.forma = FormaRecebimento::NaLocacao;
                    l.funcionario = 1;
                    QString e;
                    juntos.arrive_and_wait();
                    if (confirmarLocacao(l, &e, conexao))
                        ++locados;
                    else if (e.startsWith(QStringLiteral("Todos os exemplares")))
                        ++recusados;
                    else {
                        QMutexLocker trava(&mutex);
                        outrosErros << e;
                    }
                }
            }, &falhasConexao));
        for (auto& t : threads)
            t->start();
        for (auto& t : threads)
            QVERIFY(t->wait(600000));
        QCOMPARE(falhasConexao.load(), 0);
        qInfo("última cópia: %d caixas x %d filmes: %d locações, %d recusas, %d outros erros", caixas, rodadas, locados.load(),
            recusados.load(), int(outrosErros.size()));
        QVERIFY2(outrosErros.isEmpty(), qPrintable(outrosErros.value(0)));
        // Exactly one rental per film: 20 rentals from 320 attempts with the defaults.
        QCOMPARE(locados.load(), rodadas);
        // No film has more than one rental row.
        QCOMPARE(valorQuery(QStringLiteral("SELECT COUNT(*) FROM (SELECT LOC_FILME FROM LOCACOES GROUP BY LOC_FILME HAVING COUNT(*) > 1)")).toInt(), 0);
        QCOMPARE(valorQuery(QStringLiteral("SELECT COUNT(*) FROM LOCACOES")).toInt(), rodadas);
        // Each rental adds exactly one cash entry of 5,00, because forma is NaLocacao.
        QCOMPARE(valorQuery(QStringLiteral("SELECT COUNT(*) FROM CAIXA")).toInt(), rodadas);
        QCOMPARE(doBanco("SELECT CAI_SALDOFINAL FROM CAIXA_CONTROLE WHERE CAI_CODIGO = ?", {*caso.periodo}).texto(),
            (Dinheiro::deReais(5) * rodadas).texto());
    }

    // The same race with a queue: each film's two copies come back at two tills while seven tills
    // rent it for a walk-in client and seven for BETO, first in the queue before CARLA. The copies
    // go to the queue in order, never to the walk-in, and rentals plus holds never pass the copies.
    void dezesseisCaixasComFilaDeReservas()
    {
        CasoServidor caso{Dinheiro()};
        QVERIFY2(caso.ok(), qPrintable(caso.erro));
        QVERIFY(inserirGenero(QStringLiteral("ACAO")));
        const int preco = inserirPreco(QStringLiteral("LANCAMENTO"), 5.0);
        const int x = inserirCliente(QStringLiteral("X"));
        const int ana = inserirCliente(QStringLiteral("ANA"));
        const int beto = inserirCliente(QStringLiteral("BETO"));
        const int carla = inserirCliente(QStringLiteral("CARLA"));
        const int rodadas = qMax(1, lancamentosPorCaixa(60) / 3);
        // Unlike the previous test, this does not set forma. Set-up calls pass an empty connection
        // name, while the tills pass their own.
        const auto locar = [](int cliente, int filme, const QString& conexao, QString* e) {
            ConfirmacaoLocacao l;
            l.cliente = cliente;
            l.itens = {{filme, Dinheiro::deReais(5)}};
            l.dtLocacao = QDate::currentDate();
            l.dtDevolucao = l.dtLocacao.addDays(1);
            l.funcionario = 1;
            return confirmarLocacao(l, e, conexao);
        };
        // For round r this holds X's two rental codes. The till with c equal to 0 or 1 returns the
        // copy at that index.
        std::vector<QList<int>> deX(static_cast<size_t>(rodadas));
        QString erro;
        for (int r = 0; r < rodadas; ++r) {
            const int filme = 200 + r;
            // Each film starts with two copies, and X rents both of them before the race, so
            // nothing is free until the returns.
            QVERIFY(inserirFilme({filme, QStringLiteral("FILA %1").arg(r), QStringLiteral("ACAO"), preco, 2}));
            const auto l = locar(x, filme, QString(), &erro);
            const auto l2 = locar(x, filme, QString(), &erro);
            QVERIFY2(l && l2, qPrintable(erro));
            deX[size_t(r)] = {l->locacoes.first(), l2->locacoes.first()};
            const QDateTime agora = QDateTime::currentDateTime();
            // BETO's hold is stamped one second before CARLA's, which puts him first in the queue.
            QVERIFY2(fazerReserva(beto, filme, 1, agora, 2, nullptr, &erro), qPrintable(erro));
            QVERIFY2(fazerReserva(carla, filme, 1, agora.addSecs(1), 2, nullptr, &erro), qPrintable(erro));
        }
        constexpr int caixas = 16;
        std::barrier juntos(caixas);
        std::atomic<int> devolvidas{0}, locadas{0}, recusadas{0}, falhasConexao{0};
        QMutex mutex;
        QStringList outrosErros;
        std::vector<std::unique_ptr<QThread>> threads;
        for (int c = 0; c < caixas; ++c)
            threads.emplace_back(caixa(c, [&, c](const QString& conexao) {
                for (int r = 0; r < rodadas; ++r) {
                    QString e;
                    juntos.arrive_and_wait();
                    bool ok = false;
                    // Tills 0 and 1 return the copies. Tills 2 to 8 rent for ANA and tills 9 to 15
                    // for BETO, seven each.
                    if (c < 2) {
                        ConfirmacaoDevolucao d;
                        d.cliente = x;
                        d.locacoes = {deX[size_t(r)][c]};
                        d.funcionario = 1;
                        ok = confirmarDevolucao(d, &e, conexao).has_value();
                        devolvidas += ok;
                    } else {
                        ok = locar(c < 9 ? ana : beto, 200 + r, conexao, &e).has_value();
                        locadas += ok;
                        // Being refused because every copy is out, or because the copy is held, is
                        // the expected result. continue skips the recording of other errors, which
                        // catches any failed return too.
                        if (!ok && (e.startsWith(textoTodosLocados()) || e.startsWith(textoExemplarReservado()))) {
                            ++recusadas;
                            continue;
                        }
                    }
                    if (!ok) {
                        QMutexLocker trava(&mutex);
                        outrosErros << e;
                    }
                }
            }, &falhasConexao));
        for (auto& t : threads)
            t->start();
        for (auto& t : threads)
            QVERIFY(t->wait(600000));
        QCOMPARE(falhasConexao.load(), 0);
        qInfo("fila: %d caixas x %d filmes: %d devoluções, %d locações, %d recusas", caixas, rodadas, devolvidas.load(),
            locadas.load(), recusadas.load());
        QVERIFY2(outrosErros.isEmpty(), qPrintable(outrosErros.value(0)));
        // Every return must succeed: 40 with the default 20 rounds.
        QCOMPARE(devolvidas.load(), 2 * rodadas);
        // Every film: both copies with the queue (BETO held or renting, CARLA held), none with ANA.
        QCOMPARE(valorQuery(QStringLiteral("SELECT COUNT(*) FROM LOCACOES WHERE LOC_CLIENTE = ?"), {ana}).toInt(), 0);
        // Each successful rental is one of BETO's open rentals (LOC_STATUS 0), so none of them
        // went to ANA.
        QCOMPARE(valorQuery(QStringLiteral("SELECT COUNT(*) FROM LOCACOES WHERE LOC_CLIENTE = ? AND LOC_STATUS = 0"), {beto}).toInt(),
            locadas.load());
        QVERIFY(locadas.load() <= rodadas);
        // CARLA has an active hold (status 1) on every film, so the second returned copy always
        // reaches her.
        QCOMPARE(valorQuery(QStringLiteral("SELECT COUNT(*) FROM RESERVAS WHERE RES_CLIENTE = ? AND RES_STATUS = 1"), {carla}).toInt(),
            rodadas);
        // Every film has one BETO hold that is either still active or in status 2, depending on
        // whether he rented in that round.
        QCOMPARE(valorQuery(QStringLiteral("SELECT COUNT(*) FROM RESERVAS WHERE RES_CLIENTE = ? AND RES_STATUS IN (1, 2)"), {beto}).toInt(),
            rodadas);
        // For no film may open rentals plus active holds exceed its copies.
        QCOMPARE(valorQuery(QStringLiteral(
                     "SELECT COUNT(*) FROM FILMES F WHERE F.FILME_QTD < (SELECT COUNT(*) FROM LOCACOES L WHERE "
                     "L.LOC_FILME = F.FILME_CODIGO AND L.LOC_STATUS = 0) + (SELECT COUNT(*) FROM RESERVAS R WHERE "
                     "R.RES_FILME = F.FILME_CODIGO AND R.RES_STATUS = 1)"))
                     .toInt(),
            0);
        // Every copy is accounted for, as an open rental or an active hold. Combined with the
        // check above, this means equality for each film.
        QCOMPARE(valorQuery(QStringLiteral("SELECT COUNT(*) FROM FILMES F WHERE F.FILME_QTD <> (SELECT COUNT(*) FROM LOCACOES L "
                                           "WHERE L.LOC_FILME = F.FILME_CODIGO AND L.LOC_STATUS = 0) + (SELECT COUNT(*) FROM "
                                           "RESERVAS R WHERE R.RES_FILME = F.FILME_CODIGO AND R.RES_STATUS = 1)"))
                     .toInt(),
            0);
    }
};

QTEST_MAIN(TstVariosCaixas)
#include "tst_variosCaixas.moc"
