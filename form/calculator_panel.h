// The contract between the window and its calculator panels. The window keeps
// one row per calculator: its choice on the start screen and the factory that
// builds its panel the first time it is opened. A panel reaches the window
// only through PanelHost.
#pragma once

#include <optional>

#include "controls/panel.h"
#include "estimate/estimate.h"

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
class CalculatorPanel : public Panel {
    Q_OBJECT
public:
    using Panel::Panel;

    // Its choice on the start screen was clicked: the panel shows itself,
    // set up as its opening handler gives.
    virtual void open() = 0;

    // The start screen has just been hidden; a panel hides here whatever of its
    // own goes with the start screen.
    virtual void hideWithStartScreen() {}

    // The record of the panel's last calculation: the inputs that produced its
    // results and the figures as it showed them, dated that day. None before
    // a calculation, and none again once any field or list of the panel
    // changes, until the next calculation.
    const std::optional<Estimate>& currentEstimate() const { return current_; }

signals:
    void currentEstimateChanged();

protected:
    // What the panel shows now as an estimate, read from its fields.
    virtual Estimate describe() const = 0;

    // Called by a calculation once it has written all of its results.
    void recordEstimate();
    // Every field, list and memo of the panel drops the record when it
    // changes; the panel's constructor calls this once its form is set up.
    void dropEstimateOnChange();

private:
    void dropEstimate();

    std::optional<Estimate> current_;
};

// Builds a calculator's panel, hidden, as a child of parent.
using CalculatorPanelFactory = CalculatorPanel* (*)(PanelHost& host, QWidget* parent);

template <class P>
CalculatorPanel* createPanel(PanelHost& host, QWidget* parent) {
    return new P(host, parent);
}

}  // namespace kladomer
