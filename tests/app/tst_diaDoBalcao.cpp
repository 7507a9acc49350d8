// A clerk's day at the counter from the keyboard alone, through the main window and the real
// windows it opens, with the tables checked after each step.
#include "app/gui/Despachante.h"
#include "app/gui/uInicial.h"
#include "base/Dinheiro.h"
#include "base/Programa.h"
#include "base/funcaoConfigINI.h"
#include "db/Conexao.h"
#include "db/funcaoConfig.h"
#include "db/funcaoQuery.h"
#include "finance/gui/uModuloCaixaControle.h"
#include "finance/gui/uModuloReceberCliente.h"
#include "platform/Ganchos.h"
#include "registries/gui/uModuloClientesPesquisa.h"
#include "store/gui/uDevolucao.h"
#include "store/gui/uLocacao.h"
#include "support/AmbienteTeste.h"
#include "support/CatalogoFilmes.h"
#include "support/JanelaTeste.h"
#include "support/PlataformaTeste.h"
#include "widgets/Aceleradores.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

namespace {
// Turns a literal amount into Dinheiro by dereferencing what doTexto returns, so it is only used
// with literals that parse.
Dinheiro R(const char* t) { return *Dinheiro::doTexto(QString::fromLatin1(t)); }
// Reads one query value as Dinheiro through doBanco, so sums are compared as exact amounts and not
// as floating point.
Dinheiro dinheiro(const char* sql, const QVariantList& p = {}) { return Dinheiro::doBanco(valorQuery(QString::fromLatin1(sql), p)); }
// Reads one query value as an int, for counts and status codes.
int contar(const char* sql, const QVariantList& p = {}) { return valorQuery(QString::fromLatin1(sql), p).toInt(); }

// Alt + the menu's letter, then the entry's letter, as read from the captions.
void peloMenu(TformInicial& principal, const char* nome)
{
    QAction* a = principal.acao(QString::fromLatin1(nome));
    QVERIFY2(a, nome);
    QMenu* menu = nullptr;
    for (QObject* o : a->associatedObjects())
        if ((menu = qobject_cast<QMenu*>(o)))
            break;
    QVERIFY2(menu, nome);
    const QChar letraMenu = letraAceleradora(menu->menuAction()->text());
    const QChar letraEntrada = letraAceleradora(a->text());
    QVERIFY2(!letraMenu.isNull() && !letraEntrada.isNull(), nome);
    QVERIFY(ativar(&principal));
    QTest::keyClick(&principal, Qt::Key(letraMenu.unicode()), Qt::AltModifier);
    QTRY_VERIFY2(menu->isVisible(), nome);
    QTest::keyClick(menu, Qt::Key(letraEntrada.unicode()));
}

// The client search, as the clerk picks: the name, Enter to search, F3 to take the row.
void escolherClientePeloTeclado(const QString& nome)
{
    quandoAbrir<TformModuloClientesPesquisa>([nome](TformModuloClientesPesquisa* j) {
        // A failed QVERIFY leaves the handler early; the guard then rejects the window so that the
        // caller is not left waiting on an open dialog.
        const auto garantia = qScopeGuard([j] { if (j->isVisible()) j->reject(); });
        QVERIFY(QTest::qWaitForWindowActive(j));
        QCOMPARE(nomeDoFoco(), QStringLiteral("TextoPesquisa"));
        digitar(nome);
        tecla(Qt::Key_Return);
        tecla(Qt::Key_F3);
    });
}

// Shows the main window and waits up to 60 seconds for inicializacaoTerminada, returning the flag
// carried by its first emission.
bool iniciar(TformInicial& janela)
{
    QSignalSpy fim(&janela, &TformInicial::inicializacaoTerminada);
    janela.resize(1280, 720);
    janela.show();
    return fim.wait(60000) && fim.first().first().toBool();
}
} // namespace

