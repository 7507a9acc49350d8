// The payable windows driven from the keyboard: the browser and paying an instalment with
// interest, a plan of three to the cent with the supplier picked by F9, one supplier paid from
// the menu, and the receivable/payable balance.
#include "app/gui/Despachante.h"
#include "base/Programa.h"
#include "db/Dataset.h"
#include "db/TformBanco.h"
#include "db/funcaoConfig.h"
#include "db/funcaoQuery.h"
#include "finance/CaixaControle.h"
#include "finance/gui/uModuloBalancoReceberPagar.h"
#include "finance/gui/uModuloPagar.h"
#include "finance/gui/uModuloPagarEditar.h"
#include "finance/gui/uModuloPagarFornecedor.h"
#include "finance/gui/uModuloPagarPagar.h"
#include "finance/gui/uModuloPagarParcelas.h"
#include "platform/Ganchos.h"
#include "support/AmbienteTeste.h"
#include "support/JanelaTeste.h"
#include "support/PlataformaTeste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>

namespace {
// Drives the payable windows through the keyboard against a test database, checking what each
// window shows and what lands in PAGAR, CAIXA and CAIXA_CONTROLE. Each test builds its own
// AmbienteTeste and calls prepararLoja, which logs in, adds supplier 12 and opens a cash period of
// 100. The pagar helper seeds payable rows. Modal windows are checked inside quandoAbrir callbacks
// registered before the keystroke that opens them. The PlataformaTeste records messages and
// notifications, and its respostas queue is filled before a confirm button asks its question.
// Money is compared as Dinheiro, so formatted text and database values meet on the same footing.
Dinheiro R(const char* t) { return *Dinheiro::doTexto(QString::fromLatin1(t)); }
// Runs a single-value query with positional parameters; callers wrap the result in
// Dinheiro::doBanco when it is an amount.
QVariant valor(const char* sql, const QVariantList& p = {}) { return valorQuery(QString::fromLatin1(sql), p); }

// The new employee is expected to get code 1, the code then handed to logar; supplier 12 is the
// one the hook below and the pagar helper both refer to.
void prepararLoja(AmbienteTeste& b)
{
    QVERIFY(b.ok());
    QCOMPARE(b.inserirFuncionario(QStringLiteral("MESTRE")), 1);
    b.criarHolders();
    b.logar(1, QStringLiteral("MESTRE"));
    QVERIFY(funcaoExecutaQuery(
        QStringLiteral("INSERT INTO FORNECEDORES (FOR_CODIGO, FOR_NOME, FOR_APELIDO) VALUES (12, 'LUZ', 'LUZINHA')")));
    QString erro;
    // The opened period is stored in programa() together with caixaAberto, so later payments
    // belong to an open period whose CAI_SALDOFINAL the first test reads.
    const auto periodo = abrirCaixaControle(R("100"), QStringLiteral("x"), 1, &erro);
    QVERIFY2(periodo, qPrintable(erro));
    programa().caixaAberto = true;
    programa().caixaControleAtual = *periodo;
    // The supplier search belongs elsewhere; here it stands on supplier 12.
    ganchos().escolherFornecedor = [](QWidget*) {
        // The hook reuses the shared qFornecedores dataset, leaving it on supplier 12 for the
        // calling window, and reports success only when the query opened and found that row.
        Dataset* q = formBanco()->qFornecedores;
        q->setSql(QStringLiteral("SELECT * FROM FORNECEDORES WHERE FOR_CODIGO = ?"), {12});
        return q->abrir() && !q->vazio();
    };
}

// Inserts instalment 1/1 of account COMPRAS, document NF 9, for supplier 12, due diasAteVencer
// days from today (negative means overdue); a null pago stores PAG_VR_PAGO as NULL, and the
// amounts are bound as text.
void pagar(const char* total, const char* pago, const char* custo, int diasAteVencer)
{
    QVERIFY(funcaoExecutaQuery(QStringLiteral("INSERT INTO PAGAR (PAG_CONTA, PAG_PARCELA, PAG_DOCUMENTO, PAG_FORNECEDOR, "
                                              "PAG_DT_EMISSAO, PAG_HR_EMISSAO, PAG_DT_VENCIMENTO, PAG_VR_CUSTO, PAG_VR_TOTAL, "
                                              "PAG_VR_PAGO) VALUES ('COMPRAS', '1/1', 'NF 9', 12, CURRENT_DATE, CURRENT_TIME, "
                                              "?, ?, ?, ?)"),
        {QDate::currentDate().addDays(diasAteVencer), QString::fromLatin1(custo), QString::fromLatin1(total),
            pago ? QVariant(QString::fromLatin1(pago)) : QVariant(QMetaType(QMetaType::QString))}));
}
} // namespace

