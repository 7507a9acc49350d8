// Document numbers, digits-only, telephone printing and the e-mail acceptance test.
#include "registries/funcaoCNPJCPF.h"
#include "registries/funcaoFormatarTelefone.h"
#include "registries/funcaoSoNumeros.h"
#include "registries/funcaoVerificarEmail.h"
#include "support/AmbienteTeste.h"

#include <QTest>
#include <optional>

// Table-driven QTest cases: each *_data slot declares columns and rows, and QTest runs the slot of
// the same name once per row, reading the row's values with QFETCH.
class TstRegrasCampos : public QObject {
    Q_OBJECT
    std::optional<AmbienteTeste> m_amb; // every case starts from a new program state

private slots:
    // Runs before every test function and every data row, so each row gets a newly built
    // AmbienteTeste with Banco::Nenhum and no state carries over from an earlier row.
    void init() { m_amb.emplace(AmbienteTeste::Banco::Nenhum); }
    // Destroys the environment after each row, so the next init starts from an empty optional
    // rather than replacing a live one.
    void cleanup() { m_amb.reset(); }

    void cpf_data()
    {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<bool>("valido");
        // Worked check: the first check digit weights 1 to 9 by 10 down to 2, summing 210; 210 mod
        // 11 is 1, which gives 0. The second weights 1 to 9 and that 0 by 11 down to 2, summing
        // 255; 255 mod 11 is 2, and 11 − 2 = 9, hence the ending 09.
        QTest::newRow("valid") << QStringLiteral("12345678909") << true;
        QTest::newRow("wrong second digit") << QStringLiteral("12345678900") << false;
        QTest::newRow("wrong first digit") << QStringLiteral("12345678919") << false;
        // The second check digit computes to 10 or 11 and becomes 0 (the first one does in "valid").
        QTest::newRow("second digit rolls to zero") << QStringLiteral("81241586810") << true;
        // Only 0 is accepted in the rolled position; writing 1 there is refused.
        QTest::newRow("rolled digit not accepted as 1") << QStringLiteral("81241586811") << false;
        QTest::newRow("zeros pass") << QStringLiteral("00000000000") << true;
        QTest::newRow("repeated ones pass") << QStringLiteral("11111111111") << true;
        QTest::newRow("letter") << QStringLiteral("1234567890A") << false;
        // The validator takes bare digits only: the mask makes the string 14 characters long and
        // adds non-digits.
        QTest::newRow("printed form is not 11 chars") << QStringLiteral("123.456.789-09") << false;
        QTest::newRow("too short") << QStringLiteral("1234567890") << false;
        // A null QString has length 0 and is refused like any short input.
        QTest::newRow("empty") << QString() << false;
        // Arabic-Indic digits are digits for Unicode, not for a CPF.
        QTest::newRow("non-ASCII digit") << (QStringLiteral("1234567890") + QChar(0x0669)) << false;
    }
    void cpf()
    {
        QFETCH(QString, numero);
        QFETCH(bool, valido);
        QCOMPARE(ValidarCPF(numero), valido);
    }

    void cnpj_data()
    {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<bool>("valido");
        // Worked check: weights 5,4,3,2,9,8,7,6,5,4,3,2 over 112223330001 sum to 102, remainder 3,
        // so the digit is 11 − 3 = 8; weights 6,5,4,3,2,9,8,7,6,5,4,3,2 over those digits plus 8
        // sum to 120, remainder 10, giving 1, hence 81.
        QTest::newRow("valid") << QStringLiteral("11222333000181") << true;
        QTest::newRow("another valid") << QStringLiteral("11444777000161") << true;
        QTest::newRow("wrong last digit") << QStringLiteral("11222333000182") << false;
        QTest::newRow("wrong first check digit") << QStringLiteral("11222333000191") << false;
        QTest::newRow("zeros pass") << QStringLiteral("00000000000000") << true;
        QTest::newRow("letter") << QStringLiteral("1122233300018X") << false;
        // Eleven digits are refused because a CNPJ needs 14, even when the same string is a valid
        // CPF.
        QTest::newRow("a valid CPF is not a CNPJ") << QStringLiteral("12345678909") << false;
        QTest::newRow("printed form") << QStringLiteral("11.222.333/0001-81") << false;
    }
    void cnpj()
    {
        QFETCH(QString, numero);
        QFETCH(bool, valido);
        QCOMPARE(ValidarCNPJ(numero), valido);
    }

