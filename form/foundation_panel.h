// The foundation panel (Panel2): the width and height of a strip foundation
// under one wall, from six lists, five dimension fields and the slab levels
// added one by one with "+".
#pragma once

#include <cstdint>
#include <memory>

#include "controls/panel.h"
#include "form/estimate_source.h"

namespace kladomer {

namespace Ui {
class FoundationPanel;
}
class PanelHost;

class FoundationPanel : public Panel, public EstimateSource {
    Q_OBJECT
public:
    FoundationPanel(PanelHost& host, QWidget* parent);
    ~FoundationPanel() override;

    // What the panel keeps between its events: the slab levels added since
    // the last reset.
    struct State {
        // Sum of the area loads of the levels, kg/m².
        std::int32_t slabLoadSum = 0;
        std::int32_t slabLevelCount = 0;
    };
    const State& state() const { return state_; }

    // Opening from the start screen, and "Сброс".
    void RadioButton3Click();

    Estimate estimate() const override;  // foundation_estimate.cpp

private:
    void BitBtn9Click();
    void Edit13Click();
    void BitBtn10Click();

    PanelHost& host_;
    std::unique_ptr<Ui::FoundationPanel> ui;
    State state_;
    // The slab list's lines when the shown result was worked out.
    int slabLinesInResult_ = 0;
};

}  // namespace kladomer
