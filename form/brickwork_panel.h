// The brickwork panel (Panel3): bricks, facing bricks and mortar of a wall
// less its openings. Two states: entering (the four input fields editable,
// "Расчет" enabled) and showing results (fields read-only, "Расчет" disabled
// until "Сброс" or a reopening). The lists and "+" work in both.
#pragma once

#include <cstdint>
#include <memory>

#include "controls/panel.h"
#include "form/estimate_source.h"

namespace kladomer {

namespace Ui {
class BrickworkPanel;
}
class Edit;
class PanelHost;

class BrickworkPanel : public Panel, public EstimateSource {
    Q_OBJECT
public:
    BrickworkPanel(PanelHost& host, QWidget* parent);
    ~BrickworkPanel() override;

    // What the panel keeps between its events.
    struct State {
        // cm²: the openings added since the last reset or successful
        // calculation; a calculation uses them up.
        std::int32_t openingArea = 0;
        // cm²: the opening added last.
        std::int32_t lastOpeningArea = 0;
        // m³: the gross volume of the wall last calculated.
        double wallVolume = 0.0;
    };
    const State& state() const { return state_; }

    // Opening from the start screen, and "Сброс".
    void RadioButton1Click();

    // The lot lines go with the start screen: Vybor hides them.
    void hideLotLines();

    Estimate estimate() const override;  // brickwork_estimate.cpp

private:
    void BitBtn4Click();
    void BitBtn5Click();
    void setEntering(bool entering);
    void showMessage(const QString& message);
    // A message about the field's text: the field is emptied and takes the
    // keyboard focus, so the correction can be typed at once.
    void rejectField(const QString& message, Edit* field);

    PanelHost& host_;
    std::unique_ptr<Ui::BrickworkPanel> ui;
    State state_;
    // The openings list's lines when the shown result was worked out.
    int openingLinesInResult_ = 0;
};

}  // namespace kladomer
