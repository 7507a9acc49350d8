// Store-scale timings, each the median of a few runs next to the same SQL run straight through
// the driver (the engine's own cost), printed as the README's Markdown tables. The data come
// from the kept files of GeradorLoja (generated on the first run); every measurement runs on a
// fresh copy of them.
//   QT_QPA_PLATFORM=offscreen bench_loja [--grande] [--vezes N] [--programa EXE] [--so-clientes] [sizes, as gerar_loja]
//   bench_loja --relatorios   each report template step by step on 10,000 rows
#include "GeradorLoja.h"
#include "Medicao.h"
#include "OpcoesLoja.h"

#include "base/Programa.h"
#include "db/Conexao.h"
#include "db/Dataset.h"
#include "db/TformBanco.h"
#include "db/TformBancoExclusivo.h"
#include "db/funcaoConfig.h"
#include "db/funcaoQuery.h"
#include "db/schema/Indices.h"
#include "db/schema/funcaoVerificarTabelasFrameWork.h"
#include "documents/gui/AbrirRelatorios.h"
#include "documents/gui/TformRelatorios.h"
#include "documents/relatorio/DocumentoRelatorio.h"
#include "documents/relatorio/ExportarRelatorio.h"
#include "documents/relatorio/FonteMemoria.h"
#include "finance/CaixaControle.h"
#include "finance/CaixaLivro.h"
#include "finance/FuncionariosPagar.h"
#include "finance/LocacaoCaixa.h"
#include "finance/Receber.h"
#include "finance/ReceberLista.h"
#include "finance/gui/uGraficosCaixa.h"
#include "finance/gui/uModuloCaixaLivro.h"
#include "finance/gui/uModuloReceber.h"
#include "registries/Clientes.h"
#include "registries/gui/uModuloClientesPesquisa.h"
#include "store/EtiquetasFilmes.h"
#include "store/FilmesPesquisa.h"
#include "store/Locacao.h"
#include "store/gui/uDevolucao.h"
#include "store/gui/uFilmesPesquisa.h"
#include "store/gui/uLocacao.h"
#include "store/gui/uLocacaoPesquisar.h"
#include "widgets/CargaPorPartes.h"

#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

namespace {
// One row of a printed table: what was measured, the size of the data it ran on, and the two
// timings in milliseconds that the ratio column compares.
struct Linha {
    QString oQue;
    QString dados;
    // Set to -1 by the callers when the program side did not finish, for example a report template
    // that did not load or produced no pages.
    double programa = -1; // ms; negative: not measured
    // Rows passed -1 here print a dash in both the "SQL direto" and "Razão" columns, because there
    // is no engine-only figure to divide by.
    double direto = -1;   // ms; negative: nothing to compare with
};

// Collects rows across measurement functions in call order. main copies it aside after the store
// block and clears it, so the film-search rows that follow print under a separate table.
QList<Linha> linhas;
// Sets how many runs each medir call below averages over; main sets it from --vezes with a floor
// of 1, so "0" or non-numeric input still gives one run.
int vezes = 5;

// Each measurement is recorded for the final Markdown output on stdout and echoed at once to
// stderr as progress, so stdout holds only the tables.
void anotar(const QString& oQue, const QString& dados, double programa, double direto)
{
    linhas << Linha{oQue, dados, programa, direto};
    std::fprintf(stderr, "  %s: %.1f ms / %.1f ms\n", qPrintable(oQue), programa, direto);
}

// Prints one Markdown table. A row whose direct figure is negative shows a dash instead of a time
// and a ratio.
void imprimirTabela(const QString& titulo, const QList<Linha>& ls)
{
    // The header and separator rows are printed together with the title, so every call yields a
    // self-contained table even when the list is empty.
    std::printf("\n%s\n\n| O quê | Dados | Programa | SQL direto | Razão |\n|---|---|---|---|---|\n", qPrintable(titulo));
    for (const Linha& l : ls)
        std::printf("| %s | %s | %s | %s | %s |\n", qPrintable(l.oQue), qPrintable(l.dados), qPrintable(textoTempo(l.programa)),
            l.direto < 0 ? "—" : qPrintable(textoTempo(l.direto)),
            l.direto < 0 ? "—" : qPrintable(textoRazao(l.programa, l.direto)));
}

// ---- start-up -------------------------------------------------------------------------------

struct Abertura {
    // Both -1 and 0 mean the child program never reported: they stay at these values unless all
    // three launches print the ABERTURA line.
    double ms = -1;
    qint64 kib = 0;
    // Measured even when the program launches fail, because it only needs the copied file and the
    // local config written next to it.
    double conectar = -1; // the engine alone: attaching to the same file
};

// The program started on a copy of `arquivo` with VV_MEDIR_ABERTURA=1 prints one line when the
// login window is first shown and leaves; without that line the figure is "n/d".
Abertura medirAbertura(const QString& programaExe, const QString& arquivo)
{
    // Both sides, the program launch and the engine-only connection, read the same temporary copy,
    // so neither touches the kept store file.
    Abertura a;
    QTemporaryDir pasta;
    // An empty path means the copy failed; the function then returns all fields unmeasured,
    // printing as "n/d"-style blanks in the table.
    const QString copia = copiarLoja(arquivo, pasta.path());
    if (copia.isEmpty())
        return a;
    // Writes the local configuration into the temporary folder, so the child started with
    // "--pasta" on that folder and the later deConfigLocal read both point at the copy.
    gravarConfigLocal(pasta.path(), copia);
    QList<double> tempos;
    QList<double> memorias;
    // Three launches give three samples for the median. Any timeout or missing line breaks out
    // early, and the size check below then discards the partial samples.
    for (int i = 0; i < 3; ++i) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Forced per child regardless of the parent's setting, so the login window opens without a
        // display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // The variable that makes the child print its timing line and exit once the login window
        // is first shown.
        env.insert(QStringLiteral("VV_MEDIR_ABERTURA"), QStringLiteral("1"));
        p.setProcessEnvironment(env);
        p.start(programaExe, {QStringLiteral("--pasta"), pasta.path()});
        // A child that never prints and exits is treated as a build without the measurement: it is
        // killed after 30 s, then given 5 s more to be reaped.
        if (!p.waitForFinished(30000)) {
            p.kill();
            p.waitForFinished(5000);
            std::fprintf(stderr, "  a abertura não respondeu em 30 s (o programa não tem a medição?)\n");
            break;
        }
        // The first capture is the elapsed milliseconds and the second the resident KiB. Only the
        // first match in the child's whole stdout is used.
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("ABERTURA (\\d+) ms (\\d+) KiB")).match(QString::fromLocal8Bit(p.readAllStandardOutput()));
        if (!m.hasMatch()) {
            std::fprintf(stderr, "  a abertura não mostrou a linha ABERTURA\n");
            break;
        }
        tempos << m.captured(1).toDouble();
        memorias << m.captured(2).toDouble();
    }
    // Requires all three samples; a single failed launch leaves ms at -1 and kib at 0 instead of
    // reporting the median of fewer runs.
    if (tempos.size() == 3) {
        a.ms = mediana(tempos);
        a.kib = qint64(mediana(memorias));
    }
    // Points the program's settings at the temporary folder, so ConfigBanco::deConfigLocal reads
    // the config written above rather than the bench's own.
    programaReiniciar(pasta.path());
    const ConfigBanco cfg = ConfigBanco::deConfigLocal();
    // Only opening and closing a named side connection is timed, which is the engine's cost of
    // attaching to the file without the program's start-up work.
    a.conectar = medir([&] {
        QString erro;
        if (!abrirConexaoCom(cfg, QStringLiteral("medida"), &erro))
            std::fprintf(stderr, "conexão: %s\n", qPrintable(erro));
        fecharOutraConexao(QStringLiteral("medida"));
    });
    return a;
}

// Prints the start-up table comparing the empty database with the store database. Each ratio is
// store over empty, except the "programa/motor" row, which divides each column's launch time by
// its bare connection time.
void imprimirAbertura(const Abertura& vazia, const Abertura& loja, const QString& descricao)
{
    std::printf("\nAbertura até a tela de login (`Vantri_Video_Vizerido --pasta`, mediana de 3), banco vazio e banco da "
                "loja (%s):\n\n| O quê | Banco vazio | Banco da loja | Razão loja/vazio |\n|---|---|---|---|\n",
        qPrintable(descricao));
    std::printf("| tempo do início do programa até a tela de login | %s | %s | %s |\n", qPrintable(textoTempo(vazia.ms)),
        qPrintable(textoTempo(loja.ms)), qPrintable(textoRazao(loja.ms, vazia.ms)));
    std::printf("| conectar ao mesmo arquivo direto (custo do motor) | %s | %s | %s |\n", qPrintable(textoTempo(vazia.conectar)),
        qPrintable(textoTempo(loja.conectar)), qPrintable(textoRazao(loja.conectar, vazia.conectar)));
    std::printf("| razão programa/motor | %s | %s | |\n", qPrintable(textoRazao(vazia.ms, vazia.conectar)),
        qPrintable(textoRazao(loja.ms, loja.conectar)));
    // Memory ratio is printed only when both runs reported a size; a zero left from a failed
    // launch would otherwise give a meaningless or infinite ratio.
    std::printf("| memória residente (pico) na tela de login | %s | %s | %s |\n", qPrintable(textoMiB(vazia.kib)),
        qPrintable(textoMiB(loja.kib)), vazia.kib > 0 && loja.kib > 0 ? qPrintable(textoRazao(loja.kib, vazia.kib)) : "n/d");
}

