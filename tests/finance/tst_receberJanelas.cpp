// The receivable windows driven from the keyboard: a plan of three generated and saved, the first
// instalment received; one amount from a client spread over the client's instalments.
#include "app/gui/Despachante.h"
#include "base/Programa.h"
#include "db/Dataset.h"
#include "db/TformBanco.h"
#include "finance/Parcelas.h"
#include "finance/Pix.h"
#include "finance/Receber.h"
#include "finance/gui/uModuloReceberEditar.h"
#include "platform/Ganchos.h"
#include "db/funcaoQuery.h"
#include "finance/CaixaControle.h"
#include "finance/gui/AbrirReceber.h"
#include "finance/gui/uModuloPagar.h"
#include "finance/gui/uModuloReceber.h"
#include "finance/gui/uModuloReceberCliente.h"
#include "finance/gui/uModuloReceberParcelas.h"
#include "finance/gui/uModuloReceberReceber.h"
#include "finance/gui/uModuloPix.h"
#include "documents/gui/uImpressaoTermica.h"
#include "support/AmbienteTeste.h"
#include "support/JanelaTeste.h"
#include "support/PlataformaTeste.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>

namespace {
// Drives the receivable windows through a test platform that records messages, notifications and
// printouts and takes answers to questions from queues, then checks the database rows the windows
// leave. Each test builds a fresh AmbienteTeste and runs prepararLoja to get one logged-in
// employee, client 12 and an open cash period. It then either keys input into a window it owns, or
// registers a quandoAbrir callback before calling the function that opens a modal window. Answers
// to confirmation questions and printer choices are queued on the platform before the click that
// asks for them. R parses money text and valor fetches one scalar through the shared query helper.
Dinheiro R(const char* t) { return *Dinheiro::doTexto(QString::fromLatin1(t)); }
// Every query passed here asks for a single value, so one QVariant is all the checks need;
// parameters bind in order to the '?' marks.
QVariant valor(const char* sql, const QVariantList& p = {}) { return valorQuery(QString::fromLatin1(sql), p); }

// Gives every test the same store: employee 1 logged in, client 12 with a nickname, and a cash
// period opened with a zero amount.
void prepararLoja(AmbienteTeste& b)
{
    QVERIFY(b.ok());
    // The employee is expected to get code 1; the login below and later checks such as
    // REC_FUNCIONARIO = 1 rely on that code.
    QCOMPARE(b.inserirFuncionario(QStringLiteral("MESTRE")), 1);
    b.criarHolders();
    b.logar(1, QStringLiteral("MESTRE"));
    QVERIFY(funcaoExecutaQuery(QStringLiteral("INSERT INTO CLIENTES (CLI_CODIGO, CLI_NOME, CLI_APELIDO) VALUES (12, 'ANA', 'NINA')")));
    QString erro;
    // On failure erro is filled and QVERIFY2 prints it.
    const auto periodo = abrirCaixaControle(R("0"), QStringLiteral("x"), 1, &erro);
    QVERIFY2(periodo, qPrintable(erro));
    // The program-wide state is set by hand so the windows opened later find the till open and
    // know the current period.
    programa().caixaAberto = true;
    programa().caixaControleAtual = *periodo;
}
} // namespace

