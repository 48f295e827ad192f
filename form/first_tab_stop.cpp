#include "form/first_tab_stop.h"

#include <QWidget>

namespace kladomer {

namespace {

bool takesTabFocus(const QWidget& control, const QWidget& scope) {
    return (control.focusPolicy() & Qt::TabFocus) && control.isEnabled() &&
           control.isVisibleTo(&scope);
}

}  // namespace

// The focus chain is a ring through the whole window, in tab order; the
// scope's controls are those of its part that lie inside it.
QWidget* firstTabStop(const QWidget& scope) {
    for (QWidget* control = scope.nextInFocusChain(); control != &scope;
         control = control->nextInFocusChain()) {
        if (scope.isAncestorOf(control) && takesTabFocus(*control, scope)) return control;
    }
    return nullptr;
}

}  // namespace kladomer