class TstPagarJanelas : public QObject {
    Q_OBJECT
private slots:
    // Pays part of an overdue instalment with interest from the browser, then switches to paid
    // rows and opens the editor on one.
    void navegadorEPagamentoComJuros()
    {
        AmbienteTeste b;
        PlataformaTeste& p = b.plataforma;
        prepararLoja(b);
        // Overdue, with a late-interest rate set: paying proposes none.
        QVERIFY(funcaoAtualizaConfig(QStringLiteral("3"), QStringLiteral("formVendasNova_JUROS_ATRASOS")));
        // The first row is open and ten days late; the second is paid in full, so the A Pagar list
        // holds only the first.
        pagar("100", nullptr, "40", -10);
        pagar("50", "50", "0", -2);

        TformModuloPagar janela;
        QVERIFY(ativar(&janela));
        QCOMPARE(janela.windowTitle(), QStringLiteral(".:: Contas a Pagar - Pesquisa ::."));
        QVERIFY(janela.checkAPagar->isChecked());
        QCOMPARE(janela.exibindo->text(), QStringLiteral("Exibindo todas as contas A Pagar."));
        QCOMPARE(janela.lista()->quantidade(), 1);
        QCOMPARE(janela.lista()->texto(QStringLiteral("FORNECEDORNOME")), QStringLiteral("LUZ"));
        capturarSePedido(&janela, "contas-a-pagar");

        bool viu = false;
        quandoAbrir<TformModuloPagarPagar>([&](TformModuloPagarPagar* j) {
            viu = true;
            // A failed check returns from the callback early; the guard then rejects the window if
            // it is still shown, so the test is not left waiting on an open dialog.
            const auto garantia = qScopeGuard([j] { if (j->isVisible()) j->reject(); });
            QCOMPARE(j->windowTitle(), QStringLiteral(".:: Contas a Pagar - Realizar Pagamento ::."));
            QCOMPARE(nomeDoFoco(), QStringLiteral("ed_valor_pago"));
            QCOMPARE(j->ed_valor_pago->text(), QStringLiteral("100,00"));
            QCOMPARE(j->ed_juros_pagos->text(), QStringLiteral("0,00"));
            QCOMPARE(j->ed_nome_fornecedor->text(), QStringLiteral("LUZ"));
            QVERIFY(!j->checkRecibo->isVisible());
            capturarSePedido(j, "pagar-parcela");
            // More than what is owed goes back on leaving the field.
            tecla(Qt::Key_A, Qt::ControlModifier);
            digitar(QStringLiteral("120"));
            tecla(Qt::Key_Return);
            // 120 is above the 100 owed, so a warning is raised and the field goes back to 100,00
            // with the focus kept there.
            QVERIFY(p.mensagens.last().texto.startsWith(QStringLiteral("ATENÇÃO: O valor pago deve ser igual ou inferior")));
            QCOMPARE(j->ed_valor_pago->text(), QStringLiteral("100,00"));
            // QTRY_COMPARE polls, since the focus comes back only after pending events run.
            QTRY_COMPARE(nomeDoFoco(), QStringLiteral("ed_valor_pago"));
            tecla(Qt::Key_A, Qt::ControlModifier);
            digitar(QStringLiteral("60"));
            tecla(Qt::Key_Return);
            QCOMPARE(nomeDoFoco(), QStringLiteral("ed_juros_pagos"));
            tecla(Qt::Key_A, Qt::ControlModifier);
            digitar(QStringLiteral("5"));
            tecla(Qt::Key_Return);
            QCOMPARE(nomeDoFoco(), QStringLiteral("fpagamento"));
            // With the payment form cleared, Enter fills in DINHEIRO before moving on to the
            // confirm button.
            j->fpagamento->setCurrentText(QString());
            tecla(Qt::Key_Return);
            QCOMPARE(j->fpagamento->currentText(), QStringLiteral("DINHEIRO"));
            QCOMPARE(nomeDoFoco(), QStringLiteral("bntConfirmar"));
            // Queues the yes for the confirmation question that the confirm button asks.
            p.respostas.enqueue(true);
            tecla(Qt::Key_Return);
        });
        janela.ExibeDados->setFocus();
        // F3 on the grid opens the paying window for the selected row, which the callback above
        // then drives.
        tecla(Qt::Key_F3);
        QVERIFY(viu);
        QVERIFY2(p.contem(QStringLiteral("Confirmar Pagamento de: R$ 60,00 e Juros: R$ 5,00 do fornecedor: LUZ")),
            qPrintable(p.textos().join(QLatin1Char('|'))));
        QVERIFY(p.notificacoes.join(QLatin1Char('|')).contains(QStringLiteral("Operação de pagamento registrada com sucesso!")));
        // The instalment keeps its total of 100 with 60 now paid; the 5 of interest is recorded
        // only in the CAIXA row.
        QCOMPARE(Dinheiro::doBanco(valor("SELECT PAG_VR_PAGO FROM PAGAR WHERE PAG_VR_TOTAL = 100")), R("60"));
        QCOMPARE(Dinheiro::doBanco(valor("SELECT CAIXA_SAIDA FROM CAIXA")), R("60"));
        QCOMPARE(Dinheiro::doBanco(valor("SELECT CAIXA_PJUROS FROM CAIXA")), R("5"));
        // The cost goes out in the same share as the payment: 40 × 60 / 100 = 24.
        QCOMPARE(Dinheiro::doBanco(valor("SELECT CAIXA_VCUSTO FROM CAIXA")), R("24"));
        QCOMPARE(valor("SELECT CAIXA_FORNECEDOR FROM CAIXA").toInt(), 12);
        // The period opened with 100, so 100 − 60 paid − 5 of interest leaves 35.
        QCOMPARE(Dinheiro::doBanco(valor("SELECT CAI_SALDOFINAL FROM CAIXA_CONTROLE WHERE CAI_STATUS = 0")), R("35"));
        // The list follows: still pending, with what was paid.
        QCOMPARE(Dinheiro::doBanco(janela.lista()->valor(QStringLiteral("PAG_VR_PAGO"))), R("60"));

        // "Pagas" by the keyboard; Enter on a paid row edits it.
        QVERIFY(ativar(&janela)); // the paying window took the activation with it
        janela.checkPagas->setFocus();
        // Space toggles the Pagas box, which reloads the list with paid rows; only the seeded row
        // paid 50 qualifies.
        tecla(Qt::Key_Space);
        QCOMPARE(janela.exibindo->text(), QStringLiteral("Exibindo todas as contas Pagas."));
        QCOMPARE(janela.lista()->quantidade(), 1);
        bool editou = false;
        quandoAbrir<TformModuloPagarEditar>([&](TformModuloPagarEditar* e) {
            editou = true;
            QCOMPARE(e->ed_nome_fornecedor->text(), QStringLiteral("LUZ"));
            // The editor shows the paid value with the currency prefix, unlike the plain 100,00 in
            // the paying window.
            QCOMPARE(e->valor_pago->text(), QStringLiteral("R$ 50,00"));
            QVERIFY(!e->ed_funcionario_codigo->isVisible());
            tecla(Qt::Key_Escape);
        });
        janela.ExibeDados->setFocus();
        tecla(Qt::Key_Return);
        QVERIFY(editou);
        janela.reject();
    }

