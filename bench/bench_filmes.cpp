// Film search timings on a large catalogue: a fresh embedded database in a temporary folder
// with N films (a few with covers), then the real search window driven offscreen.
//   QT_QPA_PLATFORM=offscreen bench_filmes [films=50000]
#include "base/Programa.h"
#include "base/funcaoConfigINI.h"
#include "db/Conexao.h"
#include "db/CriarBanco.h"
#include "db/Dataset.h"
#include "db/TformBanco.h"
#include "db/TformBancoExclusivo.h"
#include "db/funcaoQuery.h"
#include "db/schema/funcaoVerificarTabelasFrameWork.h"
#include "platform/Plataforma.h"
#include "store/FilmeCapa.h"
#include "store/FilmesPesquisa.h"
#include "store/gui/uFilmesPesquisa.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {
// Swallows messages and answers every question false; ultima keeps the latest message text.
class MensagensSilenciosas final : public IMensagens {
public:
    void mostrar(Icone, const QString&, const QString& texto) override { ultima = texto; }
    bool perguntar(const QString&, const QString&) override { return false; }
    QString ultima;
};

// Sets the program folder to the temporary directory, then creates BENCH.FDB there. It returns
// false with the reason in *erro if creating the file fails.
bool prepararBanco(const QTemporaryDir& dir, QString* erro)
{
    programaReiniciar(dir.path());
    return prepararBancoNovo(dir.filePath(QStringLiteral("BENCH.FDB")), false, erro);
}

const char* const palavras[] = {"AMOR", "GUERRA", "NOITE", "CIDADE", "SEGREDO", "VIAGEM", "ULTIMO", "PERIGO", "MAR",
    "SOMBRA", "FOGO", "TEMPO", "CAMINHO", "SONHO", "VINGANCA", "MISTERIO", "HEROI", "ESTRELA", "RIO", "CORACAO"};
const char* const generos[] = {"ACAO", "AVENTURA", "COMEDIA", "DRAMA", "TERROR", "ROMANCE", "FICCAO", "INFANTIL"};

// Inserts 8 genres, 4 price bands and n films in one transaction, and only the first `capas` films
// get a cover. A failed film insert rolls back everything and returns false with the driver's
// error text.
bool gerarCatalogo(int n, int capas, QString* erro)
{
    QSqlDatabase db = banco();
    for (const char* g : generos)
        funcaoExecutaQuery(QStringLiteral("INSERT INTO GENEROS (GEN_NOME) VALUES (?)"), {QString::fromLatin1(g)});
    // Price codes come from GEN_PRECOS_ID, and the values are 2.5, 5.0, 7.5 and 10.0.
    for (int i = 1; i <= 4; ++i)
        funcaoExecutaQuery(QStringLiteral("INSERT INTO PRECOS (PRE_CODIGO, PRE_NOME, PRE_VALOR) VALUES (?, ?, ?)"),
            {funcaoProximoCodigo(QStringLiteral("GEN_PRECOS_ID")), QStringLiteral("PRECO %1").arg(i), 2.5 * i});
    QImage img(400, 600, QImage::Format_RGB32);
    img.fill(QColor(30, 60, 120));
    // One 400×600 image is passed through escalarCapa and capaJpeg a single time, and those bytes
    // are reused for every cover.
    const QByteArray capa = capaJpeg(escalarCapa(img));
    const QStringList tipos{QStringLiteral("DVD"), QStringLiteral("VHS"), QStringLiteral("BLU-RAY")};
    const QStringList dub{QStringLiteral("DUB"), QStringLiteral("LEG"), QStringLiteral("DUB/LEG")};
    // The fixed seed gives the same catalogue on every run.
    QRandomGenerator rnd(42);
    db.transaction();
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO FILMES (FILME_CODIGO, FILME_QTD, FILME_TIPO, FILME_GENERO, FILME_DUB_LEG, "
                             "FILME_TITULO, FILME_PRECO, FILME_ANO, FILME_DIRETOR, FILME_ELENCO, FILME_SINOPSE, FILME_FOTO) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (int i = 1; i <= n; ++i) {
        // Each title is two random words plus the film number padded to five digits, e.g. film
        // 1234 → "SONHO MAR 01234".
        const QString titulo = QStringLiteral("%1 %2 %3")
                                   .arg(QString::fromLatin1(palavras[rnd.bounded(20)]),
                                       QString::fromLatin1(palavras[rnd.bounded(20)]))
                                   .arg(i, 5, 10, QLatin1Char('0'));
        q.addBindValue(i);
        q.addBindValue(1 + rnd.bounded(5));
        q.addBindValue(tipos[rnd.bounded(3)]);
        q.addBindValue(QString::fromLatin1(generos[rnd.bounded(8)]));
        q.addBindValue(dub[rnd.bounded(3)]);
        q.addBindValue(titulo);
        q.addBindValue(1 + rnd.bounded(4));
        q.addBindValue(QString::number(1950 + rnd.bounded(75)));
        q.addBindValue(QStringLiteral("DIRETOR %1").arg(rnd.bounded(2000)));
        q.addBindValue(QStringLiteral("ATOR %1, ATRIZ %2").arg(rnd.bounded(5000)).arg(rnd.bounded(5000)));
        q.addBindValue(QStringLiteral("Sinopse do filme %1.").arg(i));
        // Films 1 to capas bind the cover bytes; the rest bind a null byte array.
        q.addBindValue(i <= capas ? QVariant(capa) : QVariant(QMetaType(QMetaType::QByteArray)));
        if (!q.exec()) {
            *erro = q.lastError().text();
            db.rollback();
            return false;
        }
    }
    return db.commit();
}

