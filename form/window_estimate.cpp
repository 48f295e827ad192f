// The window's side of the estimate: which calculator is on the screen, the
// list's button on the start screen, and the switch to the list's screen and
// back to the screen it was opened from.
#include "form/brickwork_panel.h"
#include "form/estimate_actions.h"
#include "form/estimate_list_screen.h"
#include "form/foundation_panel.h"
#include "form/lumber_panel.h"
#include "form/mortar_panel.h"
#include "form/unit1.h"
#include "ui_unit1.h"

namespace kladomer {

void TForm1::createEstimateActions() {
    estimateActions_ =
        new EstimateActions({*this, [this] { return currentCalculator(); },
                             [this] { showEstimateList(); }, [this] { closeEstimateList(); }});
    estimateActions_->addWindowButton(*ui->Memo1, *ui->SpeedButton1);
}

void TForm1::attachEstimate(QWidget& panel) { estimateActions_->attach(panel); }

const EstimateSource* TForm1::currentCalculator() const {
    for (const EstimateSource* calculator :
         std::initializer_list<const EstimateSource*>{mortar_, brickwork_, foundation_, lumber_}) {
        const auto* panel = dynamic_cast<const QWidget*>(calculator);
        if (panel != nullptr && !panel->isHidden()) return calculator;
    }
    return nullptr;
}

// The list's screen takes the place of the calculator panel or of the start
// screen; the calculator keeps everything it shows.
void TForm1::showEstimateList() {
    if (estimateList_ == nullptr) {
        estimateList_ = estimateActions_->createListScreen(ui->centralwidget);
        placePanel(estimateList_, frameGeometry().width(), frameGeometry().height());
        estimateList_->stackUnder(ui->Panel5);
    }
    listOpenedFrom_ = nullptr;
    for (QWidget* panel : calculatorPanels()) {
        if (!panel->isHidden()) listOpenedFrom_ = panel;
    }
    if (listOpenedFrom_ != nullptr) {
        listOpenedFrom_->hide();
    } else {
        Vybor();
    }
    estimateList_->show();
}

void TForm1::closeEstimateList() {
    estimateList_->hide();
    if (listOpenedFrom_ != nullptr) {
        listOpenedFrom_->show();
    } else {
        BitBtn2Click();
    }
}

}  // namespace kladomer
