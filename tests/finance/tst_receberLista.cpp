// The receivables list: status filters over NULL received amounts, date ranges with a status,
// searches with apostrophes, the order a setting may ask for, the list grouped by client, each
// document of a list printing its own amount in words, the delete against another till, and the
// window driven from the keyboard.
#include "base/PastaPrograma.h"
#include "base/Programa.h"
#include "db/Conexao.h"
#include "db/Dataset.h"
#include "db/TformBanco.h"
#include "db/funcaoConfig.h"
#include "db/funcaoQuery.h"
#include "documents/gui/AbrirRelatorios.h"
#include "documents/gui/TformRelatorios.h"
#include "documents/gui/TformVisualizarRelatorio.h"
#include "documents/relatorio/DocumentoRelatorio.h"
#include "finance/CaixaLivro.h"
#include "finance/Pix.h"
#include "finance/ReceberLista.h"
#include "finance/gui/uModuloReceber.h"
#include "platform/Ganchos.h"
#include "support/AmbienteTeste.h"
#include "support/JanelaTeste.h"
#include "support/OutroCaixa.h"
#include "support/PlataformaTeste.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <set>

namespace {
// Reads the clock on every call, so each due date below is relative to the day the test runs, and
// the status cases move with it.
QDate hoje() { return QDate::currentDate(); }

// Takes the next code from the GEN_CLIENTES_ID generator and stores only code and name. A failed
// insert only warns and still returns the code, so the test goes on and fails at a later
// comparison.
int cliente(const QString& nome)
{
    const int codigo = funcaoProximoCodigo(QStringLiteral("GEN_CLIENTES_ID"));
    QString erro;
    if (!funcaoExecutaQuery(QStringLiteral("INSERT INTO CLIENTES (CLI_CODIGO, CLI_NOME) VALUES (?, ?)"), {codigo, nome}, &erro))
        qWarning("%s", qPrintable(erro));
    return codigo;
}

// One instalment; a null `recebido` is stored as NULL.
int parcela(int cliente, double total, const QVariant& recebido, const QDate& vencimento,
    const QString& documento = QStringLiteral("D"), const QString& conta = QStringLiteral("VENDAS"),
    const QDate& emissao = QDate(2026, 1, 5))
{
    // The code comes from GEN_RECEBER_ID, and the tests keep it to check which rows a filter
    // returns.
    const int codigo = funcaoProximoCodigo(QStringLiteral("GEN_RECEBER_ID"));
    QString erro;
    // Every value is bound, so apostrophes in documento or conta reach the table as typed. The
    // instalment is always '1/1' at 10:00, with zero cost and commission. The emission date
    // defaults to 2026-01-05, which the Emissao range case in statusCoresEIntervalos relies on.
    if (!funcaoExecutaQuery(QStringLiteral("INSERT INTO RECEBER (REC_CODIGO, REC_CONTA, REC_PARCELA, REC_DOCUMENTO, "
                                           "REC_CLIENTE, REC_DT_EMISSAO, REC_HR_EMISSAO, REC_DT_VENCIMENTO, REC_VR_TOTAL, "
                                           "REC_VR_RECEBIDO, REC_VR_CUSTO, REC_COMISSAO) "
                                           "VALUES (?, ?, '1/1', ?, ?, ?, '10:00', ?, ?, ?, 0, 0)"),
            {codigo, conta, documento, cliente, emissao, vencimento, total, recebido.isNull() ? QVariant() : recebido},
            &erro))
        qWarning("%s", qPrintable(erro));
    return codigo;
}

// Builds the same list query the window uses, with the WHERE part from clausulaReceber(f), the
// default order and 0 as the third argument. The Todas case shows that 0 returns every row. The
// codes are collected into a set, so comparisons ignore row order. An open failure warns and
// yields an empty set.
std::set<int> codigos(const FiltroReceber& f)
{
    Dataset d(QStringLiteral("d"), nomeConexaoBanco());
    const ConsultaSql c = consultaListaReceber(clausulaReceber(f), OrdemReceber{}, 0);
    d.setSql(c.sql, c.parametros);
    if (!d.abrir()) {
        qWarning("%s", qPrintable(d.ultimoErro()));
        return {};
    }
    std::set<int> r;
    for (int i = 0; i < d.quantidade(); ++i)
        r.insert(d.valor(i, QStringLiteral("REC_CODIGO")).toInt());
    return r;
}

// Walks every page but keeps only text commands in the detail band, so header and summary text
// never counts. This lets a check see what each printed row says.
QStringList textosDetalhe(const DocumentoRelatorio& d)
{
    QStringList t;
    for (int p = 0; p < d.paginas(); ++p)
        for (const ComandoPagina& c : d.comandosPagina(p))
            if (c.tipo == ComandoPagina::Texto && c.banda == TipoBanda::Detalhe)
                t << c.texto;
    return t;
}

} // namespace

