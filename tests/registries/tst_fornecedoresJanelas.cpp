// The supplier windows driven from the keyboard: register a supplier with a CNPJ, refuse a name of
// blanks, find it by its document and pick it (F3 and a double click); Esc picks nothing.
#include "db/Dataset.h"
#include "db/TformBanco.h"
#include "db/funcaoQuery.h"
#include "registries/gui/AbrirFornecedores.h"
#include "registries/gui/uModuloFornecedoresCadastro.h"
#include "registries/gui/uModuloFornecedoresPesquisa.h"
#include "support/AmbienteTeste.h"
#include "support/JanelaTeste.h"
#include "support/PlataformaTeste.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

// Drives the real windows through simulated keys and mouse events, with the handlers registered by
// quandoAbrir running when a dialog opens.
class TstFornecedoresJanelas : public QObject {
    Q_OBJECT
private slots:
    void cadastrarPesquisarEEscolher()
    {
        AmbienteTeste b;
        QVERIFY(b.ok());
        // Creates the shared holders (such as formBanco) and logs in as employee 1, which the
        // windows need before they can open.
        b.criarHolders();
        b.logar(1, QStringLiteral("MESTRE"));
        PlataformaTeste& p = b.plataforma;
        // This is the shared dataset that the search fills and that a pick leaves positioned on
        // the chosen row.
        Dataset* fornecedores = formBanco()->qFornecedores;

        TformModuloFornecedoresPesquisa j;
        QVERIFY(ativar(&j));
        QCOMPARE(j.windowTitle(), QStringLiteral(".:: Fornecedores - Pesquisa ::."));
        QCOMPARE(j.ComboCampo->currentText(), QStringLiteral("RAZÃO SOCIAL/NOME"));
        QCOMPARE(j.ComboOrdenar->currentText(), QStringLiteral("CÓDIGO")); // never left to the server's order

        bool conferido = false;
        // The handler runs when F2 opens the record dialog. conferido proves it ran, because the
        // test would otherwise pass without checking anything.
        quandoAbrir<TformModuloFornecedoresCadastro>([&](TformModuloFornecedoresCadastro* c) {
            QCOMPARE(c->windowTitle(), QStringLiteral(".:: Cadastro de Fornecedores ::."));
            QVERIFY(c->bntSalvarNovo->isVisible());
            QCOMPARE(nomeDoFoco(), QStringLiteral("ed_nome"));
            // The name is typed in lower case. On Return, the nickname field is filled from it as
            // "PADARIA PAO DOURADO", upper case and without "LTDA-ME.".
            digitar(QStringLiteral("padaria pao dourado ltda-me."));
            tecla(Qt::Key_Return);
            QCOMPARE(nomeDoFoco(), QStringLiteral("ed_fantasia"));
            QCOMPARE(c->ed_fantasia->text(), QStringLiteral("PADARIA PAO DOURADO"));
            tecla(Qt::Key_Return);
            QCOMPARE(nomeDoFoco(), QStringLiteral("ed_doc_fin"));
            // The 14 bare digits are shown as a formatted CNPJ on Return, and the label then reads
            // CNPJ.
            digitar(QStringLiteral("11222333000181"));
            tecla(Qt::Key_Return);
            QCOMPARE(c->ed_doc_fin->text(), QStringLiteral("11.222.333/0001-81"));
            QCOMPARE(c->Label1->text(), QStringLiteral("CNPJ"));
            capturarSePedido(c, "fornecedoresCadastro");
            // F5 saves. The checks after F2 returns read what was stored.
            tecla(Qt::Key_F5);
            conferido = true;
        });
        tecla(Qt::Key_F2);
        QVERIFY(conferido);
        // Exactly one notification is expected. If not, every text is joined into the failure
        // message.
        QVERIFY2(p.notificacoes.size() == 1, qPrintable(p.textos().join(QLatin1Char('|'))));
        // The document is stored as bare digits even though it was shown formatted.
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT FOR_DOC_FIN FROM FORNECEDORES")), QStringLiteral("11222333000181"));
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT FOR_APELIDO FROM FORNECEDORES")), QStringLiteral("PADARIA PAO DOURADO"));
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT FOR_STATUS FROM FORNECEDORES")), QStringLiteral("1"));

        // A name of blanks is missing; Esc then leaves nothing behind.
        QVERIFY(ativar(&j));
        conferido = false;
        quandoAbrir<TformModuloFornecedoresCadastro>([&](TformModuloFornecedoresCadastro* c) {
            // Blanks count as no name: the save is refused with a message and the dialog stays
            // open until Esc.
            digitar(QStringLiteral("   "));
            tecla(Qt::Key_F5);
            QVERIFY(p.contem(QStringLiteral("Informe ao menos o campo \"Razão Social / Nome\".")));
            QVERIFY(c->isVisible());
            QVERIFY(ativar(c));
            tecla(Qt::Key_Escape);
            conferido = true;
        });
        tecla(Qt::Key_F2);
        QVERIFY(conferido);
        // The refused attempt and Esc leave only the first supplier.
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT COUNT(*) FROM FORNECEDORES")), QStringLiteral("1"));

        QVERIFY(ativar(&j));
        j.ComboCampo->setCurrentIndex(j.ComboCampo->findText(QStringLiteral("CNPJ/CPF")));
        j.TextoPesquisa->setFocus();
        // The CNPJ field's key filter drops the letters "ABC", leaving only the digits.
        digitar(QStringLiteral("ABC11222333000181"));
        QCOMPARE(j.TextoPesquisa->text(), QStringLiteral("11222333000181")); // letters have no effect
        tecla(Qt::Key_Return);
        QCOMPARE(fornecedores->quantidade(), 1);
        j.ComboCampo->setCurrentIndex(j.ComboCampo->findText(QStringLiteral("CÓDIGO")));
        // An 11-digit code finds nothing, and the search reports it as a notification.
        j.TextoPesquisa->setText(QStringLiteral("99999999999"));
        tecla(Qt::Key_Return);
        QVERIFY(p.contem(QStringLiteral("Nenhum resultado foi encontrado. Reveja os critérios da sua busca!")));
        capturarSePedido(&j, "fornecedoresPesquisa");
        // Esc closes the search window itself.
        tecla(Qt::Key_Escape);
        QVERIFY(!j.isVisible());

        // Picking, as payables and the cash book do: a name search, then F3 ...
        quandoAbrir<TformModuloFornecedoresPesquisa>([](TformModuloFornecedoresPesquisa* s) {
            // escolherFornecedor opens the search in mode 1. Return runs the name search and F3
            // picks the current row.
            QCOMPARE(s->ModoPesquisa, 1);
            digitar(QStringLiteral("dourado"));
            tecla(Qt::Key_Return);
            tecla(Qt::Key_F3);
        });
        // A pick returns true and leaves the shared dataset on the chosen supplier.
        QVERIFY(escolherFornecedor(nullptr));
        QCOMPARE(fornecedores->texto(QStringLiteral("FOR_NOME")), QStringLiteral("PADARIA PAO DOURADO LTDA-ME."));
        // ... or a double click on the row.
        quandoAbrir<TformModuloFornecedoresPesquisa>([](TformModuloFornecedoresPesquisa* s) {
            // Targets the cell in column 1 of row 0. A single click selects it before the double
            // click picks it.
            const QRect r = s->ExibeDados->visualRect(s->ExibeDados->model()->index(0, 1));
            QTest::mouseClick(s->ExibeDados->viewport(), Qt::LeftButton, {}, r.center());
            QTest::mouseDClick(s->ExibeDados->viewport(), Qt::LeftButton, {}, r.center());
            if (s->isVisible())
                s->reject(); // no pick: the case fails below instead of waiting
        });
        // The double click must have picked the row. If the window was still open, reject() above
        // made this call return false.
        QVERIFY(escolherFornecedor(nullptr));
        // Esc picks nothing.
        quandoAbrir<TformModuloFornecedoresPesquisa>([](TformModuloFornecedoresPesquisa*) { tecla(Qt::Key_Escape); });
        // Esc closes the search without a pick, so false is returned.
        QVERIFY(!escolherFornecedor(nullptr));
    }
};

// Generates main() for TstFornecedoresJanelas.
QTEST_MAIN(TstFornecedoresJanelas)
#include "tst_fornecedoresJanelas.moc"
