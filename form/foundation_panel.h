// The foundation panel (Panel2): the width and height of a strip foundation under one wall.
#pragma once

#include <memory>

#include "controls/panel.h"

namespace kladomer {

namespace Ui {
class FoundationPanel;
}
class PanelHost;

class FoundationPanel : public Panel {
    Q_OBJECT
public:
    FoundationPanel(PanelHost& host, QWidget* parent);
    ~FoundationPanel() override;

    // Opening from the start screen.
    void RadioButton3Click();

private:
    PanelHost& host_;
    std::unique_ptr<Ui::FoundationPanel> ui;
};

}  // namespace kladomer