// Milliseconds from f() to the grid having laid out and painted its rows.
double medir(TformFilmesPesquisa& j, const std::function<void()>& f)
{
    QElapsedTimer t;
    t.start();
    f();
    // repaint() draws the grid at once, and processEvents then drains the events the call posted,
    // so the time ends with the rows painted.
    j.ExibeDados->viewport()->repaint();
    QCoreApplication::processEvents();
    return double(t.nsecsElapsed()) / 1e6;
}

double mediana(QList<double> v)
{
    // Sorts a copy and takes index size/2: the middle value of three samples.
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

void enter(QWidget* w)
{
    QKeyEvent p(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w, &p);
}
} // namespace

int main(int argc, char** argv)
{
    // The platform is set before QApplication exists. An existing QT_QPA_PLATFORM is kept;
    // otherwise offscreen is used.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const int n = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 50000;
    MensagensSilenciosas msgs;
    plataformaInstalar(Plataforma{&msgs, nullptr, nullptr, nullptr});
    QTemporaryDir dir;
    QString erro;
    if (!prepararBanco(dir, &erro)) {
        std::fprintf(stderr, "banco: %s\n", qPrintable(erro));
        return 1;
    }
    QElapsedTimer t;
    t.start();
    // 50 covers are requested, as the printed line states; the film count comes from the first
    // argument, and non-numeric text gives 0.
    if (!gerarCatalogo(n, 50, &erro)) {
        std::fprintf(stderr, "catálogo: %s\n", qPrintable(erro));
        return 1;
    }
    std::printf("catálogo: %d filmes (50 com capa) gerados em %.1f s\n", n, t.elapsed() / 1000.0);

    // The connection is opened before TformBancoExclusivo opens its datasets; the first window row
    // reads exclusivo.qFilmes.
    TformBanco holder;
    conectarBanco(&erro);
    TformBancoExclusivo exclusivo(&holder);
    exclusivo.abrirTodos(&erro);
    programa().funcionarioCodigo = 1;

    // Where the time goes: the statement alone, then the dataset that holds its rows.
    {
        // These ten columns leave out FILME_SINOPSE and FILME_FOTO, and all ten values of each row
        // are read to force the fetch.
        const QString sql = QStringLiteral("SELECT FILME_CODIGO, FILME_QTD, FILME_TIPO, FILME_GENERO, FILME_DUB_LEG, "
                                           "FILME_TITULO, FILME_PRECO, FILME_ANO, FILME_DIRETOR, FILME_ELENCO FROM FILMES "
                                           "ORDER BY FILME_TITULO");
        QElapsedTimer c;
        c.start();
        QSqlQuery q(banco());
        q.setForwardOnly(true);
        q.exec(sql);
        int linhas = 0;
        while (q.next()) {
            for (int i = 0; i < 10; ++i)
                q.value(i);
            ++linhas;
        }
        std::printf("| (diagnóstico) só a consulta, %d linhas lidas | %d | %lld ms |\n", linhas, linhas, c.elapsed());
        Dataset d(QStringLiteral("d"), nomeConexaoBanco());
        // SELECT * also brings in the synopsis and cover columns and keeps every row in the
        // dataset. The gap between the two diagnostic lines therefore shows the cost of holding
        // the rows.
        d.setSql(QStringLiteral("SELECT * FROM FILMES ORDER BY FILME_TITULO"));
        c.restart();
        d.abrir();
        std::printf("| (diagnóstico) Dataset::abrir | %d | %lld ms |\n", d.quantidade(), c.elapsed());
    }

    QList<double> abrir;
    // Three fresh windows are timed and their median is printed.
    for (int i = 0; i < 3; ++i) {
        TformFilmesPesquisa j(true);
        abrir << medir(j, [&] {
            j.show();
            QCoreApplication::processEvents();
        });
    }
    std::printf("| abrir a janela (lista inteira por título) | %d | %.0f ms |\n", exclusivo.qFilmes->quantidade(),
        mediana(abrir));

    // One window is kept open and reused for every case below.
    TformFilmesPesquisa j(true);
    j.show();
    QCoreApplication::processEvents();
    struct Caso {
        const char* nome;
        const char* campo;
        const char* texto;
    };
    // Expected sizes follow from the generator. "01234" can only match film 1234's padded number.
    // "AMOR" appears in roughly one title in ten, since each of two words is drawn from 20. DRAMA
    // is one genre in 8. "ATOR 123," matches actor 123 only, because the comma excludes 1230 to
    // 1239: about one film in 5000.
    const Caso casos[] = {
        {"TÍTULO contém, poucos resultados", "TÍTULO DO FILME", "01234"},
        {"TÍTULO contém, muitos resultados", "TÍTULO DO FILME", "AMOR"},
        {"CÓDIGO exato", "CÓDIGO", "25000"},
        {"GÊNERO contém", "GÊNERO", "DRAMA"},
        {"ELENCO contém", "ELENCO", "ATOR 123,"},
    };
    for (const Caso& c : casos) {
        QList<double> tempos;
        int linhas = 0;
        for (int i = 0; i < 3; ++i) {
            j.ComboCampo->setCurrentText(QString::fromUtf8(c.campo));
            j.TextoPesquisa->setText(QString::fromUtf8(c.texto));
            // Each case runs three times, and rowCount is taken after the last run.
            tempos << medir(j, [&] { enter(j.TextoPesquisa); });
            linhas = j.ExibeDados->model()->rowCount();
        }
        std::printf("| Enter: %s (\"%s\") | %d | %.0f ms |\n", c.nome, c.texto, linhas, mediana(tempos));
    }
    QList<double> todos;
    for (int i = 0; i < 3; ++i)
        todos << medir(j, [&] { j.ExibirTodos(); });
    std::printf("| Exibir Todos | %d | %.0f ms |\n", j.ExibeDados->model()->rowCount(), mediana(todos));
    return 0;
}
