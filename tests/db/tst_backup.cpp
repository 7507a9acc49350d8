// The backup on exit with the real gbak and the embedded engine: the dated file, the copy, the
// chosen file, and a failed run that must not replace a good backup.
#include "base/Programa.h"
#include "base/funcaoConfigINI.h"
#include "db/BackupAoSair.h"
#include "db/Conexao.h"
#include "db/Dataset.h"
#include "support/BancoTeste.h"
#include "support/PlataformaTeste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TstBackup : public QObject {
    Q_OBJECT
private slots:
    void automaticBackupWithCopyAndFailureKeepsTheGoodFile()
    {
        if (localizarGbak().isEmpty())
            QSKIP("gbak não instalado");
        PlataformaTeste p;
        BancoTeste b;
        QVERIFY(b.ok());
        QTemporaryDir copia;
        funcaoConfigINIGravar(QStringLiteral("Outras_Config"), QStringLiteral("ChecaPeguntarBackup"), QStringLiteral("nao"), configLocal());
        funcaoConfigINIGravar(QStringLiteral("Backup"), QStringLiteral("CaminhoAutomatico"), copia.path(), configLocal());
        const std::optional<ResultadoBackup> r = funcaoBackupAoSair();
        QVERIFY(r);
        QVERIFY2(r->ok, qPrintable(r->erro + QLatin1Char('\n') + r->saida));
        QVERIFY2(p.mensagens.isEmpty(), qPrintable(p.textos().join(QLatin1Char('\n'))));
        const QString fbk = caminhoBackupAutomatico(b.pasta(), QDate::currentDate());
        QCOMPARE(r->arquivo, fbk);
        const qint64 tamanho = QFileInfo(fbk).size();
        QVERIFY(tamanho > 1000);
        QCOMPARE(QFileInfo(copia.filePath(QFileInfo(fbk).fileName())).size(), tamanho);
        // It is a real backup: gbak restores it into a working database.
        QProcess restaurar;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("ISC_USER"), QStringLiteral("SYSDBA"));
        restaurar.setProcessEnvironment(ambiente);
        restaurar.setProcessChannelMode(QProcess::MergedChannels);
        restaurar.start(localizarGbak(), {QStringLiteral("-c"), fbk, copia.filePath(QStringLiteral("RESTAURADO.FDB"))});
        QVERIFY(restaurar.waitForFinished(60000));
        QVERIFY2(restaurar.exitCode() == 0, restaurar.readAll().constData());
        // The password travels in the environment, never on the command line.
        QCOMPARE(p.comandos.size(), 1);
        QVERIFY(p.comandos[0].contains(QStringLiteral(" -b -v -t ") + b.arquivoBanco()));
        QVERIFY(!p.comandos[0].contains(ConfigBanco::deConfigLocal().senha));

        // A run that fails shows gbak's words and leaves the day's good file alone.
        p.limpar();
        funcaoConfigINIGravar(QStringLiteral("Banco_Dados"), QStringLiteral("Database"), b.pasta() + QStringLiteral("/NAO_EXISTE.FDB"),
            configLocal());
        const std::optional<ResultadoBackup> falha = funcaoBackupAoSair();
        QVERIFY(falha && !falha->ok);
        QCOMPARE(p.mensagens.size(), 1);
        QCOMPARE(p.mensagens[0].icone, Icone::Erro);
        QVERIFY(p.mensagens[0].texto.contains(QStringLiteral("Dados técnicos do erro")));
        QVERIFY(!falha->saida.isEmpty());
        QVERIFY(p.mensagens[0].texto.contains(falha->saida.trimmed().section(QLatin1Char('\n'), -1)));
        QCOMPARE(QFileInfo(fbk).size(), tamanho);
        QVERIFY(!QFile::exists(fbk + QStringLiteral(".parcial")));
    }

    void askingModeWritesTheChosenFile()
    {
        if (localizarGbak().isEmpty())
            QSKIP("gbak não instalado");
        PlataformaTeste p;
        BancoTeste b;
        QVERIFY(b.ok());
        QTemporaryDir destino;
        const QString escolhido = destino.filePath(QStringLiteral("meu_backup"));
        p.respostas << true;
        p.arquivos << escolhido;
        const std::optional<ResultadoBackup> r = funcaoBackupAoSair();
        QVERIFY(r && r->ok);
        QCOMPARE(p.mensagens[0].texto, textoPerguntaBackup());
        QVERIFY(QFileInfo(escolhido + QStringLiteral(".fbk")).size() > 1000);
        QCOMPARE(funcaoConfigINILer(QStringLiteral("Backup"), QStringLiteral("Ultima_Pasta"), configLocal()), destino.path());
        QVERIFY(!QDir(b.pasta() + QStringLiteral("/backups")).exists());

        // Cancelling the dialog makes no backup.
        p.limpar();
        p.respostas << true;
        QVERIFY(!funcaoBackupAoSair());
    }
};

QTEST_MAIN(TstBackup)
#include "tst_backup.moc"
