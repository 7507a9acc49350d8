// Client search timings on a large register: a fresh embedded database in a temporary folder
// with N clients, each with a photo, and receivables for one client in five; then the real
// search window driven offscreen, the pick for a rental and the receivables list, each beside
// the same SQL run directly.
//   QT_QPA_PLATFORM=offscreen bench_clientes [clients=100000]
#include "base/Programa.h"
#include "db/Conexao.h"
#include "db/CriarBanco.h"
#include "db/Dataset.h"
#include "db/TformBanco.h"
#include "db/TformBancoExclusivo.h"
#include "db/funcaoQuery.h"
#include "documents/gui/AbrirRelatorios.h"
#include "documents/gui/TformRelatorios.h"
#include "platform/Plataforma.h"
#include "registries/Clientes.h"
#include "registries/gui/uModuloClientesPesquisa.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {
// Stands in for the dialogs so nothing waits for input offscreen: each message's text replaces the
// one kept in ultima, and every question is answered false.
class MensagensSilenciosas final : public IMensagens {
public:
    void mostrar(Icone, const QString&, const QString& texto) override { ultima = texto; }
    bool perguntar(const QString&, const QString&) override { return false; }
    // Holds only the latest message text; each new message overwrites it.
    QString ultima;
};

const char* const nomes[] = {"ANA", "BRUNO", "CARLA", "DANIEL", "EDUARDA", "FELIPE", "GABRIELA", "HUGO", "IARA", "JOAO",
    "KARINA", "LUCAS", "MARIA", "NICOLAS", "OLIVIA", "PEDRO", "RAFAELA", "SERGIO", "TATIANA", "VITOR"};
const char* const sobrenomes[] = {"SILVA", "SANTOS", "OLIVEIRA", "SOUZA", "LIMA", "PEREIRA", "COSTA", "RODRIGUES",
    "ALMEIDA", "NASCIMENTO", "FERREIRA", "CARVALHO", "GOMES", "MARTINS", "ROCHA", "RIBEIRO"};