class TstReceberJanelas : public QObject {
    Q_OBJECT
private slots:
    // Walks the plan window's Return chain field by field, generates three instalments of a 100
    // total and saves with F4. It then receives the first instalment with a thermal receipt, and
    // ends with the close question and the refusal to receive the same instalment twice.
    void planoDeTresSalvoEPrimeiraRecebida()
    {
        AmbienteTeste b;
        PlataformaTeste& p = b.plataforma;
        prepararLoja(b);

        TformModuloReceberParcelas janela;
        QVERIFY(ativar(&janela));
        QCOMPARE(nomeDoFoco(), QStringLiteral("ed_conta"));
        QVERIFY(!janela.bntConfirmar->isEnabled());
        // The first due date defaults to one month ahead; instalment n then falls n months ahead,
        // as the check on 3/03 shows.
        QCOMPARE(janela.vencimento->date(), QDate::currentDate().addMonths(1));

        // Nothing typed: the first check speaks.
        janela.bntAddPagmento->click();
        // Focus is handed back to the failing field, so the user can type straight away.
        QCOMPARE(p.mensagens.last().texto, QStringLiteral("Preencha a conta de lançamento."));
        QCOMPARE(nomeDoFoco(), QStringLiteral("ed_conta"));

        digitar(QStringLiteral("vendas"));
        tecla(Qt::Key_Return);
        QCOMPARE(nomeDoFoco(), QStringLiteral("ed_documento"));
        digitar(QStringLiteral("nf 1"));
        tecla(Qt::Key_Return);
        // The client name fills in while the code is typed, before Return, as name followed by the
        // nickname in parentheses.
        digitar(QStringLiteral("12"));
        QCOMPARE(janela.ed_nome_cliente->text(), QStringLiteral("ANA (NINA)"));
        tecla(Qt::Key_Return);
        QCOMPARE(nomeDoFoco(), QStringLiteral("ed_valor_custo"));
        // An empty cost is accepted and Return moves on to the total.
        tecla(Qt::Key_Return);
        QCOMPARE(nomeDoFoco(), QStringLiteral("ed_valor_total"));
        digitar(QStringLiteral("100"));
        tecla(Qt::Key_Return);
        // Return reformats the typed 100 with two decimals and a comma separator.
        QCOMPARE(janela.ed_valor_total->text(), QStringLiteral("100,00"));
        tecla(Qt::Key_Return); // commission stays 0
        QCOMPARE(nomeDoFoco(), QStringLiteral("ed_obs")); // the only employee is locked in
        QCOMPARE(janela.ed_funcionario_nome->text(), QStringLiteral("MESTRE"));
        digitar(QStringLiteral("pacote de filmes"));
        tecla(Qt::Key_Return);
        QCOMPARE(nomeDoFoco(), QStringLiteral("parcelas"));
        // Ctrl+A selects the instalment count so the typed 03 replaces it rather than being
        // appended.
        tecla(Qt::Key_A, Qt::ControlModifier);
        digitar(QStringLiteral("03"));
        // Return on the focused generate button presses it, as a click would.
        janela.bntAddPagmento->setFocus();
        tecla(Qt::Key_Return);
        // On failure every recorded platform text is joined with '|' and printed, showing which
        // check refused the plan.
        QVERIFY2(janela.esta_gerado, qPrintable(p.textos().join(QLatin1Char('|'))));
        QVERIFY(janela.bntConfirmar->isEnabled());
        // Once the plan exists, saving is enabled and the total is disabled.
        QVERIFY(!janela.ed_valor_total->isEnabled());
        auto* m = janela.DBGrid1->model();
        QCOMPARE(m->rowCount(), 3);
        // Instalments are labelled number/count with the count in two digits: row 1 is the second
        // of three, 2/03.
        QCOMPARE(m->index(1, 0).data().toString(), QStringLiteral("2/03"));
        // The 100 is split over three: the receive step below proposes 33,35 for the first, and
        // the rows sum to 100. With the third at 33,30, the second is 100 - 33,35 - 33,30 = 33,35.
        QCOMPARE(m->index(2, 4).data().toString(), QStringLiteral("R$ 33,30"));

        // A second press says the plan exists and empties it; a third generates again.
        janela.bntAddPagmento->click();
        // Matched by prefix only, so the message's tail can change without breaking the check.
        QVERIFY(p.mensagens.last().texto.startsWith(QStringLiteral("ATENÇÃO: As parcelas para este laçamento já foram geradas")));
        QCOMPARE(m->rowCount(), 0);
        QVERIFY(!janela.esta_gerado);
        janela.bntAddPagmento->click();
        QCOMPARE(m->rowCount(), 3);

        // F4 saves and closes in one key; foi_salvo tells a saved close from a cancelled one.
        tecla(Qt::Key_F4);
        QVERIFY(!janela.isVisible());
        QVERIFY(janela.foi_salvo);
        // Every row carries client 12 and together they add to exactly 100, so the rounding
        // remainder stays inside the plan.
        QCOMPARE(valor("SELECT COUNT(*) FROM RECEBER WHERE REC_CLIENTE = 12").toInt(), 3);
        QCOMPARE(Dinheiro::doBanco(valor("SELECT SUM(REC_VR_TOTAL) FROM RECEBER")), R("100"));
        // Account and document are stored upper-cased, though 'vendas' and 'nf 1' were typed.
        QCOMPARE(valor("SELECT COUNT(*) FROM RECEBER WHERE REC_CONTA = 'VENDAS' AND REC_DOCUMENTO = 'NF 1'").toInt(), 3);
        // The third of three is due three months after today, one month per instalment from the
        // default first date.
        QCOMPARE(valor("SELECT REC_DT_VENCIMENTO FROM RECEBER WHERE REC_PARCELA = '3/03'").toDate(),
            QDate::currentDate().addMonths(3));
        // The first instalment's code is kept to open the receiving window on it and to query its
        // row afterwards.
        const int primeira = valor("SELECT REC_CODIGO FROM RECEBER WHERE REC_PARCELA = '1/03'").toInt();

        // Receiving the first: what is owed is proposed; Enter on an empty payment form fills it.
        bool viu = false;
        // The callback runs while the receiving window is open, inside the abrirReceberReceber
        // call below, so every check in it sees the live dialog.
        quandoAbrir<TformModuloReceberReceber>([&](TformModuloReceberReceber* r) {
            viu = true;
            // A failed QCOMPARE returns from the lambda; the guard then rejects the still-visible
            // dialog so the open call can return instead of waiting on it.
            const auto garantia = qScopeGuard([r] { if (r->isVisible()) r->reject(); });
            QCOMPARE(nomeDoFoco(), QStringLiteral("ed_valor_recebido"));
            // Nothing has been received yet, so the proposal is the whole first instalment, 33,35,
            // with zero interest.
            QCOMPARE(r->ed_valor_recebido->text(), QStringLiteral("33,35"));
            QCOMPARE(r->ed_juros_recebidos->text(), QStringLiteral("0,00"));
            QCOMPARE(r->ed_nome_cliente->text(), QStringLiteral("ANA"));
            capturarSePedido(r, "receber-parcela");
            // More than what is owed is put back on leaving the field.
            tecla(Qt::Key_A, Qt::ControlModifier);
            digitar(QStringLiteral("40"));
            tecla(Qt::Key_Return);
            QVERIFY(p.mensagens.last().texto.startsWith(QStringLiteral("ATENÇÃO: O valor recebido deve ser igual ou inferior")));
            QCOMPARE(r->ed_valor_recebido->text(), QStringLiteral("33,35"));
            // QTRY_COMPARE keeps processing events until focus is back on the value, giving queued
            // focus changes time to run.
            QTRY_COMPARE(nomeDoFoco(), QStringLiteral("ed_valor_recebido"));
            // Two Returns pass the value and then the interest, leaving focus on the payment form.
            tecla(Qt::Key_Return);
            tecla(Qt::Key_Return);
            QCOMPARE(nomeDoFoco(), QStringLiteral("fpagamento"));
            r->fpagamento->setCurrentText(QString());
            tecla(Qt::Key_Return);
            QCOMPARE(r->fpagamento->currentText(), QStringLiteral("DINHEIRO"));
            QCOMPARE(nomeDoFoco(), QStringLiteral("checkRecibo"));
            // Space toggles the focused check box.
            tecla(Qt::Key_Space); // with the thermal receipt
            QVERIFY(r->checkRecibo->isChecked());
            // Nothing to receive: refused before the confirmation is asked.
            r->ed_valor_recebido->setText(QStringLiteral("0,00"));
            // Comparing the count before and after shows exactly one new message, the refusal.
            const auto antes = p.mensagens.size();
            r->bntConfirmar->click();
            QCOMPARE(p.mensagens.size(), antes + 1);
            QCOMPARE(p.mensagens.last().texto, QStringLiteral("Informe um valor positivo."));
            // The valid amount is put back and the yes answer queued before the click that asks
            // the confirmation.
            r->ed_valor_recebido->setText(QStringLiteral("33,35"));
            p.respostas.enqueue(true);
            // No printer chosen yet for receipts: the choice is offered once, then F6 prints.
            p.impressorasEscolhidas.enqueue(QStringLiteral("Termica Balcao"));
            // Nested registration: the thermal print window opens from inside the confirm click,
            // while the receiving dialog is still open.
            quandoAbrir<TformImpressaoTermica>([](TformImpressaoTermica* t) {
                QCOMPARE(t->OrigemID, QStringLiteral("receber"));
                capturarSePedido(t, "impressao-termica-recibo");
                // F6 is sent with focus inside the text box, so the shortcut must work from there.
                t->memo1->setFocus();
                tecla(Qt::Key_F6);
            });
            r->bntConfirmar->click();
        });
        // True means the receipt was confirmed and saved; a rejected dialog makes the call return
        // false, as the Pix test shows.
        QVERIFY(abrirReceberReceber(nullptr, primeira));
        QVERIFY(viu);
        // Exactly one printout, so the printer choice and F6 did not print twice.
        QCOMPARE(p.impressos.size(), 1);
        QCOMPARE(p.impressos[0].impressora, QStringLiteral("Termica Balcao"));
        // The receipt text is split into lines, and each expected line must match a whole line.
        const QStringList recibo = p.impressos[0].texto.split(QLatin1Char('\n'));
        QVERIFY2(recibo.contains(QStringLiteral("Cliente: ANA")), qPrintable(p.impressos[0].texto));
        QVERIFY(recibo.contains(QStringLiteral("Forma: DINHEIRO")));
        QVERIFY(recibo.contains(QStringLiteral("Valor Pago: 33,35")));
        // What remains is the plan total less this payment: 100 - 33,35 = 66,65.
        QVERIFY(recibo.contains(QStringLiteral("Total Restante: R$ 66,65")));
        QVERIFY(recibo.contains(QStringLiteral("Atendente: MESTRE")));
        QVERIFY(p.contem(QStringLiteral("Confirmar Recebimento de: R$ 33,35 e Juros: R$ 0,00 do cliente: ANA")));
        QVERIFY(p.notificacoes.join(QLatin1Char('|')).contains(QStringLiteral("LANÇAMENTO REALIZADO")));
        // The instalment now records the payment, and one cash entry holds the same amount with
        // client 12.
        QCOMPARE(Dinheiro::doBanco(valor("SELECT REC_VR_RECEBIDO FROM RECEBER WHERE REC_CODIGO = ?", {primeira})), R("33,35"));
        QCOMPARE(Dinheiro::doBanco(valor("SELECT CAIXA_ENTRADA FROM CAIXA")), R("33,35"));
        QCOMPARE(valor("SELECT CAIXA_CLIENTE FROM CAIXA").toInt(), 12);

        // Esc leaves at once; the close box asks first, and "Não" keeps the window.
        {
            // The fresh plan window lives in its own block, so it is destroyed before the final
            // check.
            TformModuloReceberParcelas outra;
            QVERIFY(ativar(&outra));
            // False answers the cancel question, so close() is ignored and the window stays
            // visible.
            p.respostas.enqueue(false);
            outra.close();
            QVERIFY(outra.isVisible());
            QVERIFY(p.contem(QStringLiteral("Tem certeza que deseja cancelar? Todos os dados modificados serão perdidos!")));
            // Escape closes without asking; no answer is queued and none is needed.
            tecla(Qt::Key_Escape);
            QVERIFY(!outra.isVisible());
        }

        // Received already: refused before the window opens.
        QVERIFY(!abrirReceberReceber(nullptr, primeira));
        QCOMPARE(p.mensagens.last().texto, QStringLiteral("Esta conta já foi recebida. Se tiver algum dado errado edite-a!"));
    }

