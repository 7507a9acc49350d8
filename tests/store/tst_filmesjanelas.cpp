// The film record and the film search driven through their real widgets, from the keyboard
// where the clerk uses it: registering, the pickers, validation, search and picking a film.
#include "base/Programa.h"
#include "db/Conexao.h"
#include "db/Dataset.h"
#include "db/TformBanco.h"
#include "db/TformBancoExclusivo.h"
#include "db/funcaoConfig.h"
#include "db/funcaoQuery.h"
#include "platform/Ganchos.h"
#include "store/Reservas.h"
#include "store/FilmeCapa.h"
#include "store/gui/AbrirFilmes.h"
#include "store/gui/uFilmesCadastro.h"
#include "store/gui/uFilmesPesquisa.h"
#include "store/gui/uGeneros.h"
#include "store/gui/uPrecos.h"
#include "widgets/CargaPorPartes.h"
#include "support/AmbienteTeste.h"
#include "support/CatalogoFilmes.h"
#include "support/JanelaTeste.h"
#include "support/PlataformaTeste.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QSqlQuery>
#include <QStyle>
#include <QTableView>
#include <QToolButton>

namespace {
struct Loja {
    AmbienteTeste amb;
    // A reference into `amb`. It is declared after `amb`, so it binds to an environment that is
    // already built.
    PlataformaTeste& p = amb.plataforma;
    Dataset* filmes = nullptr;
    int cliente = 0;
    // The store used by the window tests: films 1, 4, 5 and 12 (highest code 12) and two clients.
    // Film 1 is rented by both clients, one rental marked -1 and one 0, and BETO also rents film
    // 5. The session is logged in as MESTRE.
    Loja()
    {
        for (const char* g : {"ACAO", "DRAMA", "COMEDIA"})
            inserirGenero(QString::fromLatin1(g));
        inserirPreco(QStringLiteral("LANCAMENTO"), 5.5);
        inserirPreco(QStringLiteral("CATALOGO"), 3);
        FilmeTeste matrix{1, QStringLiteral("MATRIX")};
        matrix.ano = QStringLiteral("1999");
        inserirFilme(matrix);
        FilmeTeste louco{4, QStringLiteral("100% LOUCO")};
        louco.genero = QStringLiteral("COMEDIA");
        inserirFilme(louco);
        inserirFilme({5, QStringLiteral("1000 LOUCOS")});
        inserirFilme({12, QStringLiteral("D'ARTAGNAN")});
        cliente = inserirCliente(QStringLiteral("ANA PAULA"));
        const int outro = inserirCliente(QStringLiteral("BETO"));
        inserirLocacao(cliente, 1, -1);
        inserirLocacao(outro, 1, 0);
        inserirLocacao(outro, 5, 0);
        amb.criarHolders();
        amb.logar(1, QStringLiteral("MESTRE"));
        // The window's film dataset comes from the exclusive data holder created by criarHolders.
        // It must be opened here because the record window expects an open list.
        filmes = amb.exclusivo()->qFilmes;
        // The record is opened from the search, which has read the catalogue by then.
        filmes->abrir();
    }
};

// A new film in the record window over the store above, shown and active.
struct Cadastro {
    Loja l;
    // Members are built in order: the store first, then a new row is started in its film dataset,
    // and only then is the window constructed, so the window finds the dataset already inserting.
    bool inserindo = l.filmes->inserir();
    TformFilmesCadastro j{true};
    bool pronto() { return l.amb.ok() && inserindo && ativar(&j); }
};

// The film search in maintenance mode over the store above, with the store's saved order
// (ANO, DESC), shown and active.
struct Pesquisa {
    Loja l;
    // The saved order is written before the window is constructed, so the window reads ANO and
    // DESC when it starts.
    bool preferencias = funcaoAtualizaConfig(QStringLiteral("ANO"), QStringLiteral("formFilmesPesquisa_ORDENAR"))
        && funcaoAtualizaConfig(QStringLiteral("DESC"), QStringLiteral("formFilmesPesquisa_FORMA"));
    TformFilmesPesquisa j{true};
    bool pronta() { return l.amb.ok() && preferencias && ativar(&j); }
};

// Picks the row named `nome` in a genres or prices picker from the keyboard.
template <class T>
void escolherNaLista(PlataformaTeste& p, const QString& campo, const QString& nome)
{
    // Queues one affirmative answer on the test platform before the picker is opened.
    p.respostas << true;
    // The hook runs once the picker window opens. It reads the picker's own dataset (genres or
    // prices, chosen by the column name) to decide how far to move.
    quandoAbrir<T>([campo, nome](T* j) {
        Dataset* d = campo == QStringLiteral("GEN_NOME") ? formBancoExclusivo()->qGeneros : formBancoExclusivo()->qPrecos;
        // Presses Down until the current row holds `nome`. The loop also stops at the last row, so
        // a missing name ends the walk instead of looping forever.
        while (d->texto(campo) != nome && d->linhaAtual() + 1 < d->quantidade())
            tecla(Qt::Key_Down); // from the search text, Down walks the list
        // Return is pressed on the grid, with the wanted row current, to choose it.
        j->DBGrid1->setFocus();
        tecla(Qt::Key_Return);
    });
}

// Writes a plain PNG of the given size as capa.png in `pasta` and returns its path, for the test
// platform to hand to the picture dialog.
QString pastaImagem(const QSize& tamanho, const QString& pasta)
{
    QImage img(tamanho, QImage::Format_RGB32);
    img.fill(Qt::darkBlue);
    const QString arquivo = pasta + QStringLiteral("/capa.png");
    img.save(arquivo);
    return arquivo;
}
} // namespace

