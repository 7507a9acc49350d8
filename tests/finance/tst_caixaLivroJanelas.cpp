// The till's windows driven from the keyboard: open the register, add an entry, close it with the
// summary and the counted cash; the cash book list; the change calculator.
#include "base/Programa.h"
#include "db/Dataset.h"
#include "db/TformBanco.h"
#include "db/Transacao.h"
#include "db/funcaoQuery.h"
#include "finance/CaixaControle.h"
#include "finance/CaixaLivro.h"
#include "finance/funcaoCaixaSaldo.h"
#include "finance/gui/CaixaGui.h"
#include "finance/gui/uModuloCaixaControle.h"
#include "finance/gui/uModuloCaixaControleHistorico.h"
#include "finance/gui/uModuloCaixaEditar.h"
#include "finance/gui/uModuloCaixaLivro.h"
#include "finance/gui/uModuloCalcularTroco.h"
#include "platform/Ganchos.h"
#include "support/AmbienteTeste.h"
#include "support/JanelaTeste.h"
#include "support/PlataformaTeste.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QGuiApplication>
#include <QLabel>
#include <QScopeGuard>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {
// Dereferences the result of Dinheiro::doTexto without checking it, so this helper is only for
// literal amounts known to parse, such as "200" or "245".
Dinheiro R(const char* t) { return *Dinheiro::doTexto(QString::fromLatin1(t)); }
// Reads one value from a query with positional parameters; the SQL is taken as Latin-1, so it must
// stay plain ASCII.
QVariant valor(const char* sql, const QVariantList& p = {}) { return valorQuery(QString::fromLatin1(sql), p); }
} // namespace

