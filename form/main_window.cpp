#include "form/main_window.h"

#include <QTimer>

#include "controls/look.h"
#include "controls/png_decoding.h"
#include "estimate_ui/estimate_actions.h"
#include "form/blocks_panel.h"
#include "form/brickwork_panel.h"
#include "form/foundation_panel.h"
#include "form/lumber_panel.h"
#include "form/mortar_panel.h"
#include "startup/fonts.h"
#include "startup/startup.h"
#include "ui_about_panel.h"
#include "ui_main_window.h"

namespace kladomer {

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::MainWindow>()) {
    // Every bundled face is registered before anything is drawn, the panels'
    // too: Qt drops every face it has loaded whenever a font is registered, so
    // faces registered after the first frame made the first opening load again
    // what the start screen had loaded (and draw its glyphs again).
    registerPanelFonts();
    useDesignFontByDefault();
    ui->setupUi(this);
    applyLook(this);
    // The about glyph, with its double-size drawing for screens of device pixel ratio 2.
    ui->SpeedButton1->setIcon(pngIcon({QStringLiteral(":/info.png")}));
    // Opening a panel takes the start screen's text and choices away: the
    // background beside the panel is then painted from what the first frame
    // decoded. Under the panel nothing need be kept: a panel (604 x 628) lies
    // 234 px right of and 30 px below the picture's corner (main_window_layout.cpp); a
    // pixel's margin allows for the rounding of halves.
    ui->Image1->keepPartsUnderControls(QRect(234 + 1, 30 + 1, 604 - 2, 628 - 2));
    scrollContentWhenSmaller();
    // The restored bounds; the window opens maximised over them.
    placeRestoredBounds();

    // The calculators, the first four in the order of their choices' designer
    // names, then each new one: a new one is its own panel files and one row
    // here (the first row's choice is where the keyboard lands). The table never changes after
    // this, so the choices' handlers may hold on to their rows.
    calculators_ = {
        {ui->RadioButton1, {-297, 10}, &createPanel<BrickworkPanel>},
        {ui->RadioButton2, {-297, 66}, &createPanel<LumberPanel>},
        {ui->RadioButton3, {40, 66}, &createPanel<FoundationPanel>},
        {ui->RadioButton4, {40, 10}, &createPanel<MortarPanel>},
        // The fifth choice: a third row, centred under the two columns.
        {ui->blocksChoice, {-129, 122}, &createPanel<BlocksPanel>},
    };
    for (Calculator& calculator : calculators_) {
        calculator.choice->onClick = [this, &calculator] { openCalculator(calculator); };
    }
    ui->SpeedButton1->onClick = [this] { showAbout(); };
    ui->Image2->onClick = [this] { hideRegionMap(); };
    createEstimateActions();
    wireKeyboard();
    askToOpenMaximised();
}

MainWindow::~MainWindow() = default;

// A panel comes into being hidden, placed for the window's current size and
// stacked under the about panel, which covers whatever is shown.
CalculatorPanel& MainWindow::panel(Calculator& calculator) {
    if (calculator.panel == nullptr) {
        registerPanelFonts();
        calculator.panel = calculator.create(*this, ui->centralwidget);
        placePanel(calculator.panel, frameGeometry().width(), frameGeometry().height());
        stackUnderAbout(calculator.panel);
        estimateActions_->attach(*calculator.panel);
    }
    return *calculator.panel;
}

// Once the opening handler has set the panel up, the keyboard is in it.
void MainWindow::openCalculator(Calculator& calculator) {
    CalculatorPanel& opened = panel(calculator);
    opened.open();
    focusFirstTabStop(opened);
}

void MainWindow::askToOpenMaximised() { setWindowState(windowState() | Qt::WindowMaximized); }

void MainWindow::hideStartScreen() {
    for (const Calculator& calculator : calculators_) calculator.choice->hide();
    ui->Memo1->hide();
    for (const Calculator& calculator : calculators_) {
        if (calculator.panel != nullptr) calculator.panel->hideWithStartScreen();
    }
}

void MainWindow::returnToStartScreen() {
    for (const Calculator& calculator : calculators_) {
        if (calculator.panel != nullptr) calculator.panel->hide();
    }
    hideAbout();
    for (const Calculator& calculator : calculators_) calculator.choice->show();
    ui->Memo1->show();
    for (const Calculator& calculator : calculators_) calculator.choice->uncheck();
    focusFirstChoice();
}

// The about panel is built when first asked for: the start screen does not
// show it. Made last, it lies above everything made before it.
void MainWindow::showAbout() {
    if (about_ == nullptr) {
        registerPanelFonts();
        about_ = new Panel(ui->centralwidget);
        Ui::AboutPanel().setupUi(about_);
        applyLook(about_);
        about_->onClick = [this] { hideAbout(); };
        placeAbout();
    }
    if (about_->isHidden()) focusBeforeAbout_ = focusInWindow();
    about_->show();
}

void MainWindow::stackUnderAbout(QWidget* widget) {
    if (about_ != nullptr) widget->stackUnder(about_);
}

// Once the first frame is on the screen, what it did not need is set up while
// the user reads it.
void MainWindow::paintEvent(QPaintEvent* event) {
    QMainWindow::paintEvent(event);
    if (!firstFramePainted_) {
        firstFramePainted_ = true;
        QTimer::singleShot(0, this, [this] {
            finishStartup();
            estimateActions_->drawPanelIcons();
            // The job kept from the last run is read once the window is up.
            estimateActions_->restoreJob();
        });
    }
}

void MainWindow::hideAbout() {
    if (about_ == nullptr || about_->isHidden()) return;
    about_->hide();
    returnFocus(focusBeforeAbout_);
}

void MainWindow::showRegionMap(CalculatorPanel& asking) {
    focusBeforeMap_ = focusInWindow();
    ui->Image2->show();
    asking.hide();
    underRegionMap_ = &asking;
}

void MainWindow::hideRegionMap() {
    ui->Image2->hide();
    if (underRegionMap_ != nullptr) underRegionMap_->show();
    returnFocus(focusBeforeMap_);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    placeForSize();
}

}  // namespace kladomer
