// Every long task reports its steps to the end, and a stop asked halfway leaves nothing half
// written: no partial file, no imported row, the earlier file as it was.
#include "db/Conexao.h"
#include "db/Restauracao.h"
#include "db/funcaoBackup.h"
#include "db/funcaoQuery.h"
#include "documents/relatorio/DocumentoRelatorio.h"
#include "documents/relatorio/ExportarRelatorio.h"
#include "documents/relatorio/FonteMemoria.h"
#include "documents/relatorio/LeitorModelo.h"
#include "registries/ImportarLista.h"
#include "support/AmbienteTeste.h"
#include "support/PlataformaTeste.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>

namespace {
// The files of a folder with a digest of each: any change, leftover or missing file shows.
QStringList arquivos(const QString& pasta)
{
    QStringList r;
    for (const QFileInfo& i : QDir(pasta).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
        QFile f(i.filePath());
        const QByteArray dados = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        r << i.fileName() + QLatin1Char(' ') + QString::fromLatin1(QCryptographicHash::hash(dados, QCryptographicHash::Md5).toHex());
    }
    return r;
}

QStringList nomesClientes()
{
    QStringList r;
    QSqlQuery q(banco());
    if (q.exec(QStringLiteral("SELECT CLI_NOME FROM CLIENTES ORDER BY CLI_NOME")))
        while (q.next())
            r << q.value(0).toString();
    return r;
}

// A report of several A5 pages from memory.
std::shared_ptr<DocumentoRelatorio> relatorio(QString* erro)
{
    auto m = std::make_shared<ModeloRelatorio>();
    if (!lerModeloRelatorio(R"(<relatorio titulo="Lista" papel="A5" margens="10">
  <cabecalhoPagina altura="8"><texto>Página [PAGINA]</texto></cabecalhoPagina>
  <detalhe dataset="X" altura="6"><coluna titulo="N" l="*">[X.N]</coluna></detalhe>
</relatorio>)", m.get(), erro))
        return nullptr;
    auto fonte = std::make_shared<FonteMemoria>(QStringList{QStringLiteral("N")});
    for (int i = 1; i <= 150; ++i)
        fonte->adicionar({QStringLiteral("Linha %1").arg(i)});
    auto d = std::make_shared<DocumentoRelatorio>(m);
    d->definirFonte(QStringLiteral("x"), fonte);
    if (!d->preparar(erro))
        return nullptr;
    return d;
}

// One long task: its title on the progress, a run (true when it did what was asked of it: done,
// or stopped when a stop was asked) and what must be the same after a stopped run.
struct Tarefa {
    QString titulo;
    std::function<bool(bool esperaCancelar)> rodar;
    std::function<QStringList()> estado;
};
} // namespace

class TstProgressoTarefas : public QObject {
    Q_OBJECT
private slots:
    void chegaAoFimECancelaSemDeixarNada_data()
    {
        QTest::addColumn<QString>("tarefa");
        for (const char* t : {"backup", "verificacao", "importacao", "pdf", "png"})
            QTest::newRow(t) << QString::fromLatin1(t);
    }

