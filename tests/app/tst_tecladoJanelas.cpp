// The program at the keyboard: every window the main menu opens, walked as the master (every
// grant, register open, picks answered), gives each button and menu title an Alt+letter of its
// own, and lets Tab leave its grids.
#include "app/gui/Despachante.h"
#include "app/gui/Inicializacao.h"
#include "app/gui/uInicial.h"
#include "base/Dinheiro.h"
#include "base/Programa.h"
#include "base/funcaoConfigINI.h"
#include "db/Conexao.h"
#include "db/Dataset.h"
#include "db/TformBanco.h"
#include "db/funcaoQuery.h"
#include "finance/CaixaControle.h"
#include "platform/Ganchos.h"
#include "support/AmbienteTeste.h"
#include "support/CatalogoFilmes.h"
#include "support/PlataformaTeste.h"
#include "widgets/Aceleradores.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

namespace {
bool temLetra(const QString& s)
{
    for (QChar c : s)
        if ((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            || (c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            return true;
    return false;
}

bool dentroDeOutroControle(const QWidget* w, const QWidget* janela)
{
    for (const QWidget* p = w->parentWidget(); p && p != janela; p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QCalendarWidget*>(p)
            || qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p)
            || qobject_cast<const QTabBar*>(p) || qobject_cast<const QLineEdit*>(p) || qobject_cast<const QScrollBar*>(p))
            return true;
    return false;
}

// What is wrong with one set of captions that share their letters: "caption: why" per fault.
QStringList conferirLetras(const QString& onde, const QStringList& legendas)
{
    QStringList faltas;
    QHash<QChar, QString> usadas;
    for (const QString& l : legendas) {
        if (!temLetra(QString(l).remove(QLatin1Char('&'))))
            continue; // "..." and the like: nothing to underline
        const QChar letra = letraAceleradora(l);
        if (letra.isNull())
            faltas << onde + QStringLiteral(": \"") + l + QStringLiteral("\" sem letra");
        else if (usadas.contains(letra))
            faltas << onde + QStringLiteral(": \"") + l + QStringLiteral("\" repete a letra de \"") + usadas[letra] + QLatin1Char('"');
        else
            usadas.insert(letra, l);
    }
    return faltas;
}

QStringList conferirMenu(const QString& onde, QMenu* menu)
{
    QStringList legendas;
    QStringList faltas;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator())
            continue;
        legendas << a->text();
        if (a->menu())
            faltas << conferirMenu(onde + QStringLiteral(" > ") + a->text(), a->menu());
    }
    return faltas + conferirLetras(onde, legendas);
}

// Buttons and menu titles of one window share their letters; each menu has its own; no grid
// keeps Tab for its cells.
QStringList conferirJanela(QWidget* janela)
{
    const QString onde = QString::fromLatin1(janela->metaObject()->className());
    QStringList legendas, faltas;
    for (QMenuBar* barra : janela->findChildren<QMenuBar*>())
        for (QAction* a : barra->actions()) {
            legendas << a->text();
            if (a->menu())
                faltas << conferirMenu(onde + QStringLiteral(" > ") + a->text(), a->menu());
        }
    for (QAbstractButton* b : janela->findChildren<QAbstractButton*>()) {
        if (b->window() != janela || dentroDeOutroControle(b, janela))
            continue;
        legendas << b->text();
        auto* pb = qobject_cast<QPushButton*>(b);
        auto* tb = qobject_cast<QToolButton*>(b);
        if (QMenu* m = pb ? pb->menu() : tb ? tb->menu() : nullptr)
            faltas << conferirMenu(onde + QStringLiteral(" > ") + b->text(), m);
    }
    faltas << conferirLetras(onde, legendas);
    for (QAbstractItemView* g : janela->findChildren<QAbstractItemView*>())
        if (g->window() == janela && !dentroDeOutroControle(g, janela) && g->tabKeyNavigation())
            faltas << onde + QStringLiteral(": a grade ") + g->objectName() + QStringLiteral(" prende o Tab");
    return faltas;
}

bool iniciar(TformInicial& janela)
{
    QSignalSpy fim(&janela, &TformInicial::inicializacaoTerminada);
    janela.resize(1280, 720);
    janela.show();
    return fim.wait(60000) && fim.first().first().toBool();
}
} // namespace

class TstTecladoJanelas : public QObject {
    Q_OBJECT
private slots:
    void letrasTabela()
    {
        const struct {
            const char* legenda;
            QChar letra;
        } casos[] = {
            {"&Sim", QLatin1Char('S')},
            {"Imprimir &termo?", QLatin1Char('T')},
            {"A && B", QChar()},
            {"A && &B", QLatin1Char('B')},
            {"Cancelar", QChar()},
            {"", QChar()},
        };
        for (const auto& c : casos)
            QCOMPARE(letraAceleradora(QString::fromUtf8(c.legenda)), c.letra);
    }

