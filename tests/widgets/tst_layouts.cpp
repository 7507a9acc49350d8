// Per-employee window layouts: position and size, the column chooser, the grid's column layout
// and ordering by a title click, through the one call a list window makes.
#include "base/IniFile.h"
#include "base/Programa.h"
#include "db/Conexao.h"
#include "db/Dataset.h"
#include "db/funcaoQuery.h"
#include "support/BancoTeste.h"
#include "support/PlataformaTeste.h"
#include "widgets/GradeDataset.h"
#include "widgets/LayoutsFormulario.h"
#include "widgets/PersistenciaJanela.h"
#include "widgets/funcaoDBGridOrdenar.h"
#include "widgets/funcaoPosicoesDBGrid.h"

#include <QDialog>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

namespace {
// Every test window gets this object name, because the saved sections and the per-window file
// names below are keyed by it. That is how a window restored in one test finds what a closed
// window wrote.
const QString janelaClientes = QStringLiteral("formModuloClientesPesquisa");

// A list window as the search windows build it: a grid named ExibeDados over three fields.
struct Janela {
    // The dialog owns the rest: grade is its child and modelo is the grid's child. So the raw
    // pointers stay valid only while janela lives.
    std::unique_ptr<QDialog> janela;
    QTableView* grade = nullptr;
    QStandardItemModel* modelo = nullptr;
    PersistenciaJanela* layouts = nullptr;
};

// Builds the window at its designed 640 × 480 at (50, 60), then adopts layouts last so that any
// saved state overrides the designed one. Without a grid, only the window's position and size are
// handled. The tests below expect the "cli_nome" entry to keep the CLI_NOME column from being
// hidden.
Janela novaJanela(bool comGrade = true)
{
    Janela j;
    j.janela = std::make_unique<QDialog>();
    j.janela->setObjectName(janelaClientes);
    j.janela->resize(640, 480);
    j.janela->move(50, 60);
    if (comGrade) {
        auto* l = new QVBoxLayout(j.janela.get());
        j.grade = new QTableView(j.janela.get());
        j.grade->setObjectName(QStringLiteral("ExibeDados"));
        l->addWidget(j.grade);
        j.modelo = new QStandardItemModel(2, 3, j.grade);
        const char* campos[] = {"CLI_CODIGO", "CLI_NOME", "CLI_CPF"};
        const char* titulos[] = {"Código", "Nome", "CPF"};
        for (int c = 0; c < 3; ++c) {
            j.modelo->setHeaderData(c, Qt::Horizontal, QString::fromUtf8(titulos[c]));
            // The field name sits in UserRole beside the visible title. ordemVisivel reads it, and
            // the saved column layout records it as the column's field (CLI_CODIGO in
            // layoutDaGrade).
            j.modelo->setHeaderData(c, Qt::Horizontal, QString::fromLatin1(campos[c]), Qt::UserRole);
        }
        j.grade->setModel(j.modelo);
        for (int c = 0; c < 3; ++c)
            j.grade->setColumnWidth(c, 100);
        // Called after the model and widths are set, so a restored layout replaces these designed
        // values rather than being overwritten by them.
        j.layouts = adotarLayouts(j.janela.get(), j.grade, nullptr, {QStringLiteral("cli_nome")});
    } else {
        j.layouts = adotarLayouts(j.janela.get());
    }
    return j;
}

// Shows the window and waits until it is exposed before closing it. layoutDaGrade relies on this
// close to produce the column-layout file it then checks.
void fechar(Janela& j)
{
    j.janela->show();
    QVERIFY(QTest::qWaitForWindowExposed(j.janela.get()));
    j.janela->close();
}

IniFile lerIni(const QString& caminho)
{
    IniFile ini(caminho);
    ini.carregar();
    return ini;
}

// Decodes each literal as UTF-8, so titles such as "Código" compare equal to the widget texts.
QStringList lista(std::initializer_list<const char*> textos)
{
    QStringList r;
    for (const char* t : textos)
        r << QString::fromUtf8(t);
    return r;
}

// Walks visual positions from 0 to count − 1, maps each to its logical section, and reads the
// field name from UserRole. For example, after CPF is moved first, it yields CLI_CPF, CLI_CODIGO,
// CLI_NOME.
QStringList ordemVisivel(const QTableView* g)
{
    QStringList r;
    for (int v = 0; v < g->horizontalHeader()->count(); ++v)
        r << g->model()->headerData(g->horizontalHeader()->logicalIndex(v), Qt::Horizontal, Qt::UserRole).toString();
    return r;
}
} // namespace

