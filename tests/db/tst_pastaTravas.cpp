// The embedded engine's lock folder belongs to the user running the program: several Linux users
// on one computer each get their own, and the engine really uses it.
#include "db/PastaTravas.h"
#include "support/AmbienteTeste.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

class TstPastaTravas : public QObject {
    Q_OBJECT
private slots:
    void escolhaDaPasta_data()
    {
        QTest::addColumn<QString>("definida");  // FIREBIRD_LOCK before ("" = unset)
        QTest::addColumn<QString>("execucao");  // XDG_RUNTIME_DIR ({meu}: this user's, {alheio}: another's)
        QTest::addColumn<QString>("esperada");  // {pasta}: the program folder
        QTest::newRow("já definida") << "{meu}/escolhida" << "{meu}" << "{meu}/escolhida";
        QTest::newRow("pasta de execução do usuário") << "" << "{meu}" << "{meu}/vantri-firebird";
        QTest::newRow("sem pasta de execução") << "" << "" << "{pasta}/.firebird-travas";
        QTest::newRow("pasta de execução de outro usuário") << "" << "{alheio}" << "{pasta}/.firebird-travas";
        QTest::newRow("pasta de execução que não existe") << "" << "/nao/existe" << "{pasta}/.firebird-travas";
    }
    void escolhaDaPasta()
    {
        QFETCH(QString, definida);
        QFETCH(QString, execucao);
        QFETCH(QString, esperada);
        QTemporaryDir meu, pasta, alheio;
        // Root owns "/", so root hands a folder to nobody to have one of another user.
        QString deOutro = QStringLiteral("/");
        if (::getuid() == 0) {
            QCOMPARE(::chown(QFile::encodeName(alheio.path()).constData(), 65534, 65534), 0);
            deOutro = alheio.path();
        }
        const auto trocar = [&](QString s) {
            return s.replace(QStringLiteral("{meu}"), meu.path())
                .replace(QStringLiteral("{pasta}"), pasta.path())
                .replace(QStringLiteral("{alheio}"), deOutro);
        };
        const QByteArray travas = qgetenv("FIREBIRD_LOCK"), xdg = qgetenv("XDG_RUNTIME_DIR");
        const auto voltar = qScopeGuard([&] {
            qputenv("FIREBIRD_LOCK", travas);
            qputenv("XDG_RUNTIME_DIR", xdg);
        });
        qputenv("FIREBIRD_LOCK", QFile::encodeName(trocar(definida)));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(trocar(execucao)));
        const QString usada = prepararPastaTravasFirebird(pasta.path());
        QCOMPARE(usada, trocar(esperada));
        QCOMPARE(qEnvironmentVariable("FIREBIRD_LOCK"), usada);
        QVERIFY(QFileInfo(usada).isDir());
        if (definida.isEmpty()) // made private to its owner
            QCOMPARE(QFileInfo(usada).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());
    }

    void oMotorUsaAPasta()
    {
        AmbienteTeste amb;
        QVERIFY2(amb.ok(), qPrintable(amb.erro()));
        const QString pasta = pastaTravasFirebird();
        QVERIFY(pasta != QStringLiteral("/tmp/firebird"));
        QVERIFY2(!QDir(pasta).entryList(QDir::Files).isEmpty(), qPrintable(pasta));
    }
};

QTEST_MAIN(TstPastaTravas)
#include "tst_pastaTravas.moc"