class TstFilmesJanelas : public QObject {
    Q_OBJECT
private slots:
    void cadastroPeloTeclado()
    {
        Loja l;
        QVERIFY2(l.amb.ok(), qPrintable(l.amb.erro()));
        QVERIFY(funcaoAtualizaConfig(QStringLiteral("VHS"), QStringLiteral("formFilmesCadastro_TIPO")));
        QVERIFY(l.filmes->inserir());
        TformFilmesCadastro j(true);
        QVERIFY(ativar(&j));
        QCOMPARE(j.windowTitle(), QStringLiteral("Cadastro de Filmes"));
        QCOMPARE(j.abas->currentWidget(), j.dados_principais);
        QCOMPARE(nomeDoFoco(), QStringLiteral("ed_codigo"));

        // The cover: a click opens the picture dialog; 400 x 600 is kept as 200 x 300 JPEG.
        l.p.arquivos << pastaImagem(QSize(400, 600), l.amb.pasta());
        QTest::mouseClick(j.foto, Qt::LeftButton);
        QCOMPARE(j.foto->pixmap().size(), QSize(200, 300));

        // The store's highest code is 12, so an empty code proposes 12 + 1 = 13.
        tecla(Qt::Key_Return); // empty code: the next free one
        QCOMPARE(j.ed_codigo->text(), QStringLiteral("13"));
        QCOMPARE(nomeDoFoco(), QStringLiteral("ed_qtd"));
        // A new film starts with quantity 1. Backspace clears it before 3 is typed.
        QCOMPARE(j.ed_qtd->text(), QStringLiteral("1"));
        tecla(Qt::Key_Backspace);
        digitar(QStringLiteral("3"));
        tecla(Qt::Key_Return);
        QCOMPARE(nomeDoFoco(), QStringLiteral("ed_tipo"));
        // The config key written above makes VHS the starting type for a new film.
        QCOMPARE(j.ed_tipo->currentText(), QStringLiteral("VHS")); // the store's default type
        tecla(Qt::Key_Return);
        QCOMPARE(nomeDoFoco(), QStringLiteral("ed_genero"));
        escolherNaLista<TformGeneros>(l.p, QStringLiteral("GEN_NOME"), QStringLiteral("DRAMA"));
        // F2 on the genre field opens the genres picker, which escolherNaLista has already
        // prepared to answer.
        tecla(Qt::Key_F2);
        QCOMPARE(j.ed_genero->currentText(), QStringLiteral("DRAMA"));
        tecla(Qt::Key_Return);
        QCOMPARE(nomeDoFoco(), QStringLiteral("ed_dub_leg"));
        // A single letter picks the first list entry starting with it, here LEG.
        digitar(QStringLiteral("L"));
        QCOMPARE(j.ed_dub_leg->currentText(), QStringLiteral("LEG"));
        tecla(Qt::Key_Return);
        digitar(QStringLiteral("o iluminado"));
        // Typed text is stored in upper case.
        QCOMPARE(j.ed_titulo->text(), QStringLiteral("O ILUMINADO"));
        // Green with the focus, yellow at rest.
        QCOMPARE(j.ed_titulo->palette().color(QPalette::Base), QColor(210, 255, 210));
        QCOMPARE(j.ed_qtd->palette().color(QPalette::Base), QColor(255, 255, 193));
        tecla(Qt::Key_Return);
        QCOMPARE(nomeDoFoco(), QStringLiteral("ed_preco"));
        escolherNaLista<TformPrecos>(l.p, QStringLiteral("PRE_NOME"), QStringLiteral("LANCAMENTO"));
        tecla(Qt::Key_F2);
        QCOMPARE(j.ed_preco->currentText(), QStringLiteral("LANCAMENTO"));
        tecla(Qt::Key_Return);
        digitar(QStringLiteral("1980"));
        tecla(Qt::Key_Return);
        digitar(QStringLiteral("kubrick"));
        tecla(Qt::Key_Return);
        QCOMPARE(nomeDoFoco(), QStringLiteral("ed_elenco"));
        digitar(QStringLiteral("JACK NICHOLSON"));
        tecla(Qt::Key_Return);
        QCOMPARE(nomeDoFoco(), QStringLiteral("bntSalvarCadastro"));
        capturarSePedido(&j, QStringLiteral("filmes_cadastro"));
        // The message log is cleared so the save below is the only message checked.
        l.p.limpar();
        tecla(Qt::Key_Return);
        QCOMPARE(l.p.textos(), QStringList{QStringLiteral("Filme salvo com sucesso!")});
        QCOMPARE(l.p.mensagens.last().icone, Icone::Informacao);
        QVERIFY(!j.isVisible());
        // The window has hidden itself and set `fechar`.
        QVERIFY(j.fechar);

        // The saved row is read back inside its own transaction on the shared connection.
        QVERIFY(banco().transaction());
        QSqlQuery q(banco());
        QVERIFY(q.exec(QStringLiteral("SELECT FILME_QTD, FILME_TIPO, FILME_GENERO, FILME_DUB_LEG, FILME_TITULO, "
                                      "FILME_PRECO, FILME_ANO, FILME_DIRETOR, FILME_ELENCO, FILME_FOTO FROM FILMES "
                                      "WHERE FILME_CODIGO = 13")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 3);
        QCOMPARE(q.value(1).toString(), QStringLiteral("VHS"));
        QCOMPARE(q.value(2).toString(), QStringLiteral("DRAMA"));
        QCOMPARE(q.value(3).toString(), QStringLiteral("LEG"));
        QCOMPARE(q.value(4).toString(), QStringLiteral("O ILUMINADO"));
        // LANCAMENTO was the first price inserted, so its code, 1, is what the film stores.
        QCOMPARE(q.value(5).toInt(), 1);
        QCOMPARE(q.value(6).toString(), QStringLiteral("1980"));
        QCOMPARE(q.value(7).toString(), QStringLiteral("KUBRICK"));
        QCOMPARE(q.value(8).toString(), QStringLiteral("JACK NICHOLSON"));
        QCOMPARE(lerCapa(q.value(9).toByteArray()).size(), QSize(200, 300));
        q.finish();
        // The transaction above is rolled back, so this case leaves no transaction open on the
        // connection.
        QVERIFY(banco().rollback()); // nothing of this case may stay open on the connection
    }

    // The same code is refused on leaving the field and again on saving.
    void codigoRepetidoRecusadoAoSairEAoSalvar()
    {
        Cadastro c;
        QVERIFY(c.pronto());
        Loja& l = c.l;
        // Code 1 already belongs to MATRIX. The warning comes as soon as Return leaves the field.
        digitar(QStringLiteral("1"));
        tecla(Qt::Key_Return);
        QCOMPARE(l.p.textos(), QStringList{QStringLiteral("AVISO: Já existe um outro cadastro com este mesmo código.")});
        QCOMPARE(l.p.mensagens.last().icone, Icone::Aviso);
        // The focus is handed back to the code field, possibly after the message, so the test
        // waits for it.
        QTRY_COMPARE(nomeDoFoco(), QStringLiteral("ed_codigo"));
        l.p.limpar();
        // Saving checks the code again and refuses with a different text that names the code.
        c.j.bntSalvarCadastro->click();
        QCOMPARE(l.p.textos(), QStringList{QStringLiteral("Já existe um filme com o código \"1\"")});
    }

    // Each empty field, in order, with its own text.
    void camposVaziosRecusadosNaOrdem()
    {
        Cadastro c;
        QVERIFY(c.pronto());
        Loja& l = c.l;
        TformFilmesCadastro& j = c.j;
        j.ed_codigo->clear();
        j.ed_qtd->clear();
        // Each step expects exactly one message from a save attempt and then fills that field. The
        // next click therefore stops at the next empty field, which checks the order: code,
        // quantity, type, genre, dub, title, price.
        const QList<std::pair<const char*, std::function<void()>>> passos = {
            {"Informe o campo Código.", [&] { j.ed_codigo->setText(QStringLiteral("20")); }},
            {"Informe  o campo Qtd.", [&] { j.ed_qtd->setText(QStringLiteral("2")); }},
            {"Informe o campo Tipo.", [&] { j.ed_tipo->setCurrentText(QStringLiteral("BLU-RAY")); }},
            {"Informe o campo Gênero.", [&] { j.ed_genero->setCurrentText(QStringLiteral("ACAO")); }},
            {"Informe o campo Dub/Leg?", [&] { j.ed_dub_leg->setCurrentText(QStringLiteral("NÃO")); }},
            {"Informe o campo Título", [&] { j.ed_titulo->setText(QStringLiteral("MATRIX 2")); }},
            {"Informe o campo Preço.", [&] { j.ed_preco->setCurrentIndex(0); }},
        };
        for (const auto& [texto, preencher] : passos) {
            l.p.limpar();
            j.bntSalvarCadastro->click();
            QCOMPARE(l.p.textos(), QStringList{QString::fromUtf8(texto)});
            preencher();
        }
    }

    // The warning comes on leaving the field; saving is still allowed.
    void tituloExistenteAvisaAoSair()
    {
        Cadastro c;
        QVERIFY(c.pronto());
        QTRY_COMPARE(nomeDoFoco(), QStringLiteral("ed_codigo"));
        // Code 20 is free, so only the title can draw a warning.
        c.j.ed_codigo->setText(QStringLiteral("20"));
        c.j.ed_titulo->setFocus();
        QTRY_COMPARE(nomeDoFoco(), QStringLiteral("ed_titulo"));
        // Typed in lower case, the title becomes MATRIX and matches film 1.
        digitar(QStringLiteral("matrix"));
        tecla(Qt::Key_Return);
        QCOMPARE(c.l.p.textos(), QStringList{QStringLiteral("AVISO: Já existe um outro cadastro com este mesmo nome.")});
        QTRY_COMPARE(nomeDoFoco(), QStringLiteral("ed_titulo"));
    }

    // Saved, and a blank film is ready with the code field.
    void salvarECadastrarNovo()
    {
        Cadastro c;
        QVERIFY(c.pronto());
        Loja& l = c.l;
        TformFilmesCadastro& j = c.j;
        j.ed_codigo->setText(QStringLiteral("20"));
        j.ed_qtd->setText(QStringLiteral("2"));
        j.ed_tipo->setCurrentText(QStringLiteral("BLU-RAY"));
        j.ed_genero->setCurrentText(QStringLiteral("ACAO"));
        j.ed_dub_leg->setCurrentText(QStringLiteral("NÃO"));
        // This title repeats film 1's. Saving is not refused for it.
        j.ed_titulo->setText(QStringLiteral("MATRIX"));
        j.ed_preco->setCurrentIndex(0);
        j.bntSalvarNovo->click();
        QCOMPARE(l.p.textos(), QStringList{QStringLiteral("Filme salvo com sucesso!")});
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT FILME_TIPO FROM FILMES WHERE FILME_CODIGO = 20")),
            QStringLiteral("BLU-RAY"));
        // After "save and new" the dataset is already inserting a fresh row: the code is enabled
        // and empty, the title is empty, and the focus is on the code.
        QCOMPARE(l.filmes->estado(), Dataset::Inserindo);
        QVERIFY(j.ed_codigo->isEnabled() && j.ed_codigo->text().isEmpty() && j.ed_titulo->text().isEmpty());
        QCOMPARE(nomeDoFoco(), QStringLiteral("ed_codigo"));
    }