// Qt Test runs each private slot as a test. Each slot builds its own AmbienteTeste, and the row
// counts it checks assume the RECEBER table starts empty.
class TstReceberLista : public QObject {
    Q_OBJECT
private slots:
    // Each status over the same rows, the row colour of each, and a due-date range under a status.
    void statusCoresEIntervalos()
    {
        AmbienteTeste amb;
        QVERIFY2(amb.ok(), qPrintable(amb.erro()));
        const int ana = cliente(QStringLiteral("ANA D'ÁVILA"));
        // One row per status case. Each case is picked so that a single row tells two statuses
        // apart.
        const int atrasadaNula = parcela(ana, 100, QVariant(), hoje().addDays(-1));      // nothing received: NULL
        // 40 of 100 received, due today. It is pending and VenceHoje, and it also appears under
        // EmDias, so EmDias includes today.
        const int hojeParcial = parcela(ana, 100, 40.0, hoje());
        // Fully received and one day past due. It falls only under Recebidas, because being
        // overdue does not make a settled row Atrasada.
        const int recebidaVencida = parcela(ana, 100, 100.0, hoje().addDays(-1));
        // 0.0 received rather than NULL. It is still pending, so zero and NULL both count as
        // nothing received.
        const int emDiasZero = parcela(ana, 50, 0.0, hoje().addDays(1));
        // Sixty days overdue, with the same emission date as the others. The Vencimento range
        // below leaves it out, while the Emissao range takes it.
        const int antiga = parcela(ana, 30, QVariant(), hoje().addDays(-60));
        // 25 received on a total of 20. More than the total still counts as Recebidas.
        const int recebidaMais = parcela(ana, 20, 25.0, hoje().addDays(5));

        using S = StatusReceber;
        // Expected sets, traced from the rows above. AReceber is every row whose received amount,
        // NULL counting as 0, is below its total.
        const struct {
            S status;
            std::set<int> esperado;
        } casos[] = {
            {S::Todas, {atrasadaNula, hojeParcial, recebidaVencida, emDiasZero, antiga, recebidaMais}},
            {S::AReceber, {atrasadaNula, hojeParcial, emDiasZero, antiga}},
            {S::Recebidas, {recebidaVencida, recebidaMais}},
            {S::Atrasadas, {atrasadaNula, antiga}},
            {S::VenceHoje, {hojeParcial}},
            {S::EmDias, {hojeParcial, emDiasZero}},
        };
        for (const auto& c : casos) {
            FiltroReceber f;
            f.status = c.status;
            QCOMPARE(codigos(f), c.esperado);
        }
        // "Vencimento" with "Atrasadas": overdue and due in the range, not the older one.
        FiltroReceber f;
        // The status and the date range combine. -5..+20 covers atrasadaNula at -1 but not antiga
        // at -60. hojeParcial and emDiasZero are in range but not overdue, so only atrasadaNula is
        // left.
        f.status = S::Atrasadas;
        f.busca = FiltroReceber::Busca::Vencimento;
        f.inicio = hoje().addDays(-5);
        f.fim = hoje().addDays(20);
        QCOMPARE(codigos(f), std::set<int>{atrasadaNula});
        f.busca = FiltroReceber::Busca::Emissao;
        // Start and end on the same day still return rows, so both ends of the range are
        // inclusive. Every row was issued on 2026-01-05, so the status alone decides.
        f.inicio = f.fim = QDate(2026, 1, 5);
        QCOMPARE(codigos(f), (std::set<int>{atrasadaNula, antiga}));

        // Colours: received whatever the date, late before today, cream from today on.
        using P = SituacaoParcela;
        // Arguments are total, received (NULL allowed), due date and today. A NULL received amount
        // one day past due is Atrasada.
        QCOMPARE(situacaoParcela(Dinheiro::deDouble(100), QVariant(), hoje().addDays(-1), hoje()), P::Atrasada);
        QCOMPARE(situacaoParcela(Dinheiro::deDouble(100), 40.0, hoje(), hoje()), P::EmDias);
        QCOMPARE(situacaoParcela(Dinheiro::deDouble(100), 100.0, hoje().addDays(-1), hoje()), P::Recebida);
        // 25 of 20 received, nine days past due. The amount wins over the date.
        QCOMPARE(situacaoParcela(Dinheiro::deDouble(20), 25.0, hoje().addDays(-9), hoje()), P::Recebida);
        // 49.99 of 50 leaves 0.01 open, so the row is still EmDias, not Recebida.
        QCOMPARE(situacaoParcela(Dinheiro::deDouble(50), 49.99, hoje().addDays(1), hoje()), P::EmDias);
    }

