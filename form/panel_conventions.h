// What every calculator panel does alike with its fields and buttons.
#pragma once

#include <QString>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>

#include "controls/look_roles.h"

class QAbstractButton;
class QLineEdit;

namespace kladomer {

// The panel's Designer form, set up on it; a panel builds it first, so that
// its other members can be bound to the form's controls. The panel has its
// role's look before the form makes the controls, so they are made with its
// colours and font rather than changed to them (controls/look_roles.h).
template <class Form, class Panel>
std::unique_ptr<Form> setUpForm(Panel* panel) {
    applyRole(panel, Role::Panel);
    auto form = std::make_unique<Form>();
    form->setupUi(panel);
    return form;
}

// The whole number a field holds, read as the number layer reads typed text.
std::optional<std::int32_t> readWholeField(const QLineEdit* field);

// A whole number as a field or a message shows it.
QString wholeText(std::int64_t value);

// Enter in any of the fields presses the button; a disabled button ignores it.
void pressOnEnter(std::initializer_list<QLineEdit*> fields, QAbstractButton* button);

}  // namespace kladomer
