// The lumber panel (Panel4): pieces of sawn lumber of one section and length
// to cubic metres and back, and the pieces in one cubic metre.
#pragma once

#include <memory>

#include "form/calculator_panel.h"
#include "form/message_line.h"

namespace kladomer {

namespace Ui {
class LumberPanel;
}
class BitBtn;
class Edit;

class LumberPanel : public CalculatorPanel {
    Q_OBJECT
public:
    LumberPanel(PanelHost& host, QWidget* parent);
    ~LumberPanel() override;

    // "Пиломатериал" on the start screen.
    void open() override;  // RadioButton2Click

protected:
    Estimate describe() const override;  // lumber_estimate.cpp

private:
    void calculate();  // BitBtn14Click
    void reset();      // BitBtn15Click
    void clearFields();

    // The controls by what they hold, each bound by name to its designer control.
    struct Controls {
        Edit* thickness;      // Edit14
        Edit* width;          // Edit15
        Edit* length;         // Edit16
        Edit* perCubicMetre;  // Edit17
        Edit* count;          // Edit18
        Edit* volume;         // Edit19
        BitBtn* calculate;    // BitBtn14
    };

    PanelHost& host_;
    std::unique_ptr<Ui::LumberPanel> ui;
    Controls controls_;
    MessageLine messageLine_;  // Label41
    // Whether the shown result was worked out from the count (else the volume).
    bool countGiven_ = false;
};

}  // namespace kladomer
