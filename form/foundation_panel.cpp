#include "form/foundation_panel.h"

#include "form/look.h"
#include "form/panel_host.h"
#include "ui_foundation_panel.h"

namespace kladomer {

FoundationPanel::FoundationPanel(PanelHost& host, QWidget* parent)
    : Panel(parent), host_(host), ui(std::make_unique<Ui::FoundationPanel>()) {
    ui->setupUi(this);
    applyLook(this);
    ui->BitBtn11->onClick = [this] { host_.BitBtn2Click(); };
    ui->BitBtn12->onClick = [this] { host_.BitBtn12Click(); };
}

FoundationPanel::~FoundationPanel() = default;

void FoundationPanel::RadioButton3Click() {
    host_.Vybor();
    show();
}

}  // namespace kladomer