// m_pasta lives for the whole run; every test's configuration files go under it.
class TstLayouts : public QObject {
    Q_OBJECT
    QTemporaryDir m_pasta;

private slots:
    // Runs before each test. It points the program at the temporary folder and deletes the
    // configuration folder, so no saved layout leaks from one test into the next. It also sets
    // employee 1, whose code prefixes the file names, as in 1config-forms.ini.
    void init()
    {
        programaReiniciar(m_pasta.path());
        QDir(pastaConfigs()).removeRecursively();
        programa().funcionarioCodigo = 1;
    }

    // The rows trace the restore rules against the designed 640 × 480 at (50, 60). Width is kept
    // only above 800 (801 and 1024 yes, 700 and 800 no) and height only above 600 (601 yes, 600
    // no), each judged alone. Negative positions become 0. A missing key falls back by itself, but
    // one non-numeric value ("7OO") discards the whole section, Width and Top included. Only
    // wsMaximized counts as maximized.
    void regrasDaPosicao_data()
    {
        QTest::addColumn<QStringList>("gravado"); // key=value lines of the window's section
        QTest::addColumn<QList<int>>("esperado"); // width, height, left, top, maximized
        // Designed: 640 × 480 at (50, 60), normal.
        QTest::newRow("pequena demais") << lista({"Width=700", "Height=500", "Left=10", "Top=20"})
                                        << QList<int>{640, 480, 10, 20, 0};
        QTest::newRow("grande") << lista({"Width=1024", "Height=700", "Left=10", "Top=20"})
                                << QList<int>{1024, 700, 10, 20, 0};
        QTest::newRow("limites") << lista({"Width=800", "Height=601"}) << QList<int>{640, 601, 50, 60, 0};
        QTest::newRow("largura só") << lista({"Width=801", "Height=600"}) << QList<int>{801, 480, 50, 60, 0};
        QTest::newRow("acima da tela") << lista({"Left=-8", "Top=-40"}) << QList<int>{640, 480, 0, 0, 0};
        QTest::newRow("maximizada") << lista({"Width=1024", "WindowState=wsMaximized"})
                                    << QList<int>{1024, 480, 50, 60, 1};
        QTest::newRow("estado estranho") << lista({"WindowState=wsMinimized"}) << QList<int>{640, 480, 50, 60, 0};
        QTest::newRow("não numérico") << lista({"Width=1024", "Height=7OO", "Top=-4"})
                                      << QList<int>{640, 480, 50, 60, 0};
    }
    // The values are written only to the in-memory IniFile, and posicaoRestaurada reads them from
    // there; nothing touches the disk. The last list element turns the maximized test into 0 or 1.
    void regrasDaPosicao()
    {
        QFETCH(QStringList, gravado);
        QFETCH(QList<int>, esperado);
        IniFile ini(arquivoPosicoesFormulario(1));
        for (const QString& l : gravado)
            ini.gravar(janelaClientes, l.section(QLatin1Char('='), 0, 0), l.section(QLatin1Char('='), 1));
        const PosicaoJanela p = posicaoRestaurada(ini, janelaClientes, {640, 480, 50, 60, EstadoJanela::Normal});
        QCOMPARE((QList<int>{p.largura, p.altura, p.esquerda, p.topo, p.estado == EstadoJanela::Maximizada}),
            esperado);
    }

