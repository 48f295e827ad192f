// Where the keyboard lands when a screen of the window comes up.
#pragma once

class QWidget;

namespace kladomer {

// The first control inside scope, in the window's tab order, that Tab could
// reach now: enabled, shown within scope and taking focus from the keyboard.
// None when scope holds no such control.
QWidget* firstTabStop(const QWidget& scope);

}  // namespace kladomer
