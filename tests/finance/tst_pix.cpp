// Pix "copia e cola" texts built, read back field by field, and the store's set-up checks.
#include "finance/Pix.h"
#include "finance/gui/uModuloPix.h"
#include "support/AmbienteTeste.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <optional>

namespace {
// Checks the Pix text functions end to end: payloadPix builds the text from DadosPix, crcPix seals
// it, and lerPayloadPix splits it back into fields. chavePixValida, reduzirTextoPix and
// configPixValida normalise what a store types before cobrancaPix builds a charge. The data-driven
// tests go up to each limit on the accepting side and just past it on the refusing side, so the
// two tables mirror each other. The last tests use a test database, saving the set-up with
// gravarConfigPix and reading it with lerConfigPix, both directly and through
// TformModuloConfigPix. kUuid is a random key that chavePixValida accepts.
const QString kUuid = QStringLiteral("123e4567-e12b-12d1-a456-426655440000");
}

class TstPix : public QObject {
    Q_OBJECT

private slots:
    void init() { falharEmAvisos(); }

    void crcValorDeConferencia()
    {
        // The standard check value of CRC-16/CCITT-FALSE.
        QCOMPARE(crcPix("123456789"), QStringLiteral("29B1"));
    }

    void exemploPublicado()
    {
        // With no amount and no txid, the text carries no amount field and *** in place of the
        // txid.
        const auto t = payloadPix(DadosPix{kUuid, QStringLiteral("Fulano de Tal"), QStringLiteral("BRASILIA"), {}, {}});
        QVERIFY(t);
        QCOMPARE(*t,
            QStringLiteral("00020126580014br.gov.bcb.pix0136123e4567-e12b-12d1-a456-4266554400005204000053039865802BR"
                           "5913Fulano de Tal6008BRASILIA62070503***63041D3D"));
    }