    // A minimized save still stores the new size, but it leaves the previous WindowState in place.
    // So the window reopens maximized rather than minimized.
    void minimizadaMantemOEstado()
    {
        IniFile ini(arquivoPosicoesFormulario(1));
        posicaoGravar(ini, janelaClientes, {900, 700, 5, 6, EstadoJanela::Maximizada});
        posicaoGravar(ini, janelaClientes, {910, 710, 7, 8, EstadoJanela::Minimizada});
        QCOMPARE(ini.ler(janelaClientes, QStringLiteral("WindowState")), QStringLiteral("wsMaximized"));
        QCOMPARE(ini.ler(janelaClientes, QStringLiteral("Width")), QStringLiteral("910"));
    }

    // Each employee's position lands in a separate file named after his code, so the second close
    // does not overwrite the first.
    void posicaoPorFuncionario()
    {
        // Employee 1 leaves the window large, employee 2 small, on the same computer.
        for (int funcionario : {1, 2}) {
            programa().funcionarioCodigo = funcionario;
            Janela j = novaJanela(false);
            j.janela->show();
            QVERIFY(QTest::qWaitForWindowExposed(j.janela.get()));
            // Employee 1 ends at 1024 × 700 at (30, 40); employee 2 ends at 700 × 500 at (60, 40).
            j.janela->resize(funcionario == 1 ? QSize(1024, 700) : QSize(700, 500));
            j.janela->move(30 * funcionario, 40);
            j.janela->close();
        }
        QCOMPARE(lerIni(pastaConfigs() + QStringLiteral("/1config-forms.ini")).ler(janelaClientes, QStringLiteral("Width")),
            QStringLiteral("1024"));
        QCOMPARE(lerIni(pastaConfigs() + QStringLiteral("/2config-forms.ini")).ler(janelaClientes, QStringLiteral("WindowState")),
            QStringLiteral("wsNormal"));

        programa().funcionarioCodigo = 1;
        Janela a = novaJanela(false);
        QCOMPARE(a.janela->size(), QSize(1024, 700));
        QCOMPARE(a.janela->pos(), QPoint(30, 40));
        programa().funcionarioCodigo = 2;
        Janela b = novaJanela(false);
        QCOMPARE(b.janela->size(), QSize(640, 480)); // 700 × 500 is below the smallest kept size
        // The position is restored even though the size fell back to the design.
        QCOMPARE(b.janela->pos(), QPoint(60, 40));

        // Dragged above the screen and left maximized.
        IniFile ini(arquivoPosicoesFormulario(2));
        ini.carregar();
        ini.gravar(janelaClientes, QStringLiteral("Top"), QStringLiteral("-40"));
        ini.gravar(janelaClientes, QStringLiteral("WindowState"), QStringLiteral("wsMaximized"));
        QVERIFY(ini.salvar());
        Janela c = novaJanela(false);
        // Top −40 is raised to 0 while Left 60 stays, and the maximized state is set before the
        // window is shown.
        QCOMPARE(c.janela->pos(), QPoint(60, 0));
        QVERIFY(c.janela->windowState() & Qt::WindowMaximized);
        c.janela->show();
        QVERIFY(QTest::qWaitForWindowExposed(c.janela.get()));
        QVERIFY(c.janela->isMaximized());
        c.janela->close();
        const IniFile depois = lerIni(arquivoPosicoesFormulario(2));
        QCOMPARE(depois.ler(janelaClientes, QStringLiteral("WindowState")), QStringLiteral("wsMaximized"));
        // Closing while maximized keeps wsMaximized but stores the normal size. That is 640 here,
        // because employee 2's 700 × 500 had already reverted to the design.
        QCOMPARE(depois.ler(janelaClientes, QStringLiteral("Width")), QStringLiteral("640")); // its normal size
    }

