// Shared by the widget tests: the application object, the modal-dialog watchdog
// and a catcher for message boxes a test expects.
#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

namespace kladomer::test {

struct SeenMessageBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;  // The buttons' texts, in the box's order.
};

// While alive, every message box that opens is recorded and closed with OK.
// Any modal dialog opening while no catcher is alive fails the running test.
class MessageBoxCatcher {
public:
    MessageBoxCatcher();
    ~MessageBoxCatcher();
    MessageBoxCatcher(const MessageBoxCatcher&) = delete;
    MessageBoxCatcher& operator=(const MessageBoxCatcher&) = delete;

    const QList<SeenMessageBox>& seen() const;
};

}  // namespace kladomer::test