    // After "Salvar Cadastro e Cadastrar Novo", Esc drops the blank film without proposing a
    // code or warning on the way out; the saved one stays.
    void escDescartaOFilmeEmBrancoDepoisDeSalvarENovo()
    {
        Cadastro c;
        QVERIFY(c.pronto());
        Loja& l = c.l;
        TformFilmesCadastro& j = c.j;
        j.ed_codigo->setText(QStringLiteral("20"));
        j.ed_qtd->setText(QStringLiteral("2"));
        j.ed_tipo->setCurrentText(QStringLiteral("BLU-RAY"));
        j.ed_genero->setCurrentText(QStringLiteral("ACAO"));
        j.ed_dub_leg->setCurrentText(QStringLiteral("NÃO"));
        j.ed_titulo->setText(QStringLiteral("MATRIX 2"));
        j.ed_preco->setCurrentIndex(0);
        j.bntSalvarNovo->click();
        QCOMPARE(nomeDoFoco(), QStringLiteral("ed_codigo"));
        l.p.limpar();
        // A code that already exists is typed into the blank film, yet Esc must leave without
        // proposing a code or warning about it.
        digitar(QStringLiteral("1"));
        tecla(Qt::Key_Escape);
        QVERIFY(!j.isVisible());
        QVERIFY(l.p.mensagens.isEmpty());
        QVERIFY(j.fechar);
        QCOMPARE(l.filmes->estado(), Dataset::Navegando);
        // Four store films plus film 20 saved above.
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT COUNT(*) FROM FILMES")), QStringLiteral("5"));
    }

