#include "controls/radio_button.h"

namespace kladomer {

RadioButton::RadioButton(QWidget* parent) : QRadioButton(parent) {
    // The program only ever unchecks, so a button becoming checked is the user's doing.
    connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
        if (checked && !unchecking_) dispatch(onClick);
    });
}

void RadioButton::uncheck() {
    if (!isChecked()) return;
    // Qt keeps the checked button of an exclusive group checked; lift that for a moment.
    unchecking_ = true;
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
    unchecking_ = false;
}

}  // namespace kladomer
