// The rental and return windows driven from the keyboard through the dispatcher, as the clerk
// works the counter, checking the tables afterwards.
#include "app/gui/Despachante.h"
#include "base/Programa.h"
#include "db/Conexao.h"
#include "db/Dataset.h"
#include "db/TformBanco.h"
#include "db/funcaoConfig.h"
#include "db/funcaoQuery.h"
#include "finance/CaixaControle.h"
#include "platform/Ganchos.h"
#include "store/Locacao.h"
#include "store/gui/uDevolucao.h"
#include "store/gui/uFilmesPesquisa.h"
#include "store/gui/uLocacao.h"
#include "store/gui/uLocacaoCancelar.h"
#include "store/gui/uLocacaoPesquisar.h"
#include "support/AmbienteTeste.h"
#include "support/CatalogoFilmes.h"
#include "support/JanelaTeste.h"
#include "support/PlataformaTeste.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {
Dinheiro R(const char* texto) { return *Dinheiro::doTexto(QString::fromLatin1(texto)); }
Dinheiro dinheiro(const QString& sql, const QVariantList& p = {}) { return Dinheiro::doBanco(valorQuery(sql, p)); }
int contar(const QString& sql, const QVariantList& p = {}) { return valorQuery(sql, p).toInt(); }

// A failed check inside a modal window's script returns early: the window is closed after it
// anyway, so that the case ends instead of waiting on it.
template <class T>
void roteiro(std::function<void(T*)> passos)
{
    quandoAbrir<T>([passos](T* w) {
        passos(w);
        if (w->isVisible())
            w->reject();
    });
}

// The counter: films MATRIX (1, 5,00), ALIEN (12, 3,00) and DUNA (3, 5,00, out with the client
// since four days, due two days ago); the client owes 4,00 from before; the register holds 100,00;
// the late fee is 10 % a day. F2 and F3 run the dispatcher's lines as the main window's menu does.
struct Balcao {
    AmbienteTeste amb;
    PlataformaTeste& p = amb.plataforma;
    QWidget janela;
    std::unique_ptr<Despachante> d;
    int cliente = 0;
    int periodo = 0;
    Balcao()
    {
        amb.inserirFuncionario(QStringLiteral("MESTRE"));
        inserirGenero(QStringLiteral("ACAO"));
        const int p5 = inserirPreco(QStringLiteral("LANCAMENTO"), 5.0);
        const int p3 = inserirPreco(QStringLiteral("CATALOGO"), 3.0);
        inserirFilme({1, QStringLiteral("MATRIX"), QStringLiteral("ACAO"), p5});
        inserirFilme({12, QStringLiteral("ALIEN"), QStringLiteral("ACAO"), p3});
        inserirFilme({3, QStringLiteral("DUNA"), QStringLiteral("ACAO"), p5});
        cliente = inserirCliente(QStringLiteral("D'AVILA"));
        funcaoExecutaQuery(QStringLiteral("UPDATE CLIENTES SET CLI_LIMITE = 500 WHERE CLI_CODIGO = ?"), {cliente});
        inserirLocacao(cliente, 3, 0, QDate::currentDate().addDays(-4)); // due two days ago
        funcaoExecutaQuery(QStringLiteral("INSERT INTO RECEBER (REC_CODIGO, REC_CONTA, REC_PARCELA, REC_DOCUMENTO, "
                                          "REC_CLIENTE, REC_DT_EMISSAO, REC_HR_EMISSAO, REC_DT_VENCIMENTO, REC_VR_TOTAL, "
                                          "REC_VR_RECEBIDO) VALUES (GEN_ID(GEN_RECEBER_ID, 1), 'FILMES LOCADOS', '1/1', "
                                          "'*', ?, CURRENT_DATE, CURRENT_TIME, CURRENT_DATE, 4, 0)"),
            {cliente});
        funcaoAtualizaConfig(QStringLiteral("10"), QStringLiteral("formLocacao_MULTA_ATRASO"));
        funcaoAtualizaConfig(QStringLiteral("3"), QStringLiteral("formLocacao_DIAS"));
        QString erro;
        periodo = abrirCaixaControle(R("100"), QStringLiteral("Aberto por TESTE"), 1, &erro).value_or(-1);
        programa().caixaAberto = true;
        programa().caixaControleAtual = periodo;
        amb.criarHolders();
        amb.logar(1, QStringLiteral("MESTRE"));
        // The client search picks the client.
        ganchos().escolherCliente = [this](QWidget*) {
            formBanco()->qClientes->setSql(QStringLiteral("SELECT * FROM CLIENTES WHERE CLI_CODIGO = ?"), {cliente});
            return formBanco()->qClientes->abrir() && !formBanco()->qClientes->vazio();
        };
        d = std::make_unique<Despachante>(&janela);
        for (const auto& [tecla, nome] : {std::pair{Qt::Key_F2, "MenuLocacao"}, std::pair{Qt::Key_F3, "MenuDevolucao"}}) {
            auto* a = new QAction(&janela);
            a->setShortcut(QKeySequence(tecla));
            QObject::connect(a, &QAction::triggered, &janela, [this, n = QString::fromLatin1(nome)] { d->executar(n); });
            janela.addAction(a);
        }
    }
    Dinheiro saldo() const
    {
        return dinheiro(QStringLiteral("SELECT CAI_SALDOFINAL FROM CAIXA_CONTROLE WHERE CAI_CODIGO = ?"), {periodo});
    }
};
} // namespace

