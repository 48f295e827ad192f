/*
 * Fills the widgets it is handed from the job and writes the user's input back through the job's
 * setters. The job's signals then bring the view round again: purchasesChanged to refresh,
 * pricesChanged to reprice, itemsChanged to showItem. refresh adds the materials up into totals_,
 * and reprice lays the job's prices over them, so a new price needs no new adding up. current_
 * picks the item whose waste, strip length and way of buying are shown, while the bag size and the
 * prices belong to the whole job. filling_ and a signal blocker keep the view's own writes from
 * passing for the user's.
 */
#include "estimate_ui/estimate_purchase_view.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "controls/announcement.h"
#include "controls/look_roles.h"
#include "estimate/estimate_job.h"
#include "estimate/price_memory.h"
#include "estimate/purchase.h"

namespace kladomer {

namespace {

// The order here is the order of the header labels; ColumnCount stays last, so that it equals the
// number of columns, 5.
enum Column { Material, Amount, Unit, Price, Cost, ColumnCount };

QTableWidgetItem* cell(const QString& text, bool figure, bool editable = false) {
    auto* item = new QTableWidgetItem(text);
    if (figure) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A new table item is editable by default, so the flag has to be taken off wherever typing is
    // not wanted.
    item->setFlags(editable ? item->flags() | Qt::ItemIsEditable
                            : item->flags() & ~Qt::ItemIsEditable);
    return item;
}

// What a screen reader says of an empty price or cost cell, which shows nothing.
const QString kNoPriceTyped = QStringLiteral("Цена не введена");
const QString kNoCost = QStringLiteral("Нет цены");

// A money cell's text, and what a screen reader says of it while it is empty.
void setMoneyText(QTableWidgetItem& item, const QString& text, const QString& whenEmpty) {
    item.setText(text);
    // Once the cell has text, its accessible text is emptied again, and a screen reader falls back
    // on the text shown.
    item.setData(Qt::AccessibleTextRole, text.isEmpty() ? whenEmpty : QString());
}

// The price is typed in a field named for what it is: the price of the row's
// material.
class PriceDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        // The base class makes the editor; the material's name is read from the same row's first
        // column.
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        editor->setObjectName(QStringLiteral("estimatePriceEditor"));
        editor->setAccessibleName(QStringLiteral("Цена, руб.: ") +
                                  index.siblingAtColumn(Material).data().toString());
        return editor;
    }
};

}  // namespace