class TstDiaDoBalcao : public QObject {
    Q_OBJECT
private slots:
    // A clerk's day with the keyboard only, from the main window: open the till, rent two films
    // with the scanner taking part now, take back a late film with its fee, receive from the
    // client, close the till. The tables are checked after each step.
    void diaDoBalconistaSoComTeclas()
    {
        AmbienteTeste amb;
        PlataformaTeste& p = amb.plataforma;
        QVERIFY(amb.ok());
        // The first employee gets code 1, the same code the fazerLogin hook below sets.
        QCOMPARE(amb.inserirFuncionario(QStringLiteral("MESTRE")), 1);
        inserirGenero(QStringLiteral("ACAO"));
        // Two prices: 5 for MATRIX and DUNA, 3 for ALIEN.
        const int p5 = inserirPreco(QStringLiteral("LANCAMENTO"), 5.0);
        const int p3 = inserirPreco(QStringLiteral("CATALOGO"), 3.0);
        inserirFilme({1, QStringLiteral("MATRIX"), QStringLiteral("ACAO"), p5});
        inserirFilme({12, QStringLiteral("ALIEN"), QStringLiteral("ACAO"), p3});
        inserirFilme({3, QStringLiteral("DUNA"), QStringLiteral("ACAO"), p5});
        const int cliente = inserirCliente(QStringLiteral("ANA"));
        QVERIFY(funcaoExecutaQuery(QStringLiteral("UPDATE CLIENTES SET CLI_LIMITE = 500")));
        inserirLocacao(cliente, 3, 0, QDate::currentDate().addDays(-4)); // due two days ago
        // A late fee of 10 is set; step 3 shows it is applied as 10 % a day of the rental price.
        funcaoAtualizaConfig(QStringLiteral("10"), QStringLiteral("formLocacao_MULTA_ATRASO"));
        fecharConexoes();
        funcaoConfigINIGravar(QStringLiteral("Outras_Config"), QStringLiteral("ChecaSomConexao"), QStringLiteral("nao"),
            configLocal());
        // The hook replaces the login prompt and sets employee 1, MESTRE, as the one working the
        // counter.
        ganchos().fazerLogin = [] {
            programa().funcionarioCodigo = 1;
            programa().funcionarioNome = QStringLiteral("MESTRE");
            return true;
        };
        QString impresso;
        // Catches the printed closing text; the guard puts imprimirTextoSimples back when the slot
        // ends, even after a failure.
        TformModuloCaixaControle::imprimirTexto = [&impresso](QWidget*, const QString&, const QString& t) { impresso = t; };
        const auto restaurar = qScopeGuard([] { TformModuloCaixaControle::imprimirTexto = imprimirTextoSimples; });
        TformInicial principal;
        QVERIFY(iniciar(principal));

        // 1. The till opens with 100,00 in the drawer.
        quandoAbrir<TformModuloCaixaControle>([](TformModuloCaixaControle* j) {
            const auto garantia = qScopeGuard([j] { if (j->isVisible()) j->reject(); });
            QVERIFY(QTest::qWaitForWindowActive(j));
            QCOMPARE(nomeDoFoco(), QStringLiteral("edSaldoInicial"));
            digitar(QStringLiteral("100"));
            tecla(Qt::Key_Return);
            QCOMPARE(j->edStatusCaixa->text(), QStringLiteral("Caixa Aberto"));
            tecla(Qt::Key_Escape);
        });
        // The handler is registered before the menu opens the till window, so it runs when that
        // window appears.
        peloMenu(principal, "MenuControleCaixa");
        QTRY_VERIFY(programa().caixaAberto);
        // Keeps the code of the open till period so that step 5 checks that same row once it is
        // closed.
        const int periodo = contar("SELECT MAX(CAI_CODIGO) FROM CAIXA_CONTROLE WHERE CAI_STATUS = 0");

        // 2. F2: MATRIX and ALIEN by the scanner, 3,00 now and the rest on the client's account.
        escolherClientePeloTeclado(QStringLiteral("ANA"));
        bool alugou = false;
        quandoAbrir<TformLocacao>([&](TformLocacao* w) {
            const auto garantia = qScopeGuard([w] { if (w->isVisible()) w->QDialog::done(QDialog::Rejected); });
            QVERIFY(QTest::qWaitForWindowActive(w));
            QCOMPARE(nomeDoFoco(), QStringLiteral("ed_codigo_filme"));
            // The scanner codes 000001 and 000012 are read as films 1 and 12, each entered with
            // Return.
            for (const char* lido : {"000001", "000012"}) {
                digitar(QString::fromLatin1(lido));
                tecla(Qt::Key_Return);
            }
            QCOMPARE(w->ExibeDados->rowCount(), 2);
            tecla(Qt::Key_Tab);
            QCOMPARE(nomeDoFoco(), QStringLiteral("ed_data_locacao"));
            tecla(Qt::Key_Return);
            QCOMPARE(nomeDoFoco(), QStringLiteral("ed_data_devolucacao"));
            tecla(Qt::Key_Return);
            QCOMPARE(nomeDoFoco(), QStringLiteral("RadioRecebimento0"));
            // Two Downs and Space choose the third payment option, which moves focus to the amount
            // to receive now.
            tecla(Qt::Key_Down);
            tecla(Qt::Key_Down);
            tecla(Qt::Key_Space);
            QTRY_COMPARE(nomeDoFoco(), QStringLiteral("edReceberAgora"));
            // Ctrl+A selects the amount already shown, so typing 3 replaces it instead of adding
            // to it.
            tecla(Qt::Key_A, Qt::ControlModifier);
            digitar(QStringLiteral("3"));
            tecla(Qt::Key_F5);
            // confirmada reports whether F5 saved the rental; the message texts are shown if it
            // did not.
            alugou = w->confirmada();
        });
        QVERIFY(ativar(&principal));
        QTest::keyClick(&principal, Qt::Key_F2);
        QVERIFY2(alugou, qPrintable(p.textos().join(QLatin1Char('|'))));
        // Three open rentals: the two new films and DUNA from before.
        QCOMPARE(contar("SELECT COUNT(*) FROM LOCACOES WHERE LOC_STATUS = 0 AND LOC_CLIENTE = ?", {cliente}), 3);
        // 5 left on the account: MATRIX 5 plus ALIEN 3 is 8, minus the 3 paid now.
        QCOMPARE(dinheiro("SELECT SUM(REC_VR_TOTAL - REC_VR_RECEBIDO) FROM RECEBER WHERE REC_CLIENTE = ?", {cliente}), R("5"));
        QCOMPARE(dinheiro("SELECT SUM(CAIXA_ENTRADA) FROM CAIXA"), R("3"));

        // 3. F3: DUNA comes back two days late (10 % a day of 5,00); 2,00 of the debt is paid
        // with the fee.
        p.limpar();
        escolherClientePeloTeclado(QStringLiteral("ANA"));
        bool devolveu = false;
        quandoAbrir<TformDevolucao>([&](TformDevolucao* w) {
            const auto garantia = qScopeGuard([w] { if (w->isVisible()) w->QDialog::done(QDialog::Rejected); });
            QVERIFY(QTest::qWaitForWindowActive(w));
            QTRY_COMPARE(nomeDoFoco(), QStringLiteral("ed_codigo_filme"));
            digitar(QStringLiteral("000003"));
            tecla(Qt::Key_Return);
            QCOMPARE(w->DBGrid1->rowCount(), 1);
            // Fee of 1,00: 10 % of 5,00 is 0,50 a day, over two days late.
            QCOMPARE(w->edJurosReceber->text(), QStringLiteral("1,00"));
            tecla(Qt::Key_Tab);
            QCOMPARE(nomeDoFoco(), QStringLiteral("edReceberAgora"));
            tecla(Qt::Key_A, Qt::ControlModifier);
            digitar(QStringLiteral("2"));
            tecla(Qt::Key_F5);
            devolveu = w->confirmada();
        });
        QVERIFY(ativar(&principal));
        QTest::keyClick(&principal, Qt::Key_F3);
        QVERIFY2(devolveu, qPrintable(p.textos().join(QLatin1Char('|'))));
        // The returned rental's status is -1.
        QCOMPARE(contar("SELECT LOC_STATUS FROM LOCACOES WHERE LOC_FILME = 3"), -1);
        // The fee reaches the till in CAIXA_RJUROS.
        QCOMPARE(dinheiro("SELECT CAIXA_RJUROS FROM CAIXA WHERE CAIXA_RJUROS > 0"), R("1"));
        // The debt falls from 5 to 3, because 2 was paid together with the fee.
        QCOMPARE(dinheiro("SELECT SUM(REC_VR_TOTAL - REC_VR_RECEBIDO) FROM RECEBER WHERE REC_CLIENTE = ?", {cliente}), R("3"));

        // 4. The rest of the debt from "Contas a Receber por Cliente...": Enter walks the form.
        p.limpar();
        escolherClientePeloTeclado(QStringLiteral("ANA"));
        quandoAbrir<TformModuloReceberCliente>([&](TformModuloReceberCliente* w) {
            const auto garantia = qScopeGuard([w] { if (w->isVisible()) w->QDialog::done(QDialog::Rejected); });
            QVERIFY(QTest::qWaitForWindowActive(w));
            QTRY_COMPARE(nomeDoFoco(), QStringLiteral("edReceberAgora"));
            tecla(Qt::Key_A, Qt::ControlModifier);
            digitar(QStringLiteral("3"));
            tecla(Qt::Key_Return);                 // to the interest
            tecla(Qt::Key_Return);                 // to the payment form
            tecla(Qt::Key_Return);                 // DINHEIRO, to the account
            digitar(QStringLiteral("FILMES LOCADOS"));
            tecla(Qt::Key_Return);                 // to the document
            tecla(Qt::Key_Return);                 // "*", to the description
            tecla(Qt::Key_Return);                 // to "Receber"
            QCOMPARE(nomeDoFoco(), QStringLiteral("bntReceber"));
            // The queued yes answers the confirmation prompt that the Space on bntReceber raises.
            p.respostas.enqueue(true);             // "Confirmar Recebimento de: R$ 3,00..."
            tecla(Qt::Key_Space);
            QVERIFY2(p.contem(QStringLiteral("Operação concluída com sucesso!")), qPrintable(p.textos().join(QLatin1Char('|'))));
            tecla(Qt::Key_Escape);
        });
        peloMenu(principal, "ContasaReceberporCliente");
        // After paying 3 the client owes nothing; QTRY waits for the window to finish.
        QTRY_COMPARE(dinheiro("SELECT SUM(REC_VR_TOTAL - REC_VR_RECEBIDO) FROM RECEBER WHERE REC_CLIENTE = ?", {cliente}), R("0"));

        // 5. The till closes on 106,00 counted (100 + 3 + 2 + 1 fee + 3 = 109 expected: FALTA 3,00).
        p.limpar();
        quandoAbrir<TformModuloCaixaControle>([&](TformModuloCaixaControle* j) {
            const auto garantia = qScopeGuard([j] { if (j->isVisible()) j->reject(); });
            QVERIFY(QTest::qWaitForWindowActive(j));
            // Tabs at most 30 times, so a changed focus order fails at the next line instead of
            // looping forever.
            for (int i = 0; i < 30 && nomeDoFoco() != QStringLiteral("edContado"); ++i)
                tecla(Qt::Key_Tab);
            QCOMPARE(nomeDoFoco(), QStringLiteral("edContado"));
            digitar(QStringLiteral("106"));
            // The queued yes answers the closing summary that F4 shows.
            p.respostas.enqueue(true); // the closing summary
            tecla(Qt::Key_F4);
            QCOMPARE(j->edStatusCaixa->text(), QStringLiteral("Caixa Fechado"));
            tecla(Qt::Key_Escape);
        });
        peloMenu(principal, "MenuControleCaixa");
        QTRY_VERIFY(!programa().caixaAberto);
        QCOMPARE(contar("SELECT CAI_STATUS FROM CAIXA_CONTROLE WHERE CAI_CODIGO = ?", {periodo}), 1);
        // The expected balance is 109 and the counted one is 106, so the printed text must report
        // a shortfall.
        QCOMPARE(dinheiro("SELECT CAI_SALDOFINAL FROM CAIXA_CONTROLE WHERE CAI_CODIGO = ?", {periodo}), R("109"));
        QCOMPARE(dinheiro("SELECT CAI_SALDOCONTADO FROM CAIXA_CONTROLE WHERE CAI_CODIGO = ?", {periodo}), R("106"));
        QVERIFY(impresso.contains(QStringLiteral("FALTA")));
    }
};

QTEST_MAIN(TstDiaDoBalcao)
#include "tst_diaDoBalcao.moc"