    // The title menu has one action per column, titled like the column. The name column's action
    // is checked and disabled, and CPF's action is checked and enabled.
    void escolhaDeColunas()
    {
        Janela j = novaJanela();
        QMenu* menu = j.layouts->menuTitulo();
        QVERIFY(menu);
        QCOMPARE(menu->actions().size(), 3);
        QCOMPARE(menu->actions()[1]->text(), QStringLiteral("Nome"));
        QVERIFY(!menu->actions()[1]->isEnabled());
        QVERIFY(menu->actions()[2]->isEnabled() && menu->actions()[2]->isChecked());
        // It opens from a right click on the titles.
        emit j.grade->horizontalHeader()->customContextMenuRequested(QPoint(5, 5));
        QTRY_VERIFY(menu->isVisible());
        menu->hide();

        // Hiding CPF is saved at once; clicking the name column's item changes nothing.
        menu->actions()[2]->trigger();
        QVERIFY(j.grade->isColumnHidden(2));
        QVERIFY(!menu->actions()[2]->isChecked());
        menu->actions()[1]->trigger();
        QVERIFY(!j.grade->isColumnHidden(1));
        const QString arquivo = pastaConfigs() + QLatin1Char('/') + QStringLiteral("1") + janelaClientes
            + QStringLiteral("colunas.ini");
        IniFile ini = lerIni(arquivo);
        QCOMPARE(ini.ler(QStringLiteral("ExibeDados"), QStringLiteral("coluna2")), QStringLiteral("0"));
        QCOMPARE(ini.ler(QStringLiteral("ExibeDados"), QStringLiteral("coluna1")), QStringLiteral("-1"));

        // The file cannot hide the name column either.
        ini.gravar(QStringLiteral("ExibeDados"), QStringLiteral("coluna1"), QStringLiteral("0"));
        QVERIFY(ini.salvar());
        Janela k = novaJanela();
        QVERIFY(k.grade->isColumnHidden(2));
        QVERIFY(!k.layouts->menuTitulo()->actions()[2]->isChecked());
        QVERIFY(!k.grade->isColumnHidden(1));
        QVERIFY(!k.layouts->menuTitulo()->actions()[1]->isEnabled());
        QVERIFY(k.layouts->menuTitulo()->actions()[1]->isChecked());
        // Showing CPF again from the reopened window.
        k.layouts->menuTitulo()->actions()[2]->trigger();
        QVERIFY(!k.grade->isColumnHidden(2));
        QCOMPARE(lerIni(arquivo).ler(QStringLiteral("ExibeDados"), QStringLiteral("coluna2")), QStringLiteral("-1"));
        // Hides CPF again so employee 1's file once more says hidden before employee 2's window is
        // checked.
        k.layouts->menuTitulo()->actions()[2]->trigger();

        // Another employee has his own choice; the first window's menu still acts on its grid
        // after a second list window came and went.
        programa().funcionarioCodigo = 2;
        {
            // This window is destroyed at the end of the block. The later trigger on menu then
            // shows that the first window's menu still drives j's grid.
            Janela outra = novaJanela();
            QVERIFY(!outra.grade->isColumnHidden(2));
        }
        programa().funcionarioCodigo = 1;
        menu->actions()[0]->trigger();
        QVERIFY(j.grade->isColumnHidden(0));
    }