EstimatePurchaseView::EstimatePurchaseView(EstimateJob& job, Controls controls, QObject* parent)
    : QObject(parent), job_(job), c_(controls) {
    QPalette palette = c_.message->palette();
    palette.setColor(QPalette::WindowText, inkOf(Role::Message));
    c_.message->setPalette(palette);
    QTableWidget& table = *c_.purchases;
    table.setColumnCount(ColumnCount);
    table.setHorizontalHeaderLabels({QStringLiteral("Материал"), QStringLiteral("Кол-во"),
                                     QStringLiteral("Ед."), QStringLiteral("Цена, руб."),
                                     QStringLiteral("Стоимость, руб.")});
    table.verticalHeader()->hide();
    table.horizontalHeader()->setSectionResizeMode(Material, QHeaderView::Stretch);
    for (const int column : {Amount, Unit, Price, Cost}) {
        table.horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    // Single cells are chosen, not rows, so that F2 or a typed character opens the price under the
    // cursor; the other cells lack the editable flag and stay closed.
    table.setSelectionBehavior(QAbstractItemView::SelectItems);
    table.setSelectionMode(QAbstractItemView::SingleSelection);
    table.setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
    // Tab leaves the table for the next control and does not walk through the cells.
    table.setTabKeyNavigation(false);
    // A view does not own its delegates, so the table is made this one's parent to have it
    // deleted.
    table.setItemDelegateForColumn(Price, new PriceDelegate(&table));
    totalTold_ = new Announcement(c_.total);
    messageTold_ = new Announcement(c_.message);
    connect(&table, &QTableWidget::itemChanged, this, &EstimatePurchaseView::priceEdited);
    // What is typed counts at once: a save right after it includes it.
    connect(c_.waste, &QSpinBox::valueChanged, this, [this](int percent) {
        // showItem sets this box too, and setValue emits the same signal as typing does.
        if (filling_) return;
        // A refused figure never reaches the job, which keeps the last waste it was given.
        if (percent > kLargestWaste) {
            return showMessage(
                QStringLiteral("Запас введен неверно! Введите запас от 0 до 100 %."));
        }
        showMessage(QString());
        job_.setWaste(current_, percent);
    });
    // textEdited is emitted for the user's typing but not for setText, so showItem can fill the
    // field without coming back here.
    connect(c_.stripLength, &QLineEdit::textEdited, this, [this] { stripLengthEdited(false); });
    connect(c_.stripLength, &QLineEdit::editingFinished, this, [this] { stripLengthEdited(true); });
    // The kilograms are kept as each entry's data; both the choice and refresh go by them, not by
    // the entry's place or text.
    for (int kilograms : kBagSizes) {
        c_.bagSize->addItem(QString::number(kilograms) + QStringLiteral(" кг"), kilograms);
    }
    // activated answers only the user's choice, so setting the index from code does not write to
    // the job.
    connect(c_.buyAs, &QComboBox::activated, this,
            [this](int way) { job_.setBuyAs(current_, way); });
    connect(c_.bagSize, &QComboBox::activated, this,
            [this](int index) { job_.setBagKg(c_.bagSize->itemData(index).toInt()); });
    connect(&job_, &EstimateJob::purchasesChanged, this, &EstimatePurchaseView::refresh);
    connect(&job_, &EstimateJob::pricesChanged, this, &EstimatePurchaseView::reprice);
    connect(&job_, &EstimateJob::itemsChanged, this, [this](qsizetype first, qsizetype last) {
        // Both ends count: a change of items 1 to 3 shows item 2 again, and leaves item 4 alone.
        if (current_ >= first && current_ <= last) showItem();
    });
    // The first filling comes last, as reprice may use totalTold_, which must exist by then.
    refresh();
}

void EstimatePurchaseView::setCurrentItem(int index) {
    current_ = index;
    showItem();
}

void EstimatePurchaseView::showItem() {
    // An index outside the list counts as no choice: with 3 items, both -1 and 3 disable the
    // fields.
    const bool chosen = current_ >= 0 && current_ < job_.items().size();
    const Estimate* item = chosen ? &job_.items()[current_] : nullptr;
    filling_ = true;
    c_.waste->setEnabled(chosen);
    c_.waste->setValue(item != nullptr ? item->waste : 0);
    const bool strip = item != nullptr && needsStripLength(*item);
    const QStringList ways = item != nullptr ? buyingWays(*item) : QStringList();
    // The way takes the strip length's place: no item has both.
    c_.stripLengthLabel->setVisible(ways.isEmpty());
    c_.stripLength->setVisible(ways.isEmpty());
    c_.buyAsLabel->setVisible(!ways.isEmpty());
    c_.buyAs->setVisible(!ways.isEmpty());
    if (!ways.isEmpty()) {
        QStringList shown;
        for (int i = 0; i < c_.buyAs->count(); ++i) shown << c_.buyAs->itemText(i);
        // The entries are made anew only when the ways differ from those already in the list.
        if (shown != ways) {
            c_.buyAs->clear();
            c_.buyAs->addItems(ways);
        }
        c_.buyAs->setCurrentIndex(item->buyAs);
    }
    c_.stripLength->setEnabled(strip);
    // A field being typed in keeps its text: the job holds it trimmed and only when readable, so
    // writing it back could wipe a half-typed length.
    if (!c_.stripLength->hasFocus()) c_.stripLength->setText(strip ? item->stripLength : QString());
    filling_ = false;
}

void EstimatePurchaseView::refresh() {
    const Job& job = job_.job();
    filling_ = true;
    // A size that is not among the entries gives -1, which leaves the list with nothing chosen.
    c_.bagSize->setCurrentIndex(c_.bagSize->findData(job.bagKg));
    filling_ = false;
    // The totals go first, because reprice reads them.
    totals_ = materialTotals(job);
    reprice();
    showItem();
}

// While the materials stay the same, only the cells' texts change: the rows
// stay, and the cell being edited is never taken from under its editor.
void EstimatePurchaseView::reprice() {
    const ShoppingList list = pricedList(totals_, job_.job().prices);
    QTableWidget& table = *c_.purchases;
    // Without this, each text written below would emit itemChanged and lead through priceEdited
    // back into reprice. The table still repaints, since the model's own signals are not blocked.
    const QSignalBlocker quiet(table);
    // Rows are the same only if their keys match in the same order. The count is compared first,
    // which keeps list.lines[row] within the list.
    bool sameRows = table.rowCount() == list.lines.size();
    for (int row = 0; sameRows && row < table.rowCount(); ++row) {
        sameRows = keyOf(row) == list.lines[row].line.priceKey();
    }
    // From here each cell is replaced: setItem deletes the old item and takes over the new one.
    if (!sameRows) table.setRowCount(static_cast<int>(list.lines.size()));
    for (int row = 0; row < table.rowCount(); ++row) {
        const ShoppingLine& line = list.lines[row];
        const QString price = line.priceKopecks ? moneyText(*line.priceKopecks) : QString();
        const QString cost = line.costKopecks ? moneyText(*line.costKopecks) : QString();
        if (sameRows) {
            table.item(row, Amount)->setText(decimalText(line.line.quantity));
            table.item(row, Unit)->setText(line.line.countedUnit());
            setMoneyText(*table.item(row, Price), price, kNoPriceTyped);
            setMoneyText(*table.item(row, Cost), cost, kNoCost);
            continue;
        }
        table.setItem(row, Material, cell(line.line.material, false));
        // The key travels with the row, and keyOf reads it back from here; a material cell without
        // it would lose its price's link to the job.
        table.item(row, Material)->setData(Qt::UserRole, line.line.priceKey());
        table.setItem(row, Amount, cell(decimalText(line.line.quantity), true));
        table.setItem(row, Unit, cell(line.line.countedUnit(), false));
        table.setItem(row, Price, cell(QString(), true, true));
        setMoneyText(*table.item(row, Price), price, kNoPriceTyped);
        table.setItem(row, Cost, cell(QString(), true));
        setMoneyText(*table.item(row, Cost), cost, kNoCost);
    }
    const QString total = list.overflow ? QStringLiteral("Итого: слишком большая сумма")
                                        : QStringLiteral("Итого: ") + moneyText(list.totalKopecks) +
                                              QStringLiteral(" руб.");
    // An unchanged total stops here, so that it is not announced twice.
    if (total == c_.total->text()) return;
    c_.total->setText(total);
    // Told when it changes in view, not when the screen first shows it.
    if (c_.total->isVisible()) totalTold_->announceLater();
}

void EstimatePurchaseView::showMessage(const QString& message) {
    c_.message->setText(message);
    if (message.isEmpty()) {
        // An empty message also takes back an announcement made for the earlier one.
        messageTold_->withdraw();
    } else {
        messageTold_->announceLater();
    }
}

QString EstimatePurchaseView::keyOf(int row) const {
    // Needs a row whose material cell is already set, as reprice leaves each row.
    return c_.purchases->item(row, Material)->data(Qt::UserRole).toString();
}

void EstimatePurchaseView::priceEdited(QTableWidgetItem* edited) {
    if (filling_ || edited->column() != Price) return;
    // The key and the text are copied out before the job is touched, since reprice rewrites this
    // very cell.
    const QString key = keyOf(edited->row());
    const QString typed = edited->text().trimmed();
    // Stays without a value when the cell was cleared, and in that form goes on to both the price
    // memory and the job.
    std::optional<std::int64_t> kopecks;
    if (!typed.isEmpty()) {
        const auto price = readPrice(typed);
        if (const auto* error = std::get_if<MoneyError>(&price)) {
            showMessage(error->message);
            // The price as it was.
            reprice();
            return;
        }
        kopecks = std::get<std::int64_t>(price);
    }
    showMessage(QString());
    rememberPrice(key, kopecks);
    job_.setPrice(key, kopecks);
    // The same price typed again changes nothing in the job: it is shown as
    // money all the same.
    reprice();
}

// A length counts as soon as it is one; one left unfinished is told when the
// field is left or Enter is pressed.
void EstimatePurchaseView::stripLengthEdited(bool finished) {
    if (current_ < 0) return;
    const QString typed = c_.stripLength->text().trimmed();
    // An empty field passes as a length not given and is stored; unreadable text leaves the job's
    // earlier length in force.
    if (!typed.isEmpty() && !readStripLength(typed)) {
        if (finished) {
            showMessage(QStringLiteral(
                "Длина ленты введена неверно! Введите длину в метрах, например 12,5."));
        }
        return;
    }
    showMessage(QString());
    job_.setStripLength(current_, typed);
}

}  // namespace kladomer
