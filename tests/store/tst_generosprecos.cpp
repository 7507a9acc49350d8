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
#include "support/BancoTeste.h"
#include "support/CatalogoFilmes.h"
#include "support/JanelaTeste.h"
#include "support/PlataformaTeste.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace {
QString semPermissao() { return QStringLiteral("Você não tem permissão para executar esta ação."); }

// Each test case builds its own Loja, so no case sees rows or recorded messages left by another.
// The rows are inserted before criarHolders and logar run, and the session is logged in as code 1.
struct Loja {
    PlataformaTeste p;
    BancoTeste b;
    Loja()
    {
        // The genre filter check relies on this set. After SUSPENSE is added, TERROR deleted and
        // DRAMA renamed, the list is ACAO, AVENTURA, DRAMAS, SUSPENSE. Only AVENTURA contains
        // "AV", and an empty filter shows all 4.
        for (const char* g : {"ACAO", "AVENTURA", "DRAMA", "TERROR"})
            inserirGenero(QString::fromLatin1(g));
        // The tests expect the two price classes to get codes 1 and 2 in this order. The film
        // below points at class 1, and the prices dialog shows CATALOGO as "002".
        inserirPreco(QStringLiteral("LANCAMENTO"), 5.5);
        inserirPreco(QStringLiteral("CATALOGO"), 3);
        // MATRIX uses genre DRAMA and price class 1. That makes both of them undeletable, while
        // TERROR and price class 2 stay free to delete.
        FilmeTeste f{1, QStringLiteral("MATRIX")};
        f.genero = QStringLiteral("DRAMA");
        f.preco = 1;
        inserirFilme(f);
        b.criarHolders();
        b.logar(1, QStringLiteral("MESTRE"));
    }
};

// Returns the enabled flags in a fixed order: Adicionar, Editar, Salvar, Excluir, Cancelar. That
// is the order the literal lists below are written in.
QList<bool> estados(TformListaEdicao& j)
{
    return {j.bntAdicionar->isEnabled(), j.bntEditar->isEnabled(), j.bntSalvar->isEnabled(), j.bntExcluir->isEnabled(),
        j.bntCancelar->isEnabled()};
}
// The browsing state: add, edit and delete are on, while save and cancel are off.
const QList<bool> navegando{true, true, false, true, false};
} // namespace

class TstGenerosPrecos : public QObject {
    Q_OBJECT
private slots:
    void generosManutencao()
    {
        Loja l;
        QVERIFY2(l.b.ok(), qPrintable(l.b.erro()));
        Dataset* g = l.b.exclusivo()->qGeneros;
        // Built with true here. escolhaDeGenero builds it with false, where Enter on the grid asks
        // whether to select the genre.
        TformGeneros j(true);
        QVERIFY(ativar(&j));
        QCOMPARE(j.windowTitle(), QStringLiteral("Gêneros"));
        QCOMPARE(estados(j), navegando);
        QVERIFY(!j.nome->isEnabled());
        QCOMPARE(g->quantidade(), 4);
        QCOMPARE(nomeDoFoco(), QStringLiteral("TextoPesquisa"));

        // Adding from the keyboard; Salvar is enabled by the first change.
        j.bntAdicionar->click();
        // While adding, only Cancelar is on. Salvar stays off until the first change to the name.
        QCOMPARE(estados(j), (QList<bool>{false, false, false, false, true}));
        QCOMPARE(nomeDoFoco(), QStringLiteral("nome"));
        digitar(QStringLiteral("suspense"));
        // Lowercase typing lands uppercase in the name field.
        QCOMPARE(j.nome->text(), QStringLiteral("SUSPENSE"));
        QVERIFY(j.bntSalvar->isEnabled());
        // The first Return moves the focus to bntSalvar, and the second Return presses it.
        tecla(Qt::Key_Return);
        QCOMPARE(nomeDoFoco(), QStringLiteral("bntSalvar"));
        tecla(Qt::Key_Return);
        QCOMPARE(l.p.mensagens.last().texto, QStringLiteral("Dados salvos com sucesso!"));
        QCOMPARE(l.p.mensagens.last().legenda, programa().legendaMensagem());
        QCOMPARE(estados(j), navegando);
        // The count is read straight from the GENEROS table, so the row must be stored, not only
        // shown in the dataset.
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT COUNT(*) FROM GENEROS WHERE GEN_NOME = 'SUSPENSE'")),
            QStringLiteral("1"));

