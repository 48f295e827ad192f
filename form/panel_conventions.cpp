/*
 * Carries text and whole numbers between Qt widgets and the number layer's std::string functions,
 * as UTF-8 both ways.
 */
#include "form/panel_conventions.h"

#include <QAbstractButton>
#include <QLineEdit>

#include "numbers/numbers.h"

namespace kladomer {

std::optional<std::int32_t> readWholeField(const QLineEdit* field) {
    return readWhole(field->text().toStdString());
}

QString wholeText(std::int64_t value) { return QString::fromStdString(wholeToText(value)); }

void pressOnEnter(std::initializer_list<QLineEdit*> fields, QAbstractButton* button) {
    for (QLineEdit* field : fields) {
        // Qt drops the connection once either the field or the button is destroyed.
        QObject::connect(field, &QLineEdit::returnPressed, button, &QAbstractButton::click);
    }
}

}  // namespace kladomer
