// The plans the engine picks for the searches, as it reports them. A filtered list must be read
// and sorted, never walked through the index of its ordering column (every row of the table in
// index order: seconds at half a million films); the unfiltered list may walk it, since it stops
// after the first screenful.
#include "registries/Clientes.h"
#include "registries/CondicaoPesquisa.h"
#include "store/FilmesPesquisa.h"
#include "support/AmbienteTeste.h"
#include "support/PlanoConsulta.h"

#include <QTest>

namespace {
// As the lists run them: the first screenful.
QString comoALista(const ConsultaSql& c) { return c.sql + QStringLiteral(" ROWS ?"); }

QString plano(const QString& sql)
{
    QString erro;
    const QString p = planoConsulta(sql, &erro);
    if (p.isEmpty())
        qWarning("%s: %s", qPrintable(sql), qPrintable(erro));
    return p;
}
} // namespace

class TstPlanos : public QObject {
    Q_OBJECT
private slots:
    void buscaFiltradaLeETriaEmVezDePercorrerOIndice()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        // What the guard below catches: the bare column makes the engine walk its index.
        QVERIFY2(plano(QStringLiteral("SELECT * FROM FILMES WHERE FILME_TITULO LIKE ? ORDER BY FILME_TITULO ROWS ?"))
                     .contains(QStringLiteral("ORDER IX_FILMES_TITULO")),
            "the engine no longer walks the title index for this statement: the guard proves nothing");

        QStringList consultas;
        for (int ordem = 0; ordem < camposPesquisaFilmes().size(); ++ordem)
            for (bool desc : {false, true})
                for (const auto& [campo, texto] : {std::pair{CampoFilme::Titulo, "AMOR"}, {CampoFilme::Elenco, "ATOR"},
                         {CampoFilme::Qtd, "2"}})
                    consultas << comoALista(
                        consultaFilmes(campo, QString::fromLatin1(texto), CampoFilme(ordem), desc));
        const DefinicaoPesquisa& clientes = definicaoPesquisaClientes();
        for (int campo = 0; campo < clientes.campos.size(); ++campo) {
            if (clientes.campos[campo].tipo != TipoCondicao::Contem)
                continue;
            for (int ordem = 0; ordem < clientes.ordenacoes.size(); ++ordem)
                consultas << comoALista(consultaPesquisaRegistro(clientes, campo, QStringLiteral("SILVA"), ordem, false));
        }
        for (const QString& sql : consultas) {
            const QString p = plano(sql);
            QVERIFY2(!p.isEmpty() && !p.contains(QStringLiteral(" ORDER ")), qPrintable(sql + QStringLiteral("\n") + p));
        }
    }

    void listaInteiraPorTituloSeguindoOIndice()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        const QString p = plano(comoALista(consultaTodosFilmes(CampoFilme::Titulo, false)));
        QVERIFY2(p.contains(QStringLiteral("ORDER IX_FILMES_TITULO")), qPrintable(p));
    }
};

QTEST_MAIN(TstPlanos)
#include "tst_planos.moc"
