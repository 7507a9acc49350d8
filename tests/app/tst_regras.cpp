// Rules of the shell that need no window: INI files, quick-access choice and geometry, status
// texts, backup names and the Windows command lines.
#include "app/BotoesAcessoRapido.h"
#include "app/ConexaoInicial.h"
#include "app/StatusInicial.h"
#include "app/gui/AberturasComuns.h"
#include "base/IniFile.h"
#include "base/Programa.h"
#include "base/funcaoConfigINI.h"
#include "db/funcaoBackup.h"
#include "support/AmbienteTeste.h"
#include "support/PlataformaTeste.h"

#include <QFile>
#include <QScopeGuard>
#include <QTest>

// Each test slot, apart from the _data one, builds its own AmbienteTeste with Banco::Nenhum, so
// every case starts from fresh files and touches no database.
class TstRegras : public QObject {
    Q_OBJECT
private slots:
    // Reading an absent key gives back the default passed as the fourth argument, and a write
    // reports success with true.
    void iniDefaultsAndWrites()
    {
        AmbienteTeste amb(AmbienteTeste::Banco::Nenhum);
        QCOMPARE(funcaoConfigINILer(QStringLiteral("Outras_Config"), QStringLiteral("ChecaSomConexao"), configLocal(),
                     QStringLiteral("sim")),
            QStringLiteral("sim"));
        QVERIFY(funcaoConfigINIGravar(QStringLiteral("Banco_Dados"), QStringLiteral("Criar_Banco"), QStringLiteral("nao"),
            configLocal()));
        QVERIFY(funcaoConfigINIGravar(QStringLiteral("Backup"), QStringLiteral("Ultima_Pasta"), QStringLiteral("/x y"),
            configLocal()));
        // The section and key are spelled in a different case than when written, yet the value is
        // found, so matching ignores case.
        QCOMPARE(funcaoConfigINILer(QStringLiteral("banco_dados"), QStringLiteral("CRIAR_BANCO"), configLocal()),
            QStringLiteral("nao"));
        QCOMPARE(funcaoConfigINILer(QStringLiteral("Backup"), QStringLiteral("Ultima_Pasta"), configLocal()), QStringLiteral("/x y"));
        // It may hold the database password: private to its owner.
        const QFileDevice::Permissions perm = QFile::permissions(programa().arquivo(configLocal()));
        QVERIFY(perm.testFlag(QFileDevice::ReadOwner) && perm.testFlag(QFileDevice::WriteOwner));
        // Any group or other read or write bit fails the check; execute bits are not looked at.
        QVERIFY(!(perm & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther)));
    }

    // Blanks around "=" and at the ends are not part of the key or the value, as in any INI
    // reader; a rewrite keeps the other lines readable.
    void iniBlanksAroundTheEqualsSign_data()
    {
        // Each row is one raw line placed under [Outras_Config] in a hand-written file, with the
        // value the reader must return for ChecaPeguntarBackup.
        QTest::addColumn<QByteArray>("linha");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("blanks around =") << QByteArray("ChecaPeguntarBackup = nao") << QStringLiteral("nao");
        QTest::newRow("tab and trailing blank") << QByteArray("ChecaPeguntarBackup\t=\tnao ") << QStringLiteral("nao");
        QTest::newRow("indented key") << QByteArray("  ChecaPeguntarBackup=nao") << QStringLiteral("nao");
        QTest::newRow("blank inside the value stays") << QByteArray("ChecaPeguntarBackup = nao sei") << QStringLiteral("nao sei");
        // A value made only of blanks reads as empty.
        QTest::newRow("empty value") << QByteArray("ChecaPeguntarBackup =   ") << QString();
    }

    void iniBlanksAroundTheEqualsSign()
    {
        QFETCH(QByteArray, linha);
        QFETCH(QString, esperado);
        AmbienteTeste amb(AmbienteTeste::Banco::Nenhum);
        QFile f(programa().arquivo(configLocal()));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // CRLF line ends and a second key after the tested line make the rewrite below carry both
        // lines through, not only the one it changes.
        f.write("[Outras_Config]\r\n" + linha + "\r\nEmailSuporte = a@b.com\r\n");
        f.close();
        QCOMPARE(funcaoConfigINILer(QStringLiteral("Outras_Config"), QStringLiteral("ChecaPeguntarBackup"), configLocal()), esperado);
        // Writing the new key Acessos rewrites the file, so the next reads show that the rewrite
        // neither re-spaced the tested line into another value nor lost its neighbour.
        QVERIFY(funcaoConfigINIGravar(QStringLiteral("Outras_Config"), QStringLiteral("Acessos"), QStringLiteral("3"), configLocal()));
        QCOMPARE(funcaoConfigINILer(QStringLiteral("Outras_Config"), QStringLiteral("ChecaPeguntarBackup"), configLocal()), esperado);
        QCOMPARE(funcaoConfigINILer(QStringLiteral("Outras_Config"), QStringLiteral("EmailSuporte"), configLocal()),
            QStringLiteral("a@b.com"));
    }

    // "Calculadora..." starts one found on PATH; with none it says so.
    void calculatorOnThePathOrSaidMissing()
    {
        AmbienteTeste amb(AmbienteTeste::Banco::Nenhum);
        PlataformaTeste& p = amb.plataforma;
        QTemporaryDir bin;
        const QByteArray path = qgetenv("PATH");
        // The guard puts PATH back when the function leaves, including the early return of a
        // failed check.
        const auto voltarPath = qScopeGuard([&path] { qputenv("PATH", path); });
        qputenv("PATH", QFile::encodeName(bin.path()));
        // PATH now names only the empty temporary folder, so nothing is found: one warning and no
        // command.
        abrirCalculadora();
        QCOMPARE(p.mensagens.size(), 1);
        QCOMPARE(p.mensagens[0].icone, Icone::Aviso);
        QVERIFY(p.mensagens[0].texto.startsWith(QStringLiteral("Nenhuma calculadora foi encontrada")));
        QVERIFY(p.comandos.isEmpty());

        p.limpar();
        QFile calculadora(bin.filePath(QStringLiteral("galculator")));
        QVERIFY(calculadora.open(QIODevice::WriteOnly));
        calculadora.write("#!/bin/sh\n");
        calculadora.close();
        // Only a file that has owner-execute permission counts as found; the recorded command is
        // its full path, not the bare name.
        calculadora.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        abrirCalculadora();
        QVERIFY(p.mensagens.isEmpty());
        QCOMPARE(p.comandos, QStringList{calculadora.fileName()});
    }

    void quickAccessChoiceAndGeometry()
    {
        AmbienteTeste amb(AmbienteTeste::Banco::Nenhum);
        // There are 19 entries in all, which is why employee 2 below sees 18 when one key holds
        // "0".
        QCOMPARE(entradasAcessoRapido().size(), 19);
        // botoesDoFuncionario gives an empty result while that employee has no saved set, and
        // callers then keep the buttons as designed.
        QVERIFY(!botoesDoFuncionario(1)); // no config.ini: the design-time buttons stay
        QVERIFY(botaoMarcado(1, QStringLiteral("MenuPrecos")));

        QMap<QString, bool> marcados;
        for (const EntradaAcessoRapido& e : entradasAcessoRapido())
            marcados.insert(e.nome, e.nome == QStringLiteral("MenuLocacao") || e.nome == QStringLiteral("MenuPrecos"));
        QVERIFY(gravarBotoes(1, marcados));
        // A checked button is stored as "-1".
        QCOMPARE(funcaoConfigINILer(QStringLiteral("1BotoesTelaInicial"), QStringLiteral("MenuLocacao"), configIni()),
            QStringLiteral("-1"));
        QCOMPARE(*botoesDoFuncionario(1), (QStringList{QStringLiteral("MenuLocacao"), QStringLiteral("MenuPrecos")}));
        QVERIFY(!botoesDoFuncionario(2)); // another employee keeps his own set
        // Anything but "0" shows the button, a missing key too.
        funcaoConfigINIGravar(QStringLiteral("1BotoesTelaInicial"), QStringLiteral("MenuDevolucao"), QStringLiteral("1"), configIni());
        funcaoConfigINIGravar(QStringLiteral("2BotoesTelaInicial"), QStringLiteral("MenuLocacao"), QStringLiteral("0"), configIni());
        // Employee 1 now shows MenuLocacao, MenuPrecos and the hand-written MenuDevolucao "1":
        // three.
        QCOMPARE(botoesDoFuncionario(1)->size(), 3);
        // Employee 2 has a single key, set to "0"; the other 18 entries have no key and still
        // count as shown.
        QCOMPARE(botoesDoFuncionario(2)->size(), 18);

        // For width 212 each button is 212 − 2×5 = 202 wide; the second top is 61 = 15 + 40 + 6, a
        // 6-pixel gap under each 40-pixel button.
        const GeometriaBotoes g = geometriaBotoes(212, 2);
        QCOMPARE(g.botoes, (QList<QRect>{QRect(5, 15, 202, 40), QRect(5, 61, 202, 40)}));
        QCOMPARE(g.alturaCaixa, 112);
        QCOMPARE(tamanhoDialogoPersonalizar(19), QSize(250, 483));
    }

    void statusTexts()
    {
        AmbienteTeste amb(AmbienteTeste::Banco::Nenhum);
        // The long date spells the weekday and month in lowercase Portuguese and pads the day to
        // two digits.
        QCOMPARE(dataLonga(QDate(2026, 12, 12)), QStringLiteral("sábado, 12 de dezembro de 2026"));
        QCOMPARE(dataLonga(QDate(2026, 3, 2)), QStringLiteral("segunda-feira, 02 de março de 2026"));
        QCOMPARE(textoPainelVersao(), QStringLiteral("Vantri Vídeo Vizerido 1.2.0.0"));
        QCOMPARE(legendaInicial(), QStringLiteral(".:: Vantri Vídeo Vizerido :: https://www.vantri.com.br ::."));
        // Only the hyphen is dropped; the area code keeps its brackets and space.
        QCOMPARE(telefoneParaLegenda(QStringLiteral("(11) 98765-4321")), QStringLiteral("(11) 987654321"));
        // A ten-digit phone is shown as the first two digits in brackets, then the other eight.
        QCOMPARE(legendaComEmpresa(QStringLiteral("LOCADORA X"), QStringLiteral("1133334444")),
            QStringLiteral(".:: Vantri Vídeo Vizerido :: LOCADORA X :: (11) 33334444 :: https://www.vantri.com.br ::."));
        // The maker's address can be changed per installation.
        funcaoConfigINIGravar(QStringLiteral("Outras_Config"), QStringLiteral("EnderecoFabricante"),
            QStringLiteral("https://exemplo.com"), configLocal());
        // The caption changes right after the write, so the address is read from configLocal on
        // each call.
        QCOMPARE(legendaInicial(), QStringLiteral(".:: Vantri Vídeo Vizerido :: https://exemplo.com ::."));
    }

    void connectionFailureKinds()
    {
        AmbienteTeste amb(AmbienteTeste::Banco::Nenhum);
        const QString padrao = programa().caminhoBancoPadrao();
        const QString existe = QDir(amb.pasta()).filePath(QStringLiteral("X.FDB"));
        // An empty file is enough: only its existence is asked about.
        QFile(existe).open(QIODevice::WriteOnly);
        // A host that is not local gives ServidorRemoto whatever the path.
        QCOMPARE(classificarFalhaConexao(QStringLiteral("servidor"), QString(), padrao), FalhaConexao::ServidorRemoto);
        for (const char* local : {"", "localhost", "127.0.0.1", "::1"}) {
            const QString h = QString::fromLatin1(local);
            // For each local spelling, empty host included, the outcome turns on the path alone:
            // empty gives SemBanco, an existing file gives BancoExiste.
            QCOMPARE(classificarFalhaConexao(h, QString(), padrao), FalhaConexao::SemBanco);
            QCOMPARE(classificarFalhaConexao(h, existe, padrao), FalhaConexao::BancoExiste);
        }
    }

    void backupNamesAndWindowsCommands()
    {
        AmbienteTeste amb(AmbienteTeste::Banco::Nenhum);
        // The base name is lowercased, the accent dropped, and blanks and dots become underscores:
        // "1.2" becomes "1_2".
        QCOMPARE(nomeBaseBackup(QStringLiteral("Vantri Vídeo Vizerido"), QStringLiteral("1.2")),
            QStringLiteral("vantri_video_vizerido_1_2"));
        // The automatic backup goes under backups/<year>/ in the given folder, named from the base
        // name, "_backup_" and the date with underscores.
        QCOMPARE(caminhoBackupAutomatico(amb.pasta(), QDate(2026, 12, 11)),
            amb.pasta() + QStringLiteral("/backups/2026/vantri_video_vizerido_1_2_backup_2026_12_11.fbk"));
        // The folder already ends in a backslash; "backups\<year>\" is appended and the whole path
        // quoted, trailing backslash included.
        QCOMPARE(comandoMkdirBackup(QStringLiteral("C:\\VV\\"), 2026), QStringLiteral("mkdir \"C:\\VV\\backups\\2026\\\""));
        // Every argument is quoted, and the database is given as host:path in a single argument.
        QCOMPARE(comandoGbakBackup(QStringLiteral("C:\\VV\\gbak.exe"), QStringLiteral("SYSDBA"), QStringLiteral("s"),
                     QStringLiteral("127.0.0.1"), QStringLiteral("C:\\VV\\VIZERIDO_DADOS.FDB"), QStringLiteral("C:\\B\\a.fbk")),
            QStringLiteral("\"C:\\VV\\gbak.exe\" -b -v -t -user \"SYSDBA\" -password \"s\" "
                           "\"127.0.0.1:C:\\VV\\VIZERIDO_DADOS.FDB\" \"C:\\B\\a.fbk\""));
        QCOMPARE(comandoCopiaBackup(QStringLiteral("C:\\a.fbk"), QStringLiteral("D:\\C")), QStringLiteral("Copy \"C:\\a.fbk\" \"D:\\C\""));
        // Without restart the script ends the program three times and the other named process,
        // runs the given commands with echo on, ends the program once more and exits.
        const QStringList semReinicio = scriptComandoBat(QStringLiteral("V.exe"), {QStringLiteral("CMD")}, QStringLiteral("C:\\VV\\"), false);
        QCOMPARE(semReinicio.join(QLatin1Char('|')),
            QStringLiteral("@echo off|taskkill /IM V.exe /F|taskkill /IM V.exe /F|taskkill /IM V.exe /F|"
                           "taskkill /IM Vantri_Controle_Fin /F|cls|@echo on|CMD|@echo off|taskkill /IM V.exe /F|exit"));
        // With restart it changes to the program folder and starts the program just before exit.
        QVERIFY(scriptComandoBat(QStringLiteral("V.exe"), {}, QStringLiteral("C:\\VV\\"), true)
                    .join(QLatin1Char('|'))
                    .endsWith(QStringLiteral("|cd C:\\VV\\|start V.exe|exit")));

        // First run on Windows: restore the empty database shipped with the program.
        const QStringList criacao = comandoBatCriacao(QStringLiteral("C:\\VV\\"), QStringLiteral("Vantri_Video_Vizerido.exe"),
            QStringLiteral("SYSDBA"), QStringLiteral("zobnuqilf"), QStringLiteral("127.0.0.1"),
            QStringLiteral("C:\\VV\\VIZERIDO_DADOS.FDB"), QStringLiteral("C:\\VV\\VIZERIDO_DADOS.FDB"));
        // The creation script has 12 lines: index 7 restores the empty .fbk from the program
        // folder over the target database, index 10 starts the program, and the last line exits.
        QCOMPARE(criacao.size(), 12);
        QCOMPARE(criacao[7], QStringLiteral("\"C:\\VV\\gbak.exe\" -r -v -o -REP -user \"SYSDBA\" -password \"zobnuqilf\" "
                                            "\"C:\\VV\\VIZERIDO_DADOS_VAZIO.fbk\" \"127.0.0.1:C:\\VV\\VIZERIDO_DADOS.FDB\""));
        QCOMPARE(criacao[10], QStringLiteral("start C:\\VV\\Vantri_Video_Vizerido.exe"));
        QCOMPARE(criacao.last(), QStringLiteral("exit"));
    }
};

// The class is declared in this .cpp, so its moc output is included at the end for Q_OBJECT to
// link.
QTEST_MAIN(TstRegras)
#include "tst_regras.moc"
