// The main window.
//
// The path of a click: Qt hands the user's action to a control of controls/,
// whose dispatch runs the handler wired to it and reports an arithmetic fault.
// A choice on the start screen runs openCalculator for its row of the window's
// table of calculators: the row's factory builds the panel the first time, and
// the panel's open() (a CalculatorPanel) asks the window to hide the start
// screen, then sets itself up and shows. A panel's own handler (calculate(),
// reset(), addOpening() …) reads its fields, converts them with numbers/, asks
// calc/ for the figures and writes them back through the controls, whose change
// handlers run synchronously; a problem goes to its MessageLine. The panel's
// "X" asks the window, its PanelHost, to return to the start screen.
//
// The window holds the start screen, the about panel and the region map; each
// calculator panel is a component of its own (mortar_panel.*, brickwork_panel.*,
// foundation_panel.*, lumber_panel.*), kept for the window's life once created.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <memory>
#include <vector>

#include "form/calculator_panel.h"

namespace kladomer {

namespace Ui {
class MainWindow;
}
class RadioButton;
class Panel;
class EstimateActions;

class MainWindow : public QMainWindow, private PanelHost {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The window's smallest outer size where the screen has room for it;
    // placeForSize enforces it.
    static constexpr int kMinWidth = 1236;
    static constexpr int kMinHeight = 780;

    // A job file given to the program (a double-click on it): opened in place
    // of the kept job, and the list shown.
    void openJobFile(const QString& fileName);
    // A later start of the program handed its file over: the window comes
    // forward and opens it, asking first as Ctrl+O does (empty: nothing to open).
    void openHandedOverFile(const QString& fileName);

protected:
    void resizeEvent(QResizeEvent* event) override;
    // A restore or a new frame may change the outer size without a resize
    // (main_window_screen_fit.cpp).
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // A calculator as the window knows it: its choice on the start screen,
    // where the layout puts that choice (offsets from half the window's width
    // and height), how its panel is built, and the panel once it is.
    struct Calculator {
        RadioButton* choice;
        QPoint choiceOffset;
        CalculatorPanelFactory create;
        CalculatorPanel* panel = nullptr;
    };

    // Start-up and the shell (main_window.cpp, main_window_layout.cpp).
    // The window opens maximised.
    void askToOpenMaximised();
    // The minimum size and the places of everything, for the window's size.
    void placeForSize();
    void hideStartScreen() override;
    void returnToStartScreen() override;                   // BitBtn2Click
    void showRegionMap(CalculatorPanel& asking) override;  // BitBtn12Click
    void showAbout();                                      // SpeedButton1Click
    void hideAbout();                                      // Panel5Click
    void hideRegionMap();                                  // Image2Click
    void openCalculator(
        Calculator& calculator);  // RadioButton1Click … RadioButton4Click, blocksChoice
    void setOuterSize(int width, int height);

    // Small screens and compositors (main_window_screen_fit.cpp); the keyboard
    // (main_window_keyboard.cpp).
    static bool compositorSizesWindows();
    void scrollContentWhenSmaller();
    QSize minimumOuterSize() const;
    void fitMinimumToFrame();
    void placeRestoredBounds();
    void keepWithinAvailableArea();
    void keepSizeWithinAvailableAreaLater();
    // Checks the frame after `delay` ms, then at twice the delay up to the last.
    void checkFrameLater(int round, int delay);
    static constexpr int kLastFrameCheckDelay = 3200;
    void wireKeyboard();

    // Where the keyboard lands as the screens change (main_window_keyboard.cpp).
    void focusFirstTabStop(const QWidget& scope);
    void focusFirstChoice();
    QPointer<QWidget> focusInWindow() const;
    void returnFocus(const QPointer<QWidget>& control);

    // The calculator's panel, created on first use.
    CalculatorPanel& panel(Calculator& calculator);
    void placePanel(QWidget* panel, int width, int height);
    void placeAbout();
    // Keeps a panel made later under the about panel, once that exists.
    void stackUnderAbout(QWidget* widget);

    // The estimate of the calculator on the screen, and the job's list
    // (main_window_estimate.cpp).
    void createEstimateActions();
    CalculatorPanel* shownCalculator() const;
    void showEstimateList();
    void closeEstimateList();
    // Leaves the list for the mix calculator, to make an item's mix.
    void openMixFor(const EstimatingPanel::MixOrder& order);

    std::unique_ptr<Ui::MainWindow> ui;
    // One row per calculator.
    std::vector<Calculator> calculators_;
    // The panel the region map stands in for while it is shown.
    CalculatorPanel* underRegionMap_ = nullptr;
    EstimateActions* estimateActions_ = nullptr;
    // The about panel ("Panel5"), made when first shown.
    Panel* about_ = nullptr;
    // The list's screen, made when first opened, and the panel it was opened
    // from (none: the start screen).
    QWidget* estimateList_ = nullptr;
    CalculatorPanel* listOpenedFrom_ = nullptr;
    bool firstFramePainted_ = false;
    // Counts the changes of state or place whose frame is being checked.
    int frameChecks_ = 0;
    // Where the keyboard was when the about panel, the list's screen or the
    // region map came up, to go back to when it goes.
    QPointer<QWidget> focusBeforeAbout_;
    QPointer<QWidget> focusBeforeList_;
    QPointer<QWidget> focusBeforeMap_;
};

}  // namespace kladomer
