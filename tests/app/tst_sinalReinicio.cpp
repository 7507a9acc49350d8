// The real program asked to end by SIGTERM while it waits: in the restart message that follows
// a repair of the employees table, and at the login. Either way it ends within seconds, starts
// no other copy of itself and leaves the database free (the client library's own signal
// handling once left it spinning, holding the file).
#include "base/funcaoConfigINI.h"
#include "db/Conexao.h"
#include "db/funcaoQuery.h"
#include "support/AmbienteTeste.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <csignal>

namespace {
// Processor time used so far, in clock ticks (-1 once the process is gone).
qint64 tempoCpu(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray s = f.readAll();
    const QList<QByteArray> campos = s.mid(s.lastIndexOf(')') + 2).split(' ');
    return campos.value(11).toLongLong() + campos.value(12).toLongLong(); // utime, stime
}

// Waits until the process spends no processor time for a second and a half: it sits in a dialog.
bool esperarParado(qint64 pid, int limiteMs)
{
    QElapsedTimer t;
    t.start();
    qint64 antes = tempoCpu(pid);
    int parado = 0;
    while (t.elapsed() < limiteMs && antes >= 0) {
        QTest::qWait(250);
        const qint64 agora = tempoCpu(pid);
        parado = agora == antes ? parado + 250 : 0;
        antes = agora;
        if (parado >= 1500)
            return true;
    }
    return false;
}

// Processes whose command line names the folder: the program and any copy it started.
QList<qint64> copias(const QString& pasta)
{
    QList<qint64> r;
    for (const QString& n : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool ok = false;
        const qint64 pid = n.toLongLong(&ok);
        QFile f(QStringLiteral("/proc/%1/cmdline").arg(n));
        if (ok && f.open(QIODevice::ReadOnly) && f.readAll().contains(pasta.toLocal8Bit()))
            r << pid;
    }
    return r;
}
} // namespace

class TstSinalReinicio : public QObject {
    Q_OBJECT
private slots:
    void sigtermNaEsperaEncerraSemDeixarCopia_data()
    {
        QTest::addColumn<bool>("semFuncionarios");
        QTest::newRow("mensagem de reinício") << true;
        QTest::newRow("login") << false;
    }

    void sigtermNaEsperaEncerraSemDeixarCopia()
    {
        QFETCH(bool, semFuncionarios);
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        QString erro;
        if (semFuncionarios)
            QVERIFY2(funcaoExecutaQuery(QStringLiteral("DELETE FROM FUNCIONARIOS"), {}, &erro), qPrintable(erro));
        else
            amb.inserirFuncionario(QStringLiteral("ANA"));
        for (const char* chave : {"ChecaSomConexao", "ChecaPeguntarBackup"})
            funcaoConfigINIGravar(QStringLiteral("Outras_Config"), QString::fromLatin1(chave), QStringLiteral("nao"), configLocal());
        fecharConexoes();

        QProcess programa;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        programa.setProcessEnvironment(ambiente);
        programa.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        programa.start(QStringLiteral(VV_PROGRAMA), {QStringLiteral("--pasta"), amb.pasta()});
        QVERIFY(programa.waitForStarted());
        QVERIFY2(esperarParado(programa.processId(), 60000), "the program never came to wait for the clerk");
        ::kill(pid_t(programa.processId()), SIGTERM);
        const bool terminou = programa.waitForFinished(30000);
        if (!terminou) {
            programa.kill();
            programa.waitForFinished();
        }
        QVERIFY2(terminou, "still running 30 s after SIGTERM");
        QTest::qWait(500); // a copy started at the very end would show up by now
        const QList<qint64> restantes = copias(amb.pasta());
        for (qint64 pid : restantes)
            ::kill(pid_t(pid), SIGKILL);
        QVERIFY2(restantes.isEmpty(), "a copy of the program outlived the signal");

        // The file is free again, and the signal came where this case says it did.
        QVERIFY2(conectarBanco(&erro), qPrintable(erro));
        if (semFuncionarios)
            QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT COUNT(*) FROM FUNCIONARIOS")), QStringLiteral("1"));
    }
};

QTEST_MAIN(TstSinalReinicio)
#include "tst_sinalReinicio.moc"
