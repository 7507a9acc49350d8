// Supplier rules against a real database: every kind of search condition on a small fixture
// (codes 1 and 12, an apostrophe, 100%, A_B), the stored settings that preselect the lists, the
// duplicate-document rule (independent of the clients), and the delete guard, also with another
// till booking a cash entry for the supplier being deleted.
#include "base/funcaoConfigINI.h"
#include "db/Conexao.h"
#include "db/Dataset.h"
#include "db/Transacao.h"
#include "db/funcaoQuery.h"
#include "finance/CaixaControle.h"
#include "finance/CaixaLivro.h"
#include "registries/Clientes.h"
#include "registries/Fornecedores.h"
#include "support/AmbienteTeste.h"
#include "support/PlataformaTeste.h"

#include <QSqlDatabase>
#include <QTest>

namespace {
// Builds one INSERT whose first two columns are always FOR_CODIGO and FOR_NOME, followed by one
// column per map entry. Every value is bound through a "?" marker. For example, fornecedor(5,
// "PRIMEIRO", {FOR_DOC_FIN: x}) becomes "INSERT INTO FORNECEDORES
// (FOR_CODIGO,FOR_NOME,FOR_DOC_FIN) VALUES (?,?,?)". On failure it prints the database error and
// returns false, so the caller's QVERIFY fails with the reason already in the log.
bool fornecedor(int codigo, const QString& nome, const QVariantMap& campos = {})
{
    QStringList cols{QStringLiteral("FOR_CODIGO"), QStringLiteral("FOR_NOME")}, marcas{QStringLiteral("?"), QStringLiteral("?")};
    QVariantList vals{codigo, nome};
    // Columns, markers and values are appended in the same pass, so the three lists stay aligned
    // by position. The map keys go into the statement text as column names, while the values are
    // only bound.
    for (auto it = campos.cbegin(); it != campos.cend(); ++it) {
        cols << it.key();
        marcas << QStringLiteral("?");
        vals << it.value();
    }
    QString erro;
    // A single arg() call fills both %1 and %2, so a column name that contains "%" cannot be taken
    // for the second placeholder.
    const bool ok = funcaoExecutaQuery(QStringLiteral("INSERT INTO FORNECEDORES (%1) VALUES (%2)")
                                           .arg(cols.join(QLatin1Char(',')), marcas.join(QLatin1Char(','))),
        vals, &erro);
    if (!ok)
        qWarning("%s", qPrintable(erro));
    return ok;
}

// Runs the built query on the test connection and returns FOR_NOME of each row in the order the
// query returns them. If the query cannot be opened, it returns the single entry "ERRO: " plus the
// error. A failed query then shows up in a QCOMPARE as its message, not as an empty list that
// could pass for "no match".
QStringList nomes(const ConsultaSql& c)
{
    Dataset d(QStringLiteral("d"), nomeConexaoBanco());
    d.setSql(c.sql, c.parametros);
    if (!d.abrir())
        return {QStringLiteral("ERRO: ") + d.ultimoErro()};
    QStringList r;
    for (int i = 0; i < d.quantidade(); ++i)
        r << d.valor(i, QStringLiteral("FOR_NOME")).toString();
    return r;
}

// Finds the position of a search field by its caption. Returns -1 when no caption matches, and
// callers check for that. The argument is read as UTF-8 because captions such as "CÓDIGO" carry
// accents.
int item(const char* legenda)
{
    const auto& l = definicaoPesquisaFornecedores().campos;
    for (int i = 0; i < l.size(); ++i)
        if (l[i].legenda == QString::fromUtf8(legenda))
            return i;
    return -1;
}

// Four suppliers: codes 1 and 12 (a careless LIKE on the code finds both), an apostrophe, a literal
// "100%" and an underscore.
bool fixture()
{
    // The only supplier with a CNPJ (stored as bare digits), a phone and a registration date, so
    // searches on those fields must find exactly this row.
    const QVariantMap padaria{{QStringLiteral("FOR_APELIDO"), QStringLiteral("PADARIA PÃO DOURADO")},
        {QStringLiteral("FOR_DOC_FIN"), QStringLiteral("11222333000181")}, {QStringLiteral("FOR_LOGADOURO"), QStringLiteral("RUA B")},
        {QStringLiteral("FOR_TELEFONE"), QStringLiteral("6133445566")}, {QStringLiteral("FOR_CADASTRO"), QDate(2026, 1, 2)}};
    // A "100%" search must find only this nickname; without escaping, the "%" would also match
    // "GRAFICA 1000". Its e-mail a_b is matched literally by the underscore row.
    const QVariantMap avila{{QStringLiteral("FOR_APELIDO"), QStringLiteral("DISTRIBUIDORA 100%")},
        {QStringLiteral("FOR_LOGADOURO"), QStringLiteral("AVENIDA A")}, {QStringLiteral("FOR_EMAIL"), QStringLiteral("a_b@avila.com")}};
    const QVariantMap mercado{{QStringLiteral("FOR_APELIDO"), QStringLiteral("MINI PADARIA")},
        {QStringLiteral("FOR_LOGADOURO"), QStringLiteral("RUA C")}, {QStringLiteral("FOR_EMAIL"), QStringLiteral("axb@mercado.com")}};
    // Code 12 with street "RUA A" gives the street search a third row and the exact code search a
    // near miss for "1".
    const QVariantMap grafica{{QStringLiteral("FOR_APELIDO"), QStringLiteral("GRAFICA 1000")},
        {QStringLiteral("FOR_LOGADOURO"), QStringLiteral("RUA A")}};
    // The inserts are chained with &&, so the first one that fails stops the rest and the fixture
    // reports false.
    return fornecedor(1, QStringLiteral("PADARIA PÃO DOURADO LTDA"), padaria)
        && fornecedor(2, QStringLiteral("D'AVILA DISTRIBUIDORA"), avila) && fornecedor(3, QStringLiteral("MERCADO CENTRAL"), mercado)
        && fornecedor(12, QStringLiteral("GRÁFICA RÁPIDA"), grafica);
}

// A check's answer: 1 yes, 0 no, -1 the database failed.
int tri(std::optional<bool> v) { return v ? int(*v) : -1; }

// Opens a cash period with 100 in the till, by employee 1. It returns the new period's id, or -1
// after printing the error. Cash entries need an open period, so tests call this before booking
// anything.
int abrirPeriodo()
{
    QString erro;
    // The dereference assumes "100" always parses as money.
    const auto c = abrirCaixaControle(*Dinheiro::doTexto(QStringLiteral("100")), QStringLiteral("Aberto por TESTE"), 1, &erro);
    if (!c)
        qWarning("%s", qPrintable(erro));
    return c.value_or(-1);
}

// Builds a cash outflow of 30 from account COMPRAS, paid in cash by employee 1 and tied to the
// given supplier. The delete guards check for exactly this kind of link.
LancamentoCaixa saidaPara(int codigoFornecedor)
{
    LancamentoCaixa l;
    l.conta = QStringLiteral("COMPRAS");
    l.saida = *Dinheiro::doTexto(QStringLiteral("30"));
    l.formaPagamento = QStringLiteral("DINHEIRO");
    l.funcionario = 1;
    l.fornecedor = codigoFornecedor;
    return l;
}
} // namespace

