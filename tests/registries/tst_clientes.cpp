// Client and group rules against a real database: the document checks and the duplicate rule,
// the credit limit, the nickname, every kind of search condition on a small fixture, the
// receivables balance, the delete guards (also with another till writing at the same time) and
// the profession column's upgrade.
#include "base/funcaoConfigINI.h"
#include "db/Conexao.h"
#include "db/Dataset.h"
#include "db/Transacao.h"
#include "db/funcaoQuery.h"
#include "db/schema/funcaoVerificarTabelasFrameWork.h"
#include "registries/Clientes.h"
#include "registries/ClientesGrupos.h"
#include "registries/DocumentoFiscal.h"
#include "registries/Empresa.h"
#include "support/AmbienteTeste.h"
#include "store/Locacao.h"
#include "support/OutroCaixa.h"
#include "support/CatalogoFilmes.h"
#include "support/PlataformaTeste.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

namespace {
int cliente(const QString& nome, const QVariantMap& campos = {})
{
    // The code is taken from the generator before the insert, so the caller gets the key of the
    // new row without reading it back.
    const int codigo = funcaoProximoCodigo(QStringLiteral("GEN_CLIENTES_ID"));
    QStringList cols{QStringLiteral("CLI_CODIGO"), QStringLiteral("CLI_NOME")}, marcas{QStringLiteral("?"), QStringLiteral("?")};
    QVariantList vals{codigo, nome};
    // Each extra column adds its name, a "?" and its value in the same pass, so the three lists
    // stay the same length and in the same order. For example {CLI_GRUPO: 3} gives "INSERT INTO
    // CLIENTES (CLI_CODIGO,CLI_NOME,CLI_GRUPO) VALUES (?,?,?)".
    for (auto it = campos.cbegin(); it != campos.cend(); ++it) {
        cols << it.key();
        marcas << QStringLiteral("?");
        vals << it.value();
    }
    QString erro;
    if (!funcaoExecutaQuery(QStringLiteral("INSERT INTO CLIENTES (%1) VALUES (%2)").arg(cols.join(QLatin1Char(',')), marcas.join(QLatin1Char(','))), vals, &erro)) {
        qWarning("%s", qPrintable(erro));
        // A failed insert returns -1 after printing the database message, so the failure shows in
        // the log even when the caller ignores the code.
        return -1;
    }
    return codigo;
}

// Inserts a group with a generator code and returns that code, or -1 when the insert fails. Unlike
// cliente, it prints no message on failure.
int grupo(const QString& nome)
{
    const int codigo = funcaoProximoCodigo(QStringLiteral("GEN_CLIENTES_GRUPO_ID"));
    return funcaoExecutaQuery(QStringLiteral("INSERT INTO CLIENTES_GRUPO (CLI_GRUPO_ID, CLI_GRUPO_NOME) VALUES (?, ?)"),
               {codigo, nome})
        ? codigo
        : -1;
}

// Adds one receivable on account 'LOCACAO' dated now. The received amount is a QVariant so that a
// null can be stored for "nothing received yet", which differs from a zero.
bool receber(int cliente, double total, const QVariant& recebido)
{
    QString erro;
    const bool ok = funcaoExecutaQuery(QStringLiteral("INSERT INTO RECEBER (REC_CONTA, REC_CLIENTE, REC_DT_EMISSAO, REC_HR_EMISSAO, "
                                                      "REC_VR_TOTAL, REC_VR_RECEBIDO) VALUES ('LOCACAO', ?, CURRENT_DATE, CURRENT_TIME, ?, ?)"),
        {cliente, total, recebido}, &erro);
    if (!ok)
        qWarning("%s", qPrintable(erro));
    return ok;
}

// Runs a built search and returns CLI_NOME of each row in the order the query gives. When the
// query fails to open, it returns a single "ERRO: ..." item, so a QCOMPARE prints the database
// message instead of a bare empty list.
QStringList nomes(const ConsultaSql& c)
{
    Dataset d(QStringLiteral("d"), nomeConexaoBanco());
    d.setSql(c.sql, c.parametros);
    if (!d.abrir())
        return {QStringLiteral("ERRO: ") + d.ultimoErro()};
    QStringList r;
    for (int i = 0; i < d.quantidade(); ++i)
        r << d.valor(i, QStringLiteral("CLI_NOME")).toString();
    return r;
}

// Finds the position of a search field by its caption. The caption is decoded as UTF-8 because
// captions carry accents, such as "CÓDIGO" and "SALÁRIO". Returns -1 when no caption matches.
int campo(const char* legenda)
{
    const auto& l = tabelaPesquisaClientes();
    for (int i = 0; i < l.size(); ++i)
        if (l[i].legenda == QString::fromUtf8(legenda))
            return i;
    return -1;
}

} // namespace