    void edicaoMostraSoAsLocacoesDoFilme()
    {
        Loja l;
        QVERIFY(l.amb.ok());
        // Film 1 is made current and put into edit mode before the window is built. The window is
        // then constructed with `false`.
        QVERIFY(l.filmes->localizar(QStringLiteral("FILME_CODIGO"), 1));
        QVERIFY(l.filmes->editar());
        TformFilmesCadastro j(false);
        QVERIFY(ativar(&j));
        QVERIFY(!j.ed_codigo->isEnabled() && !j.bntAutoCodigo->isEnabled());
        // The stored code 1 is shown as four digits.
        QCOMPARE(j.ed_codigo->text(), QStringLiteral("0001"));
        QCOMPARE(nomeDoFoco(), QStringLiteral("ed_titulo"));
        QAbstractItemModel* m = j.ExibeDados->model();
        // Only film 1's rentals are listed: ANA PAULA's and BETO's, compared sorted. BETO's rental
        // of film 5 is not among them.
        QCOMPARE(m->rowCount(), 2); // film 5's rental is not listed
        QCOMPARE(m->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Nome do Cliente"));
        QStringList nomes{m->index(0, 2).data().toString(), m->index(1, 2).data().toString()};
        nomes.sort();
        QCOMPARE(nomes, (QStringList{QStringLiteral("ANA PAULA"), QStringLiteral("BETO")}));
        j.abas->setCurrentWidget(j.TabSheet1);
        capturarSePedido(&j, QStringLiteral("filmes_cadastro_locacoes"));
        j.bntSalvarCadastro->click(); // saving shows the main tab first
        QCOMPARE(j.abas->currentWidget(), j.dados_principais);
        QCOMPARE(l.p.textos(), QStringList{QStringLiteral("Filme salvo com sucesso!")});
        l.p.limpar();
        // The same film is edited again in a second window, k.
        QVERIFY(l.filmes->editar());
        TformFilmesCadastro k(false);
        QVERIFY(ativar(&k));
        // An edited film is never tested for a duplicate title; its code is not rewritten.
        k.ed_titulo->selectAll();
        // The new title is already film 4's. No duplicate warning is expected, and saving still
        // succeeds.
        digitar(QStringLiteral("100% LOUCO"));
        tecla(Qt::Key_Return);
        k.ed_tipo->setCurrentText(QStringLiteral("DVD"));
        k.bntSalvarCadastro->click();
        QCOMPARE(l.p.textos(), QStringList{QStringLiteral("Filme salvo com sucesso!")});
        // Film 1 now has film 4's title, so two rows share it.
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT COUNT(*) FROM FILMES WHERE FILME_TITULO = '100% LOUCO'")),
            QStringLiteral("2"));
    }

