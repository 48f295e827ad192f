/*
 * Answers the RadioButton2 click: Vybor() runs first, then Panel4 is shown.
 */
#include "form/unit1.h"
#include "ui_unit1.h"

namespace kladomer {

void TForm1::RadioButton2Click() {
    Vybor();
    ui->Panel4->show();
}

}  // namespace kladomer