// ---- film search ----------------------------------------------------------------------------

void medirFilmes(const QString& arquivo, int filmes)
{
    // The temporary folder lives until the end of the function, so the copy opened below outlives
    // the windows built in the inner block.
    QTemporaryDir pasta;
    QString erro;
    if (!abrirCopiaLoja(arquivo, pasta.path(), &erro)) {
        std::fprintf(stderr, "filmes: %s\n", qPrintable(erro));
        return;
    }
    {
        // holder and exclusivo are scoped to the inner block, so their datasets are destroyed
        // before fecharConexoes runs at the end.
        TformBanco holder; // configures the connection afresh, closed
        conectarBanco(&erro);
        TformBancoExclusivo exclusivo(&holder);
        exclusivo.abrirTodos(&erro);
        // Marks employee 1 as logged in, since the windows below run as the program would after
        // login.
        programa().funcionarioCodigo = 1;
        const QString dados = QStringLiteral("%1 filmes").arg(textoNumero(filmes));
        // At 500,000 films the window opening is run once rather than three times, and the direct
        // read uses the same count, so both sides have the same number of samples.
        const int n = filmes >= 500000 ? 1 : 3;

        // A new search window is built on each run, so every sample includes construction, show
        // and the first fill of the grid that medirGrade watches.
        QList<double> abrir;
        for (int i = 0; i < n; ++i) {
            TformFilmesPesquisa j(true);
            abrir << medirGrade(j.ExibeDados, [&] {
                j.show();
                QCoreApplication::processEvents();
            });
        }
        // The window reads the first screenful (300 rows); the direct side reads the same rows.
        const auto primeiraTela = [](ConsultaSql c) {
            c = semBlobs(c, QStringLiteral("FILMES"));
            c.sql += QStringLiteral(" ROWS ?");
            c.parametros << 300;
            return c;
        };
        const double abrirDireto = medir([&] { lerDireto(primeiraTela(consultaTodosFilmes(CampoFilme::Titulo, false))); }, n);
        anotar(QStringLiteral("pesquisa de filmes: abrir (primeira tela de 300 linhas, por título)"), dados, mediana(abrir),
            abrirDireto);

        // A single window is kept open for the searches, so they time only the Enter-to-grid path
        // and not window construction.
        TformFilmesPesquisa j(true);
        j.show();
        QCoreApplication::processEvents();
        // Sets the combo and text, then times Enter until the grid is refilled, three times. The
        // row count is taken after the last run, and the %1 in the label is replaced with it.
        const auto pesquisar = [&](const char* campo, CampoFilme c, const QString& texto, const QString& oQue) {
            QList<double> tempos;
            int achados = 0;
            for (int i = 0; i < 3; ++i) {
                j.ComboCampo->setCurrentText(QString::fromUtf8(campo));
                j.TextoPesquisa->setText(texto);
                tempos << medirGrade(j.ExibeDados, [&] { teclarEnter(j.TextoPesquisa); });
                achados = j.ExibeDados->model()->rowCount();
            }
            // The direct side runs the same filter through the program's query builder, limited to
            // the first screenful, so both sides read the same rows.
            const ConsultaSql sql = primeiraTela(consultaFilmes(c, texto, CampoFilme::Titulo, false));
            const double d = medir([&] { lerDireto(sql); }, 3);
            anotar(oQue.arg(textoNumero(achados)), dados, mediana(tempos), d);
        };
        pesquisar("TÍTULO DO FILME", CampoFilme::Titulo, QStringLiteral("AMOR"),
            QStringLiteral("pesquisa de filmes: TÍTULO contém \"AMOR\", Enter até a grade (%1 achados)"));
        // Searches by exact code for the film in the middle of the catalogue; with 50,000 films
        // the text is "25000", which the label expects to find once.
        pesquisar("CÓDIGO", CampoFilme::Codigo, QString::number(filmes / 2),
            QStringLiteral("pesquisa de filmes: CÓDIGO exato, Enter até a grade (%1 achado)"));
    }
    // Run after the inner block closes, so no window or dataset still holds the connection when it
    // is closed.
    fecharConexoes();
}

// ---- the counter at store scale --------------------------------------------------------------

// The statements of a five-film rental paid at the counter, run directly in one transaction.
void locacaoDireta(const QList<int>& filmes, int cliente, int periodo)
{
    // Everything below runs in one transaction committed at the end, so the locks taken by WITH
    // LOCK are held until the commit, as in a real confirmation.
    QSqlDatabase db = banco();
    db.transaction();
    // For each film, it locks the film row and then counts that film's open rentals (status 0),
    // the availability check a rental makes before writing.
    for (int f : filmes) {
        lerDireto(db, QStringLiteral("SELECT FILME_QTD, FILME_TITULO FROM FILMES WHERE FILME_CODIGO = ? WITH LOCK"), {f});
        lerDireto(db, QStringLiteral("SELECT COUNT(*) FROM LOCACOES WHERE LOC_FILME = ? AND LOC_STATUS = 0"), {f});
    }
    QSqlQuery q(db);
    // The rental rows are inserted only after every film is checked, each with a code from
    // GEN_LOCACOES_ID, due two days later, open (status 0).
    for (int f : filmes) {
        q.prepare(QStringLiteral("INSERT INTO LOCACOES (LOC_CODIGO, LOC_CLIENTE, LOC_FILME, LOC_DT_LOCACAO, "
                                 "LOC_DT_DEVOLUCAO, LOC_STATUS, LOC_F_LOCACAO) VALUES (GEN_ID(GEN_LOCACOES_ID, 1), ?, ?, "
                                 "CURRENT_DATE, CURRENT_DATE + 2, 0, 1)"));
        q.addBindValue(cliente);
        q.addBindValue(f);
        q.exec();
    }
    // Adds 25 to the open period's balance, which is the five films at 5 reais each that
    // locarCinco charges on the program side.
    q.prepare(QStringLiteral("UPDATE CAIXA_CONTROLE SET CAI_SALDOFINAL = COALESCE(CAI_SALDOFINAL, 0) + 25 WHERE CAI_CODIGO = ? "
                             "AND CAI_STATUS = 0"));
    q.addBindValue(periodo);
    q.exec();
    // Rereads the balance after the increment, then records the cash entry tied to the same
    // period.
    lerDireto(db, QStringLiteral("SELECT CAI_SALDOFINAL FROM CAIXA_CONTROLE WHERE CAI_CODIGO = ?"), {periodo});
    q.prepare(QStringLiteral("INSERT INTO CAIXA (CAIXA_CODIGO, CAIXA_CONTA, CAIXA_DOCUMENTO, CAIXA_DATA, CAIXA_HORA, "
                             "CAIXA_VCUSTO, CAIXA_ENTRADA, CAIXA_SAIDA, CAIXA_RJUROS, CAIXA_PJUROS, CAIXA_VATUAL, "
                             "CAIXA_FPAGAMENTO, CAIXA_FUNCIONARIO, CAIXA_VCOMISSAO, CAIXA_OBS, CAIXA_IDCONTROLE) VALUES "
                             "(GEN_ID(GEN_CAIXA_ID, 1), 'FILMES LOCADOS', '*', CURRENT_DATE, CURRENT_TIME, 0, 25, 0, 0, 0, "
                             "0, 'DINHEIRO', 1, 0, 'bench', ?)"));
    q.addBindValue(periodo);
    q.exec();
    db.commit();
}

// A five-film rental from film `base` on, paid at the counter, through the program's rule.
void locarCinco(int cliente, int base, const char* oQue)
{
    // Builds the same rental the direct side writes: five consecutive film codes at 5 reais, due
    // in two days, paid on the spot, by employee 1.
    ConfirmacaoLocacao c;
    c.cliente = cliente;
    c.clienteNome = QStringLiteral("CLIENTE %1").arg(cliente);
    for (int i = 0; i < 5; ++i)
        c.itens << ItemLocacao{base + i, Dinheiro::deReais(5)};
    c.dtLocacao = QDate::currentDate();
    c.dtDevolucao = c.dtLocacao.addDays(2);
    c.forma = FormaRecebimento::NaLocacao;
    c.funcionario = 1;
    QString e;
    // A refused confirmation, for example a film without free copies, is only reported on stderr;
    // the time of the failed attempt is still taken by the caller's medir.
    if (!confirmarLocacao(c, &e))
        std::fprintf(stderr, "%s: %s\n", oQue, qPrintable(e));
}

struct Memoria {
    // Resident sizes in KiB: before opening the client search, after opening and searching, and
    // the process peak up to that point.
    qint64 antes = 0, depois = 0, pico = 0;
    qint64 depoisEdicao = 0; // after "Relatórios" and reopening at an edited client
};

