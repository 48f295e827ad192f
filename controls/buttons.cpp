/*
 * Each button passes its clicks to dispatch with onClick as it stands then, so handlers may be set
 * after construction.
 */
#include "controls/buttons.h"

namespace kladomer {

BitBtn::BitBtn(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
    connect(this, &QAbstractButton::clicked, this, [this] { dispatch(onClick); });
}

SpeedButton::SpeedButton(QWidget* parent) : QToolButton(parent) {
    setAutoRaise(true);
    connect(this, &QAbstractButton::clicked, this, [this] { dispatch(onClick); });
}

}  // namespace kladomer
