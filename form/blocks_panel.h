// The panel of walls of aerated-concrete blocks (blocksPanel): the wall's
// length and height, its openings added one by one with "+", the block's size
// and the laying; "Расчет" shows the blocks, their volume, the glue or the
// mortar and the rebar. Two states: entering (the four input fields editable,
// "Расчет" and "+" enabled) and showing results (fields read-only, "Расчет"
// and "+" disabled until "Сброс" or a reopening, so the openings listed are
// always those of the result shown). The lists work in both.
#pragma once

#include <QList>
#include <memory>

#include "calc/blocks.h"
#include "form/calculator_panel.h"
#include "form/message_line.h"

namespace kladomer {

namespace Ui {
class BlocksPanel;
}
class BitBtn;
class ComboBox;
class Edit;
class Label;
class LabeledEdit;
class Memo;

class BlocksPanel : public CalculatorPanel {
    Q_OBJECT
public:
    BlocksPanel(PanelHost& host, QWidget* parent);
    ~BlocksPanel() override;

    // Its choice on the start screen, and "Сброс".
    void open() override;

protected:
    Estimate describe() const override;  // blocks_estimate.cpp

private:
    void addOpening();
    void calculate();
    void showWall(const BlockWall& wall);
    void reportFault(const BlockWallFault& fault);
    void setEntering(bool entering);

    // The controls by what they hold, each bound by its name.
    struct Controls {
        Edit* length;
        Edit* height;
        Edit* openingWidth;
        Edit* openingHeight;
        Memo* openings;
        ComboBox* size;
        ComboBox* joint;
        LabeledEdit* count;
        LabeledEdit* volume;
        LabeledEdit* glue;
        LabeledEdit* mortar;
        LabeledEdit* rebar;
        Label* rows;
        BitBtn* addOpening;
        BitBtn* calculate;
    };

    PanelHost& host_;
    std::unique_ptr<Ui::BlocksPanel> ui;
    Controls controls_;
    MessageLine messageLine_;
    // The openings added since the last reset, in the order of the list.
    QList<WallOpening> openings_;
};

}  // namespace kladomer
