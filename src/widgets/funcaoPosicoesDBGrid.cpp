/*
 * Stores and restores a grid's column layout in a file named from program version, employee,
 * window and grid. Alignment is carried by a per-column delegate that forces the cell alignment,
 * so the layout can read it back when saving. A column whose delegate belongs to the window is
 * never touched. Reading matches saved entries to model columns by field name and moves them to
 * consecutive shown positions, applying width, visibility, title and alignment. Writing walks the
 * columns in shown order, so the file order is the display order.
 */
#include "widgets/funcaoPosicoesDBGrid.h"

#include "base/Programa.h"
#include "widgets/GradeColunas.h"
#include "widgets/LayoutsFormulario.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableView>

namespace {
// Draws cells like the standard delegate but replaces the alignment; definirAlinhamentoColuna
// changes its field in place rather than creating a new delegate.
class DelegateAlinhamento final : public QStyledItemDelegate {
public:
    DelegateAlinhamento(Qt::Alignment a, QObject* parent) : QStyledItemDelegate(parent), alinhamento(a) {}
    Qt::Alignment alinhamento;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // Overrides the alignment the base call took from the model's text-alignment role.
        option->displayAlignment = alinhamento;
    }
};

QString arquivoDaGrade(const QTableView* grade, const QWidget* janela)
{
    return arquivoPosicoesDBGrid(programa().versao, programa().funcionarioCodigo, janela->objectName(),
        grade->objectName());
}

// Zero gives Padrao. Right wins over centre, so AlignRight | AlignHCenter gives Direita. Any other
// non-zero value, even vertical flags alone, gives Esquerda.
Alinhamento paraArquivo(Qt::Alignment a)
{
    if (!a)
        return Alinhamento::Padrao;
    if (a & Qt::AlignRight)
        return Alinhamento::Direita;
    if (a & Qt::AlignHCenter)
        return Alinhamento::Centro;
    return Alinhamento::Esquerda;
}

// Padrao gives an empty alignment, which definirAlinhamentoColuna takes as "remove our delegate".
Qt::Alignment doArquivo(Alinhamento a)
{
    switch (a) {
    case Alinhamento::Esquerda:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case Alinhamento::Centro:
        return Qt::AlignCenter;
    case Alinhamento::Direita:
        return Qt::AlignRight | Qt::AlignVCenter;
    case Alinhamento::Padrao:
        break;
    }
    return {};
}

// Width of a column even while it is hidden (the header reports 0 then).
int larguraColuna(QTableView* grade, int coluna)
{
    if (!grade->isColumnHidden(coluna))
        return grade->columnWidth(coluna);
    // The column is shown only long enough to read its width and is then hidden again, so its
    // saved visibility is unchanged.
    grade->setColumnHidden(coluna, false);
    const int w = grade->columnWidth(coluna);
    grade->setColumnHidden(coluna, true);
    return w;
}
} // namespace

void definirAlinhamentoColuna(QTableView* grade, int coluna, Qt::Alignment alinhamento)
{
    QAbstractItemDelegate* atual = grade->itemDelegateForColumn(coluna);
    // Tells our own delegate apart from one the window installed.
    auto* nosso = dynamic_cast<DelegateAlinhamento*>(atual);
    if (atual && !nosso)
        return; // the window draws this column itself
    if (!alinhamento) {
        if (nosso) {
            // The delegate is detached from the column first and then deleted through the event
            // loop.
            grade->setItemDelegateForColumn(coluna, nullptr);
            nosso->deleteLater();
        }
        return;
    }
    if (nosso)
        nosso->alinhamento = alinhamento;
    else
        grade->setItemDelegateForColumn(coluna, new DelegateAlinhamento(alinhamento, grade));
    // Repaints so the new alignment shows at once.
    grade->viewport()->update();
}

Qt::Alignment alinhamentoColuna(const QTableView* grade, int coluna)
{
    const auto* nosso = dynamic_cast<const DelegateAlinhamento*>(grade->itemDelegateForColumn(coluna));
    // Empty means no delegate of ours is on this column.
    return nosso ? nosso->alinhamento : Qt::Alignment();
}

void funcaoPosicoesDBGridLer(QTableView* grade, QWidget* janela)
{
    if (!grade || !janela || !grade->model())
        return;
    const std::optional<QVector<ColunaGrade>> salvas = colunasGradeLerArquivo(arquivoDaGrade(grade, janela));
    if (!salvas)
        return;
    QHeaderView* cab = grade->horizontalHeader();
    QAbstractItemModel* modelo = grade->model();
    // Counts only the fields found: saved [A, X, B] with X gone puts A at shown position 0 and B
    // at 1.
    int posicao = 0;
    for (const ColunaGrade& c : *salvas) {
        const int coluna = colunaDoCampo(grade, c.campo);
        if (coluna < 0)
            continue; // a field the query no longer has
        // moveSection works in shown positions, so the column's current position is looked up each
        // time, since earlier moves shift it.
        cab->moveSection(cab->visualIndex(coluna), posicao++);
        // The width is set while the column is shown; the saved visibility is applied right after.
        if (c.largura > 0) {
            grade->setColumnHidden(coluna, false);
            grade->setColumnWidth(coluna, c.largura);
        }
        grade->setColumnHidden(coluna, !c.visivel);
        // The model's title is changed only when the saved one differs and is not empty.
        if (!c.titulo.isEmpty() && c.titulo != tituloColuna(grade, coluna))
            modelo->setHeaderData(coluna, Qt::Horizontal, c.titulo);
        // Runs for every matched column, so a Padrao entry also removes an earlier delegate of
        // ours.
        definirAlinhamentoColuna(grade, coluna, doArquivo(c.alinhamento));
    }
    // Columns the file does not know stay shown, after the stored ones.
}

void funcaoPosicoesDBGridGravar(QTableView* grade, QWidget* janela)
{
    // Without a model or columns nothing is written, and an existing file stays as it is.
    if (!grade || !janela || !grade->model() || quantidadeColunas(grade) == 0)
        return;
    const QHeaderView* cab = grade->horizontalHeader();
    QVector<ColunaGrade> colunas;
    for (int v = 0; v < cab->count(); ++v) {
        // Shown order, which funcaoPosicoesDBGridLer relies on when it assigns positions 0, 1, 2…
        const int i = cab->logicalIndex(v);
        ColunaGrade c;
        c.campo = campoColuna(grade, i);
        c.titulo = tituloColuna(grade, i);
        // A hidden column still stores its real width.
        c.largura = larguraColuna(grade, i);
        c.alinhamento = paraArquivo(alinhamentoColuna(grade, i));
        c.visivel = !grade->isColumnHidden(i);
        colunas << c;
    }
    colunasGradeGravarArquivo(arquivoDaGrade(grade, janela), colunas);
}
