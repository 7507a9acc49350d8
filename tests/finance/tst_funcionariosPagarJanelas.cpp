// Staff pay driven from the keyboard through the main menu: refused with the register closed; then
// an unknown code sends to the search, the commission of the last month is worked out, the payment
// is confirmed and finished, the list shows it, its voucher goes out, its remarks are saved and it
// is cancelled from the list (the cash entry stays).
#include "app/gui/Despachante.h"
#include "base/Programa.h"
#include "db/Dataset.h"
#include "db/TformBanco.h"
#include "db/funcaoQuery.h"
#include "base/PastaPrograma.h"
#include "documents/gui/TformVisualizarRelatorio.h"
#include "finance/CaixaControle.h"
#include "finance/CaixaLivro.h"
#include "finance/FuncionariosPagar.h"
#include "finance/gui/uModuloFuncionariosPagamentos.h"
#include "finance/gui/uModuloFuncionariosPagar.h"
#include "finance/gui/uModuloFuncionariosPagarConfirmar.h"
#include "platform/Ganchos.h"
#include "security/funcaoSenha.h"
#include "support/AmbienteTeste.h"
#include "support/JanelaTeste.h"
#include "support/PlataformaTeste.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>

namespace {
// Same helpers as the non-window test, on the default connection.
Dinheiro R(const char* t) { return *Dinheiro::doTexto(QString::fromLatin1(t)); }
QVariant valor(const char* sql, const QVariantList& p = {}) { return valorQuery(QString::fromUtf8(sql), p); }

// Returns an empty string when the file cannot be opened.
QString lerArquivo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}
} // namespace