Memoria medirClientes(const QString& dados)
{
    Memoria m;
    // Sampled before any client window or query, as the baseline for the memory line that main
    // prints.
    m.antes = residenteKiB();
    // The window asks for the first 300 rows (more on scroll).
    ConsultaSql primeiraLeva = semBlobs(consultaClientesPorNome(), QStringLiteral("CLIENTES"));
    primeiraLeva.sql += QStringLiteral(" ROWS 300");
    const double abrirDireto =
        medir([&] { lerDireto(primeiraLeva); }, vezes);
    QList<double> abrir;
    // Three fresh windows, each timed from show until the grid that medirGrade watches is filled.
    for (int i = 0; i < 3; ++i) {
        TformModuloClientesPesquisa j;
        abrir << medirGrade(j.ExibeDados, [&] {
            j.show();
            QCoreApplication::processEvents();
        });
    }
    anotar(QStringLiteral("pesquisa de clientes: abrir (por nome; as primeiras 300 linhas, mais ao rolar)"), dados,
        mediana(abrir), abrirDireto);
    {
        TformModuloClientesPesquisa j;
        j.show();
        QCoreApplication::processEvents();
        QList<double> tempos;
        for (int i = 0; i < 3; ++i) {
            j.ComboCampo->setCurrentText(QStringLiteral("NOME/RAZÃO SOCIAL"));
            j.TextoPesquisa->setText(QStringLiteral("SILVA SANTOS"));
            tempos << medirGrade(j.ExibeDados, [&] { teclarEnter(j.TextoPesquisa); });
        }
        // Direct equivalent of the name search: search type 1 with the typed text, through the
        // program's own builder, limited to 300 rows like the window's first screenful.
        ConsultaSql c = semBlobs(consultaClientes(1, QStringLiteral("SILVA SANTOS"), std::nullopt, -1, false),
            QStringLiteral("CLIENTES"));
        c.sql += QStringLiteral(" ROWS ?");
        c.parametros << 300;
        anotar(QStringLiteral("pesquisa de clientes: NOME contém \"SILVA SANTOS\", Enter até a grade"), dados, mediana(tempos),
            medir([&] { lerDireto(c); }, 3));
        // Taken while the searched window is still alive, so its rows count toward the resident
        // size.
        m.depois = residenteKiB();
        m.pico = picoResidenteKiB();
    }
    // "Relatórios" shows its menu over the rows on screen; saving an edit that sorts the client
    // past them reopens the list at it (the window's step, on the shared dataset).
    {
        TformModuloClientesPesquisa j;
        j.show();
        QCoreApplication::processEvents();
        // The zero-delay timer is queued before the call, so once the menu's own event loop runs
        // it closes the popup. Without it the measured call would wait for a user to dismiss the
        // menu.
        const double menu = medir([&] {
            QTimer::singleShot(0, [] {
                if (QWidget* w = QApplication::activePopupWidget())
                    w->close();
            });
            j.Relatorios();
        }, 3);
        anotar(QStringLiteral("pesquisa de clientes: Relatórios até o menu"), dados, menu, -1);
        // The client that sorts last by name stands for an edited client whose new name moved past
        // the rows already loaded.
        const QVariant ultimo = valorQuery(QStringLiteral("SELECT FIRST 1 CLI_CODIGO FROM CLIENTES ORDER BY CLI_NOME DESC"));
        // Works on the shared client dataset of the database form, as the window's reopen step
        // does after an edit.
        CargaPorPartes carga(formBanco()->qClientes, nullptr, nullptr);
        const double reabrir = medir([&] {
            carga.abrir(consultaClientesPorNome());
            // Reopening at that client has to reach the end of the name order, the slowest case
            // for a list loaded in parts.
            carga.abrirNaLinha(QStringLiteral("CLI_CODIGO"), ultimo);
        }, 3);
        anotar(QStringLiteral("pesquisa de clientes: reabrir no cliente editado que foi para o fim da lista"), dados, reabrir, -1);
        m.depoisEdicao = residenteKiB();
    }
    // The pick for a rental: the search in picking mode, a number typed, Enter, F3.
    QList<double> tempos;
    for (int i = 0; i < 3; ++i) {
        TformModuloClientesPesquisa j;
        // Picking mode, in which the search serves as the client choice for a rental.
        j.ModoPesquisa = 1;
        tempos << medirGrade(j.ExibeDados, [&] {
            j.show();
            QCoreApplication::processEvents();
            // Pads the number to six digits, so run 0 types "054321", 1 "054322" and 2 "054323": a
            // different client on each run.
            j.TextoPesquisa->setText(QStringLiteral("%1").arg(54321 + i, 6, 10, QLatin1Char('0')));
            teclarEnter(j.TextoPesquisa);
            // Stands for F3, choosing the current row, inside the timed block, so the sample
            // covers opening, searching and picking.
            j.duploClique();
        });
    }
    anotar(QStringLiteral("escolher um cliente para a locação (abrir a pesquisa, digitar, Enter, F3)"), dados, mediana(tempos), -1);
    return m;
}

void medirCaixa(int periodos)
{
    // The filter covers twelve months back from today, which the row label says is the window's
    // default.
    FiltroCaixaLivro f;
    f.fim = QDate::currentDate();
    f.inicio = f.fim.addMonths(-12);
    const ConsultaSql clausula = clausulaFiltroCaixa(f);
    // A failed totals query yields the default-built totals, so the label may show no rows rather
    // than the run being aborted.
    const int linhasAno = totaisCaixa(clausula).value_or(TotaisCaixa{}).linhas;
    // The first screenful of the cash list, limited to 200 rows, as the window asks for it.
    const ConsultaSql primeira = consultaListaCaixa(clausula, 200);
    const double janela = medir([] {
        TformModuloCaixaLivro w;
        w.show();
        QApplication::processEvents();
    }, vezes);
    // What the window asks the engine for: the totals by aggregate and the first screenful.
    const double janelaDireto = medir([&] {
        lerDireto({QStringLiteral("SELECT COUNT(*), SUM(CAIXA_ENTRADA), SUM(CAIXA_SAIDA) FROM CAIXA") + clausula.sql,
            clausula.parametros});
        lerDireto(primeira);
    }, vezes);
    anotar(QStringLiteral("livro do caixa: abrir a janela nos 12 meses padrão (totais + primeira tela)"),
        QStringLiteral("%1 lançamentos no período").arg(textoNumero(linhasAno)), janela, janelaDireto);
    // One reusable dataset on the program's connection, closed and reloaded in each run, so only
    // the program's dataset cost adds to the engine's.
    Dataset d(QStringLiteral("bench"), nomeConexaoBanco());
    const double primeiraDs = medir([&] {
        d.fechar();
        d.setSql(primeira.sql, primeira.parametros);
        d.abrir();
    }, vezes);
    anotar(QStringLiteral("livro do caixa: primeira tela de 200 linhas, nomes por junção"), QStringLiteral("200 linhas"), primeiraDs,
        medir([&] { lerDireto(primeira); }, vezes));
    // Lists every entry of one period, the middle one: with 250 periods that is code 125. A limit
    // of 0 is passed for this list, unlike the 200-row first screen.
    const ConsultaSql doPeriodo =
        consultaListaCaixa(ConsultaSql{QStringLiteral(" WHERE CAIXA_IDCONTROLE = ?"), {periodos / 2}}, 0);
    int linhasPeriodo = 0;
    const double periodoDs = medir([&] {
        d.fechar();
        d.setSql(doPeriodo.sql, doPeriodo.parametros);
        d.abrir();
        // Saved from the last run to put the row count in the label.
        linhasPeriodo = d.quantidade();
    }, vezes);
    anotar(QStringLiteral("lançamentos de um caixa"), QStringLiteral("%1 linhas").arg(textoNumero(linhasPeriodo)), periodoDs,
        medir([&] { lerDireto(doPeriodo); }, vezes));
    QString erro;
    // Closing summary for the last period code (the period count itself); the direct side groups
    // that period's entries by payment form with the interest columns added.
    const double resumo = medir([&] { resumoFechamento(periodos, &erro); }, vezes);
    const double resumoDireto = medir([&] {
        lerDireto({QStringLiteral("SELECT CAIXA_FPAGAMENTO, SUM(CAIXA_ENTRADA+CAIXA_RJUROS), SUM(CAIXA_SAIDA+CAIXA_PJUROS) "
                                  "FROM CAIXA WHERE CAIXA_IDCONTROLE = ? GROUP BY CAIXA_FPAGAMENTO"),
            {periodos}});
    }, vezes);
    anotar(QStringLiteral("resumo de fechamento do caixa aberto"),
        QStringLiteral("%1 caixas").arg(textoNumero(periodos)), resumo, resumoDireto);

    // The charts of the last month: the window (three grouped queries, three charts drawn) beside
    // the same three queries.
    const QDate ate = QDate::currentDate(), de = ate.addMonths(-1).addDays(1);
    const double graficos = medir([&] {
        TformGraficosCaixa w(de, ate);
        w.show();
        QApplication::processEvents();
    }, vezes);
    const double graficosDireto = medir([&] {
        // Shared tail for the two cash queries: the four sums over the date range, with the GROUP
        // BY column appended by each caller.
        const QString somas = QStringLiteral(", SUM(CAIXA_ENTRADA), SUM(CAIXA_SAIDA), SUM(CAIXA_RJUROS), SUM(CAIXA_PJUROS) "
                                             "FROM CAIXA WHERE CAIXA_DATA >= ? AND CAIXA_DATA <= ? GROUP BY ");
        lerDireto({QStringLiteral("SELECT CAIXA_DATA") + somas + QStringLiteral("CAIXA_DATA"), {de, ate}});
        lerDireto({QStringLiteral("SELECT CAIXA_FPAGAMENTO") + somas + QStringLiteral("CAIXA_FPAGAMENTO"), {de, ate}});
        // The third chart counts rentals per day over the same range, from LOCACOES rather than
        // CAIXA.
        lerDireto({QStringLiteral("SELECT LOC_DT_LOCACAO, COUNT(*) FROM LOCACOES WHERE LOC_DT_LOCACAO >= ? AND "
                                  "LOC_DT_LOCACAO <= ? GROUP BY LOC_DT_LOCACAO"),
            {de, ate}});
    }, vezes);
    anotar(QStringLiteral("gráficos do caixa: abrir a janela no último mês (3 consultas agrupadas, 3 gráficos)"),
        QStringLiteral("%1 dias").arg(de.daysTo(ate) + 1), graficos, graficosDireto);
}

