// The film catalogue's rules against a real database: the proposed code, duplicate checks,
// delete guards, covers, and every search field's condition on a small catalogue.
#include "db/Conexao.h"
#include "db/Dataset.h"
#include "db/Transacao.h"
#include "db/funcaoQuery.h"
#include "db/schema/funcaoVerificarTabelasFrameWork.h"
#include "store/FilmeCapa.h"
#include "store/Filmes.h"
#include "store/FilmesPesquisa.h"
#include "store/Generos.h"
#include "store/Precos.h"
#include "support/AmbienteTeste.h"
#include "support/CatalogoFilmes.h"
#include "support/PlataformaTeste.h"

#include <QTest>
#include <QThread>
#include <memory>

namespace {
const std::optional<bool> sim(true), nao(false);

// Runs the query's SQL with its bound parameters on the main connection and returns the value of
// `campo` from each row, in the query's own order. If the query fails to open, the database's text
// is logged and the list {-1} is returned, which matches no expected list, so the case fails
// instead of passing as an empty result.
QList<int> codigos(const ConsultaSql& c, const QString& campo)
{
    Dataset d(QStringLiteral("d"), nomeConexaoBanco());
    d.setSql(c.sql, c.parametros);
    if (!d.abrir()) {
        qWarning("%s", qPrintable(d.ultimoErro()));
        return {-1};
    }
    QList<int> r;
    for (int i = 0; i < d.quantidade(); ++i)
        r << d.valor(i, campo).toInt();
    return r;
}

// Takes its argument by value and returns it sorted, so a comparison checks which codes matched
// regardless of the order the query returns them in.
QList<int> ordenados(QList<int> l)
{
    std::sort(l.begin(), l.end());
    return l;
}

// A catalogue where a careless condition shows: codes 1 and 12, quantities 1 and 12, a title
// with an apostrophe, one with a percent sign next to one it must not match, an underscore.
void catalogo()
{
    // Five genres. The last name is 25 characters long (6 + 1 + 10 + 1 + 7), the width of
    // FILME_GENERO in the old table built further down.
    for (const char* g : {"ACAO", "DRAMA", "AVENTURA", "COMEDIA", "FICCAO CIENTIFICA CLASSIC"})
        QVERIFY(inserirGenero(QString::fromLatin1(g)));
    // Codes are handed out in insertion order: LANCAMENTO gets 1 and CATALOGO gets 2. Every film
    // below is priced with code 1, which is why price 1 is later reported in use.
    QCOMPARE(inserirPreco(QStringLiteral("LANCAMENTO"), 5.5), 1);
    QCOMPARE(inserirPreco(QStringLiteral("CATALOGO"), 3), 2);
    // Builds one film from plain C strings and returns inserirFilme's success. Title and dub text
    // go through UTF-8 for "CHEFÃO" and "NÃO"; the other fields are ASCII.
    auto f = [](int codigo, const char* titulo, const char* genero, const char* tipo, const char* dub, int qtd,
                 const char* ano, const char* diretor, const char* elenco) {
        FilmeTeste x{codigo, QString::fromUtf8(titulo)};
        x.genero = QString::fromLatin1(genero);
        x.tipo = QString::fromLatin1(tipo);
        x.dubLeg = QString::fromUtf8(dub);
        x.qtd = qtd;
        x.ano = QString::fromLatin1(ano);
        x.diretor = QString::fromLatin1(diretor);
        x.elenco = QString::fromLatin1(elenco);
        return inserirFilme(x);
    };
    QVERIFY(f(1, "MATRIX", "ACAO", "DVD", "DUB", 2, "1999", "WACHOWSKI", "KEANU REEVES"));
    QVERIFY(f(2, "O PODEROSO CHEFÃO", "DRAMA", "VHS", "LEG", 1, "1972", "COPPOLA", "MARLON BRANDO"));
    QVERIFY(f(3, "D'ARTAGNAN", "AVENTURA", "DVD", "DUB/LEG", 3, "2001", "HYAMS", "CATHERINE DENEUVE"));
    QVERIFY(f(4, "100% LOUCO", "COMEDIA", "BLU-RAY", "NÃO", 12, "2010", "FULANO", ""));
    QVERIFY(f(5, "1000 LOUCOS", "COMEDIA", "DVD", "DUB", 1, "2011", "", ""));
    QVERIFY(f(6, "A_B", "DRAMA", "GAME", "DUB", 1, "", "", ""));
    QVERIFY(f(7, "AXB", "DRAMA", "CD", "DUB", 1, "", "", ""));
    QVERIFY(f(12, "DOZE HOMENS", "DRAMA", "OUTROS", "LEG", 4, "1957", "LUMET", "HENRY FONDA"));
    // Values as long as their columns: a "contains" pattern is two characters longer.
    QVERIFY(f(13, "JURASSIC PARK", "FICCAO CIENTIFICA CLASSIC", "DVD", "DUB", 3, "1993", "SPIELBERG", "SAM NEILL"));
}
} // namespace

