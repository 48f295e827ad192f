#include "controls/accessible_roles.h"

#include <QAccessibleWidget>

#include "controls/announcement.h"

namespace kladomer {
namespace {

// Named by the message its line shows.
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

QAccessibleInterface* ownInterface(const QString& className, QObject* object) {
    if (className == QLatin1String("kladomer::Panel")) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
    }
    if (className == QLatin1String("kladomer::Picture")) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    }
    if (className == QLatin1String("kladomer::Announcement")) {
        return new AccessibleAnnouncement(static_cast<Announcement*>(object));
    }
    return nullptr;
}

}  // namespace

void useOwnAccessibleRoles() {
    static const bool installed = [] {
        QAccessible::installFactory(&ownInterface);
        return true;
    }();
    (void)installed;
}

}  // namespace kladomer
