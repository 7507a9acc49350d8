// The genres and prices dialogs driven through their real widgets: button states, the
// permission refusals, the delete guards, the filter, and picking a row.
#include "base/Programa.h"
#include "db/Dataset.h"
#include "db/TformBancoExclusivo.h"
#include "db/funcaoConfig.h"
#include "db/funcaoQuery.h"
#include "security/funcaoVerificarPermissao.h"
#include "store/gui/uGeneros.h"
#include "store/gui/uPrecos.h"
#include "support/AmbienteTeste.h"
#include "support/CatalogoFilmes.h"
#include "support/JanelaTeste.h"
#include "support/PlataformaTeste.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace {
QString semPermissao() { return QStringLiteral("Você não tem permissão para executar esta ação."); }

struct Loja {
    AmbienteTeste amb;
    PlataformaTeste& p = amb.plataforma;
    Loja()
    {
        for (const char* g : {"ACAO", "AVENTURA", "DRAMA", "TERROR"})
            inserirGenero(QString::fromLatin1(g));
        inserirPreco(QStringLiteral("LANCAMENTO"), 5.5);
        inserirPreco(QStringLiteral("CATALOGO"), 3);
        FilmeTeste f{1, QStringLiteral("MATRIX")};
        f.genero = QStringLiteral("DRAMA");
        f.preco = 1;
        inserirFilme(f);
        amb.criarHolders();
        amb.logar(1, QStringLiteral("MESTRE"));
    }
};

QList<bool> estados(TformListaEdicao& j)
{
    return {j.bntAdicionar->isEnabled(), j.bntEditar->isEnabled(), j.bntSalvar->isEnabled(), j.bntExcluir->isEnabled(),
        j.bntCancelar->isEnabled()};
}

// The genres window in maintenance mode over the store above, shown and active.
struct Generos {
    Loja l;
    Dataset* g = l.amb.exclusivo()->qGeneros;
    TformGeneros j{true};
    bool pronta() { return l.amb.ok() && ativar(&j); }
};

const QList<bool> navegando{true, true, false, true, false};
} // namespace

class TstGenerosPrecos : public QObject {
    Q_OBJECT
private slots:
    void generosAbreNavegando()
    {
        Generos s;
        QVERIFY(s.pronta());
        QCOMPARE(s.j.windowTitle(), QStringLiteral("Gêneros"));
        QCOMPARE(estados(s.j), navegando);
        QVERIFY(!s.j.nome->isEnabled());
        QCOMPARE(s.g->quantidade(), 4);
        QCOMPARE(nomeDoFoco(), QStringLiteral("TextoPesquisa"));
    }