    // Builds a three-instalment plan from a cost of 100, refuses a second generation, saves it,
    // then adds one account through the editor.
    void planoDeTresAoCentavoEEditor()
    {
        AmbienteTeste b;
        PlataformaTeste& p = b.plataforma;
        prepararLoja(b);

        TformModuloPagarParcelas janela;
        QVERIFY(ativar(&janela));
        QCOMPARE(janela.windowTitle(), QStringLiteral(".:: Contas a Pagar- Adicionar Parcelas ::."));
        QVERIFY(!janela.ed_funcionario_codigo->isVisible());
        digitar(QStringLiteral("compras"));
        tecla(Qt::Key_Return);
        QCOMPARE(nomeDoFoco(), QStringLiteral("ed_documento"));
        digitar(QStringLiteral("nf 1234567890")); // the column holds 10
        // The text is upper-cased as typed and cut at its tenth character.
        QCOMPARE(janela.ed_documento->text(), QStringLiteral("NF 1234567"));
        // F9 runs the escolherFornecedor hook set in prepararLoja, which fills the code and name
        // from supplier 12.
        tecla(Qt::Key_F9);
        QCOMPARE(janela.ed_codigo_fornecedor->text(), QStringLiteral("12"));
        QCOMPARE(janela.ed_nome_fornecedor->text(), QStringLiteral("LUZ"));
        // With "Vr. Total" unticked the total follows the cost.
        janela.checkTotal->setChecked(false);
        // Unticking is written to the settings at once, and the editor created below starts from
        // that same stored state.
        QCOMPARE(funcaoPegaConfig(QStringLiteral("formModuloPagarEditarcheckEditarSaida")), QStringLiteral("false"));
        janela.ed_valor_custo->setFocus();
        tecla(Qt::Key_A, Qt::ControlModifier);
        digitar(QStringLiteral("100"));
        // The total copies the cost while it is typed, before any formatting is applied.
        QCOMPARE(janela.ed_valor_total->text(), QStringLiteral("100"));
        tecla(Qt::Key_Return);
        QCOMPARE(nomeDoFoco(), QStringLiteral("ed_obs"));
        digitar(QStringLiteral("fitas virgens"));
        tecla(Qt::Key_Return);
        QCOMPARE(nomeDoFoco(), QStringLiteral("parcelas"));
        tecla(Qt::Key_A, Qt::ControlModifier);
        digitar(QStringLiteral("3"));
        // Generates the plan; esta_gerado reports whether it was built, and the platform texts are
        // printed when it was not.
        janela.bntAddPagmento->click();
        QVERIFY2(janela.esta_gerado, qPrintable(p.textos().join(QLatin1Char('|'))));
        auto* m = janela.DBGrid1->model();
        QCOMPARE(m->rowCount(), 3);
        // 100 split in three gives 33,33 for each of the first rows, and the last row takes what
        // remains: 100 − 2 × 33,33 = 33,34.
        QCOMPARE(m->index(0, 4).data().toString(), QStringLiteral("R$ 33,33"));
        QCOMPARE(m->index(2, 4).data().toString(), QStringLiteral("R$ 33,34"));
        // Again: the plan stays and the clearing button has the focus.
        janela.bntAddPagmento->click();
        QVERIFY(p.mensagens.last().texto.startsWith(QStringLiteral("ATENÇÃO: As parcelas para este laçamento já foram geradas")));
        QCOMPARE(m->rowCount(), 3);
        QCOMPARE(nomeDoFoco(), QStringLiteral("bntLimpar"));
        // F4 saves the plan: three rows carrying the truncated document, with totals and costs
        // summing to exactly 100, no employee recorded, and no CAIXA row, since nothing was paid.
        tecla(Qt::Key_F4);
        QVERIFY(janela.foi_salvo);
        QCOMPARE(valor("SELECT COUNT(*) FROM PAGAR WHERE PAG_FORNECEDOR = 12 AND PAG_DOCUMENTO = 'NF 1234567'").toInt(), 3);
        QCOMPARE(Dinheiro::doBanco(valor("SELECT SUM(PAG_VR_TOTAL) FROM PAGAR")), R("100"));
        QCOMPARE(Dinheiro::doBanco(valor("SELECT SUM(PAG_VR_CUSTO) FROM PAGAR")), R("100"));
        QCOMPARE(valor("SELECT COUNT(*) FROM PAGAR WHERE PAG_FUNCIONARIO IS NOT NULL").toInt(), 0);
        QCOMPARE(valor("SELECT COUNT(*) FROM CAIXA").toInt(), 0);

        // The editor: a new one; the total box is still unticked, so leaving a cost of 80,00
        // sets the total; a total of 0 is refused with the focus on the cost.
        TformModuloPagarEditar ed;
        // Puts the editor in adding mode before it is shown.
        ed.prepararAdicionar();
        QVERIFY(ativar(&ed));
        QCOMPARE(ed.windowTitle(), QStringLiteral(".:: Contas a Pagar - Edição ::."));
        QStringList rotulos;
        // Collects every label text to find the F9 hint beside the supplier field.
        for (const QLabel* r : ed.findChildren<QLabel*>())
            rotulos << r->text();
        QVERIFY(rotulos.contains(QStringLiteral("Nome do Fornecedor [F9]")));
        QVERIFY(!ed.checkTotal->isChecked());
        QVERIFY(!ed.bntRecibo->isVisible());
        ed.ed_conta->setCurrentText(QStringLiteral("LUZ"));
        ed.ed_documento->setText(QStringLiteral("*"));
        ed.ed_dt_vencimento->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        ed.ed_obs->setPlainText(QStringLiteral("conta de luz"));
        ed.ed_for_codigo->setFocus();
        // No supplier 99 exists, so the name stays empty and confirming is refused for the missing
        // supplier.
        digitar(QStringLiteral("99"));
        QVERIFY(ed.ed_nome_fornecedor->text().isEmpty());
        ed.confirmar();
        QCOMPARE(p.mensagens.last().texto, QStringLiteral("Informe o fornecedor."));
        ed.ed_for_codigo->setFocus();
        tecla(Qt::Key_F9);
        QCOMPARE(ed.ed_nome_fornecedor->text(), QStringLiteral("LUZ"));
        // With a supplier set, the zero total is refused next, and the focus is moved to the cost.
        ed.confirmar();
        QCOMPARE(p.mensagens.last().texto, QStringLiteral("ATENÇÃO: O \"Valor Total\" não ser ser igual ou menor a zero!"));
        QCOMPARE(nomeDoFoco(), QStringLiteral("ed_valor_custo"));
        tecla(Qt::Key_A, Qt::ControlModifier);
        digitar(QStringLiteral("80"));
        // Tab leaves the cost and copies it into the total, now formatted with two decimals,
        // because the total box is unticked.
        tecla(Qt::Key_Tab);
        QCOMPARE(ed.ed_valor_total->text(), QStringLiteral("80,00"));
        tecla(Qt::Key_F4);
        QVERIFY(ed.foi_salvo);
        QCOMPARE(Dinheiro::doBanco(valor("SELECT PAG_VR_TOTAL FROM PAGAR WHERE PAG_CONTA = 'LUZ'")), R("80"));
        // A new account has nothing paid; it is compared with a default Dinheiro.
        QCOMPARE(Dinheiro::doBanco(valor("SELECT PAG_VR_PAGO FROM PAGAR WHERE PAG_CONTA = 'LUZ'")), Dinheiro());
    }

