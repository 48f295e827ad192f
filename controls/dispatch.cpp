#include "controls/dispatch.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

#include "identity.h"
#include "numbers/numbers.h"

namespace kladomer {

void dispatch(const Handler& handler) {
    if (!handler) return;
    try {
        handler();
    } catch (const FloatFault& fault) {
        // The arithmetic environment goes back to its start-up state, as after a trap.
        setExtendedPrecision();
        QMessageBox box(QMessageBox::Critical, applicationTitle(), QString::fromUtf8(fault.what()),
                        QMessageBox::Ok, QApplication::activeWindow());
        // Qt's Russian translation leaves the button in Latin letters.
        box.button(QMessageBox::Ok)->setText(QStringLiteral("ОК"));
        box.exec();
    }
}

}  // namespace kladomer
