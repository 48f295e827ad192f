/*
 * Builds the box on the stack and blocks in exec() until it is closed, so the caller resumes only
 * afterwards.
 */
#include "controls/message_box.h"

#include <QAbstractButton>

#include "identity.h"

namespace kladomer {

void showMessageBox(QMessageBox::Icon icon, QWidget* parent, const QString& text,
                    const QString& hint) {
    QMessageBox box(icon, applicationTitle(), text, QMessageBox::Ok, parent);
    box.setInformativeText(hint);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("ОК"));
    box.exec();
}

}  // namespace kladomer
