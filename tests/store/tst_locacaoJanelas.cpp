// The rental and return windows driven from the keyboard through the dispatcher, as the clerk
// works the counter, checking the tables afterwards.
#include "app/gui/Despachante.h"
#include "base/Programa.h"
#include "db/Conexao.h"
#include "db/Dataset.h"
#include "db/TformBanco.h"
#include "db/funcaoConfig.h"
#include "db/funcaoQuery.h"
#include "base/PastaPrograma.h"
#include "base/funcaoConfigINI.h"
#include "documents/gui/TformVisualizarRelatorio.h"
#include "documents/relatorio/DocumentoRelatorio.h"
#include "finance/CaixaControle.h"
#include "finance/GraficosCaixa.h"
#include "finance/Pix.h"
#include "finance/gui/uModuloPix.h"
#include "platform/Ganchos.h"
#include "security/funcaoSenha.h"
#include "security/funcaoVerificarPermissao.h"
#include "security/gui/uModuloPedirSenha.h"
#include "store/EtiquetasFilmes.h"
#include "store/Locacao.h"
#include "store/gui/uDevolucao.h"
#include "store/gui/uFilmesPesquisa.h"
#include "store/gui/uLocacao.h"
#include "store/gui/uLocacaoCancelar.h"
#include "store/gui/uLocacaoPesquisar.h"
#include "store/gui/uLocacoesEditar.h"
#include "support/AmbienteTeste.h"
#include "support/CatalogoFilmes.h"
#include "support/JanelaTeste.h"
#include "support/PlataformaTeste.h"

#include <QAction>
#include <algorithm>
#include <QCheckBox>
#include <QClipboard>
#include <QPainter>
#include <QPlainTextEdit>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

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

// The other till: its own connection to the same file, each statement committed at once.
struct OutroCaixa {
    const QString nome = QStringLiteral("Caixa2");
    bool ok = false;
    QString erro;
    OutroCaixa() { ok = abrirOutraConexao(nome, &erro); }
    ~OutroCaixa() { fecharOutraConexao(nome); }
    bool executar(const QString& sql, const QVariantList& p = {})
    {
        QSqlDatabase db = QSqlDatabase::database(nome);
        QSqlQuery q(db);
        if (!db.transaction() || !q.prepare(sql))
            return false;
        for (const QVariant& v : p)
            q.addBindValue(v);
        if (!q.exec()) {
            erro = q.lastError().text();
            db.rollback();
            return false;
        }
        return db.commit();
    }
};

// What a report preview showed: printed rows and every text, the preview closed right away.
struct Previa {
    bool aberta = false;
    int linhas = 0;
    QStringList detalhe, textos;
};
void esperarPrevia(Previa* p)
{
    quandoAbrir<TformVisualizarRelatorio>([p](TformVisualizarRelatorio* v) {
        p->aberta = true;
        if (const auto d = v->documento()) {
            p->linhas = d->linhasImpressas();
            for (int i = 0; i < d->paginas(); ++i)
                for (const ComandoPagina& c : d->comandosPagina(i))
                    if (c.tipo == ComandoPagina::Texto) {
                        p->textos << c.texto;
                        if (c.banda == TipoBanda::Detalhe)
                            p->detalhe << c.texto;
                    }
        }
        v->reject();
    });
}

// The colour a grid row is painted with, read from the screen.
QColor corDaLinha(QTableView* g, int linha)
{
    const QRect r = g->visualRect(g->model()->index(linha, 0));
    return g->viewport()->grab().toImage().pixelColor(r.center().x(), r.top() + 1);
}