void medirReceber(int periodo)
{
    // Stores "À RECEBER" as the window's initial selection, so the window timed below opens on
    // pending instalments, as the label says.
    funcaoAtualizaConfig(QStringLiteral("À RECEBER"), QStringLiteral("formReceber_SELECT_INICIAL"));
    FiltroReceber pendentes;
    pendentes.status = StatusReceber::AReceber;
    const ConsultaSql primeira = consultaListaReceber(clausulaReceber(pendentes), OrdemReceber{}, 200);
    // The pending count reuses the program's status clause. Its first five characters are dropped
    // before it is joined after "WHERE ".
    const int totalPendentes = valorQuery(QStringLiteral("SELECT COUNT(*) FROM RECEBER WHERE ")
        + clausulaStatusReceber(StatusReceber::AReceber).mid(5)).toInt();
    // The window is compared with the first-screen read alone; the next row times the program's
    // dataset on the same query against the same direct figure.
    const double janela = medir([] {
        TformModuloReceber w;
        w.show();
        QApplication::processEvents();
    }, vezes);
    const double primeiraDireto = medir([&] { lerDireto(primeira); }, vezes);
    anotar(QStringLiteral("contas a receber: abrir a janela em \"À RECEBER\" (primeira tela, nomes por junção)"),
        QStringLiteral("%1 pendentes").arg(textoNumero(totalPendentes)), janela, primeiraDireto);
    Dataset d(QStringLiteral("bench"), nomeConexaoBanco());
    anotar(QStringLiteral("contas a receber: primeira tela de 200 pendentes"), QStringLiteral("200 linhas"), medir([&] {
        d.fechar();
        d.setSql(primeira.sql, primeira.parametros);
        d.abrir();
    }, vezes), primeiraDireto);

    // Picks the client with the most instalments in RECEBER, so the per-client list is as long as
    // the data allow.
    const int cliente = valorQuery(QStringLiteral("SELECT FIRST 1 REC_CLIENTE FROM RECEBER GROUP BY REC_CLIENTE "
                                                  "ORDER BY COUNT(*) DESC")).toInt();
    FiltroReceber doCliente = pendentes;
    doCliente.busca = FiltroReceber::Busca::Cliente;
    doCliente.codigo = cliente;
    const ConsultaSql doClienteSql = consultaListaReceber(clausulaReceber(doCliente), OrdemReceber{}, 200);
    int linhasCliente = 0;
    const double clienteDs = medir([&] {
        d.fechar();
        d.setSql(doClienteSql.sql, doClienteSql.parametros);
        d.abrir();
        linhasCliente = d.quantidade();
    }, vezes);
    anotar(QStringLiteral("parcelas pendentes de um cliente"), QStringLiteral("%1 linhas").arg(linhasCliente), clienteDs,
        medir([&] { lerDireto(doClienteSql); }, vezes));

    // Receiving one pending instalment in full: permission, locked row, increment, cash entry and
    // balance in one transaction, a different instalment each time.
    QList<QPair<int, Dinheiro>> aReceber;
    {
        // Prefetched outside the timers: the 40 lowest-coded instalments not fully paid, each with
        // its remaining balance, so each run pays one off in full.
        QSqlQuery q(banco());
        q.exec(QStringLiteral("SELECT FIRST 40 REC_CODIGO, REC_VR_TOTAL - COALESCE(REC_VR_RECEBIDO, 0) FROM RECEBER "
                              "WHERE COALESCE(REC_VR_RECEBIDO, 0) < REC_VR_TOTAL ORDER BY REC_CODIGO"));
        while (q.next())
            aReceber << qMakePair(q.value(0).toInt(), Dinheiro::doBanco(q.value(1)));
    }
    // Each run takes the next instalment off the front of the list. Program and direct sides
    // together use 2 × vezes of them, 10 at the default of 5, so no instalment is paid twice.
    const double receber = medir([&] {
        const auto [codigo, valor] = aReceber.takeFirst();
        Recebimento r;
        r.parcela = codigo;
        r.valor = valor;
        FalhaRecebimento falha;
        // Failures are reported on stderr without stopping. The text comes from the failure record
        // the call fills in.
        if (!realizarRecebimento(tabelaReceber(), r, 1, &falha))
            std::fprintf(stderr, "recebimento: %s\n", qPrintable(falha.texto));
    }, vezes);
    const double receberDireto = medir([&] {
        const auto [codigo, valor] = aReceber.takeFirst();
        QSqlDatabase db = banco();
        db.transaction();
        QSqlQuery q(db);
        // Locks the instalment row for the rest of the transaction before raising its received
        // amount by the whole remainder.
        q.prepare(QStringLiteral("SELECT REC_VR_TOTAL, REC_VR_RECEBIDO, REC_CLIENTE FROM RECEBER WHERE REC_CODIGO = ? WITH LOCK"));
        q.addBindValue(codigo);
        q.exec();
        q.next();
        q.prepare(QStringLiteral("UPDATE RECEBER SET REC_VR_RECEBIDO = COALESCE(REC_VR_RECEBIDO, 0) + ?, "
                                 "REC_DT_RECEBIMENTO = CURRENT_DATE, REC_HR_RECEBIMENTO = CURRENT_TIME WHERE REC_CODIGO = ?"));
        q.addBindValue(valor.paraBanco());
        q.addBindValue(codigo);
        q.exec();
        // Touches the open period's balance and rereads it, the balance part of the program's
        // receipt.
        q.exec(QStringLiteral("UPDATE CAIXA_CONTROLE SET CAI_SALDOFINAL = CAI_SALDOFINAL + 1 WHERE CAI_STATUS = 0"));
        q.exec(QStringLiteral("SELECT CAI_CODIGO, CAI_SALDOFINAL FROM CAIXA_CONTROLE WHERE CAI_STATUS = 0"));
        q.next();
        // The cash entry for the receipt is filed under the period passed in, the last period code
        // from main.
        q.prepare(QStringLiteral("INSERT INTO CAIXA (CAIXA_CONTA, CAIXA_DOCUMENTO, CAIXA_DATA, CAIXA_HORA, CAIXA_ENTRADA, "
                                 "CAIXA_SAIDA, CAIXA_FPAGAMENTO, CAIXA_IDCONTROLE) "
                                 "VALUES ('RECEBIMENTO', '*', CURRENT_DATE, CURRENT_TIME, ?, 0, 'DINHEIRO', ?)"));
        q.addBindValue(valor.paraBanco());
        q.addBindValue(periodo);
        q.exec();
        db.commit();
    }, vezes);
    anotar(QStringLiteral("receber uma parcela (trava, incremento, lançamento no caixa e saldo)"), QStringLiteral("1 parcela"),
        receber, receberDireto);
}

void medirRelatorioClientes(const QString& pasta)
{
    // As the window does: only the fields the template prints.
    const ConsultaSql c = consultaClientesReceber(consultaClientesPorNome(),
        camposDoModelo(QStringLiteral("relatorios\\modulo\\ClientesReceber.fr3"), QStringLiteral("fastClientesReceber")));
    int n = 0;
    // The direct read runs once, unlike most rows, and returns the row count used in the label.
    const double direto = medir([&] { n = lerDireto(c); }, 1);
    Dataset ds(QStringLiteral("fastClientesReceber"), nomeConexaoBanco());
    ds.setSql(c.sql, c.parametros);
    // Times the whole path from opening the dataset through loading and paging the template, with
    // no export.
    QElapsedTimer r;
    r.start();
    ds.abrir();
    TformModuloRelatorios* rel = formModuloRelatorios();
    rel->limpar();
    // Binds the dataset under the name the template refers to; loading the template before this
    // would leave the band without data.
    rel->adicionarDataset(QStringLiteral("fastClientesReceber"), &ds);
    const bool ok = rel->carregar(QStringLiteral("relatorios\\modulo\\ClientesReceber.fr3")) && rel->preparar() != nullptr;
    const double programa = double(r.nsecsElapsed()) / 1e6;
    if (!ok)
        std::fprintf(stderr, "o modelo ClientesReceber não carregou (%s)\n", qPrintable(pasta));
    // An unloaded template or failed paging records -1, which the table shows as unmeasured rather
    // than a misleading fast time.
    anotar(QStringLiteral("relatório Lista de Contas a Receber com todos os clientes, páginas prontas"),
        QStringLiteral("%1 clientes").arg(textoNumero(n)), ok ? programa : -1, direto);
}