    // Each row is built, checked against its CRC, read back and compared field by field; centavos
    // of −1 leaves the amount unset.
    void payloadLidoDeVolta_data()
    {
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("cidade");
        QTest::addColumn<qint64>("centavos"); // -1: no amount
        QTest::addColumn<QString>("txid");
        QTest::addColumn<QString>("valor");   // field 54 as expected, empty when absent

        const QString nome = QStringLiteral("LOCADORA");
        const QString cidade = QStringLiteral("SAO PAULO");
        QTest::newRow("random key, no amount") << kUuid << nome << cidade << qint64(-1) << QString() << QString();
        QTest::newRow("cpf, one cent") << QStringLiteral("12345678909") << nome << cidade << qint64(1)
                                       << QStringLiteral("LOC1") << QStringLiteral("0.01");
        QTest::newRow("cnpj, ten reais") << QStringLiteral("11222333000181") << nome << cidade << qint64(1000)
                                         << QStringLiteral("REC12") << QStringLiteral("10.00");
        QTest::newRow("telephone, thousands") << QStringLiteral("+5511987654321") << nome << cidade << qint64(123456)
                                              << QStringLiteral("REC999") << QStringLiteral("1234.56");
        QTest::newRow("e-mail, millions") << QStringLiteral("caixa@locadora.com.br") << nome << cidade
                                          << qint64(999999999) << QStringLiteral("LOC77") << QStringLiteral("9999999.99");
        // 999999999999 cents prints as 9999999999.99, thirteen characters; one cent more is
        // refused in payloadRecusado.
        QTest::newRow("largest amount the field carries") << kUuid << nome << cidade << qint64(999999999999)
                                                          << QString() << QStringLiteral("9999999999.99");
        QTest::newRow("name and city at their limits, txid at 25")
            << kUuid << QString(25, QLatin1Char('N')) << QString(15, QLatin1Char('C')) << qint64(500)
            << QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWX9") << QStringLiteral("5.00");
        // 65 + 12 = 77 characters of key; adding its own id and length (4) and the 18 of the
        // domain subfield makes the account field 99 long, the most two length digits can hold.
        QTest::newRow("longest key the field carries")
            << (QString(65, QLatin1Char('a')) + QStringLiteral("@locadora.br")) << nome << cidade << qint64(-1)
            << QString() << QString();
    }
    void payloadLidoDeVolta()
    {
        QFETCH(QString, chave);
        QFETCH(QString, nome);
        QFETCH(QString, cidade);
        QFETCH(qint64, centavos);
        QFETCH(QString, txid);
        QFETCH(QString, valor);
        DadosPix d{chave, nome, cidade, {}, txid};
        // Only a non-negative centavos sets the amount, so −1 exercises an unset optional value.
        if (centavos >= 0)
            d.valor = Dinheiro::deCentavos(centavos);
        QString erro;
        const auto t = payloadPix(d, &erro);
        QVERIFY2(t, qPrintable(erro));
        // The last four characters must equal the CRC of everything before them, which includes
        // the CRC field's own id and length.
        QCOMPARE(t->right(4), crcPix(t->left(t->size() - 4).toLatin1()));
        const auto l = lerPayloadPix(*t, &erro);
        QVERIFY2(l, qPrintable(erro));
        // Fields 00, 52, 53 and 58 carry fixed values whatever the input; conta holds the
        // subfields of the account field.
        QCOMPARE(l->campos.value(QStringLiteral("00")), QStringLiteral("01"));
        QCOMPARE(l->conta.value(QStringLiteral("00")), QStringLiteral("br.gov.bcb.pix"));
        QCOMPARE(l->chave(), chave);
        QCOMPARE(l->campos.value(QStringLiteral("52")), QStringLiteral("0000"));
        QCOMPARE(l->campos.value(QStringLiteral("53")), QStringLiteral("986"));
        // Field 54 is present exactly when an amount was set, and valor() is empty otherwise.
        QCOMPARE(l->campos.contains(QStringLiteral("54")), !valor.isEmpty());
        QCOMPARE(l->valor(), valor);
        QCOMPARE(l->campos.value(QStringLiteral("58")), QStringLiteral("BR"));
        QCOMPARE(l->nome(), nome);
        QCOMPARE(l->cidade(), cidade);
        // An empty txid is written as ***.
        QCOMPARE(l->txid(), txid.isEmpty() ? QStringLiteral("***") : txid);
        // One changed character anywhere is caught by the CRC.
        QString estragado = *t;
        // The character at index 20 becomes '1' if it was '0' and '0' otherwise, so the text
        // always changes.
        estragado[20] = estragado[20] == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
        QVERIFY(!lerPayloadPix(estragado));
    }

    // Each row breaks a single limit while the rest stays valid; the test expects no text and a
    // non-empty reason.
    void payloadRecusado_data()
    {
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("cidade");
        QTest::addColumn<qint64>("centavos");
        QTest::addColumn<QString>("txid");
        const QString n = QStringLiteral("LOJA"), c = QStringLiteral("RIO");
        QTest::newRow("name over 25") << kUuid << QString(26, QLatin1Char('N')) << c << qint64(100) << QString();
        QTest::newRow("city over 15") << kUuid << n << QString(16, QLatin1Char('C')) << qint64(100) << QString();
        QTest::newRow("empty name") << kUuid << QString() << c << qint64(100) << QString();
        QTest::newRow("empty city") << kUuid << n << QString() << qint64(100) << QString();
        QTest::newRow("accent left in") << kUuid << QStringLiteral("JOÃO") << c << qint64(100) << QString();
        QTest::newRow("txid over 25") << kUuid << n << c << qint64(100) << QString(26, QLatin1Char('A'));
        QTest::newRow("txid with a dash") << kUuid << n << c << qint64(100) << QStringLiteral("LOC-1");
        // Zero is refused here, although leaving the amount unset is accepted above.
        QTest::newRow("zero amount") << kUuid << n << c << qint64(0) << QString();
        QTest::newRow("negative amount") << kUuid << n << c << qint64(-500) << QString();
        // 10^12 cents prints as 10000000000.00, fourteen characters.
        QTest::newRow("amount over 13 characters") << kUuid << n << c << qint64(1000000000000) << QString();
        // 78 characters of key push the account field to 100, more than two length digits can
        // hold.
        QTest::newRow("key too long for its field")
            << (QString(66, QLatin1Char('a')) + QStringLiteral("@locadora.br")) << n << c << qint64(100) << QString();
    }
    void payloadRecusado()
    {
        QFETCH(QString, chave);
        QFETCH(QString, nome);
        QFETCH(QString, cidade);
        QFETCH(qint64, centavos);
        QFETCH(QString, txid);
        QString erro;
        QVERIFY(!payloadPix(DadosPix{chave, nome, cidade, Dinheiro::deCentavos(centavos), txid}, &erro));
        QVERIFY(!erro.isEmpty());
    }

