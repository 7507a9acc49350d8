// The report engine against a real embedded database: what a list prints (rows, order, group
// totals), single-record documents, the variable, the exports read back, paging, the holders'
// error reports and the preview window.
#include "base/PastaPrograma.h"
#include "base/Programa.h"
#include "base/Dinheiro.h"
#include "base/funcaoMoeda.h"
#include "db/Conexao.h"
#include "db/Dataset.h"
#include "db/TformBanco.h"
#include "db/TformBancoExclusivo.h"
#include "db/funcaoQuery.h"
#include "documents/gui/AbrirRelatorios.h"
#include "documents/gui/TformRelatorios.h"
#include "documents/gui/TformVisualizarRelatorio.h"
#include "documents/relatorio/DocumentoRelatorio.h"
#include "documents/relatorio/ExportarRelatorio.h"
#include "documents/relatorio/FonteMemoria.h"
#include "documents/relatorio/LeitorModelo.h"
#include "finance/ReceberLista.h"
#include "store/EtiquetasFilmes.h"
#include "registries/Clientes.h"
#include "support/AmbienteTeste.h"
#include "support/PlataformaTeste.h"

#include <QApplication>
#include <QDate>
#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlError>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QSqlQuery>
#include <QTest>
#include <QTextStream>
#include <map>

namespace {
// Fills PRECOS with two prices and FILMES with n films. Film i gets FILME_QTD 1 + i % 3, DVD when
// i is odd and VHS when even, DRAMA when i is a multiple of 4 and AÇÃO otherwise, and FILME_PRECO
// 2 when odd, 1 when even. Film 1 thus has price 2, which the export test expects to print as
// CATÁLOGO at R$ 3,50.
void inserirFilmes(int n)
{
    QSqlQuery q(banco());
    // Two prices for the films' FILME_PRECO values to refer to; LANÇAMENTO goes in before
    // CATÁLOGO.
    q.exec(QStringLiteral("INSERT INTO PRECOS (PRE_NOME, PRE_VALOR) VALUES ('LANÇAMENTO', 7.5)"));
    q.exec(QStringLiteral("INSERT INTO PRECOS (PRE_NOME, PRE_VALOR) VALUES ('CATÁLOGO', 3.5)"));
    // All n inserts run in one transaction. A failing QVERIFY returns from this helper only, but
    // the failure is still recorded against the running test.
    QVERIFY(banco().transaction());
    // Prepared once and bound again for every film; the eight placeholders take the values added
    // below, in column order.
    q.prepare(QStringLiteral("INSERT INTO FILMES (FILME_CODIGO, FILME_QTD, FILME_TIPO, FILME_GENERO, FILME_DUB_LEG, "
                             "FILME_TITULO, FILME_PRECO, FILME_ANO) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    for (int i = 1; i <= n; ++i) {
        q.addBindValue(i);
        q.addBindValue(1 + i % 3);
        q.addBindValue(i % 2 ? QStringLiteral("DVD") : QStringLiteral("VHS"));
        q.addBindValue(i % 4 ? QStringLiteral("AÇÃO") : QStringLiteral("DRAMA"));
        q.addBindValue(QStringLiteral("DUB/LEG"));
        // The number is padded to four digits with zeros: 7 gives "Coração Valente 0007" and 120
        // gives "Coração Valente 0120". The tests search for titles in exactly this form.
        q.addBindValue(QStringLiteral("Coração Valente %1").arg(i, 4, 10, QLatin1Char('0')));
        q.addBindValue(1 + i % 2);
        q.addBindValue(QStringLiteral("1995"));
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    }
    QVERIFY(banco().commit());
}

// Inserts one cash entry for the given account and payment form, always dated 4 March 2026 at
// 10:30, with CAIXA_SAIDA fixed at 0.
void inserirCaixa(const QString& conta, const QString& forma, double entrada, double custo)
{
    QSqlQuery q(banco());
    q.prepare(QStringLiteral("INSERT INTO CAIXA (CAIXA_CONTA, CAIXA_DATA, CAIXA_HORA, CAIXA_ENTRADA, CAIXA_VCUSTO, "
                             "CAIXA_SAIDA, CAIXA_FPAGAMENTO) VALUES (?, ?, ?, ?, ?, 0, ?)"));
    q.addBindValue(conta);
    q.addBindValue(QDate(2026, 3, 4));
    q.addBindValue(QTime(10, 30));
    q.addBindValue(entrada);
    q.addBindValue(custo);
    q.addBindValue(forma);
    QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
}

// Every text the report draws, page by page, with the band it belongs to.
QStringList textos(const DocumentoRelatorio& d, TipoBanda banda)
{
    // Pages are walked in order and each page's commands in their own order, so the list keeps the
    // drawing order. Non-text commands and other bands are skipped.
    QStringList t;
    for (int p = 0; p < d.paginas(); ++p)
        for (const ComandoPagina& c : d.comandosPagina(p))
            if (c.tipo == ComandoPagina::Texto && c.banda == banda)
                t << c.texto;
    return t;
}

// Column titles the page cuts short: wider (in the title's font, as printed) than their column.
QStringList titulosCortados(const DocumentoRelatorio& d)
{
    // An 8×8 image set to 600 dots per inch (600 / 0.0254 dots per meter) is only the paint device
    // the font metrics measure against, so widths come out at print resolution and not screen
    // resolution.
    QImage folha(8, 8, QImage::Format_RGB32);
    folha.setDotsPerMeterX(qRound(600 / 0.0254));
    folha.setDotsPerMeterY(qRound(600 / 0.0254));
    QStringList cortados;
    // Only page 0 is checked; the other tests show the column titles repeat on every page. Empty
    // titles are ignored.
    for (const ComandoPagina& c : d.comandosPagina(0)) {
        if (c.tipo != ComandoPagina::Texto || c.banda != TipoBanda::CabecalhoColunas || c.texto.isEmpty())
            continue;
        // The font is rebuilt from the command's own style (family, size, bold, italic), so each
        // title is measured as it is drawn.
        QFont f(c.estilo->familia);
        f.setPointSizeF(c.estilo->tamanho);
        f.setBold(c.estilo->negrito);
        f.setItalic(c.estilo->italico);
        f.setKerning(false);
        // The advance is in device pixels and becomes millimetres through 25.4 / dpi. For example,
        // 600 px at 600 dpi is 25.4 mm.
        const double mm = QFontMetricsF(f, &folha).horizontalAdvance(c.texto) * 25.4 / folha.logicalDpiX();
        // The usable width is the cell minus its indent on both sides. A 20 mm column with a 1 mm
        // indent leaves 18 mm, so a 19 mm title counts as cut.
        if (mm > c.r.width() - 2 * c.estilo->recuo)
            cortados << c.texto;
    }
    return cortados;
}

// Returns the whole file decoded as UTF-8, or an empty string when it cannot be opened. A leading
// byte order mark survives as U+FEFF, which callers remove before comparing.
QString lerTexto(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

// One member of a zip file (xlsx, odt), through unzip; empty when it is not there.
QString membroZip(const QString& arquivo, const QString& membro)
{
    // "unzip -p" writes the named member to standard output. The call waits at most 30 seconds,
    // and a timeout or any non-zero exit (for example, a member that is not in the archive) gives
    // an empty string.
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), arquivo, membro});
    if (!unzip.waitForFinished(30000) || unzip.exitCode() != 0)
        return QString();
    return QString::fromUtf8(unzip.readAllStandardOutput());
}

// Creates any missing parent folders, then truncates and writes. Tests use it both to place
// templates under the program folder and to leave an old file that an export must replace.
void gravar(const QString& arquivo, const QByteArray& conteudo)
{
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    QFile f(arquivo);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(conteudo);
}
} // namespace

// Qt Test runs each private slot as one test, and a slot named X_data supplies the rows for slot
// X. Every test builds its own AmbienteTeste, while the report holders come from global accessors;
// this is why each test calls limpar before loading a template.
class TstRelatorios : public QObject {
    Q_OBJECT
private slots:
    // Six clients are inserted, three of them named SOUZA. The shared client query is filtered and
    // re-sorted by name in descending order, and the row at index 1 is made current. The list
    // template must print just those three rows in that order and leave the query's SQL, current
    // row and sort field as they were.
    void listaFiltradaImprimeAsLinhasDoFiltroNaOrdemDaJanela()
    {
        AmbienteTeste amb;
        PlataformaTeste& p = amb.plataforma;
        QVERIFY2(amb.ok(), qPrintable(amb.erro()));
        instalarArquivosPrograma(amb.pasta());
        // ÉRICA SOUZA is the fifth client inserted, which is why the detail below expects the code
        // 00005.
        for (const char* nome : {"ANA SOUZA", "BRUNO LIMA", "CARLA SOUZA", "DANIEL ROCHA", "ÉRICA SOUZA", "FÁBIO MELO"})
            QVERIFY(funcaoExecutaQueryOk(QString::fromUtf8(nome)));
        TformBanco* h = amb.criarHolders();
        // A search window filtered and then reordered the shared query on the client side.
        h->qClientes->setSql(QStringLiteral("SELECT * FROM CLIENTES WHERE CLI_NOME LIKE ? ORDER BY CLI_CODIGO"),
            {QStringLiteral("%SOUZA%")});
        // With the ? bound to %SOUZA%, the query keeps ANA, CARLA and ÉRICA SOUZA, ordered by
        // code.
        QVERIFY(h->qClientes->abrir());
        // The second argument false produces, per the expected list below, reverse name order:
        // ÉRICA, CARLA, ANA. The sort is done on the rows already fetched, not in the SQL.
        h->qClientes->ordenar(QStringLiteral("CLI_NOME"), false);
        h->qClientes->irPara(1);
        // Saved so the checks at the end can show that printing did not rewrite the query.
        const QString sql = h->qClientes->sql();

        TformModuloRelatorios* r = formModuloRelatorios();
        r->limpar();
        // Written with backslashes, as template paths may be; other tests load with forward
        // slashes, and both forms are accepted.
        QVERIFY(r->carregar(QStringLiteral("relatorios\\modulo\\ClientesLista.fr3")));
        auto doc = r->preparar();
        QVERIFY(doc);
        QCOMPARE(doc->linhasImpressas(), 3);
        QStringList nomes;
        for (int i = 0; i < doc->linhasImpressas(); ++i)
            nomes << doc->textosDetalhe(i).at(1);
        QCOMPARE(nomes, QStringList({QStringLiteral("ÉRICA SOUZA"), QStringLiteral("CARLA SOUZA"), QStringLiteral("ANA SOUZA")}));
        // The drawn page shows the same rows, codes zero-padded, and the count in the summary.
        const QStringList detalhe = textos(*doc, TipoBanda::Detalhe);
        QVERIFY(detalhe.indexOf(QStringLiteral("ÉRICA SOUZA")) < detalhe.indexOf(QStringLiteral("ANA SOUZA")));
        // The code is padded to five digits on the page: client 5 prints as 00005.
        QVERIFY(detalhe.contains(QStringLiteral("00005")));
        QVERIFY(!detalhe.contains(QStringLiteral("BRUNO LIMA")));
        // The summary band counts only the filtered rows, so it reads 3 and not 6.
        QVERIFY(textos(*doc, TipoBanda::Resumo).contains(QStringLiteral("Total de clientes: 3")));
        // The shared dataset is left exactly as the window had it.
        QCOMPARE(h->qClientes->sql(), sql);
        // Row 1 is still current, the same index set before printing.
        QCOMPARE(h->qClientes->linhaAtual(), 1);
        QCOMPARE(h->qClientes->campoOrdem(), QStringLiteral("CLI_NOME"));
        // A successful print shows no message through the platform.
        QVERIFY(p.mensagens.isEmpty());
    }