void medirRelatorioPdf(TformBancoExclusivo& exclusivo, const QString& pasta)
{
    // Films 1 to 10,000 in code order, shared by both sides; the program loads every column and
    // the direct side only the ten columns named below.
    const QString filtro = QStringLiteral(" FROM FILMES WHERE FILME_CODIGO <= 10000 ORDER BY FILME_CODIGO");
    int paginas = 0;
    const double programa = medir([&] {
        // Reconfigures the exclusive form's shared film dataset, the one the FilmesLista template
        // reads, on each run.
        exclusivo.qFilmes->fechar();
        exclusivo.qFilmes->setSql(QStringLiteral("SELECT *") + filtro);
        exclusivo.qFilmes->abrir();
        TformRelatorios* rel = formRelatorios();
        rel->limpar();
        // An early return leaves paginas at 0, so the row records -1 instead of the time of a run
        // that made no document.
        if (!rel->carregar(QStringLiteral("relatorios\\FilmesLista.fr3")))
            return;
        auto doc = rel->preparar();
        if (!doc)
            return;
        paginas = doc->paginas();
        // The PDF goes into the temporary folder and is overwritten on each of the three runs.
        const ResultadoExportacao r = exportar(FormatoExportacao::Pdf, *doc, pasta + QStringLiteral("/FilmesLista.pdf"));
        if (!r.ok)
            std::fprintf(stderr, "PDF: %s\n", qPrintable(r.erro));
    }, 3);
    const double direto = medir([&] {
        lerDireto({QStringLiteral("SELECT FILME_CODIGO, FILME_QTD, FILME_TIPO, FILME_GENERO, FILME_DUB_LEG, FILME_TITULO, "
                                  "FILME_PRECO, FILME_ANO, FILME_DIRETOR, FILME_ELENCO")
                + filtro,
            {}});
    }, 3);
    anotar(QStringLiteral("relatório de 10.000 linhas (lista de filmes): abrir, paginar e exportar PDF"),
        QStringLiteral("%1 páginas").arg(paginas), paginas > 0 ? programa : -1, direto);
}

void medirEtiquetas(const QString& pasta)
{
    PedidoEtiquetas pedido;
    // Asks for labels of film codes 1 to 1000, matching the direct query's FILME_CODIGO <= 1000.
    for (int c = 1; c <= 1000; ++c)
        pedido.filmes << c;
    int paginas = 0;
    const double programa = medir([&] {
        // A missing result means the label rows could not be read; paginas then stays 0 and the
        // row is marked unmeasured.
        const auto linhas = linhasEtiquetas(pedido);
        if (!linhas)
            return;
        // The template reads from an in-memory source built from those rows, registered as
        // "Etiquetas", not from a dataset on the connection.
        auto fonte = std::make_shared<FonteMemoria>(camposEtiquetas());
        for (const QVariantList& l : *linhas)
            fonte->adicionar(l);
        TformModuloRelatorios* rel = formModuloRelatorios();
        rel->limpar();
        rel->adicionarFonte(QStringLiteral("Etiquetas"), fonte);
        if (!rel->carregar(QStringLiteral("relatorios\\FilmesEtiquetas.fr3")))
            return;
        auto doc = rel->preparar();
        if (!doc)
            return;
        paginas = doc->paginas();
        const ResultadoExportacao r = exportar(FormatoExportacao::Pdf, *doc, pasta + QStringLiteral("/Etiquetas.pdf"));
        if (!r.ok)
            std::fprintf(stderr, "PDF: %s\n", qPrintable(r.erro));
    }, 3);
    const double direto = medir([&] {
        lerDireto({QStringLiteral("SELECT FILME_CODIGO, FILME_TITULO, FILME_GENERO, FILME_DUB_LEG, FILME_TIPO, FILME_QTD "
                                  "FROM FILMES WHERE FILME_CODIGO <= 1000"),
            {}});
    }, 3);
    anotar(QStringLiteral("etiquetas com código de barras de 1.000 filmes: ler, paginar e exportar PDF"),
        QStringLiteral("%1 páginas").arg(paginas), paginas > 0 ? programa : -1, direto);
}

void medirComissao()
{
    // The range runs from the same day last month to today, both included by the <= and >= in the
    // queries.
    const QDate fim = QDate::currentDate(), inicio = fim.addMonths(-1);
    // Employee 7 is used for every run. n counts that employee's cash entries in the range only to
    // fill the label.
    const int quem = 7;
    const int n = valorQuery(QStringLiteral("SELECT COUNT(*) FROM CAIXA WHERE CAIXA_FUNCIONARIO = ? AND CAIXA_DATA >= ? "
                                            "AND CAIXA_DATA <= ?"),
        {quem, inicio, fim}).toInt();
    QString erro;
    const double programa = medir([&] { comissaoFuncionario(quem, inicio, fim, &erro); }, vezes);
    const double direto = medir([&] {
        lerDireto({QStringLiteral("SELECT SUM(CAIXA_VCOMISSAO) FROM CAIXA WHERE CAIXA_FUNCIONARIO = ? AND CAIXA_DATA >= ? "
                                  "AND CAIXA_DATA <= ?"),
            {quem, inicio, fim}});
    }, vezes);
    anotar(QStringLiteral("pagamento de funcionários: comissão de um funcionário no último mês"),
        QStringLiteral("%1 lançamentos somados").arg(textoNumero(n)), programa, direto);
}

void medirBalcao(int periodo)
{
    // Marks the cash as open in the given period, so the rental window and the confirmation rule
    // can write entries into it.
    programa().caixaAberto = true;
    programa().caixaControleAtual = periodo;
    // One client, 500, is used for the rental, the return and the rentals search below.
    const int cliente = 500;
    {
        // The window lives only in this block; the confirmations below go through confirmarLocacao
        // without it.
        TformLocacao w(cliente);
        int codigo = 1000;
        // Each run types the next code, from 1001 on, and adds that film to the list.
        const double digitar = medir([&] {
            w.ed_codigo_filme->setText(QString::number(++codigo));
            w.adicionarFilme();
        }, vezes);
        // The direct side starts at 2001, so it reads different film rows from the window's.
        int codigoDireto = 2000;
        const double digitarDireto = medir([&] {
            ++codigoDireto;
            // Direct equivalent of adding a film: the film with its price name and value, then its
            // count of open rentals.
            lerDireto(banco(), QStringLiteral("SELECT F.FILME_CODIGO, F.FILME_TITULO, F.FILME_GENERO, F.FILME_DUB_LEG, P.PRE_NOME, "
                                              "F.FILME_PRECO, P.PRE_VALOR, F.FILME_QTD FROM FILMES F LEFT JOIN PRECOS P ON "
                                              "P.PRE_CODIGO = F.FILME_PRECO WHERE F.FILME_CODIGO = ?"),
                {codigoDireto});
            lerDireto(banco(), QStringLiteral("SELECT COUNT(*) FROM LOCACOES WHERE LOC_FILME = ? AND LOC_STATUS = 0"),
                {codigoDireto});
        }, vezes);
        anotar(QStringLiteral("digitar o código do filme até ele entrar na lista (busca + exemplares livres)"),
            QStringLiteral("1 filme"), digitar, digitarDireto);
    }
    // The program side rents 10000 onward and the direct side continues from where it stopped.
    // With vezes 5 the program uses 10000–10024 and the direct side 10025–10049, so no film is
    // rented twice.
    int base = 10000;
    const double confirmar = medir([&] {
        locarCinco(cliente, base, "locação");
        base += 5;
    }, vezes);
    const double confirmarDireto = medir([&] {
        locacaoDireta({base, base + 1, base + 2, base + 3, base + 4}, cliente, periodo);
        base += 5;
    }, vezes);
    anotar(QStringLiteral("confirmar uma locação de 5 filmes com lançamento no caixa (travas, recontagem, gravação)"),
        QStringLiteral("5 filmes"), confirmar, confirmarDireto);

    // Only constructing the return window is timed; the direct side runs the two reads its label
    // names: open rentals with title and price, and the client's debt.
    const double devolucao = medir([&] { TformDevolucao w(cliente); }, vezes);
    const double devolucaoDireto = medir([&] {
        lerDireto(banco(), QStringLiteral("SELECT L.LOC_CODIGO, L.LOC_FILME, F.FILME_TITULO, L.LOC_DT_LOCACAO, "
                                          "L.LOC_DT_DEVOLUCAO, P.PRE_VALOR FROM LOCACOES L LEFT JOIN FILMES F ON "
                                          "F.FILME_CODIGO = L.LOC_FILME LEFT JOIN PRECOS P ON P.PRE_CODIGO = F.FILME_PRECO "
                                          "WHERE L.LOC_CLIENTE = ? AND L.LOC_STATUS = 0 ORDER BY L.LOC_CODIGO"),
            {cliente});
        lerDireto(banco(), QStringLiteral("SELECT SUM(REC_VR_TOTAL - COALESCE(REC_VR_RECEBIDO, 0)) FROM RECEBER WHERE "
                                          "REC_CLIENTE = ? AND REC_VR_TOTAL > COALESCE(REC_VR_RECEBIDO, 0)"),
            {cliente});
    }, vezes);
    anotar(QStringLiteral("abrir a devolução de um cliente (locações em aberto com título e preço, dívida)"),
        QStringLiteral("1 cliente"), devolucao, devolucaoDireto);

    int abertas = 0;
    // abertas is taken from the window's rentals dataset after the last run, for the label.
    const double pesquisa = medir([&] {
        TformLocacaoPesquisar w;
        w.show();
        QApplication::processEvents();
        abertas = w.locacoes()->quantidade();
    }, 3);
    // The program's query for open rentals, run as the window would; it is dereferenced without a
    // check, so it must be available for FiltroLocacao::Abertas.
    const ConsultaSql ca = *consultaLocacoes(FiltroLocacao::Abertas);
    anotar(QStringLiteral("abrir a consulta de locações nas locações em aberto (nomes por junção)"),
        QStringLiteral("%1 linhas").arg(textoNumero(abertas)), pesquisa, medir([&] { lerDireto(ca); }, 3));
}

