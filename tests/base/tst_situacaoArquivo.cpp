// A database file in a folder this user may not open is "no permission", not "missing": the
// check runs as an unprivileged user (a child process), as the store's clerk on the server would.
#include "base/SituacaoArquivo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

class TstSituacaoArquivo : public QObject {
    Q_OBJECT
private slots:
    void comoOutroUsuario()
    {
        if (::geteuid() != 0)
            QSKIP("precisa de root para rodar a verificação como outro usuário");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
        const QString aberta = dir.filePath(QStringLiteral("aberta")), fechada = dir.filePath(QStringLiteral("fechada"));
        QVERIFY(QDir().mkpath(aberta) && QDir().mkpath(fechada));
        ::chmod(QFile::encodeName(aberta).constData(), 0755);
        ::chmod(QFile::encodeName(fechada).constData(), 0700); // like the server's data folder
        for (const QString& d : {aberta, fechada}) {
            QFile f(d + QStringLiteral("/BANCO.FDB"));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        const struct {
            QString caminho;
            SituacaoArquivo esperada;
        } casos[] = {
            {aberta + QStringLiteral("/BANCO.FDB"), SituacaoArquivo::Existe},
            {aberta + QStringLiteral("/OUTRO.FDB"), SituacaoArquivo::NaoExiste},
            {fechada + QStringLiteral("/BANCO.FDB"), SituacaoArquivo::SemPermissao},
            {fechada + QStringLiteral("/OUTRO.FDB"), SituacaoArquivo::SemPermissao},
            {QString(), SituacaoArquivo::NaoExiste},
        };
        QCOMPARE(situacaoArquivo(fechada + QStringLiteral("/BANCO.FDB")), SituacaoArquivo::Existe); // root sees it
        for (const auto& c : casos) {
            const pid_t filho = ::fork();
            QVERIFY(filho >= 0);
            if (filho == 0) {
                // nobody: no group, no user of its own
                if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                    ::_exit(99);
                ::_exit(int(situacaoArquivo(c.caminho)));
            }
            int status = 0;
            QCOMPARE(::waitpid(filho, &status, 0), filho);
            QVERIFY(WIFEXITED(status));
            QVERIFY2(WEXITSTATUS(status) != 99, "não foi possível trocar de usuário");
            QCOMPARE(SituacaoArquivo(WEXITSTATUS(status)), c.esperada);
        }
    }
};

QTEST_GUILESS_MAIN(TstSituacaoArquivo)
#include "tst_situacaoArquivo.moc"