// Each slot builds its own AmbienteTeste and logs in before touching a window, because the windows
// read the logged-in employee and the open period from the program state when they start.
class TstCaixaLivroJanelas : public QObject {
    Q_OBJECT
private slots:
    // Worked case: open with 200, add an entry of 50 (balance 250), then count 245, so the close
    // must report 5 missing.
    void abrirLancarEFecharPeloTeclado()
    {
        // The order matters: check the environment, insert the employee (who must get code 1),
        // create the holders, then log in as that code.
        AmbienteTeste b;
        PlataformaTeste& p = b.plataforma;
        QVERIFY(b.ok());
        QCOMPARE(b.inserirFuncionario(QStringLiteral("MESTRE")), 1);
        b.criarHolders();
        b.logar(1, QStringLiteral("MESTRE"));
        QString impresso;
        // Replaces the static print hook so closing prints into a string instead of a printer; it
        // also checks that closing prints under the "caixafechamento" origin. The plain printer is
        // put back at the end of the slot.
        TformModuloCaixaControle::imprimirTexto = [&impresso](QWidget*, const QString& origem, const QString& texto) {
            QCOMPARE(origem, QStringLiteral("caixafechamento"));
            impresso = texto;
        };

        TformModuloCaixaControle janela;
        QVERIFY(ativar(&janela));
        // A fresh database has no period, so the window starts closed with focus in the
        // opening-balance box.
        QCOMPARE(janela.edStatusCaixa->text(), QStringLiteral("Caixa Fechado"));
        QCOMPARE(nomeDoFoco(), QStringLiteral("edSaldoInicial"));
        // F2 is "Adicionar" in every state: with the register closed it refuses.
        tecla(Qt::Key_F2);
        // With the register closed, F2 only shows the closed-register text and writes no CAIXA
        // row.
        QVERIFY(p.contem(textoCaixaFechado()));
        QCOMPARE(valor("SELECT COUNT(*) FROM CAIXA").toInt(), 0);
        janela.edSaldoInicial->setFocus();
        digitar(QStringLiteral("200"));
        // Enter in the opening-balance box opens the period; on failure the assertion prints every
        // platform text to show why.
        tecla(Qt::Key_Return);
        QVERIFY2(janela.edStatusCaixa->text() == QStringLiteral("Caixa Aberto"), qPrintable(p.textos().join(QLatin1Char('|'))));
        // Status 0 marks an open period (it becomes 1 after closing), so the highest open code is
        // the one just created.
        const int periodo = valor("SELECT MAX(CAI_CODIGO) FROM CAIXA_CONTROLE WHERE CAI_STATUS = 0").toInt();
        QVERIFY(periodo > 0);
        // A new period's final balance starts equal to its opening balance, 200.
        QCOMPARE(Dinheiro::doBanco(valor("SELECT CAI_SALDOFINAL FROM CAIXA_CONTROLE WHERE CAI_CODIGO = ?", {periodo})), R("200"));
        QVERIFY(p.notificacoes.join(QLatin1Char('|')).contains(QStringLiteral("CAIXA ABERTO COM SUCESSO")));

        // F2: the editor, filled from the keyboard (Enter moves on, F4 confirms).
        bool editorViu = false;
        // Registered before F2 because F2 opens the editor and this handler has to drive it while
        // it is open.
        quandoAbrir<TformModuloCaixaEditar>([&editorViu, &p](TformModuloCaixaEditar* ed) {
            editorViu = true;
            // If any check inside fails, the handler returns early and this guard rejects the
            // still-visible editor, so F2 returns instead of waiting on an open dialog.
            const auto garantia = qScopeGuard([ed] { if (ed->isVisible()) ed->reject(); });
            QCOMPARE(nomeDoFoco(), QStringLiteral("ed_conta"));
            // The editor shows the period's current balance, 200,00, before anything is typed.
            QCOMPARE(ed->ed_saldo_caixa->text(), QStringLiteral("200,00"));
            digitar(QStringLiteral("VENDA BALCAO"));
            tecla(Qt::Key_Return);
            // The document carries an apostrophe; it must be stored unchanged (checked after the
            // editor closes), so the quote must reach the database as data.
            digitar(QStringLiteral("NF'1"));
            tecla(Qt::Key_Return);
            // Enter on the empty cost box leaves it at zero and moves on to the cash-in box.
            tecla(Qt::Key_Return); // cost stays 0
            QCOMPARE(nomeDoFoco(), QStringLiteral("ed_entrada"));
            // Ctrl+A selects whatever the box already holds, so typing 50 replaces it instead of
            // appending.
            tecla(Qt::Key_A, Qt::ControlModifier);
            digitar(QStringLiteral("50"));
            // The live balance is 200 opening + 50 in = 250,00, updated while typing.
            QCOMPARE(ed->ed_saldo_caixa->text(), QStringLiteral("250,00")); // the live balance
            ed->ed_obs->setFocus();
            digitar(QStringLiteral("venda no balcao"));
            // A payment form past its column, then an emoji: each refused by name, nothing written.
            const QString forma = ed->ed_pagamento->currentText();
            // 31 characters against a 30-character column: F4 must refuse, name the field with
            // both counts, and put focus on it.
            ed->ed_pagamento->setCurrentText(QString(31, QLatin1Char('P')));
            tecla(Qt::Key_F4);
            QCOMPARE(p.mensagens.last().texto, QStringLiteral("O campo \"Forma de Pagamento\" aceita no máximo 30 caracteres (tem 31)."));
            QCOMPARE(nomeDoFoco(), QStringLiteral("ed_pagamento"));
            ed->ed_pagamento->setCurrentText(forma);
            // An emoji cannot be stored, so F4 refuses naming the field and the character, and
            // leaves focus in the observation box.
            ed->ed_obs->setPlainText(QStringLiteral("venda no balcao 😀"));
            ed->ed_obs->setFocus();
            tecla(Qt::Key_F4);
            QVERIFY(p.mensagens.last().texto.startsWith(
                QStringLiteral("O campo \"Observações/Descrição/Motivo\" tem caracteres que não podem ser gravados: 😀")));
            QCOMPARE(nomeDoFoco(), QStringLiteral("ed_obs"));
            // Neither refusal may have written anything.
            QCOMPARE(valor("SELECT COUNT(*) FROM CAIXA").toInt(), 0);
            ed->ed_obs->setPlainText(QStringLiteral("venda no balcao"));
            // With both fields valid again, F4 saves the entry and closes the editor.
            tecla(Qt::Key_F4);
        });
        tecla(Qt::Key_F2);
        QVERIFY(editorViu);
        QVERIFY2(janela.lancamentos()->quantidade() == 1, qPrintable(p.textos().join(QLatin1Char('|'))));
        QCOMPARE(valor("SELECT CAIXA_DOCUMENTO FROM CAIXA").toString(), QStringLiteral("NF'1"));
        // CAIXA_VATUAL holds the running balance after the entry: 200 + 50 = 250.
        QCOMPARE(Dinheiro::doBanco(valor("SELECT CAIXA_VATUAL FROM CAIXA")), R("250"));

        // The clerk counts 245,00 in the drawer and closes with F4.
        QVERIFY(ativar(&janela));
        janela.edContado->setFocus();
        digitar(QStringLiteral("245"));
        // Queues a "yes" for the confirmation question that F4 asks before closing.
        p.respostas.enqueue(true);
        tecla(Qt::Key_F4);
        // The question lists 50 in cash; the expected 250 against the 245 counted gives "FALTA: R$
        // 5,00".
        const QString pergunta = p.mensagens.last().texto;
        QVERIFY(pergunta.startsWith(QStringLiteral("*** CONFIRMAÇÃO DE FECHAMENTO DE CAIXA ***")));
        QVERIFY(pergunta.contains(QStringLiteral("(+) DINHEIRO = R$ 50,00")));
        QVERIFY(pergunta.contains(QStringLiteral("FALTA: R$ 5,00")));
        // After the confirmed close the status is 1 and the counted 245 is stored.
        QCOMPARE(valor("SELECT CAI_STATUS FROM CAIXA_CONTROLE WHERE CAI_CODIGO = ?", {periodo}).toInt(), 1);
        QCOMPARE(Dinheiro::doBanco(valor("SELECT CAI_SALDOCONTADO FROM CAIXA_CONTROLE WHERE CAI_CODIGO = ?", {periodo})), R("245"));
        QVERIFY(impresso.startsWith(QStringLiteral("*** FECHAMENTO DE CAIXA ***")));
        // The printed close shows the expected cash, 250,00, not the counted amount.
        QVERIFY(impresso.contains(QStringLiteral("SALDO FINAL DINHEIRO: R$ 250,00")));
        QCOMPARE(janela.edStatusCaixa->text(), QStringLiteral("Caixa Fechado"));
        // Closing also clears the program's open-register flag.
        QVERIFY(!programa().caixaAberto);
        TformModuloCaixaControle::imprimirTexto = imprimirTextoSimples;
    }