    // Salvar is enabled by the first change.
    void generoAdicionadoPeloTeclado()
    {
        Generos s;
        QVERIFY(s.pronta());
        TformGeneros& j = s.j;
        j.bntAdicionar->click();
        QCOMPARE(estados(j), (QList<bool>{false, false, false, false, true}));
        QCOMPARE(nomeDoFoco(), QStringLiteral("nome"));
        digitar(QStringLiteral("suspense"));
        QCOMPARE(j.nome->text(), QStringLiteral("SUSPENSE"));
        QVERIFY(j.bntSalvar->isEnabled());
        tecla(Qt::Key_Return);
        QCOMPARE(nomeDoFoco(), QStringLiteral("bntSalvar"));
        tecla(Qt::Key_Return);
        QCOMPARE(s.l.p.mensagens.last().texto, QStringLiteral("Dados salvos com sucesso!"));
        QCOMPARE(s.l.p.mensagens.last().legenda, programa().legendaMensagem());
        QCOMPARE(estados(j), navegando);
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT COUNT(*) FROM GENEROS WHERE GEN_NOME = 'SUSPENSE'")),
            QStringLiteral("1"));
    }

    // The save-failure text, and the row stays in edit until cancelled.
    void generoSemNomeERecusado()
    {
        Generos s;
        QVERIFY(s.pronta());
        TformGeneros& j = s.j;
        j.bntAdicionar->click();
        digitar(QStringLiteral("X"));
        tecla(Qt::Key_Backspace);
        j.bntSalvar->click();
        QVERIFY(s.l.p.mensagens.last().texto.startsWith(QStringLiteral("Descuple o transtorno")));
        QVERIFY(s.g->emEdicao());
        j.bntCancelar->click();
        QVERIFY(!s.g->emEdicao());
        QCOMPARE(estados(j), navegando);
    }

    void generoUsadoPorFilmeNaoEApagado()
    {
        Generos s;
        QVERIFY(s.pronta());
        QVERIFY(s.g->localizar(QStringLiteral("GEN_NOME"), QStringLiteral("DRAMA")));
        s.j.bntExcluir->click();
        QCOMPARE(s.l.p.textos(),
            QStringList{QStringLiteral("Não é possível excluir. Pois existem filmes cadastrados com este gênero.")});
        QCOMPARE(s.l.p.mensagens.last().icone, Icone::Erro);
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT COUNT(*) FROM GENEROS WHERE GEN_NOME = 'DRAMA'")),
            QStringLiteral("1"));
    }

    void generoSemUsoEApagadoDepoisDaPergunta()
    {
        Generos s;
        QVERIFY(s.pronta());
        PlataformaTeste& p = s.l.p;
        QVERIFY(s.g->localizar(QStringLiteral("GEN_NOME"), QStringLiteral("TERROR")));
        p.respostas << false;
        s.j.bntExcluir->click();
        QCOMPARE(p.mensagens.last().legenda, QStringLiteral("Confirmar exclusão de dados"));
        QCOMPARE(p.mensagens.last().texto, QStringLiteral("Tem certeza que deseja excluir este registro?"));
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT COUNT(*) FROM GENEROS WHERE GEN_NOME = 'TERROR'")),
            QStringLiteral("1"));
        p.respostas << true;
        s.j.bntExcluir->click();
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT COUNT(*) FROM GENEROS WHERE GEN_NOME = 'TERROR'")),
            QStringLiteral("0"));
        QCOMPARE(s.g->procurar(QStringLiteral("GEN_NOME"), QStringLiteral("TERROR")), -1);
    }

    // No cascade: the films keep the old name.
    void renomearGeneroEmUsoNaoMudaOsFilmes()
    {
        Generos s;
        QVERIFY(s.pronta());
        TformGeneros& j = s.j;
        QVERIFY(s.g->localizar(QStringLiteral("GEN_NOME"), QStringLiteral("DRAMA")));
        j.bntEditar->click();
        QCOMPARE(nomeDoFoco(), QStringLiteral("nome"));
        j.nome->selectAll();
        digitar(QStringLiteral("DRAMAS"));
        j.bntSalvar->click();
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT FILME_GENERO FROM FILMES")), QStringLiteral("DRAMA"));
        QCOMPARE(s.g->texto(QStringLiteral("GEN_NOME")), QStringLiteral("DRAMAS"));
    }

    // The name contains the text; Enter runs it; empty shows all.
    void filtroDeGeneros()
    {
        Generos s;
        QVERIFY(s.pronta());
        TformGeneros& j = s.j;
        j.TextoPesquisa->setFocus();
        digitar(QStringLiteral("av"));
        tecla(Qt::Key_Return);
        QCOMPARE(s.g->quantidade(), 1);
        QCOMPARE(s.g->texto(QStringLiteral("GEN_NOME")), QStringLiteral("AVENTURA"));
        j.TextoPesquisa->clear();
        tecla(Qt::Key_Return);
        QCOMPARE(s.g->quantidade(), 4);
        capturarSePedido(&j, QStringLiteral("generos"));
    }

    void escFechaEDescartaOGeneroNovo()
    {
        Generos s;
        QVERIFY(s.pronta());
        s.j.bntAdicionar->click();
        tecla(Qt::Key_Escape);
        QVERIFY(!s.j.isVisible());
        QVERIFY(!s.g->emEdicao());
    }

    void permissoes()
    {
        Loja l;
        QVERIFY(l.amb.ok());
        l.amb.inserirFuncionario(QStringLiteral("MESTRE")); // code 1 passes every check
        const int f = l.amb.inserirFuncionario(QStringLiteral("CAIXA"));
        QVERIFY(f > 1);
        l.amb.logar(f, QStringLiteral("CAIXA"));
        {
            TformGeneros j(true);
            j.show();
            QTRY_VERIFY(!j.isVisible()); // refused: closes itself
            QCOMPARE(l.p.textos(), QStringList{semPermissao()});
            QCOMPARE(l.p.mensagens.last().icone, Icone::Aviso);
            QCOMPARE(l.p.mensagens.last().legenda, programa().legendaMensagem());
        }
        QVERIFY(gravarPermissao(f, QStringLiteral("PesquisarPrecos"), true));
        l.p.limpar();
        TformPrecos j(true);
        j.show();
        QTest::qWait(20);
        QVERIFY(l.p.mensagens.isEmpty());
        for (QPushButton* b : {j.bntAdicionar, j.bntEditar, j.bntSalvar, j.bntExcluir}) {
            b->setEnabled(true);
            b->click();
        }
        QCOMPARE(l.p.textos(), QStringList(4, semPermissao()));
        QVERIFY(!l.amb.exclusivo()->qPrecos->emEdicao());
        QVERIFY(j.isVisible());
    }

    void precos()
    {
        Loja l;
        QVERIFY(l.amb.ok());
        QVERIFY(funcaoAtualizaConfig(QStringLiteral("VALOR"), QStringLiteral("formPrecos_ORDENAR")));
        Dataset* pr = l.amb.exclusivo()->qPrecos;
        TformPrecos j(true);
        QVERIFY(ativar(&j));
        QCOMPARE(j.ComboCampo->currentText(), QStringLiteral("VALOR"));
        j.ComboCampo->setFocus();
        tecla(Qt::Key_Return);
        QCOMPARE(nomeDoFoco(), QStringLiteral("TextoPesquisa"));
        QCOMPARE(pr->texto(QStringLiteral("PRE_NOME")), QStringLiteral("CATALOGO")); // ordered by name
        QCOMPARE(j.codigo->text(), QStringLiteral("002"));
        QCOMPARE(j.valor->text(), QStringLiteral("R$ 3,00"));
        j.TextoPesquisa->setFocus();
        digitar(QStringLiteral("ab5,5"));
        QCOMPARE(j.TextoPesquisa->text(), QStringLiteral("5,5"));
        tecla(Qt::Key_Return);
        QCOMPARE(pr->quantidade(), 1);
        QCOMPARE(pr->texto(QStringLiteral("PRE_NOME")), QStringLiteral("LANCAMENTO"));
        // Changing the field clears the text; NOME takes letters.
        j.ComboCampo->setCurrentIndex(1);
        QVERIFY(j.TextoPesquisa->text().isEmpty());
        digitar(QStringLiteral("cat"));
        tecla(Qt::Key_Return);
        QCOMPARE(pr->texto(QStringLiteral("PRE_NOME")), QStringLiteral("CATALOGO"));

        // Editing the value from the keyboard: entering it selects the whole text.
        j.bntEditar->click();
        QCOMPARE(nomeDoFoco(), QStringLiteral("nome"));
        tecla(Qt::Key_Return);
        QCOMPARE(nomeDoFoco(), QStringLiteral("valor"));
        QTRY_COMPARE(j.valor->selectedText(), j.valor->text());
        digitar(QStringLiteral("7,25"));
        j.bntSalvar->click();
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT PRE_VALOR FROM PRECOS WHERE PRE_CODIGO = 2")).toDouble(), 7.25);

        // The class used by a film cannot go; the unused one can.
        j.TextoPesquisa->clear();
        j.Pesquisar();
        QVERIFY(pr->localizar(QStringLiteral("PRE_CODIGO"), 1));
        l.p.limpar();
        j.bntExcluir->click();
        QCOMPARE(l.p.textos(),
            QStringList{QStringLiteral("Não é possível excluir. Pois existem filmes cadastrados com este preço.")});
        QVERIFY(pr->localizar(QStringLiteral("PRE_CODIGO"), 2));
        l.p.respostas << true;
        j.bntExcluir->click();
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT COUNT(*) FROM PRECOS")), QStringLiteral("1"));
        capturarSePedido(&j, QStringLiteral("precos"));
    }

    void escolhaDeGenero()
    {
        Loja l;
        QVERIFY(l.amb.ok());
        Dataset* g = l.amb.exclusivo()->qGeneros;
        TformGeneros j(false);
        QVERIFY(ativar(&j));
        QVERIFY(g->localizar(QStringLiteral("GEN_NOME"), QStringLiteral("DRAMA")));
        // A No keeps the dialog open.
        l.p.respostas << false;
        j.DBGrid1->setFocus();
        tecla(Qt::Key_Return);
        QCOMPARE(l.p.mensagens.last().texto, QStringLiteral("Deseja selecionar o gênero \"DRAMA\"?"));
        QVERIFY(j.isVisible());
        // A click on the row and Yes close it, leaving the row current.
        l.p.respostas << true;
        const QModelIndex linha = j.DBGrid1->model()->index(g->linhaAtual(), 0);
        QTest::mouseClick(j.DBGrid1->viewport(), Qt::LeftButton, {}, j.DBGrid1->visualRect(linha).center());
        QVERIFY(!j.isVisible());
        QCOMPARE(j.result(), int(QDialog::Accepted));
        QCOMPARE(g->texto(QStringLiteral("GEN_NOME")), QStringLiteral("DRAMA"));

        // Nothing listed: the "nothing found" notice.
        TformGeneros k(false);
        QVERIFY(ativar(&k));
        k.TextoPesquisa->setFocus();
        digitar(QStringLiteral("XYZ"));
        tecla(Qt::Key_Return);
        QVERIFY(g->vazio());
        k.selecionarLinha();
        QCOMPARE(l.p.mensagens.last().texto, QStringLiteral("Nenhum gênero foi encontrado, realize uma nova pesquisa!"));
    }
};

QTEST_MAIN(TstGenerosPrecos)
#include "tst_generosprecos.moc"