// A rental and a return with 10,000 reservations in the table: the client picks up the copies
// held for him, and a returned copy goes to the oldest client waiting for it.
void medirReservas(int periodo)
{
    // A store file made before reservations gets the table as the program's start-up gives it.
    funcaoVerificarTabelasLocadora();
    // Makes sure the indexes exist before the 10,000 rows go in, so the timings below use them.
    garantirIndices();
    QSqlDatabase db = banco();
    // All 10,000 generated reservations are inserted in one transaction and committed once.
    db.transaction();
    {
        // 9,000 closed ones over the catalogue and 1,000 still waiting, as years of a store leave them.
        QSqlQuery q(db);
        q.prepare(QStringLiteral("INSERT INTO RESERVAS (RES_CODIGO, RES_CLIENTE, RES_FILME, RES_DATA, RES_FUNCIONARIO, "
                                 "RES_STATUS, RES_SEPARADA_ATE) VALUES (GEN_ID(GEN_RESERVAS_ID, 1), ?, ?, ?, 1, ?, ?)"));
        const QDateTime inicio = QDateTime::currentDateTime().addDays(-700);
        // The first 9,000 rows are closed (status 2 to 4) and the last 1,000 are waiting (status
        // 0). For example i = 9000 is waiting: client 1000 + (9000·37 mod 90000) = 64000 and film
        // 41000 + 0 = 41000.
        for (int i = 0; i < 10000; ++i) {
            const bool aguardando = i >= 9000;
            // Clients cycle over 1000–90999; waiting rows use films 41000–41499 and closed ones
            // films 1–40000.
            q.addBindValue(1000 + (i * 37) % 90000);
            q.addBindValue(aguardando ? 41000 + (i % 500) : 1 + (i * 13) % 40000);
            // Requests are ten minutes apart from 700 days ago, so RES_DATA strictly increases
            // with i and the queue order is well defined.
            q.addBindValue(inicio.addSecs(i * 600));
            q.addBindValue(aguardando ? 0 : 2 + i % 3);
            // The held-until date moves one day every 15 rows.
            q.addBindValue(inicio.date().addDays(i / 15));
            q.exec();
        }
    }
    db.commit();
    const int cliente = 600, outro = 601;
    // Fixtures for every run made before the clock starts: five films held for the client per
    // rental; per return, a one-copy film out with `outro` and three clients waiting for it.
    const int primeiroLocar = 30000, primeiroDevolver = 42000;
    // Each run of either side takes five films, so 10 × vezes films from 30000 are prepared: stock
    // of 5 and a reservation held (status 1) for the client until two days out.
    for (int f = primeiroLocar; f < primeiroLocar + 10 * vezes; ++f) {
        funcaoExecutaQuery(QStringLiteral("UPDATE FILMES SET FILME_QTD = 5 WHERE FILME_CODIGO = ?"), {f});
        funcaoExecutaQuery(QStringLiteral("INSERT INTO RESERVAS (RES_CODIGO, RES_CLIENTE, RES_FILME, RES_DATA, "
                                          "RES_FUNCIONARIO, RES_STATUS, RES_SEPARADA_ATE) VALUES "
                                          "(GEN_ID(GEN_RESERVAS_ID, 1), ?, ?, CURRENT_TIMESTAMP, 1, 1, CURRENT_DATE + 2)"),
            {cliente, f});
    }
    QList<int> aDevolver;
    // Each return run, program or direct, needs its own film, so 2 × vezes films from 42000 are
    // prepared. They lie past the generated waiting films (41000–41499), so each queue holds only
    // the three clients added here.
    for (int f = primeiroDevolver; f < primeiroDevolver + 2 * vezes; ++f) {
        funcaoExecutaQuery(QStringLiteral("UPDATE FILMES SET FILME_QTD = 1 WHERE FILME_CODIGO = ?"), {f});
        // Clears any earlier rentals of the film, so the single open rental inserted next is the
        // only one and the copy count of 1 is fully out.
        funcaoExecutaQuery(QStringLiteral("DELETE FROM LOCACOES WHERE LOC_FILME = ?"), {f});
        funcaoExecutaQuery(QStringLiteral("INSERT INTO LOCACOES (LOC_CODIGO, LOC_CLIENTE, LOC_FILME, LOC_DT_LOCACAO, "
                                          "LOC_DT_DEVOLUCAO, LOC_STATUS) VALUES (GEN_ID(GEN_LOCACOES_ID, 1), ?, ?, "
                                          "CURRENT_DATE, CURRENT_DATE + 2, 0)"),
            {outro, f});
        // Clients 700, 701 and 702 wait with request times 0, 1 and 2 seconds after now, which
        // makes 700 the oldest and the one that gets the copy.
        for (int c = 0; c < 3; ++c)
            funcaoExecutaQuery(QStringLiteral("INSERT INTO RESERVAS (RES_CODIGO, RES_CLIENTE, RES_FILME, RES_DATA, "
                                              "RES_STATUS) VALUES (GEN_ID(GEN_RESERVAS_ID, 1), ?, ?, "
                                              "DATEADD(? SECOND TO CURRENT_TIMESTAMP), 0)"),
                {700 + c, f, c});
        // The open rental's code is kept in film order, so index k of aDevolver belongs to film
        // 42000 + k.
        aDevolver << valorQuery(QStringLiteral("SELECT LOC_CODIGO FROM LOCACOES WHERE LOC_FILME = ? AND LOC_STATUS = 0"), {f})
                         .toInt();
    }

    int base = primeiroLocar;
    const double locar = medir([&] {
        locarCinco(cliente, base, "locação com reservas");
        base += 5;
    }, vezes);
    // Runs the direct rental statements first (one transaction), then in a second transaction the
    // reservation checks the rental adds: held by someone else, then closing the client's own
    // waiting or held reservation as status 2.
    const double locarDireto = medir([&] {
        const QList<int> filmes{base, base + 1, base + 2, base + 3, base + 4};
        base += 5;
        // The rental's own statements, then the reservation checks and updates it adds.
        locacaoDireta(filmes, cliente, periodo);
        QSqlDatabase d = banco();
        d.transaction();
        for (int f : filmes) {
            lerDireto(d, QStringLiteral("SELECT COUNT(*) FROM RESERVAS WHERE RES_FILME = ? AND RES_STATUS = 1 AND "
                                        "RES_CLIENTE <> ?"),
                {f, cliente});
            QSqlQuery q(d);
            q.prepare(QStringLiteral("UPDATE RESERVAS SET RES_STATUS = 2 WHERE RES_CLIENTE = ? AND RES_FILME = ? AND "
                                     "RES_STATUS IN (0, 1)"));
            q.addBindValue(cliente);
            q.addBindValue(f);
            q.exec();
        }
        d.commit();
    }, vezes);
    anotar(QStringLiteral("locação de 5 filmes separados para o cliente, com 10.000 reservas na tabela"),
        QStringLiteral("5 filmes"), locar, locarDireto);

    // The program side returns entries 0 to vezes − 1 and the direct side continues from there,
    // since proxima is shared and never reset.
    int proxima = 0;
    const double devolver = medir([&] {
        ConfirmacaoDevolucao d;
        d.cliente = outro;
        d.locacoes = {aDevolver.value(proxima++)};
        d.funcionario = 1;
        QString e;
        const auto r = confirmarDevolucao(d, &e);
        // The return should set exactly one reservation aside for the oldest waiting client; any
        // other count, or a failure, is reported.
        if (!r || r->separadas.size() != 1)
            std::fprintf(stderr, "devolução com reservas: %s\n", qPrintable(e));
    }, vezes);
    const double devolverDireto = medir([&] {
        const int loc = aDevolver.value(proxima);
        // Same film for entry k as in the fixture loop: 42000 + k.
        const int filme = primeiroDevolver + proxima++;
        QSqlDatabase d = banco();
        d.transaction();
        QSqlQuery q(d);
        // Closes the rental (status -1) only if it is still open, then reads the film with a lock
        // and counts open rentals and reservations already held.
        q.prepare(QStringLiteral("UPDATE LOCACOES SET LOC_STATUS = -1, LOC_F_DEVOLUCAO = 1 WHERE LOC_CODIGO = ? AND LOC_STATUS = 0"));
        q.addBindValue(loc);
        q.exec();
        lerDireto(d, QStringLiteral("SELECT LOC_FILME FROM LOCACOES WHERE LOC_CODIGO = ?"), {loc});
        lerDireto(d, QStringLiteral("SELECT FILME_QTD, FILME_TITULO FROM FILMES WHERE FILME_CODIGO = ? WITH LOCK"), {filme});
        lerDireto(d, QStringLiteral("SELECT COUNT(*) FROM LOCACOES WHERE LOC_FILME = ? AND LOC_STATUS = 0"), {filme});
        lerDireto(d, QStringLiteral("SELECT COUNT(*) FROM RESERVAS WHERE RES_FILME = ? AND RES_STATUS = 1"), {filme});
        // Picks the oldest waiting reservation, ordered by request time and then code, limited to
        // one row.
        lerDireto(d, QStringLiteral("SELECT R.RES_CODIGO, C.CLI_NOME, F.FILME_TITULO FROM RESERVAS R LEFT JOIN CLIENTES C ON "
                                    "C.CLI_CODIGO = R.RES_CLIENTE LEFT JOIN FILMES F ON F.FILME_CODIGO = R.RES_FILME WHERE "
                                    "R.RES_FILME = ? AND R.RES_STATUS = 0 ORDER BY R.RES_DATA, R.RES_CODIGO ROWS 1"),
            {filme});
        // Gives the copy to client 700 directly, the same client the ordered query finds first,
        // held for two days.
        q.prepare(QStringLiteral("UPDATE RESERVAS SET RES_STATUS = 1, RES_SEPARADA_ATE = CURRENT_DATE + 2 WHERE RES_FILME = ? "
                                 "AND RES_STATUS = 0 AND RES_CLIENTE = 700"));
        q.addBindValue(filme);
        q.exec();
        d.commit();
    }, vezes);
    anotar(QStringLiteral("devolução de um filme com 3 clientes na fila (o mais antigo ganha o exemplar), com 10.000 reservas"),
        QStringLiteral("1 filme"), devolver, devolverDireto);
}