    // F4 belongs to the editor from every control: the first one, in the account list, is not
    // lost, and in the payment-form list it confirms instead of opening the list.
    void confirmarComF4NasListas()
    {
        AmbienteTeste b;
        PlataformaTeste& p = b.plataforma;
        QVERIFY(b.ok());
        QCOMPARE(b.inserirFuncionario(QStringLiteral("MESTRE")), 1);
        b.criarHolders();
        b.logar(1, QStringLiteral("MESTRE"));
        QString erro;
        // Opens a period with 10 directly, so the window starts open and F2 goes straight to the
        // editor.
        QVERIFY(abrirCaixaControle(R("10"), QStringLiteral("x"), 1, &erro));
        TformModuloCaixaControle janela;
        QVERIFY(ativar(&janela));
        bool editorViu = false;
        quandoAbrir<TformModuloCaixaEditar>([&](TformModuloCaixaEditar* ed) {
            editorViu = true;
            const auto garantia = qScopeGuard([ed] { if (ed->isVisible()) ed->reject(); });
            QCOMPARE(nomeDoFoco(), QStringLiteral("ed_conta"));
            // F4 with an empty account refuses and keeps focus in the account box, the first
            // control.
            tecla(Qt::Key_F4);
            QVERIFY(p.contem(QStringLiteral("Preencha a conta de lançamento.")));
            QCOMPARE(nomeDoFoco(), QStringLiteral("ed_conta"));
            digitar(QStringLiteral("VENDA"));
            tecla(Qt::Key_Return);
            digitar(QStringLiteral("NF1"));
            // Focus jumps straight to the cash-in box, skipping the cost box, which keeps its
            // zero.
            ed->ed_entrada->setFocus();
            tecla(Qt::Key_A, Qt::ControlModifier);
            digitar(QStringLiteral("5"));
            ed->ed_obs->setFocus();
            digitar(QStringLiteral("balcao"));
            ed->ed_pagamento->setFocus();
            // F4 pressed in the payment-form combo must confirm the entry; the check afterwards
            // shows its popup list never opened.
            tecla(Qt::Key_F4);
            QVERIFY(!ed->ed_pagamento->view()->isVisible());
        });
        tecla(Qt::Key_F2);
        QVERIFY(editorViu);
        QVERIFY2(valor("SELECT COUNT(*) FROM CAIXA WHERE CAIXA_CONTA = 'VENDA'").toInt() == 1, qPrintable(p.textos().join(QLatin1Char('|'))));
        // The running balance is 10 opening + 5 in = 15.
        QCOMPARE(Dinheiro::doBanco(valor("SELECT CAIXA_VATUAL FROM CAIXA WHERE CAIXA_CONTA = 'VENDA'")), R("15"));
    }

