// What every calculator panel does alike.
#pragma once

#include <QString>
#include <initializer_list>

class QAbstractButton;
class QLineEdit;

namespace kladomer {

class Edit;
class Label;

// The message line's text when a figure on the way leaves the 32-bit range.
inline const QString kTooLargeMessage = QStringLiteral("Слишком большое значение! Повторите ввод!");

// Enter in any of the fields presses the button; a disabled button ignores it.
void pressOnEnter(std::initializer_list<QLineEdit*> fields, QAbstractButton* button);

// A field the user must fill again: the message goes into the message line,
// the field is cleared (its change handler runs) and takes the keyboard focus.
void reportBadField(Label& messageLine, const QString& message, Edit& field);

}  // namespace kladomer
