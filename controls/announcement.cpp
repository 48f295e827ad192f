#include "controls/announcement.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace kladomer {

namespace {

// A notification, named by the message its line shows.
class AccessibleAnnouncement : public QAccessibleWidget {
public:
    explicit AccessibleAnnouncement(Announcement* announcement)
        : QAccessibleWidget(announcement, QAccessible::Notification) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            return static_cast<Announcement*>(widget())->line()->text();
        }
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* announcementInterface(const QString& className, QObject* object) {
    if (className == QLatin1String("kladomer::Announcement")) {
        return new AccessibleAnnouncement(static_cast<Announcement*>(object));
    }
    return nullptr;
}

// Installed for the whole application the first time an announcement exists.
void useAnnouncementRole() {
    static const bool installed = [] {
        QAccessible::installFactory(&announcementInterface);
        return true;
    }();
    (void)installed;
}

}  // namespace

Announcement::Announcement(QLabel* line) : QWidget(line), line_(line) {
    useAnnouncementRole();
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