    // The receiving window reads "1.500" as 1.500,00 and takes no third decimal.
    void receberDigitandoMilhar()
    {
        AmbienteTeste b;
        PlataformaTeste& p = b.plataforma;
        prepararLoja(b);
        // One instalment of 2000 with nothing received, given its code from the generator so the
        // single-row select below finds it.
        QVERIFY(funcaoExecutaQuery(QStringLiteral(
            "INSERT INTO RECEBER (REC_CODIGO, REC_CONTA, REC_PARCELA, REC_DOCUMENTO, REC_CLIENTE, REC_DT_EMISSAO, "
            "REC_HR_EMISSAO, REC_DT_VENCIMENTO, REC_VR_TOTAL, REC_VR_RECEBIDO) VALUES (GEN_ID(GEN_RECEBER_ID, 1), "
            "'VENDAS', '1/1', '*', 12, CURRENT_DATE, CURRENT_TIME, CURRENT_DATE, 2000, 0)")));
        const int codigo = valor("SELECT REC_CODIGO FROM RECEBER").toInt();
        bool viu = false;
        quandoAbrir<TformModuloReceberReceber>([&](TformModuloReceberReceber* r) {
            viu = true;
            const auto garantia = qScopeGuard([r] { if (r->isVisible()) r->reject(); });
            QCOMPARE(nomeDoFoco(), QStringLiteral("ed_valor_recebido"));
            tecla(Qt::Key_A, Qt::ControlModifier);
            digitar(QStringLiteral("1.500,255"));
            QCOMPARE(r->ed_valor_recebido->text(), QStringLiteral("1.500,25"));
            tecla(Qt::Key_A, Qt::ControlModifier);
            digitar(QStringLiteral("1.500"));
            tecla(Qt::Key_Return);
            // On Return the display drops the grouping dot: 1.500 shows as 1500,00.
            QCOMPARE(r->ed_valor_recebido->text(), QStringLiteral("1500,00"));
            r->fpagamento->setCurrentText(QStringLiteral("DINHEIRO"));
            // The queued yes answers the confirmation that the click asks.
            p.respostas.enqueue(true);
            r->bntConfirmar->click();
        });
        QVERIFY(abrirReceberReceber(nullptr, codigo));
        QVERIFY2(viu, qPrintable(p.textos().join(QLatin1Char('|'))));
        // A partial payment of 1500 against the 2000 is stored as is, and the cash entry matches
        // it.
        QCOMPARE(Dinheiro::doBanco(valor("SELECT REC_VR_RECEBIDO FROM RECEBER")), R("1500"));
        QCOMPARE(Dinheiro::doBanco(valor("SELECT CAIXA_ENTRADA FROM CAIXA")), R("1500"));
    }