class TstClientes : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the raw text typed, the expected AnaliseDocumento situation, the text to
    // display after leaving the field, and the label shown beside it.
    void documentoAoSairDoCampo_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("situacao");
        QTest::addColumn<QString>("exibir");
        QTest::addColumn<QString>("rotulo");
        // Eleven valid digits are a CPF, masked as 3.3.3-2. Fourteen valid digits are a CNPJ,
        // masked as 2.3.3/4-2.
        QTest::newRow("cpf") << QStringLiteral("12345678909") << int(AnaliseDocumento::Cpf) << QStringLiteral("123.456.789-09") << QStringLiteral("CPF");
        QTest::newRow("cnpj") << QStringLiteral("11222333000181") << int(AnaliseDocumento::Cnpj) << QStringLiteral("11.222.333/0001-81") << QStringLiteral("CNPJ");
        // When the check digits are wrong, the text is shown exactly as typed and the label stays
        // empty.
        QTest::newRow("cpf errado") << QStringLiteral("12345678900") << int(AnaliseDocumento::CpfInvalido) << QStringLiteral("12345678900") << QStringLiteral("");
        QTest::newRow("cnpj errado") << QStringLiteral("11222333000180") << int(AnaliseDocumento::CnpjInvalido) << QStringLiteral("11222333000180") << QStringLiteral("");
        // Nine digits are neither 11 nor 14 long, so the length warning is given and no check
        // digit is tried.
        QTest::newRow("9 digitos") << QStringLiteral("123456789") << int(AnaliseDocumento::Comprimento) << QStringLiteral("123456789") << QStringLiteral("");
        // Typed with its separators it is 18 characters long: the length warning.
        QTest::newRow("cnpj com pontos") << QStringLiteral("11.222.333/0001-81") << int(AnaliseDocumento::Comprimento) << QStringLiteral("11.222.333/0001-81") << QStringLiteral("");
        // Empty input has its own situation, Vazio.
        QTest::newRow("vazio") << QStringLiteral("") << int(AnaliseDocumento::Vazio) << QStringLiteral("") << QStringLiteral("");
    }
    void documentoAoSairDoCampo()
    {
        QFETCH(QString, texto);
        QFETCH(int, situacao);
        QFETCH(QString, exibir);
        QFETCH(QString, rotulo);
        const AnaliseDocumento a = analisarDocumento(texto);
        QCOMPARE(int(a.situacao), situacao);
        QCOMPARE(a.exibir, exibir);
        QCOMPARE(a.rotulo, rotulo);
        // Across all rows, the warning text is empty exactly when the analysis counts as valid.
        QCOMPARE(a.aviso.isEmpty(), a.valido());
    }

    void documentoDuplicadoEmQualquerFormato()
    {
        AmbienteTeste b;
        QVERIFY2(b.ok(), qPrintable(b.erro()));
        // ANA's document is stored as bare digits and BIA's with separators, so the checks below
        // cover both stored forms.
        const int digitos = cliente(QStringLiteral("ANA"), {{QStringLiteral("CLI_DOC_FIN"), QStringLiteral("12345678909")}});
        const int formatado = cliente(QStringLiteral("BIA"), {{QStringLiteral("CLI_DOC_FIN"), QStringLiteral("11.222.333/0001-81")}});
        // Typed with or without separators, stored with or without them.
        QVERIFY(documentoDuplicado(QStringLiteral("123.456.789-09"), 0) == true);
        QVERIFY(documentoDuplicado(QStringLiteral("12345678909"), 0) == true);
        // BIA's CNPJ is stored with separators, yet the bare digits still find it.
        QVERIFY(documentoDuplicado(QStringLiteral("11222333000181"), 0) == true);
        // The client being edited is not its own duplicate.
        QVERIFY(documentoDuplicado(QStringLiteral("12345678909"), digitos) == false);
        QVERIFY(documentoDuplicado(QStringLiteral("11222333000181"), formatado) == false);
        // A valid CPF that no client holds.
        QVERIFY(documentoDuplicado(QStringLiteral("52998224725"), 0) == false);
        // An empty document never counts as a duplicate.
        QVERIFY(documentoDuplicado(QString(), 0) == false);
        // The INI switch lets the duplicate be saved.
        QVERIFY(documentoImpedeGravacao(QStringLiteral("12345678909"), 0) == true);
        funcaoConfigINIGravar(QStringLiteral("Outras_Config"), QStringLiteral("AceitarDuplicidadeDocFin"), QStringLiteral("SIM"), configLocal());
        QVERIFY(documentoImpedeGravacao(QStringLiteral("12345678909"), 0) == true); // compared exactly
        // Only the lower-case "sim" written to the local INI under Outras_Config lets the
        // duplicate through.
        funcaoConfigINIGravar(QStringLiteral("Outras_Config"), QStringLiteral("AceitarDuplicidadeDocFin"), QStringLiteral("sim"), configLocal());
        QVERIFY(documentoImpedeGravacao(QStringLiteral("12345678909"), 0) == false);
    }

    void limiteDeCredito_data()
    {
        // Each row gives the salary as typed, the percentage as typed, and the expected limit
        // text. An empty limit means no limit was computed.
        QTest::addColumn<QString>("salario");
        QTest::addColumn<QString>("percentual");
        QTest::addColumn<QString>("limite");
        // 1500,00 × 30% = 450,00.
        QTest::newRow("30%") << QStringLiteral("1500,00") << QStringLiteral("30") << QStringLiteral("450,00");
        // 333,33 × 30% = 99,999, which rounds to 100,00 at the cent.
        QTest::newRow("arredonda ao centavo") << QStringLiteral("333,33") << QStringLiteral("30") << QStringLiteral("100,00");
        // 1234,56 × 12,5% = 154,32. The percentage is accepted with either a comma or a point as
        // its decimal mark, as the next row shows.
        QTest::newRow("virgula") << QStringLiteral("1234,56") << QStringLiteral("12,5") << QStringLiteral("154,32");
        QTest::newRow("ponto") << QStringLiteral("1234,56") << QStringLiteral("12.5") << QStringLiteral("154,32");
        // An empty or non-numeric percentage gives no limit at all, not a zero limit.
        QTest::newRow("vazio") << QStringLiteral("1500,00") << QStringLiteral("") << QStringLiteral("");
        QTest::newRow("texto") << QStringLiteral("1500,00") << QStringLiteral("TRINTA") << QStringLiteral("");
    }
    void limiteDeCredito()
    {
        QFETCH(QString, salario);
        QFETCH(QString, percentual);
        QFETCH(QString, limite);
        // The salary is parsed and dereferenced without a check, so the salary of every row must
        // be valid money text.
        const std::optional<Dinheiro> l = limiteCredito(*Dinheiro::doTexto(salario), percentual);
        // A missing limit is compared as an empty string.
        QCOMPARE(l ? l->texto() : QString(), limite);
    }

    void apelidoESugestaoDeFantasia()
    {
        const QString sessenta = QString(60, QLatin1Char('A'));
        // The nickname taken from a 60-character name is cut to 50 characters.
        QCOMPARE(apelidoDoNome(sessenta).size(), 50);
        // The company suffix "LTDA-ME." is dropped, with its trailing punctuation, and so is "s/a"
        // in lower case on the next line.
        QCOMPARE(sugestaoFantasia(QStringLiteral("PADARIA PÃO DOURADO LTDA-ME.")), QStringLiteral("PADARIA PÃO DOURADO"));
        QCOMPARE(sugestaoFantasia(QStringLiteral("Metalurgica Forte s/a")), QStringLiteral("Metalurgica Forte"));
        QCOMPARE(sugestaoFantasia(QStringLiteral("JOAO DA COSTA")), QStringLiteral("JOAO DA COSTA")); // a surname's "SA" stays
        QCOMPARE(sugestaoFantasia(QStringLiteral("MERCADO BOM LTDA")), QStringLiteral("MERCADO BOM"));
        QCOMPARE(profissoesClientes().first(), QStringLiteral("ADVOGADO(A)"));
        // 27 entries: the 26 states and the Federal District.
        QCOMPARE(estadosBrasil().size(), 27);
    }

    void camposDaPesquisa()
    {
        AmbienteTeste b;
        QVERIFY(b.ok());
        // The fixture holds two groups and four clients. "100% FIEL" has no group. Its e-mail
        // differs from CARLA's only where CARLA has the "_", so a "_" read as a wildcard would
        // bring it in too.
        const int vip = grupo(QStringLiteral("VIP"));
        const int comum = grupo(QStringLiteral("COMUM"));
        cliente(QStringLiteral("ANA D'AVILA"), {{QStringLiteral("CLI_GRUPO"), vip}, {QStringLiteral("CLI_NASCIMENTO"), QDate(1980, 3, 5)},
                                                  {QStringLiteral("CLI_SALARIO"), 1500.5}, {QStringLiteral("CLI_DOC_FIN"), QStringLiteral("12345678909")},
                                                  {QStringLiteral("CLI_CADASTRO"), QDate(2026, 1, 2)}});
        cliente(QStringLiteral("BETO SILVA"), {{QStringLiteral("CLI_GRUPO"), comum}, {QStringLiteral("CLI_NASCIMENTO"), QDate(2001, 3, 5)},
                                                 {QStringLiteral("CLI_TELEFONE"), QStringLiteral("6133445566")}});
        cliente(QStringLiteral("CARLA SILVA"), {{QStringLiteral("CLI_GRUPO"), vip}, {QStringLiteral("CLI_NASCIMENTO"), QDate(1990, 5, 3)},
                                                  {QStringLiteral("CLI_EMAIL"), QStringLiteral("carla_x@mail.com")}});
        cliente(QStringLiteral("100% FIEL"), {{QStringLiteral("CLI_EMAIL"), QStringLiteral("carlaxx@mail.com")}});
        // Ordering index 1 sorts by name, as the ascending and descending results below show. The
        // final flag asks for descending order.
        const int nome = campo("NOME/RAZÃO SOCIAL");
        const int ordNome = 1;
        QCOMPARE(nomes(consultaClientes(nome, QStringLiteral("SILVA"), std::nullopt, ordNome, false)),
            (QStringList{QStringLiteral("BETO SILVA"), QStringLiteral("CARLA SILVA")}));
        QCOMPARE(nomes(consultaClientes(nome, QStringLiteral("SILVA"), std::nullopt, ordNome, true)),
            (QStringList{QStringLiteral("CARLA SILVA"), QStringLiteral("BETO SILVA")}));
        // The apostrophe and the "%" are searched as literal text: each finds only its own client.
        QCOMPARE(nomes(consultaClientes(nome, QStringLiteral("D'AVILA"), std::nullopt, -1, false)), QStringList{QStringLiteral("ANA D'AVILA")});
        QCOMPARE(nomes(consultaClientes(nome, QStringLiteral("100%"), std::nullopt, -1, false)), QStringList{QStringLiteral("100% FIEL")});
        // Category and text together.
        QCOMPARE(nomes(consultaClientes(nome, QStringLiteral("SILVA"), vip, ordNome, false)), QStringList{QStringLiteral("CARLA SILVA")});
        // The group listing returns ANA and CARLA, the two VIP members, in name order.
        QCOMPARE(nomes(consultaClientesDoGrupo(vip)), (QStringList{QStringLiteral("ANA D'AVILA"), QStringLiteral("CARLA SILVA")}));
        // itemCategoria builds the combo text for a group, and grupoDoItem reads the code back
        // from it. "TODAS AS CATEGORIAS" maps to no group.
        QCOMPARE(grupoDoItem(itemCategoria(vip, QStringLiteral("VIP"))), std::optional<int>(vip));
        QCOMPARE(grupoDoItem(QStringLiteral("TODAS AS CATEGORIAS")), std::nullopt);
        // Birthdays of any year, not 3 May for 5 March.
        QCOMPARE(nomes(consultaClientes(campo("DT. NASCIMENTO"), QStringLiteral("2026-03-05"), std::nullopt, ordNome, false)),
            (QStringList{QStringLiteral("ANA D'AVILA"), QStringLiteral("BETO SILVA")}));
        // Texts that do not convert find nothing instead of failing.
        const int codigo = campo("CÓDIGO");
        // 14 digits overflow an integer code, "ABC" is no number, month 13 is no date, and "MUITO"
        // is no amount. Each of them gives an empty result, not an "ERRO:" line.
        QCOMPARE(nomes(consultaClientes(codigo, QStringLiteral("99999999999999"), std::nullopt, -1, false)), QStringList{});
        QCOMPARE(nomes(consultaClientes(codigo, QStringLiteral("ABC"), std::nullopt, -1, false)), QStringList{});
        QCOMPARE(nomes(consultaClientes(campo("DT. CADASTRO"), QStringLiteral("2026-13-45"), std::nullopt, -1, false)), QStringList{});
        QCOMPARE(nomes(consultaClientes(campo("SALÁRIO"), QStringLiteral("MUITO"), std::nullopt, -1, false)), QStringList{});
        // The other kinds.
        // Amounts read as every money field reads them: "." groups thousands.
        QCOMPARE(nomes(consultaClientes(campo("SALÁRIO"), QStringLiteral("1.500,5"), std::nullopt, -1, false)), QStringList{QStringLiteral("ANA D'AVILA")});
        QCOMPARE(nomes(consultaClientes(campo("DT. CADASTRO"), QStringLiteral("2026-01-02"), std::nullopt, -1, false)), QStringList{QStringLiteral("ANA D'AVILA")});
        QCOMPARE(nomes(consultaClientes(campo("CPF/CNPJ"), QStringLiteral("12345678909"), std::nullopt, -1, false)), QStringList{QStringLiteral("ANA D'AVILA")});
        QCOMPARE(nomes(consultaClientes(campo("TELEFONE"), QStringLiteral("6133445566"), std::nullopt, -1, false)), QStringList{QStringLiteral("BETO SILVA")});
        // "carla_" finds CARLA but not "carlaxx", so the underscore is matched literally.
        QCOMPARE(nomes(consultaClientes(campo("E-MAIL"), QStringLiteral("carla_"), std::nullopt, -1, false)), QStringList{QStringLiteral("CARLA SILVA")});
        // There are 28 search fields and 29 orderings. Index 28 exists only among the orderings,
        // and with it every client, all 4, comes back.
        QCOMPARE(tabelaPesquisaClientes().size(), 28);
        QCOMPARE(ordenacoesClientes().size(), 29);
        QCOMPARE(nomes(consultaTodosClientes(28, false)).size(), 4);
        // Keys: digits for codes, a sign first and one decimal mark for money.
        QVERIFY(!teclaAceita(filtroTeclaCliente(campo("CPF/CNPJ")), QString(), 0, QLatin1Char('A')));
        QVERIFY(teclaAceita(filtroTeclaCliente(campo("CPF/CNPJ")), QString(), 0, QLatin1Char('7')));
        // In the salary field, a minus is accepted only at position 0 of an empty text, and a
        // second decimal mark is refused.
        QVERIFY(teclaAceita(filtroTeclaCliente(campo("SALÁRIO")), QString(), 0, QLatin1Char('-')));
        QVERIFY(!teclaAceita(filtroTeclaCliente(campo("SALÁRIO")), QStringLiteral("1"), 1, QLatin1Char('-')));
        QVERIFY(!teclaAceita(filtroTeclaCliente(campo("SALÁRIO")), QStringLiteral("1.5"), 3, QLatin1Char('.')));
        // The name field accepts an apostrophe, which is needed for names like D'AVILA.
        QVERIFY(teclaAceita(filtroTeclaCliente(nome), QString(), 0, QLatin1Char('\'')));
    }

    void saldoAReceberPorCliente()
    {
        AmbienteTeste b;
        QVERIFY(b.ok());
        const int ana = cliente(QStringLiteral("ANA"));
        cliente(QStringLiteral("BETO"));
        // ANA owes 70 + 50 + 0 = 120. The instalment paid over its total counts as zero owed, not
        // as -10.
        QVERIFY(receber(ana, 100, 30));       // 70 owed
        QVERIFY(receber(ana, 50, QVariant())); // nothing received yet: 50 owed
        QVERIFY(receber(ana, 80, 90));        // settled with interest: adds nothing
        // consultaClientesReceber wraps the name search and adds a RECEBER column holding each
        // client's open balance.
        const ConsultaSql c = consultaClientesReceber(consultaClientesPorNome());
        Dataset d(QStringLiteral("fastClientesReceber"), nomeConexaoBanco());
        d.setSql(c.sql, c.parametros);
        QVERIFY2(d.abrir(), qPrintable(d.ultimoErro()));
        // BETO has no instalment, so he still appears, as the second row, with a null balance
        // rather than a zero.
        QCOMPARE(d.quantidade(), 2);
        QCOMPARE(d.valor(0, QStringLiteral("CLI_NOME")).toString(), QStringLiteral("ANA"));
        QCOMPARE(Dinheiro::doBanco(d.valor(0, QStringLiteral("RECEBER"))).texto(), QStringLiteral("120,00"));
        QVERIFY(d.valor(1, QStringLiteral("RECEBER")).isNull()); // no instalment: empty
        // The photo column is left out of this query.
        QVERIFY(!d.temCampo(QStringLiteral("CLI_FOTO")));

        // Only what the template prints (and the code), in the search's order, also descending.
        const ConsultaSql s = consultaClientesReceber(consultaTodosClientes(1, true),
            {QStringLiteral("cli_nome"), QStringLiteral("RECEBER"), QStringLiteral("NAO_EXISTE")});
        // Ordering 1 is descending here, so BETO comes first and ANA's 120,00 is now on row 1. The
        // requested names match regardless of case ("cli_nome"), an unknown name is dropped, and
        // CLI_CODIGO comes first though it was not asked for.
        d.setSql(s.sql, s.parametros);
        QVERIFY2(d.abrir(), qPrintable(d.ultimoErro()));
        QCOMPARE(d.campos(), (QStringList{QStringLiteral("CLI_CODIGO"), QStringLiteral("CLI_NOME"), QStringLiteral("RECEBER")}));
        QCOMPARE(d.valor(0, QStringLiteral("CLI_NOME")).toString(), QStringLiteral("BETO"));
        QCOMPARE(Dinheiro::doBanco(d.valor(1, QStringLiteral("RECEBER"))).texto(), QStringLiteral("120,00"));
    }

    void exclusaoGuardada()
    {
        AmbienteTeste b;
        QVERIFY(b.ok());
        // Each of the first three clients is kept by a different record: an open receivable, an
        // open rental, and a returned rental.
        const int comReceber = cliente(QStringLiteral("DEVE"));
        const int comLocacao = cliente(QStringLiteral("LOCOU"));
        const int devolveu = cliente(QStringLiteral("DEVOLVEU"));
        const int livre = cliente(QStringLiteral("LIVRE"));
        QVERIFY(receber(comReceber, 10, 0));
        QVERIFY(inserirLocacao(comLocacao, 1, 0));
        QVERIFY(inserirLocacao(devolveu, 1, -1));
        // History keeps its client too: returned rentals and cash entries.
        const int noCaixa = cliente(QStringLiteral("PAGOU"));
        QVERIFY(funcaoExecutaQuery(QStringLiteral("INSERT INTO CAIXA (CAIXA_CONTA, CAIXA_DATA, CAIXA_ENTRADA, CAIXA_CLIENTE) "
                                                  "VALUES ('LOCACAO', CURRENT_DATE, 5, ?)"),
            {noCaixa}));
        QString erro;
        const std::pair<int, MotivoBloqueio> bloqueados[] = {{comReceber, MotivoBloqueio::Receber},
            {comLocacao, MotivoBloqueio::Locacoes}, {devolveu, MotivoBloqueio::Locacoes}, {noCaixa, MotivoBloqueio::Caixa}};
        // Each blocked client must report EmUso together with the reason that matches its own
        // record.
        for (const auto& [codigo, motivo] : bloqueados) {
            const ResultadoExclusaoCliente r = excluirCliente(codigo, &erro);
            QCOMPARE(r.resultado, ResultadoExclusao::EmUso);
            QCOMPARE(r.motivo, motivo);
        }
        QCOMPARE(excluirCliente(livre, &erro).resultado, ResultadoExclusao::Excluido);
        // Six clients were created. The four blocked ones and LIVRE gone leave four, so nothing
        // was deleted by the refused attempts.
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT COUNT(*) FROM CLIENTES")), QStringLiteral("4"));

        const int usado = grupo(QStringLiteral("USADO"));
        const int vazio = grupo(QStringLiteral("VAZIO"));
        cliente(QStringLiteral("MEMBRO"), {{QStringLiteral("CLI_GRUPO"), usado}});
        // A group that has a member cannot be deleted, but an empty one can.
        QCOMPARE(excluirGrupo(usado, &erro), ResultadoExclusao::EmUso);
        QCOMPARE(excluirGrupo(vazio, &erro), ResultadoExclusao::Excluido);
        // A name made only of spaces gives an empty result, meaning no valid name. " vip " is
        // trimmed and upper-cased.
        QVERIFY(nomeGrupoValido(QStringLiteral("   ")).isEmpty());
        QCOMPARE(nomeGrupoValido(QStringLiteral(" vip ")), QStringLiteral("VIP"));
    }

    // A rental being written on another till (not yet committed) keeps its client: the delete
    // waits for it and then refuses, instead of leaving an open rental pointing at nobody.
    void exclusaoEnquantoOutroCaixaLoca()
    {
        AmbienteTeste b;
        QVERIFY(b.ok());
        // The rental needs a genre, a price and film code 1 to exist before gravarLocacoes can
        // write it.
        QVERIFY(inserirGenero(QStringLiteral("ACAO")));
        QVERIFY(inserirFilme({1, QStringLiteral("MATRIX"), QStringLiteral("ACAO"), inserirPreco(QStringLiteral("NOVO"), 5.0), 2}));
        const int ana = cliente(QStringLiteral("ANA"));
        // pronto is set once the rental rows are written but before the commit, so the delete
        // starts while the other transaction still holds them uncommitted.
        std::atomic<bool> pronto{false};
        QString erroOutro;
        bool gravou = false;
        std::thread outro([&] {
            {
                const QString nome = QStringLiteral("caixaLocando");
                QString e;
                if (abrirOutraConexao(nome, &e)) {
                    Transacao t(nome);
                    gravou = gravarLocacoes(t, ana, {1}, QDate::currentDate(), QDate::currentDate().addDays(2), 1, &e)
                                 .has_value();
                    pronto = true;
                    // The transaction stays open for a while after pronto, so the delete runs into
                    // the uncommitted rental and has to wait for it.
                    std::this_thread::sleep_for(std::chrono::milliseconds(400));
                    gravou = gravou && t.confirmar(&e);
                }
                erroOutro = e;
                // pronto is set again after the block, so the waiting loop also ends when the
                // other connection fails to open.
                pronto = true;
                fecharOutraConexao(nome);
            }
        });
        while (!pronto)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        QString erro;
        const ResultadoExclusaoCliente r = excluirCliente(ana, &erro);
        // gravou and erroOutro are written by the other thread, so they are read only after the
        // join.
        outro.join();
        QVERIFY2(gravou, qPrintable(erroOutro));
        QVERIFY2(r.resultado == ResultadoExclusao::EmUso, qPrintable(erro));
        QCOMPARE(r.motivo, MotivoBloqueio::Locacoes);
        // ANA is still there: the delete was refused, not merely delayed.
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT COUNT(*) FROM CLIENTES")), QStringLiteral("1"));
    }

    // Another till adds a receivable (locking its client first, as every writer does) while the
    // delete runs: the delete waits for it and then refuses, instead of leaving an orphan.
    void exclusaoEnquantoOutroCaixaGrava()
    {
        AmbienteTeste b;
        QVERIFY(b.ok());
        const int ana = cliente(QStringLiteral("ANA"));
        {
            // The other till first locks ANA's row WITH LOCK and then inserts a receivable for
            // her. The delete below has to wait for that lock and then sees the receivable.
            OutroCaixa outro;
            outro.iniciar({QStringLiteral("SELECT CLI_CODIGO FROM CLIENTES WHERE CLI_CODIGO = %1 WITH LOCK").arg(ana),
                              QStringLiteral("INSERT INTO RECEBER (REC_CONTA, REC_CLIENTE, REC_DT_EMISSAO, REC_HR_EMISSAO, REC_VR_TOTAL) "
                                             "VALUES ('LOCACAO', %1, CURRENT_DATE, CURRENT_TIME, 5)").arg(ana)},
                400);
            QString erro;
            const ResultadoExclusaoCliente r = excluirCliente(ana, &erro);
            QVERIFY2(r.resultado == ResultadoExclusao::EmUso, qPrintable(erro));
            QCOMPARE(r.motivo, MotivoBloqueio::Receber);
            // outro.ok and outro.erro are read only after the other till's thread has finished.
            outro.t.join();
            QVERIFY2(outro.ok, qPrintable(outro.erro));
        }
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT COUNT(*) FROM CLIENTES")), QStringLiteral("1"));

        // The same for a group: a client saved into it by the other till keeps it from going.
        const int g = grupo(QStringLiteral("VIP"));
        {
            OutroCaixa outro;
            // In the same way, the other till locks the group row and then moves ANA into the
            // group. The group delete must then find her as a member.
            outro.iniciar({QStringLiteral("SELECT CLI_GRUPO_ID FROM CLIENTES_GRUPO WHERE CLI_GRUPO_ID = %1 WITH LOCK").arg(g),
                              QStringLiteral("UPDATE CLIENTES SET CLI_GRUPO = %1 WHERE CLI_CODIGO = %2").arg(g).arg(ana)},
                400);
            QString erro;
            QCOMPARE(excluirGrupo(g, &erro), ResultadoExclusao::EmUso);
        }
        // And the client save locks its group: a group deleted first makes the save fail.
        QString erro;
        const int outroGrupo = grupo(QStringLiteral("SAIU"));
        QCOMPARE(excluirGrupo(outroGrupo, &erro), ResultadoExclusao::Excluido);
        bool gravou = false;
        // The group no longer exists, so salvarCliente fails before it calls the write callback.
        // gravou staying false proves the callback never ran.
        QVERIFY(!salvarCliente([&](QString*) { return gravou = true; }, outroGrupo, &erro));
        QVERIFY(!gravou);
    }

    void profissaoAlargadaNaAtualizacao()
    {
        // On an empty database, a CLIENTES table with the old 50-character profession column is
        // created by hand. funcaoCorrigirBancoFramework must then widen that column.
        AmbienteTeste b(AmbienteTeste::Banco::Vazio);
        QVERIFY(b.ok());
        QVERIFY(funcaoExecutaQuery(QStringLiteral("CREATE TABLE CLIENTES (CLI_CODIGO INTEGER NOT NULL PRIMARY KEY, "
                                                  "CLI_NOME VARCHAR(100) CHARACTER SET WIN1252 NOT NULL COLLATE WIN_PTBR, "
                                                  "CLI_PROFISSAO VARCHAR(50) CHARACTER SET WIN1252 COLLATE WIN_PTBR)")));
        QVERIFY(funcaoExecutaQuery(QStringLiteral("INSERT INTO CLIENTES (CLI_CODIGO, CLI_NOME, CLI_PROFISSAO) VALUES (1, 'ANA', 'PESCADOR(A)')")));
        funcaoCorrigirBancoFramework();
        const QStringList& l = profissoesClientes();
        // The longest profession in the list is over 50 characters long, so the update below
        // succeeds only when the column was widened.
        const QString longa = *std::max_element(l.begin(), l.end(), [](const QString& a, const QString& x) { return a.size() < x.size(); });
        QVERIFY(longa.size() > 50);
        QString erro;
        QVERIFY2(funcaoExecutaQuery(QStringLiteral("UPDATE CLIENTES SET CLI_PROFISSAO = ? WHERE CLI_CODIGO = 1"), {longa}, &erro),
            qPrintable(erro));
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT CLI_PROFISSAO FROM CLIENTES WHERE CLI_CODIGO = 1")), longa);
        // Still compared under the column's collation.
        QCOMPARE(funcaoValorQuery(QStringLiteral("SELECT COUNT(*) FROM CLIENTES WHERE CLI_PROFISSAO = ?"), {longa.toLower()}),
            QStringLiteral("1"));
    }

    void empresaCamposObrigatorios()
    {
        QMap<QString, QString> v;
        // Every required company column is filled with "X", so no column is reported. A value made
        // only of spaces then counts as empty, and its column name is returned.
        for (const QString& c : colunasObrigatoriasEmpresa())
            v.insert(c, QStringLiteral("X"));
        QVERIFY(campoObrigatorioVazioEmpresa(v).isEmpty());
        v[QStringLiteral("EMP_APELIDO")] = QStringLiteral("   ");
        QCOMPARE(campoObrigatorioVazioEmpresa(v), QStringLiteral("EMP_APELIDO"));
    }
};

QTEST_MAIN(TstClientes)
#include "tst_clientes.moc"