    void chegaAoFimECancelaSemDeixarNada()
    {
        QFETCH(QString, tarefa);
        AmbienteTeste amb;
        QVERIFY(amb.ok());
        ProgressoTeste& progresso = amb.plataforma.progresso;
        QTemporaryDir saida;
        const ConfigBanco cfg = ConfigBanco::deConfigLocal();
        const bool comGbak = !localizarGbak().isEmpty();
        if ((tarefa == QStringLiteral("backup") || tarefa == QStringLiteral("verificacao")) && !comGbak)
            QSKIP("gbak não instalado");

        Tarefa t;
        QString erro;
        std::shared_ptr<DocumentoRelatorio> doc;
        if (tarefa == QStringLiteral("backup")) {
            // The day's backup made again: a stop keeps the first one.
            const QString destino = saida.filePath(QStringLiteral("hoje.fbk"));
            t = {QStringLiteral("Backup do banco de dados"), [=](bool cancelar) {
                     const ResultadoBackup r = executarBackupGbak(cfg, destino);
                     return cancelar ? r.cancelado && !r.ok : r.ok;
                 },
                [&] { return arquivos(saida.path()); }};
        } else if (tarefa == QStringLiteral("verificacao")) {
            const ResultadoBackup b = executarBackupGbak(cfg, saida.filePath(QStringLiteral("hoje.fbk")));
            QVERIFY2(b.ok, qPrintable(b.erro));
            progresso.limpar();
            t = {QStringLiteral("Verificação do backup"), [=](bool cancelar) {
                     const ResultadoRestauracao r = verificarBackup(cfg, b.arquivo);
                     return cancelar ? r.cancelado && !r.ok : r.ok;
                 },
                [&] { return arquivos(saida.path()) + arquivos(amb.pasta()).filter(QStringLiteral(".restaurando")); }};
        } else if (tarefa == QStringLiteral("importacao")) {
            t = {QStringLiteral("Importação de cadastros"), [=](bool cancelar) {
                     // The stopped run brings names not yet there: none of them may stay.
                     QStringList nomes;
                     for (int i = 1; i <= 40; ++i)
                         nomes << (cancelar ? QStringLiteral("Novo %1") : QStringLiteral("Cliente %1")).arg(i, 2, 10, QLatin1Char('0'));
                     QString e;
                     const auto r = importarLista(*tabelaImportacao(QStringLiteral("CLIENTES")), nomes, &e);
                     if (!r)
                         return false;
                     return cancelar ? r->cancelado && r->inseridos == 0 : !r->cancelado && r->inseridos == 40;
                 },
                [] { return nomesClientes(); }};
        } else {
            doc = relatorio(&erro);
            QVERIFY2(doc, qPrintable(erro));
            QVERIFY(doc->paginas() >= 4);
            const FormatoExportacao f = tarefa == QStringLiteral("pdf") ? FormatoExportacao::Pdf : FormatoExportacao::Png;
            const QString arquivo = saida.filePath(QStringLiteral("lista.") + extensaoExportacao(f));
            // The PDF is stopped over its older file; the pages, as a set never written before:
            // not one of them may be left.
            const QString outro = f == FormatoExportacao::Png ? saida.filePath(QStringLiteral("outra.png")) : arquivo;
            t = {QStringLiteral("Exportação do relatório"), [=](bool cancelar) {
                     const ResultadoExportacao r = exportarComProgresso(f, *doc, cancelar ? outro : arquivo);
                     return cancelar ? r.cancelado && !r.ok : r.ok;
                 },
                [&] { return arquivos(saida.path()); }};
        }

        // To the end: the steps never go back and the last one is the total.
        QVERIFY(t.rodar(false));
        const QList<PassoRegistrado> passos = progresso.passosDe(t.titulo);
        QVERIFY(passos.size() >= 3);
        for (int i = 1; i < passos.size(); ++i)
            QVERIFY2(passos[i].feito >= passos[i - 1].feito, qPrintable(QString::number(i)));
        QVERIFY(passos.last().total > 0);
        QCOMPARE(passos.last().feito, passos.last().total);
        QVERIFY(passos.first().cancelavel);
        QCOMPARE(progresso.abertas(), 0);
        if (tarefa == QStringLiteral("backup"))
            QVERIFY(std::any_of(passos.begin(), passos.end(),
                [](const PassoRegistrado& p) { return p.texto == QStringLiteral("Copiando a tabela CLIENTES..."); }));

        // Stopped halfway: what was there before is all there is.
        if (tarefa == QStringLiteral("backup") || tarefa == QStringLiteral("verificacao"))
            QVERIFY(conectarBanco(nullptr));
        const QStringList antes = t.estado();
        progresso.limpar();
        progresso.cancelarQuando = [&](const PassoRegistrado& p) {
            return p.tarefa == t.titulo && p.feito >= 2 && p.feito < p.total;
        };
        QVERIFY(t.rodar(true));
        QVERIFY(progresso.atendido);
        QCOMPARE(progresso.abertas(), 0);
        QCOMPARE(t.estado(), antes);
    }
};

QTEST_MAIN(TstProgressoTarefas)
#include "tst_progressoTarefas.moc"