    void pesquisaAbreComAsPreferenciasDaLoja()
    {
        Pesquisa s;
        QVERIFY(s.pronta());
        Loja& l = s.l;
        TformFilmesPesquisa& j = s.j;
        QCOMPARE(j.windowTitle(), QStringLiteral("Filmes Pesquisa"));
        // The field has no saved key, so TÍTULO DO FILME is the default; order and direction come
        // from Pesquisa's keys.
        QCOMPARE(j.ComboCampo->currentText(), QStringLiteral("TÍTULO DO FILME"));
        QCOMPARE(j.ComboOrdenar->currentText(), QStringLiteral("ANO"));
        QCOMPARE(j.ComboFOdernacao->currentText(), QStringLiteral("DESC"));
        // The first list is still by title; a missing key was not created.
        QCOMPARE(l.filmes->quantidade(), 4);
        // The first list has all four films. "100% LOUCO" (code 4) leads, and opening the window
        // did not create the missing CAMPO key.
        QCOMPARE(l.filmes->texto(QStringLiteral("FILME_TITULO")), QStringLiteral("100% LOUCO"));
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT COUNT(*) FROM CONFIGURACOES WHERE CHAVE = 'formFilmesPesquisa_CAMPO'")),
            QStringLiteral("0"));
        QAbstractItemModel* m = j.ExibeDados->model();
        QCOMPARE(m->columnCount(), 10);
        QCOMPARE(m->headerData(9, Qt::Horizontal).toString(), QStringLiteral("Na Fila"));
        QCOMPARE(m->headerData(6, Qt::Horizontal).toString(), QStringLiteral("Preço"));
        // Column 6 shows the price's name (film 4 is priced with code 1, LANCAMENTO), and column 0
        // shows the code padded to four digits.
        QCOMPARE(m->index(0, 6).data().toString(), QStringLiteral("LANCAMENTO"));
        QCOMPARE(m->index(0, 0).data().toString(), QStringLiteral("0004"));
        QCOMPARE(nomeDoFoco(), QStringLiteral("TextoPesquisa"));
        // Enter in the lists moves on.
        j.ComboCampo->setFocus();
        tecla(Qt::Key_Return);
        QCOMPARE(nomeDoFoco(), QStringLiteral("ComboOrdenar"));
    }

    void pesquisaPorTitulo()
    {
        Pesquisa s;
        QVERIFY(s.pronta());
        Loja& l = s.l;
        TformFilmesPesquisa& j = s.j;
        // Return with an empty search box only warns.
        tecla(Qt::Key_Return);
        QCOMPARE(l.p.textos().last(), QStringLiteral("Você tem que digitar algo no campo de pesquisa!"));
        // The percent sign is matched as typed, so only film 4 is found and not "1000 LOUCOS".
        digitar(QStringLiteral("100%"));
        tecla(Qt::Key_Return);
        QCOMPARE(l.filmes->quantidade(), 1);
        QCOMPARE(l.filmes->valor(QStringLiteral("FILME_CODIGO")).toInt(), 4);
        j.TextoPesquisa->clear();
        // The apostrophe is typed as is and finds D'ARTAGNAN, code 12.
        digitar(QStringLiteral("d'art"));
        tecla(Qt::Key_Return);
        QCOMPARE(l.filmes->valor(QStringLiteral("FILME_CODIGO")).toInt(), 12);
    }

    void pesquisaPorCodigoAceitaSoDigitosEOCodigoInteiro()
    {
        Pesquisa s;
        QVERIFY(s.pronta());
        Loja& l = s.l;
        TformFilmesPesquisa& j = s.j;
        j.ComboCampo->setCurrentText(QStringLiteral("CÓDIGO"));
        QVERIFY(j.TextoPesquisa->text().isEmpty());
        j.TextoPesquisa->setFocus();
        // With CÓDIGO chosen, the box refuses the letter and keeps "1".
        digitar(QStringLiteral("1a"));
        QCOMPARE(j.TextoPesquisa->text(), QStringLiteral("1"));
        tecla(Qt::Key_Return);
        QCOMPARE(l.filmes->quantidade(), 1);
        // The exact code 1 was found. Appending 9 makes 19, which matches nothing.
        digitar(QStringLiteral("9"));
        l.p.limpar();
        tecla(Qt::Key_Return);
        QCOMPARE(l.p.textos(), QStringList{QStringLiteral("Nenhum resultado foi encontrado. Reveja os critérios da sua busca!")});
        tecla(Qt::Key_F3); // nothing listed: the same notice
        // F3 with an empty list shows the same notice again, so there are now two messages.
        QCOMPARE(l.p.textos().size(), 2);
    }

    void sugestoesSeguemOCampo()
    {
        Pesquisa s;
        QVERIFY(s.pronta());
        s.j.ComboCampo->setCurrentText(QStringLiteral("GÊNERO"));
        // Genre suggestions are the store's three genres.
        QCOMPARE(s.j.sugestoes->model()->rowCount(), 3);
        s.j.ComboCampo->setCurrentText(QStringLiteral("DUB/LEG?"));
        // For DUB/LEG? the suggestions are fixed texts, and the fourth is NÃO.
        QCOMPARE(s.j.sugestoes->model()->index(3, 0).data().toString(), QStringLiteral("NÃO"));
    }

    // Enter in the list opens its menu; "Exibir Todos..." lists everything in the chosen order.
    void enterNaListaAbreOMenuEExibirTodosUsaAOrdemEscolhida()
    {
        Pesquisa s;
        QVERIFY(s.pronta());
        Loja& l = s.l;
        TformFilmesPesquisa& j = s.j;
        digitar(QStringLiteral("100%"));
        tecla(Qt::Key_Return);
        QCOMPARE(l.filmes->quantidade(), 1);
        QStringList entradas;
        quandoAbrir<QMenu>([&entradas](QMenu* menu) {
            for (QAction* a : menu->actions())
                entradas << a->text();
            menu->actions().at(4)->trigger();
            menu->close();
        });
        j.ExibeDados->setFocus();
        tecla(Qt::Key_Return);
        QCOMPARE(entradas, (QStringList{QStringLiteral("Fechar e Continuar..."), QStringLiteral("Cadastrar..."),
                               QStringLiteral("Editar..."), QStringLiteral("Apagar..."), QStringLiteral("Exibir Todos..."),
                               QStringLiteral("Relatórios..."), QStringLiteral("Reservar...")}));
        // All four films come back, now in the saved ANO DESC order, with MATRIX's 1999 first.
        QCOMPARE(l.filmes->quantidade(), 4);
        QCOMPARE(l.filmes->texto(QStringLiteral("FILME_ANO")), QStringLiteral("1999")); // ANO DESC
        capturarSePedido(&j, QStringLiteral("filmes_pesquisa"));
    }

    void filmeComLocacoesNaoEApagado()
    {
        Pesquisa s;
        QVERIFY(s.pronta());
        Loja& l = s.l;
        // Even a returned rental keeps the film.
        QVERIFY(l.filmes->localizar(QStringLiteral("FILME_CODIGO"), 1));
        s.j.bntApagar->click();
        QCOMPARE(l.p.textos(), QStringList{QStringLiteral("Não é possível excluir porque existem locações relacionadas!")});
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT COUNT(*) FROM FILMES WHERE FILME_CODIGO = 1")), QStringLiteral("1"));
    }

    void filmeSemLocacoesEApagadoDepoisDaPergunta()
    {
        Pesquisa s;
        QVERIFY(s.pronta());
        Loja& l = s.l;
        QVERIFY(l.filmes->localizar(QStringLiteral("FILME_CODIGO"), 12));
        // One affirmative answer is queued for the delete confirmation.
        l.p.respostas << true;
        s.j.bntApagar->click();
        QCOMPARE(l.p.mensagens.first().legenda, QStringLiteral("Confirmar Exclusão"));
        QCOMPARE(l.p.textos(), (QStringList{QStringLiteral("Tem certeza que deseja excluir este filme?"),
                                   QStringLiteral("Filme excluído com sucesso!")}));
        QCOMPARE(l.filmes->quantidade(), 3);
        // The count label updates after the delete, so the test waits for it.
        QTRY_COMPARE(s.j.rotuloQuantidade->text(), QStringLiteral("3 filmes"));
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT COUNT(*) FROM FILMES WHERE FILME_CODIGO = 12")), QStringLiteral("0"));
    }

    void relatoriosListaSimplificada()
    {
        Pesquisa s;
        QVERIFY(s.pronta());
        // The first entry of the reports menu is chosen. The test platform records the report file
        // it was asked to open.
        quandoAbrir<QMenu>([](QMenu* menu) {
            menu->actions().first()->trigger();
            menu->close();
        });
        s.j.bntRelatorios->click();
        QVERIFY(s.l.p.contem(QStringLiteral("FilmesLista.fr3")));
    }

    void cadastrarDeixaONovoFilmeAtualNaListaRenovada()
    {
        Pesquisa s;
        QVERIFY(s.pronta());
        Loja& l = s.l;
        TformFilmesPesquisa& j = s.j;
        // The hook fills a complete new film (code 30) in the record window that "Cadastrar" opens
        // and saves it.
        quandoAbrir<TformFilmesCadastro>([](TformFilmesCadastro* c) {
            c->ed_codigo->setText(QStringLiteral("30"));
            c->ed_qtd->setText(QStringLiteral("2"));
            c->ed_tipo->setCurrentText(QStringLiteral("DVD"));
            c->ed_genero->setCurrentText(QStringLiteral("DRAMA"));
            c->ed_dub_leg->setCurrentText(QStringLiteral("DUB"));
            c->ed_titulo->setText(QStringLiteral("NOVO FILME"));
            c->ed_preco->setCurrentIndex(0);
            c->bntSalvarCadastro->click();
        });
        QTRY_COMPARE(j.rotuloQuantidade->text(), QStringLiteral("4 filmes"));
        j.bntCadastrar->click();
        QVERIFY(ativar(&j));
        QCOMPARE(l.filmes->quantidade(), 5);
        QCOMPARE(l.filmes->valor(QStringLiteral("FILME_CODIGO")).toInt(), 30);
        // After the save the list is read again, and film 30 is current in it.
        QTRY_COMPARE(j.rotuloQuantidade->text(), QStringLiteral("5 filmes")); // the count follows the new film
        QCOMPARE(l.p.textos(), QStringList{QStringLiteral("Filme salvo com sucesso!")});
    }

    // A double click edits in maintenance mode; Esc closes the record and the list.
    void duploCliqueEditaEEscFecha()
    {
        Pesquisa s;
        QVERIFY(s.pronta());
        Loja& l = s.l;
        TformFilmesPesquisa& j = s.j;
        // The first row's title cell. The test waits until the row is laid out before clicking it.
        const QModelIndex primeira = j.ExibeDados->model()->index(0, 5);
        QTRY_VERIFY(j.ExibeDados->visualRect(primeira).isValid());
        // The record opened by the double click is cancelled, so the film dataset must go back to
        // Navegando.
        quandoAbrir<TformFilmesCadastro>([](TformFilmesCadastro* c) { c->reject(); });
        j.ExibeDados->setFocus();
        QTest::mouseClick(j.ExibeDados->viewport(), Qt::LeftButton, {}, j.ExibeDados->visualRect(primeira).center());
        QTest::mouseDClick(j.ExibeDados->viewport(), Qt::LeftButton, {}, j.ExibeDados->visualRect(primeira).center());
        QCOMPARE(l.filmes->estado(), Dataset::Navegando);
        QVERIFY(ativar(&j)); // the offscreen platform does not hand the focus back after a pop-up
        j.TextoPesquisa->setFocus();
        tecla(Qt::Key_Escape);
        QVERIFY(!j.isVisible());
    }

    // Enter while the suggestions are open searches at once, with the highlighted suggestion
    // or with the text as typed.
    void enterComSugestoesAbertasPesquisa()
    {
        Loja l;
        QVERIFY(l.amb.ok());
        TformFilmesPesquisa j(true);
        QVERIFY(ativar(&j));
        j.ComboCampo->setCurrentText(QStringLiteral("GÊNERO"));
        j.TextoPesquisa->setFocus();
        // The completer's pop-up list, which is driven directly with keys.
        QWidget* lista = j.sugestoes->popup();

        // "MED" shows COMEDIA among the suggestions. Down highlights it, and Return takes it and
        // searches straight away: only film 4 is COMEDIA.
        digitar(QStringLiteral("MED"));
        QTRY_VERIFY(lista->isVisible());
        QTest::keyClick(lista, Qt::Key_Down);
        QTest::keyClick(lista, Qt::Key_Return);
        QVERIFY(!lista->isVisible());
        QCOMPARE(j.TextoPesquisa->text(), QStringLiteral("COMEDIA"));
        QCOMPARE(l.filmes->quantidade(), 1);
        QCOMPARE(l.filmes->valor(QStringLiteral("FILME_CODIGO")).toInt(), 4);

        j.TextoPesquisa->clear();
        // Enter with no suggestion highlighted searches the text as typed. "AC" finds three films,
        // and no message is shown.
        digitar(QStringLiteral("AC"));
        QTRY_VERIFY(lista->isVisible());
        QTest::keyClick(lista, Qt::Key_Enter);
        QVERIFY(!lista->isVisible());
        QCOMPARE(l.filmes->quantidade(), 3); // the three ACAO films
        QVERIFY(l.p.mensagens.isEmpty());
    }

    void semPermissaoFecha()
    {
        Loja l;
        QVERIFY(l.amb.ok());
        l.amb.inserirFuncionario(QStringLiteral("MESTRE"));
        // A second employee, CAIXA, is logged in. The search refuses this login, hides itself and
        // shows the permission message.
        l.amb.logar(l.amb.inserirFuncionario(QStringLiteral("CAIXA")), QStringLiteral("CAIXA"));
        TformFilmesPesquisa j(true);
        j.show();
        QTRY_VERIFY(!j.isVisible());
        QCOMPARE(l.p.textos(), QStringList{QStringLiteral("Você não tem permissão para executar esta ação.")});
    }

    void escolhaDeFilmeComoNaLocacao()
    {
        Loja l;
        QVERIFY(l.amb.ok());
        // escolherFilme opens the search for picking. The hook finds code 5, and F3 picks it, so
        // the call returns true with film 5 current.
        quandoAbrir<TformFilmesPesquisa>([](TformFilmesPesquisa* j) {
            j->ComboCampo->setCurrentText(QStringLiteral("CÓDIGO"));
            digitar(QStringLiteral("5"));
            tecla(Qt::Key_Return);
            tecla(Qt::Key_F3);
        });
        QVERIFY(escolherFilme(nullptr));
        QCOMPARE(l.filmes->valor(QStringLiteral("FILME_CODIGO")).toInt(), 5);

        // Esc picks nothing.
        quandoAbrir<TformFilmesPesquisa>([](TformFilmesPesquisa*) { tecla(Qt::Key_Escape); });
        // Closing with Esc makes escolherFilme return false.
        QVERIFY(!escolherFilme(nullptr));

        // "Fechar e Continuar..." from the list's menu picks the current film.
        quandoAbrir<TformFilmesPesquisa>([](TformFilmesPesquisa* j) {
            digitar(QStringLiteral("louco"));
            tecla(Qt::Key_Return);
            // "louco" lists 100% LOUCO and 1000 LOUCOS, and Down moves to the second. The menu's
            // first entry then closes the search with that film picked.
            tecla(Qt::Key_Down);
            quandoAbrir<QMenu>([](QMenu* menu) {
                menu->actions().first()->trigger();
                menu->close();
            });
            j->ExibeDados->setFocus();
            tecla(Qt::Key_Return);
        });
        QVERIFY(escolherFilme(nullptr));
        QCOMPARE(l.filmes->texto(QStringLiteral("FILME_TITULO")), QStringLiteral("1000 LOUCOS"));
    }

    // Codes of eight or nine digits are shown whole in the code column, not "12345…".
    void codigoLongoCabeNaColuna()
    {
        Pesquisa s;
        QVERIFY(s.l.amb.ok());
        // The film is inserted before the window opens, so the first list already includes it.
        QVERIFY(inserirFilme({123456789, QStringLiteral("CODIGO LONGO")}));
        QVERIFY(s.pronta());
        QCOMPARE(s.l.filmes->colunas().value(0), QStringLiteral("FILME_CODIGO"));
        QVERIFY(s.l.filmes->localizar(QStringLiteral("FILME_CODIGO"), 123456789));
        const QString texto = s.l.filmes->textoExibicao(QStringLiteral("FILME_CODIGO"));
        QCOMPARE(texto, QStringLiteral("123456789"));
        // The text plus the cell's margins on both sides.
        const int margem = 2 * (s.j.ExibeDados->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, s.j.ExibeDados) + 1);
        QVERIFY(s.j.ExibeDados->columnWidth(0) >= s.j.ExibeDados->fontMetrics().horizontalAdvance(texto) + margem);
    }

    // A catalogue longer than the first screenful: the list shows the first rows, reads on when
    // scrolled to its end, and counts the whole search; a "contém" search, sorted by the engine
    // on an expression, keeps the store's order (accents as the plain letter).
    void listaLongaChegaEmPartes()
    {
        Pesquisa s;
        QVERIFY(s.l.amb.ok());
        const int primeira = CargaPorPartes::kPrimeiraLeva;
        QVERIFY(banco().transaction());
        QSqlQuery q(banco());
        // One block inserts codes 100 to 1099, 1000 films titled "FILME n". With the three below
        // and the store's four, that makes 1007.
        QVERIFY(q.exec(QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 100; BEGIN WHILE (I < 1100) DO BEGIN "
            "INSERT INTO FILMES (FILME_CODIGO, FILME_QTD, FILME_TIPO, FILME_GENERO, FILME_DUB_LEG, FILME_TITULO, "
            "FILME_PRECO) VALUES (:I, 1, 'DVD', 'ACAO', 'DUB', 'FILME ' || :I, 1); I = I + 1; END END")));
        q.finish();
        QVERIFY(banco().commit());
        for (const auto& [codigo, titulo] : {std::pair{2000, "ÁGUA FILME"}, {2001, "ABELHA FILME"}, {2002, "AZUL FILME"}})
            QVERIFY(inserirFilme({codigo, QString::fromUtf8(titulo)}));
        QVERIFY(s.pronta());
        TformFilmesPesquisa& j = s.j;
        Dataset* f = s.l.filmes;
        // Only the first batch is read. The count label still reports all 1007, shown with a
        // thousands dot.
        QCOMPARE(f->quantidade(), primeira);
        QTRY_COMPARE(j.rotuloQuantidade->text(), QStringLiteral("1.007 filmes"));
        capturarSePedido(&j, "filmesPesquisa");

        // Scrolling to the end reads the next batch, which brings the list to all 1007. A second
        // scroll to the end reads nothing more.
        j.ExibeDados->verticalScrollBar()->setValue(j.ExibeDados->verticalScrollBar()->maximum());
        QCOMPARE(f->quantidade(), 1007); // the next batch came, and it was the last
        j.ExibeDados->verticalScrollBar()->setValue(j.ExibeDados->verticalScrollBar()->maximum());
        QCOMPARE(f->quantidade(), 1007);

        // "filme" matches the 1000 generated titles and the three added ones: 1003. Sorted by
        // title, ÁGUA falls between ABELHA and AZUL, as if it were a plain A.
        digitar(QStringLiteral("filme"));
        j.ComboOrdenar->setCurrentText(QStringLiteral("TÍTULO DO FILME"));
        j.ComboFOdernacao->setCurrentText(QStringLiteral("ASC"));
        tecla(Qt::Key_Return);
        QCOMPARE(f->quantidade(), primeira);
        QTRY_COMPARE(j.rotuloQuantidade->text(), QStringLiteral("1.003 filmes"));
        QStringList titulos;
        for (int i = 0; i < 3; ++i)
            titulos << f->valor(i, QStringLiteral("FILME_TITULO")).toString();
        QCOMPARE(titulos, (QStringList{QStringLiteral("ABELHA FILME"), QStringLiteral("ÁGUA FILME"), QStringLiteral("AZUL FILME")}));

        // Closing the maintenance list gives its rows back.
        tecla(Qt::Key_Escape);
        QVERIFY(!j.isVisible());
        // After closing, the film dataset is no longer active.
        QVERIFY(!f->ativo());
    }

    // "Reservar..." in the list's menu: the client picked in the client search queues for MATRIX
    // (its one copy is out) and the list shows one client waiting.
    void reservarPeloMenu()
    {
        Pesquisa s;
        QVERIFY(s.pronta());
        // The client search is replaced by a hook that loads ANA PAULA's row into the client
        // dataset. It returns true only if the row was found.
        ganchos().escolherCliente = [&s](QWidget*) {
            formBanco()->qClientes->setSql(QStringLiteral("SELECT * FROM CLIENTES WHERE CLI_CODIGO = ?"), {s.l.cliente});
            return formBanco()->qClientes->abrir() && !formBanco()->qClientes->vazio();
        };
        QVERIFY(s.l.filmes->localizar(QStringLiteral("FILME_CODIGO"), 1));
        const int linha = s.l.filmes->linhaAtual();
        // Column 9, "Na Fila", is empty for MATRIX before the reservation and shows 1 after it.
        QVERIFY(s.j.ExibeDados->model()->index(linha, 9).data().toString().isEmpty());
        s.j.Reservar();
        // An open reservation (status 0) for film 1 now names the client.
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT RES_CLIENTE FROM RESERVAS WHERE RES_FILME = 1 AND RES_STATUS = 0")),
            QString::number(s.l.cliente));
        QVERIFY2(s.l.p.contem(QStringLiteral("Clientes na fila deste filme: 1.")), qPrintable(s.l.p.textos().join(u'|')));
        QCOMPARE(s.j.ExibeDados->model()->index(linha, 9).data().toString(), QStringLiteral("1"));
        // Twice is refused.
        s.j.Reservar();
        // A second reservation of the same film by the same client is refused with the "already
        // queued" text.
        QVERIFY(s.l.p.contem(textoJaNaFila()));
    }
};

QTEST_MAIN(TstFilmesJanelas)
#include "tst_filmesjanelas.moc"
