// The window's keyboard paths beyond the tab order: Esc closes the overlay on
// top, the about panel before the region map, as a click on it does.
#include <QShortcut>

#include "controls/dispatch.h"
#include "form/unit1.h"
#include "ui_unit1.h"

namespace kladomer {

void TForm1::wireKeyboard() {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] {
        dispatch([this] {
            if (about_ != nullptr && about_->isVisible()) {
                hideAbout();
            } else if (ui->Image2->isVisible()) {
                hideRegionMap();
            }
        });
    });
}

}  // namespace kladomer
