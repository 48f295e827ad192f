#include "controls/look.h"

#include <QPalette>
#include <QWidget>

#include "controls/edit.h"
#include "controls/label.h"
#include "controls/look_roles.h"

namespace kladomer {

namespace {

// Activation changes nothing drawn: the inactive colours are the active ones,
// so activating the window repaints nothing (and decodes no picture again).
void sameColoursWhenInactive(QWidget* window) {
    QPalette palette = window->palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto colourRole = static_cast<QPalette::ColorRole>(role);
        if (colourRole == QPalette::NoRole) continue;
        palette.setBrush(QPalette::Inactive, colourRole,
                         palette.brush(QPalette::Active, colourRole));
    }
    window->setPalette(palette);
}

void applyNamedRole(QWidget* widget) {
    // A role is a dynamic property; most widgets made in code have none.
    if (!widget->dynamicPropertyNames().contains("role")) return;
    const QVariant name = widget->property("role");
    if (!name.isValid()) return;
    const std::optional<Role> role = roleNamed(name.toString());
    Q_ASSERT_X(role, "applyLook", "a role the look table lacks");
    if (role) applyRole(widget, *role);
}

}  // namespace

void applyLook(QWidget* window) {
    applyNamedRole(window);
    // Parents come before their children here, so each inherits its parent's
    // final font and colours once.
    const QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (QWidget* widget : widgets) applyNamedRole(widget);
    if (window->isWindow()) sameColoursWhenInactive(window);

    for (LabeledEdit* edit : window->findChildren<LabeledEdit*>())
        applyRole(edit->editLabel(), Role::ResultCaption);
}

}  // namespace kladomer
