// Accent removal, as the backup uses it for file names.
#include "base/funcaoRemoverAcentos.h"

#include <QTest>

class TstRemoverAcentos : public QObject {
    Q_OBJECT
private slots:
    void tabelaInteira()
    {
        // The table exactly as the program documents it.
        const QString tabela = QStringLiteral(
            "á→a, é→e, í→i, ó→o, ú→u, à→a, è→e, ì→i, ò→o, ù→u, â→a, ê→e, î→i, ô→o, û→u, ä→a, ë→e, ï→i, "
            "ö→o, ü→u, ã→a, õ→o, ñ→n, ç→c, Á→A, É→E, Í→I, Ó→O, Ú→U, À→A, È→E, Ì→I, Ò→O, Ù→U, Â→A, Ê→E, "
            "Î→I, Ô→O, Û→U, Ä→A, Ë→E, Ï→I, Ö→O, Ü→U, Ã→A, Õ→O, Ñ→N, Ç→C");
        const QStringList pares = tabela.split(QStringLiteral(", "));
        QCOMPARE(pares.size(), 48);
        QString acentuadas;
        for (const QString& par : pares) {
            const QStringList lados = par.split(QChar(0x2192));
            QCOMPARE(lados.size(), 2);
            // Each letter alone, and every occurrence inside a text.
            QCOMPARE(funcaoRemoverAcentos(lados[0]), lados[1]);
            QCOMPARE(funcaoRemoverAcentos(QStringLiteral("x") + lados[0] + QStringLiteral("y") + lados[0]),
                QStringLiteral("x") + lados[1] + QStringLiteral("y") + lados[1]);
            acentuadas += lados[0];
        }
        // Any other Latin-1 character (Ý, ÿ, ø, ß, …) and plain ASCII stay as they are.
        for (ushort u = 0x20; u <= 0xFF; ++u) {
            const QChar c(u);
            if (u == 0x7F || acentuadas.contains(c))
                continue;
            QCOMPARE(funcaoRemoverAcentos(QString(c)), QString(c));
        }
    }

    void textos_data()
    {
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("saida");
        QTest::newRow("nome") << QStringLiteral("Conceição São João") << QStringLiteral("Conceicao Sao Joao");
        QTest::newRow("fora da tabela") << QStringLiteral("Ýves Ŝ ẞ") << QStringLiteral("Ýves Ŝ ẞ");
        QTest::newRow("vazio") << QString() << QString();
        QTest::newRow("misto") << QStringLiteral("AÇÃO ação 123 ñ/Ñ") << QStringLiteral("ACAO acao 123 n/N");
    }
    void textos()
    {
        QFETCH(QString, entrada);
        QFETCH(QString, saida);
        QCOMPARE(funcaoRemoverAcentos(entrada), saida);
    }
};

QTEST_APPLESS_MAIN(TstRemoverAcentos)
#include "tst_funcaoRemoverAcentos.moc"
