#include "form/lumber_panel.h"

#include "form/look.h"
#include "form/panel_host.h"
#include "ui_lumber_panel.h"

namespace kladomer {

LumberPanel::LumberPanel(PanelHost& host, QWidget* parent)
    : Panel(parent), host_(host), ui(std::make_unique<Ui::LumberPanel>()) {
    ui->setupUi(this);
    applyLook(this);
    ui->BitBtn13->onClick = [this] { host_.BitBtn2Click(); };
}

LumberPanel::~LumberPanel() = default;

void LumberPanel::RadioButton2Click() {
    host_.Vybor();
    show();
}

}  // namespace kladomer
