#pragma once
// Table model over a Dataset's rows, for grids; columns follow Dataset::colunas().
#include <QAbstractTableModel>

class Dataset;

class DatasetModelo final : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DatasetModelo(Dataset* ds);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // A column title set here becomes the dataset's label for that field.
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role = Qt::EditRole) override;
    QString campo(int coluna) const;
    Dataset* dataset() const { return m_ds; }

    void inicioReset() { beginResetModel(); }
    void fimReset();
    void inicioInsercao(int linha) { beginInsertRows({}, linha, linha); }
    void fimInsercao() { endInsertRows(); }
    void inicioRemocao(int linha) { beginRemoveRows({}, linha, linha); }
    void fimRemocao() { endRemoveRows(); }
    void linhaMudou(int linha);

private:
    Dataset* m_ds;
    QStringList m_colunas;
};
