#include "controls/combo_box.h"

namespace kladomer {

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
    connect(this, &QComboBox::activated, this, [this] { dispatch(onClick); });
}

}  // namespace kladomer