    // Two open instalments of 30 and 50 for client 12 are paid with one amount of 60 in the client
    // window. The 30 one is settled and 30 goes to the 50 one, leaving 20 owed in one row; then
    // one cent over the rest is refused.
    void clienteRecebeEmUmaVez()
    {
        AmbienteTeste b;
        PlataformaTeste& p = b.plataforma;
        prepararLoja(b);
        // The totals are bound as text parameters to the same insert.
        for (const char* t : {"30", "50"})
            QVERIFY(funcaoExecutaQuery(QStringLiteral("INSERT INTO RECEBER (REC_CONTA, REC_PARCELA, REC_CLIENTE, REC_DT_EMISSAO, "
                                                      "REC_HR_EMISSAO, REC_DT_VENCIMENTO, REC_VR_TOTAL, REC_VR_RECEBIDO) VALUES "
                                                      "('VENDAS', '1/1', 12, CURRENT_DATE, CURRENT_TIME, CURRENT_DATE, ?, 0)"),
                {QString::fromLatin1(t)}));

        TformModuloReceberCliente janela;
        // preparar(12) loads the client before the window is shown, so it opens already filled.
        QVERIFY(janela.preparar(12));
        QVERIFY(ativar(&janela));
        // The amount owed is the sum of the open instalments: 30 + 50 = 80.
        QCOMPARE(janela.edValorDevido->text(), QStringLiteral("R$ 80,00"));
        QCOMPARE(janela.DBGrid1->model()->rowCount(), 2);
        QCOMPARE(nomeDoFoco(), QStringLiteral("edReceberAgora"));
        tecla(Qt::Key_A, Qt::ControlModifier);
        digitar(QStringLiteral("60"));
        // The button label follows the typed amount before Return.
        QCOMPARE(janela.bntReceber->text(), QStringLiteral("&Receber (R$ 60,00)"));
        tecla(Qt::Key_Return);
        QCOMPARE(janela.edReceberAgora->text(), QStringLiteral("R$ 60,00"));
        tecla(Qt::Key_Return); // no interest
        QCOMPARE(nomeDoFoco(), QStringLiteral("ed_pagamento"));
        // Emptying the payment form and pressing Return fills in the default form and moves on, so
        // 'crediario' lands in the account box.
        janela.ed_pagamento->setCurrentText(QString());
        tecla(Qt::Key_Return);
        digitar(QStringLiteral("crediario"));
        tecla(Qt::Key_Return);
        QCOMPARE(nomeDoFoco(), QStringLiteral("ed_documento"));
        // An empty document becomes '*' on Return.
        tecla(Qt::Key_Return);
        QCOMPARE(janela.ed_documento->text(), QStringLiteral("*"));
        p.respostas.enqueue(true);
        janela.bntReceber->click();
        QVERIFY2(p.contem(QStringLiteral("Operação concluída com sucesso!")), qPrintable(p.textos().join(QLatin1Char('|'))));
        QVERIFY(p.contem(QStringLiteral("Confirmar Recebimento de: R$ 60,00 com juros de: R$ 0,00 do cliente: ANA")));
        QCOMPARE(Dinheiro::doBanco(valor("SELECT SUM(REC_VR_RECEBIDO) FROM RECEBER")), R("60"));
        // The first instalment is settled in full and the rest, 60 - 30 = 30, lands on the 50 one.
        QCOMPARE(Dinheiro::doBanco(valor("SELECT REC_VR_RECEBIDO FROM RECEBER WHERE REC_VR_TOTAL = 50")), R("30"));
        // One cash entry holds the whole 60, not one per instalment, with the typed account
        // upper-cased and the default payment form.
        QCOMPARE(valor("SELECT COUNT(*) FROM CAIXA").toInt(), 1);
        QCOMPARE(valor("SELECT CAIXA_CONTA FROM CAIXA").toString(), QStringLiteral("CREDIARIO"));
        QCOMPARE(valor("SELECT CAIXA_FPAGAMENTO FROM CAIXA").toString(), QStringLiteral("DINHEIRO"));
        // After the receipt the window reloads: 80 - 60 = 20 owed, one row left.
        QCOMPARE(janela.edValorDevido->text(), QStringLiteral("R$ 20,00"));
        QCOMPARE(janela.DBGrid1->model()->rowCount(), 1);

        // More than what is left: refused, nothing written.
        janela.edReceberAgora->setText(QStringLiteral("R$ 20,01"));
        janela.bntReceber->click();
        QCOMPARE(p.mensagens.last().texto, QStringLiteral("O valor a receber deve ser menor ou igual ao valor da dívida."));
        QCOMPARE(valor("SELECT COUNT(*) FROM CAIXA").toInt(), 1);
        janela.close(); // something was received: no question
        QVERIFY(!janela.isVisible());
    }

