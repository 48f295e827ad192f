// Shared by the widget tests: the application object, the modal-dialog watchdog
// and a catcher for message boxes a test expects.
#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace kladomer::test {

struct SeenMessageBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;  // The buttons' texts, in the box's order.
    QString informativeText;
    QString defaultButton;  // The text of the button Enter presses.
};

// While alive, every message box that opens is recorded and answered with
// `answer` (its button is clicked). Any modal dialog opening while no catcher
// is alive fails the running test.
class MessageBoxCatcher {
public:
    explicit MessageBoxCatcher(QMessageBox::StandardButton answer = QMessageBox::Ok);
    ~MessageBoxCatcher();
    MessageBoxCatcher(const MessageBoxCatcher&) = delete;
    MessageBoxCatcher& operator=(const MessageBoxCatcher&) = delete;

    const QList<SeenMessageBox>& seen() const;
};

// While alive, every modal dialog other than a message box (a file dialog, a
// print preview) is handed to the handler, which answers and closes it.
class DialogHandler {
public:
    explicit DialogHandler(std::function<void(QWidget*)> handler);
    ~DialogHandler();
    DialogHandler(const DialogHandler&) = delete;
    DialogHandler& operator=(const DialogHandler&) = delete;
};

}  // namespace kladomer::test