QString semResultado() { return QStringLiteral("Nenhum resultado foi encontrado. Reveja os critérios da sua busca!"); }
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
            // The one copy of DUNA is out: a reservation is offered (declined here).
            b.p.respostas << false;
            digitar(QStringLiteral("3"));
            tecla(Qt::Key_Return);
            QVERIFY(b.p.contem(textoTodosLocados()));
            QVERIFY(b.p.contem(QStringLiteral("Reservar para este cliente?")));
            QVERIFY(b.p.respostas.isEmpty());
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
            // Whatever is typed as account and document fits the cash book.
            for (QWidget* campo : {static_cast<QWidget*>(w->edContaLacamento), static_cast<QWidget*>(w->ed_documento)}) {
                campo->setFocus();
                tecla(Qt::Key_A, Qt::ControlModifier);
                digitar(QString(40, QLatin1Char('X')));
            }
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
        QCOMPARE(valorQuery(QStringLiteral("SELECT CAIXA_CONTA FROM CAIXA WHERE CAIXA_RJUROS > 0")).toString(),
            QString(30, QLatin1Char('X')));
        QCOMPARE(valorQuery(QStringLiteral("SELECT CAIXA_DOCUMENTO FROM CAIXA WHERE CAIXA_RJUROS > 0")).toString(),
            QString(25, QLatin1Char('X')));
        QCOMPARE(b.saldo(), R("113"));
    }

    // F7 in the rental: refused until the store's Pix is set up, then the QR for the amount received
    // now, "Copiar" to the clipboard, and the rental books one cash entry with form PIX and the
    // reference as its document, on its own line in the closing summary and in the charts.
    void pixNaLocacao()
    {
        Balcao b;
        QVERIFY(b.amb.ok());
        QVERIFY(ativar(&b.janela));
        QString payload, referencia;
        bool alugou = false;
        roteiro<TformLocacao>([&](TformLocacao* w) {
            QVERIFY(QTest::qWaitForWindowActive(w));
            digitar(QStringLiteral("12"));
            tecla(Qt::Key_Return);
            QCOMPARE(w->ExibeDados->rowCount(), 1);
            tecla(Qt::Key_F7); // nothing chosen to receive now
            QVERIFY(b.p.contem(QStringLiteral("Escolha primeiro receber agora")));
            w->opcoes[1]->click();
            QTRY_COMPARE(nomeDoFoco(), QStringLiteral("ed_pagamento"));
            tecla(Qt::Key_F7);
            QVERIFY(b.p.contem(QStringLiteral("Não é possível mostrar o Pix")));
            QString erro;
            QVERIFY(gravarConfigPix(ConfigPix{TipoChavePix::Email, QStringLiteral("caixa@locadora.com.br"),
                                        QStringLiteral("VIDEO LEGAL"), QStringLiteral("CAMPINAS")}, &erro));
            roteiro<TformModuloPix>([&](TformModuloPix* pix) {
                payload = pix->payload();
                QCOMPARE(pix->copiaCola->toPlainText(), payload);
                QVERIFY(pix->imagemQR->pixmap().width() >= 250); // readable across the counter
                if (!qEnvironmentVariable("VV_CAPTURAS").isEmpty()) {
                    // The rental window with the charge over it, as the clerk sees the counter.
                    QImage tela = w->grab().toImage();
                    QPainter p(&tela);
                    const QImage qr = pix->grab().toImage();
                    p.drawImage((tela.width() - qr.width()) / 2, (tela.height() - qr.height()) / 2, qr);
                    p.end();
                    tela.save(qEnvironmentVariable("VV_CAPTURAS") + QStringLiteral("/locacao_pix.png"));
                }
                pix->bntCopiar->click();
                QCOMPARE(QApplication::clipboard()->text(), payload);
                pix->bntFechar->click();
            });
            tecla(Qt::Key_F7);
            QVERIFY(!payload.isEmpty());
            const auto l = lerPayloadPix(payload);
            QVERIFY(l);
            QCOMPARE(l->chave(), QStringLiteral("caixa@locadora.com.br"));
            QCOMPARE(l->valor(), QStringLiteral("3.00"));
            QVERIFY(l->txid().startsWith(QStringLiteral("LOCC%1T").arg(b.cliente)));
            referencia = l->txid();
            QCOMPARE(w->ed_pagamento->currentText(), QStringLiteral("PIX"));
            QCOMPARE(w->ed_documento->text(), referencia);
            QApplication::setActiveWindow(w); // offscreen, the closed charge window does not hand it back
            tecla(Qt::Key_F5);
            alugou = w->confirmada();
        });
        QTest::keyClick(&b.janela, Qt::Key_F2);
        QVERIFY2(alugou, qPrintable(b.p.textos().join(QStringLiteral(" | "))));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM CAIXA WHERE CAIXA_FPAGAMENTO = 'PIX'")), 1);
        QCOMPARE(dinheiro(QStringLiteral("SELECT CAIXA_ENTRADA FROM CAIXA WHERE CAIXA_FPAGAMENTO = 'PIX'")), R("3"));
        QCOMPARE(valorQuery(QStringLiteral("SELECT CAIXA_DOCUMENTO FROM CAIXA WHERE CAIXA_FPAGAMENTO = 'PIX'")).toString(),
            referencia);

        QString erro;
        const auto resumo = resumoFechamento(b.periodo, &erro);
        QVERIFY2(resumo, qPrintable(erro));
        QVERIFY(resumo->linhas.contains(LinhaFormaPagamento{QStringLiteral("PIX"), R("3"), Dinheiro()}));
        QVERIFY(textoResumoFechamento(*resumo).contains(QStringLiteral("PIX = R$ 3,00")));
        QCOMPARE(resumo->dinheiroEsperado(), R("100")); // the drawer holds no Pix money
        const auto g = graficosCaixa(QDate::currentDate(), QDate::currentDate(), &erro);
        QVERIFY2(g, qPrintable(erro));
        const auto pix = std::find_if(g->formas.begin(), g->formas.end(), [](const CaixaForma& f) { return f.forma == QStringLiteral("PIX"); });
        QVERIFY(pix != g->formas.end());
        QCOMPARE(pix->valores.entrou(), R("3"));

        // The return: what is received now with the fine, referenced by the rental coming back.
        const int duna = valorQuery(QStringLiteral("SELECT LOC_CODIGO FROM LOCACOES WHERE LOC_FILME = 3")).toInt();
        payload.clear();
        roteiro<TformDevolucao>([&](TformDevolucao* w) {
            QVERIFY(QTest::qWaitForWindowActive(w));
            QCOMPARE(w->ExibeDados->item(0, 2)->text(), QStringLiteral("DUNA"));
            tecla(Qt::Key_F2);
            QCOMPARE(w->edJurosReceber->text(), QStringLiteral("1,00"));
            w->edReceberAgora->setFocus();
            tecla(Qt::Key_A, Qt::ControlModifier);
            digitar(QStringLiteral("4"));
            roteiro<TformModuloPix>([&](TformModuloPix* janelaPix) {
                payload = janelaPix->payload();
                janelaPix->bntFechar->click();
            });
            tecla(Qt::Key_F7);
            const auto l = lerPayloadPix(payload);
            QVERIFY(l);
            QCOMPARE(l->valor(), QStringLiteral("5.00"));
            QCOMPARE(l->txid(), txidLocacao(duna));
            QCOMPARE(w->ed_documento->text(), txidLocacao(duna));
        });
        b.d->executar(QStringLiteral("MenuDevolucao"));
        QVERIFY(!payload.isEmpty());
    }

    // A barcode scanner types the code (zeros in front) and Enter. In the rental the film is added
    // even when a shorter prefix is no film (10 of 103); a refused code is replaced by the next
    // scan. In the return the scan moves that film's rental to the list to return.
    void leitorDeCodigoDeBarras()
    {
        Balcao b;
        QVERIFY(b.amb.ok());
        QVERIFY(inserirFilme({103, QStringLiteral("BLADE RUNNER")}));
        {
            TformLocacao w(b.cliente);
            QVERIFY(ativar(&w));
            QTest::qWait(20);
            QCOMPARE(nomeDoFoco(), QStringLiteral("ed_codigo_filme"));
            for (const char* lido : {"000103", "000012", "000999", "000001"}) {
                digitar(QString::fromLatin1(lido));
                tecla(Qt::Key_Return);
            }
            QVERIFY(b.p.contem(semResultado())); // 999
            QCOMPARE(w.ExibeDados->rowCount(), 3);
            QCOMPARE(w.ExibeDados->item(0, 1)->text(), QStringLiteral("MATRIX"));
            QCOMPARE(w.ExibeDados->item(1, 1)->text(), QStringLiteral("ALIEN"));
            QCOMPARE(w.ExibeDados->item(2, 1)->text(), QStringLiteral("BLADE RUNNER"));
            QVERIFY(w.ed_codigo_filme->text().isEmpty());
        }
        inserirLocacao(b.cliente, 12, 0, QDate::currentDate());
        inserirLocacao(b.cliente, 1, 0, QDate::currentDate());
        b.p.limpar();
        TformDevolucao w(b.cliente);
        QVERIFY(ativar(&w));
        QTRY_VERIFY(b.p.contem(QStringLiteral("O valor total da multa"))); // DUNA is late
        QCOMPARE(nomeDoFoco(), QStringLiteral("ed_codigo_filme"));
        digitar(QStringLiteral("000012"));
        tecla(Qt::Key_Return);
        QCOMPARE(w.DBGrid1->rowCount(), 1);
        QCOMPARE(w.DBGrid1->item(0, 2)->text(), QStringLiteral("ALIEN"));
        QCOMPARE(w.ExibeDados->rowCount(), 2);
        capturarSePedido(&w, "devolucao_leitor");
        for (const auto& [lido, aviso] : {std::pair{"000012", "Este filme já está na lista para devolver."},
                 std::pair{"000103", "Este filme não está locado para este cliente."}}) {
            b.p.limpar();
            digitar(QString::fromLatin1(lido));
            tecla(Qt::Key_Return);
            QCOMPARE(b.p.textos(), QStringList{QString::fromUtf8(aviso)});
            QCOMPARE(w.ed_codigo_filme->selectedText(), QString::fromLatin1(lido));
        }
        // Typed while the list has the focus, the code still lands in the code field.
        w.ExibeDados->setFocus();
        QCOMPARE(nomeDoFoco(), QStringLiteral("ExibeDados"));
        digitar(QStringLiteral("1"));
        QCOMPARE(nomeDoFoco(), QStringLiteral("ed_codigo_filme"));
        QCOMPARE(w.ed_codigo_filme->text(), QStringLiteral("1"));
        tecla(Qt::Key_Return);
        QCOMPARE(w.DBGrid1->rowCount(), 2);
        QCOMPARE(w.DBGrid1->item(1, 2)->text(), QStringLiteral("MATRIX"));
        QCOMPARE(w.ExibeDados->rowCount(), 1);
    }

    // Whatever a label carries, scanned at the counter, is that film, in the rental and in the
    // return: a nine-digit code's label has ten digits, and the code field takes them all.
    void etiquetaLidaEhOMesmoFilme()
    {
        Balcao b;
        QVERIFY(b.amb.ok());
        const QList<int> codigos{12, 1234567, 12345678, 123456789};
        QStringList titulos{QStringLiteral("ALIEN")};
        for (int c : codigos.mid(1)) {
            titulos << QStringLiteral("FILME %1").arg(c);
            QVERIFY(inserirFilme({c, titulos.last()}));
        }
        {
            TformLocacao w(b.cliente);
            QVERIFY(ativar(&w));
            QTest::qWait(20);
            for (int c : codigos) {
                digitar(textoCodigoBarrasFilme(c));
                tecla(Qt::Key_Return);
            }
            QCOMPARE(b.p.textos(), QStringList());
            QCOMPARE(w.ExibeDados->rowCount(), codigos.size());
            for (int i = 0; i < codigos.size(); ++i)
                QCOMPARE(w.ExibeDados->item(i, 0)->text(), QString::number(codigos[i]));
        }
        for (int c : codigos)
            inserirLocacao(b.cliente, c, 0, QDate::currentDate());
        TformDevolucao w(b.cliente);
        QVERIFY(ativar(&w));
        QTRY_VERIFY(b.p.contem(QStringLiteral("O valor total da multa")));
        b.p.limpar();
        for (int c : codigos) {
            digitar(textoCodigoBarrasFilme(c));
            tecla(Qt::Key_Return);
        }
        QCOMPARE(b.p.textos(), QStringList());
        QStringList devolvidos;
        for (int i = 0; i < w.DBGrid1->rowCount(); ++i)
            devolvidos << w.DBGrid1->item(i, 2)->text();
        devolvidos.sort();
        QCOMPARE(devolvidos, titulos);
    }

    // "Paid now" shows the total that will be booked, also when a film is added or taken off
    // after the choice.
    void valorRecebidoSegueOsFilmes()
    {
        Balcao b;
        QVERIFY(b.amb.ok());
        TformLocacao w(b.cliente);
        QVERIFY(ativar(&w));
        QTest::qWait(20);
        digitar(QStringLiteral("12"));
        tecla(Qt::Key_Return);
        w.opcoes[int(FormaRecebimento::NaLocacao)]->click();
        QTRY_COMPARE(w.edReceberAgora->text(), QStringLiteral("3,00"));
        b.p.respostas << false; // DUNA is out: no reservation, refused, the total stays
        for (const char* filme : {"1", "3"}) {
            w.ed_codigo_filme->setFocus();
            digitar(QString::fromLatin1(filme));
            tecla(Qt::Key_Return);
            w.ed_codigo_filme->clear();
        }
        QCOMPARE(w.edValorDevido->text(), QStringLiteral("R$ 8,00"));
        QCOMPARE(w.edReceberAgora->text(), QStringLiteral("8,00"));
        w.ExibeDados->selectRow(0); // MATRIX
        w.bntApagarFilme->click();
        QCOMPARE(w.edReceberAgora->text(), QStringLiteral("3,00"));
        w.ed_codigo_filme->setFocus();
        digitar(QStringLiteral("1"));
        tecla(Qt::Key_Return);
        QCOMPARE(w.edReceberAgora->text(), QStringLiteral("8,00"));
        b.p.limpar();
        w.ed_pagamento->setFocus();
        tecla(Qt::Key_F5);
        QVERIFY2(w.confirmada(), qPrintable(b.p.textos().join(QStringLiteral(" | "))));
        QCOMPARE(dinheiro(QStringLiteral("SELECT SUM(CAIXA_ENTRADA) FROM CAIXA")), R("8"));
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

    // The credit limit is checked when the window shows (a limit equal to the debt, or 0, counts as
    // exceeded) and asked again for a rental on credit; the ticked term prints all the client's
    // open rentals, the earlier one too.
    // What used to need the mouse: taking a film off the list (Delete, or the list's pop-up), the
    // term box (Alt+T), and Tab from the due date to the choice made and on to its fields.
    void listaTermoEOrdemDoTabPeloTeclado()
    {
        Balcao b;
        QVERIFY(b.amb.ok());
        TformLocacao w(b.cliente);
        QVERIFY(ativar(&w));
        QTest::qWait(20);
        for (const char* lido : {"1", "12"}) {
            digitar(QString::fromLatin1(lido));
            tecla(Qt::Key_Return);
        }
        QCOMPARE(w.ExibeDados->rowCount(), 2);
        tecla(Qt::Key_Backtab);
        QCOMPARE(nomeDoFoco(), QStringLiteral("ExibeDados"));
        QCOMPARE(w.ExibeDados->currentRow(), 1); // the film added last, ALIEN
        QVERIFY(w.ExibeDados->actions().contains(w.acRetirarFilme));
        tecla(Qt::Key_Delete);
        QCOMPARE(w.ExibeDados->rowCount(), 1);
        QCOMPARE(w.ExibeDados->item(0, 1)->text(), QStringLiteral("MATRIX"));
        QCOMPARE(w.edValorDevido->text(), QStringLiteral("R$ 5,00"));
        // Delete in the code field still edits the code.
        tecla(Qt::Key_Tab);
        QCOMPARE(nomeDoFoco(), QStringLiteral("ed_codigo_filme"));
        digitar(QStringLiteral("12"));
        tecla(Qt::Key_Home);
        tecla(Qt::Key_Delete);
        QCOMPARE(w.ed_codigo_filme->text(), QStringLiteral("2"));
        QCOMPARE(w.ExibeDados->rowCount(), 1);
        w.ed_codigo_filme->clear();

        QVERIFY(!w.ChecaTermo->isChecked());
        tecla(Qt::Key_T, Qt::AltModifier);
        QTRY_VERIFY(w.ChecaTermo->isChecked());
        QCOMPARE(funcaoConfigINILer(QStringLiteral("Outras_Config"), QStringLiteral("TermoCompromisso"), configLocal()),
            QStringLiteral("true"));
        QCOMPARE(nomeDoFoco(), QStringLiteral("ed_codigo_filme"));
        tecla(Qt::Key_T, Qt::AltModifier);
        QTRY_VERIFY(!w.ChecaTermo->isChecked());

        // Each choice in turn: Tab from the due date lands on the choice made, the next Tab on
        // its first field.
        const struct {
            int escolha;
            const char* campo;
        } casos[] = {{1, "ed_pagamento"}, {2, "edReceberAgora"}, {0, "edContaLacamento"}};
        for (const auto& c : casos) {
            w.opcoes[c.escolha]->click();
            QTRY_COMPARE(nomeDoFoco(), QString::fromLatin1(c.campo));
            // Tab walks the date's sections, then leaves it.
            w.ed_data_devolucacao->setFocus();
            for (int i = 0; i < 4 && nomeDoFoco() == QStringLiteral("ed_data_devolucacao"); ++i)
                tecla(Qt::Key_Tab);
            QCOMPARE(nomeDoFoco(), QStringLiteral("RadioRecebimento%1").arg(c.escolha));
            tecla(Qt::Key_Tab);
            QCOMPARE(nomeDoFoco(), QString::fromLatin1(c.campo));
        }
        // F5 from a drop-down list confirms.
        QCOMPARE(nomeDoFoco(), QStringLiteral("edContaLacamento"));
        tecla(Qt::Key_F5);
        QVERIFY2(w.confirmada(), qPrintable(b.p.textos().join(QLatin1Char('|'))));
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM LOCACOES WHERE LOC_FILME = 1")), 1);
    }

    // The rental search opens in its list; Tab leaves it and reaches every button, Shift+Tab
    // comes back.
    void pesquisaSoltaOTeclado()
    {
        Balcao b;
        QVERIFY(b.amb.ok());
        TformLocacaoPesquisar w;
        QVERIFY(ativar(&w));
        w.ExibeDados->setFocus();
        QStringList visitados; // a date takes one Tab per section
        for (int i = 0; i < 60 && (i == 0 || nomeDoFoco() != QStringLiteral("ExibeDados")); ++i) {
            visitados << nomeDoFoco();
            tecla(Qt::Key_Tab);
        }
        QCOMPARE(nomeDoFoco(), QStringLiteral("ExibeDados")); // round the window and back
        for (const char* botao : {"bntFiltrar", "bntPesquisarCodigo", "bntRelatorios", "bntExibirTodos", "bntCancelar",
                 "bntEditar", "bntNovaLocacao"})
            QVERIFY2(visitados.contains(QString::fromLatin1(botao)), qPrintable(visitados.join(QLatin1Char(' '))));
        w.ExibeDados->setFocus();
        tecla(Qt::Key_Tab);
        tecla(Qt::Key_Backtab);
        QCOMPARE(nomeDoFoco(), QStringLiteral("ExibeDados"));
    }

    void limiteDeCreditoETermo()
    {
        Balcao b;
        QVERIFY(b.amb.ok());
        QVERIFY(instalarArquivosPrograma(b.amb.pasta()) > 0);
        const QString aviso = QStringLiteral("AVISO: O limite de crédito deste cliente já foi ultrapassado\r\r"
                                             "Saldo Devedor: 4,00\rLimite do Cliente: %1\r");
        for (const auto& [limite, texto] : {std::pair{"500", ""}, std::pair{"4", "4,00"}, std::pair{"0", "0,00"}}) {
            funcaoExecutaQuery(QStringLiteral("UPDATE CLIENTES SET CLI_LIMITE = ?"), {QString::fromLatin1(limite)});
            b.p.limpar();
            TformLocacao w(b.cliente);
            QVERIFY(ativar(&w));
            QTest::qWait(20);
            const QStringList esperado = *texto ? QStringList{aviso.arg(QString::fromLatin1(texto))} : QStringList{};
            QCOMPARE(b.p.textos(), esperado);
            QCOMPARE(w.cliente_sem_limite, bool(*texto));
            if (*texto)
                QCOMPARE(b.p.mensagens[0].icone, Icone::Aviso);
        }
        // Limit 0: credit is asked for and refused; paid now is not asked.
        b.p.limpar();
        TformLocacao w(b.cliente);
        QVERIFY(ativar(&w));
        QTest::qWait(20);
        w.ed_codigo_filme->setText(QStringLiteral("12"));
        QVERIFY(w.adicionarFilme());
        for (int escolha : {0, 2}) {
            w.opcoes[escolha]->click();
            QTest::qWait(5); // the choice is set up once the click is over
            if (escolha == 2)
                w.edReceberAgora->setText(QStringLiteral("1,00"));
            b.p.limpar();
            b.p.respostas << false;
            w.confirmar();
            QVERIFY2(b.p.mensagens.size() == 1 && b.p.mensagens[0].pergunta, qPrintable(b.p.textos().join(QLatin1Char('|'))));
            QVERIFY(b.p.contem(QStringLiteral("limite de crédito ultrapassado")));
            QVERIFY(w.isVisible());
        }
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM LOCACOES")), 1);
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM RECEBER")), 1);
        // The tick is remembered for the next rental.
        w.ChecaTermo->click();
        QCOMPARE(funcaoConfigINILer(QStringLiteral("Outras_Config"), QStringLiteral("TermoCompromisso"), configLocal()),
            QStringLiteral("true"));
        w.opcoes[1]->click();
        QTest::qWait(5); // the choice is set up once the click is over
        capturarSePedido(&w, "locacao");
        b.p.limpar();
        Previa termo;
        esperarPrevia(&termo);
        w.confirmar();
        QVERIFY(w.confirmada());
        QCOMPARE(b.p.textos(), QStringList{QStringLiteral("Operação concluída com sucesso!")});
        QVERIFY(termo.aberta);
        QCOMPARE(termo.linhas, 2);
        for (const char* t : {"ALIEN", "DUNA"})
            QVERIFY2(termo.detalhe.contains(QString::fromLatin1(t)), qPrintable(termo.detalhe.join(QLatin1Char('|'))));
        QVERIFY2(termo.textos.filter(QStringLiteral("D'AVILA")).size() >= 1, qPrintable(termo.textos.join(QLatin1Char('|'))));
    }

    // The search's filters from the keyboard, the row colours, and both reports through the preview.
    void pesquisarFiltrosCoresERelatorios()
    {
        Balcao b;
        QVERIFY(b.amb.ok());
        QVERIFY(instalarArquivosPrograma(b.amb.pasta()) > 0);
        const QDate hoje = QDate::currentDate();
        const int bruno = inserirCliente(QStringLiteral("BRUNO"));
        // DUNA (the fixture's, late), MATRIX to BRUNO due today, ALIEN returned (due yesterday).
        inserirLocacao(bruno, 1, 0, hoje.addDays(-2));
        inserirLocacao(b.cliente, 12, -1, hoje.addDays(-3));
        const int duna = contar(QStringLiteral("SELECT LOC_CODIGO FROM LOCACOES WHERE LOC_FILME = 3"));
        const int matrix = contar(QStringLiteral("SELECT LOC_CODIGO FROM LOCACOES WHERE LOC_FILME = 1"));
        const int alien = contar(QStringLiteral("SELECT LOC_CODIGO FROM LOCACOES WHERE LOC_FILME = 12"));
        TformLocacaoPesquisar w;
        QVERIFY(ativar(&w));
        auto codigos = [&w] {
            QList<int> c;
            for (int i = 0; i < w.locacoes()->quantidade(); ++i)
                c << w.locacoes()->valor(i, QStringLiteral("LOC_CODIGO")).toInt();
            return c;
        };
        QCOMPARE(codigos(), (QList<int>{matrix, duna})); // open only, newest first

        struct Caso {
            QWidget* campo;
            QString texto;
            QList<int> achados; // empty: the no-result message, the focus back in the field
        };
        const QList<Caso> casos{
            {w.ed_codigo, QString::number(duna), {duna}},
            {w.ed_codigo, QStringLiteral("ABC"), {}},
            {w.ed_codigo, QStringLiteral("1 OR 1=1"), {}},
            {w.ed_cliente, QString::number(bruno), {matrix}},
            {w.ed_cliente, QStringLiteral("D'AVILA"), {}}, // a name is not a code
            {w.ed_filme, QStringLiteral("12"), {alien}},
            {w.ed_filme, QStringLiteral("99"), {}},
            // Both ends included, by rental date, returned or not.
            {w.datafinal, QString(), {alien, matrix}},
        };
        w.datainicial->setDate(hoje.addDays(-3));
        w.datafinal->setDate(hoje.addDays(-2));
        for (const Caso& c : casos) {
            b.p.limpar();
            c.campo->setFocus();
            if (auto* e = qobject_cast<QLineEdit*>(c.campo)) {
                e->clear();
                digitar(c.texto);
            }
            tecla(Qt::Key_Return);
            const QString oQue = c.campo->objectName() + QLatin1Char(' ') + c.texto;
            if (c.achados.isEmpty()) {
                QVERIFY2(b.p.textos() == QStringList{semResultado()}, qPrintable(oQue + b.p.textos().join(QLatin1Char('|'))));
                QCOMPARE(b.p.mensagens[0].icone, Icone::Informacao);
                QCOMPARE(QApplication::focusWidget(), c.campo);
            } else {
                QVERIFY2(b.p.mensagens.isEmpty(), qPrintable(oQue + b.p.textos().join(QLatin1Char('|'))));
                QVERIFY2(codigos() == c.achados, qPrintable(oQue));
            }
        }
        b.p.limpar();
        w.ed_filme->clear();
        w.ed_filme->setFocus();
        tecla(Qt::Key_Return);
        QCOMPARE(b.p.textos(), QStringList{QStringLiteral("Informe o texto da sua pesquisa.")});

        // "Exibir Todos": every row, no message; returned green, due today orange, late red, the
        // selected row blue whatever its state.
        b.p.limpar();
        w.bntExibirTodos->click();
        QVERIFY(b.p.mensagens.isEmpty());
        QCOMPARE(codigos(), (QList<int>{alien, matrix, duna}));
        w.ExibeDados->selectRow(1);
        QCOMPARE(corDaLinha(w.ExibeDados, 0), QColor(0xD5, 0xFF, 0xD5));
        QCOMPARE(corDaLinha(w.ExibeDados, 1), QColor(0x00, 0x80, 0xFF));
        QCOMPARE(corDaLinha(w.ExibeDados, 2), QColor(0xFF, 0xBF, 0xBF));
        w.ExibeDados->selectRow(0);
        QCOMPARE(corDaLinha(w.ExibeDados, 1), QColor(0xFF, 0xE7, 0xB9));
        capturarSePedido(&w, "locacaoPesquisar");

        auto relatorio = [&w](const QString& item) {
            w.bntRelatorios->click();
            QMenu* menu = nullptr;
            for (QWidget* t : QApplication::topLevelWidgets())
                if (auto* m = qobject_cast<QMenu*>(t); m && m->isVisible())
                    menu = m;
            if (!menu)
                return false;
            for (QAction* a : menu->actions())
                if (a->text() == item) {
                    menu->hide();
                    a->trigger();
                    return true;
                }
            return false;
        };
        // The list prints the rows as filtered, with the clients' names.
        Previa lista;
        esperarPrevia(&lista);
        QVERIFY(relatorio(QStringLiteral("Lista Simplificada...")));
        QVERIFY(lista.aberta);
        QCOMPARE(lista.linhas, 3);
        for (const char* t : {"D'AVILA", "BRUNO", "MATRIX", "ALIEN", "DUNA"})
            QVERIFY2(lista.detalhe.contains(QString::fromLatin1(t)), qPrintable(lista.detalhe.join(QLatin1Char('|'))));
        // The term of the selected row's client: only its open rentals; the list keeps them.
        w.ExibeDados->selectRow(2);
        Previa termo;
        esperarPrevia(&termo);
        QVERIFY(relatorio(QStringLiteral("Termo de Compromisso")));
        QVERIFY(termo.aberta);
        QCOMPARE(termo.linhas, 1);
        QVERIFY(termo.detalhe.contains(QStringLiteral("DUNA")));
        QVERIFY(!termo.textos.filter(QStringLiteral("D'AVILA")).isEmpty());
        QCOMPARE(codigos(), QList<int>{duna});
        // Back to every row, the list still names every client.
        w.bntExibirTodos->click();
        Previa outra;
        esperarPrevia(&outra);
        QVERIFY(relatorio(QStringLiteral("Lista Simplificada...")));
        QCOMPARE(outra.linhas, 3);
        QVERIFY2(outra.detalhe.contains(QStringLiteral("BRUNO")), qPrintable(outra.detalhe.join(QLatin1Char('|'))));
        // Nothing listed: the term says so.
        b.p.limpar();
        w.ed_codigo->setText(QStringLiteral("999"));
        w.bntPesquisarCodigo->click();
        b.p.limpar();
        QVERIFY(relatorio(QStringLiteral("Termo de Compromisso")));
        QCOMPARE(b.p.textos(), QStringList{semResultado()});
    }

    // The search reached through the dispatcher: what a clerk without the grants is refused, then
    // "Nova Locação", "Cancelar" behind the password, a rental returned meanwhile by another till,
    // "Devolução..." and "Editar" on the selected row.
    void pesquisarAcoes()
    {
        Balcao b;
        QVERIFY(b.amb.ok());
        const int caixa = b.amb.inserirFuncionario(QStringLiteral("CAIXA"));
        QVERIFY(gravarSenhaFuncionario(1, QStringLiteral("S'1")));
        b.amb.logar(caixa, QStringLiteral("CAIXA"));
        b.d->executar(QStringLiteral("MenuConsultarLocacoes"));
        QCOMPARE(b.p.textos(), QStringList{textoSemPermissao()});
        QVERIFY(gravarPermissao(caixa, QStringLiteral("PesquisarLocacoes"), true));
        b.p.limpar();
        roteiro<TformLocacaoPesquisar>([&](TformLocacaoPesquisar* w) {
            QCOMPARE(w->locacoes()->quantidade(), 1);
            w->bntCancelar->click();
            w->PopDevolucao->setEnabled(true);
            w->PopDevolucao->trigger();
            QCOMPARE(b.p.textos(), QStringList(2, textoSemPermissao()));
            QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM LOCACOES WHERE LOC_STATUS = 0")), 1);
        });
        b.d->executar(QStringLiteral("MenuConsultarLocacoes"));
        QVERIFY(!QTest::currentTestFailed());

        b.amb.logar(1, QStringLiteral("MESTRE"));
        b.p.limpar();
        roteiro<TformLocacaoPesquisar>([&](TformLocacaoPesquisar* w) {
            // A new rental from here: the list shows it on return.
            roteiro<TformLocacao>([&](TformLocacao* l) {
                l->ed_codigo_filme->setText(QStringLiteral("12"));
                QVERIFY(l->adicionarFilme());
                l->opcoes[1]->click();
                QTest::qWait(5); // the choice is set up once the click is over
                l->confirmar();
            });
            w->bntNovaLocacao->click();
            QVERIFY2(w->locacoes()->quantidade() == 2, qPrintable(b.p.textos().join(QLatin1Char('|'))));
            QVERIFY(w->locacoes()->localizar(QStringLiteral("FILME_TITULO"), QStringLiteral("ALIEN")));
            const int alien = w->locacoes()->valor(QStringLiteral("LOC_CODIGO")).toInt();

            // "Devolução..." greyed out on a returned row; on an open one, the client's return.
            w->bntExibirTodos->click();
            QVERIFY(funcaoExecutaQuery(QStringLiteral("UPDATE LOCACOES SET LOC_STATUS = -1 WHERE LOC_FILME = 3")));
            w->locacoes()->reabrir();
            w->ExibeDados->selectRow(1); // DUNA, returned now
            QCOMPARE(w->locacoes()->valor(QStringLiteral("FILME_TITULO")).toString(), QStringLiteral("DUNA"));
            QTimer::singleShot(0, w->PopupMenu, [w] { w->PopupMenu->hide(); });
            emit w->ExibeDados->customContextMenuRequested(QPoint(5, 5));
            QVERIFY(!w->PopDevolucao->isEnabled());
            // Cancelling it is refused at once, before the password and the question.
            b.p.limpar();
            w->bntCancelar->click();
            QCOMPARE(b.p.textos(), QStringList{QStringLiteral("Esta locação já foi devolvida.")});
            w->ExibeDados->selectRow(0);
            QTimer::singleShot(0, w->PopupMenu, [w] { w->PopupMenu->hide(); });
            emit w->ExibeDados->customContextMenuRequested(QPoint(5, 5));
            QVERIFY(w->PopDevolucao->isEnabled());
            bool devolucao = false;
            roteiro<TformDevolucao>([&](TformDevolucao* d) {
                devolucao = true;
                QCOMPARE(d->ExibeDados->rowCount(), 1);
            });
            w->PopDevolucao->trigger();
            QVERIFY(devolucao);

            // "Cancelar": a cancelled password stops it; the right one and Yes delete the row.
            b.p.limpar();
            quandoAbrir<TformModuloPedirSenha>([](TformModuloPedirSenha* s) { s->bntCancelar->click(); });
            w->bntCancelar->click();
            QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM LOCACOES WHERE LOC_CODIGO = ?"), {alien}), 1);
            // Another till takes the copy back meanwhile: the cancellation is refused, the row stays.
            OutroCaixa outro;
            QVERIFY2(outro.ok, qPrintable(outro.erro));
            QVERIFY(outro.executar(QStringLiteral("UPDATE LOCACOES SET LOC_STATUS = -1 WHERE LOC_CODIGO = ?"), {alien}));
            quandoAbrir<TformModuloPedirSenha>([](TformModuloPedirSenha* s) {
                QTest::keyClicks(s->ed_senha, QStringLiteral("S'1"));
                QTest::keyClick(s->ed_senha, Qt::Key_Return);
            });
            b.p.limpar();
            b.p.respostas << true;
            w->bntCancelar->click();
            QVERIFY2(b.p.contem(QStringLiteral("já foi devolvida")), qPrintable(b.p.textos().join(QLatin1Char('|'))));
            QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM LOCACOES WHERE LOC_CODIGO = ?"), {alien}), 1);
            QVERIFY(outro.executar(QStringLiteral("UPDATE LOCACOES SET LOC_STATUS = 0 WHERE LOC_CODIGO = ?"), {alien}));
            w->locacoes()->reabrir();
            QVERIFY(w->locacoes()->localizar(QStringLiteral("LOC_CODIGO"), alien));
            quandoAbrir<TformModuloPedirSenha>([](TformModuloPedirSenha* s) {
                QTest::keyClicks(s->ed_senha, QStringLiteral("S'1"));
                QTest::keyClick(s->ed_senha, Qt::Key_Return);
            });
            b.p.limpar();
            b.p.respostas << true;
            w->bntCancelar->click();
            QCOMPARE(b.p.textos(), (QStringList{QStringLiteral("Tem certeza que deseja cancelar esta locacão?"),
                                       QStringLiteral("Operação concluída com sucesso!"),
                                       QStringLiteral("Se tiver alguma entrada no \"Contas a Receber\" referente a esta "
                                                      "locação, faça a exclusão da mesma manualmente.")}));
            QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM LOCACOES WHERE LOC_CODIGO = ?"), {alien}), 0);
            QVERIFY(!w->locacoes()->localizar(QStringLiteral("LOC_CODIGO"), alien));
            // The money of the cancelled rental stays booked.
            QCOMPARE(b.saldo(), R("103"));

            // "Editar" on the selected row: the editor opens on it, the list follows the save.
            QVERIFY(w->locacoes()->localizar(QStringLiteral("LOC_FILME"), 3));
            roteiro<TformLocacoesEditar>([&](TformLocacoesEditar* e) {
                QCOMPARE(e->ed_filme_titulo->text(), QStringLiteral("DUNA"));
                e->ed_devolvido->setCurrentText(QStringLiteral("NÃO"));
                e->bntConfirmar->click();
            });
            w->bntEditar->click();
            w->filtrar(FiltroLocacao::Abertas);
            QCOMPARE(w->locacoes()->quantidade(), 1);
        });
        b.d->executar(QStringLiteral("MenuConsultarLocacoes"));
        QVERIFY(!QTest::currentTestFailed());
    }

    // The editor from the keyboard: Esc in both pickers changes nothing, a client or film that is
    // not there (typed, or deleted meanwhile by another till) is refused with the row untouched,
    // closing asks first, and a save rewrites the row with the editor's code.
    void editarLocacao()
    {
        Balcao b;
        QVERIFY(b.amb.ok());
        const int carla = inserirCliente(QStringLiteral("CARLA"));
        QVERIFY(inserirFilme({20, QStringLiteral("SOLARIS"), QStringLiteral("ACAO"), 1}));
        const int codigo = contar(QStringLiteral("SELECT LOC_CODIGO FROM LOCACOES"));
        const QString antes = QStringLiteral("SELECT LOC_CLIENTE || '/' || LOC_FILME || '/' || LOC_DT_DEVOLUCAO || '/' || "
                                             "LOC_STATUS || '/' || COALESCE(LOC_F_EDICAO, 0) FROM LOCACOES");
        const QString original = funcaoValorQuery(antes);
        ganchos().escolherCliente = [](QWidget*) { return false; }; // Esc in the client search
        TformLocacoesEditar w(codigo);
        QVERIFY(ativar(&w));
        QCOMPARE(nomeDoFoco(), QStringLiteral("ed_cliente_codigo"));
        QCOMPARE(w.ed_devolvido->currentText(), QStringLiteral("NÃO"));
        QCOMPARE(w.ed_cliente_nome->text(), QStringLiteral("D'AVILA"));
        w.ImageCliente->click();
        quandoAbrir<TformFilmesPesquisa>([](TformFilmesPesquisa* f) { QTest::keyClick(f, Qt::Key_Escape); });
        w.ImageFilme->click();
        QCOMPARE(w.ed_cliente_codigo->text(), QString::number(b.cliente));
        QCOMPARE(w.ed_filme_codigo->text(), QStringLiteral("3"));

        // Typed: another client and film, a later due date, returned.
        QApplication::setActiveWindow(&w);
        w.ed_cliente_codigo->setFocus();
        tecla(Qt::Key_A, Qt::ControlModifier);
        digitar(QString::number(carla));
        QCOMPARE(w.ed_cliente_nome->text(), QStringLiteral("CARLA"));
        w.ed_filme_codigo->setFocus();
        tecla(Qt::Key_A, Qt::ControlModifier);
        digitar(QStringLiteral("20"));
        QCOMPARE(w.ed_filme_titulo->text(), QStringLiteral("SOLARIS"));
        const QDate vence = QDate::currentDate().addDays(9);
        w.ed_dt_devolucao->setDate(vence);
        w.ed_devolvido->setCurrentText(QStringLiteral("SIM"));
        capturarSePedido(&w, "locacoesEditar");

        // Deleted by another till after the editor showed them: refused, the row untouched.
        OutroCaixa outro;
        QVERIFY2(outro.ok, qPrintable(outro.erro));
        for (const auto& [sql, texto, campo] :
            {std::tuple{"DELETE FROM FILMES WHERE FILME_CODIGO = 20", "Informe um filme válido.", w.ed_filme_codigo},
                std::tuple{"DELETE FROM CLIENTES WHERE CLI_CODIGO = ?", "Informe um cliente válido.", w.ed_cliente_codigo}}) {
            QVERIFY2(outro.executar(QString::fromLatin1(sql), QString::fromLatin1(sql).contains(QLatin1Char('?'))
                                                                   ? QVariantList{carla} : QVariantList{}),
                qPrintable(outro.erro));
            b.p.limpar();
            w.bntConfirmar->click();
            QCOMPARE(b.p.textos(), QStringList{QString::fromUtf8(texto)});
            QCOMPARE(b.p.mensagens[0].icone, Icone::Aviso);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(campo));
            QVERIFY(w.isVisible());
            QCOMPARE(funcaoValorQuery(antes), original);
            if (campo == w.ed_filme_codigo) {
                campo->clear();
                digitar(QStringLiteral("12"));
            }
        }
        // A code nobody has is refused the same way.
        b.p.limpar();
        w.ed_cliente_codigo->setFocus();
        tecla(Qt::Key_A, Qt::ControlModifier);
        digitar(QStringLiteral("999"));
        w.bntConfirmar->click();
        QCOMPARE(b.p.textos(), QStringList{QStringLiteral("Informe um cliente válido.")});

        // Closing asks; No keeps the pending changes.
        b.p.limpar();
        b.p.respostas << false;
        tecla(Qt::Key_Escape);
        QVERIFY(w.isVisible());
        QCOMPARE(b.p.textos(),
            QStringList{QStringLiteral("Tem certeza que deseja cancelar? Todos os dados modificados serão perdidos!")});
        QCOMPARE(w.ed_dt_devolucao->date(), vence);

        w.ed_cliente_codigo->setFocus();
        tecla(Qt::Key_A, Qt::ControlModifier);
        digitar(QString::number(b.cliente));
        b.p.limpar();
        w.bntConfirmar->click();
        QCOMPARE(b.p.textos(), QStringList{QStringLiteral("Dados salvos com sucesso!")});
        QVERIFY(w.fechar);
        QVERIFY(!w.isVisible());
        QCOMPARE(funcaoValorQuery(antes), QStringLiteral("%1/12/%2/-1/1").arg(b.cliente).arg(vence.toString(Qt::ISODate)));
    }

    // The cancellation: nothing chosen is refused; a rental returned meanwhile by another till
    // refuses the whole and leaves the lists as the database has them; the rest goes.
    void cancelarNenhumaEOutroCaixa()
    {
        Balcao b;
        QVERIFY(b.amb.ok());
        inserirLocacao(b.cliente, 1, 0, QDate::currentDate());
        const int duna = contar(QStringLiteral("SELECT LOC_CODIGO FROM LOCACOES WHERE LOC_FILME = 3"));
        TformLocacaoCancelar w(b.cliente);
        QVERIFY(ativar(&w));
        capturarSePedido(&w, "locacaoCancelar");
        w.bntConfirmarCancelamento->click();
        QCOMPARE(b.p.textos(), QStringList{QStringLiteral("Selecione os filmes para devolver.")});
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM LOCACOES")), 2);

        OutroCaixa outro;
        QVERIFY2(outro.ok, qPrintable(outro.erro));
        QVERIFY(outro.executar(QStringLiteral("UPDATE LOCACOES SET LOC_STATUS = -1 WHERE LOC_CODIGO = ?"), {duna}));
        w.bntCancelarTodas->click();
        QCOMPARE(w.DBGrid1->rowCount(), 2);
        b.p.limpar();
        w.bntConfirmarCancelamento->click();
        QVERIFY2(b.p.contem(QStringLiteral("já foi devolvida")), qPrintable(b.p.textos().join(QLatin1Char('|'))));
        QVERIFY(!w.cancelou());
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM LOCACOES")), 2);
        QCOMPARE(w.ExibeDados->rowCount() + w.DBGrid1->rowCount(), 1);

        w.bntCancelarTodas->click();
        b.p.limpar();
        w.bntConfirmarCancelamento->click();
        QVERIFY(w.cancelou());
        QCOMPARE(contar(QStringLiteral("SELECT COUNT(*) FROM LOCACOES")), 1);
        QCOMPARE(contar(QStringLiteral("SELECT LOC_CODIGO FROM LOCACOES")), duna);
    }
};

QTEST_MAIN(TstLocacaoJanelas)
#include "tst_locacaoJanelas.moc"