    // F7 in both receiving windows: the charge for what is received now (with the interest), the
    // instalment's reference, or the client's when several are paid; the cash entry keeps it.
    void pixAoReceber()
    {
        AmbienteTeste b;
        PlataformaTeste& p = b.plataforma;
        prepararLoja(b);
        for (const char* t : {"30", "50"})
            QVERIFY(funcaoExecutaQuery(QStringLiteral("INSERT INTO RECEBER (REC_CONTA, REC_PARCELA, REC_CLIENTE, REC_DT_EMISSAO, "
                                                      "REC_HR_EMISSAO, REC_DT_VENCIMENTO, REC_VR_TOTAL, REC_VR_RECEBIDO) VALUES "
                                                      "('VENDAS', '1/1', 12, CURRENT_DATE, CURRENT_TIME, CURRENT_DATE, ?, 0)"),
                {QString::fromLatin1(t)}));
        QString erro;
        // The Pix settings are saved first; the payload's key is read back from them.
        QVERIFY(gravarConfigPix(ConfigPix{TipoChavePix::CNPJ, QStringLiteral("11222333000181"), QStringLiteral("LOCADORA"),
                                    QStringLiteral("CAMPINAS")}, &erro));
        // The lowest code is the 30 instalment, inserted first.
        const int primeira = valor("SELECT MIN(REC_CODIGO) FROM RECEBER").toInt();
        // A payload that can't be read gives an empty LeituraPix, so the checks below fail on
        // values rather than on an empty optional.
        const auto leitura = [](const QString& payload) { return lerPayloadPix(payload).value_or(LeituraPix()); };

        LeituraPix lida;
        quandoAbrir<TformModuloReceberReceber>([&](TformModuloReceberReceber* r) {
            const auto garantia = qScopeGuard([r] { if (r->isVisible()) r->reject(); });
            // Interest of 1,50 is typed before F7, so the charge covers 30 + 1,50 = 31,50.
            r->ed_juros_recebidos->setText(QStringLiteral("1,50"));
            // Closing the Pix window returns control to the receiving dialog, which then shows PIX
            // as the payment form.
            quandoAbrir<TformModuloPix>([&](TformModuloPix* pix) {
                lida = leitura(pix->payload());
                pix->bntFechar->click();
            });
            tecla(Qt::Key_F7);
            QCOMPARE(r->fpagamento->currentText(), QStringLiteral("PIX"));
        });
        // False because the guard rejects the dialog; nothing is received here, only the charge is
        // read.
        QVERIFY(!abrirReceberReceber(nullptr, primeira));
        // The payload writes the amount with a dot and two decimals.
        QCOMPARE(lida.valor(), QStringLiteral("31.50"));
        // The charge's reference is built by txidParcela from this instalment's code.
        QCOMPARE(lida.txid(), txidParcela(primeira));
        QCOMPARE(lida.chave(), QStringLiteral("11222333000181"));

        TformModuloReceberCliente janela;
        QVERIFY(janela.preparar(12));
        QVERIFY(ativar(&janela));
        tecla(Qt::Key_A, Qt::ControlModifier);
        // 60 covers more than one instalment, so the charge uses the client's reference, checked
        // below only by its prefix.
        digitar(QStringLiteral("60"));
        tecla(Qt::Key_Return);
        quandoAbrir<TformModuloPix>([&](TformModuloPix* pix) {
            lida = leitura(pix->payload());
            pix->bntFechar->click();
        });
        tecla(Qt::Key_F7);
        QCOMPARE(lida.valor(), QStringLiteral("60.00"));
        QVERIFY(lida.txid().startsWith(QStringLiteral("RECC12T")));
        QCOMPARE(janela.ed_pagamento->currentText(), QStringLiteral("PIX"));
        // The reference is copied into the document field, and the cash entry keeps it.
        QCOMPARE(janela.ed_documento->text(), lida.txid());
        janela.edContaLacamento->setCurrentText(QStringLiteral("VENDAS"));
        p.respostas.enqueue(true);
        janela.bntReceber->click();
        QVERIFY2(p.contem(QStringLiteral("Operação concluída com sucesso!")), qPrintable(p.textos().join(QLatin1Char('|'))));
        QCOMPARE(valor("SELECT CAIXA_FPAGAMENTO FROM CAIXA").toString(), QStringLiteral("PIX"));
        QCOMPARE(valor("SELECT CAIXA_DOCUMENTO FROM CAIXA").toString(), lida.txid());
        janela.close();
    }

