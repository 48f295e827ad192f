// A panel's message line: the one way every panel reports a bad entry or a
// missing choice, and clears what it said.
#pragma once

#include <QString>

class QWidget;

namespace kladomer {

class Edit;
class Label;

// The message line's text when a figure on the way leaves the 32-bit range.
inline const QString kTooLargeMessage = QStringLiteral("Слишком большое значение! Повторите ввод!");

class MessageLine {
public:
    // How the line shows that it has nothing to say: emptied, or hidden with
    // its last text kept (and shown again before its next message).
    enum class WhenSilent { Empty, Hidden };

    MessageLine(Label* line, WhenSilent whenSilent);

    // Nothing to say.
    void clear();
    // A message that names no control.
    void show(const QString& message);
    // A figure on the way left the 32-bit range.
    void showTooLarge() { show(kTooLargeMessage); }
    // A typed number that cannot be used: the message, the field emptied (which
    // runs its change handler, as every clear does) and the keyboard focus on
    // the field, so that the correction can be typed at once.
    void badField(const QString& message, Edit* field);
    // A missing or unusable choice: the message and the keyboard focus on the
    // control it asks about. Focus alone changes nothing else; a read-only
    // field stays read-only.
    void listProblem(const QString& message, QWidget* control);

private:
    Label* line_;
    WhenSilent whenSilent_;
};

}  // namespace kladomer
