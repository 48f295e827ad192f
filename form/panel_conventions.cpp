#include "form/panel_conventions.h"

#include <QAbstractButton>
#include <QLineEdit>

#include "controls/edit.h"
#include "controls/label.h"

namespace kladomer {

void pressOnEnter(std::initializer_list<QLineEdit*> fields, QAbstractButton* button) {
    for (QLineEdit* field : fields) {
        QObject::connect(field, &QLineEdit::returnPressed, button, &QAbstractButton::click);
    }
}

void reportProblem(Label* messageLine, const QString& message, QWidget* named) {
    messageLine->assignText(message);
    named->setFocus(Qt::OtherFocusReason);
}

void reportBadEntry(Label* messageLine, const QString& message, Edit* field) {
    messageLine->assignText(message);
    field->clearText();
    field->setFocus(Qt::OtherFocusReason);
}

}  // namespace kladomer