    // The cash book loads rows in pages but shows the full count, and "Adicionar" checks the
    // database for an open period rather than only the in-memory flag.
    void livroBuscaAosPoucosERecusaComCaixaFechado()
    {
        AmbienteTeste b;
        PlataformaTeste& p = b.plataforma;
        QVERIFY(b.ok());
        QCOMPARE(b.inserirFuncionario(QStringLiteral("MESTRE")), 1);
        b.criarHolders();
        b.logar(1, QStringLiteral("MESTRE"));
        QString erro;
        QVERIFY(abrirCaixaControle(R("0"), QStringLiteral("x"), 1, &erro));
        QVERIFY(emTransacao(
            [](Transacao& t, QString* e) {
                // 205 entries of 1 each: even i go to VENDAS (103), odd i to DESCONTOS (102). The
                // whole batch is rolled back if any entry fails.
                for (int i = 0; i < 205; ++i) {
                    LancamentoCaixa l;
                    l.conta = i % 2 ? QStringLiteral("DESCONTOS") : QStringLiteral("VENDAS");
                    l.entrada = Dinheiro::deReais(1);
                    l.funcionario = 1;
                    l.obs = QStringLiteral("x");
                    if (!lancarNoCaixa(t, l, e))
                        return false;
                }
                return true;
            },
            &erro));
        TformModuloCaixaLivro janela;
        QVERIFY(ativar(&janela));
        // The total is counted over all 205 rows even though fewer are fetched at first.
        QVERIFY2(janela.lbtotal->text() == QStringLiteral("Total de Resultados: #205"), qPrintable(p.textos().join(QLatin1Char('|'))));
        QVERIFY(janela.lista()->quantidade() < 205); // a screenful first
        QCOMPARE(janela.lista()->valor(QStringLiteral("FUNCIONARIONOME")).toString(), QStringLiteral("MESTRE"));
        janela.ExibeDados->scrollToBottom();
        // Scrolling to the bottom makes the view fetch the remaining rows; QTRY_COMPARE waits
        // until all 205 are there.
        QTRY_COMPARE(janela.lista()->quantidade(), 205);

        janela.edConta->setFocus();
        digitar(QStringLiteral("DESCONTOS"));
        tecla(Qt::Key_Return);
        // Filtering by DESCONTOS leaves the 102 odd-numbered entries.
        QCOMPARE(janela.lbtotal->text(), QStringLiteral("Total de Resultados: #102"));

        // Closed by another till meanwhile: "Adicionar" asks the database, refuses and leads to
        // the cash control window.
        const auto r = resumoFechamento(programa().caixaControleAtual > 0 ? programa().caixaControleAtual
                                                                           : valor("SELECT MAX(CAI_CODIGO) FROM CAIXA_CONTROLE").toInt(),
            &erro);
        QVERIFY(r);
        // Closes with no counted amount, as another till would.
        QCOMPARE(fecharCaixaControle(r->periodo, *r, std::nullopt, 1, nullptr, &erro), ResultadoFechamento::Fechado);
        // Forces the in-memory flag back to open, so the refusal can only come from asking the
        // database.
        programa().caixaAberto = true;
        int controleAberto = 0;
        // Counts requests to open the cash control window instead of opening it.
        ganchos().abrirControleCaixa = [&controleAberto] { ++controleAberto; };
        janela.adicionar();
        QVERIFY(p.contem(textoCaixaFechado()));
        QCOMPARE(controleAberto, 1);
    }

