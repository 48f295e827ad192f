// The lumber panel (Panel4): pieces of sawn lumber of one section and length
// to cubic metres and back, and the pieces in one cubic metre.
#pragma once

#include <memory>

#include "controls/panel.h"
#include "form/estimate_source.h"

namespace kladomer {

namespace Ui {
class LumberPanel;
}
class PanelHost;

class LumberPanel : public Panel, public EstimateSource {
    Q_OBJECT
public:
    LumberPanel(PanelHost& host, QWidget* parent);
    ~LumberPanel() override;

    // Opening: "Пиломатериал" on the start screen.
    void RadioButton2Click();

    Estimate estimate() const override;  // lumber_estimate.cpp

private:
    void BitBtn14Click();
    void BitBtn15Click();
    void clearFields();

    PanelHost& host_;
    std::unique_ptr<Ui::LumberPanel> ui;
    // Whether the shown result was worked out from the count (else the volume).
    bool countGiven_ = false;
};

}  // namespace kladomer