    // Creates one receivable in the editor opened with code 0, checking that F4 validates the
    // reason before the total. It then records a payment of 10 and edits the total twice: raised
    // to 30 it saves without touching the received 10 or the cash, and lowered to 5 it is refused.
    void editorNovoECorrecaoSemTocarNoRecebido()
    {
        AmbienteTeste b;
        PlataformaTeste& p = b.plataforma;
        prepararLoja(b);

        bool viu = false;
        quandoAbrir<TformModuloReceberEditar>([&](TformModuloReceberEditar* ed) {
            viu = true;
            const auto garantia = qScopeGuard([ed] { if (ed->isVisible()) ed->reject(); });
            QCOMPARE(nomeDoFoco(), QStringLiteral("ed_conta"));
            // The receipt button is hidden while nothing has been received; after the payment
            // below it shows.
            QVERIFY(!ed->bntRecibo->isVisible());
            digitar(QStringLiteral("aluguel"));
            tecla(Qt::Key_Return);
            // Leaving the account proposes 1/1 as the instalment label.
            QCOMPARE(ed->ed_parcela->text(), QStringLiteral("1/1"));
            tecla(Qt::Key_Return);
            // The quote in the document reaches the database intact, upper-cased as D'1.
            digitar(QStringLiteral("d'1"));
            tecla(Qt::Key_Return);
            digitar(QStringLiteral("12"));
            QCOMPARE(ed->ed_nome_cliente->text(), QStringLiteral("ANA"));
            tecla(Qt::Key_Return);
            QCOMPARE(nomeDoFoco(), QStringLiteral("ed_dt_vencimento"));
            // The due date field shows today plus one month as dd/MM/yyyy.
            QCOMPARE(ed->ed_dt_vencimento->text(), QDate::currentDate().addMonths(1).toString(QStringLiteral("dd/MM/yyyy")));
            tecla(Qt::Key_Return);
            tecla(Qt::Key_Return); // cost 0
            QCOMPARE(nomeDoFoco(), QStringLiteral("ed_valor_total"));
            tecla(Qt::Key_F4);
            // With both the reason empty and the total zero, only the reason message appears and
            // focus goes to the reason field.
            QCOMPARE(p.mensagens.last().texto, QStringLiteral("Informe o motivo do lançamento."));
            QCOMPARE(nomeDoFoco(), QStringLiteral("ed_obs"));
            digitar(QStringLiteral("mensalidade"));
            tecla(Qt::Key_F4);
            // Next the zero total is refused with an information icon, and focus moves to the
            // total.
            QCOMPARE(p.mensagens.last().texto, QStringLiteral("ATENÇÃO: O \"Valor Total\" não ser ser igual ou menor a zero!"));
            QCOMPARE(p.mensagens.last().icone, Icone::Informacao);
            QCOMPARE(nomeDoFoco(), QStringLiteral("ed_valor_total"));
            tecla(Qt::Key_A, Qt::ControlModifier);
            digitar(QStringLiteral("25"));
            tecla(Qt::Key_F4);
        });
        // Code 0 opens the editor for a new entry; true means it was saved.
        QVERIFY(abrirReceberEditar(nullptr, 0));
        QVERIFY(viu);
        QVERIFY(p.notificacoes.join(QLatin1Char('|')).contains(QStringLiteral("LANÇAMENTO ATUALIZADO")));
        // The new entry has the highest code, since the store starts with none.
        const int codigo = valor("SELECT MAX(REC_CODIGO) FROM RECEBER").toInt();
        QCOMPARE(valor("SELECT REC_CONTA FROM RECEBER WHERE REC_CODIGO = ?", {codigo}).toString(), QStringLiteral("ALUGUEL"));
        QCOMPARE(valor("SELECT REC_DOCUMENTO FROM RECEBER WHERE REC_CODIGO = ?", {codigo}).toString(), QStringLiteral("D'1"));
        QCOMPARE(valor("SELECT REC_DT_VENCIMENTO FROM RECEBER WHERE REC_CODIGO = ?", {codigo}).toDate(),
            QDate::currentDate().addMonths(1));
        // The logged-in employee, code 1, is recorded without being typed.
        QCOMPARE(valor("SELECT REC_FUNCIONARIO FROM RECEBER WHERE REC_CODIGO = ?", {codigo}).toInt(), 1);

        // 10 received, then the total corrected: what was received stays, no cash entry is added.
        FalhaRecebimento f;
        // Receives 10 straight through realizarRecebimento, writing the one cash entry counted
        // later; f holds the failure text.
        QVERIFY2(realizarRecebimento(tabelaReceber(), {codigo, R("10"), {}, QStringLiteral("DINHEIRO"), {}}, 1, &f),
            qPrintable(f.texto));
        viu = false;
        quandoAbrir<TformModuloReceberEditar>([&](TformModuloReceberEditar* ed) {
            viu = true;
            const auto garantia = qScopeGuard([ed] { if (ed->isVisible()) ed->reject(); });
            QVERIFY(ed->bntRecibo->isVisible());
            QCOMPARE(ed->valor_recebido->text(), QStringLiteral("R$ 10,00"));
            ed->ed_valor_total->setFocus();
            tecla(Qt::Key_A, Qt::ControlModifier);
            digitar(QStringLiteral("30"));
            // F5 saves the edited total and closes, which lets the open call return true.
            tecla(Qt::Key_F5);
        });
        QVERIFY(abrirReceberEditar(nullptr, codigo));
        QVERIFY(viu);
        // The total is now 30, the received amount still 10, and no second cash row was written.
        QCOMPARE(Dinheiro::doBanco(valor("SELECT REC_VR_TOTAL FROM RECEBER WHERE REC_CODIGO = ?", {codigo})), R("30"));
        QCOMPARE(Dinheiro::doBanco(valor("SELECT REC_VR_RECEBIDO FROM RECEBER WHERE REC_CODIGO = ?", {codigo})), R("10"));
        QCOMPARE(valor("SELECT COUNT(*) FROM CAIXA").toInt(), 1);

        // Below what was received: told, the total kept, the editor still open on the total.
        viu = false;
        quandoAbrir<TformModuloReceberEditar>([&](TformModuloReceberEditar* ed) {
            const auto garantia = qScopeGuard([ed] { if (ed->isVisible()) ed->reject(); });
            ed->ed_valor_total->setFocus();
            tecla(Qt::Key_A, Qt::ControlModifier);
            // 5 is below the 10 already received.
            digitar(QStringLiteral("5"));
            tecla(Qt::Key_F5);
            // Read before the guard runs: the editor must still be open after the refused save.
            viu = ed->isVisible();
            // The expected text comes from textoTotalMenorQueRecebido itself, so wording changes
            // there don't break the check.
            QCOMPARE(p.mensagens.last().texto, textoTotalMenorQueRecebido(tabelaReceber()));
            QCOMPARE(nomeDoFoco(), QStringLiteral("ed_valor_total"));
        });
        // The guard's reject makes the open call return false, and the stored total is still 30.
        QVERIFY(!abrirReceberEditar(nullptr, codigo));
        QVERIFY(viu);
        QCOMPARE(Dinheiro::doBanco(valor("SELECT REC_VR_TOTAL FROM RECEBER WHERE REC_CODIGO = ?", {codigo})), R("30"));
    }

