#include "form/brickwork_panel.h"

#include "form/look.h"
#include "form/panel_host.h"
#include "ui_brickwork_panel.h"

namespace kladomer {

BrickworkPanel::BrickworkPanel(PanelHost& host, QWidget* parent)
    : Panel(parent), host_(host), ui(std::make_unique<Ui::BrickworkPanel>()) {
    ui->setupUi(this);
    applyLook(this);
    ui->BitBtn6->onClick = [this] { host_.BitBtn2Click(); };
}

BrickworkPanel::~BrickworkPanel() = default;

void BrickworkPanel::RadioButton1Click() {
    host_.Vybor();
    show();
}

void BrickworkPanel::hideLotLines() {
    ui->Label11->hide();
    ui->Label12->hide();
}

}  // namespace kladomer