class TstFilmes : public QObject {
    Q_OBJECT
private slots:
    void codigoProposto()
    {
        // Each test builds its own environment and checks it before touching the database, so no
        // case sees another's rows.
        AmbienteTeste amb;
        QVERIFY2(amb.ok(), qPrintable(amb.erro()));
        // With no films the proposed code is 1. value_or(-1) turns a failed lookup into a visible
        // mismatch.
        QCOMPARE(proximoCodigoFilme().value_or(-1), 1);
        QVERIFY(inserirFilme({1, QStringLiteral("A")}));
        QVERIFY(inserirFilme({40, QStringLiteral("B")}));
        QVERIFY(inserirFilme({7, QStringLiteral("C")}));
        // Codes inserted out of order (1, 40, 7) still give 40 + 1 = 41.
        QCOMPARE(proximoCodigoFilme().value_or(-1), 41); // gaps are not reused: always the highest plus one
    }

    void duplicados()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        QVERIFY(inserirFilme({5, QStringLiteral("O PODEROSO CHEFÃO")}));
        // `sim` and `nao` are filled optionals, while an empty optional means the database could
        // not answer (see the end of this test). Comparing with them checks both that there was an
        // answer and what it was.
        QCOMPARE(filmeCodigoExiste(5), sim);
        QCOMPARE(filmeCodigoExiste(6), nao);
        // The whole title, without case or accents (the column's collation); never a part of it.
        QCOMPARE(filmeTituloExiste(QStringLiteral("o poderoso chefao")), sim);
        QCOMPARE(filmeTituloExiste(QStringLiteral("O PODEROSO")), nao);
        QCOMPARE(filmeTituloExiste(QStringLiteral("O PODEROSO CHEFÃO 2")), nao);
        // A failing database is an answer of its own, with the database's text.
        desconectarBanco();
        QString erro;
        // After desconectarBanco the check returns no value rather than "no", and fills the error
        // text passed in.
        QCOMPARE(filmeCodigoExiste(5, &erro), std::optional<bool>());
        QVERIFY(!erro.isEmpty());
    }

    void exclusoesBloqueadasPeloUso()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        catalogo();
        QVERIFY(inserirGenero(QStringLiteral("TERROR")));
        const int semFilmes = inserirPreco(QStringLiteral("PROMOCAO"), 1);
        const int cliente = inserirCliente(QStringLiteral("JOSE"));
        // Film 1's rental is marked -1 and film 2's is marked 0. Both count as use, so neither
        // film can be deleted.
        QVERIFY(inserirLocacao(cliente, 1, -1)); // returned long ago: still blocks
        QVERIFY(inserirLocacao(cliente, 2, 0));
        QString erro;

        QCOMPARE(filmeTemLocacoes(1), sim);
        QCOMPARE(excluirFilme(1, &erro), ResultadoExclusao::EmUso);
        QCOMPARE(excluirFilme(2, &erro), ResultadoExclusao::EmUso);
        QCOMPARE(filmeTemLocacoes(3), nao);
        // Film 3 has no rental, so only it is deleted. Of codes 1, 2 and 3, two remain.
        QCOMPARE(excluirFilme(3, &erro), ResultadoExclusao::Excluido);
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT COUNT(*) FROM FILMES WHERE FILME_CODIGO IN (1, 2, 3)")),
            QStringLiteral("2"));

        QCOMPARE(generoEmUso(QStringLiteral("DRAMA")), sim);
        QCOMPARE(excluirGenero(QStringLiteral("DRAMA"), &erro), ResultadoExclusao::EmUso);
        QCOMPARE(generoEmUso(QStringLiteral("TERROR")), nao);
        QCOMPARE(excluirGenero(QStringLiteral("TERROR"), &erro), ResultadoExclusao::Excluido);
        // Six genres exist (catalogue's five plus TERROR); deleting the unused TERROR leaves 5.
        // DRAMA is refused because catalogue films use it.
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT COUNT(*) FROM GENEROS")), QStringLiteral("5"));

        QCOMPARE(precoEmUso(1), sim);
        QCOMPARE(excluirPreco(1, &erro), ResultadoExclusao::EmUso);
        QCOMPARE(precoEmUso(semFilmes), nao);
        // semFilmes is the third price's code (3). It has no films, so it is deleted and the count
        // goes from 3 back to 2.
        QCOMPARE(excluirPreco(semFilmes, &erro), ResultadoExclusao::Excluido);
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT COUNT(*) FROM PRECOS")), QStringLiteral("2"));
    }

    void exclusaoEnquantoOutroCaixaGrava()
    {
        // The other till saves a film of genre TERROR while this one is between its "is it used?"
        // check and its delete. Either the delete wins and the other till's save fails, or the
        // delete sees the film: never a film whose genre is gone.
        AmbienteTeste b;
        QVERIFY(b.ok());
        catalogo();
        QVERIFY(inserirGenero(QStringLiteral("TERROR")));
        // These are captured by reference by both the in-use check and the thread, so they must
        // outlive the thread. The wait further down ensures that.
        bool outroGravou = false;
        QString erroOutro;
        std::unique_ptr<QThread> outro;
        QString erro;
        // excluirSeLivre runs the supplied in-use check inside its transaction `t` before
        // deleting. The check here answers from `t` first and only then starts the other till. Its
        // "not in use" answer is therefore already stale when the delete runs.
        const ResultadoExclusao r = excluirSeLivre(QStringLiteral("GENEROS"), QStringLiteral("TERROR"),
            [&](Transacao& t, QString* e) {
                const auto usado = generoEmUso(t, QStringLiteral("TERROR"), e);
                // The check may run more than once; only its first call starts the other till.
                if (!outro) {
                    outro.reset(QThread::create([&] {
                        if (!abrirOutraConexao(QStringLiteral("Caixa2"), &erroOutro))
                            return;
                        {
                            // The other till works on its own connection, "Caixa2", from its own
                            // thread. It opens an empty result just to get a row to insert into.
                            Dataset f(QStringLiteral("qFilmes"), QStringLiteral("Caixa2"));
                            f.setSql(QStringLiteral("SELECT * FROM FILMES WHERE 1 = 0"));
                            if (f.abrir() && f.inserir()) {
                                f.setValor(QStringLiteral("FILME_CODIGO"), 50);
                                f.setValor(QStringLiteral("FILME_QTD"), 1);
                                f.setValor(QStringLiteral("FILME_TIPO"), QStringLiteral("DVD"));
                                f.setValor(QStringLiteral("FILME_GENERO"), QStringLiteral("TERROR"));
                                f.setValor(QStringLiteral("FILME_DUB_LEG"), QStringLiteral("DUB"));
                                f.setValor(QStringLiteral("FILME_TITULO"), QStringLiteral("O ILUMINADO"));
                                // Film 50 has genre TERROR, the genre this till is deleting.
                                // gravarFilme's result and text record which side won.
                                f.setValor(QStringLiteral("FILME_PRECO"), 1);
                                outroGravou = gravarFilme(&f, &erroOutro);
                            } else {
                                erroOutro = f.ultimoErro();
                            }
                        }
                        // The dataset's inner scope ends before this line, so the dataset is
                        // destroyed before its connection is closed.
                        fecharOutraConexao(QStringLiteral("Caixa2"));
                    }));
                    outro->start();
                    // The sleep gives the other till time to reach the genre's row before this
                    // transaction goes on to delete it.
                    QThread::msleep(700); // time to reach the genre's row
                }
                return usado;
            },
            &erro);
        QVERIFY(outro);
        // Waits up to 60 s for the other till, so the captured locals are still alive while it
        // runs.
        QVERIFY(outro->wait(60000));
        QVERIFY2(r != ResultadoExclusao::Erro, qPrintable(erro));
        // Whatever the outcome, no film may name a genre that no longer exists.
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT COUNT(*) FROM FILMES F WHERE NOT EXISTS "
                                                 "(SELECT 1 FROM GENEROS G WHERE G.GEN_NOME = F.FILME_GENERO)")),
            QStringLiteral("0"));
        // Exactly one side wins. If the genre was deleted, the save must have failed; otherwise
        // the save went through and the delete saw the film.
        QVERIFY(r == ResultadoExclusao::Excluido ? !outroGravou : outroGravou);
        if (!outroGravou)
            QVERIFY2(erroOutro.contains(QStringLiteral("não existe mais")), qPrintable(erroOutro));
    }

    void capaEscalada_data()
    {
        QTest::addColumn<QSize>("original");
        QTest::addColumn<QSize>("gravada");
        QTest::newRow("retrato") << QSize(400, 600) << QSize(200, 300);
        // A width of 200 at the picture's proportions: 200 * 200 / 300 = 133.33, stored as 133.
        QTest::newRow("paisagem") << QSize(300, 200) << QSize(200, 133); // 200/1.5 = 133.33, truncated
        // Smaller pictures are enlarged too: 100 x 151 doubled is 200 x 302.
        QTest::newRow("pequena") << QSize(100, 151) << QSize(200, 302);
    }
    void capaEscalada()
    {
        // No database is used here, only image code.
        AmbienteTeste amb(AmbienteTeste::Banco::Nenhum);
        QFETCH(QSize, original);
        QFETCH(QSize, gravada);
        QImage img(original, QImage::Format_RGB32);
        img.fill(Qt::red);
        // The scaled image is encoded and read back. The size after lerCapa is what a saved cover
        // would show.
        const QByteArray jpeg = capaJpeg(escalarCapa(img));
        QVERIFY(jpeg.startsWith("\xFF\xD8"));
        QCOMPARE(lerCapa(jpeg).size(), gravada);
        // An empty image scales to an empty image, and bytes that are not a picture read as a null
        // image, not an error.
        QVERIFY(escalarCapa(QImage()).isNull());
        QVERIFY(lerCapa("não é uma imagem").isNull());
    }

    void tipoPadrao()
    {
        AmbienteTeste amb(AmbienteTeste::Banco::Nenhum);
        // Only VHS and OUTROS come back as given. Everything else, including BLU-RAY, an empty
        // text and lower-case "vhs", becomes DVD.
        QCOMPARE(tipoPadraoFilme(QStringLiteral("VHS")), QStringLiteral("VHS"));
        QCOMPARE(tipoPadraoFilme(QStringLiteral("OUTROS")), QStringLiteral("OUTROS"));
        for (const char* v : {"BLU-RAY", "", "vhs", "QUALQUER"})
            QCOMPARE(tipoPadraoFilme(QString::fromLatin1(v)), QStringLiteral("DVD"));
    }

    void pesquisaPorCampo()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        catalogo();
        const struct {
            const char* campo;
            const char* texto;
            QList<int> esperado;
        } casos[] = {
            {"CÓDIGO", "1", {1}}, // exact: not 12
            {"CÓDIGO", "12", {12}},
            {"QTD.", "1", {2, 5, 6, 7}},
            {"QTD.", "12", {4}},
            {"TIPO", "VHS", {2}},
            {"TIPO", "BLU", {4}},
            {"TIPO", "BLU-RAY", {4}},     // as long as the column
            {"DUB/LEG?", "DUB/LEG", {3}}, // the window's own suggestion
            {"GÊNERO", "FICCAO CIENTIFICA CLASSIC", {13}},
            {"GÊNERO", "ficcao", {13}},   // the store's collation: no case
            {"ANO", "1993", {13}},
            {"GÊNERO", "DRA", {2, 6, 7, 12}},
            {"DUB/LEG?", "LEG", {2, 3, 12}},
            {"DUB/LEG?", "NÃO", {4}},
            {"TÍTULO DO FILME", "LOUCO", {4, 5}},
            {"TÍTULO DO FILME", "ODEROSO", {2}},
            {"TÍTULO DO FILME", "CHEFÃO", {2}},
            {"TÍTULO DO FILME", "matrix", {1}},
            {"TÍTULO DO FILME", "D'ART", {3}},   // apostrophe as typed
            {"TÍTULO DO FILME", "100%", {4}},    // not "1000 LOUCOS"
            {"TÍTULO DO FILME", "A_B", {6}},     // not "AXB"
            {"TÍTULO DO FILME", "XYZ", {}},
            {"ANO", "19", {1, 2, 12, 13}},
            {"DIRETOR", "COPP", {2}},
            {"ELENCO", "FONDA", {12}},
        };
        for (const auto& c : casos) {
            // Field labels are the window's own texts, accents included. indiceCampoFilme maps
            // them to the CampoFilme index, and a negative index means the label is unknown.
            const QString campo = QString::fromUtf8(c.campo), texto = QString::fromUtf8(c.texto);
            const int i = indiceCampoFilme(campo);
            QVERIFY2(i >= 0, c.campo);
            // Every search is built sorted by code ascending. The result is still sorted again
            // below before comparing.
            const ConsultaSql consulta = consultaFilmes(CampoFilme(i), texto, CampoFilme::Codigo, false);
            // The text travels bound; the only literal is the ESCAPE character.
            QVERIFY(consulta.sql.count(QLatin1Char('\'')) <= 2 && consulta.parametros.size() == 1);
            // Examples: "QTD. 1" is exact and finds the quantity-1 films 2, 5, 6 and 7, not 4,
            // whose quantity is 12. "ANO 19" is a contains search and finds 1999, 1972, 1957 and
            // 1993, which are films 1, 2, 12 and 13.
            const QList<int> achados = ordenados(codigos(consulta, QStringLiteral("FILME_CODIGO")));
            QVERIFY2(achados == c.esperado, qPrintable(campo + QStringLiteral(" = ") + texto));
        }
    }

    void tipoBluRayCabeEmBancoAntigo()
    {
        // A file made with FILME_TIPO VARCHAR(6) is widened at start-up.
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        // The index on FILMES must be dropped before the table itself can be dropped.
        QVERIFY(funcaoExecutaQuery(QStringLiteral("DROP INDEX IX_FILMES_TITULO")));
        QVERIFY(funcaoExecutaQuery(QStringLiteral("DROP TABLE FILMES")));
        // Recreates the table with FILME_TIPO only six characters wide, so the seven-character
        // BLU-RAY cannot fit.
        QVERIFY(funcaoExecutaQuery(QStringLiteral(
            "CREATE TABLE FILMES (FILME_CODIGO INTEGER NOT NULL PRIMARY KEY, FILME_QTD INTEGER NOT NULL, "
            "FILME_TIPO VARCHAR(6) NOT NULL, FILME_GENERO VARCHAR(25) NOT NULL, FILME_DUB_LEG VARCHAR(7) NOT NULL, "
            "FILME_TITULO VARCHAR(100) NOT NULL, FILME_PRECO INTEGER NOT NULL, FILME_ANO VARCHAR(4), "
            "FILME_DIRETOR VARCHAR(100), FILME_ELENCO VARCHAR(500), FILME_SINOPSE BLOB SUB_TYPE 1, FILME_FOTO BLOB)")));
        FilmeTeste f{1, QStringLiteral("X")};
        f.tipo = QStringLiteral("BLU-RAY");
        // The rejected insert logs the database's truncation warning. The test declares it as
        // expected.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("string right truncation")));
        QVERIFY(!inserirFilme(f));
        // The start-up schema check must widen FILME_TIPO without losing the table. After it the
        // same film saves and reads back whole.
        funcaoVerificarTabelasLocadora();
        QVERIFY(inserirFilme(f));
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT FILME_TIPO FROM FILMES")), QStringLiteral("BLU-RAY"));
    }

    void ordenacao()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        catalogo();
        // The last argument asks for descending order: the DRAMA films 2, 6, 7 and 12 come back as
        // 12, 7, 6, 2.
        QCOMPARE(codigos(consultaFilmes(CampoFilme::Genero, QStringLiteral("DRAMA"), CampoFilme::Codigo, true),
                     QStringLiteral("FILME_CODIGO")),
            (QList<int>{12, 7, 6, 2}));
        // Sorted by quantity descending, film 4 (quantity 12) comes first.
        QCOMPARE(codigos(consultaTodosFilmes(CampoFilme::Qtd, true), QStringLiteral("FILME_CODIGO")).first(), 4);
        // An index outside the enum falls back to the title column.
        QCOMPARE(colunaCampoFilme(CampoFilme(99)), QStringLiteral("FILME_TITULO"));
        // A text that is not exactly a known field label is refused with -1, so it never reaches
        // the SQL as a column name.
        QCOMPARE(indiceCampoFilme(QStringLiteral("FILME_TITULO; DROP TABLE FILMES")), -1);
    }

    void pesquisaGenerosEPrecos()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        catalogo();
        // Prices continue after the catalogue's two: this one is code 3 and the next is code 4.
        QCOMPARE(inserirPreco(QStringLiteral("100% PROMO"), 1234.5), 3);
        QCOMPARE(inserirPreco(QStringLiteral("PROMOCAO DE FIM DE SEMANA"), 2), 4); // 25 characters, the column's size
        Dataset g(QStringLiteral("g"), nomeConexaoBanco());
        // A genre search matches part of a name: "AVE" finds only AVENTURA.
        const ConsultaSql cg = consultaGeneros(QStringLiteral("AVE"));
        g.setSql(cg.sql, cg.parametros);
        QVERIFY(g.abrir());
        QCOMPARE(g.quantidade(), 1);
        QCOMPARE(g.texto(QStringLiteral("GEN_NOME")), QStringLiteral("AVENTURA"));
        // An empty text lists all five catalogue genres.
        const ConsultaSql todos = consultaGeneros(QString());
        g.setSql(todos.sql, todos.parametros);
        QVERIFY(g.abrir());
        QCOMPARE(g.quantidade(), 5);

        const struct {
            CampoPreco campo;
            const char* texto;
            QList<int> esperado;
        } casos[] = {
            {CampoPreco::Codigo, "1", {1}},
            {CampoPreco::Codigo, "", {1, 2, 3, 4}},
            {CampoPreco::Nome, "PROMOCAO DE FIM DE SEMANA", {4}},
            {CampoPreco::Nome, "PROMOCAO DE FIM DE SEMANA!", {}}, // longer than the column: nothing, no error
            {CampoPreco::Nome, "LOG", {2}},
            {CampoPreco::Nome, "100%", {3}},
            {CampoPreco::Valor, "5,5", {1}},
            {CampoPreco::Valor, "3", {2}},
            {CampoPreco::Valor, "R$ 1.234,50", {3}},
            {CampoPreco::Valor, "5,5,5", {}},
        };
        // Each search is run and its PRE_CODIGO values are compared sorted. Values are typed as a
        // clerk would, with a decimal comma: "R$ 1.234,50" must find 1234.5. "5,5,5", which is not
        // a number, finds nothing.
        for (const auto& c : casos)
            QCOMPARE(ordenados(codigos(consultaPrecos(c.campo, QString::fromUtf8(c.texto)), QStringLiteral("PRE_CODIGO"))),
                c.esperado);
        QCOMPARE(campoPrecoDaConfig(QStringLiteral("VALOR")), CampoPreco::Valor);
        // Only the exact upper-case key selects a field; "nome" in lower case falls back to
        // Codigo.
        QCOMPARE(campoPrecoDaConfig(QStringLiteral("nome")), CampoPreco::Codigo);
    }

    void locacoesDoFilme()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        catalogo();
        const int ana = inserirCliente(QStringLiteral("ANA"));
        const int beto = inserirCliente(QStringLiteral("BETO"));
        // ANA's rental of film 1 is marked -1 and dated a month before BETO's, which is marked 0.
        QVERIFY(inserirLocacao(ana, 1, -1, QDate(2026, 1, 5)));
        QVERIFY(inserirLocacao(beto, 1, 0, QDate(2026, 2, 5)));
        QVERIFY(inserirLocacao(beto, 2, 0));
        Dataset d(QStringLiteral("d"), nomeConexaoBanco());
        const ConsultaSql c = consultaLocacoesDoFilme(1);
        d.setSql(c.sql, c.parametros);
        QVERIFY2(d.abrir(), qPrintable(d.ultimoErro()));
        // Film 1 has two rentals. BETO's rental of film 2 is not listed.
        QCOMPARE(d.quantidade(), 2);
        QCOMPARE(d.texto(QStringLiteral("CLIENTE_NOME")), QStringLiteral("BETO")); // newest first
        QCOMPARE(d.valor(1, QStringLiteral("CLIENTE_NOME")).toString(), QStringLiteral("ANA"));
    }
};

QTEST_MAIN(TstFilmes)
#include "tst_filmes.moc"