    // The plan and the editor share their field boxes: an unticked document box is remembered
    // from one to the other; the plan then writes "*", the editor keeps the document it shows. With
    // one employee in the store, both fix it.
    void caixasDosCamposLembradasEntreAsJanelas()
    {
        AmbienteTeste b;
        prepararLoja(b);
        // An existing entry with code 7 and document NF 9 for the editor to load.
        QVERIFY(funcaoExecutaQuery(QStringLiteral("INSERT INTO RECEBER (REC_CODIGO, REC_CONTA, REC_PARCELA, REC_DOCUMENTO, "
                                                  "REC_CLIENTE, REC_DT_EMISSAO, REC_HR_EMISSAO, REC_DT_VENCIMENTO, REC_VR_TOTAL) "
                                                  "VALUES (7, 'VENDAS', '1/1', 'NF 9', 12, CURRENT_DATE, CURRENT_TIME, CURRENT_DATE, 5)")));
        {
            // The plan is destroyed at the end of this block before the editor is built, so the
            // remembered box state must outlive the window.
            TformModuloReceberParcelas plano;
            QVERIFY(ativar(&plano));
            QVERIFY(plano.checkDocumento->isChecked());
            // With a single employee the code is fixed: read-only, the picker button disabled,
            // code 1 shown.
            QVERIFY(plano.ed_funcionario_codigo->isReadOnly());
            QVERIFY(!plano.btnFuncionario->isEnabled());
            QCOMPARE(plano.ed_funcionario_codigo->text(), QStringLiteral("1"));
            capturarSePedido(&plano, "receber_plano");
            plano.ed_documento->setText(QStringLiteral("NF 1"));
            // Unticking replaces the typed document with '*' and locks the field.
            plano.checkDocumento->click();
            QCOMPARE(plano.ed_documento->text(), QStringLiteral("*"));
            QVERIFY(plano.ed_documento->isReadOnly());
            QCOMPARE(plano.ed_conta->findText(QStringLiteral("VENDAS")) >= 0, true);
        }
        TformModuloReceberEditar editor;
        QVERIFY(editor.prepararEditar(7));
        QVERIFY(ativar(&editor));
        // The editor opens with the box unticked, remembered from the plan, yet keeps its loaded
        // document NF 9 rather than '*'.
        QVERIFY(!editor.checkDocumento->isChecked());
        QVERIFY(editor.ed_documento->isReadOnly());
        QCOMPARE(editor.ed_documento->text(), QStringLiteral("NF 9"));
        capturarSePedido(&editor, "receber_editor");
        QVERIFY(editor.ed_funcionario_codigo->isReadOnly());
        // Ticking unlocks the field; clearing it and unticking again writes '*', as in the plan.
        editor.checkDocumento->click();
        QVERIFY(!editor.ed_documento->isReadOnly());
        editor.ed_documento->clear();
        editor.checkDocumento->click();
        QCOMPARE(editor.ed_documento->text(), QStringLiteral("*"));
        // Rejected, so nothing is saved.
        editor.reject();
    }

