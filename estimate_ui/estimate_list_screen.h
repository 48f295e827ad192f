// The screen of the job's list ("Смета"): the job's name and address line,
// the estimates gathered from the calculators, one item each, with its own
// buttons for the job's actions, and an "X" back to where it was opened from.
// It has the calculator panels' size and look. An item's title is edited in
// place (F2 or a double-click).
#pragma once

#include <QList>
#include <memory>

#include "controls/panel.h"

class QAction;

namespace kladomer {

namespace Ui {
class EstimateListScreen;
}
class BitBtn;
class EstimateJob;
class EstimatePurchaseView;

class EstimateListScreen : public Panel {
    Q_OBJECT
public:
    // `actions` make up the button row and the context menu; `remove` also
    // answers the Delete key in the list.
    EstimateListScreen(EstimateJob& job, const QList<QAction*>& actions, QAction& remove,
                       QWidget* parent);
    ~EstimateListScreen() override;

    // The chosen item, or -1.
    int currentItem() const;
    // Chooses the item at `index`, or the last one when there are fewer.
    void selectItem(int index);
    BitBtn& closeButton() const;

signals:
    // Another item was chosen, or none (-1).
    void currentItemChanged(int index);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The job's name and address line.
    void showDetails();
    // The note of an empty list.
    void showCount();

    EstimateJob& job_;
    std::unique_ptr<Ui::EstimateListScreen> ui;
    EstimatePurchaseView* purchases_ = nullptr;
    // The item chosen when the whole list was made anew.
    int rowBeforeReset_ = -1;
};

}  // namespace kladomer