    // Pays several open instalments of one supplier in a single operation opened through the menu
    // dispatcher.
    void fornecedorPagoPeloMenu()
    {
        AmbienteTeste b;
        PlataformaTeste& p = b.plataforma;
        prepararLoja(b);
        // Two open rows for supplier 12: 30 due in 5 days with PAG_VR_PAGO NULL, and 50 due in 10
        // days with 0 paid, so 80 is owed in all.
        pagar("30", nullptr, "0", 5);
        pagar("50", "0", "0", 10);
        QWidget principal;
        // The dispatcher runs menu actions by name, with principal as the parent widget.
        Despachante d(&principal);
        bool viu = false;
        quandoAbrir<TformModuloPagarFornecedor>([&](TformModuloPagarFornecedor* j) {
            viu = true;
            const auto garantia = qScopeGuard([j] { if (j->isVisible()) j->reject(); });
            QCOMPARE(j->windowTitle(), QStringLiteral(".:: Contas a Pagar por Fornecedor ::."));
            QCOMPARE(j->ed_nome->text(), QStringLiteral("LUZ"));
            QCOMPARE(j->edValorDevido->text(), QStringLiteral("R$ 80,00"));
            QCOMPARE(j->ed_obs->text(), QStringLiteral("Pagamento de Valores para o Fornecedor LUZ"));
            QCOMPARE(nomeDoFoco(), QStringLiteral("edPagarAgora"));
            capturarSePedido(j, "pagar-fornecedor");
            tecla(Qt::Key_A, Qt::ControlModifier);
            digitar(QStringLiteral("60"));
            // Enter moves from the amount to the interest field, where 1,5 is typed next.
            tecla(Qt::Key_Return);
            tecla(Qt::Key_A, Qt::ControlModifier);
            digitar(QStringLiteral("1,5"));
            // The button shows amount plus interest: 60 + 1,50 = 61,50.
            QCOMPARE(j->bntPagar->text(), QStringLiteral("&Pagar (R$ 61,50)"));
            tecla(Qt::Key_Return);
            j->ed_pagamento->setCurrentText(QString());
            tecla(Qt::Key_Return);
            // The account is typed in lower case; the CAIXA row checked below holds COMPRAS.
            digitar(QStringLiteral("compras"));
            tecla(Qt::Key_Return);
            tecla(Qt::Key_Return); // the document becomes "*"
            p.respostas.enqueue(true);
            j->bntPagar->click();
            QVERIFY2(p.contem(QStringLiteral("Operação concluída com sucesso!")), qPrintable(p.textos().join(QLatin1Char('|'))));
            // 80 owed minus the 60 paid leaves 20 shown as still due.
            QCOMPARE(j->edValorDevido->text(), QStringLiteral("R$ 20,00"));
            tecla(Qt::Key_Escape); // paid: closes without asking
        });
        // The name matches a menu action; the callback above handles the window it opens.
        d.executar(QStringLiteral("ContasaPagarporFornecedor"));
        QVERIFY(viu);
        QVERIFY(p.contem(QStringLiteral("Confirmar Pagamento de: R$ 60,00 com juros de: R$ 1,50 do fornecedor: LUZ")));
        // The 60 settled the 30 due first in full and put the remaining 30 on the 50 row.
        QCOMPARE(Dinheiro::doBanco(valor("SELECT PAG_VR_PAGO FROM PAGAR WHERE PAG_VR_TOTAL = 30")), R("30"));
        QCOMPARE(Dinheiro::doBanco(valor("SELECT PAG_VR_PAGO FROM PAGAR WHERE PAG_VR_TOTAL = 50")), R("30"));
        // One payment spread over two instalments writes a single CAIXA row carrying the interest.
        QCOMPARE(valor("SELECT COUNT(*) FROM CAIXA").toInt(), 1);
        QCOMPARE(valor("SELECT CAIXA_CONTA FROM CAIXA").toString(), QStringLiteral("COMPRAS"));
        QCOMPARE(Dinheiro::doBanco(valor("SELECT CAIXA_PJUROS FROM CAIXA")), R("1,5"));
    }