    // A search text of any length, in any box of the receivables and payables lists, keeps the
    // window's size.
    void pesquisaLongaNaoAlargaAJanela()
    {
        AmbienteTeste b;
        prepararLoja(b);
        // Ten thousand characters, far wider than any screen.
        const QString longo(10000, QLatin1Char('A'));
        for (int pagar = 0; pagar < 2; ++pagar) {
            // The second pass builds the payables window; the cast gives both sides of the
            // conditional the receivables type, from which the payables class derives.
            std::unique_ptr<TformModuloReceber> janela(pagar ? static_cast<TformModuloReceber*>(new TformModuloPagar) : new TformModuloReceber);
            janela->resize(900, 600);
            QVERIFY(ativar(janela.get()));
            const QSize tamanho = janela->size();
            for (QLineEdit* e : janela->findChildren<QLineEdit*>()) {
                // Only visible, editable fields are filled; hidden and read-only ones are skipped.
                if (!e->isVisible() || e->isReadOnly())
                    continue;
                e->setFocus();
                e->setText(longo);
                // Return runs the search, and processEvents lets layout changes land before
                // measuring.
                tecla(Qt::Key_Return);
                QApplication::processEvents();
                // Both the size and the minimum size hint are checked, and the failing field's
                // name and hint width are printed.
                QVERIFY2(janela->size() == tamanho && janela->minimumSizeHint().width() < 2000,
                    qPrintable(e->objectName() + QStringLiteral(": %1").arg(janela->minimumSizeHint().width())));
            }
            // The label still holds the whole search text.
            QVERIFY(janela->exibindo->text().contains(longo));
            // Clears the platform's records before the next window.
            b.plataforma.limpar();
        }
    }

    void menuPorClienteAbreAJanelaDoClienteEscolhido()
    {
        AmbienteTeste b;
        prepararLoja(b);
        // The client chooser is replaced by a hook that selects client 12 into the shared clients
        // dataset and reports whether a row was found.
        ganchos().escolherCliente = [](QWidget*) {
            Dataset* q = formBanco()->qClientes;
            q->setSql(QStringLiteral("SELECT * FROM CLIENTES WHERE CLI_CODIGO = ?"), {12});
            return q->abrir() && !q->vazio();
        };
        QWidget principal;
        // Despachante runs menu actions by name on behalf of the parent widget.
        Despachante d(&principal);
        bool viu = false;
        quandoAbrir<TformModuloReceberCliente>([&](TformModuloReceberCliente* j) {
            viu = true;
            QCOMPARE(j->ed_nome->text(), QStringLiteral("ANA"));
            QCOMPARE(j->ed_apelido->text(), QStringLiteral("NINA"));
            // Nothing owed: every input is off and the notice says so.
            QVERIFY(!j->edReceberAgora->isEnabled());
            QVERIFY(b.plataforma.notificacoes.join(QLatin1Char('|')).contains(QStringLiteral("NENHUM VALOR PENDENTE")));
            b.plataforma.respostas.enqueue(true); // "Ainda não foi recebido nenhum valor. Deseja realmente fechar?"
            tecla(Qt::Key_Escape);
        });
        // Runs the action by name; the callback fires when the client window opens.
        d.executar(QStringLiteral("ContasaReceberporCliente"));
        QVERIFY(viu);
        // Unlike after a receipt, closing with nothing received asks first.
        QVERIFY(b.plataforma.contem(QStringLiteral("Ainda não foi recebido nenhum valor. Deseja realmente fechar?")));
    }
};

QTEST_MAIN(TstReceberJanelas)
#include "tst_receberJanelas.moc"
