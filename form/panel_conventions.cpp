#include "form/panel_conventions.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace kladomer {

void pressOnEnter(std::initializer_list<QLineEdit*> fields, QAbstractButton* button) {
    for (QLineEdit* field : fields) {
        QObject::connect(field, &QLineEdit::returnPressed, button, &QAbstractButton::click);
    }
}

}  // namespace kladomer