    // Compares receivable and payable totals over the window's default period.
    void balancoDoPeriodo()
    {
        AmbienteTeste b;
        prepararLoja(b);
        QVERIFY(funcaoExecutaQuery(QStringLiteral("INSERT INTO CLIENTES (CLI_CODIGO, CLI_NOME) VALUES (1, 'ANA')")));
        // Two open receivables for client 1, due today: 100 and 40.
        for (const char* t : {"100", "40"})
            QVERIFY(funcaoExecutaQuery(QStringLiteral("INSERT INTO RECEBER (REC_CONTA, REC_PARCELA, REC_CLIENTE, REC_DT_EMISSAO, "
                                                      "REC_HR_EMISSAO, REC_DT_VENCIMENTO, REC_VR_TOTAL, REC_VR_RECEBIDO) VALUES "
                                                      "('VENDAS', '1/1', 1, CURRENT_DATE, CURRENT_TIME, CURRENT_DATE, ?, NULL)"),
                {QString::fromLatin1(t)}));
        // The payable due in 3 days falls inside the default period running from today to one
        // month ahead.
        pagar("200", nullptr, "0", 3);

        TformModuloBalancoReceberPagar janela;
        QVERIFY(ativar(&janela));
        QCOMPARE(nomeDoFoco(), QStringLiteral("datainicial"));
        // The end date defaults to one month from today; the start date is checked only through
        // the status text below.
        QCOMPARE(janela.datafinal->date(), QDate::currentDate().addMonths(1));
        QVERIFY(janela.ed_lucro->text().isEmpty());
        janela.bntFiltrar->setFocus();
        // Enter on the filter button fills the three totals: 100 + 40 = 140 receivable, 200
        // payable, and 140 − 200 = −60.
        tecla(Qt::Key_Return);
        QCOMPARE(janela.ed_receber->text(), QStringLiteral("R$ 140,00"));
        QCOMPARE(janela.ed_pagar->text(), QStringLiteral("R$ 200,00"));
        QCOMPARE(janela.ed_lucro->text(), QStringLiteral("R$ -60,00"));
        // The lucro member holds the same result as a double.
        QCOMPARE(janela.lucro, -60.0);
        QCOMPARE(janela.status->text(), QStringLiteral("Exibindo valores com base nos laçamentos entre as datas: ")
                + QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" e ")
                + QDate::currentDate().addMonths(1).toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char('.'));
        capturarSePedido(&janela, "balanco-receber-pagar");
        tecla(Qt::Key_Escape);
        QVERIFY(!janela.isVisible());
    }
};

QTEST_MAIN(TstPagarJanelas)
#include "tst_pagarJanelas.moc"
