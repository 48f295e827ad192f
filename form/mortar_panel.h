// The mortar and concrete panel (Panel1): two lists, four quantity fields that
// steer one another through their change handlers, and the calculate and reset
// buttons.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "calc/mortar.h"
#include "form/calculator_panel.h"
#include "form/message_line.h"

namespace kladomer {

namespace Ui {
class MortarPanel;
}
class BitBtn;
class ComboBox;
class Edit;
class Label;

class MortarPanel : public CalculatorPanel {
    Q_OBJECT
public:
    MortarPanel(PanelHost& host, QWidget* parent);
    ~MortarPanel() override;

    // What the panel keeps between its events.
    struct State {
        // The quantity field whose text changed last, the source of the next
        // calculation; none before the first change.
        std::optional<MixPart> source;
    };
    const State& state() const { return state_; }

    // "Строительный раствор" on the start screen.
    void open() override;  // RadioButton4Click
    // Opens the panel to make the mix of an item of the job: a line says for
    // which, and the mix field takes the item's litres as soon as both lists
    // are chosen. What is added to the job meanwhile is that item's mix.
    void mixFor(const MixOrder& order);

protected:
    Estimate describe() const override;  // mortar_estimate.cpp

private:
    void mixPicked();      // ComboBox4Click
    void cementPicked();   // ComboBox5Click
    void gravelClicked();  // Edit3Click
    void calculate();      // BitBtn1Click
    void reset();          // BitBtn3Click
    void startOver();
    void amountTyped(MixPart part);  // Edit1Change … Edit4Change
    void listPicked(bool otherListChosen);
    void clearAmounts();
    void unlockAmounts(bool gravelToo);
    void fillOrderedMix();
    Edit* amountField(MixPart part) const;

    // The controls by what they hold, each bound by name to its designer control.
    struct Controls {
        ComboBox* mix;       // ComboBox4
        ComboBox* cement;    // ComboBox5
        Edit* cementKg;      // Edit1
        Edit* sand;          // Edit2
        Edit* gravel;        // Edit3
        Edit* mixLitres;     // Edit4
        Label* composition;  // Label21
        BitBtn* calculate;   // BitBtn1
    };

    PanelHost& host_;
    std::unique_ptr<Ui::MortarPanel> ui;
    Controls controls_;
    MessageLine messageLine_;  // Label9
    State state_;
    // The mix being made for an item of the job, and the line saying so.
    std::optional<MixOrder> order_;
    Label* orderLine_ = nullptr;
    // The field typed into before the last press that wrote amounts.
    MixPart typedPart_ = MixPart::Cement;
};

}  // namespace kladomer
