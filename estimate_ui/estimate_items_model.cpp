#include "estimate_ui/estimate_items_model.h"

#include "estimate/estimate_job.h"
#include "estimate/estimate_text.h"

namespace kladomer {

namespace {

// One item: its number and title, then the estimate's lines; the date and
// the note belong to the whole list.
QString itemText(const Job& job, qsizetype index) {
    const Estimate& estimate = job.items[index];
    QStringList lines{QString::number(index + 1) + QStringLiteral(". ") + estimate.title};
    lines << estimateBodyLines(estimate) << purchaseBodyLines(job, index);
    return lines.join(QLatin1Char('\n'));
}

int asRow(qsizetype index) { return static_cast<int>(index); }

}  // namespace

EstimateItemsModel::EstimateItemsModel(EstimateJob& job, QObject* parent)
    : QAbstractListModel(parent), job_(job), rows_(asRow(job.items().size())) {
    // The job has changed already when it tells: the model keeps its own
    // count of rows, so that between the announcement and its end the count
    // is still the one the views knew.
    connect(&job_, &EstimateJob::itemAdded, this, [this](qsizetype index) {
        beginInsertRows({}, asRow(index), asRow(index));
        rows_ = asRow(job_.items().size());
        endInsertRows();
    });
    connect(&job_, &EstimateJob::itemRemoved, this, [this](qsizetype index) {
        beginRemoveRows({}, asRow(index), asRow(index));
        rows_ = asRow(job_.items().size());
        endRemoveRows();
        renumberFrom(index);
    });
    connect(&job_, &EstimateJob::itemsChanged, this, [this](qsizetype first, qsizetype last) {
        emit dataChanged(this->index(asRow(first)), this->index(asRow(last)));
    });
    connect(&job_, &EstimateJob::itemsReset, this, [this] {
        beginResetModel();
        rows_ = asRow(job_.items().size());
        endResetModel();
    });
}

int EstimateItemsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

QVariant EstimateItemsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_ || index.row() >= job_.items().size()) return {};
    const Estimate& item = job_.items()[index.row()];
    switch (role) {
        case Qt::DisplayRole:
            return itemText(job_.job(), index.row());
        case Qt::EditRole:
            return item.title;
        default:
            return {};
    }
}

Qt::ItemFlags EstimateItemsModel::flags(const QModelIndex& index) const {
    return QAbstractListModel::flags(index) | Qt::ItemIsEditable;
}

bool EstimateItemsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) return false;
    job_.setTitle(index.row(), value.toString());
    return true;
}

void EstimateItemsModel::renumberFrom(qsizetype first) {
    if (first < job_.items().size()) {
        emit dataChanged(index(asRow(first)), index(asRow(job_.items().size() - 1)));
    }
}

}  // namespace kladomer
