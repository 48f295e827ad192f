/*
 * Adds a factory to Qt's accessibility that picks a role by class name; objects of other classes
 * get null and are left to Qt's other factories.
 */
#include "controls/accessible_roles.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace kladomer {
namespace {

QAccessibleInterface* ownInterface(const QString& className, QObject* object) {
    if (className == QLatin1String("kladomer::Panel")) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
    }
    if (className == QLatin1String("kladomer::Picture")) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    }
    return nullptr;
}

}  // namespace

void useOwnAccessibleRoles() {
    // A static local is initialised once, so repeated calls add no second factory.
    static const bool installed = [] {
        QAccessible::installFactory(&ownInterface);
        return true;
    }();
    (void)installed;
}

}  // namespace kladomer
