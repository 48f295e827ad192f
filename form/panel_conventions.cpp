#include "form/panel_conventions.h"

#include <QAbstractButton>
#include <QLineEdit>

#include "controls/edit.h"
#include "controls/label.h"
#include "numbers/numbers.h"

namespace kladomer {

std::optional<std::int32_t> readWholeField(const QLineEdit* field) {
    return readWhole(field->text().toStdString());
}

QString wholeText(std::int64_t value) { return QString::fromStdString(wholeToText(value)); }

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