    // Captions that want the same letters get different ones; a letter given by hand is kept,
    // a repeated one moves; "&&" stays a drawn ampersand; accents are never chosen.
    void distribuicaoNumaJanela()
    {
        QDialog d;
        auto* a = new QPushButton(QStringLiteral("Confirmar"), &d);
        auto* b = new QPushButton(QStringLiteral("Cancelar"), &d);
        auto* c = new QPushButton(QStringLiteral("&Cliente"), &d);
        auto* e = new QPushButton(QStringLiteral("Ação && Éxito"), &d);
        auto* f = new QPushButton(QStringLiteral("&Ok"), &d);
        auto* g = new QPushButton(QStringLiteral("&Outro"), &d);
        auto* h = new QPushButton(QStringLiteral("..."), &d);
        atribuirAceleradores(&d);
        QCOMPARE(c->text(), QStringLiteral("&Cliente"));
        QCOMPARE(f->text(), QStringLiteral("&Ok"));
        QCOMPARE(a->text(), QStringLiteral("Co&nfirmar"));
        QCOMPARE(b->text(), QStringLiteral("C&ancelar"));
        QCOMPARE(e->text(), QStringLiteral("Ação && É&xito"));
        QCOMPARE(g->text(), QStringLiteral("O&utro"));
        QCOMPARE(h->text(), QStringLiteral("..."));
        QVERIFY(conferirJanela(&d).isEmpty());
        // "Lou" can only have L, O or U: it gets U once "Ouro" gives it up for its R.
        QDialog cheia;
        QStringList nomes{QStringLiteral("&Lixo"), QStringLiteral("&Ok"), QStringLiteral("Ouro"), QStringLiteral("Lou")};
        QList<QPushButton*> bs;
        for (const QString& n : nomes)
            bs << new QPushButton(n, &cheia);
        atribuirAceleradores(&cheia);
        QCOMPARE(bs[2]->text(), QStringLiteral("Ou&ro"));
        QCOMPARE(bs[3]->text(), QStringLiteral("Lo&u"));
        // Run again (the window came back to the front): nothing moves.
        atribuirAceleradores(&d);
        QCOMPARE(a->text(), QStringLiteral("Co&nfirmar"));
        QCOMPARE(g->text(), QStringLiteral("O&utro"));
    }

    // Every entry of the main menu that opens a window, as the master with the register open.
    void todasAsJanelasDoMenu()
    {
        AmbienteTeste amb;
        PlataformaTeste& p = amb.plataforma;
        QVERIFY(amb.ok());
        QCOMPARE(amb.inserirFuncionario(QStringLiteral("MESTRE")), 1);
        const int cliente = inserirCliente(QStringLiteral("ANA"));
        QVERIFY(funcaoExecutaQuery(QStringLiteral("INSERT INTO FORNECEDORES (FOR_NOME) VALUES ('DISTRIBUIDORA')")));
        inserirGenero(QStringLiteral("ACAO"));
        const int preco = inserirPreco(QStringLiteral("CATALOGO"), 3.0);
        inserirFilme({1, QStringLiteral("MATRIX"), QStringLiteral("ACAO"), preco});
        inserirLocacao(cliente, 1, 0, QDate::currentDate());
        QString erro;
        QVERIFY2(abrirCaixaControle(Dinheiro(), QStringLiteral("x"), 1, &erro), qPrintable(erro));
        fecharConexoes();
        funcaoConfigINIGravar(QStringLiteral("Outras_Config"), QStringLiteral("ChecaSomConexao"), QStringLiteral("nao"),
            configLocal());
        ganchos().fazerLogin = [] {
            programa().funcionarioCodigo = 1;
            programa().funcionarioNome = QStringLiteral("MESTRE");
            return true;
        };
        ganchos().escolherCliente = [](QWidget*) {
            return formBanco()->qClientes->abrir() && !formBanco()->qClientes->vazio();
        };
        ganchos().escolherFornecedor = [](QWidget*) {
            return formBanco()->qFornecedores->abrir() && !formBanco()->qFornecedores->vazio();
        };
        TformInicial principal;
        QVERIFY(iniciar(principal));
        QStringList faltas = conferirJanela(&principal);

        // Not windows of the program: leaving it, another program, a web page, the login again.
        const QStringList fora{QStringLiteral("MenuSair"), QStringLiteral("MenuCalculadora"),
            QStringLiteral("MenuPaginaInicial"), QStringLiteral("MenuTrocaUsuario"), QStringLiteral("MenuVerificarAtualizacoes")};
        // A question a window asks on its way in or out is answered "Não": nothing moves.
        p.naoSemRoteiro = true;
        int janelas = 0;
        for (const EntradaDespacho& e : principal.despachante()->entradas()) {
            if (!e.abrir || e.nome == QStringLiteral("-") || fora.contains(e.nome))
                continue;
            // Each modal window that shows up is looked at and closed; one it opens in turn too.
            QList<QPointer<QWidget>> vistas;
            QTimer vigia;
            vigia.setInterval(20);
            connect(&vigia, &QTimer::timeout, this, [&] {
                QWidget* w = QApplication::activeModalWidget();
                if (!w || !w->isVisible())
                    return;
                if (!vistas.contains(w)) {
                    vistas << w;
                    ++janelas;
                    faltas << conferirJanela(w);
                }
                // Past any "are you sure?" of its own: the walk looks, it does not edit.
                if (auto* d = qobject_cast<QDialog*>(w))
                    d->QDialog::done(QDialog::Rejected);
                else
                    w->close();
            });
            vigia.start();
            p.respostas.clear();
            p.mensagens.clear();
            principal.despachante()->executar(e.nome);
            vigia.stop();
        }
        qInfo("%d janelas conferidas", janelas);
        QVERIFY(janelas >= 25);
        QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TstTecladoJanelas)
#include "tst_tecladoJanelas.moc"
