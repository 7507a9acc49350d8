// Overdue rentals by client with days late and fee so far, the reminder text and the WhatsApp
// address built from the client's mobile.
#include "base/Dinheiro.h"
#include "db/funcaoQuery.h"
#include "db/funcaoConfig.h"
#include "store/LocacoesAtraso.h"
#include "security/funcaoSenha.h"
#include "security/funcaoVerificarPermissao.h"
#include "store/gui/uLocacoesAtraso.h"
#include "store/gui/uMensagemLembrete.h"
#include "support/AmbienteTeste.h"
#include "support/CatalogoFilmes.h"
#include "support/JanelaTeste.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

class TstLocacoesAtraso : public QObject {
    Q_OBJECT
private slots:
    void lateClientsWithDaysAndFee()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        QVERIFY(inserirGenero(QStringLiteral("ACAO")));
        // inserirPreco returns the price code the films point to; 5.0 is the price the late fee
        // below is computed from.
        const int preco = inserirPreco(QStringLiteral("LANCAMENTO"), 5.0);
        QVERIFY(inserirFilme({1, QStringLiteral("MATRIX"), QStringLiteral("ACAO"), preco, 10}));
        QVERIFY(inserirFilme({2, QStringLiteral("ALIEN"), QStringLiteral("ACAO"), preco, 10}));
        const int ana = inserirCliente(QStringLiteral("ANA"));
        const int beto = inserirCliente(QStringLiteral("BETO"));
        // Only ANA gets a mobile, the number enderecoWhatsApp turns into the wa.me address at the
        // end.
        QVERIFY(funcaoExecutaQuery(QStringLiteral("UPDATE CLIENTES SET CLI_CELULAR = '61999998888' WHERE CLI_CODIGO = ?"), {ana}));
        const QDate hoje(2026, 3, 20);
        // Due two days after the rental date: ANA's are 5 and 2 days late, BETO's is due today,
        // and a returned one does not count.
        QVERIFY(inserirLocacao(ana, 2, 0, hoje.addDays(-4)));
        // Rented on 13/03 and due on 15/03, this MATRIX rental is the one due earliest, and it
        // sets ANA's 5 days late and her due date.
        QVERIFY(inserirLocacao(ana, 1, 0, hoje.addDays(-7)));
        QVERIFY(inserirLocacao(ana, 1, -1, hoje.addDays(-30)));
        // Due exactly today, so BETO is not late and gets no entry in the list.
        QVERIFY(inserirLocacao(beto, 1, 0, hoje.addDays(-2)));

        QString erro;
        // The 10 is the fee percent charged per day late on the film price; a failure makes the
        // result false and explains why in erro.
        const auto lista = locacoesEmAtraso(hoje, Dinheiro::deReais(10), &erro);
        QVERIFY2(lista, qPrintable(erro));
        QCOMPARE(lista->size(), 1);
        const ClienteEmAtraso& c = lista->first();
        QCOMPARE(c.nome, QStringLiteral("ANA"));
        // diasAtraso takes the worst rental rather than a sum, and vencimento takes the earliest
        // due date.
        QCOMPARE(c.diasAtraso, 5);
        QCOMPARE(c.vencimento, hoje.addDays(-5));
        QCOMPARE(c.locacoes.size(), 2);
        // MATRIX comes first, as the rental due earliest.
        QCOMPARE(c.locacoes.first().titulo, QStringLiteral("MATRIX"));
        QCOMPARE(c.multa.texto(), QStringLiteral("3,50")); // 5,00 x 10 % x (5 + 2) days

