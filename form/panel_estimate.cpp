/*
 * Turns what a panel's controls show at the moment of the call into parts of an estimate. Amounts
 * to buy are appended to the estimate itself, while the other figures are returned for the caller
 * to place.
 */
#include "form/panel_estimate.h"

#include <QLineEdit>
#include <algorithm>

#include "controls/combo_box.h"
#include "controls/memo.h"

namespace kladomer {

Estimate newEstimate(const QString& calculator) {
    return Estimate{.calculator = calculator, .title = calculator, .date = QDate::currentDate()};
}

void addQuantity(Estimate& estimate, Need need, const QLineEdit& field, const QString& grade) {
    // Without a positive number in the field the estimate stays unchanged, and the caller is not
    // told.
    if (const std::optional<Decimal> amount = readPositiveDecimal(field.text())) {
        estimate.quantities.append({need, *amount, grade});
    }
}

EstimateFigure choiceEntry(const QString& name, const ComboBox& list) {
    const int index = list.itemIndex();
    return choiceFigure(name, index, list.itemText(index));
}

EstimateFigure fieldEntry(const QString& name, const QLineEdit& field, const QString& unit) {
    return fieldFigure(name, field.text(), unit);
}

EstimateFigure memoEntry(const QString& name, const Memo& memo, int count) {
    QStringList lines;
    const int last = count < 0 ? memo.lineCount() - 1 : std::min(count, memo.lineCount() - 1);
    // Line 0 is the heading.
    for (int index = 1; index <= last; ++index) {
        // A blank line is left out but still uses up one of the count.
        if (!memo.line(index).isEmpty()) lines << memo.line(index);
    }
    return {name, lines.isEmpty() ? QStringLiteral("нет") : lines.join(QStringLiteral("; "))};
}

}  // namespace kladomer
