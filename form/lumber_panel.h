// The lumber panel (Panel4): pieces of sawn lumber to cubic metres and back.
#pragma once

#include <memory>

#include "controls/panel.h"

namespace kladomer {

namespace Ui {
class LumberPanel;
}
class PanelHost;

class LumberPanel : public Panel {
    Q_OBJECT
public:
    LumberPanel(PanelHost& host, QWidget* parent);
    ~LumberPanel() override;

    // Opening from the start screen.
    void RadioButton2Click();

private:
    PanelHost& host_;
    std::unique_ptr<Ui::LumberPanel> ui;
};

}  // namespace kladomer
