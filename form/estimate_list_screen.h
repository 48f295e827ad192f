// The screen of the job's estimate list ("Смета"): the estimates gathered
// from the calculators, one item each, with its own buttons to copy, print,
// save as PDF, remove an item and clear the list, and an "X" back to where
// it was opened from. It has the calculator panels' size and look.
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
class EstimateList;

class EstimateListScreen : public Panel {
    Q_OBJECT
public:
    // `actions` make up the button row and the context menu; `remove` also
    // answers the Delete key in the list.
    EstimateListScreen(const EstimateList& list, const QList<QAction*>& actions, QAction& remove,
                       QWidget* parent);
    ~EstimateListScreen() override;

    // The chosen item, or -1.
    int currentItem() const;
    BitBtn& closeButton() const;

private:
    void refresh();

    const EstimateList& list_;
    std::unique_ptr<Ui::EstimateListScreen> ui;
};

}  // namespace kladomer