    // The rearranged, resized, hidden, retitled and realigned columns must all survive a close and
    // reopen.
    void layoutDaGrade()
    {
        {
            Janela j = novaJanela();
            QHeaderView* cab = j.grade->horizontalHeader();
            // visualIndex(2) locates CPF's current position before it is moved to the front.
            cab->moveSection(cab->visualIndex(2), 0);   // CPF first
            j.grade->setColumnWidth(1, 250);
            j.grade->setColumnWidth(0, 70);
            // The width of 70 is set before hiding, so the saved entry keeps 70 for when the
            // column is shown again.
            j.grade->setColumnHidden(0, true);
            j.modelo->setHeaderData(2, Qt::Horizontal, QStringLiteral("CPF/CNPJ"));
            definirAlinhamentoColuna(j.grade, 2, Qt::AlignRight | Qt::AlignVCenter);
            fechar(j);
        }
        // The name joins the program version 1.2 and the employee code 1 ("1.21"), then the window
        // and grid names. So changing the version changes the file being looked for.
        const QString arquivo = pastaConfigs() + QStringLiteral("/1.21") + janelaClientes + QStringLiteral("ExibeDadosColumns.rpc");
        QVERIFY(QFile::exists(arquivo));
        const auto salvas = colunasGradeLerArquivo(arquivo);
        QVERIFY(salvas);
        QCOMPARE(salvas->size(), 3);
        // Entries are stored in visual order, so position 1 holds Código once CPF has moved to the
        // front.
        QCOMPARE(salvas->at(1), (ColunaGrade{QStringLiteral("CLI_CODIGO"), QStringLiteral("Código"), 70, Alinhamento::Padrao, false}));

        Janela k = novaJanela();
        QCOMPARE(ordemVisivel(k.grade), (lista({"CLI_CPF", "CLI_CODIGO", "CLI_NOME"})));
        QCOMPARE(k.grade->columnWidth(1), 250);
        QVERIFY(k.grade->isColumnHidden(0));
        QCOMPARE(k.modelo->headerData(2, Qt::Horizontal).toString(), QStringLiteral("CPF/CNPJ"));
        QCOMPARE(alinhamentoColuna(k.grade, 2), Qt::AlignRight | Qt::AlignVCenter);
        // A column whose alignment was never set reports an empty alignment.
        QCOMPARE(alinhamentoColuna(k.grade, 1), Qt::Alignment());
        // The hidden column kept its width for when it is shown again.
        k.grade->setColumnHidden(0, false);
        QCOMPARE(k.grade->columnWidth(0), 70);

        // A new program version starts from the designed columns; so does a damaged file.
        programa().versao = QStringLiteral("1.3");
        Janela nova = novaJanela();
        QCOMPARE(ordemVisivel(nova.grade), (lista({"CLI_CODIGO", "CLI_NOME", "CLI_CPF"})));
        QVERIFY(!nova.grade->isColumnHidden(0));
        programa().versao = QStringLiteral("1.2");
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The truncated JSON cannot be parsed, so the window falls back to the designed columns
        // instead of a partial layout.
        f.write("{\"colunas\": [{\"campo\": \"CLI_CPF\", \"largura\": ");
        f.close();
        Janela danificada = novaJanela();
        QCOMPARE(ordemVisivel(danificada.grade), (lista({"CLI_CODIGO", "CLI_NOME", "CLI_CPF"})));
    }