    // The history filters by the employee who opened or closed (a cancelled pick is any again),
    // and shows a counted close's cash with what was over or missing then, in the list and in
    // the period's view.
    void historicoPorFuncionarioEContagem()
    {
        AmbienteTeste b;
        PlataformaTeste& p = b.plataforma;
        QVERIFY(b.ok());
        QCOMPARE(b.inserirFuncionario(QStringLiteral("MESTRE")), 1);
        QCOMPARE(b.inserirFuncionario(QStringLiteral("BALCAO")), 2);
        b.criarHolders();
        b.logar(1, QStringLiteral("MESTRE"));
        QString erro;
        // Period 1: opened by 1 with 200, 50 in cash, closed by 2 counting 245 (5 missing).
        // Period 2: opened and closed by 2, 10 counted where nothing was expected.
        const auto fechar = [&erro](int periodo, const char* contado, int funcionario) {
            const auto r = resumoFechamento(periodo, &erro);
            return r && fecharCaixaControle(periodo, *r, R(contado), funcionario, nullptr, &erro) == ResultadoFechamento::Fechado;
        };
        const auto p1 = abrirCaixaControle(R("200"), QStringLiteral("x"), 1, &erro);
        QVERIFY2(p1, qPrintable(erro));
        QVERIFY(emTransacao(
            [](Transacao& t, QString* e) {
                LancamentoCaixa l;
                l.conta = QStringLiteral("VENDAS");
                l.entrada = R("50");
                l.funcionario = 1;
                return lancarNoCaixa(t, l, e).has_value();
            },
            &erro));
        // Period 1 is closed by employee 2, not by the one who opened it, so the two employee
        // filters select different periods.
        QVERIFY2(fechar(*p1, "245", 2), qPrintable(erro));
        const auto p2 = abrirCaixaControle(R("0"), QStringLiteral("y"), 2, &erro);
        QVERIFY2(p2 && fechar(*p2, "10", 2), qPrintable(erro));
        // An entry of a closed period edited later does not rewrite what was found at its close.
        QVERIFY(funcaoExecutaQuery(QStringLiteral("UPDATE CAIXA SET CAIXA_ENTRADA = 60")));

        int escolhido = 2;
        // The picker hook returns false for 0, which the window treats as a cancelled pick.
        ganchos().escolherFuncionario = [&escolhido](QWidget*, int* c, QString* n) {
            *c = escolhido;
            *n = escolhido == 1 ? QStringLiteral("MESTRE") : QStringLiteral("BALCAO");
            return escolhido > 0;
        };
        TformModuloCaixaControleHistorico janela;
        QVERIFY(ativar(&janela));
        Dataset* d = janela.periodos();
        // Newest period first: index 0 is p2, index 1 is p1.
        QCOMPARE(d->quantidade(), 2);
        const struct {
            int periodo;
            const char *contado, *conferencia, *diferenca;
        } esperado[] = {{*p2, "R$ 10,00", "SOBRA", "R$ 10,00"}, {*p1, "R$ 245,00", "FALTA", "R$ 5,00"}};
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(d->valor(i, QStringLiteral("CAI_CODIGO")).toInt(), esperado[i].periodo);
            QCOMPARE(d->textoExibicao(i, QStringLiteral("CAI_SALDOCONTADO")), QString::fromLatin1(esperado[i].contado));
            QCOMPARE(d->textoExibicao(i, QStringLiteral("CAI_CONFERENCIA")), QString::fromLatin1(esperado[i].conferencia));
            QCOMPARE(d->textoExibicao(i, QStringLiteral("CAI_DIFERENCA")), QString::fromLatin1(esperado[i].diferenca));
        }
        QVERIFY(d->colunas().contains(QStringLiteral("CAI_CONFERENCIA")));

        // A click on the opening-employee box runs the picker, which gives BALCAO; only p2 was
        // opened by BALCAO.
        QTest::mouseClick(janela.edFuncionarioAbertura, Qt::LeftButton);
        QCOMPARE(janela.edFuncionarioAbertura->text(), QStringLiteral("BALCAO"));
        QCOMPARE(d->quantidade(), 1);
        QCOMPARE(d->valor(QStringLiteral("CAI_CODIGO")).toInt(), *p2);
        escolhido = 0; // cancelled: any employee again
        // A cancelled pick puts back the placeholder text and removes the filter, so both periods
        // return.
        QTest::mouseClick(janela.edFuncionarioAbertura, Qt::LeftButton);
        QCOMPARE(janela.edFuncionarioAbertura->text(), QStringLiteral("CLIQUE PARA ALTERAR O FUNCIONÁRIO..."));
        QCOMPARE(d->quantidade(), 2);
        escolhido = 1;
        janela.edFuncionarioFechamento->setFocus();
        // Enter on the closing-employee box runs the picker with MESTRE; both periods were closed
        // by BALCAO, so no rows remain.
        tecla(Qt::Key_Return);
        QCOMPARE(d->quantidade(), 0); // nobody closed as MESTRE
        escolhido = 2;
        tecla(Qt::Key_Return);
        QCOMPARE(d->quantidade(), 2);
        // Filtering only reloads the list and never shows a message.
        QVERIFY(p.mensagens.isEmpty());

