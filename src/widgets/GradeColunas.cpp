/*
 * Reads a grid's columns through its model's horizontal header: UserRole holds the field,
 * DisplayRole the title. A null grid or model gives empty text, 0 columns and -1.
 */
#include "widgets/GradeColunas.h"

#include <QAbstractItemModel>
#include <QTableView>

QString campoColuna(const QTableView* grade, int coluna)
{
    const QAbstractItemModel* m = grade ? grade->model() : nullptr;
    if (!m)
        return {};
    const QString campo = m->headerData(coluna, Qt::Horizontal, Qt::UserRole).toString();
    // A column without a field name falls back to its title, so colunaDoCampo can match titles
    // too.
    return campo.isEmpty() ? m->headerData(coluna, Qt::Horizontal, Qt::DisplayRole).toString() : campo;
}

QString tituloColuna(const QTableView* grade, int coluna)
{
    const QAbstractItemModel* m = grade ? grade->model() : nullptr;
    return m ? m->headerData(coluna, Qt::Horizontal, Qt::DisplayRole).toString() : QString();
}

int colunaDoCampo(const QTableView* grade, const QString& campo)
{
    // Case-insensitive; the first matching column wins.
    for (int c = 0; c < quantidadeColunas(grade); ++c)
        if (campoColuna(grade, c).compare(campo, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

int quantidadeColunas(const QTableView* grade)
{
    return grade && grade->model() ? grade->model()->columnCount() : 0;
}

QString nomePaiGrade(const QTableView* grade)
{
    // Starts at the parent, so the grid's own name never counts.
    for (const QWidget* w = grade ? grade->parentWidget() : nullptr; w; w = w->parentWidget())
        if (!w->objectName().isEmpty())
            return w->objectName();
    return {};
}