    // Needs the test platform and database. The grid is bound to a live CLIENTES_GRUPO query, so a
    // title click reorders the dataset itself.
    void ordenarPeloTitulo()
    {
        PlataformaTeste p;
        BancoTeste b;
        QVERIFY2(b.ok(), qPrintable(b.erro()));
        programa().funcionarioCodigo = 1;
        Dataset ds(QStringLiteral("qClientesGrupo"), nomeConexaoBanco());
        ds.setSql(QStringLiteral("SELECT * FROM CLIENTES_GRUPO ORDER BY CLI_GRUPO_ID"));
        QVERIFY(ds.abrir());
        QDialog janela;
        janela.setObjectName(QStringLiteral("formModuloClientesGrupo"));
        janela.resize(640, 480);
        auto* l = new QVBoxLayout(&janela);
        auto* grade = new QTableView(&janela);
        grade->setObjectName(QStringLiteral("ExibeDados"));
        l->addWidget(grade);
        // The grid is bound to the dataset before layouts are adopted, so the columns exist when
        // the click handling and the saved layout are attached.
        vincularGrade(grade, &ds);
        adotarLayouts(&janela, grade, &ds);
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        QHeaderView* cab = grade->horizontalHeader();
        // Logical columns follow the dataset's field order, and the next line checks this for the
        // name.
        const int colId = 0, colNome = 1;
        QCOMPARE(ds.campos().indexOf(QStringLiteral("CLI_GRUPO_NOME")), colNome);
        // Clicks the middle of a section in header-viewport coordinates, using its current
        // on-screen position.
        auto clicar = [&](int coluna) {
            QTest::mouseClick(cab->viewport(), Qt::LeftButton, {},
                QPoint(cab->sectionViewportPosition(coluna) + cab->sectionSize(coluna) / 2, cab->height() / 2));
        };
        auto nomes = [&] {
            QStringList r;
            for (int i = 0; i < ds.quantidade(); ++i)
                r << ds.valor(i, QStringLiteral("CLI_GRUPO_NOME")).toString();
            return r;
        };

        // Nothing to order yet: the click does nothing.
        clicar(colNome);
        QVERIFY(ds.campoOrdem().isEmpty());
        QCOMPARE(cab->sortIndicatorSection(), -1);

        for (const char* nome : {"PRATA", "bronze", "OURO", "Diamante"})
            QVERIFY(funcaoExecutaQuery(QStringLiteral("INSERT INTO CLIENTES_GRUPO (CLI_GRUPO_NOME) VALUES (?)"),
                {QString::fromLatin1(nome)}));
        QVERIFY(ds.reabrir());
        // Row 2 is made current so the next step can show that ordering moves the current row back
        // to 0.
        ds.irPara(2);
        clicar(colNome);
        // Ascending order ignores case: bronze, Diamante, OURO, PRATA. A second click on the same
        // column reverses it.
        QCOMPARE(nomes(), (lista({"bronze", "Diamante", "OURO", "PRATA"})));
        QCOMPARE(ds.linhaAtual(), 0);
        QCOMPARE(grade->currentIndex().row(), 0);
        QCOMPARE(cab->sortIndicatorSection(), colNome);
        QCOMPARE(cab->sortIndicatorOrder(), Qt::AscendingOrder);
        clicar(colNome);
        QCOMPARE(nomes(), (lista({"PRATA", "OURO", "Diamante", "bronze"})));
        QCOMPARE(cab->sortIndicatorOrder(), Qt::DescendingOrder);
        // Another column starts over ascending; by ID this gives insertion order. Coming back to
        // the name starts ascending again, not from the earlier descending state.
        clicar(colId);
        QCOMPARE(nomes(), (lista({"PRATA", "bronze", "OURO", "Diamante"})));
        QCOMPARE(cab->sortIndicatorSection(), colId);
        QCOMPARE(cab->sortIndicatorOrder(), Qt::AscendingOrder);
        clicar(colNome);
        QCOMPARE(cab->sortIndicatorOrder(), Qt::AscendingOrder);
        QCOMPARE(nomes().first(), QStringLiteral("bronze"));

        // A fresh query drops the arrow.
        QVERIFY(ds.abrir());
        QCOMPARE(cab->sortIndicatorSection(), -1);

        // The layout of a grid over a dataset: the name first, under the title it was saved with.
        cab->moveSection(colNome, 0);
        QVERIFY(grade->model()->setHeaderData(colNome, Qt::Horizontal, QStringLiteral("Grupo")));
        janela.close();
        // The label is reset to the bare field name, so "Grupo" on the reopened grid can only come
        // from the saved layout. The restore writes it back into the dataset's label.
        ds.setRotulo(QStringLiteral("CLI_GRUPO_NOME"), QStringLiteral("CLI_GRUPO_NOME"));
        QDialog outra;
        outra.setObjectName(janela.objectName());
        auto* outraGrade = new QTableView(&outra);
        outraGrade->setObjectName(QStringLiteral("ExibeDados"));
        vincularGrade(outraGrade, &ds);
        adotarLayouts(&outra, outraGrade, &ds);
        // Only the two table fields appear, with the name first, as saved on close.
        QCOMPARE(ordemVisivel(outraGrade), lista({"CLI_GRUPO_NOME", "CLI_GRUPO_ID"}));
        QCOMPARE(ds.rotulo(QStringLiteral("CLI_GRUPO_NOME")), QStringLiteral("Grupo"));

        // A closed query cannot be ordered.
        ds.fechar();
        // With the dataset closed, ordering returns false.
        QVERIFY(!funcaoDBGridOrdenar(&ds, QStringLiteral("CLI_GRUPO_NOME")));
    }
};

// QTEST_MAIN creates the application and runs every private slot. The moc include is needed
// because Q_OBJECT is declared in this .cpp.
QTEST_MAIN(TstLayouts)
#include "tst_layouts.moc"