    // Searches bind their values: apostrophes and SQL-looking text find exactly what was typed;
    // the order only from the fixed list.
    void pesquisasEOrdem()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        const int ana = cliente(QStringLiteral("ANA"));
        const int bia = cliente(QStringLiteral("BIA D'ARC"));
        // a carries apostrophes in both document and account. c's document is SQL-looking text
        // that must match only itself.
        const int a = parcela(ana, 10, QVariant(), hoje(), QStringLiteral("NF'1"), QStringLiteral("D'ÁGUA"));
        const int b = parcela(bia, 20, QVariant(), hoje(), QStringLiteral("NF1"));
        const int c = parcela(bia, 30, 30.0, hoje(), QStringLiteral("' OR '1'='1"));
        using B = FiltroReceber::Busca;
        const struct {
            B busca;
            const char* texto;
            int codigo;
            std::set<int> esperado;
        } casos[] = {
            {B::Documento, "NF'1", 0, {a}},
            {B::Documento, "' OR '1'='1", 0, {c}},
            {B::Documento, "NF", 0, {}},
            {B::Conta, "D'ÁGUA", 0, {a}},
            {B::Cliente, "", bia, {b, c}},
            {B::Codigo, "", b, {b}},
        };
        for (const auto& caso : casos) {
            FiltroReceber f;
            f.busca = caso.busca;
            f.texto = QString::fromUtf8(caso.texto);
            f.codigo = caso.codigo;
            QCOMPARE(codigos(f), caso.esperado);
        }
        // The status and the client combine: c is Bia's but fully received, so only b remains.
        FiltroReceber pendentesDaBia;
        pendentesDaBia.status = StatusReceber::AReceber;
        pendentesDaBia.busca = B::Cliente;
        pendentesDaBia.codigo = bia;
        QCOMPARE(codigos(pendentesDaBia), std::set<int>{b});
        // b and c share VENDAS and appear once, so each account is listed only once.
        QCOMPARE(contasReceber(), (QStringList{QStringLiteral("D'ÁGUA"), QStringLiteral("VENDAS")}));