    void formasImpressas_data()
    {
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("impresso");
        QTest::newRow("cpf typed with separators") << QStringLiteral("123.456.789-09") << QStringLiteral("123.456.789-09");
        // Formatting does not validate: this number fails ValidarCPF yet still gets the CPF mask,
        // because the digit count of 11 alone picks the mask.
        QTest::newRow("cpf digits") << QStringLiteral("12345678900") << QStringLiteral("123.456.789-00");
        QTest::newRow("cnpj") << QStringLiteral("11222333000181") << QStringLiteral("11.222.333/0001-81");
        // Spaces, slash and dash are stripped first; the 14 digits left select the CNPJ mask.
        QTest::newRow("cnpj with noise") << QStringLiteral(" 11 222 333/0001-81 ") << QStringLiteral("11.222.333/0001-81");
        // Any count other than 11 or 14 returns just the digits, here 4 of them.
        QTest::newRow("other count gives bare digits") << QStringLiteral("12-34") << QStringLiteral("1234");
        QTest::newRow("empty") << QString() << QString();
    }
    void formasImpressas()
    {
        QFETCH(QString, entrada);
        QFETCH(QString, impresso);
        QCOMPARE(FormatarCNPJCPF(entrada), impresso);
    }

    void soNumeros()
    {
        QCOMPARE(funcaoSoNumeros(QStringLiteral("(61) 3344-5566")), QStringLiteral("6133445566"));
        // Keeps only 0 to 9 in their order: the letters, the ç and the trailing blank are dropped.
        QCOMPARE(funcaoSoNumeros(QStringLiteral("a1b2ç3 ")), QStringLiteral("123"));
        QCOMPARE(funcaoSoNumeros(QString()), QString());
        // Input without digits yields an empty string rather than failing.
        QCOMPARE(funcaoSoNumeros(QStringLiteral("abc")), QString());
    }

    void telefone_data()
    {
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("impresso");
        // The first two digits become the area code in parentheses, then a space, then the rest
        // with no hyphen.
        QTest::newRow("mobile") << QStringLiteral("61999887766") << QStringLiteral("(61) 999887766");
        QTest::newRow("typed through the mask") << QStringLiteral("(61) 3344-5566") << QStringLiteral("(61) 33445566");
        // 13 digits in, 11 out: the two trailing digits are cut, so at most 9 follow the area
        // code.
        QTest::newRow("extra digits dropped") << QStringLiteral("6199988776655") << QStringLiteral("(61) 999887766");
        // Short input is not padded: the one digit fills the parentheses and nothing follows the
        // space.
        QTest::newRow("one digit") << QStringLiteral("6") << QStringLiteral("(6) ");
        QTest::newRow("empty") << QString() << QStringLiteral("() ");
    }
    void telefone()
    {
        QFETCH(QString, entrada);
        QFETCH(QString, impresso);
        QCOMPARE(funcaoFormatarTelefone(entrada), impresso);
    }

    void email_data()
    {
        QTest::addColumn<QString>("endereco");
        QTest::addColumn<bool>("aceito");
        // Taken together the rows require one @, a nonempty local part of ASCII letters, digits,
        // dot, underscore or hyphen, and a domain of at least five characters containing a dot
        // with more than one character after it.
        QTest::newRow("dotted local, long domain") << QStringLiteral("abc.de@abcd.ef.gh") << true;
        // b.cde is exactly five characters, the shortest domain accepted here.
        QTest::newRow("shortest domain") << QStringLiteral("a@b.cde") << true;
        QTest::newRow("usual") << QStringLiteral("joao_silva-2@loja.com.br") << true;
        QTest::newRow("one char after dot") << QStringLiteral("a@abcd.e") << false;
        QTest::newRow("empty local part") << QStringLiteral("@abcd.ef") << false;
        QTest::newRow("no dot in domain") << QStringLiteral("a@abcde") << false;
        // a.bc has four characters, one below the domain minimum.
        QTest::newRow("domain under five chars") << QStringLiteral("a@a.bc") << false;
        QTest::newRow("domain a.b") << QStringLiteral("abc@a.b") << false;
        QTest::newRow("no at") << QStringLiteral("abc.abcd.ef") << false;
        QTest::newRow("blank in local part") << QStringLiteral("ab c@abcd.ef") << false;
        QTest::newRow("accent in local part") << QStringLiteral("joão@abcd.ef") << false;
        QTest::newRow("plus") << QStringLiteral("a+b@abcd.ef") << false;
        // A second @ makes the address fail even though each part would pass alone.
        QTest::newRow("second at") << QStringLiteral("a@b@abcd.ef") << false;
        QTest::newRow("empty") << QString() << false;
    }
    void email()
    {
        QFETCH(QString, endereco);
        QFETCH(bool, aceito);
        QCOMPARE(funcaoVerificarEmail(endereco), aceito);
    }
};

QTEST_GUILESS_MAIN(TstRegrasCampos)
#include "tst_regrasCampos.moc"
