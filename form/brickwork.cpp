/*
 * A click on RadioButton1 runs Vybor() first, then shows Panel3.
 */
#include "form/unit1.h"
#include "ui_unit1.h"

namespace kladomer {

void TForm1::RadioButton1Click() {
    Vybor();
    ui->Panel3->show();
}

}  // namespace kladomer
