#include "form/estimate_list_screen.h"

#include <QAction>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTimer>

#include "estimate/estimate_job.h"
#include "estimate/estimate_text.h"
#include "form/estimate_purchase_view.h"
#include "form/estimate_tool_strip.h"
#include "form/look.h"
#include "ui_estimate_list_screen.h"

namespace kladomer {

namespace {

// One item: its number and title, then the estimate's lines; the date and
// the note belong to the whole list.
QString itemText(qsizetype index, const Estimate& estimate, int bagKg) {
    QStringList lines{QString::number(index + 1) + QStringLiteral(". ") + estimate.title};
    lines << estimateBodyLines(estimate) << purchaseBodyLines(estimate, bagKg);
    return lines.join(QLatin1Char('\n'));
}

// Edits an item's title only, in a one-line field over the item; the job
// takes the new title and the list shows it.
class TitleEditor : public QStyledItemDelegate {
public:
    TitleEditor(EstimateJob& job, QObject* parent) : QStyledItemDelegate(parent), job_(job) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override {
        auto* editor = new QLineEdit(parent);
        editor->setObjectName(QStringLiteral("estimateItemTitle"));
        editor->setAccessibleName(QStringLiteral("Название расчета"));
        return editor;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        auto* field = static_cast<QLineEdit*>(editor);
        field->setText(job_.items().value(index.row()).title);
        field->selectAll();
    }
    // The job takes the title once the editor has closed: its change rebuilds
    // the list, which must not happen under the open editor.
    void setModelData(QWidget* editor, QAbstractItemModel*,
                      const QModelIndex& index) const override {
        QTimer::singleShot(
            0, &job_,
            [job = &job_, row = index.row(), title = static_cast<QLineEdit*>(editor)->text()] {
                job->setTitle(row, title);
            });
    }
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex&) const override {
        QRect line = option.rect;
        line.setHeight(editor->sizeHint().height());
        editor->setGeometry(line);
    }

private:
    EstimateJob& job_;
};

}  // namespace

EstimateListScreen::EstimateListScreen(EstimateJob& job, const QList<QAction*>& actions,
                                       QAction& remove, QWidget* parent)
    : Panel(parent), job_(job), ui(std::make_unique<Ui::EstimateListScreen>()) {
    ui->setupUi(this);
    applyLook(this);
    remove.setShortcutContext(Qt::WidgetShortcut);
    QListWidget& items = *ui->estimateListItems;
    items.addAction(&remove);
    items.setItemDelegate(new TitleEditor(job_, &items));
    items.setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    addToolStrip(*this, actions);
    connect(ui->estimateJobName, &QLineEdit::textEdited, &job_, &EstimateJob::setName);
    connect(ui->estimateJobAddress, &QLineEdit::textEdited, &job_, &EstimateJob::setAddress);
    purchases_ = new EstimatePurchaseView(job_,
                                          {.waste = ui->estimateItemWaste,
                                           .stripLength = ui->estimateStripLength,
                                           .bagSize = ui->estimateBagSize,
                                           .purchases = ui->estimatePurchases,
                                           .total = ui->estimateTotal,
                                           .message = ui->estimatePriceMessage},
                                          this);
    connect(&items, &QListWidget::currentRowChanged, purchases_,
            &EstimatePurchaseView::setCurrentItem);
    connect(&job_, &EstimateJob::changed, this, &EstimateListScreen::refresh);
    refresh();
    selectItem(static_cast<int>(job_.items().size()) - 1);
}

EstimateListScreen::~EstimateListScreen() = default;

// The list is what the screen is for: the keyboard lands there.
void EstimateListScreen::showEvent(QShowEvent* event) {
    Panel::showEvent(event);
    ui->estimateListItems->setFocus();
}

int EstimateListScreen::currentItem() const { return ui->estimateListItems->currentRow(); }

void EstimateListScreen::selectItem(int index) {
    QListWidget& items = *ui->estimateListItems;
    if (items.count() == 0) return;
    items.setCurrentRow(std::clamp(index, 0, items.count() - 1));
}

BitBtn& EstimateListScreen::closeButton() const { return *ui->estimateListClose; }

void EstimateListScreen::refresh() {
    const Job& job = job_.job();
    // A field being typed in keeps its text and cursor.
    if (!ui->estimateJobName->hasFocus()) ui->estimateJobName->setText(job.name);
    if (ui->estimateJobAddress->text() != job.address) ui->estimateJobAddress->setText(job.address);
    ui->estimateListTitle->setText(job.name);
    QListWidget& items = *ui->estimateListItems;
    const int current = items.currentRow();
    const int before = items.count();
    items.clear();
    for (qsizetype i = 0; i < job.items.size(); ++i) {
        auto* item = new QListWidgetItem(itemText(i, job.items[i], job.bagKg), &items);
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
    // An item added goes on the screen chosen; otherwise the choice stays.
    if (items.count() > before && before >= 0 && items.count() == before + 1) {
        selectItem(items.count() - 1);
    } else {
        selectItem(current);
    }
    ui->estimateListEmpty->setVisible(job.items.isEmpty());
    purchases_->refresh();
    purchases_->setCurrentItem(items.currentRow());
}

}  // namespace kladomer
