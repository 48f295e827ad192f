/*
 * Turns form entries into figures and figures into lines of text, putting fixed words in place of
 * a field left empty or a choice not made.
 */
#include "estimate/estimate.h"

namespace kladomer {

EstimateFigure fieldFigure(const QString& name, const QString& text, const QString& unit) {
    // No unit is set here, so valueWithUnit shows the words alone.
    if (text.isEmpty()) return {name, QStringLiteral("не введено")};
    return {name, text, unit};
}

EstimateFigure choiceFigure(const QString& name, int index, const QString& text) {
    return {name, index < 0 ? QStringLiteral("не выбрано") : text};
}

QString valueWithUnit(const EstimateFigure& figure) {
    return figure.unit.isEmpty() ? figure.value : figure.value + QLatin1Char(' ') + figure.unit;
}

QString estimateDateLine(const QDate& date) {
    return QStringLiteral("Дата: ") + date.toString(QStringLiteral("dd.MM.yyyy"));
}

}  // namespace kladomer
