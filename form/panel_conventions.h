// What every calculator panel does alike.
#pragma once

#include <QString>
#include <initializer_list>

class QAbstractButton;
class QLineEdit;
class QWidget;

namespace kladomer {

class Edit;
class Label;

// The message line's text when a figure on the way leaves the 32-bit range.
inline const QString kTooLargeMessage = QStringLiteral("Слишком большое значение! Повторите ввод!");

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