class TstLocacaoJanelas : public QObject {
    Q_OBJECT
private slots:
    void alugarEDevolverSoComOTeclado()
    {
        Balcao b;
        QVERIFY(b.amb.ok());
        QVERIFY(b.periodo > 0);
        QVERIFY(ativar(&b.janela));

        bool alugou = false;
        roteiro<TformLocacao>([&](TformLocacao* w) {
            QVERIFY(QTest::qWaitForWindowActive(w));
            QCOMPARE(nomeDoFoco(), QStringLiteral("ed_codigo_filme"));
            QCOMPARE(w->ed_data_devolucacao->date(), QDate::currentDate().addDays(3));
            QCOMPARE(w->ed_saldo_devedor->text(), QStringLiteral("R$ 4,00"));
            // Esc in the film list adds nothing.
            quandoAbrir<TformFilmesPesquisa>([](TformFilmesPesquisa* f) { QTest::keyClick(f, Qt::Key_Escape); });
            tecla(Qt::Key_F2);
            QCOMPARE(w->ExibeDados->rowCount(), 0);
            QApplication::setActiveWindow(w);
            QCOMPARE(nomeDoFoco(), QStringLiteral("ed_codigo_filme"));
            digitar(QStringLiteral("12"));
            QCOMPARE(w->ed_titulo->text(), QStringLiteral("ALIEN"));
            tecla(Qt::Key_Return);
            digitar(QStringLiteral("1"));
            tecla(Qt::Key_Return);
            // The one copy of DUNA is out.
            digitar(QStringLiteral("3"));
            tecla(Qt::Key_Return);
            QVERIFY(b.p.contem(textoTodosLocados()));
            QCOMPARE(w->ed_codigo_filme->text(), QStringLiteral("3"));
            w->ed_codigo_filme->clear();
            QCOMPARE(w->ExibeDados->rowCount(), 2);
            QCOMPARE(w->ExibeDados->item(0, 1)->text(), QStringLiteral("MATRIX")); // ascending code
            QCOMPARE(w->edValorDevido->text(), QStringLiteral("R$ 8,00"));
            // To the payment choice, then "now": the amount is the total, the focus on the form.
            tecla(Qt::Key_Tab);
            QCOMPARE(nomeDoFoco(), QStringLiteral("ed_data_locacao"));
            tecla(Qt::Key_Return);
            tecla(Qt::Key_Return);
            QCOMPARE(nomeDoFoco(), QStringLiteral("RadioRecebimento0"));
            tecla(Qt::Key_Down);
            tecla(Qt::Key_Space);
            QVERIFY(w->opcoes[1]->isChecked());
            QTRY_COMPARE(nomeDoFoco(), QStringLiteral("ed_pagamento"));
            QCOMPARE(w->edReceberAgora->text(), QStringLiteral("8,00"));
            tecla(Qt::Key_F5);
            alugou = w->confirmada();
        });
        QTest::keyClick(&b.janela, Qt::Key_F2);
        QVERIFY(alugou);
        QVERIFY(b.p.contem(QStringLiteral("Operação concluída com sucesso!")));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM LOCACOES WHERE LOC_STATUS = 0 AND LOC_F_LOCACAO = 1")), 2);
        QCOMPARE(dinheiro(QStringLiteral("SELECT SUM(CAIXA_ENTRADA) FROM CAIXA")), R("8"));
        QCOMPARE(b.saldo(), R("108"));
        b.p.limpar();

        bool devolveu = false;
        roteiro<TformDevolucao>([&](TformDevolucao* w) {
            QVERIFY(QTest::qWaitForWindowActive(w));
            QCOMPARE(w->ExibeDados->rowCount(), 3);
            QCOMPARE(w->multaTotalAberta(), R("1")); // 5,00 x 10 % x 2 days
            QTRY_VERIFY(b.p.contem(QStringLiteral("O valor total da multa calculado é de: R$1,00")));
            QCOMPARE(w->ExibeDados->item(0, 2)->text(), QStringLiteral("DUNA"));
            tecla(Qt::Key_F2); // only DUNA goes back
            QCOMPARE(w->DBGrid1->rowCount(), 1);
            QCOMPARE(w->edJurosReceber->text(), QStringLiteral("1,00"));
            tecla(Qt::Key_Tab);
            QCOMPARE(nomeDoFoco(), QStringLiteral("edReceberAgora"));
            tecla(Qt::Key_A, Qt::ControlModifier);
            digitar(QStringLiteral("4"));
            tecla(Qt::Key_F5);
            devolveu = w->confirmada();
        });
        // Offscreen, the host window does not get the activation back after the modal rental closes,
        // so its F3 cannot reach it: the same dispatcher line is run by name.
        b.d->executar(QStringLiteral("MenuDevolucao"));
        QVERIFY2(devolveu, qPrintable(b.p.textos().join(QStringLiteral(" | "))));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM LOCACOES WHERE LOC_STATUS = 0")), 2);
        QCOMPARE(contar(QStringLiteral("SELECT LOC_STATUS FROM LOCACOES WHERE LOC_FILME = 3")), -1);
        QCOMPARE(dinheiro(QStringLiteral("SELECT REC_VR_RECEBIDO FROM RECEBER")), R("4"));
        QCOMPARE(dinheiro(QStringLiteral("SELECT CAIXA_ENTRADA FROM CAIXA WHERE CAIXA_RJUROS > 0")), R("4"));
        QCOMPARE(dinheiro(QStringLiteral("SELECT CAIXA_RJUROS FROM CAIXA WHERE CAIXA_RJUROS > 0")), R("1"));
        QCOMPARE(b.saldo(), R("113"));
    }

