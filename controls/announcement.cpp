#include "controls/announcement.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <utility>

namespace kladomer {

namespace {

// A notification, named by what it tells.
class AccessibleAnnouncement : public QAccessibleWidget {
public:
    explicit AccessibleAnnouncement(Announcement* announcement)
        : QAccessibleWidget(announcement, QAccessible::Notification) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            return static_cast<Announcement*>(widget())->words();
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

Announcement::Announcement(QWidget* owner, std::function<QString()> words)
    : QWidget(owner), words_(std::move(words)) {
    useAnnouncementRole();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(0, 0);
    hide();
    owner->installEventFilter(this);
}

// What was told goes with its owner: shown again with it, it would be told
// again without anything new.
bool Announcement::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::Hide) withdraw();
    return QWidget::eventFilter(watched, event);
}

Announcement::Announcement(QLabel* line) : Announcement(line, [line] { return line->text(); }) {}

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
// words, so they are told before the notification shows. Showing again,
// after a hide, makes a changed message a new notification.
void Announcement::announce() {
    if (words().isEmpty() || !parentWidget()->isVisible()) return;
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    hide();
    show();
}

void Announcement::withdraw() { hide(); }

}  // namespace kladomer