// Each test builds its own AmbienteTeste, so no data carries from one slot to the next.
class TstFornecedores : public QObject {
    Q_OBJECT
private slots:
    // One row per search case: the field caption, the typed text, the ordering caption (empty
    // means none is chosen), the direction, and the expected names in order.
    void camposDaPesquisa_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("ordenar");
        QTest::addColumn<bool>("descendente");
        QTest::addColumn<QStringList>("esperado");
        const QString p = QStringLiteral("PADARIA PÃO DOURADO LTDA"), a = QStringLiteral("D'AVILA DISTRIBUIDORA"),
                      m = QStringLiteral("MERCADO CENTRAL"), g = QStringLiteral("GRÁFICA RÁPIDA");
        const auto linha = [](const char* nome, const char* campo, const char* texto, const char* ordenar, bool desc,
                               const QStringList& esperado) {
            QTest::newRow(nome) << QString::fromUtf8(campo) << QString::fromUtf8(texto) << QString::fromUtf8(ordenar) << desc
                                << esperado;
        };
        // "PADARIA" is in two nicknames, "PADARIA PÃO DOURADO" and "MINI PADARIA". Sorted
        // ascending by nickname, MINI comes before PADARIA, which gives {m, p}.
        linha("fantasia contém, por fantasia", "FANTASIA/APELIDO", "PADARIA", "FANTASIA/APELIDO", false, QStringList{m, p});
        // "RUA" matches RUA B, RUA C and RUA A but not AVENIDA A. Sorted descending by street the
        // order is C, B, A, which is mercado, padaria, gráfica.
        linha("logradouro contém, por logradouro desc", "LOGRADOURO", "RUA", "LOGRADOURO", true, QStringList{m, p, g});
        // The code is compared exactly, so "1" finds code 1 and leaves out code 12.
        linha("código exato: 1 não acha 12", "CÓDIGO", "1", "", false, QStringList{p});
        // Text that is not a number gives an empty list, not the "ERRO:" entry, so the query still
        // runs.
        linha("código com letras", "CÓDIGO", "ABC", "", false, QStringList{});
        // A number too big for the code column also gives no rows, not a database error.
        linha("código grande demais", "CÓDIGO", "99999999999999", "", false, QStringList{});
        linha("apóstrofo", "RAZÃO SOCIAL/NOME", "D'AVILA", "", false, QStringList{a});
        // Only the nickname with a literal "100%" matches; "GRAFICA 1000" must stay out.
        linha("100% literal", "FANTASIA/APELIDO", "100%", "", false, QStringList{a});
        linha("sublinhado literal", "E-MAIL", "a_b", "", false, QStringList{a});
        // The formatted CNPJ finds the bare digits stored in the fixture.
        linha("CNPJ impresso ou nu", "CNPJ/CPF", "11.222.333/0001-81", "", false, QStringList{p});
        linha("telefone", "TELEFONE", "6133445566", "", false, QStringList{p});
        linha("data de cadastro", "DT. CADASTRO", "2026-01-02", "", false, QStringList{p});
        // An impossible date gives no rows, not an error.
        linha("data impossível", "DT. CADASTRO", "2026-13-45", "", false, QStringList{});
    }

    // Each data row starts from a fresh database and fixture, so rows cannot affect each other.
    void camposDaPesquisa()
    {
        QFETCH(QString, campo);
        QFETCH(QString, texto);
        QFETCH(QString, ordenar);
        QFETCH(bool, descendente);
        QFETCH(QStringList, esperado);
        AmbienteTeste b;
        QVERIFY(b.ok());
        QVERIFY(fixture());
        const int c = item(campo.toUtf8().constData());
        QVERIFY(c >= 0);
        // An empty ordering becomes -1. The rows that use it expect at most one name, so the order
        // the server returns does not matter.
        const int o = ordenar.isEmpty() ? -1 : item(ordenar.toUtf8().constData());
        QCOMPARE(nomes(consultaFornecedores(c, texto, o, descendente)), esperado);
    }

    // Checks the search definition's shape and the default lists over the same four-supplier
    // fixture.
    void listasEConfiguracoes()
    {
        AmbienteTeste b;
        QVERIFY(b.ok());
        QVERIFY(fixture());
        const DefinicaoPesquisa& d = definicaoPesquisaFornecedores();
        QCOMPARE(d.campos.size(), 17);
        QCOMPARE(d.ordenacoes.size(), 17);
        QCOMPARE(d.campos[d.campoPadrao].legenda, QStringLiteral("RAZÃO SOCIAL/NOME"));
        // The name list starts with D'AVILA because, among the names, D sorts before G, M and P.
        QCOMPARE(nomes(consultaFornecedoresPorNome()).first(), QStringLiteral("D'AVILA DISTRIBUIDORA"));
        // The nicknames ascend as DISTRIBUIDORA 100%, GRAFICA 1000, MINI PADARIA, PADARIA PÃO
        // DOURADO. That maps to the names D'AVILA, GRÁFICA, MERCADO, PADARIA.
        QCOMPARE(nomes(consultaTodosFornecedores(item("FANTASIA/APELIDO"), false)),
            (QStringList{QStringLiteral("D'AVILA DISTRIBUIDORA"), QStringLiteral("GRÁFICA RÁPIDA"), QStringLiteral("MERCADO CENTRAL"),
                QStringLiteral("PADARIA PÃO DOURADO LTDA")}));

        // itemDaConfiguracao works on the ordering captions (the first member of each pair), so
        // they are collected here.
        QStringList itens;
        for (const auto& o : d.ordenacoes)
            itens << o.first;
        // A setting chosen with the client search's spelling still selects the street.
        QCOMPARE(itemDaConfiguracao(itens, QStringLiteral("LOGADOURO"), d.nomesAntigos), item("LOGRADOURO"));
        // The correct spelling resolves to the same item as the old spelling.
        QCOMPARE(itemDaConfiguracao(itens, QStringLiteral("LOGRADOURO"), d.nomesAntigos), item("LOGRADOURO"));
        // A stored name that matches nothing selects no item.
        QCOMPARE(itemDaConfiguracao(itens, QStringLiteral("NADA"), d.nomesAntigos), -1);
        // The client ordering "GRUPO" is never preselected by a setting.
        const DefinicaoPesquisa& dc = definicaoPesquisaClientes();
        QStringList itensClientes;
        for (const auto& o : dc.ordenacoes)
            itensClientes << o.first;
        // For clients, the list of configurable orderings is passed as well, and GRUPO is not
        // accepted through it.
        QCOMPARE(itemDaConfiguracao(itensClientes, QStringLiteral("GRUPO"), dc.nomesAntigos, dc.ordenacoesConfiguraveis), -1);

        // The key filter of the CNPJ/CPF field refuses a letter typed at position 0 of empty text.
        QVERIFY(!teclaAceita(filtroTeclaCampo(d, item("CNPJ/CPF")), QString(), 0, QLatin1Char('A')));
        // The CEP field refuses "-" as its first key.
        QVERIFY(!teclaAceita(filtroTeclaCampo(d, item("CEP")), QString(), 0, QLatin1Char('-')));
        // IE/ID accepts letters, unlike the other document fields.
        QVERIFY(teclaAceita(filtroTeclaCampo(d, item("IE/ID")), QString(), 0, QLatin1Char('A')));
    }

    // The same CNPJ on two suppliers is refused unless duplicates are accepted; a client with that
    // number does not count, nor the supplier's own row.
    void documentoDuplicadoSoEntreFornecedores()
    {
        AmbienteTeste b;
        QVERIFY(b.ok());
        // The supplier's CNPJ is stored with punctuation, while the checks below pass bare digits.
        // A match therefore shows that formatting is ignored.
        QVERIFY(fornecedor(5, QStringLiteral("PRIMEIRO"), {{QStringLiteral("FOR_DOC_FIN"), QStringLiteral("11.222.333/0001-81")}}));
        // A client whose document is different; it exists so the checks can prove that only
        // suppliers are searched.
        QVERIFY(funcaoExecutaQuery(QStringLiteral("INSERT INTO CLIENTES (CLI_CODIGO, CLI_NOME, CLI_DOC_FIN) VALUES (1, 'CLIENTE', '12345678909')")));
        const TabelaCadastro& t = tabelaCadastroFornecedores();
        // Code 0 excludes no row, so supplier 5's CNPJ blocks the save.
        QCOMPARE(tri(documentoImpedeGravacao(t, QStringLiteral("11222333000181"), 0)), 1);
        // Excluding code 5, the supplier's own row, leaves no duplicate.
        QCOMPARE(tri(documentoImpedeGravacao(t, QStringLiteral("11222333000181"), 5)), 0);
        QCOMPARE(tri(documentoImpedeGravacao(t, QStringLiteral("12345678909"), 0)), 0);
        // An empty document never blocks a save.
        QCOMPARE(tri(documentoImpedeGravacao(t, QString(), 0)), 0);
        // Writes the setting that accepts duplicates to the local configuration. The checks after
        // this see it, and the ones before it did not.
        funcaoConfigINIGravar(QStringLiteral("Outras_Config"), QStringLiteral("AceitarDuplicidadeDocFin"), QStringLiteral("sim"),
            configLocal());
        // With duplicates accepted, the save is no longer blocked, yet documentoDuplicado below
        // still reports 1.
        QCOMPARE(tri(documentoImpedeGravacao(t, QStringLiteral("11222333000181"), 0)), 0);
        // The marker beside the field still says it.
        QCOMPARE(tri(documentoDuplicado(t, QStringLiteral("11222333000181"), 0)), 1);
        // Name lookup ignores case: "primeiro" finds "PRIMEIRO".
        QCOMPARE(tri(nomeExiste(t, QStringLiteral("primeiro"))), 1);
        // A client's name is not a supplier name.
        QCOMPARE(tri(nomeExiste(t, QStringLiteral("CLIENTE"))), 0);
    }

    void exclusaoGuardada()
    {
        AmbienteTeste b;
        QVERIFY(b.ok());
        // Supplier 1 gets a payable, supplier 2 a cash entry, and supplier 3 nothing, so each
        // delete meets a different guard.
        QVERIFY(fornecedor(1, QStringLiteral("COM CONTA")) && fornecedor(2, QStringLiteral("COM CAIXA"))
            && fornecedor(3, QStringLiteral("LIVRE")));
        QVERIFY(funcaoExecutaQuery(QStringLiteral("INSERT INTO PAGAR (PAG_CONTA, PAG_FORNECEDOR, PAG_DT_EMISSAO, PAG_HR_EMISSAO, "
                                                  "PAG_VR_TOTAL) VALUES ('ALUGUEL', 1, CURRENT_DATE, CURRENT_TIME, 10)")));
        // The cash entry below needs an open period.
        QVERIFY(abrirPeriodo() > 0);
        QString erro;
        // Books the outflow for supplier 2 inside a transaction. On failure the message shows its
        // error.
        QVERIFY2(emTransacao([&](Transacao& t, QString* e) { return lancarNoCaixa(t, saidaPara(2), e).has_value(); }, &erro),
            qPrintable(erro));

        // A supplier with a payable is refused for reason Pagar.
        ResultadoExclusaoFornecedor r = excluirFornecedor(1, &erro);
        QCOMPARE(r.resultado, ResultadoExclusao::EmUso);
        QCOMPARE(r.motivo, BloqueioFornecedor::Pagar);
        r = excluirFornecedor(2, &erro);
        QCOMPARE(r.resultado, ResultadoExclusao::EmUso);
        QCOMPARE(r.motivo, BloqueioFornecedor::Caixa);
        QCOMPARE(textoBloqueioFornecedor(r.motivo), QStringLiteral("Não é possível excluir porque existem lançamentos no caixa relacionados!"));
        // Only the free supplier is deleted, which leaves 2 rows.
        QCOMPARE(excluirFornecedor(3, &erro).resultado, ResultadoExclusao::Excluido);
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT COUNT(*) FROM FORNECEDORES")), QStringLiteral("2"));
    }

    // Till A books a cash entry for a supplier that till B deletes after A began: A's entry is
    // refused instead of naming a supplier that no longer exists.
    void lancamentoParaFornecedorExcluidoPeloOutroCaixa()
    {
        // Checks that a cash entry is refused when its supplier is deleted on another connection
        // while the booking's transaction is already open.
        AmbienteTeste b;
        QVERIFY(b.ok());
        QVERIFY(fornecedor(7, QStringLiteral("SAIU")));
        QVERIFY(abrirPeriodo() > 0);
        const QString outro = QStringLiteral("CaixaB");
        {
            // The cloned connection is opened inside a block so this local handle is gone before
            // removeDatabase is called. Qt warns when a connection is removed while a handle to it
            // is still alive.
            QSqlDatabase d = QSqlDatabase::cloneDatabase(banco(), outro);
            QVERIFY(d.open());
        }
        // Counts calls of the transaction body so the delete on the other connection runs on the
        // first call only.
        int tentativas = 0;
        QString erro;
        const bool ok = emTransacao(
            [&](Transacao& t, QString* e) {
                // Deletes supplier 7 through the other connection after this transaction began. If
                // that delete fails, the body returns false at once.
                if (tentativas++ == 0 && excluirFornecedor(7, e, outro).resultado != ResultadoExclusao::Excluido)
                    return false;
                return lancarNoCaixa(t, saidaPara(7), e).has_value();
            },
            &erro);
        // The second connection is closed and removed before the checks, because a failing QVERIFY
        // returns early and would leave it registered.
        QSqlDatabase::database(outro, false).close();
        QSqlDatabase::removeDatabase(outro);
        QVERIFY(!ok);
        QVERIFY2(erro.contains(QStringLiteral("não existe mais")), qPrintable(erro));
        // No cash row was written.
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT COUNT(*) FROM CAIXA")), QStringLiteral("0"));
        // The period's final balance is still its opening 100, which shows as "100,00".
        QCOMPARE(Dinheiro::doBanco(valorQuery(QStringLiteral("SELECT CAI_SALDOFINAL FROM CAIXA_CONTROLE"))).texto(), QStringLiteral("100,00"));
    }
};

// Generates main(), which runs every private slot of TstFornecedores.
QTEST_MAIN(TstFornecedores)
#include "tst_fornecedores.moc"
