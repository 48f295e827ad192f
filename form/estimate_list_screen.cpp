#include "form/estimate_list_screen.h"

#include <QAction>

#include "form/estimate_list.h"
#include "form/estimate_tool_strip.h"
#include "form/look.h"
#include "ui_estimate_list_screen.h"

namespace kladomer {

namespace {

// One item: its number and calculator, then the estimate's lines; the date
// and the note belong to the whole list.
QString itemText(qsizetype index, const Estimate& estimate) {
    QStringList lines{QString::number(index + 1) + QStringLiteral(". ") + estimate.calculator};
    lines << estimateBodyLines(estimate);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

EstimateListScreen::EstimateListScreen(const EstimateList& list, const QList<QAction*>& actions,
                                       QAction& remove, QWidget* parent)
    : Panel(parent), list_(list), ui(std::make_unique<Ui::EstimateListScreen>()) {
    ui->setupUi(this);
    applyLook(this);
    remove.setShortcutContext(Qt::WidgetShortcut);
    ui->estimateListItems->addAction(&remove);
    addToolStrip(*this, actions);
    connect(&list_, &EstimateList::changed, this, &EstimateListScreen::refresh);
    refresh();
}

EstimateListScreen::~EstimateListScreen() = default;

int EstimateListScreen::currentItem() const { return ui->estimateListItems->currentRow(); }

BitBtn& EstimateListScreen::closeButton() const { return *ui->estimateListClose; }

void EstimateListScreen::refresh() {
    QListWidget& items = *ui->estimateListItems;
    items.clear();
    const QList<Estimate>& estimates = list_.items();
    for (qsizetype i = 0; i < estimates.size(); ++i) items.addItem(itemText(i, estimates[i]));
    if (!estimates.isEmpty()) items.setCurrentRow(static_cast<int>(estimates.size() - 1));
    ui->estimateListEmpty->setVisible(estimates.isEmpty());
}

}  // namespace kladomer
