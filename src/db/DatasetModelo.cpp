/*
 * Presents a Dataset's rows as a Qt table model for grids. Columns are a snapshot of the dataset's
 * column list, refreshed only by fimReset. Display cells show formatted text, edit cells the raw
 * value, and horizontal headers show and rename the field labels.
 */
#include "db/DatasetModelo.h"

#include "db/Dataset.h"

// Parented to the dataset, so it is deleted with it.
DatasetModelo::DatasetModelo(Dataset* ds) : QAbstractTableModel(ds), m_ds(ds) { m_colunas = ds->colunas(); }

void DatasetModelo::fimReset()
{
    // Rereading columns before endResetModel lets views see the new count once the reset ends;
    // callers must have begun the reset.
    m_colunas = m_ds->colunas();
    endResetModel();
}

int DatasetModelo::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_ds->quantidade(); }

int DatasetModelo::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_colunas.size()); }

// An out-of-range column yields an empty field name, which is passed on to the dataset.
QString DatasetModelo::campo(int coluna) const { return coluna >= 0 && coluna < m_colunas.size() ? m_colunas[coluna] : QString(); }

QVariant DatasetModelo::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const QString c = campo(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return m_ds->textoExibicao(index.row(), c);
    case Qt::EditRole:
        return m_ds->valor(index.row(), c);
    case Qt::TextAlignmentRole: {
        const Formato f = m_ds->formato(c);
        if (f == Formato::Moeda || f == Formato::Numero)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    }
    default:
        return {};
    }
}

QVariant DatasetModelo::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_ds->rotulo(campo(section));
    // UserRole lets a view map a header back to its field name.
    if (orientation == Qt::Horizontal && role == Qt::UserRole)
        return campo(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool DatasetModelo::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    if (orientation != Qt::Horizontal || (role != Qt::EditRole && role != Qt::DisplayRole) || campo(section).isEmpty())
        return false;
    m_ds->setRotulo(campo(section), value.toString());
    emit headerDataChanged(orientation, section, section);
    return true;
}

void DatasetModelo::linhaMudou(int linha)
{
    // Skips -1 (no current row) and rows past the end.
    if (linha >= 0 && linha < rowCount())
        emit dataChanged(index(linha, 0), index(linha, columnCount() - 1));
}
