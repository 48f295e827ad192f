#include "estimate_ui/estimate_list_screen.h"

#include <QAction>
#include <QHash>
#include <QLineEdit>
#include <QStyledItemDelegate>

#include "controls/look.h"
#include "estimate/estimate_job.h"
#include "estimate_ui/estimate_items_model.h"
#include "estimate_ui/estimate_purchase_view.h"
#include "estimate_ui/estimate_tool_strip.h"
#include "ui_estimate_list_screen.h"

namespace kladomer {

namespace {

// Draws the items as Qt's own delegate does, remembering each item's size:
// laying out an item's lines is the costly part of a long list, and the view
// asks again on every resize. Edits an item's title only, in a one-line field
// over the item.
class ItemDelegate : public QStyledItemDelegate {
public:
    explicit ItemDelegate(QAbstractItemView& view) : QStyledItemDelegate(&view) {
        QAbstractItemModel& model = *view.model();
        const auto forget = [this] { sizes_.clear(); };
        connect(&model, &QAbstractItemModel::modelReset, this, forget);
        connect(&model, &QAbstractItemModel::rowsInserted, this, forget);
        connect(&model, &QAbstractItemModel::rowsRemoved, this, forget);
        // An item changed may have more lines or longer ones (a strip length
        // typed adds its concrete): its size is asked anew when the view lays
        // the list out again, the other items' sizes remembered.
        connect(&model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& first, const QModelIndex& last) {
                    for (int row = first.row(); row <= last.row(); ++row) sizes_.remove(row);
                });
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const auto known = sizes_.constFind(index.row());
        if (known != sizes_.constEnd()) return *known;
        const QSize size = QStyledItemDelegate::sizeHint(option, index);
        sizes_.insert(index.row(), size);
        return size;
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override {
        auto* editor = new QLineEdit(parent);
        editor->setObjectName(QStringLiteral("estimateItemTitle"));
        editor->setAccessibleName(QStringLiteral("Название расчета"));
        return editor;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        auto* field = static_cast<QLineEdit*>(editor);
        field->setText(index.data(Qt::EditRole).toString());
        field->selectAll();
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        model->setData(index, static_cast<QLineEdit*>(editor)->text(), Qt::EditRole);
    }
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex&) const override {
        QRect line = option.rect;
        line.setHeight(editor->sizeHint().height());
        editor->setGeometry(line);
    }

private:
    mutable QHash<int, QSize> sizes_;
};

}  // namespace

EstimateListScreen::EstimateListScreen(EstimateJob& job, const QList<QAction*>& actions,
                                       QAction& remove, QWidget* parent)
    : Panel(parent), job_(job), ui(std::make_unique<Ui::EstimateListScreen>()) {
    ui->setupUi(this);
    applyLook(this);
    remove.setShortcutContext(Qt::WidgetShortcut);
    QListView& items = *ui->estimateListItems;
    items.setModel(new EstimateItemsModel(job_, this));
    items.addAction(&remove);
    items.setItemDelegate(new ItemDelegate(items));
    // A long list is laid out a part at a time, the window answering between.
    items.setLayoutMode(QListView::Batched);
    items.setBatchSize(50);
    items.setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    addToolStrip(*this, actions);
    connect(ui->estimateJobName, &QLineEdit::textEdited, &job_, &EstimateJob::setName);
    connect(ui->estimateJobAddress, &QLineEdit::textEdited, &job_, &EstimateJob::setAddress);
    purchases_ = new EstimatePurchaseView(job_,
                                          {.waste = ui->estimateItemWaste,
                                           .stripLengthLabel = ui->estimateStripLengthLabel,
                                           .stripLength = ui->estimateStripLength,
                                           .buyAsLabel = ui->estimateBuyAsLabel,
                                           .buyAs = ui->estimateBuyAs,
                                           .bagSize = ui->estimateBagSize,
                                           .purchases = ui->estimatePurchases,
                                           .total = ui->estimateTotal,
                                           .message = ui->estimatePriceMessage},
                                          this);
    connect(items.selectionModel(), &QItemSelectionModel::currentRowChanged, purchases_,
            [this](const QModelIndex& current) {
                purchases_->setCurrentItem(current.row());
                emit currentItemChanged(current.row());
            });
    connect(&job_, &EstimateJob::detailsChanged, this, &EstimateListScreen::showDetails);
    // An item added goes on the screen chosen; a removal or a new list
    // chooses where the user was, or the last item.
    connect(&job_, &EstimateJob::itemAdded, this,
            [this](qsizetype index) { selectItem(static_cast<int>(index)); });
    QAbstractItemModel& model = *items.model();
    connect(&model, &QAbstractItemModel::modelAboutToBeReset, this,
            [this] { rowBeforeReset_ = currentItem(); });
    connect(&model, &QAbstractItemModel::modelReset, this, [this] {
        selectItem(rowBeforeReset_);
        showCount();
    });
    connect(&job_, &EstimateJob::itemAdded, this, &EstimateListScreen::showCount);
    connect(&job_, &EstimateJob::itemRemoved, this, &EstimateListScreen::showCount);
    showDetails();
    showCount();
    selectItem(static_cast<int>(job_.items().size()) - 1);
}

EstimateListScreen::~EstimateListScreen() = default;

// The list is what the screen is for: the keyboard lands there.
void EstimateListScreen::showEvent(QShowEvent* event) {
    Panel::showEvent(event);
    ui->estimateListItems->setFocus();
}

int EstimateListScreen::currentItem() const { return ui->estimateListItems->currentIndex().row(); }

void EstimateListScreen::selectItem(int index) {
    QListView& items = *ui->estimateListItems;
    const int count = items.model()->rowCount();
    if (count == 0) {
        purchases_->setCurrentItem(-1);
        return;
    }
    items.setCurrentIndex(items.model()->index(std::clamp(index, 0, count - 1), 0));
}

BitBtn& EstimateListScreen::closeButton() const { return *ui->estimateListClose; }

void EstimateListScreen::showDetails() {
    const Job& job = job_.job();
    // A field being typed in keeps its text and cursor.
    if (!ui->estimateJobName->hasFocus()) ui->estimateJobName->setText(job.name);
    if (ui->estimateJobAddress->text() != job.address) ui->estimateJobAddress->setText(job.address);
    ui->estimateListTitle->setText(job.name);
}

void EstimateListScreen::showCount() { ui->estimateListEmpty->setVisible(job_.items().isEmpty()); }

}  // namespace kladomer