// ---- each report template, step by step (--relatorios) ------------------------------------------

void linhaDetalhe(const QString& o, double v, const QString& extra = QString())
{
    // Left-pads the step name to 44 characters and prints the time with one decimal; the third
    // column carries extra text, or nothing.
    std::printf("| %-44s | %9.1f ms | %s |\n", qPrintable(o), v, qPrintable(extra));
}

// Returns the milliseconds since the timer was started or last restarted, then restarts it.
// Consecutive calls therefore time consecutive steps, not running totals.
double passo(QElapsedTimer& t)
{
    const double v = t.nsecsElapsed() / 1e6;
    t.restart();
    return v;
}

// Opening the shared dataset, reading the template, paging, drawing the first preview page (what
// the preview needs before it shows anything), the last page, and every export.
void detalharRelatorio(TformRelatorioBase* holder, Dataset* ds, const QString& modelo, const QString& pastaSaida)
{
    QElapsedTimer t;
    t.start();
    std::printf("\n### %s (%s)\n\n| step | time | |\n|---|---|---|\n", qPrintable(modelo), qPrintable(ds->nome()));
    // The dataset's SQL must be set by the caller beforehand; this opens it and the first row
    // reports how many rows it read.
    ds->abrir();
    linhaDetalhe(QStringLiteral("open the shared dataset (%1 rows)").arg(ds->quantidade()), passo(t));
    holder->limpar();
    holder->carregar(modelo);
    const double leitura = passo(t);
    linhaDetalhe(QStringLiteral("read the template"), leitura);
    // A null document stops the walk after the template row, so a template that cannot be paged
    // prints no later steps.
    auto doc = holder->preparar();
    if (!doc)
        return;
    const double preparo = passo(t);
    linhaDetalhe(QStringLiteral("bind and page"), preparo, QStringLiteral("%1 pages").arg(doc->paginas()));
    // 794 × 1123 pixels is an A4 page at 96 dpi in portrait; the two are swapped for a landscape
    // page.
    QImage img(794, 1123, QImage::Format_RGB32);
    if (doc->tamanhoPagina().width() > doc->tamanhoPagina().height())
        img = QImage(1123, 794, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        doc->pintarPagina(p, 0, QRectF(0, 0, img.width(), img.height()));
    }
    const double primeira = passo(t);
    linhaDetalhe(QStringLiteral("draw the first page (96 dpi)"), primeira);
    // The sum of template, paging and first-page draw, leaving out the dataset open.
    linhaDetalhe(QStringLiteral("**first page ready (template + page + draw)**"), leitura + preparo + primeira);
    {
        QPainter p(&img);
        // Reuses the same image, drawn over without clearing. The last page is where the totals
        // print.
        doc->pintarPagina(p, doc->paginas() - 1, QRectF(0, 0, img.width(), img.height()));
    }
    linhaDetalhe(QStringLiteral("draw the last page (totals)"), passo(t));
    // Each export is named after the template's base name with the format's extension, in the
    // output folder.
    const QString base = pastaSaida + QLatin1Char('/') + QFileInfo(modelo).baseName();
    const std::pair<FormatoExportacao, const char*> formatos[] = {{FormatoExportacao::Pdf, "PDF"},
        {FormatoExportacao::Html, "HTML"}, {FormatoExportacao::Csv, "CSV"}, {FormatoExportacao::Texto, "plain text"},
        {FormatoExportacao::Odt, "ODT"}};
    for (const auto& [f, nome] : formatos) {
        const QString arquivo = base + QLatin1Char('.') + extensaoExportacao(f);
        const ResultadoExportacao r = exportar(f, *doc, arquivo);
        const double v = passo(t);
        // Shows the file size in whole KB, rounded down by integer division, or the exporter's
        // error text when it failed.
        linhaDetalhe(QStringLiteral("export %1").arg(QString::fromLatin1(nome)), v,
            r.ok ? QStringLiteral("%1 KB").arg(QFileInfo(arquivo).size() / 1024) : r.erro);
    }
}

