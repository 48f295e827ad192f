/*
 * Answers a radio button's click by running Vybor(), then showing Panel2.
 */
#include "form/unit1.h"
#include "ui_unit1.h"

namespace kladomer {

void TForm1::RadioButton3Click() {
    Vybor();
    ui->Panel2->show();
}

}  // namespace kladomer
