// The brickwork panel (Panel3): bricks, facing bricks and mortar of a wall
// less its openings. Two states: entering (the four input fields editable,
// "Расчет" enabled) and showing results (fields read-only, "Расчет" disabled
// until "Сброс" or a reopening). The lists and "+" work in both.
#pragma once

#include <cstdint>
#include <memory>

#include "form/calculator_panel.h"
#include "form/message_line.h"

namespace kladomer {

namespace Ui {
class BrickworkPanel;
}
class BitBtn;
class ComboBox;
class Edit;
class Label;
class LabeledEdit;
class Memo;

class BrickworkPanel : public CalculatorPanel {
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
    };
    const State& state() const { return state_; }

    // "Кирпичная кладка" on the start screen, and "Сброс" (BitBtn7).
    void open() override;  // RadioButton1Click

    // The lot lines go with the start screen.
    void hideWithStartScreen() override { hideLotLines(); }

protected:
    Estimate describe() const override;  // brickwork_estimate.cpp

private:
    void addOpening();  // BitBtn4Click
    void calculate();   // BitBtn5Click
    void hideLotLines();
    void setEntering(bool entering);

    // The controls by what they hold, each bound by name to its designer control.
    struct Controls {
        ComboBox* thickness;          // ComboBox1
        ComboBox* brickSize;          // ComboBox2
        ComboBox* facing;             // ComboBox3
        Edit* length;                 // Edit5
        Edit* height;                 // Edit6
        Edit* openingWidth;           // Edit7
        Edit* openingHeight;          // Edit8
        LabeledEdit* ordinaryBricks;  // LabeledEdit1
        LabeledEdit* mortarLitres;    // LabeledEdit2
        LabeledEdit* facingBricks;    // LabeledEdit3
        Label* ordinaryLots;          // Label11
        Label* facingLots;            // Label12
        Memo* openings;               // Memo2
        BitBtn* addOpening;           // BitBtn4
        BitBtn* calculate;            // BitBtn5
    };

    PanelHost& host_;
    std::unique_ptr<Ui::BrickworkPanel> ui;
    Controls controls_;
    MessageLine messageLine_;  // Label20
    State state_;
    // The openings list's lines when the shown result was worked out.
    int openingLinesInResult_ = 0;
};

}  // namespace kladomer
