// What every calculator panel does alike.
#pragma once

#include <QString>
#include <cstdint>
#include <initializer_list>
#include <optional>

class QAbstractButton;
class QLineEdit;
class QWidget;

namespace kladomer {

class Edit;
class Label;

// The message line's text when a figure on the way leaves the 32-bit range.
inline const QString kTooLargeMessage = QStringLiteral("Слишком большое значение! Повторите ввод!");

// The whole number a field holds, read as the number layer reads typed text.
std::optional<std::int32_t> readWholeField(const QLineEdit* field);

// A whole number as a field or a message shows it.
QString wholeText(std::int64_t value);

// Enter in any of the fields presses the button; a disabled button ignores it.
void pressOnEnter(std::initializer_list<QLineEdit*> fields, QAbstractButton* button);

// A failed check: its message in the panel's message line and the keyboard
// focus on the control the message asks about. Focus alone changes nothing
// else, a read-only field stays read-only.
void reportProblem(Label* messageLine, const QString& message, QWidget* named);

// A failed check of a typed number: its message, the field emptied (which runs
// its change handler, as every clear does) and the focus on the field.
void reportBadEntry(Label* messageLine, const QString& message, Edit* field);

}  // namespace kladomer