    void pesquisarECancelar()
    {
        Balcao b;
        QVERIFY(b.amb.ok());
        inserirLocacao(b.cliente, 1, 0, QDate::currentDate());
        inserirLocacao(b.cliente, 12, -1, QDate::currentDate());
        {
            TformLocacaoPesquisar w;
            QVERIFY(ativar(&w));
            QCOMPARE(w.locacoes()->quantidade(), 2); // open ones only, newest first
            QCOMPARE(w.locacoes()->valor(QStringLiteral("FILME_TITULO")).toString(), QStringLiteral("MATRIX"));
            // A name in the client edit is not a code: nothing found, nothing run.
            w.ed_cliente->setFocus();
            digitar(QStringLiteral("D'AVILA"));
            tecla(Qt::Key_Return);
            QVERIFY(b.p.contem(QStringLiteral("Nenhum resultado foi encontrado. Reveja os critérios da sua busca!")));
            QVERIFY(w.filtrar(FiltroLocacao::Todas));
            QCOMPARE(w.locacoes()->quantidade(), 3);
        }
        b.p.limpar();
        // Cancel all the client's open rentals: both go, the returned one stays.
        roteiro<TformLocacaoCancelar>([&](TformLocacaoCancelar* w) {
            QCOMPARE(w->ExibeDados->rowCount(), 2);
            w->bntCancelarTodas->click();
            QCOMPARE(w->DBGrid1->rowCount(), 2);
            w->bntConfirmarCancelamento->click();
        });
        QVERIFY(!QTest::currentTestFailed());
        TformLocacaoCancelar janela(b.cliente);
        janela.exec();
        QVERIFY(janela.cancelou());
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM LOCACOES")), 1);
        QVERIFY(b.p.contem(QStringLiteral("faça a exclusão da mesma manualmente.")));
        // With nothing open the dialog says so and closes by itself.
        b.p.limpar();
        TformLocacaoCancelar vazia(b.cliente);
        vazia.exec();
        QVERIFY(!vazia.cancelou());
        QVERIFY(b.p.contem(textoSemLocacoes()));
    }
};

QTEST_MAIN(TstLocacaoJanelas)
#include "tst_locacaoJanelas.moc"
