// The brickwork panel (Panel3): bricks, facing bricks and mortar of a wall less its openings.
#pragma once

#include <memory>

#include "controls/panel.h"

namespace kladomer {

namespace Ui {
class BrickworkPanel;
}
class PanelHost;

class BrickworkPanel : public Panel {
    Q_OBJECT
public:
    BrickworkPanel(PanelHost& host, QWidget* parent);
    ~BrickworkPanel() override;

    // Opening from the start screen.
    void RadioButton1Click();

    // The lot lines go with the start screen: Vybor hides them.
    void hideLotLines();

private:
    PanelHost& host_;
    std::unique_ptr<Ui::BrickworkPanel> ui;
};

}  // namespace kladomer
