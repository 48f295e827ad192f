#include "controls/announcement.h"

#include <QAccessible>

#include "controls/accessible_roles.h"

namespace kladomer {

Announcement::Announcement(QLabel* line) : QWidget(line), line_(line) {
    useOwnAccessibleRoles();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(0, 0);
    hide();
}

void Announcement::announceLater() {
    if (pending_) return;
    pending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            pending_ = false;
            announce();
        },
        Qt::QueuedConnection);
}

// Screen readers keep the names they have read; the name changes with the
// line's text, so they are told before the notification shows. Showing again,
// after a hide, makes a changed message a new notification.
void Announcement::announce() {
    if (line_->text().isEmpty() || !line_->isVisible()) return;
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    hide();
    show();
}

void Announcement::withdraw() { hide(); }

}  // namespace kladomer