    // Puts 140 cash entries under four accounts and three payment forms, then prints two grouped
    // templates. Each group footer must state its row count and the sum of its entries, each group
    // must appear once even though the groups cross pages, and the summary must show the grand
    // total.
    void totaisDeGrupoSomamAsLinhasDoGrupo()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        instalarArquivosPrograma(amb.pasta());
        const QStringList contas = {QStringLiteral("ALUGUEL"), QStringLiteral("LOCAÇÃO"), QStringLiteral("VENDA"),
            QStringLiteral("MULTA")};
        const QStringList formas = {QStringLiteral("DINHEIRO"), QStringLiteral("CARTÃO"), QStringLiteral("CHEQUE")};
        // Expected totals are kept in centavos as qint64, so adding 140 values cannot drift the
        // way a running double sum could.
        std::map<QString, qint64> esperadoConta, esperadoForma;
        qint64 geral = 0;
        for (int i = 0; i < 140; ++i) {
            // For example, i = 5 gives 185 % 1000 = 185, so 18.5, plus 0.05 × (5 % 3) = 0.10,
            // giving 18.60 under ALUGUEL? No: i % 4 = 1 puts it under LOCAÇÃO, and i % 3 = 2 puts
            // it under CHEQUE.
            const double v = (i * 37 % 1000) / 10.0 + 0.05 * (i % 3);
            // Accounts cycle every 4 rows and forms every 3, so accounts get 35 rows each and
            // forms get 47, 47 and 46.
            inserirCaixa(contas[i % 4], formas[i % 3], v, 1.1);
            esperadoConta[contas[i % 4]] += paraCentavos(v);
            esperadoForma[formas[i % 3]] += paraCentavos(v);
            geral += paraCentavos(v);
        }
        TformBanco* h = amb.criarHolders();
        QVERIFY(h->qCaixa->abrir()); // by code, newest first: the groups are not contiguous
        // Each case pairs a template with the map of totals its group footers must show.
        const struct {
            const char* modelo;
            std::map<QString, qint64>* esperado;
        } casos[] = {{"relatorios/modulo/CaixaConta.fr3", &esperadoConta}, {"relatorios/modulo/CaixaForma.fr3", &esperadoForma}};
        for (const auto& caso : casos) {
            TformModuloRelatorios* r = formModuloRelatorios();
            r->limpar();
            QVERIFY(r->carregar(QString::fromLatin1(caso.modelo)));
            auto doc = r->preparar();
            QVERIFY(doc);
            // More than two pages ensures at least one group is split by a page break.
            QVERIFY2(doc->paginas() > 2, "the groups should cross pages");
            // Each group footer: its title, then the credit total under the credit column.
            std::map<QString, qint64> achado;
            int contados = 0;
            for (int pg = 0; pg < doc->paginas(); ++pg) {
                // Footer texts are gathered per report item, so each footer's texts stay together.
                // The first text is read as the footer title and the second as the credit total.
                QMap<int, QStringList> porItem;
                for (const ComandoPagina& c : doc->comandosPagina(pg))
                    if (c.tipo == ComandoPagina::Texto && c.banda == TipoBanda::RodapeGrupo)
                        porItem[c.item] << c.texto;
                for (const QStringList& t : porItem) {
                    // A title shaped like "Total de VENDA (35 ..." gives the name VENDA: the text
                    // after "Total de " and before " (".
                    const QString nome = t[0].section(QStringLiteral("Total de "), 1).section(QStringLiteral(" ("), 0, 0);
                    // The number right after "(" is the footer's row count; all the counts
                    // together must reach 140.
                    contados += t[0].section(QLatin1Char('('), 1).section(QLatin1Char(' '), 0, 0).toInt();
                    // If a group's footer were printed on two pages, the same name would come up
                    // again here.
                    QVERIFY2(!achado.count(nome), qPrintable(QStringLiteral("group printed twice: ") + nome));
                    // Thousands dots are removed before the text is read as a number, e.g.
                    // "1.234,50" becomes "1234,50". The result is then converted to centavos like
                    // the expected values.
                    achado[nome] = paraCentavos(funcaoMoedaParaNumero(QString(t[1]).remove(QLatin1Char('.'))));
                }
            }
            QCOMPARE(achado, *caso.esperado);
            QCOMPARE(contados, 140);
            const QStringList resumo = textos(*doc, TipoBanda::Resumo);
            // The grand total must appear in the summary with thousands separators. On failure,
            // the summary texts are printed joined by "|".
            QVERIFY2(resumo.contains(formatarMoedaMilhar(geral / 100.0)), qPrintable(resumo.join(QLatin1Char('|'))));
        }
        // Printing in group order did not reorder the shared dataset.
        QCOMPARE(h->qCaixa->valor(0, QStringLiteral("CAIXA_CODIGO")).toInt(), 140);
    }

    // Prints the Duplicata document for the current receivable, which is the second one (code 2,
    // 1234.56), with the amount-in-words variable set. A single page must hold exactly the four
    // texts of that record.
    void documentoDeRegistroAtualRecebeAVariavel()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        TformModuloRelatorios* r = prepararDuplicata(amb);
        QVERIFY(r);
        // The value is given as a quoted literal; the quotes do not appear in the printed text.
        r->definirVariavel(QStringLiteral("valorporextenso"),
            QStringLiteral("'um mil, duzentos e trinta e quatro reais e cinquenta e seis centavos'"));
        auto doc = r->preparar();
        QVERIFY(doc);
        // The detail band asks for registros="atual", so only the current record prints and the
        // document has one page.
        QCOMPARE(doc->paginas(), 1);
        // Expected, in order: the code padded to five digits, the value as currency, the client
        // name with the due date in dd/mm/yyyy, and the variable text. The long text fits because
        // its box has quebrar="sim".
        QCOMPARE(textos(*doc, TipoBanda::Detalhe),
            QStringList({QStringLiteral("Nº 00002"), QStringLiteral("R$ 1.234,56"),
                QStringLiteral("Sacado: MARIA D'ÁVILA - vence 10/02/2026"),
                QStringLiteral("Valor por extenso: um mil, duzentos e trinta e quatro reais e cinquenta e seis centavos")}));
    }

    // Quotes doubled inside the quoted value come out single; an unquoted value is kept as is.
    void variavelEntreAspasOuSemElas()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        TformModuloRelatorios* r = prepararDuplicata(amb);
        QVERIFY(r);
        // "'d''água'" prints as d'água: the outer quotes are removed and the doubled quote becomes
        // one.
        r->definirVariavel(QStringLiteral("valorporextenso"), QStringLiteral("'d''água'"));
        QVERIFY(textos(*r->preparar(), TipoBanda::Detalhe).contains(QStringLiteral("Valor por extenso: d'água")));
        // The name is given in upper case and still replaces the value set under the lower-case
        // name. The second value has no quotes and is printed unchanged.
        r->definirVariavel(QStringLiteral("VALORPOREXTENSO"), QStringLiteral("dez reais"));
        QVERIFY(textos(*r->preparar(), TipoBanda::Detalhe).contains(QStringLiteral("Valor por extenso: dez reais")));
    }

    // A dataset registered with adicionarDataset stays available only until limpar. After limpar,
    // the same template loads but fails to prepare, and exactly one message is shown.
    void datasetDaJanelaValeAteOHolderSerLimpo()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        QVERIFY(prepararDuplicata(amb));
        TformModuloRelatorios* r = formModuloRelatorios();
        // A minimal template whose title prints one field of the registered dataset.
        gravar(amb.pasta() + QStringLiteral("/relatorios/modulo/Proprio.fr3"),
            "<relatorio><titulo><texto>[fastClientesReceber.CLI_NOME]</texto></titulo></relatorio>");
        r->limpar();
        // The holder's client query, already opened by prepararDuplicata with its single client,
        // is registered under the name the template uses.
        r->adicionarDataset(QStringLiteral("fastClientesReceber"), amb.holder()->qClientes);
        QVERIFY(r->nomesDatasets().contains(QStringLiteral("fastClientesReceber")));
        QVERIFY(r->carregar(QStringLiteral("relatorios/modulo/Proprio.fr3")));
        // The title shows the only client's name, read through the registered dataset.
        QCOMPARE(textos(*r->preparar(), TipoBanda::Titulo), QStringList{QStringLiteral("MARIA D'ÁVILA")});
        r->limpar();
        QVERIFY(r->carregar(QStringLiteral("relatorios/modulo/Proprio.fr3")));
        // Loading still succeeds; the missing dataset is found only when the document is prepared,
        // which returns null.
        QVERIFY(!r->preparar());
        // That failure produces one message through the platform.
        QCOMPARE(amb.plataforma.mensagens.size(), 1);
    }

    // No current row: the document has its page but no record.
    void documentoSemRegistroAtualFicaSemDados()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        TformModuloRelatorios* r = prepararDuplicata(amb);
        QVERIFY(r);
        // Codes are not negative here, so this query has no rows and no current record.
        amb.holder()->qReceber->setSql(QStringLiteral("SELECT * FROM RECEBER WHERE REC_CODIGO < 0"));
        QVERIFY(amb.holder()->qReceber->abrir());
        auto vazio = r->preparar();
        QVERIFY(vazio);
        // The page is still produced, but the detail band draws nothing.
        QCOMPARE(vazio->paginas(), 1);
        QVERIFY(textos(*vazio, TipoBanda::Detalhe).isEmpty());
    }

    void modelosAusentesOuComErroSaoAvisados_data()
    {
        // Columns: the template's content (empty means no file is written), whether carregar
        // should succeed, and a piece of text the single error message must contain.
        QTest::addColumn<QByteArray>("conteudo");
        QTest::addColumn<bool>("carrega");
        QTest::addColumn<QString>("trecho");
        // Missing file: the message names the path exactly as it was given, backslashes included.
        QTest::newRow("ausente") << QByteArray() << false << QStringLiteral("relatorios\\modulo\\Quebrado.fr3");
        // XML that stops before its tags close; the message mentions a line.
        QTest::newRow("xml quebrado") << QByteArray("<relatorio><detalhe dataset=\"Caixa\">") << false
                                      << QStringLiteral("linha");
        // A SOMA call whose parenthesis is never closed.
        QTest::newRow("expressao") << QByteArray("<relatorio><titulo><texto>[SOMA(Caixa.CAIXA_ENTRADA]</texto></titulo></relatorio>")
                                   << false << QStringLiteral("SOMA");
        // "dinheiro" used as a format name; the message names it.
        QTest::newRow("formato") << QByteArray("<relatorio><titulo><texto>[Caixa.CAIXA_ENTRADA|dinheiro]</texto></titulo></relatorio>")
                                 << false << QStringLiteral("dinheiro");
        // The field name is not in the Caixa query. Loading succeeds, and the error comes from
        // mostrar.
        QTest::newRow("campo inexistente")
            << QByteArray("<relatorio><detalhe dataset=\"Caixa\"><coluna l=\"20\">[Caixa.CAIXA_NADA]</coluna></detalhe></relatorio>")
            << true << QStringLiteral("Caixa.CAIXA_NADA");
        // Filmes belongs to the exclusive holder, which this test never creates. The template
        // loads, and the message names the dataset in quotes.
        QTest::newRow("dataset de outro holder")
            << QByteArray("<relatorio><detalhe dataset=\"Filmes\"><coluna l=\"20\">[Filmes.FILME_TITULO]</coluna></detalhe></relatorio>")
            << true << QStringLiteral("\"Filmes\"");
    }

    // Each case must end with exactly one error message, with the error icon and the program's
    // caption, whether it was raised by carregar or by mostrar.
    void modelosAusentesOuComErroSaoAvisados()
    {
        QFETCH(QByteArray, conteudo);
        QFETCH(bool, carrega);
        QFETCH(QString, trecho);
        AmbienteTeste amb;
        PlataformaTeste& p = amb.plataforma;
        QVERIFY(amb.ok());
        // The holders are created and Caixa is opened, so that references to Caixa resolve and
        // only the planted fault remains.
        amb.criarHolders();
        QVERIFY(amb.holder()->qCaixa->abrir());
        // For the "ausente" row, nothing is written, so the file does not exist.
        if (!conteudo.isEmpty())
            gravar(amb.pasta() + QStringLiteral("/relatorios/modulo/Quebrado.fr3"), conteudo);
        TformModuloRelatorios* r = formModuloRelatorios();
        r->limpar();
        QCOMPARE(r->carregar(QStringLiteral("relatorios\\modulo\\Quebrado.fr3")), carrega);
        r->mostrar(); // never opens a preview for a broken report
        // When carregar already failed, mostrar must not add a second message.
        QCOMPARE(p.mensagens.size(), 1);
        QCOMPARE(p.mensagens[0].icone, Icone::Erro);
        QCOMPARE(p.mensagens[0].legenda, programa().legendaMensagem());
        QVERIFY2(p.mensagens[0].texto.contains(trecho), qPrintable(p.mensagens[0].texto));
    }

    // Prints the film list over 120 films and a company record, then exports to PDF, CSV, HTML,
    // text, ODT and PNG, prints to a PDF printer, and cancels one export. Each output is read back
    // through its own tool or format.
    void exportacoesProduzemArquivosLegiveis()
    {
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        instalarArquivosPrograma(amb.pasta());
        inserirFilmes(120);
        // The company row supplies the nickname "Vídeo Estrela" that the PDF check looks for.
        funcaoExecutaQuery(QStringLiteral("INSERT INTO EMPRESA (EMP_NOME, EMP_APELIDO, EMP_DOC_FIN, EMP_TELEFONE, EMP_LOGADOURO, "
                                          "EMP_NUMERO, EMP_BAIRRO, EMP_CEP, EMP_CIDADE, EMP_ESTADO, EMP_PAIS) VALUES ('LOCADORA "
                                          "ESTRELA LTDA', 'Vídeo Estrela', '12.345.678/0001-90', '(11) 3333-4444', 'Rua das Flores', "
                                          "'100', 'Centro', '01000-000', 'São Paulo', 'SP', 'Brasil')"));
        amb.criarHolders();
        TformBancoExclusivo* e = amb.exclusivo();
        // Ordered by code, so the CSV lines run from film 0001 to film 0120.
        e->qFilmes->setSql(QStringLiteral("SELECT * FROM FILMES ORDER BY FILME_CODIGO"));
        QVERIFY(e->qFilmes->abrir());
        TformRelatorios* r = formRelatorios();
        r->limpar();
        QVERIFY(r->carregar(QStringLiteral("relatorios\\FilmesLista.fr3")));
        auto doc = r->preparar();
        QVERIFY(doc);
        QVERIFY(doc->paginas() >= 3);
        // The page count as text, used for "Página 1 de n" and the pdfinfo check.
        const QString n = QString::number(doc->paginas());
        // VV_RELATORIO_PNG=<folder> keeps the exported files there, to look at them.
        const QString copia = qEnvironmentVariable("VV_RELATORIO_PNG");
        const QString base = (copia.isEmpty() ? amb.pasta() : copia) + QStringLiteral("/saida");

        // PDF: the text comes back through pdftotext, with the title as metadata.
        QFile::remove(base + QStringLiteral(".pdf"));
        // An older file already sits at the target path; the export must replace it and still
        // report ok.
        gravar(base + QStringLiteral(".pdf"), "velho"); // overwritten without asking
        QVERIFY(exportarPdf(*doc, base + QStringLiteral(".pdf")).ok);
        QProcess pdf;
        // "-layout" keeps the columns on one line, and "-" sends the text to standard output.
        pdf.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), base + QStringLiteral(".pdf"), QStringLiteral("-")});
        QVERIFY(pdf.waitForFinished(30000));
        const QString textoPdf = QString::fromUtf8(pdf.readAllStandardOutput());
        // Includes the first and last films, the page footer with the total page count, the
        // summary count, both price names, and a price formatted as currency.
        for (const QString& t : {QStringLiteral("Lista de Filmes"), QStringLiteral("Vídeo Estrela"), QStringLiteral("Coração Valente 0001"),
                 QStringLiteral("Coração Valente 0120"), QStringLiteral("Página 1 de ") + n, QStringLiteral("Total de filmes: 120"),
                 QStringLiteral("CATÁLOGO"), QStringLiteral("LANÇAMENTO"), QStringLiteral("R$ 7,50")})
            QVERIFY2(textoPdf.contains(t), qPrintable(t));
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {base + QStringLiteral(".pdf")});
        QVERIFY(info.waitForFinished(30000));
        const QString textoInfo = QString::fromUtf8(info.readAllStandardOutput());
        QVERIFY2(textoInfo.contains(QStringLiteral("Lista de Filmes")), qPrintable(textoInfo));
        // "\b" stops a count such as 3 from matching "Pages: 30".
        QVERIFY(textoInfo.contains(QRegularExpression(QStringLiteral("Pages:\\s+") + n + QStringLiteral("\\b"))));
        // The creator metadata must contain the text criadorDocumentos() returns.
        QVERIFY(textoInfo.contains(criadorDocumentos()));

        // CSV: ";" between the columns, one line per film, in the dataset's order.
        QVERIFY(exportarCsv(*doc, base + QStringLiteral(".csv")).ok);
        // The byte order mark is removed and the text split on CRLF, with empty pieces dropped: 1
        // header line plus 120 film lines gives 121.
        QStringList linhas = lerTexto(base + QStringLiteral(".csv")).remove(QChar(0xFEFF)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(linhas.size(), 121);
        // The header line carries the column titles; the second one is the film title.
        QCOMPARE(linhas[0].split(QLatin1Char(';')).at(1), QStringLiteral("Título do Filme"));
        const QStringList primeira = linhas[1].split(QLatin1Char(';'));
        // Nine columns. The code is padded to four digits ("0001"), and the price column shows the
        // price's name and value, not its number.
        QCOMPARE(primeira.size(), 9);
        QCOMPARE(primeira[0], QStringLiteral("0001"));
        QCOMPARE(primeira[1], QStringLiteral("Coração Valente 0001"));
        QCOMPARE(primeira[6], QStringLiteral("CATÁLOGO"));
        QCOMPARE(primeira[7], QStringLiteral("R$ 3,50")); // the rental value of its price
        QCOMPARE(linhas[120].split(QLatin1Char(';')).at(1), QStringLiteral("Coração Valente 0120"));

        // HTML and plain text carry the rows.
        QVERIFY(exportarHtml(*doc, base + QStringLiteral(".html")).ok);
        const QString textoHtml = lerTexto(base + QStringLiteral(".html"));
        QVERIFY(textoHtml.contains(QStringLiteral("<title>Lista de Filmes</title>")));
        QVERIFY(textoHtml.contains(QStringLiteral("Coração Valente 0077")));
        // Each page becomes one element with class "pg", so the count equals the page count.
        QCOMPARE(textoHtml.count(QStringLiteral("class=\"pg\"")), doc->paginas());
        QVERIFY(exportarTexto(*doc, base + QStringLiteral(".txt")).ok);
        const QString textoTxt = lerTexto(base + QStringLiteral(".txt"));
        // The plain-text export lines columns up with runs of spaces.
        QVERIFY(textoTxt.contains(QRegularExpression(QStringLiteral("0077 +Coração Valente 0077 +AÇÃO"))));
        // Pages are separated by form feeds, so there is one fewer form feed than there are pages.
        QCOMPARE(textoTxt.count(QLatin1Char('\f')), doc->paginas() - 1);

        // ODT: a zip with the OpenDocument mimetype and a content.xml (holding the rows, when unzip is there).
        QVERIFY(exportarOdt(*doc, base + QStringLiteral(".odt")).ok);
        QFile odt(base + QStringLiteral(".odt"));
        QVERIFY(odt.open(QIODevice::ReadOnly));
        const QByteArray zip = odt.readAll();
        // Every zip starts with the local-file header "PK\x03\x04". The mimetype and the
        // content.xml name are then searched for in the raw bytes.
        QVERIFY(zip.startsWith("PK\x03\x04"));
        QVERIFY(zip.contains("application/vnd.oasis.opendocument.text"));
        QVERIFY(zip.contains("content.xml"));
        // Reading content.xml needs the unzip program; without it, only the byte-level checks
        // above run.
        if (!QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty()) {
            QProcess unzip;
            unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), base + QStringLiteral(".odt"), QStringLiteral("content.xml")});
            QVERIFY(unzip.waitForFinished(30000));
            QCOMPARE(unzip.exitCode(), 0);
            const QString conteudo = QString::fromUtf8(unzip.readAllStandardOutput());
            QVERIFY(conteudo.contains(QStringLiteral("Coração Valente 0120")));
            QVERIFY(conteudo.contains(QStringLiteral("table:table")));
        }

        // PNG: one picture per page.
        const ResultadoExportacao png = exportarPng(*doc, base + QStringLiteral(".png"), 96);
        QVERIFY(png.ok);
        QCOMPARE(png.arquivos.size(), doc->paginas());
        QImage pagina(png.arquivos.first());
        QVERIFY(!pagina.isNull());
        // A landscape A4 page is 297 mm wide: 297 / 25.4 × 96 = 1122.5, which rounds to 1123 px.
        QCOMPARE(pagina.width(), qRound(297 / 25.4 * 96)); // landscape

        // Printing goes through the same drawing (here to a PDF printer, pages 2 to 3).
        QPrinter impressora(QPrinter::HighResolution);
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(base + QStringLiteral("-impresso.pdf"));
        // The range is given as pages 2 to 3, and pdfinfo below finds exactly 2 pages in the
        // printed file.
        QVERIFY(TformVisualizarRelatorio::imprimirEm(*doc, impressora, 2, 3));
        QProcess info2;
        info2.start(QStringLiteral("pdfinfo"), {base + QStringLiteral("-impresso.pdf")});
        QVERIFY(info2.waitForFinished(30000));
        QVERIFY(QString::fromUtf8(info2.readAllStandardOutput()).contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\b"))));

        // A cancelled export leaves no file behind.
        QFile::remove(base + QStringLiteral("2.pdf"));
        // The progress callback returns true only while feito is below 1, so the export is stopped
        // once a page is reported done; the partial file must not remain.
        const ResultadoExportacao cancelada = exportarPdf(*doc, base + QStringLiteral("2.pdf"), [](int feito, int) { return feito < 1; });
        QVERIFY(cancelada.cancelado);
        QVERIFY(!QFile::exists(base + QStringLiteral("2.pdf")));
    }

    // Loads every template under the program's relatorios folder except those under /gerador/,
    // with one row in each table. Each template must prepare with no message, fit on one page,
    // resolve every expression, and have no column title wider than its column. Exactly 21
    // templates are expected.
    void todosOsModelosEntreguesUsamCamposQueExistem()
    {
        // Every shipped template, against one row in each table: known datasets and fields, no message.
        AmbienteTeste amb;
        PlataformaTeste& p = amb.plataforma;
        QVERIFY(amb.ok());
        instalarArquivosPrograma(amb.pasta());
        inserirFilmes(3);
        QVERIFY(funcaoExecutaQueryOk(QStringLiteral("JOSÉ DA SILVA")));
        inserirCaixa(QStringLiteral("LOCAÇÃO"), QStringLiteral("DINHEIRO"), 12.5, 0);
        // Each row refers to client 1, supplier 1, employee 1 and film 2, i.e. rows that were
        // inserted just before or in this list.
        const char* comandos[] = {
            "INSERT INTO FORNECEDORES (FOR_NOME, FOR_APELIDO, FOR_CIDADE, FOR_ESTADO) VALUES ('DISTRIBUIDORA LUZ', 'LUZ', 'Recife', 'PE')",
            "INSERT INTO FUNCIONARIOS (FUN_NOME, FUN_FUNCAO, FUN_SALARIO, FUN_ADMISSAO) VALUES ('CARLOS', 'ATENDENTE', 1500, '2025-02-01')",
            "INSERT INTO RECEBER (REC_CONTA, REC_PARCELA, REC_CLIENTE, REC_DT_EMISSAO, REC_HR_EMISSAO, REC_VR_TOTAL, REC_VR_RECEBIDO) "
            "VALUES ('LOCAÇÃO', '1/2', 1, '2026-01-10', '10:00', 30, 10)",
            "INSERT INTO PAGAR (PAG_CONTA, PAG_PARCELA, PAG_FORNECEDOR, PAG_DT_EMISSAO, PAG_HR_EMISSAO, PAG_VR_TOTAL, PAG_VR_PAGO) "
            "VALUES ('FITAS', '1/1', 1, '2026-01-10', '10:00', 300, 0)",
            "INSERT INTO FUNCIONARIOS_PAGAMENTOS (FPAG_FUNCIONARIO, FPAG_DATA_PAG, FPAG_HORA_PAG, FPAG_DT_INICIAL, FPAG_DT_FINAL, "
            "FPAG_SALARIO, FPAG_COMISSAO, FPAG_CUSTO) VALUES (1, '2026-02-05', '09:00', '2026-01-01', '2026-01-31', 1500, 120.5, 0)",
            "INSERT INTO LOCACOES (LOC_CLIENTE, LOC_FILME, LOC_DT_LOCACAO, LOC_DT_DEVOLUCAO, LOC_STATUS, LOC_F_LOCACAO) "
            "VALUES (1, 2, '2026-03-01', '2026-03-03', 0, 1)"};
        for (const char* c : comandos) {
            QString erro;
            QVERIFY2(funcaoExecutaQuery(QString::fromUtf8(c), {}, &erro), qPrintable(erro));
        }
        TformBanco* h = amb.criarHolders();
        // The instalment lists read what is still open, as the main window's entries ask for it.
        h->qReceber->setSql(sqlRelatorioParcelas(tabelaReceber()));
        h->qPagar->setSql(sqlRelatorioParcelas(tabelaPagar()));
        // Any query that fails to open reports its last error.
        for (Dataset* d : {h->qClientesGrupo, h->qClientes, h->qFornecedores, h->qFuncionarios, h->qCaixa, h->qReceber, h->qPagar,
                 h->qFuncionariosPagamentos, h->qEmpresa})
            QVERIFY2(d->abrir(), qPrintable(d->ultimoErro()));
        // The rentals query belongs to the exclusive holder and is reopened there.
        QVERIFY(amb.exclusivo()->qLocacoes->reabrir());
        const QString copia = qEnvironmentVariable("VV_RELATORIO_PNG");
        // The search is recursive, so templates in subfolders such as modulo are included.
        QDirIterator it(amb.pasta() + QStringLiteral("/relatorios"), {QStringLiteral("*.fr3")}, QDir::Files, QDirIterator::Subdirectories);
        int modelos = 0;
        while (it.hasNext()) {
            const QString arquivo = it.next();
            const QString relativo = QDir(amb.pasta()).relativeFilePath(arquivo);
            // The A4 receipts take the booklet generator's datasets (tests/documents/tst_recibos).
            if (relativo.contains(QStringLiteral("/gerador/")))
                continue;
            // Templates under /modulo/ are loaded by the module holder and all others by
            // formRelatorios; both are used through TformRelatorioBase.
            TformRelatorioBase* r = relativo.contains(QStringLiteral("/modulo/")) ? static_cast<TformRelatorioBase*>(formModuloRelatorios())
                                                                                 : formRelatorios();
            r->limpar();
            // The client search's receivables list prints the window's own dataset, which reads
            // only the fields the template names.
            Dataset receber(QStringLiteral("fastClientesReceber"), nomeConexaoBanco());
            if (relativo.contains(QStringLiteral("ClientesReceber"))) {
                // The fields the template names for fastClientesReceber: six of them, RECEBER
                // among them.
                const QStringList campos = camposDoModelo(relativo, QStringLiteral("fastClientesReceber"));
                QCOMPARE(campos.size(), 6);
                QVERIFY(campos.contains(QStringLiteral("RECEBER")));
                // The SQL is built from the client search's query and only those fields, in the
                // same way the window does it.
                const ConsultaSql c = consultaClientesReceber(consultaClientesPorNome(), campos);
                receber.setSql(c.sql, c.parametros);
                QVERIFY2(receber.abrir(), qPrintable(receber.ultimoErro()));
                r->adicionarDataset(QStringLiteral("fastClientesReceber"), &receber);
            }
            // The overdue list prints rows the window works out in memory.
            if (relativo.contains(QStringLiteral("LocacoesAtraso"))) {
                // Seven columns and one row with a blank phone, a date and a fine, in place of the
                // rows the window would work out.
                auto f = std::make_shared<FonteMemoria>(QStringList{QStringLiteral("CLIENTE"), QStringLiteral("TELEFONE"),
                    QStringLiteral("CELULAR"), QStringLiteral("FILMES"), QStringLiteral("VENCIMENTO"), QStringLiteral("DIAS"),
                    QStringLiteral("MULTA")});
                f->adicionar({QStringLiteral("ANA"), QString(), QStringLiteral("61999998888"), QStringLiteral("MATRIX"),
                    QDate(2026, 1, 2), 3, 1.5});
                r->adicionarFonte(QStringLiteral("fastLocacoesAtraso"), f);
            }
            // Film labels: rows the label window works out in memory.
            if (relativo.contains(QStringLiteral("FilmesEtiquetas"))) {
                // Three labels, for codes 1, 12 and 123, each with its barcode text.
                auto f = std::make_shared<FonteMemoria>(camposEtiquetas());
                for (int c : {1, 12, 123})
                    f->adicionar({c, QStringLiteral("MATRIX"), QStringLiteral("ACAO"), QStringLiteral("DUB"),
                        QStringLiteral("DVD"), textoCodigoBarrasFilme(c)});
                r->adicionarFonte(QStringLiteral("Etiquetas"), f);
            }
            QVERIFY2(r->carregar(relativo), qPrintable(relativo));
            auto doc = r->preparar();
            QVERIFY2(doc, qPrintable(relativo + QLatin1Char(' ') + p.textos().join(QLatin1Char('\n'))));
            QCOMPARE(doc->paginas(), 1);
            // One row per template, except for paths containing "Filmes", which print the three
            // films or the three labels.
            QCOMPARE(doc->linhasImpressas(), 1 + (relativo.contains(QStringLiteral("Filmes")) ? 2 : 0));
            // A "[" left in a detail text would mean an expression that was not resolved.
            for (const QString& t : textos(*doc, TipoBanda::Detalhe))
                QVERIFY2(!t.contains(QLatin1Char('[')), qPrintable(relativo + QStringLiteral(": ") + t));
            QVERIFY2(titulosCortados(*doc).isEmpty(), qPrintable(relativo + QStringLiteral(": ") + titulosCortados(*doc).join(QStringLiteral(", "))));
            // When VV_RELATORIO_PNG is set, each template's page is also saved as a 110 dpi
            // picture named after the template.
            if (!copia.isEmpty())
                exportarPng(*doc, copia + QLatin1Char('/') + QFileInfo(arquivo).baseName() + QStringLiteral(".png"), 110);
            ++modelos;
        }
        QCOMPARE(modelos, 21);
        QVERIFY(p.mensagens.isEmpty());
    }

    // Builds a document with no database: an A5 template with a first-page title, a page header
    // left off page 1, groups on X.G, and a page footer with per-page totals, over 61 rows. The
    // test checks page numbering, per-page and per-group sums, and that no row is lost or repeated
    // across page breaks.
    void paginasNumeradasSemPerderLinhas()
    {
        AmbienteTeste amb(AmbienteTeste::Banco::Nenhum);
        auto m = std::make_shared<ModeloRelatorio>();
        QString erro;
        QVERIFY2(lerModeloRelatorio(R"(<relatorio titulo="T" papel="A5" margens="10">
  <titulo altura="20"><texto>Título</texto></titulo>
  <cabecalhoPagina altura="8" naPrimeira="nao"><texto>Cabeçalho [PAGINA]</texto></cabecalhoPagina>
  <grupo expressao="X.G"><cabecalho altura="7"><texto>Grupo [X.G]</texto></cabecalho>
    <rodape altura="7"><texto>Soma [SOMA(X.V)|numero] em [CONTAGEM()]</texto></rodape></grupo>
  <detalhe dataset="X" altura="6"><coluna titulo="N" l="20">[X.N|codigo3]</coluna><coluna titulo="V" l="*" alinhamento="direita">[X.V|moeda]</coluna></detalhe>
  <resumo altura="10"><texto>Geral [SOMA(X.V)|moeda]</texto></resumo>
  <rodapePagina altura="8"><texto l="50">Página [PAGINA] de [PAGINAS]</texto><texto x="50">[SOMA(X.V)|numero]</texto></rodapePagina>
</relatorio>)", m.get(), &erro),
            qPrintable(erro));
        auto fonte = std::make_shared<FonteMemoria>(QStringList{QStringLiteral("N"), QStringLiteral("G"), QStringLiteral("V")});
        for (int i = 1; i <= 61; ++i)
            fonte->adicionar({i, QStringLiteral("G%1").arg((i - 1) / 20), i * 1.5});
        DocumentoRelatorio d(m);
        // Registered as "x" while the template names "X"; preparar succeeds, so the dataset name
        // is matched without regard to case.
        d.definirFonte(QStringLiteral("x"), fonte);
        QVERIFY2(d.preparar(&erro), qPrintable(erro));
        QVERIFY(d.paginas() >= 3);
        const double limite = 210 - 10 - 8; // A5 height - bottom margin - page footer
        QVector<int> linhas;
        for (int pg = 0; pg < d.paginas(); ++pg) {
            const QVector<ComandoPagina> cmds = d.comandosPagina(pg);
            QStringList rodape, cabecalho, colunas;
            double somaPagina = 0;
            for (const ComandoPagina& c : cmds) {
                if (c.tipo != ComandoPagina::Texto)
                    continue;
                if (c.banda == TipoBanda::RodapePagina)
                    rodape << c.texto;
                if (c.banda == TipoBanda::CabecalhoPagina)
                    cabecalho << c.texto;
                if (c.banda == TipoBanda::CabecalhoColunas)
                    colunas << c.texto;
                // Only the N column starts left of 15 mm, at the 10 mm margin; V starts 20 mm
                // further right. The codigo3 text "001" reads back as 1, and × 1.5 rebuilds that
                // row's V.
                if (c.banda == TipoBanda::Detalhe && c.r.x() < 15) {
                    linhas << c.texto.toInt();
                    somaPagina += c.texto.toInt() * 1.5;
                    // No detail row may run into the page footer; 1e-6 allows for floating-point
                    // rounding.
                    QVERIFY(c.r.bottom() <= limite + 1e-6);
                }
            }
            // The page footer's total covers the rows of its own page.
            QCOMPARE(rodape, (QStringList{QStringLiteral("Página %1 de %2").arg(pg + 1).arg(d.paginas()),
                                 formatarNumeroMilhar(somaPagina)}));
            // naPrimeira="nao" keeps the page header off page 1; later pages show their own
            // number, e.g. "Cabeçalho 2".
            QCOMPARE(cabecalho, pg == 0 ? QStringList() : QStringList{QStringLiteral("Cabeçalho %1").arg(pg + 1)});
            // The column titles are drawn on every page.
            QCOMPARE(colunas, (QStringList{QStringLiteral("N"), QStringLiteral("V")}));
        }
        QVector<int> todas;
        for (int i = 1; i <= 61; ++i)
            todas << i;
        // Rows 1 to 61 each appear once and in order across all pages.
        QCOMPARE(linhas, todas);
        // Group footers: 20 + 20 + 20 + 1 rows.
        QCOMPARE(textos(d, TipoBanda::RodapeGrupo), (QStringList{QStringLiteral("Soma 315,00 em 20"),
                                                        QStringLiteral("Soma 915,00 em 20"), QStringLiteral("Soma 1.515,00 em 20"),
                                                        QStringLiteral("Soma 91,50 em 1")}));
        // 1.5 × (1+…+61) = 1.5 × 1891 = 2836.5, shown as currency.
        QCOMPARE(textos(d, TipoBanda::Resumo), QStringList{QStringLiteral("Geral R$ 2.836,50")});
    }

    // Exports three rows to CSV and compares the whole file. Fields containing ";" or quotes are
    // wrapped in quotes with the inner quotes doubled, a text starting with "=" is prefixed with
    // an apostrophe, and "-10" is written unchanged.
    void csvSeparaCitaENaoDeixaFormulas()
    {
        AmbienteTeste amb(AmbienteTeste::Banco::Nenhum);
        auto m = std::make_shared<ModeloRelatorio>();
        QString erro;
        QVERIFY2(lerModeloRelatorio(R"(<relatorio><detalhe dataset="X">
  <coluna titulo="Nome" l="50">[X.N]</coluna><coluna titulo="Valor" l="30">[X.V|moeda]</coluna></detalhe></relatorio>)",
                     m.get(), &erro),
            qPrintable(erro));
        auto fonte = std::make_shared<FonteMemoria>(QStringList{QStringLiteral("N"), QStringLiteral("V")});
        fonte->adicionar({QStringLiteral("=HYPERLINK(\"http://x\")"), -5.5});
        fonte->adicionar({QStringLiteral("Bar; Lanches \"Zé\""), 1234.5});
        fonte->adicionar({QStringLiteral("-10"), 0});
        DocumentoRelatorio d(m);
        d.definirFonte(QStringLiteral("X"), fonte);
        QVERIFY(d.preparar(&erro));
        QTemporaryDir dir;
        const QString arquivo = dir.filePath(QStringLiteral("x.csv"));
        QVERIFY(exportarCsv(d, arquivo).ok);
        QCOMPARE(lerTexto(arquivo).remove(QChar(0xFEFF)),
            QStringLiteral("Nome;Valor\r\n"
                           "\"'=HYPERLINK(\"\"http://x\"\")\";R$ -5,50\r\n"
                           "\"Bar; Lanches \"\"Zé\"\"\";R$ 1.234,50\r\n"
                           "-10;R$ 0,00\r\n"));
    }

    // The spreadsheet holds values, not texts: money, numbers and dates an accountant can sum
    // and filter; texts that look like formulas stay texts.
    void planilhaGuardaNumerosEDatas()
    {
        // The members are read back through unzip, so the test is skipped without it.
        if (QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty())
            QSKIP("unzip não instalado");
        auto m = std::make_shared<ModeloRelatorio>();
        QString erro;
        // The title "Contas: 1/2" must become the sheet name "Contas 1 2". The last column mixes
        // literal text with a field, so it stays text.
        QVERIFY2(lerModeloRelatorio(R"(<relatorio titulo="Contas: 1/2"><detalhe dataset="X">
  <coluna titulo="Nome" l="50">[X.N]</coluna><coluna titulo="Valor" l="30">[X.V|moeda]</coluna>
  <coluna titulo="Vencimento" l="20">[X.D]</coluna><coluna titulo="Código" l="12">[X.C|codigo4]</coluna>
  <coluna titulo="Obs." l="*">Nº [X.C]</coluna></detalhe></relatorio>)",
                     m.get(), &erro),
            qPrintable(erro));
        auto fonte = std::make_shared<FonteMemoria>(
            QStringList{QStringLiteral("N"), QStringLiteral("V"), QStringLiteral("D"), QStringLiteral("C")});
        fonte->adicionar({QStringLiteral("=HYPERLINK(\"http://x\")"), -5.5, QDate(2026, 3, 5), 42});
        // A null date and a name with XML special characters.
        fonte->adicionar({QStringLiteral("Zé & Cia <Ltda>"), 1234.56, QVariant(), 7});
        DocumentoRelatorio d(m);
        d.definirFonte(QStringLiteral("X"), fonte);
        QVERIFY(d.preparar(&erro));
        QTemporaryDir dir;
        const QString arquivo = dir.filePath(QStringLiteral("contas.xlsx"));
        // An existing file at the path must be replaced.
        gravar(arquivo, "velho"); // overwritten without asking
        const ResultadoExportacao r = exportarXlsx(d, arquivo);
        QVERIFY2(r.ok, qPrintable(r.erro));
        // The export writes under a ".parcial" name first; that name must not remain afterwards.
        QVERIFY(!QFile::exists(arquivo + QStringLiteral(".parcial")));

        const QString folha = membroZip(arquivo, QStringLiteral("xl/worksheets/sheet1.xml"));
        // Returns the inner XML of the cell with the given reference, or an empty string when the
        // cell is absent; ".*?" stops at the first closing tag.
        const auto celula = [&folha](const QString& ref) {
            const QRegularExpressionMatch c = QRegularExpression(QStringLiteral("<c r=\"%1\"[^>]*>(.*?)</c>").arg(ref)).match(folha);
            return c.hasMatch() ? c.captured(1) : QString();
        };
        QCOMPARE(celula(QStringLiteral("A1")), QStringLiteral("<is><t>Nome</t></is>"));
        // The text that looks like a formula is stored as an inline string, and no <f> element
        // appears anywhere in the sheet.
        QVERIFY(celula(QStringLiteral("A2")).startsWith(QStringLiteral("<is><t>=HYPERLINK(")));
        QVERIFY(!folha.contains(QStringLiteral("<f>"))); // no formula anywhere
        // Money is stored as a plain number with a decimal point.
        QCOMPARE(celula(QStringLiteral("B2")), QStringLiteral("<v>-5.5</v>"));
        QCOMPARE(celula(QStringLiteral("B3")), QStringLiteral("<v>1234.56</v>"));
        // Dates are stored as the number of days since 30 December 1899, as spreadsheet serial
        // dates count them.
        QCOMPARE(celula(QStringLiteral("C2")), QStringLiteral("<v>%1</v>").arg(QDate(1899, 12, 30).daysTo(QDate(2026, 3, 5))));
        QVERIFY(celula(QStringLiteral("C3")).isEmpty()); // no date: an empty cell
        // The code cell keeps the number 42; the "0000" format in the styles pads it for display.
        QCOMPARE(celula(QStringLiteral("D2")), QStringLiteral("<v>42</v>"));
        QCOMPARE(celula(QStringLiteral("E3")), QStringLiteral("<is><t>Nº 7</t></is>"));
        // &, < and > are escaped in the stored text.
        QCOMPARE(celula(QStringLiteral("A3")), QStringLiteral("<is><t>Zé &amp; Cia &lt;Ltda&gt;</t></is>"));
        // Columns A to E by a header row plus two data rows gives the filter A1:E3.
        QVERIFY(folha.contains(QStringLiteral("<autoFilter ref=\"A1:E3\"/>")));
        const QString estilos = membroZip(arquivo, QStringLiteral("xl/styles.xml"));
        for (const QString& f : {QStringLiteral("formatCode=\"dd/mm/yyyy\""), QStringLiteral("formatCode=\"0000\""),
                 QStringLiteral("formatCode=\"&quot;R$&quot; #,##0.00")})
            QVERIFY2(estilos.contains(f), qPrintable(f));
        QVERIFY(membroZip(arquivo, QStringLiteral("xl/workbook.xml")).contains(QStringLiteral("name=\"Contas 1 2\"")));
        QVERIFY(membroZip(arquivo, QStringLiteral("docProps/core.xml")).contains(criadorDocumentos()));

        // Cancelled: the file already there stays as it was.
        const QByteArray antes = lerTexto(arquivo).toUtf8();
        // A callback that always returns false cancels the export.
        const ResultadoExportacao cancelada = exportarXlsx(d, arquivo, [](int, int) { return false; });
        QVERIFY(cancelada.cancelado && !cancelada.ok);
        // The file written earlier is byte for byte unchanged, and no partial file remains.
        QCOMPARE(lerTexto(arquivo).toUtf8(), antes);
        QVERIFY(!QFile::exists(arquivo + QStringLiteral(".parcial")));
    }

    // A money value is never cut, whatever its column's width: the preview's texts, the PDF read
    // back, the plain text and the spreadsheet all carry the stored value whole.
    void dinheiroNuncaCortado_data()
    {
        // Four column widths, from 12 mm to 40 mm; each row is named after its width, e.g. "12mm".
        QTest::addColumn<double>("largura");
        for (const double l : {12.0, 18.0, 24.0, 40.0})
            QTest::addRow("%gmm", l) << l;
    }

    // Prints four money values, up to R$ 9.999.999.999.999,99, in a right-aligned column of the
    // given width. Each value must be found whole in the preview texts, the PDF text, the plain
    // text and the spreadsheet.
    void dinheiroNuncaCortado()
    {
        QFETCH(double, largura);
        // pdftotext reads the PDF and unzip reads the spreadsheet; without either one, the test is
        // skipped.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty())
            QSKIP("pdftotext ou unzip não instalado");
        AmbienteTeste amb(AmbienteTeste::Banco::Nenhum);
        auto m = std::make_shared<ModeloRelatorio>();
        QString erro;
        // A small 8-point font and a 5.2 mm row, with the money column as wide as the data row
        // asks.
        QVERIFY2(lerModeloRelatorio(QStringLiteral(R"(<relatorio tamanho="8"><detalhe dataset="X" altura="5.2">
  <coluna titulo="Valor" l="%1" alinhamento="direita">[X.V|moeda]</coluna>
  <coluna titulo="Nome" l="30">[X.N]</coluna></detalhe></relatorio>)").arg(largura).toUtf8(),
                     m.get(), &erro),
            qPrintable(erro));
        // Each value paired with its expected full text; the last one has thirteen integer digits.
        const QList<std::pair<double, QString>> valores{{99999.99, QStringLiteral("R$ 99.999,99")},
            {123456.78, QStringLiteral("R$ 123.456,78")}, {1001249.85, QStringLiteral("R$ 1.001.249,85")},
            {9999999999999.99, QStringLiteral("R$ 9.999.999.999.999,99")}};
        auto fonte = std::make_shared<FonteMemoria>(QStringList{QStringLiteral("V"), QStringLiteral("N")});
        for (const auto& [v, t] : valores)
            fonte->adicionar({v, QStringLiteral("ANA")});
        DocumentoRelatorio d(m);
        d.definirFonte(QStringLiteral("X"), fonte);
        QVERIFY(d.preparar(&erro));
        QTemporaryDir dir;
        const QString base = dir.filePath(QStringLiteral("valores"));

        const QStringList preview = textos(d, TipoBanda::Detalhe);
        QVERIFY(exportarPdf(d, base + QStringLiteral(".pdf")).ok);
        QProcess pdf;
        pdf.start(QStringLiteral("pdftotext"), {base + QStringLiteral(".pdf"), QStringLiteral("-")});
        QVERIFY(pdf.waitForFinished(30000));
        // A value too wide even at the smallest size wraps at its points: joined again, it is whole.
        const QString textoPdf = QString::fromUtf8(pdf.readAllStandardOutput()).remove(QStringLiteral("ANA"))
                                     .remove(QRegularExpression(QStringLiteral("\\s")));
        // U+2026 is the ellipsis character; its absence means no value was shortened.
        QVERIFY(!textoPdf.contains(QChar(0x2026)));
        QVERIFY(exportarTexto(d, base + QStringLiteral(".txt")).ok);
        const QString texto = lerTexto(base + QStringLiteral(".txt"));
        QVERIFY(exportarXlsx(d, base + QStringLiteral(".xlsx")).ok);
        const QString folha = membroZip(base + QStringLiteral(".xlsx"), QStringLiteral("xl/worksheets/sheet1.xml"));
        for (int i = 0; i < valores.size(); ++i) {
            const QString& esperado = valores[i].second;
            QVERIFY2(preview.contains(esperado), qPrintable(preview.join(QLatin1Char('|'))));
            // The PDF text has no spaces, so the expected text is compared with its space removed
            // too.
            QVERIFY2(textoPdf.contains(QString(esperado).remove(QLatin1Char(' '))), qPrintable(textoPdf));
            // In the text export, the value starts a line or follows a space, and spaces then
            // separate it from ANA.
            QVERIFY2(texto.contains(QRegularExpression(QStringLiteral("(^| )") + QRegularExpression::escape(esperado)
                         + QStringLiteral(" +ANA"), QRegularExpression::MultilineOption)),
                qPrintable(texto));
            // Data rows start at spreadsheet row 2, below the titles, so value i is in cell A(i +
            // 2).
            const QRegularExpressionMatch c =
                QRegularExpression(QStringLiteral("<c r=\"A%1\"[^>]*><v>([^<]*)</v>").arg(i + 2)).match(folha);
            QVERIFY2(c.hasMatch(), qPrintable(folha));
            // The stored number is converted back to money, rounded to centavos and formatted, and
            // must give the same text; even the thirteen-digit value comes back as written.
            QCOMPARE(Dinheiro::deDouble(c.captured(1).toDouble()).arredondadoCentavos().moeda(), esperado);
        }
    }

    // The other formats a store asks for, read back: the spreadsheet (ODS), XML and dBase rows
    // keep the values whole, each page becomes a picture, and "E-mail" hands the PDF to the
    // desktop's mail program.
    void outrosFormatosDeExportacao()
    {
        // The ODS member is read through unzip, so the test is skipped without it.
        if (QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty())
            QSKIP("unzip não instalado");
        AmbienteTeste amb(AmbienteTeste::Banco::Nenhum);
        PlataformaTeste& p = amb.plataforma;
        auto m = std::make_shared<ModeloRelatorio>();
        QString erro;
        // The title contains "/", which the e-mail attachment's file name below replaces with a
        // space.
        QVERIFY2(lerModeloRelatorio(R"(<relatorio titulo="Contas/Março"><detalhe dataset="X">
  <coluna titulo="Cliente Nome" l="50">[X.N]</coluna><coluna titulo="Valor" l="40">[X.V|moeda]</coluna>
  <coluna titulo="Vencimento" l="25">[X.D|data]</coluna></detalhe></relatorio>)",
                     m.get(), &erro),
            qPrintable(erro));
        auto fonte = std::make_shared<FonteMemoria>(QStringList{QStringLiteral("N"), QStringLiteral("V"), QStringLiteral("D")});
        fonte->adicionar({QStringLiteral("JOÃO & FILHOS"), 9999999999999.99, QDate(2026, 3, 5)});
        fonte->adicionar({QStringLiteral("ANA"), 123456.78, QDate(2026, 4, 30)});
        auto d = std::make_shared<DocumentoRelatorio>(m);
        d->definirFonte(QStringLiteral("X"), fonte);
        QVERIFY(d->preparar(&erro));
        QTemporaryDir dir;

        const QString ods = dir.filePath(QStringLiteral("contas.ods"));
        QVERIFY(exportarOds(*d, ods).ok);
        QFile bruto(ods);
        QVERIFY(bruto.open(QIODevice::ReadOnly));
        // The mimetype member is stored first and uncompressed, so its name and content are next
        // to each other within the first 100 bytes.
        QVERIFY(bruto.read(100).contains("mimetypeapplication/vnd.oasis.opendocument.spreadsheet")); // first, uncompressed
        const QString conteudo = membroZip(ods, QStringLiteral("content.xml"));
        // Cells keep the raw number or date as an attribute and the formatted text as content; the
        // column title is present as well.
        for (const QString& t : {QStringLiteral("office:value=\"9999999999999.99\""), QStringLiteral("office:value=\"123456.78\""),
                 QStringLiteral("office:date-value=\"2026-03-05\""), QStringLiteral("JOÃO &amp; FILHOS"),
                 QStringLiteral("R$ 9.999.999.999.999,99"), QStringLiteral("Cliente Nome")})
            QVERIFY2(conteudo.contains(t), qPrintable(t));

        const QString xml = dir.filePath(QStringLiteral("contas.xml"));
        QVERIFY(exportarXml(*d, xml).ok);
        const QString textoXml = lerTexto(xml);
        // Each field carries its raw value in the "valor" attribute and the formatted text as
        // content.
        QVERIFY2(textoXml.contains(QStringLiteral("<campo titulo=\"Valor\" valor=\"9999999999999.99\">R$ 9.999.999.999.999,99</campo>")),
            qPrintable(textoXml));
        QVERIFY(textoXml.contains(QStringLiteral("<campo titulo=\"Vencimento\" valor=\"2026-04-30\">30/04/2026</campo>")));

        const QString dbf = dir.filePath(QStringLiteral("contas.dbf"));
        QVERIFY(exportarDbf(*d, dbf).ok);
        QFile tabela(dbf);
        QVERIFY(tabela.open(QIODevice::ReadOnly));
        const QByteArray bytes = tabela.readAll();
        // In a dBase header, bytes 4 to 7 hold the record count; byte 4 is 2 for two records.
        QCOMPARE(bytes.at(4), char(2)); // two records
        // "Cliente Nome" becomes the ten-character field name CLIENTE_NO, dates become YYYYMMDD,
        // and the name is stored one byte per character instead of in UTF-8.
        for (const QByteArray& t : {QByteArray("CLIENTE_NO"), QByteArray("9999999999999.99"), QByteArray("123456.78"),
                 QByteArray("20260305"), QByteArray("JO\xC3O & FILHOS")})
            QVERIFY2(bytes.contains(t), t.constData());
        // None of the exports leaves a partial file in the folder.
        QVERIFY(QDir(dir.path()).entryList({QStringLiteral("*parcial*")}).isEmpty());

        for (const FormatoExportacao f : {FormatoExportacao::Jpeg, FormatoExportacao::Tiff, FormatoExportacao::Bmp, FormatoExportacao::Gif}) {
            const QString arquivo = dir.filePath(QStringLiteral("pagina.") + extensaoExportacao(f));
            const ResultadoExportacao r = exportar(f, *d, arquivo);
            QVERIFY2(r.ok, qPrintable(r.erro));
            const QImage img(arquivo);
            QVERIFY2(!img.isNull(), qPrintable(arquivo));
            // Each image is the page at 150 dpi: 210 mm × 150 / 25.4 = 1240.2, giving 1240 px.
            QCOMPARE(img.width(), int(std::lround(210 * 150 / 25.4)));
        }

        TformVisualizarRelatorio janela(d);
        // The PDF is written to a file named after the title, and the mail command is sent through
        // the platform, which records it instead of running it.
        QVERIFY(janela.enviarPorEmail());
        QCOMPARE(p.comandos.size(), 1);
        // The subject keeps the title as written, "/" included.
        QVERIFY2(p.comandos[0].startsWith(QStringLiteral("xdg-email --subject Contas/Março --attach ")), qPrintable(p.comandos[0]));
        const QString anexo = p.comandos[0].section(QStringLiteral("--attach "), 1);
        // In the file name, "Contas/Março" becomes "Contas Março.pdf".
        QVERIFY2(anexo.endsWith(QStringLiteral("/Contas Março.pdf")), qPrintable(anexo));
        QFile pdf(anexo);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
        pdf.close();
        // The folder holding the attachment is removed after checking the file's PDF signature.
        QDir(QFileInfo(anexo).absolutePath()).removeRecursively();
        QVERIFY(p.mensagens.isEmpty());
    }

    // A sentence in a box tall enough for several lines wraps even when the template forgot to
    // ask; a phone in a narrow column prints whole.
    void frasesQuebramETelefonesSaemInteiros()
    {
        // The PDF is read back through pdftotext, so the test is skipped without it.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext não instalado");
        AmbienteTeste amb(AmbienteTeste::Banco::Nenhum);
        auto m = std::make_shared<ModeloRelatorio>();
        QString erro;
        const QString frase = QStringLiteral("Declaro ter recebido em perfeito estado os filmes abaixo e me comprometo a "
                                             "devolver todos até a data indicada, ciente de que o atraso gera multa por dia.");
        // A 90 × 14 mm box without quebrar="sim", and a 24 mm column for the phone number
        // formatted by TELEFONE.
        QVERIFY2(lerModeloRelatorio(QStringLiteral(R"(<relatorio tamanho="9"><titulo altura="20">
  <texto x="0" y="0" l="90" a="14">%1</texto></titulo>
  <detalhe dataset="X" altura="5.2"><coluna titulo="Nome" l="40">[X.N]</coluna>
  <coluna titulo="Celular" l="24">[TELEFONE(X.F)]</coluna></detalhe></relatorio>)").arg(frase).toUtf8(),
                     m.get(), &erro),
            qPrintable(erro));
        auto fonte = std::make_shared<FonteMemoria>(QStringList{QStringLiteral("N"), QStringLiteral("F")});
        fonte->adicionar({QStringLiteral("ANA"), QStringLiteral("11987654321")});
        DocumentoRelatorio d(m);
        d.definirFonte(QStringLiteral("X"), fonte);
        QVERIFY(d.preparar(&erro));
        QTemporaryDir dir;
        QVERIFY(exportarPdf(d, dir.filePath(QStringLiteral("termo.pdf"))).ok);
        QProcess pdf;
        pdf.start(QStringLiteral("pdftotext"), {dir.filePath(QStringLiteral("termo.pdf")), QStringLiteral("-")});
        QVERIFY(pdf.waitForFinished(30000));
        // simplified() joins the wrapped lines with single spaces, so the sentence can be compared
        // whole.
        const QString texto = QString::fromUtf8(pdf.readAllStandardOutput()).simplified();
        QVERIFY2(texto.contains(frase), qPrintable(texto));
        // "11987654321" is printed as "(11) 987654321", without an ellipsis.
        QVERIFY2(texto.contains(QStringLiteral("(11) 987654321")), qPrintable(texto));
        QVERIFY(!texto.contains(QChar(0x2026)));
    }

    void expressoes_data()
    {
        // Each row is one detail text and the single text it must print against the row built in
        // expressoes().
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("esperado");
        // V has the dataset format Moeda, so a bare reference prints as currency.
        QTest::newRow("campo com formato do dataset") << "[X.V]" << "R$ 1.234,50";
        QTest::newRow("codigo") << "[X.C|codigo5]" << "00042";
        QTest::newRow("data") << "[X.D]" << "05/03/2026";
        // 1234.5 × 2 − 0.5 = 2468.5, printed in the numero format as 2.468,50.
        QTest::newRow("conta") << "[X.V * 2 - 0.5|numero]" << "2.468,50";
        // The difference of two money values is still printed as currency.
        QTest::newRow("diferenca de moeda") << "[X.V - X.V]" << "R$ 0,00";
        // SE takes a condition, a value for true and a value for false, separated by ";"; "=" and
        // "!=" compare values.
        QTest::newRow("se") << "[SE(X.C = 42; 'sim'; 'não')]/[SE(X.C != 42; 'sim'; 'não')]" << "sim/não";
        // Adding two nulls gives an empty text, so only the angle brackets remain.
        QTest::newRow("nulos somados") << "<[X.NADA + X.NADA]>" << "<>";
        // Text plus null keeps the text, so the row prints "O'Hara, ".
        QTest::newRow("texto e nulo") << "[X.T + ', ' + X.NADA]" << "O'Hara, ";
        // "[[" prints one literal "["; the following "[X.C|inteiro]" is still evaluated.
        QTest::newRow("colchete literal") << "[[x] [X.C|inteiro]" << "[x] 42";
        QTest::newRow("maiusculas") << "[MAIUSCULAS(X.T)]" << "O'HARA";
        QTest::newRow("variavel") << "[valorporextenso]!" << "dez reais!";
        // Eleven digits are formatted as a CPF, fourteen as a CNPJ, an already formatted CPF is
        // left as it is, and a text that is not a number is printed unchanged.
        QTest::newRow("cpf em digitos") << "[DOCUMENTO('11144477735')]" << "111.444.777-35";
        QTest::newRow("cpf antigo com pontos") << "CPF: [DOCUMENTO('111.444.777-35')]" << "CPF: 111.444.777-35";
        QTest::newRow("cnpj") << "[DOCUMENTO('11222333000181')]" << "11.222.333/0001-81";
        QTest::newRow("documento que nao e numero") << "[DOCUMENTO('ISENTO')]" << "ISENTO";
        QTest::newRow("celular") << "[TELEFONE('11987654321')]" << "(11) 987654321";
        QTest::newRow("telefone como formato") << "['1133334444'|telefone]" << "(11) 33334444";
    }

    void expressoes()
    {
        AmbienteTeste amb(AmbienteTeste::Banco::Nenhum);
        QFETCH(QString, texto);
        QFETCH(QString, esperado);
        auto m = std::make_shared<ModeloRelatorio>();
        QString erro;
        // "<" is written as &lt; so that the "nulos somados" row still forms valid XML; ">" can
        // stay as it is in element text.
        const QString xml = QStringLiteral("<relatorio><detalhe dataset=\"X\"><texto>%1</texto></detalhe></relatorio>")
                                .arg(QString(texto).replace(QLatin1Char('<'), QStringLiteral("&lt;")));
        QVERIFY2(lerModeloRelatorio(xml.toUtf8(), m.get(), &erro), qPrintable(erro));
        auto fonte = std::make_shared<FonteMemoria>(
            QStringList{QStringLiteral("V"), QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("T"), QStringLiteral("NADA")});
        fonte->setFormato(QStringLiteral("V"), Formato::Moeda);
        // One row: V is 1234.5, C is 42, D is 5 March 2026, T is "O'Hara", and NADA is null.
        fonte->adicionar({1234.5, 42, QDate(2026, 3, 5), QStringLiteral("O'Hara"), QVariant()});
        DocumentoRelatorio d(m);
        d.definirFonte(QStringLiteral("X"), fonte);
        d.definirVariavel(QStringLiteral("valorporextenso"), QStringLiteral("dez reais"));
        QVERIFY2(d.preparar(&erro), qPrintable(erro));
        QCOMPARE(textos(d, TipoBanda::Detalhe), QStringList{esperado});
    }

    // Opens the preview of a 150-film list, then drives it from the keyboard and its methods:
    // paging, zoom, export through the file dialog, search with wrap-around, and Esc. It then
    // shows the same preview modally from the holder and closes it with Esc.
    void visualizacaoNavegaExportaEFechaComEsc()
    {
        AmbienteTeste amb;
        PlataformaTeste& p = amb.plataforma;
        QVERIFY(amb.ok());
        instalarArquivosPrograma(amb.pasta());
        inserirFilmes(150);
        amb.criarHolders();
        QVERIFY(amb.exclusivo()->qFilmes->abrir());
        TformRelatorios* r = formRelatorios();
        r->limpar();
        QVERIFY(r->carregar(QStringLiteral("relatorios/FilmesLista.fr3")));
        auto doc = r->preparar();
        QVERIFY(doc && doc->paginas() >= 3);
        TformVisualizarRelatorio janela(doc);
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        QCOMPARE(janela.paginaAtual(), 0);
        // The zoom changes only once the window is laid out, so the check is retried until it
        // passes.
        QTRY_VERIFY(janela.zoom() > 0.5); // fitted to the window's width once it is laid out
        if (!qEnvironmentVariableIsEmpty("VV_RELATORIO_PNG"))
            janela.grab().save(qEnvironmentVariable("VV_RELATORIO_PNG") + QStringLiteral("/visualizar.png"));
        // PageDown moves forward one page at a time, so two presses go from page 0 to page 2.
        QTest::keyClick(&janela, Qt::Key_PageDown);
        QTest::keyClick(&janela, Qt::Key_PageDown);
        QCOMPARE(janela.paginaAtual(), 2);
        QTest::keyClick(&janela, Qt::Key_PageUp);
        QCOMPARE(janela.paginaAtual(), 1);
        // Ctrl+End jumps to the last page.
        QTest::keyClick(&janela, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(janela.paginaAtual(), doc->paginas() - 1);
        QTest::keyClick(&janela, Qt::Key_PageDown); // stays on the last page
        QCOMPARE(janela.paginaAtual(), doc->paginas() - 1);
        janela.setZoom(1.0);
        QTest::keyClick(&janela, Qt::Key_Plus, Qt::ControlModifier);
        // Ctrl++ zooms in from 1.0 to above 1.1.
        QVERIFY(janela.zoom() > 1.1);
        janela.setZoom(5.0); // drawn straight to the screen instead of through a cached picture
        QVERIFY(!janela.grab().isNull());
        janela.ajustarPagina();
        // Fitting the whole page in the window brings the zoom below 1.
        QVERIFY(janela.zoom() < 1.0);
        // Export through the platform's file dialog: the chosen name gets its extension.
        p.arquivos.enqueue(amb.pasta() + QStringLiteral("/lista"));
        QVERIFY(janela.exportarPara(FormatoExportacao::Csv));
        QVERIFY(lerTexto(amb.pasta() + QStringLiteral("/lista.csv")).contains(QStringLiteral("Coração Valente 0150")));
        p.arquivos.enqueue(amb.pasta() + QStringLiteral("/lista"));
        QVERIFY(janela.exportarPara(FormatoExportacao::Xlsx));
        if (!QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty())
            QVERIFY(membroZip(amb.pasta() + QStringLiteral("/lista.xlsx"), QStringLiteral("xl/worksheets/sheet1.xml"))
                        .contains(QStringLiteral("Coração Valente 0150")));
        // An empty answer stands for a cancelled dialog: the export returns false and shows no
        // message.
        p.arquivos.enqueue(QString()); // cancelled dialog
        QVERIFY(!janela.exportarPara(FormatoExportacao::Pdf));
        QVERIFY(p.mensagens.isEmpty());

        // Find: case and accents aside, from the page shown on, to the page that has it, marked.
        janela.irParaPagina(0);
        QApplication::setActiveWindow(&janela);
        QVERIFY(QTest::qWaitForWindowActive(&janela));
        // Ctrl+F puts the focus in the search field; the window is made active first so the
        // shortcut reaches it.
        QTest::keyClick(&janela, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(janela.campoLocalizar()->hasFocus());
        // Lower case and no accents still match "Coração Valente 0150", which is on the last page.
        QTest::keyClicks(janela.campoLocalizar(), QStringLiteral("coracao valente 0150"));
        QTest::keyClick(janela.campoLocalizar(), Qt::Key_Return);
        QCOMPARE(janela.paginaAtual(), doc->paginas() - 1);
        QVERIFY(janela.ocorrenciaAtual());
        QVERIFY(janela.ocorrenciaAtual()->r.isValid());
        // The status text gives the page number counting from 1.
        QVERIFY(janela.textoStatus().contains(QStringLiteral("página %1").arg(doc->paginas())));
        janela.campoLocalizar()->clear();
        QTest::keyClicks(janela.campoLocalizar(), QStringLiteral("valente 000"));
        // Searching on from the last page wraps around to page 0, where films 0001 to 0009 match.
        QTest::keyClick(janela.campoLocalizar(), Qt::Key_Return); // goes on past the last page to the first
        QCOMPARE(janela.paginaAtual(), 0);
        const int primeiro = janela.ocorrenciaAtual()->comando;
        // F3 finds the next match on the same page, at a higher command index.
        QTest::keyClick(&janela, Qt::Key_F3);
        QCOMPARE(janela.paginaAtual(), 0);
        QVERIFY(janela.ocorrenciaAtual()->comando > primeiro);
        janela.campoLocalizar()->clear();
        QTest::keyClicks(janela.campoLocalizar(), QStringLiteral("Exterminador"));
        // Not found: the method returns false and the status text explains it, without a message
        // box.
        QVERIFY(!janela.localizarProximo());
        QCOMPARE(janela.textoStatus(), QStringLiteral("O texto \"Exterminador\" não foi encontrado no relatório."));
        QVERIFY(p.mensagens.isEmpty());
        QTest::keyClick(&janela, Qt::Key_Escape);
        QVERIFY(!janela.isVisible());

        // The holder shows the same preview modally; Esc closes it and returns to the caller.
        bool aberta = false;
        // The zero-delay timer runs once mostrar has started its modal loop. It finds the active
        // modal preview, checks its title and presses Esc, so that mostrar returns.
        QTimer::singleShot(0, [&aberta] {
            if (auto* w = qobject_cast<TformVisualizarRelatorio*>(QApplication::activeModalWidget())) {
                aberta = w->windowTitle().startsWith(QStringLiteral("Lista de Filmes"));
                QTest::keyClick(w, Qt::Key_Escape);
            }
        });
        // This returns only after the timer's Esc has closed the modal preview.
        r->mostrar();
        QVERIFY(aberta);
    }

private:
    // A client, three receivables and the Duplicata document loaded on the second one; null
    // when something did not go in.
    static TformModuloRelatorios* prepararDuplicata(AmbienteTeste& amb)
    {
        // The client goes in first, in an empty table, so it is the client 1 that REC_CLIENTE
        // points to.
        if (!funcaoExecutaQueryOk(QStringLiteral("MARIA D'ÁVILA")))
            return nullptr;
        // Three receivables, codes 1 to 3, worth 10, 1234.56 and 99.9, all issued on 10 January
        // and due on 10 February 2026.
        for (double v : {10.0, 1234.56, 99.9}) {
            QSqlQuery q(banco());
            q.prepare(QStringLiteral("INSERT INTO RECEBER (REC_CONTA, REC_PARCELA, REC_CLIENTE, REC_DT_EMISSAO, REC_HR_EMISSAO, "
                                     "REC_DT_VENCIMENTO, REC_VR_TOTAL) VALUES ('LOCAÇÃO', '1/1', 1, ?, ?, ?, ?)"));
            q.addBindValue(QDate(2026, 1, 10));
            q.addBindValue(QTime(9, 0));
            q.addBindValue(QDate(2026, 2, 10));
            q.addBindValue(v);
            if (!q.exec())
                return nullptr;
        }
        // A one-record document: the detail prints only the current receivable, including its
        // client's name and the amount-in-words variable in a wrapping box.
        gravar(amb.pasta() + QStringLiteral("/relatorios/modulo/documentos/Duplicata.fr3"), R"(<?xml version="1.0" encoding="UTF-8"?>
<relatorio titulo="Duplicata" margens="10">
  <detalhe dataset="Receber" registros="atual" altura="40">
    <texto x="0" y="0" l="60" a="6">Nº [Receber.REC_CODIGO]</texto>
    <texto x="60" y="0" a="6" alinhamento="direita">[Receber.REC_VR_TOTAL]</texto>
    <texto x="0" y="8" a="6">Sacado: [Receber.ClienteNome] - vence [Receber.REC_DT_VENCIMENTO]</texto>
    <texto x="0" y="16" a="12" quebrar="sim">Valor por extenso: [valorporextenso]</texto>
  </detalhe>
</relatorio>
)");
        TformBanco* h = amb.criarHolders();
        // Ordered by code, so row index 1 is the second receivable, worth 1234.56.
        h->qReceber->setSql(QStringLiteral("SELECT * FROM RECEBER ORDER BY REC_CODIGO"));
        // The client query is opened too, because datasetDaJanelaValeAteOHolderSerLimpo registers
        // it as a dataset. Any failure returns null.
        if (!h->qClientes->abrir() || !h->qReceber->abrir() || !h->qReceber->irPara(1))
            return nullptr;
        TformModuloRelatorios* r = formModuloRelatorios();
        r->limpar();
        // Returns the loaded holder, or null when loading fails.
        return r->carregar(QStringLiteral("relatorios\\modulo\\documentos\\Duplicata.fr3")) ? r : nullptr;
    }

    // Inserts one client with the given name and a fixed phone number, and returns whether the
    // insert ran.
    static bool funcaoExecutaQueryOk(const QString& nome)
    {
        QSqlQuery q(banco());
        q.prepare(QStringLiteral("INSERT INTO CLIENTES (CLI_NOME, CLI_TELEFONE) VALUES (?, '(11) 5555-0000')"));
        q.addBindValue(nome);
        return q.exec();
    }
};

// Creates the application object and runs every private slot of TstRelatorios. The .moc include
// that follows is needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TstRelatorios)
#include "tst_relatorios.moc"
