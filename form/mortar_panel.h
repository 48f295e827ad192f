// The mortar and concrete panel (Panel1): two lists, four quantity fields that
// steer one another through their change handlers, and the calculate and reset
// buttons.
#pragma once

#include <cstdint>
#include <memory>

#include "calc/mortar.h"
#include "controls/panel.h"
#include "form/estimate_source.h"

namespace kladomer {

namespace Ui {
class MortarPanel;
}
class Edit;
class PanelHost;

class MortarPanel : public Panel, public EstimateSource {
    Q_OBJECT
public:
    MortarPanel(PanelHost& host, QWidget* parent);
    ~MortarPanel() override;

    // What the panel keeps between its events.
    struct State {
        // The quantity field whose text changed last, the source of the next
        // calculation: 1 cement, 2 sand, 3 gravel, 4 mix; 0 none.
        int sourceField = 0;
        std::int32_t sandPerCement = 0;
        ConcreteShares shares{};
    };
    const State& state() const { return state_; }

    // Opening: "Строительный раствор" on the start screen.
    void RadioButton4Click();

    Estimate estimate() const override;  // mortar_estimate.cpp

private:
    void ComboBox4Click();
    void ComboBox5Click();
    void Edit1Change();
    void Edit2Change();
    void Edit3Change();
    void Edit4Change();
    void Edit3Click();
    void BitBtn1Click();
    void BitBtn3Click();
    void Vvod();
    void Beton();
    Edit* field(int number) const;
    void fieldChanged(int number);
    void clearFields();
    void listPicked(bool otherListChosen);

    PanelHost& host_;
    std::unique_ptr<Ui::MortarPanel> ui;
    State state_;
    // The field typed into before the last press that wrote amounts, and
    // whether those amounts still stand (no field has changed since).
    int typedField_ = 0;
    bool resultShown_ = false;
};

}  // namespace kladomer
