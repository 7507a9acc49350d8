/*
 * Reads each employee's saved column visibility for a grid, applies it, and rebuilds the grid's
 * title menu to match; it also writes the current visibility back. The builder walks the columns
 * in the order they are shown. It applies the saved choice, forces fields listed in camposFixos to
 * stay visible, and adds one checkable item per column that holds its model column in the item's
 * data. The menu is then handed to menuActions, whose PopUpTituloClick handles the clicks. The
 * writer stores visibility by model column, and only when the file could be loaded.
 */
#include "widgets/funcaoDBGridColunasPersonalizadas.h"

#include "base/IniFile.h"
#include "base/Programa.h"
#include "widgets/GradeColunas.h"
#include "widgets/LayoutsFormulario.h"
#include "widgets/TMenuActions.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QTableView>

namespace {
QString arquivoDaGrade(const QTableView* grade)
{
    return arquivoColunasPersonalizadas(programa().funcionarioCodigo, nomePaiGrade(grade));
}
} // namespace

void funcaoDBGridColunasPersonalizadas(QTableView* grade, QMenu* menuTitulo, const QStringList& camposFixos)
{
    if (!grade || !menuTitulo)
        return;
    IniFile ini(arquivoDaGrade(grade));
    ini.carregar(); // an unreadable file reads as empty: every column keeps its design
    menuTitulo->clear();
    const QHeaderView* cab = grade->horizontalHeader();
    // Items in the order the columns are shown; each remembers its model column.
    for (int v = 0; v < quantidadeColunas(grade); ++v) {
        // Maps the shown position to the model column: if model column 3 was dragged to the front,
        // v = 0 gives i = 3.
        const int i = cab->logicalIndex(v);
        // With no saved value for this column, it keeps whatever hidden state it already has.
        if (const std::optional<bool> visivel = colunaVisivelSalva(ini, grade->objectName(), i))
            grade->setColumnHidden(i, !*visivel);
        QAction* item = menuTitulo->addAction(tituloColuna(grade, i));
        item->setCheckable(true);
        item->setData(i);
        // A fixed field overrides any saved choice to hide it.
        if (campoNaoOcultavel(campoColuna(grade, i), camposFixos)) {
            grade->setColumnHidden(i, false);
            item->setEnabled(false);
        }
        // Read after both steps, so the check mark matches the column's final state.
        item->setChecked(!grade->isColumnHidden(i));
    }
    menuActions().alvo(menuTitulo, grade);
    // UniqueConnection keeps a rebuilt menu from being connected twice, so each click is handled
    // once.
    QObject::connect(menuTitulo, &QMenu::triggered, &menuActions(), &TMenuActions::PopUpTituloClick,
        Qt::UniqueConnection);
}

void funcaoDBGridColunasPersonalizadasGravar(QTableView* grade)
{
    if (!grade)
        return;
    IniFile ini(arquivoDaGrade(grade));
    // A file that cannot be loaded leaves nothing written.
    if (!ini.carregar())
        return;
    QVector<bool> visiveis;
    // Model order: entry i is logical column i, unlike the menu, which follows the shown order.
    for (int i = 0; i < quantidadeColunas(grade); ++i)
        visiveis << !grade->isColumnHidden(i);
    colunasVisiveisGravar(ini, grade->objectName(), visiveis);
    ini.salvar();
}
