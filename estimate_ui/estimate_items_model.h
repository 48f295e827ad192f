// The job's items as a list model for the list screen: one row an item, its
// number, title and lines as the text, its title to edit. It follows the job's
// signals row by row, so a change to one item never rebuilds the others.
#pragma once

#include <QAbstractListModel>

namespace kladomer {

class EstimateJob;

class EstimateItemsModel : public QAbstractListModel {
    Q_OBJECT
public:
    EstimateItemsModel(EstimateJob& job, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    // DisplayRole: the item as the list shows it; EditRole: its title.
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // A new title (EditRole) goes to the job.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    // Rows from `first` to the end show new numbers.
    void renumberFrom(qsizetype first);

    EstimateJob& job_;
    int rows_;
};

}  // namespace kladomer
