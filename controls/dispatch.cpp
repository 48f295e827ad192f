/*
 * Turns a FloatFault thrown by a handler into a critical message box, with the fault's own text
 * from what() and the advice that faultHint picks by its kind.
 */
#include "controls/dispatch.h"

#include <QApplication>

#include "controls/message_box.h"
#include "numbers/numbers.h"

namespace kladomer {

QString faultHint(FloatFault::Kind kind) {
    switch (kind) {
        case FloatFault::Kind::DivisionByZero:
            return QStringLiteral(
                "Расчет дошел до деления на ноль. Проверьте, не равен ли нулю какой-либо "
                "размер, а для фундамента — сочетание грунта и высоты подвала.");
        case FloatFault::Kind::InvalidOperation:
            return QStringLiteral(
                "Результат не определен. Проверьте, не равны ли нулю одновременно размеры "
                "и количество.");
        // Overflow takes the text after the switch, which also serves a value matching no case, so
        // every path returns a hint.
        case FloatFault::Kind::Overflow:
            break;
    }
    return QStringLiteral(
        "Число вышло за пределы расчета. Проверьте, не введено ли слишком большое значение.");
}

void dispatch(const Handler& handler) {
    // Calling an empty std::function would throw std::bad_function_call.
    if (!handler) return;
    try {
        // Only FloatFault is caught below; any other exception passes to the caller.
        handler();
    } catch (const FloatFault& fault) {
        showMessageBox(QMessageBox::Critical, QApplication::activeWindow(),
                       QString::fromUtf8(fault.what()), faultHint(fault.kind()));
    }
}

}  // namespace kladomer
