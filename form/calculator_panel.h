// The contract between the window and its calculator panels. The window keeps
// one row per calculator: its choice on the start screen and the factory that
// builds its panel the first time it is opened. A panel reaches the window
// only through PanelHost.
#pragma once

#include "estimate_ui/estimating_panel.h"

namespace kladomer {

class CalculatorPanel;

// What a calculator panel may ask of the window it lives in.
class PanelHost {
public:
    // Hides the start screen's choices and text, and what of the panels goes
    // with them.
    virtual void hideStartScreen() = 0;
    // The "X" of every panel: back to the start screen.
    virtual void returnToStartScreen() = 0;  // BitBtn2Click
    // "Карта": the region map in place of the asking panel, until a click on
    // the map brings the panel back.
    virtual void showRegionMap(CalculatorPanel& asking) = 0;  // BitBtn12Click

protected:
    ~PanelHost() = default;
};

// What the window needs of every calculator panel.
class CalculatorPanel : public EstimatingPanel {
    Q_OBJECT
public:
    using EstimatingPanel::EstimatingPanel;

    // Its choice on the start screen was clicked: the panel shows itself,
    // set up as its opening handler gives.
    virtual void open() = 0;

    // The start screen has just been hidden; a panel hides here whatever of its
    // own goes with the start screen.
    virtual void hideWithStartScreen() {}
};

// Builds a calculator's panel, hidden, as a child of parent.
using CalculatorPanelFactory = CalculatorPanel* (*)(PanelHost& host, QWidget* parent);

template <class P>
CalculatorPanel* createPanel(PanelHost& host, QWidget* parent) {
    return new P(host, parent);
}

}  // namespace kladomer
