// The foundation panel (Panel2): the width and height of a strip foundation
// under one wall, from six lists, five dimension fields and the slab levels
// added one by one with "+".
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "form/calculator_panel.h"
#include "form/message_line.h"

namespace kladomer {

namespace Ui {
class FoundationPanel;
}
class BitBtn;
class ComboBox;
class Edit;
class LabeledEdit;
class Memo;
struct FoundationInputs;
struct FoundationProblem;

class FoundationPanel : public CalculatorPanel {
    Q_OBJECT
public:
    FoundationPanel(PanelHost& host, QWidget* parent);
    ~FoundationPanel() override;

    // What the panel keeps between its events: the slab levels added since
    // the last reset.
    struct State {
        // The slab-type items of the levels added with "+", in order.
        std::vector<int> slabLevels;
    };
    const State& state() const { return state_; }

    // "Фундамент" on the start screen, and "Сброс" (BitBtn8).
    void open() override;  // RadioButton3Click

protected:
    Estimate describe() const override;  // foundation_estimate.cpp

private:
    void addSlabLevel();    // BitBtn9Click
    void spanTwoClicked();  // Edit13Click
    void calculate();       // BitBtn10Click
    FoundationInputs readInputs() const;
    void showProblem(const FoundationProblem& problem);

    // The controls by what they hold, each bound by name to its designer control.
    struct Controls {
        ComboBox* soil;          // ComboBox6
        ComboBox* wallMaterial;  // ComboBox7
        ComboBox* wallPosition;  // ComboBox8
        ComboBox* slabType;      // ComboBox9
        ComboBox* region;        // ComboBox10
        ComboBox* storeys;       // ComboBox11
        ComboBox* roof;          // ComboBox12
        Edit* wallThickness;     // Edit9
        Edit* wallHeight;        // Edit10
        Edit* basementHeight;    // Edit11
        Edit* spanOne;           // Edit12
        Edit* spanTwo;           // Edit13
        LabeledEdit* width;      // LabeledEdit4
        LabeledEdit* height;     // LabeledEdit5
        Memo* slabLevels;        // Memo4
        BitBtn* calculate;       // BitBtn10
    };

    PanelHost& host_;
    std::unique_ptr<Ui::FoundationPanel> ui;
    Controls controls_;
    MessageLine messageLine_;  // Label35
    State state_;
    // The slab list's lines when the shown result was worked out.
    int slabLinesInResult_ = 0;
};

}  // namespace kladomer
