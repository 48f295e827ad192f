// The window's side of the estimate: which calculator is on the screen, the
// list's button on the start screen, and the switch to the list's screen and
// back to the screen it was opened from.
#include "estimate_ui/estimate_actions.h"
#include "estimate_ui/estimate_list_screen.h"
#include "form/main_window.h"
#include "form/mortar_panel.h"
#include "ui_main_window.h"

namespace kladomer {

void MainWindow::openJobFile(const QString& fileName) { estimateActions_->openJobFile(fileName); }

void MainWindow::openHandedOverFile(const QString& fileName) {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
    if (!fileName.isEmpty()) openJobFile(fileName);
}

void MainWindow::createEstimateActions() {
    estimateActions_ = new EstimateActions(
        {*this, [this] { showEstimateList(); }, [this] { closeEstimateList(); },
         [this](const EstimatingPanel::MixOrder& order) { openMixFor(order); }});
    estimateActions_->addWindowButton(*ui->Memo1, *ui->SpeedButton1);
}

CalculatorPanel* MainWindow::shownCalculator() const {
    for (const Calculator& calculator : calculators_) {
        if (calculator.panel != nullptr && !calculator.panel->isHidden()) return calculator.panel;
    }
    return nullptr;
}

// The list's screen takes the place of the calculator panel or of the start
// screen; the calculator keeps everything it shows.
void MainWindow::showEstimateList() {
    if (estimateList_ == nullptr) {
        estimateList_ = estimateActions_->createListScreen(ui->centralwidget);
        placePanel(estimateList_, frameGeometry().width(), frameGeometry().height());
        stackUnderAbout(estimateList_);
    }
    if (estimateList_->isHidden()) focusBeforeList_ = focusInWindow();
    listOpenedFrom_ = shownCalculator();
    if (listOpenedFrom_ != nullptr) {
        listOpenedFrom_->hide();
    } else {
        hideStartScreen();
    }
    estimateList_->show();
}

void MainWindow::closeEstimateList() {
    estimateList_->hide();
    if (listOpenedFrom_ != nullptr) {
        listOpenedFrom_->show();
    } else {
        returnToStartScreen();
    }
    returnFocus(focusBeforeList_);
}

void MainWindow::openMixFor(const EstimatingPanel::MixOrder& order) {
    for (Calculator& calculator : calculators_) {
        if (calculator.create != &createPanel<MortarPanel>) continue;
        auto* mortar = qobject_cast<MortarPanel*>(&panel(calculator));
        if (mortar == nullptr) return;
        estimateList_->hide();
        if (listOpenedFrom_ != nullptr) listOpenedFrom_->hide();
        listOpenedFrom_ = nullptr;
        mortar->mixFor(order);
        focusFirstTabStop(*mortar);
        return;
    }
}

}  // namespace kladomer