// Inserts the three client groups, then n clients and their instalments in one transaction. On the
// first failed insert it rolls everything back, puts the driver's error text in *erro and returns
// false; otherwise it returns what commit reports.
bool gerar(int n, QString* erro)
{
    QSqlDatabase db = banco();
    // Group codes come from the GEN_CLIENTES_GRUPO_ID generator, while the clients below bind
    // CLI_GRUPO to 1, 2 or 3.
    for (const char* g : {"VIP", "COMUM", "ESTUDANTE"})
        funcaoExecutaQuery(QStringLiteral("INSERT INTO CLIENTES_GRUPO (CLI_GRUPO_ID, CLI_GRUPO_NOME) VALUES (?, ?)"),
            {funcaoProximoCodigo(QStringLiteral("GEN_CLIENTES_GRUPO_ID")), QString::fromLatin1(g)});
    // One flat-coloured 200×150 picture is encoded to JPEG at quality 85 once, and those same
    // bytes are bound as every client's photo.
    QImage img(200, 150, QImage::Format_RGB32);
    img.fill(QColor(90, 120, 60));
    QByteArray foto;
    QBuffer b(&foto);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "JPEG", 85);
    // The fixed seed makes every run generate the same names, dates and salaries, so timings from
    // different runs compare.
    QRandomGenerator rnd(7);
    db.transaction();
    QSqlQuery q(db), r(db);
    // Both inserts are prepared once and re-executed with fresh bound values for each row.
    q.prepare(QStringLiteral("INSERT INTO CLIENTES (CLI_CODIGO, CLI_NOME, CLI_APELIDO, CLI_DOC_FIN, CLI_TELEFONE, CLI_GRUPO, "
                             "CLI_NASCIMENTO, CLI_SALARIO, CLI_LIMITE, CLI_CIDADE, CLI_ESTADO, CLI_CADASTRO, CLI_FOTO) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    r.prepare(QStringLiteral("INSERT INTO RECEBER (REC_CONTA, REC_PARCELA, REC_CLIENTE, REC_DT_EMISSAO, REC_HR_EMISSAO, "
                             "REC_VR_TOTAL, REC_VR_RECEBIDO) VALUES ('LOCACAO', ?, ?, CURRENT_DATE, CURRENT_TIME, ?, ?)"));
    for (int i = 1; i <= n; ++i) {
        // The name is a first name, two surnames and the client number padded to six digits, e.g.
        // client 42 → "MARIA SILVA COSTA 000042". The number keeps every name distinct even though
        // the word pools are small.
        const QString nome = QStringLiteral("%1 %2 %3 %4")
                                 .arg(QString::fromLatin1(nomes[rnd.bounded(20)]), QString::fromLatin1(sobrenomes[rnd.bounded(16)]),
                                     QString::fromLatin1(sobrenomes[rnd.bounded(16)]))
                                 .arg(i, 6, 10, QLatin1Char('0'));
        q.addBindValue(i);
        q.addBindValue(nome);
        // The nickname is the first 50 characters of the name.
        q.addBindValue(nome.left(50));
        // Gives an 11-digit document that is unique per client: client 1 → "10000000001".
        q.addBindValue(QStringLiteral("%1").arg(10000000000LL + i, 11, 10, QLatin1Char('0')));
        // The phone is "61" followed by 900000000 + i, so client 7 → "61900000007".
        q.addBindValue(QStringLiteral("61%1").arg(900000000 + i));
        q.addBindValue(1 + rnd.bounded(3));
        // Birth years run from 1950 to 2004, and the day is capped at 28 so every month gives a
        // valid date.
        q.addBindValue(QDate(1950 + rnd.bounded(55), 1 + rnd.bounded(12), 1 + rnd.bounded(28)));
        // Salary is 1000 to 5999.
        q.addBindValue(1000.0 + rnd.bounded(5000));
        q.addBindValue(300.0);
        q.addBindValue(QStringLiteral("BRASILIA"));
        q.addBindValue(QStringLiteral("DF"));
        // Registration dates fall between 2020-01-01 and 1999 days later.
        q.addBindValue(QDate(2020, 1, 1).addDays(rnd.bounded(2000)));
        q.addBindValue(foto);
        if (!q.exec()) {
            *erro = q.lastError().text();
            db.rollback();
            return false;
        }
        // Every fifth client (5, 10, 15…) gets three instalments, "1/3", "2/3" and "3/3", of 20.0
        // each. With n = 100000 that is 20000 clients and 60000 instalments, the figure main
        // prints as (n / 5) * 3.
        if (i % 5 == 0)
            for (int p = 1; p <= 3; ++p) {
                r.addBindValue(QStringLiteral("%1/3").arg(p));
                r.addBindValue(i);
                r.addBindValue(20.0);
                // Only the first instalment is recorded as received; the other two bind a null
                // double, so they stay open.
                r.addBindValue(p == 1 ? QVariant(20.0) : QVariant(QMetaType(QMetaType::Double)));
                if (!r.exec()) {
                    *erro = r.lastError().text();
                    db.rollback();
                    return false;
                }
            }
    }
    return db.commit();
}

// Takes the list by value, so sorting leaves the caller's samples alone. Returns the element at
// size/2: the middle of three samples, or the upper of the two middle ones for an even count.
double mediana(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

// Milliseconds from f() to the grid having laid out and painted its rows.
double medir(QTableView* grade, const std::function<void()>& f)
{
    QElapsedTimer t;
    t.start();
    f();
    // repaint() paints the viewport at once instead of queueing an update, and processEvents then
    // drains whatever the call and the paint posted, so the time covers rows actually drawn.
    grade->viewport()->repaint();
    QCoreApplication::processEvents();
    return double(t.nsecsElapsed()) / 1e6;
}

// The same statement read to the end, straight through Qt's driver.
double sqlDireto(const ConsultaSql& c, int* linhas)
{
    QElapsedTimer t;
    t.start();
    QSqlQuery q(banco());
    // Forward-only lets the driver drop each row once it has been read, instead of keeping every
    // row for scrolling back.
    q.setForwardOnly(true);
    q.prepare(c.sql);
    for (const QVariant& p : c.parametros)
        q.addBindValue(p);
    q.exec();
    const int colunas = q.record().count();
    *linhas = 0;
    while (q.next()) {
        // Reading every column of every row forces all the data to be fetched, as a grid or
        // dataset has to; *linhas receives the number of rows read.
        for (int i = 0; i < colunas; ++i)
            q.value(i);
        ++*linhas;
    }
    return double(t.nsecsElapsed()) / 1e6;
}

void enter(QWidget* w)
{
    // The Return press goes through sendEvent, so the widget's key handling runs to completion
    // before enter returns.
    QKeyEvent p(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w, &p);
}

// True when any index segment in the system catalogue covers a column with this name, on any
// table. The count arrives as text and is compared with "0".
bool indice(const char* nome)
{
    return funcaoValorQuery(QStringLiteral("SELECT COUNT(*) FROM RDB$INDICES I JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = "
                                           "I.RDB$INDEX_NAME WHERE S.RDB$FIELD_NAME = ?"),
               {QString::fromLatin1(nome)})
        != QStringLiteral("0");
}

// The columns of "SELECT *" without the pictures, as the list reads them.
const QString colunasLista = QStringLiteral(
    "SELECT CLI_CODIGO, CLI_NOME, CLI_APELIDO, CLI_SEXO, CLI_CIVIL, CLI_DOC_FIN, CLI_DOC_ID, CLI_NASCIMENTO, CLI_TELEFONE, "
    "CLI_FAX, CLI_CELULAR, CLI_EMAIL, CLI_GRUPO, CLI_CASA, CLI_PROFISSAO, CLI_EMPRESA, CLI_SALARIO, CLI_LIMITE, "
    "CLI_CADASTRO, CLI_ALTERACAO, CLI_LOGADOURO, CLI_NUMERO, CLI_COMPLEMENTO, CLI_BAIRRO, CLI_CEP, CLI_CIDADE, "
    "CLI_ESTADO, CLI_PAIS, CLI_PAI, CLI_MAE, CLI_CONJUGUE, CLI_STATUS, CLI_CREDITO, CLI_NACIONALIDADE, CLI_NATURALIDADE FROM CLIENTES");
} // namespace