class TstFuncionariosPagarJanelas : public QObject {
    Q_OBJECT
private slots:
    // One menu command is run twice. First it is refused with the register closed. Then it drives
    // the pay form, the confirmation, the list and the voucher in turn, each through nested open
    // handlers.
    void pagarPeloMenuDoInicioAoComprovante()
    {
        AmbienteTeste b;
        PlataformaTeste& p = b.plataforma;
        QVERIFY(b.ok());
        instalarArquivosPrograma(b.pasta());
        QCOMPARE(b.inserirFuncionario(QStringLiteral("MESTRE"), senhaPadrao()), 1);
        QVERIFY(funcaoExecutaQuery(QStringLiteral("INSERT INTO FUNCIONARIOS (FUN_CODIGO, FUN_NOME, FUN_DOC_FIN, FUN_SALARIO, "
                                                  "FUN_PIS) VALUES (12, 'JOÃO D''ÁVILA', '111.444.777-35', 1000, '123')")));
        // Commissions of 12: one inside the last month, one too old to count.
        for (const auto& [dias, comissao] : {std::pair{3, "150"}, std::pair{40, "999"}})
            QVERIFY(funcaoExecutaQuery(QStringLiteral("INSERT INTO CAIXA (CAIXA_CONTA, CAIXA_DOCUMENTO, CAIXA_DATA, CAIXA_HORA, "
                                                      "CAIXA_ENTRADA, CAIXA_FUNCIONARIO, CAIXA_VCOMISSAO) VALUES "
                                                      "('VENDAS', '*', ?, '10:00', 0, 12, ?)"),
                {QDate::currentDate().addDays(-dias), QString::fromLatin1(comissao)}));
        b.criarHolders();
        b.logar(1, QStringLiteral("MESTRE"));
        int procuras = 0;
        // Replaces the employee search: it counts its calls and always picks 12.
        ganchos().escolherFuncionario = [&procuras](QWidget*, int* c, QString* n) {
            ++procuras;
            *c = 12;
            *n = QStringLiteral("JOÃO D'ÁVILA");
            return true;
        };
        QWidget principal;
        Despachante d(&principal);

        // The register closed: refused before the form opens, and the cash control offered instead.
        programa().caixaAberto = false;
        QString oferecida;
        // The handler records which dialog was offered and rejects it, so the menu command
        // returns.
        quandoAbrirModal([&oferecida](QWidget* w) {
            oferecida = w->objectName();
            static_cast<QDialog*>(w)->reject();
        });
        d.executar(QStringLiteral("MenuPagarFuncionarios"));
        QCOMPARE(p.textos().value(0), textoCaixaFechado());
        QCOMPARE(oferecida, QStringLiteral("formModuloCaixaControle"));
        // Clears the closed-register messages so the later indexes start from zero.
        p.limpar();

        QString erro;
        const auto periodo = abrirCaixaControle(R("5000"), QStringLiteral("x"), 1, &erro);
        QVERIFY2(periodo, qPrintable(erro));
        // The program state is set by hand to the newly opened period.
        programa().caixaAberto = true;
        programa().caixaControleAtual = *periodo;

        bool viuForm = false, viuConfirmar = false, viuLista = false, viuComprovante = false;
        quandoAbrir<TformModuloFuncionariosPagar>([&](TformModuloFuncionariosPagar* f) {
            viuForm = true;
            // If a check fails and leaves the lambda early, this guard still closes the modal
            // form, so the menu command can return.
            const auto garantia = qScopeGuard([f] { if (f->isVisible()) f->done(QDialog::Rejected); });
            QCOMPARE(nomeDoFoco(), QStringLiteral("ed_codigo_funcionario"));
            QCOMPARE(f->datainicial->date(), QDate::currentDate().addMonths(-1));

            // A code that is nobody's: told, then the search picks 12, who brings his salary.
            digitar(QStringLiteral("99"));
            tecla(Qt::Key_Return);
            QCOMPARE(p.textos().value(0), QStringLiteral("Não foi localizada nenhum funcionario com o código informado, será "
                                                         "exibida a tela de pesquisa para você selecionar o funcionario"));
            QCOMPARE(procuras, 1);
            QCOMPARE(f->ed_codigo_funcionario->text(), QStringLiteral("12"));
            QCOMPARE(f->ed_nome->text(), QStringLiteral("JOÃO D'ÁVILA"));
            QCOMPARE(f->ed_cpf->text(), QStringLiteral("111.444.777-35"));
            QCOMPARE(f->ed_salario->text(), QStringLiteral("1000,00"));
            QCOMPARE(nomeDoFoco(), QStringLiteral("bntCalcularComissao"));
            capturarSePedido(f, "funcionarios-pagar");

            // The commission of the last month, then salary, commission, extras and remarks.
            tecla(Qt::Key_Return);
            QCOMPARE(f->ed_comissao->text(), QStringLiteral("150,00"));
            QCOMPARE(nomeDoFoco(), QStringLiteral("ed_salario"));
            tecla(Qt::Key_Return);
            QCOMPARE(nomeDoFoco(), QStringLiteral("ed_comissao"));
            tecla(Qt::Key_Return);
            QCOMPARE(nomeDoFoco(), QStringLiteral("ed_extras"));
            digitar(QStringLiteral("50"));
            tecla(Qt::Key_Return);
            QCOMPARE(nomeDoFoco(), QStringLiteral("ed_obs"));
            digitar(QStringLiteral("novembro"));
            tecla(Qt::Key_Return);
            QCOMPARE(nomeDoFoco(), QStringLiteral("bntRealizarPagamento"));
            // The unknown-code warning is still the only message.
            QCOMPARE(p.mensagens.size(), 1);

            // Runs when the pay form's Enter, with the save answered yes, opens the confirmation
            // for 1200 under a reserved code.
            quandoAbrir<TformModuloFuncionariosPagarConfirmar>([&](TformModuloFuncionariosPagarConfirmar* c) {
                viuConfirmar = true;
                QCOMPARE(c->st_funcionario_nome, QStringLiteral("JOÃO D'ÁVILA"));
                QCOMPARE(c->valor_pagamento, 1200.0);
                QVERIFY(c->codigo_pagamento > 0);
                // Nothing is stored until the one button is pressed, and nothing else closes it.
                QCOMPARE(valor("SELECT COUNT(*) FROM FUNCIONARIOS_PAGAMENTOS").toInt(), 0);
                // Neither Escape nor close() dismisses it; only its finish button does.
                tecla(Qt::Key_Escape);
                c->close();
                QVERIFY(c->isVisible());
                capturarSePedido(c, "funcionarios-pagar-confirmar");

                // The list opens after the finish, by which time the payment and its cash entry
                // are stored.
                quandoAbrir<TformModuloFuncionariosPagamentos>([&](TformModuloFuncionariosPagamentos* l) {
                    viuLista = true;
                    const auto fim = qScopeGuard([l] { l->reject(); });
                    // The balance notice shows 5000 before and 1200 to be debited.
                    QVERIFY(p.contem(QStringLiteral("Seu saldo é de: R$ 5000,00 Débitaremos: R$ 1200,00")));
                    Dataset* q = l->pagamentos();
                    QCOMPARE(q->quantidade(), 1);
                    QCOMPARE(q->texto(QStringLiteral("FUNCIONARIO_NOME")), QStringLiteral("JOÃO D'ÁVILA"));
                    QCOMPARE(l->ed_obs->toPlainText(), QStringLiteral("novembro"));
                    capturarSePedido(l, "funcionarios-pagamentos");

                    // Without the company's name and city the voucher would read "recebido de  a
                    // importância": it says what is missing instead.
                    l->bntImprimirComprovante->click();
                    QVERIFY2(p.contem(QStringLiteral("o cadastro da empresa está sem: Razão Social / Nome, Cidade.")),
                        qPrintable(p.textos().join(QLatin1Char('|'))));
                    QVERIFY(funcaoExecutaQuery(QStringLiteral(
                        "INSERT INTO EMPRESA (EMP_NOME, EMP_APELIDO, EMP_DOC_FIN, EMP_TELEFONE, EMP_LOGADOURO, EMP_NUMERO, "
                        "EMP_BAIRRO, EMP_CEP, EMP_CIDADE, EMP_ESTADO, EMP_PAIS) VALUES ('LOCADORA ESTRELA LTDA', 'ESTRELA', "
                        "'11222333000181', '1133334444', 'RUA A', '1', 'CENTRO', '01000000', ' ', 'SP', 'BRASIL')")));
                    l->bntImprimirComprovante->click();
                    QVERIFY(p.textos().last().contains(QStringLiteral("o cadastro da empresa está sem: Cidade.")));
                    QVERIFY(funcaoExecutaQuery(QStringLiteral("UPDATE EMPRESA SET EMP_CIDADE = 'SÃO PAULO'")));

                    // The voucher: the preview of that one payment, saved as text.
                    quandoAbrir<TformVisualizarRelatorio>([&](TformVisualizarRelatorio* v) {
                        p.arquivos.enqueue(b.pasta() + QStringLiteral("/comprovante"));
                        viuComprovante = v->exportarPara(FormatoExportacao::Texto);
                        capturarSePedido(v, "funcionarios-comprovante");
                        v->reject();
                    });
                    l->bntImprimirComprovante->click();
                    // Printing leaves the list showing the same one payment.
                    QCOMPARE(q->quantidade(), 1);

                    // Remarks saved from the memo.
                    l->ed_obs->setPlainText(QStringLiteral("pago em mãos"));
                    l->bntSalvarObs->click();
                    QVERIFY(p.notificacoes.join(QLatin1Char('|')).contains(QStringLiteral("OBSERVAÇÕES ATUALIZADAS")));
                    QCOMPARE(valor("SELECT FPAG_OBS FROM FUNCIONARIOS_PAGAMENTOS").toString(), QStringLiteral("pago em mãos"));

                    // Cancelled from the list: the payment goes, the cash entry stays.
                    p.respostas.enqueue(true);
                    l->bntCancelamento->click();
                    QVERIFY(p.contem(QStringLiteral("Este pagamento foi excluído desta lista!")));
                    QVERIFY(q->vazio());
                    // With the list now empty, saving remarks reports no results.
                    l->bntSalvarObs->click();
                    QCOMPARE(p.textos().last(), QStringLiteral("Nenhum resultado foi encontrado. Reveja os critérios da sua busca!"));
                });
                // The finish button is given focus so that Enter presses it.
                c->bntFinalizar->setFocus();
                tecla(Qt::Key_Return);
            });
            // Queued before the Enter that presses the pay button, which asks this question first.
            p.respostas.enqueue(true); // "Confirmar salvamento de dados desta conta?"
            tecla(Qt::Key_Return);
        });
        // With the period open, the same command now opens the pay form.
        d.executar(QStringLiteral("MenuPagarFuncionarios"));
        QVERIFY(viuForm);
        QVERIFY(viuConfirmar);
        QVERIFY(viuLista);
        QVERIFY(viuComprovante);
        QVERIFY(p.contem(QStringLiteral("Confirmar salvamento de dados desta conta?")));

        const QString comprovante = lerArquivo(b.pasta() + QStringLiteral("/comprovante.txt"));
        QVERIFY2(comprovante.contains(QStringLiteral("COMPROVANTE DE PAGAMENTO DE FUNCIONÁRIO")), qPrintable(comprovante));
        QVERIFY(comprovante.contains(QStringLiteral("JOÃO D'ÁVILA")));
        QVERIFY(comprovante.contains(QStringLiteral("R$ 1.200,00")));
        QVERIFY(comprovante.contains(QStringLiteral("R$ 150,00")));
        QVERIFY2(comprovante.contains(QStringLiteral("Observações: novembro")), qPrintable(comprovante));
        QVERIFY(comprovante.contains(QStringLiteral("Declaro ter recebido de LOCADORA ESTRELA LTDA a importância")));

        // The cancellation removed the payment row but kept its 1200 cash entry, and the balance
        // stays at 3800.
        QCOMPARE(valor("SELECT COUNT(*) FROM FUNCIONARIOS_PAGAMENTOS").toInt(), 0);
        QCOMPARE(Dinheiro::doBanco(valor("SELECT CAIXA_SAIDA FROM CAIXA WHERE CAIXA_CONTA = 'PAGAMENTOS DE FUNCIONARIOS'")),
            R("1200"));
        QCOMPARE(Dinheiro::doBanco(valor("SELECT CAI_SALDOFINAL FROM CAIXA_CONTROLE")), R("3800"));
    }
};

QTEST_MAIN(TstFuncionariosPagarJanelas)
#include "tst_funcionariosPagarJanelas.moc"
