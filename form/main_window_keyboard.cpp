// The window's keyboard paths beyond the tab order: Esc closes the overlay on
// top, the about panel before the region map, as a click on it does; and
// where the keyboard lands when a screen comes up or an overlay goes.
#include <QApplication>
#include <QShortcut>

#include "controls/dispatch.h"
#include "form/first_tab_stop.h"
#include "form/main_window.h"
#include "ui_main_window.h"

namespace kladomer {

void MainWindow::wireKeyboard() {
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

void MainWindow::focusFirstTabStop(const QWidget& scope) {
    if (QWidget* control = firstTabStop(scope)) control->setFocus(Qt::OtherFocusReason);
}

// The choices are one group that Tab enters once; the first of them is where
// a user picks from.
void MainWindow::focusFirstChoice() { calculators_.front().choice->setFocus(Qt::OtherFocusReason); }

QPointer<QWidget> MainWindow::focusInWindow() const {
    QWidget* focused = QApplication::focusWidget();
    return focused != nullptr && isAncestorOf(focused) ? focused : nullptr;
}

// Back to the control that had the keyboard, when it can take it again;
// otherwise to the start of the screen now shown.
void MainWindow::returnFocus(const QPointer<QWidget>& control) {
    if (control != nullptr && control->isVisibleTo(this) && control->isEnabled()) {
        control->setFocus(Qt::OtherFocusReason);
    } else if (CalculatorPanel* shown = shownCalculator()) {
        focusFirstTabStop(*shown);
    } else if (calculators_.front().choice->isVisibleTo(this)) {
        focusFirstChoice();
    }
}

}  // namespace kladomer
