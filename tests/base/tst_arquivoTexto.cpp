// Text files in each encoding the list dialogs offer: known bytes read as the right text, a list
// written and read back unchanged, byte-order marks, and the characters ANSI and ASCII cannot hold.
#include "base/ArquivoTexto.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Builds the expected lists from UTF-8 literals, so accents in the source come out as the same
// text.
QStringList lista(std::initializer_list<const char*> textos)
{
    QStringList r;
    for (const char* t : textos)
        r << QString::fromUtf8(t);
    return r;
}
} // namespace

class TstArquivoTexto : public QObject {
    Q_OBJECT
private slots:
    // The encoding goes in an int column and is cast back to Codificacao in the test.
    void bytesConhecidos_data()
    {
        QTest::addColumn<int>("codificacao");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("texto");
        const QString jose = QStringLiteral("JOSÉ €1+1");
        QTest::newRow("UTF-8") << int(Codificacao::Utf8) << QByteArray("JOS\xC3\x89 \xE2\x82\xAC" "1+1") << jose;
        QTest::newRow("UTF-8 com BOM") << int(Codificacao::Utf8) << QByteArray("\xEF\xBB\xBFJOS\xC3\x89 \xE2\x82\xAC" "1+1") << jose;
        QTest::newRow("ANSI") << int(Codificacao::Ansi) << QByteArray("JOS\xC9 \x80" "1+1") << jose;
        // ASCII turns each byte it cannot hold into "?", one per byte.
        QTest::newRow("ASCII") << int(Codificacao::Ascii) << QByteArray("JOS\xC9 \x80" "1+1") << QStringLiteral("JOS? ?1+1");
        // The literal holds zero bytes, so its length is given explicitly; without it the array
        // would stop at the first zero.
        QTest::newRow("Unicode") << int(Codificacao::Unicode) << QByteArray("\xFF\xFEJ\0O\0S\0\xC9\0 \0\xAC\x20" "1\0+\0" "1\0", 20) << jose;
        QTest::newRow("Big Endian") << int(Codificacao::UnicodeBigEndian)
                                    << QByteArray("\xFE\xFF\0J\0O\0S\0\xC9\0 \x20\xAC\0" "1\0+\0" "1", 20) << jose;
        // RFC 2152's own example, and "+-" for a plus sign.
        QTest::newRow("UTF-7") << int(Codificacao::Utf7) << QByteArray("Hi Mom -+Jjo--! 1+-1") << QStringLiteral("Hi Mom -☺-! 1+1");
        QTest::newRow("UTF-7 acentos") << int(Codificacao::Utf7) << QByteArray("JOS+AMk- +IKw-1+-1") << jose;
        // The bytes start with a byte-order mark, and that mark wins over the Ansi that was asked
        // for.
        QTest::newRow("BOM vence a escolha") << int(Codificacao::Ansi) << QByteArray("\xFF\xFE\xC9\0", 4) << QStringLiteral("É");
    }
    void bytesConhecidos()
    {
        QFETCH(int, codificacao);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, texto);
        QCOMPARE(decodificarTexto(bytes, Codificacao(codificacao)), texto);
    }

    void listaGravadaELidaDeVolta()
    {
        QTemporaryDir dir;
        // The list holds an empty entry, blanks at both ends and characters outside the
        // single-byte sets, so each encoding is pushed at its limits.
        const QStringList nomes{QStringLiteral("JOÃO D'ÁVILA"), QString(), QStringLiteral("C++ & CIA. 50% (ME)"),
            QStringLiteral("  Ümlaut ñ œ € “aspas”  ")};
        // Codificacao(c) relies on the enum values following the order of nomesCodificacoes.
        for (int c = 0; c < nomesCodificacoes().size(); ++c) {
            const QString arquivo = dir.filePath(QStringLiteral("lista%1.txt").arg(c));
            QString erro;
            QVERIFY2(gravarArquivoTexto(arquivo, Codificacao(c), nomes, &erro), qPrintable(erro));
            QStringList lidas;
            QVERIFY(lerArquivoTexto(arquivo, Codificacao(c), &lidas, &erro));
            // ASCII cannot hold the accents, so only the first line is checked, with each accented
            // letter as "?".
            if (Codificacao(c) == Codificacao::Ascii)
                QCOMPARE(lidas.at(0), QStringLiteral("JO?O D'?VILA"));
            else
                QCOMPARE(lidas, nomes);
        }
        QFile f(dir.filePath(QStringLiteral("lista1.txt")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Index 1 writes single-byte accents with no mark, CRLF line ends, and the empty entry as
        // an empty line.
        QVERIFY(f.readAll().startsWith("JO\xC3" "O D'\xC1VILA\r\n\r\nC++"));

        QString erro;
        // A missing file fails and fills erro, and a null output list is accepted.
        QVERIFY(!lerArquivoTexto(dir.filePath(QStringLiteral("nao-existe.txt")), Codificacao::Utf8, nullptr, &erro));
        QVERIFY(!erro.isEmpty());
        QVERIFY(!gravarArquivoTexto(dir.filePath(QStringLiteral("sem/pasta.txt")), Codificacao::Utf8, {}, &erro));
    }

    void linhas()
    {
        QCOMPARE(linhasDoTexto(QString()), QStringList());
        // CRLF, CR and LF each end a line, and a final terminator adds no empty line at the end.
        QCOMPARE(linhasDoTexto(QStringLiteral("a\r\nb\rc\n")), (lista({"a", "b", "c"})));
        // An inner empty line is kept.
        QCOMPARE(linhasDoTexto(QStringLiteral("a\n\n")), (lista({"a", ""})));
        QCOMPARE(codificacaoDoNome(QStringLiteral("Big Endian Unicode")), Codificacao::UnicodeBigEndian);
    }
};

QTEST_MAIN(TstArquivoTexto)
#include "tst_arquivoTexto.moc"
