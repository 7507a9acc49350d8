// Times the report engine on 10,000 rows in a fresh embedded database: opening the shared
// dataset, paging, drawing the first preview page, and each export.
//   bench_relatorio [rows] [folder-to-keep-the-files]
#include "base/PastaPrograma.h"
#include "base/Programa.h"
#include "base/funcaoConfigINI.h"
#include "db/Conexao.h"
#include "db/CriarBanco.h"
#include "db/Dataset.h"
#include "db/TformBanco.h"
#include "db/TformBancoExclusivo.h"
#include "db/schema/funcaoVerificarTabelasFrameWork.h"
#include "documents/gui/TformRelatorios.h"
#include "documents/relatorio/DocumentoRelatorio.h"
#include "documents/relatorio/ExportarRelatorio.h"
#include "documents/relatorio/FonteMemoria.h"
#include "documents/relatorio/LeitorModelo.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPainter>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>

namespace {
// Every heading and table row goes through this one stream, so the Markdown tables print in order.
QTextStream out(stdout);

// Gives the milliseconds since the last start or restart and restarts the timer, so consecutive
// calls time consecutive steps; nsecsElapsed keeps fractions, e.g. 1,234,567 ns gives 1.2 ms once
// printed.
double ms(QElapsedTimer& t)
{
    const double v = t.nsecsElapsed() / 1e6;
    t.restart();
    return v;
}

void linha(const QString& o, double v, const QString& extra = QString())
{
    // The negative width pads the step name to 44 characters on the left side; the time is
    // right-aligned in 9 characters with one decimal.
    out << QStringLiteral("| %1 | %2 ms | %3 |").arg(o, -44).arg(v, 9, 'f', 1).arg(extra) << Qt::endl;
}

bool criarBanco(const QString& pasta, QString* erro)
{
    programaReiniciar(pasta);
    // The program folder is reset to the temporary folder before BENCH.FDB is created inside it;
    // any failure text comes back through erro.
    return prepararBancoNovo(pasta + QStringLiteral("/BENCH.FDB"), false, erro);
}

bool inserirDados(int n, QString* erro)
{
    // All rows go into one transaction on the default connection, committed only at the end; a
    // failing row returns false without committing.
    QSqlDatabase db = banco();
    QSqlQuery q(db);
    db.transaction();
    // The price, company and later fixed rows are inserted without checking the result; only the
    // film and cash rows stop on error.
    q.exec(QStringLiteral("INSERT INTO PRECOS (PRE_NOME, PRE_VALOR) VALUES ('LANÇAMENTO', 7.5)"));
    q.exec(QStringLiteral("INSERT INTO PRECOS (PRE_NOME, PRE_VALOR) VALUES ('CATÁLOGO', 3.5)"));
    q.exec(QStringLiteral("INSERT INTO EMPRESA (EMP_NOME, EMP_APELIDO, EMP_DOC_FIN, EMP_TELEFONE, EMP_LOGADOURO, EMP_NUMERO, "
                          "EMP_BAIRRO, EMP_CEP, EMP_CIDADE, EMP_ESTADO, EMP_PAIS) VALUES ('LOCADORA ESTRELA LTDA', "
                          "'Vídeo Estrela', '12.345.678/0001-90', '(11) 3333-4444', 'Rua das Flores', '100', 'Centro', "
                          "'01000-000', 'São Paulo', 'SP', 'Brasil')"));
    q.prepare(QStringLiteral("INSERT INTO FILMES (FILME_CODIGO, FILME_QTD, FILME_TIPO, FILME_GENERO, FILME_DUB_LEG, FILME_TITULO, "
                             "FILME_PRECO, FILME_ANO) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    const QStringList generos = {QStringLiteral("AÇÃO"), QStringLiteral("DRAMA"), QStringLiteral("COMÉDIA"),
        QStringLiteral("TERROR"), QStringLiteral("INFANTIL")};
    // Each value cycles with i; for i = 7: quantity 1+7%4 = 4, DVD (odd i), generos[7%5] =
    // COMÉDIA, price 2, year 1987.
    for (int i = 1; i <= n; ++i) {
        q.addBindValue(i);
        q.addBindValue(1 + i % 4);
        q.addBindValue(i % 2 ? QStringLiteral("DVD") : QStringLiteral("VHS"));
        q.addBindValue(generos[i % generos.size()]);
        q.addBindValue(QStringLiteral("DUB/LEG"));
        q.addBindValue(QStringLiteral("Filme de número %1 - uma história de aventura").arg(i));
        q.addBindValue(1 + i % 2);
        q.addBindValue(QString::number(1980 + i % 45));
        if (!q.exec()) {
            *erro = q.lastError().text();
            return false;
        }
    }
    q.prepare(QStringLiteral("INSERT INTO CAIXA (CAIXA_CONTA, CAIXA_DOCUMENTO, CAIXA_DATA, CAIXA_HORA, CAIXA_ENTRADA, CAIXA_VCUSTO, "
                             "CAIXA_SAIDA, CAIXA_VATUAL, CAIXA_FPAGAMENTO) VALUES (?, ?, ?, ?, ?, ?, 0, ?, ?)"));
    const QStringList contas = {QStringLiteral("LOCAÇÃO"), QStringLiteral("VENDA"), QStringLiteral("MULTA"),
        QStringLiteral("ALUGUEL"), QStringLiteral("ENERGIA"), QStringLiteral("SALÁRIOS"), QStringLiteral("DEVOLUÇÃO")};
    const QStringList formas = {QStringLiteral("DINHEIRO"), QStringLiteral("CARTÃO DE CRÉDITO"), QStringLiteral("CHEQUE")};
    // Running total of all entries so far, bound as CAIXA_VATUAL; the exit amount is always 0.
    double saldo = 0;
    for (int i = 1; i <= n; ++i) {
        // Amount in cents from i*37 mod 5000, so 0.00 to 49.99; i = 200 gives 7400 mod 5000 =
        // 2400, that is 24.00.
        const double entrada = (i * 37 % 5000) / 100.0;
        saldo += entrada;
        q.addBindValue(contas[i % contas.size()]);
        q.addBindValue(QStringLiteral("DOC-%1").arg(i));
        // Forty entries per day from the fixed start day, so 10,000 rows cover 250 days.
        q.addBindValue(QDate(2026, 1, 1).addDays(i / 40));
        // Times run from 08:00 up to just under 18:00, stepping 7 seconds per row modulo 36,000
        // seconds (ten hours).
        q.addBindValue(QTime(8, 0).addSecs(i * 7 % 36000));
        q.addBindValue(entrada);
        // Every fifth row carries a cost of 12.5; the rest carry 0.
        q.addBindValue(i % 5 ? 0.0 : 12.5);
        q.addBindValue(saldo);
        q.addBindValue(formas[i % formas.size()]);
        if (!q.exec()) {
            *erro = q.lastError().text();
            return false;
        }
    }
    return db.commit();
}

// Times one template on one dataset and prints a table. Each ms call restarts the timer, so each
// row holds only the step since the row before it.
void medir(TformRelatorioBase* holder, Dataset* ds, const QString& modelo, const QString& pastaSaida)
{
    QElapsedTimer t;
    t.start();
    out << Qt::endl << QStringLiteral("### %1 (%2)").arg(modelo, ds->nome()) << Qt::endl << Qt::endl;
    out << "| step | time | |" << Qt::endl << "|---|---|---|" << Qt::endl;
    ds->abrir();
    linha(QStringLiteral("open the shared dataset (%1 rows)").arg(ds->quantidade()), ms(t));
    // The same holder is reused for several templates from main, so it is cleared before the next
    // one is loaded.
    holder->limpar();
    holder->carregar(modelo);
    const double leitura = ms(t);
    linha(QStringLiteral("read the template"), leitura);
    auto doc = holder->preparar();
    const double preparo = ms(t);
    linha(QStringLiteral("bind and page"), preparo, QStringLiteral("%1 pages").arg(doc->paginas()));
    // 794x1123 pixels is A4 at 96 dpi; scaling it to fit 1123x1123 keeps it as it is, and
    // landscape pages swap to 1123x794.
    QImage img(QSize(794, 1123).scaled(QSize(1123, 1123), Qt::KeepAspectRatio), QImage::Format_RGB32);
    if (doc->tamanhoPagina().width() > doc->tamanhoPagina().height())
        img = QImage(1123, 794, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        // The painter lives in its own block, so it finishes before the time is read and before
        // the image is painted again.
        QPainter p(&img);
        doc->pintarPagina(p, 0, QRectF(0, 0, img.width(), img.height()));
    }
    const double primeira = ms(t);
    linha(QStringLiteral("draw the first page (96 dpi)"), primeira);
    // Not measured on its own: the sum of the three earlier timings, the wait before a first page
    // could be shown.
    linha(QStringLiteral("**first page ready (template + page + draw)**"), leitura + preparo + primeira);
    {
        QPainter p(&img);
        // Painted over the same image; the last page is paginas()-1.
        doc->pintarPagina(p, doc->paginas() - 1, QRectF(0, 0, img.width(), img.height()));
    }
    linha(QStringLiteral("draw the last page (totals)"), ms(t));
    const QString base = pastaSaida + QLatin1Char('/') + QFileInfo(modelo).baseName();
    const std::pair<FormatoExportacao, const char*> formatos[] = {{FormatoExportacao::Pdf, "PDF"},
        {FormatoExportacao::Html, "HTML"}, {FormatoExportacao::Csv, "CSV"}, {FormatoExportacao::Texto, "plain text"},
        {FormatoExportacao::Odt, "ODT"}};
    // Each export is timed including writing the file; the extra column shows the size in whole KB
    // (integer division) or the export's error text.
    for (const auto& [f, nome] : formatos) {
        const QString arquivo = base + QLatin1Char('.') + extensaoExportacao(f);
        const ResultadoExportacao r = exportar(f, *doc, arquivo);
        const double v = ms(t);
        linha(QStringLiteral("export %1").arg(QString::fromLatin1(nome)), v,
            r.ok ? QStringLiteral("%1 KB").arg(QFileInfo(arquivo).size() / 1024) : r.erro);
    }
}
} // namespace

int main(int argc, char** argv)
{
    // Offscreen by default so it runs without a display; a platform already set by the caller is
    // kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Row count from the first argument; text that is not a number gives 0.
    const int n = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    QTemporaryDir dir;
    // The temporary folder is removed on exit, so the exports are kept only when a second argument
    // names a folder.
    const QString saida = argc > 2 ? QString::fromLocal8Bit(argv[2]) : dir.path();
    QString erro;
    if (!criarBanco(dir.path(), &erro)) {
        std::fprintf(stderr, "database: %s\n", qPrintable(erro));
        return 1;
    }
    // Installed after the database exists, so the program folder holds both.
    instalarArquivosPrograma(dir.path());
    QElapsedTimer t;
    // Insertion is timed only for the line printed below, not for the tables.
    t.start();
    if (!inserirDados(n, &erro)) {
        std::fprintf(stderr, "insert: %s\n", qPrintable(erro));
        return 1;
    }
    out << QStringLiteral("Inserted %1 films and %1 cash entries in %2 s (not part of the figures).")
               .arg(n)
               .arg(t.elapsed() / 1000.0, 0, 'f', 1)
        << Qt::endl;
    {
        // The forms and their datasets live in this block, so they are destroyed before
        // fecharConexoes runs.
        TformBanco banco;
        // The results of conectarBanco and abrirTodos are not checked; a failure shows up only in
        // the steps that follow.
        conectarBanco(&erro);
        TformBancoExclusivo exclusivo(&banco);
        exclusivo.abrirTodos(&erro);
        banco.qEmpresa->abrir();
        banco.qFuncionarios->abrir();
        banco.qClientes->abrir();
        // The film report reads films ordered by code.
        exclusivo.qFilmes->setSql(QStringLiteral("SELECT * FROM FILMES ORDER BY FILME_CODIGO"));
        medir(formRelatorios(), exclusivo.qFilmes, QStringLiteral("relatorios\\FilmesLista.fr3"), saida);
        // The three cash templates share banco.qCaixa and the same module form, so each
        // measurement reopens the dataset and reloads the template.
        medir(formModuloRelatorios(), banco.qCaixa, QStringLiteral("relatorios\\modulo\\CaixaLista.fr3"), saida);
        medir(formModuloRelatorios(), banco.qCaixa, QStringLiteral("relatorios\\modulo\\CaixaConta.fr3"), saida);
        // Two lines per entry, the second with the description: a text blob read per printed row.
        medir(formModuloRelatorios(), banco.qCaixa, QStringLiteral("relatorios\\modulo\\CaixaLista2.fr3"), saida);
    }
    fecharConexoes();
    return 0;
}
