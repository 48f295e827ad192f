// The main window. A user event enters through a control of controls/, whose
// dispatch runs the handler wired to it; the handler reads its panel's fields,
// converts them with numbers/, asks calc/ for the figures and writes them back
// through the controls, whose change handlers run synchronously.
//
// The window holds the start screen, the about panel and the region map. Each
// calculator panel is a component of its own (mortar_panel.*, brickwork_panel.*,
// foundation_panel.*, lumber_panel.*), created the first time it is opened and
// kept for the window's life; it reaches the window through PanelHost.
#pragma once

#include <QMainWindow>
#include <memory>

#include "form/panel_host.h"

namespace kladomer {

namespace Ui {
class TForm1;
}
class MortarPanel;
class BrickworkPanel;
class FoundationPanel;
class LumberPanel;

class TForm1 : public QMainWindow, private PanelHost {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The window's smallest outer size where the screen has room for it;
    // FormResize enforces it.
    static constexpr int kMinWidth = 1236;
    static constexpr int kMinHeight = 780;

protected:
    void resizeEvent(QResizeEvent* event) override;
    // A restore or a new frame may change the outer size without a resize (screen_fit.cpp).
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Start-up and the shell (unit1.cpp, layout.cpp).
    void FormCreate();
    void FormResize();
    void Vybor() override;
    void BitBtn2Click() override;
    void SpeedButton1Click();
    void Panel5Click();
    void BitBtn12Click() override;
    void Image2Click();
    void wireShell();
    void setOuterSize(int width, int height);

    // Small screens and compositors (screen_fit.cpp); the keyboard (keyboard.cpp).
    static bool compositorSizesWindows();
    void scrollContentWhenSmaller();
    QSize minimumOuterSize() const;
    void placeRestoredBounds();
    void keepWithinAvailableArea();
    void keepSizeWithinAvailableAreaLater();
    void wireKeyboard();

    // The calculator panels, created on first use.
    template <class P>
    P& panel(P*& slot);
    QList<QWidget*> calculatorPanels() const;
    void placePanel(QWidget* panel, int width, int height);

    std::unique_ptr<Ui::TForm1> ui;
    MortarPanel* mortar_ = nullptr;
    BrickworkPanel* brickwork_ = nullptr;
    FoundationPanel* foundation_ = nullptr;
    LumberPanel* lumber_ = nullptr;
    bool firstFramePainted_ = false;
};

}  // namespace kladomer