        // textoPadraoLembrete gives the program's template; textoLembrete fills it with the name,
        // the titles joined by "e", the due date as dd/MM/yyyy, the days and the fee.
        const QString texto = textoLembrete(textoPadraoLembrete(), c);
        QCOMPARE(texto, QStringLiteral("Olá, ANA! Lembramos que MATRIX e ALIEN deveria(m) ter sido devolvido(s) em "
                                       "15/03/2026 (5 dia(s) de atraso). Multa até hoje: R$ 3,50. Obrigado!"));
        // The address puts 55 before the area code and percent-encodes the text as UTF-8, so "á"
        // becomes %C3%A1 and ", " becomes %2C%20.
        QVERIFY(enderecoWhatsApp(c.celular, texto).startsWith(QStringLiteral("https://wa.me/5561999998888?text=Ol%C3%A1%2C%20ANA")));
    }

    // The window: the store's own text, WhatsApp through the platform, the copy, and a client
    // without an area code told instead of a broken address.
    void windowSendsTheStoresReminder()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        QVERIFY(inserirGenero(QStringLiteral("ACAO")));
        QVERIFY(inserirFilme({1, QStringLiteral("MATRIX"), QStringLiteral("ACAO"), inserirPreco(QStringLiteral("L"), 4.0), 10}));
        const int ana = inserirCliente(QStringLiteral("ANA"));
        const int beto = inserirCliente(QStringLiteral("BETO"));
        QVERIFY(funcaoExecutaQuery(QStringLiteral("UPDATE CLIENTES SET CLI_CELULAR = '11988887777' WHERE CLI_CODIGO = ?"), {ana}));
        QVERIFY(funcaoExecutaQuery(QStringLiteral("UPDATE CLIENTES SET CLI_CELULAR = '88887777' WHERE CLI_CODIGO = ?"), {beto}));
        // Rented five days ago with a two-day term, ANA is 3 days late; BETO, rented three days
        // ago, is 1 day late.
        QVERIFY(inserirLocacao(ana, 1, 0, QDate::currentDate().addDays(-5)));
        QVERIFY(inserirLocacao(beto, 1, 0, QDate::currentDate().addDays(-3)));
        // Saved under this config key, the store's template replaces the program's default in the
        // window's reminder.
        QVERIFY(funcaoAtualizaConfig(QStringLiteral("{nome}: devolva {filmes}"), QStringLiteral("formLocacoesAtraso_MENSAGEM")));
        // Two clients queue for MATRIX: the list says so beside the title.
        for (int i = 0; i < 2; ++i)
            QVERIFY(funcaoExecutaQuery(QStringLiteral("INSERT INTO RESERVAS (RES_CLIENTE, RES_FILME, RES_DATA, RES_STATUS) "
                                                      "VALUES (?, 1, CURRENT_TIMESTAMP, 0)"),
                {inserirCliente(QStringLiteral("FILA %1").arg(i))}));

        TformLocacoesAtraso j;
        j.show();
        QCOMPARE(j.grade->rowCount(), 2);
        // Column 3 adds to each title its count of waiting reservations (status 0), here the two
        // inserted above.
        QCOMPARE(j.grade->item(0, 3)->text(), QStringLiteral("MATRIX (2 na fila)"));
        QCOMPARE(j.grade->item(0, 0)->text(), QStringLiteral("ANA")); // most days late first
        QCOMPARE(j.grade->item(0, 5)->text(), QStringLiteral("3"));
        // The grid prints the area code in parentheses before the rest of the mobile.
        QCOMPARE(j.grade->item(0, 2)->text(), QStringLiteral("(11) 988887777")); // as the records print phones
        QCOMPARE(j.lembrete(), QStringLiteral("ANA: devolva MATRIX"));
        capturarSePedido(&j, "locacoes_atraso");
        // amb.plataforma records each address opened, so the test can read the WhatsApp link back.
        j.btnWhatsApp->click();
        QCOMPARE(amb.plataforma.enderecos, QStringList{QStringLiteral("https://wa.me/5511988887777?text=ANA%3A%20devolva%20MATRIX")});
        j.btnCopiar->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("ANA: devolva MATRIX"));
        // BETO's 88887777 has no area code, so the click opens nothing (the list stays at one) and
        // shows a message with "sem DDD" instead.
        j.grade->selectRow(1);
        j.btnWhatsApp->click();
        QCOMPARE(amb.plataforma.enderecos.size(), 1);
        QVERIFY(amb.plataforma.contem(QStringLiteral("sem DDD")));
    }

    // The store writes its own text in the window, seeing what the selected client would get; only
    // who may change the settings can; "Texto Padrão" goes back to the program's text.
    void storeWritesItsReminder()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        // The first employee gets code 1, the one logged in below as MESTRE, who may change the
        // settings.
        QCOMPARE(amb.inserirFuncionario(QStringLiteral("MESTRE")), 1);
        const int caixa = amb.inserirFuncionario(QStringLiteral("CAIXA"));
        QVERIFY(inserirGenero(QStringLiteral("ACAO")));
        QVERIFY(inserirFilme({1, QStringLiteral("MATRIX"), QStringLiteral("ACAO"), inserirPreco(QStringLiteral("L"), 4.0), 10}));
        QVERIFY(inserirLocacao(inserirCliente(QStringLiteral("ANA")), 1, 0, QDate::currentDate().addDays(-5)));
        TformLocacoesAtraso j;
        j.show();
        const QString padrao = j.lembrete();
        QVERIFY(padrao.startsWith(QStringLiteral("Olá, ANA!")));

        amb.logar(caixa, QStringLiteral("CAIXA"));
        // CAIXA lacks the permission, so the only message the click leaves is the no-permission
        // text.
        j.btnMensagem->click();
        QCOMPARE(amb.plataforma.textos(), QStringList{textoSemPermissao()});

        amb.logar(1, QStringLiteral("MESTRE"));
        bool viu = false;
        // quandoAbrir registers a handler run on the next TformMensagemLembrete that opens, so the
        // dialog is driven from inside; viu proves the handler ran.
        quandoAbrir<TformMensagemLembrete>([&](TformMensagemLembrete* m) {
            viu = true;
            QCOMPARE(m->edMensagem->toPlainText(), textoPadraoLembrete());
            m->edMensagem->setPlainText(QStringLiteral("Oi {nome}, {filmes} com {dias} dia(s) de atraso."));
            // The preview fills the template for the selected client as it is typed: ANA's rental,
            // five days old with a two-day term, gives 3 days.
            QCOMPARE(m->lbExemplo->text(), QStringLiteral("Oi ANA, MATRIX com 3 dia(s) de atraso."));
            capturarSePedido(m, "lembrete_texto");
            m->btnSalvar->click();
        });
        j.btnMensagem->click();
        QVERIFY(viu);
        QCOMPARE(j.lembrete(), QStringLiteral("Oi ANA, MATRIX com 3 dia(s) de atraso."));

        quandoAbrir<TformMensagemLembrete>([&](TformMensagemLembrete* m) {
            // Texto Padrão restores the default; saving then clears the config key, as checked
            // below, instead of storing the default text.
            m->btnPadrao->click();
            m->btnSalvar->click();
        });
        j.btnMensagem->click();
        QCOMPARE(j.lembrete(), padrao);
        QCOMPARE(funcaoPegaConfig(QStringLiteral("formLocacoesAtraso_MENSAGEM")), QString());
    }

    // Each row pairs a typed mobile with its expected address; a null string means no address is
    // built.
    void whatsAppAddress_data()
    {
        QTest::addColumn<QString>("celular");
        QTest::addColumn<QString>("endereco");
        const QString ok = QStringLiteral("https://wa.me/5561999998888?text=oi");
        QTest::newRow("digits") << QStringLiteral("61999998888") << ok;
        // Parentheses, spaces and hyphens are stripped, leaving only digits.
        QTest::newRow("typed with marks") << QStringLiteral("(61) 99999-8888") << ok;
        QTest::newRow("country code") << QStringLiteral("+55 61 99999-8888") << ok;
        // A leading long-distance zero is dropped before the country code is added.
        QTest::newRow("long-distance zero") << QStringLiteral("061999998888") << ok;
        // A 10-digit landline is accepted as well.
        QTest::newRow("landline") << QStringLiteral("6133334444") << QStringLiteral("https://wa.me/556133334444?text=oi");
        // An 11-digit number starting with 55 is read as area code 55, not as a country code, so
        // 55 is still put in front.
        QTest::newRow("area code 55") << QStringLiteral("55999991234") << QStringLiteral("https://wa.me/5555999991234?text=oi");
        // Nine digits carry no area code, so no address is built.
        QTest::newRow("no area code") << QStringLiteral("99999-8888") << QString();
        QTest::newRow("empty") << QString() << QString();
    }

    void whatsAppAddress()
    {
        QFETCH(QString, celular);
        QFETCH(QString, endereco);
        QCOMPARE(enderecoWhatsApp(celular, QStringLiteral("oi")), endereco);
    }
};

// QTEST_MAIN builds the QApplication that the widgets and the clipboard need and runs each private
// slot; the .moc include supplies the Q_OBJECT code for a class declared in a .cpp.
QTEST_MAIN(TstLocacoesAtraso)
#include "tst_locacoesAtraso.moc"