int main(int argc, char** argv)
{
    // The platform must be chosen before QApplication is constructed. A QT_QPA_PLATFORM already
    // set is kept; otherwise offscreen is used, so the windows need no display.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // The client count comes from the first argument; text that is not a number gives 0.
    const int n = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    MensagensSilenciosas msgs;
    plataformaInstalar(Plataforma{&msgs, nullptr, nullptr, nullptr});
    QTemporaryDir dir;
    // Points the program at the temporary folder, which the report template is copied into later.
    // The folder and the database inside it go away when dir is destroyed at the end of main.
    programaReiniciar(dir.path());
    QString erro;
    if (!prepararBancoNovo(dir.filePath(QStringLiteral("BENCH.FDB")), false, &erro)) {
        std::fprintf(stderr, "banco: %s\n", qPrintable(erro));
        return 1;
    }
    QElapsedTimer t;
    t.start();
    // Only the data generation is timed here, and it is printed in seconds.
    if (!gerar(n, &erro)) {
        std::fprintf(stderr, "clientes: %s\n", qPrintable(erro));
        return 1;
    }
    std::printf("%d clientes com foto e %d parcelas a receber gerados em %.1f s\n", n, (n / 5) * 3, t.elapsed() / 1000.0);
    std::printf("índices de início: CLI_NOME %s, CLI_DOC_FIN %s, CLI_GRUPO %s, REC_CLIENTE %s\n",
        indice("CLI_NOME") ? "sim" : "NÃO", indice("CLI_DOC_FIN") ? "sim" : "NÃO", indice("CLI_GRUPO") ? "sim" : "NÃO",
        indice("REC_CLIENTE") ? "sim" : "NÃO");
    if (!indice("REC_CLIENTE")) {
        // Without it the receivables list reads every instalment once per client.
        funcaoExecutaQuery(QStringLiteral("CREATE INDEX BENCH_REC_CLIENTE ON RECEBER (REC_CLIENTE)"));
        std::printf("(o índice de RECEBER(REC_CLIENTE) faltava: criado aqui para medir)\n");
    }

    // The connection is opened before TformBancoExclusivo opens its datasets. holder owns
    // qClientes, whose row count goes into the first table row.
    TformBanco holder;
    conectarBanco(&erro);
    TformBancoExclusivo exclusivo(&holder);
    exclusivo.abrirTodos(&erro);
    // Code 1 is set as the current employee for any code that reads funcionarioCodigo.
    programa().funcionarioCodigo = 1;
    std::printf("| O quê | linhas | programa | mesma SQL direta |\n|---|---|---|---|\n");

    int linhas = 0;
    // The window asks for the first 300 rows (more on scroll): the same statement, run directly.
    const double direto = sqlDireto({colunasLista + QStringLiteral(" ORDER BY CLI_NOME ROWS 300"), {}}, &linhas);
    // Three fresh windows are opened and the median of their timings is printed, so a single slow
    // run does not set the figure.
    QList<double> abrir;
    for (int i = 0; i < 3; ++i) {
        TformModuloClientesPesquisa j;
        abrir << medir(j.ExibeDados, [&] {
            j.show();
            QCoreApplication::processEvents();
        });
    }
    std::printf("| abrir a pesquisa de clientes (todos, por nome; primeira leva) | %d | %.0f ms | %.0f ms |\n", holder.qClientes->quantidade(),
        mediana(abrir), direto);

    {
        // One window serves all three searches; the field and the text are set again before each
        // Enter.
        TformModuloClientesPesquisa j;
        j.show();
        QCoreApplication::processEvents();
        QList<double> tempos;
        for (int i = 0; i < 3; ++i) {
            j.ComboCampo->setCurrentText(QStringLiteral("NOME/RAZÃO SOCIAL"));
            j.TextoPesquisa->setText(QStringLiteral("SILVA SANTOS"));
            tempos << medir(j.ExibeDados, [&] { enter(j.TextoPesquisa); });
        }
        // Calls the query builder with the same field and text, then limits it to 300 rows through
        // an extra parameter, matching the first batch the grid reads.
        ConsultaSql c = consultaClientes(1, QStringLiteral("SILVA SANTOS"), std::nullopt, -1, false);
        c.sql += QStringLiteral(" ROWS ?");
        c.parametros << 300;
        const double d = sqlDireto(c, &linhas);
        std::printf("| NOME contém \"SILVA SANTOS\" (Enter até a grade) | %d | %.0f ms | %.0f ms |\n",
            j.ExibeDados->model()->rowCount(), mediana(tempos), d);
    }

    {
        // The pick for a rental: the search in picking mode, a name typed, Enter, F3.
        QList<double> tempos;
        for (int i = 0; i < 3; ++i) {
            TformModuloClientesPesquisa j;
            // ModoPesquisa = 1 opens the window in picking mode. Each run builds a new window, so
            // opening it is part of the time.
            j.ModoPesquisa = 1;
            tempos << medir(j.ExibeDados, [&] {
                j.show();
                QCoreApplication::processEvents();
                // The client numbers 54321, 54322 and 54323 are padded to six digits, e.g.
                // "054321", so each run looks up a different client.
                j.TextoPesquisa->setText(QStringLiteral("%1").arg(54321 + i, 6, 10, QLatin1Char('0')));
                enter(j.TextoPesquisa);
                j.duploClique();
            });
        }
        std::printf("| escolher um cliente para a locação (abrir, digitar o número, Enter, F3) | 1 | %.0f ms | — |\n",
            mediana(tempos));
    }

    {
        // The template is read from the source tree through VV_FONTE and copied under the
        // temporary program folder, where the relative path used below looks for it.
        const QString modelo = QStringLiteral(VV_FONTE "/resources/relatorios/modulo/ClientesReceber.fr3");
        QDir().mkpath(dir.filePath(QStringLiteral("relatorios/modulo")));
        QFile::copy(modelo, dir.filePath(QStringLiteral("relatorios/modulo/ClientesReceber.fr3")));
        // As the window does: only the fields the template prints.
        const ConsultaSql c = consultaClientesReceber(consultaClientesPorNome(),
            camposDoModelo(QStringLiteral("relatorios\\modulo\\ClientesReceber.fr3"), QStringLiteral("fastClientesReceber")));
        // The direct run comes first and uses exactly the SQL and parameters the dataset is given
        // next.
        const double d = sqlDireto(c, &linhas);
        Dataset ds(QStringLiteral("fastClientesReceber"), nomeConexaoBanco());
        ds.setSql(c.sql, c.parametros);
        // This timer covers opening the dataset, loading the template and preparing its pages. ok
        // is false when either the load or the prepare fails, and the row then carries a note.
        QElapsedTimer r;
        r.start();
        ds.abrir();
        TformModuloRelatorios* rel = formModuloRelatorios();
        // The shared report form is cleared before this dataset is added under the name the
        // template uses.
        rel->limpar();
        rel->adicionarDataset(QStringLiteral("fastClientesReceber"), &ds);
        const bool ok = rel->carregar(QStringLiteral("relatorios\\modulo\\ClientesReceber.fr3")) && rel->preparar() != nullptr;
        std::printf("| relatório Lista de Contas a Receber (todos os clientes, até as páginas prontas) | %d | %.0f ms%s | %.0f ms |\n",
            ds.quantidade(), double(r.nsecsElapsed()) / 1e6, ok ? "" : " (modelo não carregou)", d);
    }
    return 0;
}