        // An empty name is refused with the save-failure text and the row stays in edit.
        j.bntAdicionar->click();
        // Typing a character and erasing it leaves the name empty but counts as a change. That
        // enables Salvar, so the click reaches the save path.
        digitar(QStringLiteral("X"));
        tecla(Qt::Key_Backspace);
        j.bntSalvar->click();
        QVERIFY(l.p.mensagens.last().texto.startsWith(QStringLiteral("Descuple o transtorno")));
        QVERIFY(g->emEdicao());
        j.bntCancelar->click();
        QVERIFY(!g->emEdicao());
        QCOMPARE(estados(j), navegando);

        // A genre used by a film: the error, and nothing asked.
        QVERIFY(g->localizar(QStringLiteral("GEN_NOME"), QStringLiteral("DRAMA")));
        // The recorded messages are cleared first, so a single text afterwards shows that no
        // confirmation question was asked.
        l.p.limpar();
        j.bntExcluir->click();
        QCOMPARE(l.p.textos(),
            QStringList{QStringLiteral("Não é possível excluir. Pois existem filmes cadastrados com este gênero.")});
        QCOMPARE(l.p.mensagens.last().icone, Icone::Erro);
        // An unused one: asked, then deleted.
        QVERIFY(g->localizar(QStringLiteral("GEN_NOME"), QStringLiteral("TERROR")));
        l.p.limpar();
        // Answers are consumed in queue order. This false answers No to the confirmation and the
        // row stays; the true queued later lets the second click delete.
        l.p.respostas << false;
        j.bntExcluir->click();
        QCOMPARE(l.p.mensagens.last().legenda, QStringLiteral("Confirmar exclusão de dados"));
        QCOMPARE(l.p.mensagens.last().texto, QStringLiteral("Tem certeza que deseja excluir este registro?"));
        l.p.respostas << true;
        j.bntExcluir->click();
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT COUNT(*) FROM GENEROS WHERE GEN_NOME = 'TERROR'")),
            QStringLiteral("0"));
        // procurar gives -1 for a missing name, so the dataset no longer holds the row either.
        QCOMPARE(g->procurar(QStringLiteral("GEN_NOME"), QStringLiteral("TERROR")), -1);

        // Renaming a genre in use keeps the films' old name (no cascade).
        QVERIFY(g->localizar(QStringLiteral("GEN_NOME"), QStringLiteral("DRAMA")));
        j.bntEditar->click();
        QCOMPARE(nomeDoFoco(), QStringLiteral("nome"));
        j.nome->selectAll();
        digitar(QStringLiteral("DRAMAS"));
        j.bntSalvar->click();
        // The film row still reads DRAMA after the rename.
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT FILME_GENERO FROM FILMES")), QStringLiteral("DRAMA"));
        QCOMPARE(g->texto(QStringLiteral("GEN_NOME")), QStringLiteral("DRAMAS"));

        // The filter: name contains the text; Enter runs it; empty shows all.
        j.TextoPesquisa->setFocus();
        digitar(QStringLiteral("av"));
        tecla(Qt::Key_Return);
        QCOMPARE(g->quantidade(), 1);
        QCOMPARE(g->texto(QStringLiteral("GEN_NOME")), QStringLiteral("AVENTURA"));
        j.TextoPesquisa->clear();
        tecla(Qt::Key_Return);
        QCOMPARE(g->quantidade(), 4);
        salvarCaptura(&j, QStringLiteral("generos"));

        // Esc closes and drops a row being added.
        j.bntAdicionar->click();
        tecla(Qt::Key_Escape);
        QVERIFY(!j.isVisible());
        QVERIFY(!g->emEdicao());
    }

    void permissoes()
    {
        Loja l;
        QVERIFY(l.b.ok());
        // The employee inserted here ensures that the CAIXA employee inserted next gets a code
        // above 1, which the following check requires.
        l.b.inserirFuncionario(QStringLiteral("MESTRE")); // code 1 passes every check
        const int f = l.b.inserirFuncionario(QStringLiteral("CAIXA"));
        QVERIFY(f > 1);
        l.b.logar(f, QStringLiteral("CAIXA"));
        {
            TformGeneros j(true);
            j.show();
            // The window refuses and closes itself after show, so the check is retried until it is
            // hidden.
            QTRY_VERIFY(!j.isVisible()); // refused: closes itself
            QCOMPARE(l.p.textos(), QStringList{semPermissao()});
            QCOMPARE(l.p.mensagens.last().icone, Icone::Aviso);
            QCOMPARE(l.p.mensagens.last().legenda, programa().legendaMensagem());
        }
        // Only the search grant is given. The window opens with no message, but each edit action
        // must still be refused.
        QVERIFY(gravarPermissao(f, QStringLiteral("PesquisarPrecos"), true));
        l.p.limpar();
        TformPrecos j(true);
        j.show();
        QTest::qWait(20);
        QVERIFY(l.p.mensagens.isEmpty());
        // Salvar, and possibly the others, are disabled in the browsing state. Enabling them lets
        // each click reach its handler and its permission check, which yields exactly four
        // refusals.
        for (QPushButton* b : {j.bntAdicionar, j.bntEditar, j.bntSalvar, j.bntExcluir}) {
            b->setEnabled(true);
            b->click();
        }
        QCOMPARE(l.p.textos(), QStringList(4, semPermissao()));
        QVERIFY(!l.b.exclusivo()->qPrecos->emEdicao());
        QVERIFY(j.isVisible());
    }

    void precos()
    {
        Loja l;
        QVERIFY(l.b.ok());
        QVERIFY(funcaoAtualizaConfig(QStringLiteral("VALOR"), QStringLiteral("formPrecos_ORDENAR")));
        Dataset* pr = l.b.exclusivo()->qPrecos;
        TformPrecos j(true);
        QVERIFY(ativar(&j));
        QCOMPARE(j.ComboCampo->currentText(), QStringLiteral("VALOR"));
        j.ComboCampo->setFocus();
        tecla(Qt::Key_Return);
        QCOMPARE(nomeDoFoco(), QStringLiteral("TextoPesquisa"));
        QCOMPARE(pr->texto(QStringLiteral("PRE_NOME")), QStringLiteral("CATALOGO")); // ordered by name
        // The code is shown zero-padded to three digits, so 2 becomes "002", and the value is
        // shown as currency.
        QCOMPARE(j.codigo->text(), QStringLiteral("002"));
        QCOMPARE(j.valor->text(), QStringLiteral("R$ 3,00"));
        j.TextoPesquisa->setFocus();
        // In VALOR mode the search field keeps only digits and the comma, so "ab5,5" becomes
        // "5,5". That matches only LANCAMENTO at 5,50.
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
        // The selection of the whole value is retried, since it appears only after the focus has
        // moved.
        QTRY_COMPARE(j.valor->selectedText(), j.valor->text());
        digitar(QStringLiteral("7,25"));
        j.bntSalvar->click();
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT PRE_VALOR FROM PRECOS WHERE PRE_CODIGO = 2")).toDouble(), 7.25);

        // The class used by a film cannot go; the unused one can.
        j.TextoPesquisa->clear();
        // Clearing the text and searching again reloads every class, so both codes 1 and 2 can be
        // located.
        j.Pesquisar();
        QVERIFY(pr->localizar(QStringLiteral("PRE_CODIGO"), 1));
        l.p.limpar();
        j.bntExcluir->click();
        QCOMPARE(l.p.textos(),
            QStringList{QStringLiteral("Não é possível excluir. Pois existem filmes cadastrados com este preço.")});
        QVERIFY(pr->localizar(QStringLiteral("PRE_CODIGO"), 2));
        // One Yes is queued for the confirmation of class 2. Class 1 is refused before any
        // question, so this answer is not consumed there.
        l.p.respostas << true;
        j.bntExcluir->click();
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT COUNT(*) FROM PRECOS")), QStringLiteral("1"));
        salvarCaptura(&j, QStringLiteral("precos"));
    }

    void escolhaDeGenero()
    {
        Loja l;
        QVERIFY(l.b.ok());
        Dataset* g = l.b.exclusivo()->qGeneros;
        // Built with false: Enter on the grid asks whether to select the current genre instead of
        // editing.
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
        // The click lands on the centre of the current row's first cell, so the same row stays
        // current after the dialog closes.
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
        // selecionarLinha is called directly on the empty list, and it must answer with the
        // "nothing found" notice.
        k.selecionarLinha();
        QCOMPARE(l.p.mensagens.last().texto, QStringLiteral("Nenhum gênero foi encontrado, realize uma nova pesquisa!"));
    }
};

// QTEST_MAIN creates the application and runs each private slot in turn.
QTEST_MAIN(TstGenerosPrecos)
#include "tst_generosprecos.moc"