// 10,000 films and 10,000 cash entries, every template the lists print.
bool detalharRelatorios()
{
    // Starts from the empty sizes and sets only films, cash entries, periods and employees, so the
    // other tables of this store stay at the empty values.
    TamanhosLoja t = TamanhosLoja::vazia();
    t.filmes = 10000;
    t.caixa = 10000;
    t.periodos = 250;
    t.funcionarios = 15;
    QString erro;
    // Gets the kept store file of these sizes, which the header says is generated on first use; an
    // empty path means generation failed.
    const QString arquivo = garantirLoja(t, &erro);
    QTemporaryDir pasta;
    if (arquivo.isEmpty() || !abrirCopiaLoja(arquivo, pasta.path(), &erro)) {
        std::fprintf(stderr, "%s\n", qPrintable(erro));
        return false;
    }
    std::printf("\nCada modelo de relatório com %s:\n", qPrintable(t.descricao()));
    {
        TformBanco holder; // configures the connection afresh, closed
        conectarBanco(&erro);
        TformBancoExclusivo exclusivo(&holder);
        exclusivo.abrirTodos(&erro);
        // Opens the database form's company, employee and client datasets before any template
        // runs.
        holder.qEmpresa->abrir();
        holder.qFuncionarios->abrir();
        holder.qClientes->abrir();
        // The film dataset is given SELECT * over every film in code order, read by the
        // FilmesLista template.
        exclusivo.qFilmes->fechar();
        exclusivo.qFilmes->setSql(QStringLiteral("SELECT * FROM FILMES ORDER BY FILME_CODIGO"));
        detalharRelatorio(formRelatorios(), exclusivo.qFilmes, QStringLiteral("relatorios\\FilmesLista.fr3"), pasta.path());
        // The three cash templates all read the database form's cash dataset, which
        // detalharRelatorio opens itself.
        for (const char* m : {"CaixaLista", "CaixaConta", "CaixaLista2"}) // CaixaLista2 also prints each description blob
            detalharRelatorio(formModuloRelatorios(), holder.qCaixa,
                QStringLiteral("relatorios\\modulo\\%1.fr3").arg(QString::fromLatin1(m)), pasta.path());
    }
    fecharConexoes();
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    // Only fills in offscreen when the variable is unset, so a platform chosen by the caller is
    // kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser opcoes;
    opcoes.setApplicationDescription(QStringLiteral("Tempos do programa em dados do tamanho de uma loja, ao lado da mesma SQL direta."));
    opcoes.addHelpOption();
    const QCommandLineOption grande(QStringLiteral("grande"), QStringLiteral("Também a pesquisa de filmes com 500.000 filmes."));
    const QCommandLineOption nVezes(QStringLiteral("vezes"), QStringLiteral("Medidas por operação (mediana)."), QStringLiteral("N"),
        QStringLiteral("5"));
    const QCommandLineOption relatorios(QStringLiteral("relatorios"),
        QStringLiteral("Só o detalhe de cada modelo de relatório (10.000 linhas): paginar, primeira página, exportações."));
    const QCommandLineOption semAbertura(QStringLiteral("sem-abertura"), QStringLiteral("Não mede a abertura do programa."));
    const QCommandLineOption programaExe(QStringLiteral("programa"),
        QStringLiteral("O programa cuja abertura é medida (o desta compilação, se omitido)."), QStringLiteral("ARQUIVO"),
        QStringLiteral(VV_PROGRAMA));
    const QCommandLineOption soReservas(QStringLiteral("reservas"),
        QStringLiteral("Só a locação e a devolução com 10.000 reservas, na loja."));
    const QCommandLineOption soClientes(QStringLiteral("so-clientes"),
        QStringLiteral("Só a pesquisa de clientes da loja (abrir, pesquisar, Relatórios, reabrir numa edição) e a memória."));
    opcoes.addOptions({grande, nVezes, relatorios, semAbertura, programaExe, soReservas, soClientes});
    adicionarOpcoesTamanhos(opcoes);
    opcoes.process(app);
    // toInt returns 0 for text that is not a number, so any invalid or non-positive --vezes
    // becomes a single run.
    vezes = qMax(1, opcoes.value(nVezes).toInt());
    const TamanhosLoja tamanhos = tamanhosDasOpcoes(opcoes);

    MensagensSilenciosas mensagens;
    // Installs the silent message sink before any measurement, so windows that would show a
    // message box do not block the run.
    plataformaInstalar(Plataforma{&mensagens, nullptr, nullptr, nullptr});
    // The modes are checked in this order: --relatorios, then --reservas, then --so-clientes. The
    // first one set runs alone and returns.
    if (opcoes.isSet(relatorios))
        return detalharRelatorios() ? 0 : 1;
    QString erro;
    if (opcoes.isSet(soReservas)) {
        const QString arquivo = garantirLoja(tamanhos, &erro);
        QTemporaryDir pasta;
        if (arquivo.isEmpty() || !abrirCopiaLoja(arquivo, pasta.path(), &erro)) {
            std::fprintf(stderr, "%s\n", qPrintable(erro));
            return 1;
        }
        {
            // The reservations-only run builds the same form pair as the full run, because the
            // rental and return rules it times use the program's datasets.
            TformBanco holder;
            conectarBanco(&erro);
            TformBancoExclusivo exclusivo(&holder);
            exclusivo.abrirTodos(&erro);
            programa().funcionarioCodigo = 1;
            medirReservas(tamanhos.periodos);
        }
        fecharConexoes();
        imprimirTabela(QStringLiteral("Reservas com %1:").arg(tamanhos.descricao()), linhas);
        return 0;
    }
    if (opcoes.isSet(soClientes)) {
        const QString loja = garantirLoja(tamanhos, &erro);
        QTemporaryDir pasta;
        if (loja.isEmpty() || !abrirCopiaLoja(loja, pasta.path(), &erro)) {
            std::fprintf(stderr, "%s\n", qPrintable(erro));
            return 1;
        }
        Memoria m;
        {
            // The client-only run builds the database form alone, without the exclusive one.
            TformBanco holder;
            conectarBanco(&erro);
            programa().funcionarioCodigo = 1;
            m = medirClientes(QStringLiteral("%1 clientes com foto").arg(textoNumero(tamanhos.clientes)));
        }
        fecharConexoes();
        imprimirTabela(QStringLiteral("Pesquisa de clientes com %1:").arg(tamanhos.descricao()), linhas);
        std::printf("\nMemória residente: %s antes, %s depois de abrir e pesquisar (pico: %s), %s depois de Relatórios e "
                    "de reabrir num cliente editado.\n",
            qPrintable(textoMiB(m.antes)), qPrintable(textoMiB(m.depois)), qPrintable(textoMiB(m.pico)),
            qPrintable(textoMiB(m.depoisEdicao)));
        return 0;
    }
    // Film search runs on databases holding only films, 5,000 and 50,000, plus 500,000 with
    // --grande.
    QList<int> tamanhosFilmes{5000, 50000};
    if (opcoes.isSet(grande))
        tamanhosFilmes << 500000;
    const QString vazia = garantirLoja(TamanhosLoja::vazia(), &erro);
    // The store file is generated only if the empty file succeeded; an empty result makes the
    // checks below report erro and exit.
    const QString loja = vazia.isEmpty() ? QString() : garantirLoja(tamanhos, &erro);
    QStringList soFilmes;
    for (int n : tamanhosFilmes) {
        // Stops once the store failed or the previous film file came back empty, so no later size
        // is generated after a failure.
        if (loja.isEmpty() || (!soFilmes.isEmpty() && soFilmes.last().isEmpty()))
            break;
        soFilmes << garantirLoja(TamanhosLoja::soFilmes(n), &erro);
    }
    // Exits if any required file is missing: fewer film files than sizes, or a last one that is
    // empty.
    if (loja.isEmpty() || soFilmes.size() < tamanhosFilmes.size() || soFilmes.last().isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(erro));
        return 1;
    }

    Abertura aberturaVazia, aberturaLoja;
    if (!opcoes.isSet(semAbertura)) {
        std::fprintf(stderr, "Abertura...\n");
        // Start-up is timed first, on copies of the empty and store files, before this process
        // opens its own copy.
        aberturaVazia = medirAbertura(opcoes.value(programaExe), vazia);
        aberturaLoja = medirAbertura(opcoes.value(programaExe), loja);
    }

    std::fprintf(stderr, "Loja: %s...\n", qPrintable(tamanhos.descricao()));
    // One copy of the store serves every store measurement below, so rentals, reservations and
    // receipts made by earlier steps are present in later ones.
    QTemporaryDir pasta;
    if (!abrirCopiaLoja(loja, pasta.path(), &erro)) {
        std::fprintf(stderr, "%s\n", qPrintable(erro));
        return 1;
    }
    Memoria memoria;
    {
        TformBanco holder; // configures the connection afresh, closed
        conectarBanco(&erro);
        TformBancoExclusivo exclusivo(&holder);
        exclusivo.abrirTodos(&erro);
        programa().funcionarioCodigo = 1;
        const QString clientes = QStringLiteral("%1 clientes com foto").arg(textoNumero(tamanhos.clientes));
        // The client search is timed first, so its memory samples come before the counter, cash
        // and report steps.
        memoria = medirClientes(clientes);
        // Must run before medirReservas: it marks the cash open in the last period, which the
        // reservation rentals rely on.
        medirBalcao(tamanhos.periodos);
        medirReservas(tamanhos.periodos);
        medirCaixa(tamanhos.periodos);
        medirReceber(tamanhos.periodos);
        medirComissao();
        medirRelatorioClientes(pasta.path());
        medirRelatorioPdf(exclusivo, pasta.path());
        medirEtiquetas(pasta.path());
    }
    fecharConexoes();
    // Keeps the store rows and clears the shared list, so the film searches fill a list of their
    // own.
    const QList<Linha> balcao = linhas;
    linhas.clear();

    std::fprintf(stderr, "Pesquisa de filmes...\n");
    // Each film size runs on its own kept file, in the same order as tamanhosFilmes.
    for (int i = 0; i < tamanhosFilmes.size(); ++i)
        medirFilmes(soFilmes[i], tamanhosFilmes[i]);
    

    // All tables go to stdout only after every measurement has finished; the progress lines went
    // to stderr along the way.
    std::printf("Medido com `bench_loja` (mediana de %d medidas, ao lado da mesma SQL rodada direto pelo driver).\n", vezes);
    imprimirAbertura(aberturaVazia, aberturaLoja, tamanhos.descricao());
    imprimirTabela(QStringLiteral("Balcão, caixa, contas a receber e relatórios com %1:").arg(tamanhos.descricao()), balcao);
    std::printf("\nMemória residente do processo de medição: %s antes de abrir a pesquisa de clientes, %s depois de abrir e "
                "pesquisar (pico do processo até ali: %s), %s depois de Relatórios e de reabrir num cliente editado.\n",
        qPrintable(textoMiB(memoria.antes)), qPrintable(textoMiB(memoria.depois)), qPrintable(textoMiB(memoria.pico)),
        qPrintable(textoMiB(memoria.depoisEdicao)));
    imprimirTabela(QStringLiteral("Pesquisa de filmes em bancos só com filmes:"), linhas);
    return 0;
}
