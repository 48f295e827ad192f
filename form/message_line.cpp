/*
 * Reports a panel's problems in one label and moves the keyboard focus to the control concerned;
 * the mode given at construction decides whether silence empties or hides the label.
 */
#include "form/message_line.h"

#include "controls/edit.h"
#include "controls/label.h"

namespace kladomer {

MessageLine::MessageLine(Label* line, WhenSilent whenSilent)
    : line_(line), whenSilent_(whenSilent) {}

void MessageLine::clear() {
    if (whenSilent_ == WhenSilent::Hidden) {
        line_->hide();
    } else {
        line_->assignText(QString());
    }
}

void MessageLine::show(const QString& message) {
    // In Hidden mode clear() may have left the label invisible.
    if (whenSilent_ == WhenSilent::Hidden) line_->show();
    line_->assignText(message);
}

void MessageLine::badField(const QString& message, Edit* field) {
    show(message);
    field->clearText();
    field->setFocus(Qt::OtherFocusReason);
}

void MessageLine::listProblem(const QString& message, QWidget* control) {
    show(message);
    control->setFocus(Qt::OtherFocusReason);
}

}  // namespace kladomer