        // The order a setting names: known columns in any case, anything else the default.
        QCOMPARE(ordemReceber(QStringLiteral("rec_vr_total"), QStringLiteral("desc")).sql(), QStringLiteral("REC_VR_TOTAL DESC"));
        // Any extra text discards both parts and falls back to the whole default, not just the
        // part that failed.
        QCOMPARE(ordemReceber(QStringLiteral("REC_VR_TOTAL; DELETE FROM RECEBER"), QStringLiteral("DESC; --")).sql(),
            QStringLiteral("REC_DT_EMISSAO ASC"));
        QCOMPARE(ordemReceber(QString(), QString()).sql(), QStringLiteral("REC_DT_EMISSAO ASC"));
        // REC_OBS is not among the accepted columns, so the column reverts to REC_DT_EMISSAO.
        QCOMPARE(ordemReceber(QStringLiteral("REC_OBS"), QStringLiteral("ASC")).coluna, QStringLiteral("REC_DT_EMISSAO"));
        // The list carries the client's name from the join, in the order asked, a screenful at most.
        Dataset d(QStringLiteral("d"), nomeConexaoBanco());
        // With a limit of 2 and totals descending, c (30) comes first, then b (20). a (10) is cut
        // off.
        const ConsultaSql q = consultaListaReceber(clausulaReceber({}), ordemReceber(QStringLiteral("REC_VR_TOTAL"),
            QStringLiteral("DESC")), 2);
        d.setSql(q.sql, q.parametros);
        QVERIFY2(d.abrir(), qPrintable(d.ultimoErro()));
        QCOMPARE(d.quantidade(), 2);
        QCOMPARE(d.valor(0, QStringLiteral("REC_CODIGO")).toInt(), c);
        // Read without a row index, at the dataset's current row after opening. That row is c,
        // whose client is BIA D'ARC.
        QCOMPARE(d.texto(QStringLiteral("ClienteNome")), QStringLiteral("BIA D'ARC"));
    }

    // One row per client, in name order: ANA comes first although BRUNO was inserted first. Totals
    // add up, so Bruno has 100+50.5=150.5 and Ana 10+0.05=10.05. NULL received counts as 0, so
    // Bruno's received amount is 20.25. The code shown is each client's last-inserted instalment,
    // and the date is the earliest due date. For Ana that is 2026-04-01 from the first row, not
    // the 2026-06-01 of ultimaAna.
    void listaAgrupadaPorCliente()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        const int bruno = cliente(QStringLiteral("BRUNO"));
        const int ana = cliente(QStringLiteral("ANA"));
        parcela(bruno, 100, QVariant(), QDate(2026, 5, 1));
        const int ultimaBruno = parcela(bruno, 50.5, 20.25, QDate(2026, 3, 1));
        parcela(ana, 10, 10.0, QDate(2026, 4, 1));
        const int ultimaAna = parcela(ana, 0.05, QVariant(), QDate(2026, 6, 1));
        // Only c.sql is run, with no bound values, on the test database connection.
        QSqlQuery q(banco());
        const ConsultaSql c = consultaReceberAgrupada();
        QVERIFY2(q.exec(c.sql), qPrintable(q.lastError().text()));
        // Reads a column of the query's current row by name.
        const auto linha = [&q](const char* campo) { return q.value(QString::fromLatin1(campo)); };
        QVERIFY(q.next());
        QCOMPARE(linha("CLI_NOME").toString(), QStringLiteral("ANA"));
        QCOMPARE(linha("REC_CODIGO").toInt(), ultimaAna);
        QCOMPARE(linha("REC_CLIENTE").toInt(), ana);
        QCOMPARE(Dinheiro::doBanco(linha("REC_VR_TOTAL")), Dinheiro::deDouble(10.05));
        QCOMPARE(Dinheiro::doBanco(linha("REC_VR_RECEBIDO")), Dinheiro::deDouble(10));
        QCOMPARE(linha("REC_DT_VENCIMENTO").toDate(), QDate(2026, 4, 1));
        // The grouped row fills the account, instalment and employee columns with fixed values,
        // since no single instalment stands for them.
        QCOMPARE(linha("REC_CONTA").toString(), QStringLiteral("TODAS AGRUPADO"));
        QCOMPARE(linha("REC_PARCELA").toString(), QStringLiteral("-"));
        QCOMPARE(linha("REC_FUNCIONARIO").toInt(), 1);
        QVERIFY(q.next());
        QCOMPARE(linha("CLI_NOME").toString(), QStringLiteral("BRUNO"));
        QCOMPARE(linha("REC_CODIGO").toInt(), ultimaBruno);
        QCOMPARE(Dinheiro::doBanco(linha("REC_VR_TOTAL")), Dinheiro::deDouble(150.5));
        QCOMPARE(Dinheiro::doBanco(linha("REC_VR_RECEBIDO")), Dinheiro::deDouble(20.25));
        QCOMPARE(linha("REC_DT_VENCIMENTO").toDate(), QDate(2026, 3, 1));
        // There are exactly two clients, so there are exactly two grouped rows.
        QVERIFY(!q.next());
    }

    // What is open never goes below zero: an instalment settled with interest is open 0,00, and
    // a client's grouped line adds what each instalment still owes (not total minus received).
    void emAbertoNuncaNegativo()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        // Copies the report templates into the test folder, so the relative .fr3 paths can be
        // loaded.
        instalarArquivosPrograma(amb.pasta());
        const int ana = cliente(QStringLiteral("ANA"));
        // 100.59 received on a total of 100: interest was paid. Total minus received would give
        // -0.59.
        parcela(ana, 100, 100.59, QDate(2026, 3, 1));
        // Nothing received, so 100 stays open.
        parcela(ana, 100, QVariant(), QDate(2026, 4, 1));
        // The report reads the shared qReceber of these holders, so each query is set there before
        // printing.
        TformBanco* h = amb.criarHolders();
        // Points qReceber at the query, loads the receivables report, prepares it and gathers
        // every text command on every page. A failed open or load returns an empty list, which
        // then fails the checks below.
        const auto imprimir = [h](const ConsultaSql& c) {
            h->qReceber->setSql(c.sql, c.parametros);
            if (!h->qReceber->abrir() || !formModuloRelatorios()->carregar(QStringLiteral("relatorios\\modulo\\ContasReceber.fr3")))
                return QStringList();
            auto doc = formModuloRelatorios()->preparar();
            QStringList t;
            for (int p = 0; doc && p < doc->paginas(); ++p)
                for (const ComandoPagina& cmd : doc->comandosPagina(p))
                    if (cmd.tipo == ComandoPagina::Texto)
                        t << cmd.texto;
            return t;
        };
        const QStringList lista =
            imprimir(consultaListaReceber(clausulaReceber({}), ordemReceber(QStringLiteral("REC_CODIGO"), {}), 0));
        // The settled instalment prints its open amount clamped to R$ 0,00, never as -0,59.
        QVERIFY2(!lista.join(QLatin1Char('|')).contains(QStringLiteral("-0,59")), qPrintable(lista.join(QLatin1Char('|'))));
        QVERIFY(lista.contains(QStringLiteral("R$ 0,00")));
        QVERIFY(lista.contains(QStringLiteral("R$ 100,59"))); // received, interest included
        QCOMPARE(lista.count(QStringLiteral("R$ 100,00")), 4);  // two totals, one open, the open sum
        const QStringList agrupada = imprimir(consultaReceberAgrupada());
        // Grouped, total minus received would be 200-100.59=99,41. Summing each instalment's open
        // amount instead gives 0+100 = R$ 100,00.
        QVERIFY2(!agrupada.join(QLatin1Char('|')).contains(QStringLiteral("99,41")), qPrintable(agrupada.join(QLatin1Char('|'))));
        QCOMPARE(agrupada.count(QStringLiteral("R$ 100,00")), 2); // the client's line and the sum
        // formModuloRelatorios() returns a module reached from every slot, so the loaded report is
        // cleared here.
        formModuloRelatorios()->limpar();
        // Printing raised no message through the test platform.
        QVERIFY(amb.plataforma.mensagens.isEmpty());
    }

    // A list of duplicates prints each instalment's own amount in words; the plain variable
    // (outside the rows) is the current row's.
    void cadaDocumentoComSeuExtenso()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        instalarArquivosPrograma(amb.pasta());
        const int ana = cliente(QStringLiteral("ANA"));
        parcela(ana, 10, QVariant(), QDate(2026, 5, 1));
        // 1234.56 checks thousands, tens and cents in the spelled-out amount.
        parcela(ana, 1234.56, QVariant(), QDate(2026, 6, 1));
        TformBanco* h = amb.criarHolders();
        const ConsultaSql c = consultaListaReceber(clausulaReceber({}), ordemReceber(QStringLiteral("REC_CODIGO"), {}), 0);
        h->qReceber->setSql(c.sql, c.parametros);
        QVERIFY(h->qReceber->abrir());
        // The same data goes through both document templates, and each must show both instalments.
        for (const char* modelo : {"relatorios\\modulo\\documentos\\Duplicata.fr3", "relatorios\\modulo\\documentos\\Promissoria.fr3"}) {
            // The template is bound to qReceber, with REC_VR_TOTAL as the field written in words.
            QVERIFY(carregarDocumentoModuloExtenso(QString::fromLatin1(modelo), h->qReceber, QStringLiteral("REC_VR_TOTAL")));
            auto doc = formModuloRelatorios()->preparar();
            QVERIFY(doc);
            // One printed row per instalment: two rows from the two parcela calls.
            QCOMPARE(doc->linhasImpressas(), 2);
            const QString todos = textosDetalhe(*doc).join(QLatin1Char('|'));
            QVERIFY2(todos.contains(QStringLiteral("dez reais")), qPrintable(todos));
            // 1234.56 spelled out: thousand, hundreds, tens and units, then the 56 cents.
            QVERIFY2(todos.contains(QStringLiteral("um mil, duzentos e trinta e quatro reais e cinquenta e seis centavos")),
                qPrintable(todos));
            QVERIFY(todos.contains(QStringLiteral("ANA")));
            // No bracket is left in the detail text, so no field expression was printed
            // unreplaced.
            QVERIFY(!todos.contains(QLatin1Char('[')));
        }
        formModuloRelatorios()->limpar();
        QVERIFY(amb.plataforma.mensagens.isEmpty());
    }

    // The delete locks the row and re-reads it: another till that received meanwhile keeps it;
    // a received instalment goes without touching the cash book.
    void apagarContraOutroCaixa()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        const int ana = cliente(QStringLiteral("ANA"));
        const int p = parcela(ana, 100, QVariant(), hoje());
        {
            // OutroCaixa runs the UPDATE from another till, adding 40 to the received amount after
            // this side has read the row.
            OutroCaixa outro;
            outro.iniciar({QStringLiteral("UPDATE RECEBER SET REC_VR_RECEBIDO = COALESCE(REC_VR_RECEBIDO, 0) + 40 "
                                          "WHERE REC_CODIGO = %1").arg(p)},
                300);
            bool alterada = false;
            QString erro;
            // The second argument is the received amount the caller saw, zero here. The other
            // till's 40 makes the re-read differ, so the delete refuses and sets alterada.
            QVERIFY(!apagarParcelaReceber(p, Dinheiro(), &alterada, &erro));
            QVERIFY2(alterada, qPrintable(erro));
            // The other till's statement did complete.
            QVERIFY(outro.ok);
        }
        // The instalment survived the refused delete.
        QCOMPARE(valorQuery(QStringLiteral("SELECT COUNT(*) FROM RECEBER WHERE REC_CODIGO = ?"), {p}).toInt(), 1);

        // One cash-book row, so the count later shows that deleting a received instalment leaves
        // CAIXA alone.
        QVERIFY(funcaoExecutaQuery(QStringLiteral("INSERT INTO CAIXA (CAIXA_CONTA, CAIXA_DATA, CAIXA_HORA, CAIXA_ENTRADA, "
                                                  "CAIXA_SAIDA, CAIXA_FPAGAMENTO) VALUES ('RECEBIMENTO', CURRENT_DATE, CURRENT_TIME, 40, 0, 'DINHEIRO')")));
        // Starts true so the check below shows the call writes false on success.
        bool alterada = true;
        QString erro;
        // The expected 40 now matches what is stored, so the delete succeeds.
        QVERIFY2(apagarParcelaReceber(p, Dinheiro::deDouble(40), &alterada, &erro), qPrintable(erro));
        QVERIFY(!alterada);
        QCOMPARE(valorQuery(QStringLiteral("SELECT COUNT(*) FROM RECEBER")).toInt(), 0);
        QCOMPARE(valorQuery(QStringLiteral("SELECT COUNT(*) FROM CAIXA")).toInt(), 1);
        // Gone meanwhile: an error, not a success.
        QVERIFY(!apagarParcelaReceber(p, Dinheiro::deDouble(40), &alterada, &erro));
        QVERIFY(!alterada);
    }

    // The window from the keyboard: opens on the pending list, the status boxes, a document
    // search with an apostrophe, Enter on a pending and on a received row, "p/ Selecionado"
    // narrowing, and the delete.
    void janelaPeloTeclado()
    {
        AmbienteTeste amb;
        PlataformaTeste& pl = amb.plataforma;
        QVERIFY(amb.ok());
        instalarArquivosPrograma(amb.pasta());
        // The first employee gets code 1, which logar uses.
        QCOMPARE(amb.inserirFuncionario(QStringLiteral("MESTRE")), 1);
        amb.criarHolders();
        amb.logar(1, QStringLiteral("MESTRE"));
        const int ana = cliente(QStringLiteral("ANA"));
        const int atrasada = parcela(ana, 100, QVariant(), hoje().addDays(-3), QStringLiteral("NF'7"));
        const int recebida = parcela(ana, 50, 50.0, hoje().addDays(-2), QStringLiteral("R1"));
        const int futura = parcela(ana, 70, 10.0, hoje().addDays(9), QStringLiteral("F1"));
        int recebeu = 0, editou = 0;
        // The receive and edit actions are swapped for lambdas that record the code they are
        // given. The scope guard restores the defaults even when a check ends the slot early.
        TformModuloReceber::acoes().receber = [&recebeu](QWidget*, int c) { recebeu = c; return true; };
        TformModuloReceber::acoes().editar = [&editou](QWidget*, int c) { editou = c; return true; };
        const auto limpar = qScopeGuard([] { TformModuloReceber::acoes() = TformModuloReceber::acoesPadrao(); });

        TformModuloReceber janela;
        // Shows and activates the window, so key presses reach its widgets.
        QVERIFY(ativar(&janela));
        // A missing initial-list setting is created, and the pending instalments open.
        bool existe = false;
        // The setting exists only because the window created it on opening.
        lerConfigSeExistir(QStringLiteral("formReceber_SELECT_INICIAL"), &existe);
        QVERIFY(existe);
        QVERIFY(janela.checkAReceber->isChecked());
        QCOMPARE(janela.exibindo->text(), QStringLiteral("Exibindo todas as contas A Receber."));
        // Pending rows: atrasada (nothing received) and futura (10 of 70). recebida is excluded.
        QCOMPARE(janela.lista()->quantidade(), 2);
        QCOMPARE(nomeDoFoco(), QStringLiteral("datainicial"));
        capturarSePedido(&janela, "contas-a-receber");

        // "Recebidas" by the keyboard; then "Todas" disables the other boxes.
        janela.checkRecebidas->setFocus();
        // Space ticks Recebidas and unticks AReceber, so these status boxes exclude each other.
        tecla(Qt::Key_Space);
        QVERIFY(!janela.checkAReceber->isChecked());
        QCOMPARE(janela.lista()->quantidade(), 1);
        QCOMPARE(janela.exibindo->text(), QStringLiteral("Exibindo todas as contas Recebidas."));
        // Enter on a received row edits it.
        janela.ExibeDados->setFocus();
        // Enter on a received row calls the edit action with that row's code.
        tecla(Qt::Key_Return);
        QCOMPARE(editou, recebida);
        janela.checkEmDias->setFocus();
        tecla(Qt::Key_Space);
        // EmDias leaves only futura, due in nine days. atrasada is overdue and recebida is
        // settled.
        QCOMPARE(janela.lista()->quantidade(), 1);
        // F3 on a pending row receives it.
        janela.ExibeDados->setFocus();
        // F3 on a pending row calls the receive action with its code.
        tecla(Qt::Key_F3);
        QCOMPARE(recebeu, futura);
        janela.checkTodas->setFocus();
        tecla(Qt::Key_Space);
        QVERIFY(!janela.checkAtrasadas->isEnabled());
        // Todas shows all three instalments.
        QCOMPARE(janela.lista()->quantidade(), 3);

        // A document search with an apostrophe.
        janela.edDocumento->setFocus();
        digitar(QStringLiteral("NF'7"));
        tecla(Qt::Key_Return);
        QCOMPARE(janela.lista()->quantidade(), 1);
        QCOMPARE(janela.lista()->valor(QStringLiteral("REC_CODIGO")).toInt(), atrasada);
        // The label echoes the typed document, apostrophe included.
        QCOMPARE(janela.exibindo->text(), QStringLiteral("Exibindo todas as contas existentes com o Documento: NF'7."));
        QVERIFY(janela.lbNenhumResultado->isHidden());
        janela.edDocumento->clear();
        digitar(QStringLiteral("NADA"));
        tecla(Qt::Key_Return);
        QVERIFY(janela.lista()->vazio());
        // An empty result shows the no-result label.
        QVERIFY(!janela.lbNenhumResultado->isHidden());

        // "Carnê p/ Selecionado...": the preview shows, the list stays on that instalment.
        janela.exibirTodos();
        QCOMPARE(janela.lista()->quantidade(), 3);
        QVERIFY(janela.lista()->localizar(QStringLiteral("REC_CODIGO"), futura));
        // With the store's Pix set up, the coupon carries its QR (dark modules drawn on the page).
        QVERIFY(gravarConfigPix(ConfigPix{TipoChavePix::CPF, QStringLiteral("12345678909"), QStringLiteral("LOJA"),
                                    QStringLiteral("RIO")}, nullptr));
        bool previa = false;
        int modulos = 0;
        // Hooks the next preview window. It counts the black fill commands on page one as QR
        // modules, then rejects the preview to close it.
        quandoAbrir<TformVisualizarRelatorio>([&previa, &modulos](TformVisualizarRelatorio* v) {
            previa = true;
            for (const ComandoPagina& c : v->documento()->comandosPagina(0))
                modulos += c.tipo == ComandoPagina::Fundo && c.cor == QColor(Qt::black);
            v->reject();
        });
        janela.documentoSelecionado(TformModuloReceber::Documento::Carne);
        QVERIFY(previa);
        QVERIFY2(modulos > 100, qPrintable(QString::number(modulos)));
        // After printing, the list is narrowed to the selected instalment.
        QCOMPARE(janela.lista()->quantidade(), 1);
        QCOMPARE(janela.lista()->valor(QStringLiteral("REC_CODIGO")).toInt(), futura);
        // The shared query is back as it was.
        QCOMPARE(amb.holder()->qReceber->sql(), QStringLiteral("SELECT * FROM RECEBER ORDER BY REC_DT_EMISSAO DESC"));

        // "Apagar": asked, deleted, told; the list follows.
        pl.respostas << true;
        janela.btnApagar->click();
        QVERIFY2(pl.contem(QStringLiteral("Conta excluída com sucesso!")), qPrintable(pl.textos().join(QLatin1Char('|'))));
        QCOMPARE(valorQuery(QStringLiteral("SELECT COUNT(*) FROM RECEBER WHERE REC_CODIGO = ?"), {futura}).toInt(), 0);
        // futura was the only row listed, so its deletion empties the list.
        QVERIFY(janela.lista()->vazio());
        pl.limpar();
        janela.btnApagar->click();
        // Delete on an empty list shows only the no-result message and asks nothing.
        QCOMPARE(pl.textos(), QStringList{QStringLiteral("Nenhum resultado foi encontrado. Reveja os critérios da sua busca!")});

        // The real receiving window is behind Enter: with the register closed it refuses.
        TformModuloReceber::acoes() = TformModuloReceber::acoesPadrao();
        pl.limpar();
        janela.exibirTodos();
        QVERIFY(janela.lista()->localizar(QStringLiteral("REC_CODIGO"), atrasada));
        QVERIFY(ativar(&janela)); // the preview took the activation with it
        janela.ExibeDados->setFocus();
        tecla(Qt::Key_Return);
        // Only the closed-register message appears, and nothing else.
        QCOMPARE(pl.textos(), QStringList{textoCaixaFechado()});
        janela.reject();
    }

    // The client search: cancelled, the list stays; picked, the client's instalments under the
    // ticked status, the name in the box and the label.
    void pesquisaPorCliente()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        amb.inserirFuncionario(QStringLiteral("MESTRE"));
        TformBanco* h = amb.criarHolders();
        amb.logar(1, QStringLiteral("MESTRE"));
        const int ana = cliente(QStringLiteral("ANA D'ÁVILA"));
        const int bia = cliente(QStringLiteral("BIA"));
        const int daAna = parcela(ana, 10, QVariant(), hoje());
        parcela(ana, 10, 10.0, hoje());
        parcela(bia, 20, QVariant(), hoje());
        bool escolher = false;
        // Replaces the client chooser. Returning false acts as a cancel; when escolher is true, it
        // loads Ana into qClientes as the chosen client.
        ganchos().escolherCliente = [&](QWidget*) {
            if (!escolher)
                return false;
            h->qClientes->setSql(QStringLiteral("SELECT * FROM CLIENTES WHERE CLI_CODIGO = ?"), {ana});
            return h->qClientes->abrir();
        };
        TformModuloReceber janela;
        QVERIFY(ativar(&janela));
        // The window opens on pending rows: Ana's unpaid one and Bia's.
        QCOMPARE(janela.lista()->quantidade(), 2);
        janela.edCliente->setFocus();
        tecla(Qt::Key_Return);
        // A cancelled search leaves the list and the placeholder text as they were.
        QCOMPARE(janela.lista()->quantidade(), 2);
        QCOMPARE(janela.edCliente->text(), QStringLiteral("CLIQUE AQUI PARA ALTERAR O CLIENTE..."));
        escolher = true;
        tecla(Qt::Key_Return);
        // The AReceber box is still ticked, so Ana's received instalment stays out.
        QCOMPARE(janela.lista()->quantidade(), 1);
        QCOMPARE(janela.lista()->valor(QStringLiteral("REC_CODIGO")).toInt(), daAna);
        QCOMPARE(janela.edCliente->text(), QStringLiteral("ANA D'ÁVILA"));
        QCOMPARE(janela.exibindo->text(), QStringLiteral("Exibindo todas as contas A Receber para o cliente: ANA D'ÁVILA."));
        janela.reject();
    }

    // F2 and "Adicionar" ask for the permission first; "Apagar" too.
    void permissoes()
    {
        AmbienteTeste amb;
        PlataformaTeste& pl = amb.plataforma;
        QVERIFY(amb.ok());
        amb.inserirFuncionario(QStringLiteral("MESTRE"));
        // A second employee, logged in below, for whom both actions are refused.
        const int balconista = amb.inserirFuncionario(QStringLiteral("BALCAO"));
        amb.criarHolders();
        amb.logar(balconista, QStringLiteral("BALCAO"));
        parcela(cliente(QStringLiteral("ANA")), 10, QVariant(), hoje());
        bool adicionou = false;
        TformModuloReceber::acoes().adicionarUm = [&adicionou](QWidget*) { return adicionou = true; };
        const auto limpar = qScopeGuard([] { TformModuloReceber::acoes() = TformModuloReceber::acoesPadrao(); });
        TformModuloReceber janela;
        QVERIFY(ativar(&janela));
        // F2 is the add action. The lambda records whether it ran.
        tecla(Qt::Key_F2);
        janela.btnApagar->click();
        // One refusal for F2 and one for Apagar, with identical text.
        QCOMPARE(pl.textos(), QStringList(2, QStringLiteral("Você não tem permissão para executar esta ação.")));
        QVERIFY(!adicionou);
        // The refused delete left the instalment in place.
        QCOMPARE(valorQuery(QStringLiteral("SELECT COUNT(*) FROM RECEBER")).toInt(), 1);
        janela.reject();
    }
};

// Creates the application and runs the slots in declaration order. The .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TstReceberLista)
#include "tst_receberLista.moc"