    // Texts that cannot be split into fields, or that lack a CRC, yield no result.
    void leituraMalFormada_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::newRow("empty") << QString();
        QTest::newRow("length past the end") << QStringLiteral("000201269");
        QTest::newRow("no CRC") << QStringLiteral("000201");
        QTest::newRow("not starting with 00") << QStringLiteral("5303986000201");
    }
    void leituraMalFormada()
    {
        QFETCH(QString, texto);
        QVERIFY(!lerPayloadPix(texto));
    }

    // chavePixValida returns the key in its stored form or nothing; value_or maps nothing to the
    // empty string that the table uses for a refusal.
    void chavePorTipo_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("digitada");
        QTest::addColumn<QString>("esperada"); // empty: refused
        const int cpf = int(TipoChavePix::CPF), cnpj = int(TipoChavePix::CNPJ), tel = int(TipoChavePix::Telefone),
                  mail = int(TipoChavePix::Email), uuid = int(TipoChavePix::Aleatoria);
        QTest::newRow("cpf digits") << cpf << QStringLiteral("12345678909") << QStringLiteral("12345678909");
        // Printing marks in CPF and CNPJ are stripped, but a letter gets the key refused.
        QTest::newRow("cpf printed") << cpf << QStringLiteral("123.456.789-09") << QStringLiteral("12345678909");
        QTest::newRow("cpf wrong digit") << cpf << QStringLiteral("12345678900") << QString();
        QTest::newRow("cpf of zeros") << cpf << QStringLiteral("00000000000") << QString();
        QTest::newRow("cpf with a letter") << cpf << QStringLiteral("1234567890a9") << QString();
        QTest::newRow("cnpj printed") << cnpj << QStringLiteral("11.222.333/0001-81") << QStringLiteral("11222333000181");
        QTest::newRow("cnpj wrong digit") << cnpj << QStringLiteral("11222333000180") << QString();
        QTest::newRow("cpf as cnpj") << cnpj << QStringLiteral("12345678909") << QString();
        QTest::newRow("telephone full") << tel << QStringLiteral("+5511987654321") << QStringLiteral("+5511987654321");
        // Telephones are stored with +55 in front; the 11- and 10-digit numbers here pass, while
        // nine digits, a foreign prefix and an area code starting with 0 are refused.
        QTest::newRow("telephone as printed") << tel << QStringLiteral("(11) 98765-4321") << QStringLiteral("+5511987654321");
        QTest::newRow("landline") << tel << QStringLiteral("1133334444") << QStringLiteral("+551133334444");
        QTest::newRow("telephone without area") << tel << QStringLiteral("987654321") << QString();
        QTest::newRow("foreign telephone") << tel << QStringLiteral("+14155552671") << QString();
        QTest::newRow("area code with zero") << tel << QStringLiteral("+5501987654321") << QString();
        // E-mails are trimmed and lower-cased.
        QTest::newRow("e-mail") << mail << QStringLiteral(" Caixa@Locadora.com.br ") << QStringLiteral("caixa@locadora.com.br");
        QTest::newRow("e-mail without domain") << mail << QStringLiteral("caixa@") << QString();
        // Random keys are lower-cased; 35 characters, a non-hex digit or a CPF typed as one is
        // refused.
        QTest::newRow("random key") << uuid << kUuid.toUpper() << kUuid;
        QTest::newRow("random key short") << uuid << kUuid.left(35) << QString();
        QTest::newRow("random key not hex") << uuid << QStringLiteral("123e4567-e12b-12d1-a456-42665544000g") << QString();
        QTest::newRow("cpf typed as random key") << uuid << QStringLiteral("12345678909") << QString();
    }
    void chavePorTipo()
    {
        QFETCH(int, tipo);
        QFETCH(QString, digitada);
        QFETCH(QString, esperada);
        QCOMPARE(chavePixValida(TipoChavePix(tipo), digitada).value_or(QString()), esperada);
    }

    // Each row shows reduzirTextoPix upper-casing, dropping accents, turning runs of other marks
    // into one blank and cutting to the limit without a trailing blank; nothing usable gives an
    // empty string.
    void nomeECidadeReduzidos_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("maximo");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("accents and case") << QStringLiteral("Locadora São João") << kMaxNomePix << QStringLiteral("LOCADORA SAO JOAO");
        QTest::newRow("marks become one blank") << QStringLiteral("Vídeo & Cia. - Ltda") << kMaxNomePix << QStringLiteral("VIDEO CIA LTDA");
        QTest::newRow("cut, no blank left at the end")
            << QStringLiteral("Locadoras do Bairro Novo Horizonte") << kMaxNomePix << QStringLiteral("LOCADORAS DO BAIRRO NOVO");
        // São José dos Campos becomes SAO JOSE DOS CAMPOS, cut to its first 15 characters.
        QTest::newRow("city over 15") << QStringLiteral("São José dos Campos") << kMaxCidadePix << QStringLiteral("SAO JOSE DOS CA");
        QTest::newRow("nothing allowed") << QStringLiteral("---") << kMaxNomePix << QString();
    }
    void nomeECidadeReduzidos()
    {
        QFETCH(QString, texto);
        QFETCH(int, maximo);
        QFETCH(QString, esperado);
        QCOMPARE(reduzirTextoPix(texto, maximo), esperado);
    }

    // A bad set-up refuses with a plain sentence and gives no charge at all.
    void configuracaoRecusada()
    {
        // configPixValida returns the set-up with name and city already reduced, in the form that
        // will be printed.
        const ConfigPix boa{TipoChavePix::Email, QStringLiteral("caixa@locadora.com.br"), QStringLiteral("Vídeo Legal"),
            QStringLiteral("Ribeirão Preto")};
        QString motivo;
        const auto ok = configPixValida(boa, &motivo);
        QVERIFY2(ok, qPrintable(motivo));
        QCOMPARE(ok->nome, QStringLiteral("VIDEO LEGAL"));
        QCOMPARE(ok->cidade, QStringLiteral("RIBEIRAO PRETO"));

        struct Caso {
            ConfigPix c;
            QString motivo;
        };
        // Each case copies the good set-up and spoils one field, so the reason given refers to
        // that field alone.
        ConfigPix chaveRuim = boa, semNome = boa, semCidade = boa, tipoErrado = boa;
        chaveRuim.chave = QStringLiteral("caixa@@locadora");
        semNome.nome = QStringLiteral("  ");
        semCidade.cidade = QString();
        tipoErrado.tipo = TipoChavePix::CPF;
        const Caso casos[] = {
            {chaveRuim, QStringLiteral("A chave Pix não é válida para o tipo E-MAIL.")},
            {semNome, QStringLiteral("Informe o nome de quem recebe o Pix.")},
            {semCidade, QStringLiteral("Informe a cidade de quem recebe o Pix.")},
            {tipoErrado, QStringLiteral("A chave Pix não é válida para o tipo CPF.")},
        };
        for (const Caso& k : casos) {
            motivo.clear();
            QVERIFY(!configPixValida(k.c, &motivo));
            QCOMPARE(motivo, k.motivo);
            // A refused set-up also yields no charge from cobrancaPix.
            QVERIFY(!cobrancaPix(k.c, Dinheiro::deReais(10), txidLocacao(1)));
        }
        // An amount the field cannot carry gives no charge either.
        QVERIFY(!cobrancaPix(boa, Dinheiro::deReais(10000000000LL), txidLocacao(1), &motivo));
        QVERIFY(!cobrancaPix(boa, Dinheiro(), txidLocacao(1), &motivo));

        // 1550 cents reads back as 15.50, with the txid from txidParcela(42) and the reduced name.
        const auto t = cobrancaPix(boa, Dinheiro::deCentavos(1550), txidParcela(42));
        QVERIFY(t);
        const auto l = lerPayloadPix(*t);
        QVERIFY(l);
        QCOMPARE(l->valor(), QStringLiteral("15.50"));
        QCOMPARE(l->txid(), QStringLiteral("REC42"));
        QCOMPARE(l->nome(), QStringLiteral("VIDEO LEGAL"));
    }

    // The set-up survives in the settings table; nothing stored reads as an invalid set-up.
    void configuracaoGravada()
    {
        AmbienteTeste amb;
        QVERIFY2(amb.ok(), qPrintable(amb.erro()));
        // A fresh database holds no set-up, and what lerConfigPix returns then fails validation.
        QVERIFY(!configPixValida(lerConfigPix(), nullptr));
        const ConfigPix c{TipoChavePix::Telefone, QStringLiteral("+5511987654321"), QStringLiteral("LOCADORA"),
            QStringLiteral("CAMPINAS")};
        QString erro;
        // The save-and-read round trip must keep type, key, name and city unchanged.
        QVERIFY2(gravarConfigPix(c, &erro), qPrintable(erro));
        const ConfigPix lida = lerConfigPix();
        QCOMPARE(int(lida.tipo), int(c.tipo));
        QCOMPARE(lida.chave, c.chave);
        QCOMPARE(lida.nome, c.nome);
        QCOMPARE(lida.cidade, c.cidade);
    }

    // The set-up window: the reduced name and city as they will print, a plain refusal that
    // saves nothing, then a good set-up saved in its normalised form.
    void janelaDeConfiguracao()
    {
        AmbienteTeste amb;
        QVERIFY2(amb.ok(), qPrintable(amb.erro()));
        // As the fields are filled, lb_resultado shows the reduced name and city joined by " - "
        // before anything is saved.
        TformModuloConfigPix j;
        j.ed_tipo->setCurrentIndex(int(TipoChavePix::Telefone));
        // A telephone without an area code is refused on save, so nothing is written and the
        // dialog is not accepted.
        j.ed_chave->setText(QStringLiteral("9876-5432"));
        j.ed_nome->setText(QStringLiteral("Vídeo Locadora São João da Boa Vista"));
        j.ed_cidade->setText(QStringLiteral("São João da Boa Vista"));
        QCOMPARE(j.lb_resultado->text(), QStringLiteral("VIDEO LOCADORA SAO JOAO D - SAO JOAO DA BOA"));
        j.bntSalvar->click();
        QVERIFY(amb.plataforma.contem(QStringLiteral("A chave Pix não é válida para o tipo TELEFONE.")));
        QVERIFY(lerConfigPix().chave.isEmpty());
        QVERIFY(j.result() != QDialog::Accepted);

        // The printed form with area code 19 is accepted and stored as +5519987654321, with the
        // name cut to VIDEO LOCADORA SAO JOAO D.
        j.ed_chave->setText(QStringLiteral("(19) 98765-4321"));
        j.bntSalvar->click();
        QCOMPARE(j.result(), int(QDialog::Accepted));
        const ConfigPix c = lerConfigPix();
        QCOMPARE(int(c.tipo), int(TipoChavePix::Telefone));
        QCOMPARE(c.chave, QStringLiteral("+5519987654321"));
        QCOMPARE(c.nome, QStringLiteral("VIDEO LOCADORA SAO JOAO D"));
        QCOMPARE(c.cidade, QStringLiteral("SAO JOAO DA BOA"));
    }
};

QTEST_MAIN(TstPix)
#include "tst_pix.moc"