        TformModuloCaixaControle historico;
        // Shows a closed period read-only; its counted cash and its over/short line are visible,
        // using the values stored at close.
        historico.mostrarHistorico(*p1);
        QVERIFY(ativar(&historico));
        QVERIFY(historico.edContado->isVisible());
        QCOMPARE(historico.edContado->text(), QStringLiteral("245,00"));
        QVERIFY(historico.edContado->isReadOnly());
        QVERIFY(historico.edConferencia->isVisible());
        QCOMPARE(historico.edConferencia->text(), QStringLiteral("FALTA: R$ 5,00"));
    }

    // "Adicionar" counts the new entry in "Total de Resultados", not only in the rows.
    void totalDoLivroAposAdicionar()
    {
        AmbienteTeste b;
        PlataformaTeste& p = b.plataforma;
        QVERIFY(b.ok());
        QCOMPARE(b.inserirFuncionario(QStringLiteral("MESTRE")), 1);
        b.criarHolders();
        b.logar(1, QStringLiteral("MESTRE"));
        QString erro;
        QVERIFY(abrirCaixaControle(R("0"), QStringLiteral("x"), 1, &erro));
        funcaoCaixaVerificarAberto();
        TformModuloCaixaLivro janela;
        QVERIFY(ativar(&janela));
        // With no entries the total label stays hidden.
        QCOMPARE(janela.lbtotal->isVisible(), false);
        // Account, then document "1", then Enter past the zero cost; Ctrl+A makes 5 replace the
        // cash-in text.
        quandoAbrir<TformModuloCaixaEditar>([](TformModuloCaixaEditar* ed) {
            const auto garantia = qScopeGuard([ed] { if (ed->isVisible()) ed->reject(); });
            digitar(QStringLiteral("VENDA BALCAO"));
            tecla(Qt::Key_Return);
            digitar(QStringLiteral("1"));
            tecla(Qt::Key_Return);
            tecla(Qt::Key_Return);
            tecla(Qt::Key_A, Qt::ControlModifier);
            digitar(QStringLiteral("5"));
            ed->ed_obs->setFocus();
            digitar(QStringLiteral("venda"));
            tecla(Qt::Key_F4);
        });
        janela.adicionar();
        QVERIFY2(janela.lista()->quantidade() == 1, qPrintable(p.textos().join(QLatin1Char('|'))));
        QVERIFY(janela.lbtotal->isVisible());
        // After "Adicionar", both the rows and the total label count the new entry.
        QCOMPARE(janela.lbtotal->text(), QStringLiteral("Total de Resultados: #1"));
    }

    // A double-click unlocks a period's dates for the master only, and its observation for anyone;
    // leaving (or Enter) writes it; a closing date on an open period is refused.
    void mestreCorrigeDatasEObservacao()
    {
        AmbienteTeste b;
        PlataformaTeste& p = b.plataforma;
        QVERIFY(b.ok());
        QCOMPARE(b.inserirFuncionario(QStringLiteral("MESTRE")), 1);
        QCOMPARE(b.inserirFuncionario(QStringLiteral("BALCAO")), 2);
        b.criarHolders();
        QString erro;
        const auto periodo = abrirCaixaControle(R("10"), QStringLiteral("x"), 1, &erro);
        QVERIFY2(periodo, qPrintable(erro));
        // Reads one column of the period; the column name is joined into the SQL, so only literal
        // names are passed.
        const auto coluna = [&](const char* c) { return valor((QByteArray("SELECT ") + c + " FROM CAIXA_CONTROLE WHERE CAI_CODIGO = ?").constData(), {*periodo}); };

        b.logar(2, QStringLiteral("BALCAO"));
        {
            TformModuloCaixaControle janela;
            QVERIFY(ativar(&janela));
            QTest::mouseDClick(janela.DBEdit2, Qt::LeftButton);
            // The opening-date box stays locked after a double-click for anyone who isn't the
            // master.
            QVERIFY(janela.DBEdit2->isReadOnly()); // no reaction for others
            QTest::mouseDClick(janela.edObs, Qt::LeftButton);
            QVERIFY(!janela.edObs->isReadOnly());
            janela.edObs->setText(QStringLiteral("troco conferido"));
            // Enter writes the observation and locks the box again.
            tecla(Qt::Key_Return);
            QCOMPARE(coluna("CAI_OBS").toString(), QStringLiteral("troco conferido"));
            QVERIFY(janela.edObs->isReadOnly());
        }

        b.logar(1, QStringLiteral("MESTRE"));
        TformModuloCaixaControle janela;
        QVERIFY(ativar(&janela));
        QTest::mouseDClick(janela.DBEdit2, Qt::LeftButton);
        QVERIFY(!janela.DBEdit2->isReadOnly());
        janela.DBEdit2->setText(QStringLiteral("01/12/2026 08:00:00"));
        // Moving focus away from the unlocked date box writes it, without any message.
        janela.ExibeDados->setFocus(); // leaving writes
        QVERIFY2(p.mensagens.isEmpty(), qPrintable(p.textos().join(QLatin1Char('|'))));
        QCOMPARE(coluna("CAI_DATAABERTURA").toDateTime(), QDateTime(QDate(2026, 12, 1), QTime(8, 0)));
        QCOMPARE(janela.DBEdit2->text(), QStringLiteral("01/12/2026 08:00:00"));

        QTest::mouseDClick(janela.DBEdit3, Qt::LeftButton);
        janela.DBEdit3->setText(QStringLiteral("02/12/2026 18:00:00"));
        // Setting a closing date on an open period is refused with an explanation, and the column
        // stays NULL.
        tecla(Qt::Key_Return);
        QVERIFY(p.contem(QStringLiteral("a data de fechamento é gravada ao fechá-lo")));
        QVERIFY(coluna("CAI_DATAFECHAMENTO").isNull());
        QTest::mouseDClick(janela.DBEdit2, Qt::LeftButton);
        // 31 February does not exist, so the date is refused and the stored opening date keeps the
        // earlier value.
        janela.DBEdit2->setText(QStringLiteral("31/02/2026 08:00:00"));
        tecla(Qt::Key_Return);
        QVERIFY(p.contem(QStringLiteral("Data e hora inválidas")));
        QCOMPARE(coluna("CAI_DATAABERTURA").toDateTime(), QDateTime(QDate(2026, 12, 1), QTime(8, 0)));
    }

    // The client and employee filters pick through the plugged-in searches; giving up the search
    // goes back to "* TODOS *".
    void filtrosDeClienteEFuncionario()
    {
        AmbienteTeste b;
        QVERIFY(b.ok());
        QCOMPARE(b.inserirFuncionario(QStringLiteral("MESTRE")), 1);
        QCOMPARE(b.inserirFuncionario(QStringLiteral("BALCAO")), 2);
        QVERIFY(funcaoExecutaQuery(QStringLiteral("INSERT INTO CLIENTES (CLI_NOME) VALUES ('ANA')")));
        const int ana = valor("SELECT MAX(CLI_CODIGO) FROM CLIENTES").toInt();
        TformBanco* holders = b.criarHolders();
        b.logar(1, QStringLiteral("MESTRE"));
        QString erro;
        QVERIFY(abrirCaixaControle(R("0"), QStringLiteral("x"), 1, &erro));
        QVERIFY(emTransacao(
            [&](Transacao& t, QString* e) {
                // Four entries: the first three by employee 1 and the last by employee 2; only the
                // first has ANA as client.
                for (int i = 0; i < 4; ++i) {
                    LancamentoCaixa l;
                    l.conta = QStringLiteral("VENDAS");
                    l.entrada = Dinheiro::deReais(1);
                    l.funcionario = i < 3 ? 1 : 2;
                    l.cliente = i == 0 ? ana : 0;
                    l.obs = QStringLiteral("x");
                    if (!lancarNoCaixa(t, l, e))
                        return false;
                }
                return true;
            },
            &erro));
        bool escolhe = true;
        ganchos().escolherCliente = [&](QWidget*) {
            // The client hook picks by placing the clients dataset on ANA's row; with escolhe
            // false it acts as a cancelled search.
            return escolhe && holders->qClientes->abrir() && holders->qClientes->localizar(QStringLiteral("CLI_CODIGO"), ana);
        };
        ganchos().escolherFuncionario = [&](QWidget*, int* c, QString* n) {
            *c = 2;
            *n = QStringLiteral("BALCAO");
            return escolhe;
        };
        int buscasFornecedor = 0;
        // The supplier search counts each request and always cancels.
        ganchos().escolherFornecedor = [&](QWidget*) {
            ++buscasFornecedor;
            return false;
        };
        TformModuloCaixaLivro janela;
        QVERIFY(ativar(&janela));
        QCOMPARE(janela.lbtotal->text(), QStringLiteral("Total de Resultados: #4"));
        QTest::mouseDClick(janela.edClienteNome, Qt::LeftButton);
        QCOMPARE(janela.edClienteNome->text(), QStringLiteral("ANA"));
        // Filtering by ANA leaves only her one entry.
        QCOMPARE(janela.lbtotal->text(), QStringLiteral("Total de Resultados: #1"));
        capturarSePedido(&janela, "livro-do-caixa-filtro-cliente");
        escolhe = false;
        QTest::mouseDClick(janela.edClienteNome, Qt::LeftButton);
        QCOMPARE(janela.edClienteNome->text(), QStringLiteral("* TODOS *"));
        escolhe = true;
        QTest::mouseDClick(janela.edFuncionarioNome, Qt::LeftButton);
        // The client filter is back to all, so filtering by BALCAO leaves only the fourth entry.
        QCOMPARE(janela.lbtotal->text(), QStringLiteral("Total de Resultados: #1"));
        QCOMPARE(janela.lista()->valor(QStringLiteral("FUNCIONARIONOME")).toString(), QStringLiteral("BALCAO"));

        // The supplier box answers a double click too, and Enter opens a picker from the keyboard.
        QTest::mouseDClick(janela.edFornecedorNome, Qt::LeftButton);
        QCOMPARE(buscasFornecedor, 1);
        QCOMPARE(janela.edFornecedorNome->text(), QStringLiteral("* TODOS *"));
        janela.edClienteNome->setFocus();
        tecla(Qt::Key_Return);
        // Enter on the client box runs the same picker as a double-click.
        QCOMPARE(janela.edClienteNome->text(), QStringLiteral("ANA"));
    }

    void calculadoraDeTroco()
    {
        // The change calculator needs no database.
        AmbienteTeste amb(AmbienteTeste::Banco::Nenhum);
        PlataformaTeste& p = amb.plataforma;
        TformModuloCalcularTroco janela;
        QVERIFY(ativar(&janela));
        QCOMPARE(nomeDoFoco(), QStringLiteral("edVenda"));
        // Invalid characters are dropped as typed: the second comma and the "x" are ignored,
        // leaving "-42,50".
        digitar(QStringLiteral("-42,,5x0"));
        QCOMPARE(janela.edVenda->text(), QStringLiteral("-42,50"));
        // Moving and selecting work: Home puts "1" first, End adds at the end, Ctrl+A retypes all;
        // a pasted text is refused whole.
        tecla(Qt::Key_Home);
        // Home then Delete removes the minus sign, so the "1" lands first, giving "142,50"; End
        // then "9" gives "142,509".
        tecla(Qt::Key_Delete);
        digitar(QStringLiteral("1"));
        tecla(Qt::Key_End);
        digitar(QStringLiteral("9"));
        QCOMPARE(janela.edVenda->text(), QStringLiteral("142,509"));
        QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
        // Pasting "abc" is refused whole, so the text stays unchanged.
        tecla(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(janela.edVenda->text(), QStringLiteral("142,509"));
        tecla(Qt::Key_A, Qt::ControlModifier);
        digitar(QStringLiteral("42,50"));
        // Enter moves to the amount-received box and shows the sale formatted as currency.
        tecla(Qt::Key_Return);
        QCOMPARE(nomeDoFoco(), QStringLiteral("edRecebido"));
        QCOMPARE(janela.edVenda->text(), QStringLiteral("R$ 42,50"));
        digitar(QStringLiteral("0"));
        // A received amount of 0 leaves the change label empty instead of showing a negative
        // change.
        QVERIFY(janela.lb_troco->text().isEmpty()); // 0 received is an empty box
        tecla(Qt::Key_Backspace);
        digitar(QStringLiteral("50"));
        // Change is received minus sale: 50,00 − 42,50 = 7,50.
        QCOMPARE(janela.lb_troco->text(), QStringLiteral("R$7,50"));
        QCOMPARE(janela.lbVendaRecebido->text(), QStringLiteral("R$50,00 - R$42,50"));
        janela.edRecebido->setText(QStringLiteral("40"));
        // Receiving less gives negative change: 40,00 − 42,50 = −2,50.
        QCOMPARE(janela.lb_troco->text(), QStringLiteral("R$-2,50"));
        janela.edRecebido->setText(QStringLiteral("1234,5"));
        // 1234,50 − 42,50 = 1192,00, shown with a thousands separator.
        QCOMPARE(janela.lb_troco->text(), QStringLiteral("R$1.192,00"));
        tecla(Qt::Key_Return);
        // Enter in the received box accepts the dialog.
        QCOMPARE(janela.result(), int(QDialog::Accepted));
        QVERIFY(p.mensagens.isEmpty());
    }
};

// QTEST_MAIN creates the application and runs each private slot as a test.
QTEST_MAIN(TstCaixaLivroJanelas)
#include "tst_caixaLivroJanelas.moc"
