/*
 * Turns estimates into plain text, either one alone or several as a numbered document. Both forms
 * take their inputs and results from estimateBodyLines() and add the title, date and closing note
 * around them.
 */
#include "form/estimate.h"

namespace kladomer {

namespace {

const QString kInputsHeading = QStringLiteral("Исходные данные:");
const QString kResultsHeading = QStringLiteral("Результаты:");
const QString kDetailIndent = QStringLiteral("    ");

QString dateLine(const QDate& date) { return QStringLiteral("Дата: ") + estimateDateText(date); }

}  // namespace

QStringList estimateBodyLines(const Estimate& estimate) {
    QStringList lines{kInputsHeading};
    for (const EstimateEntry& entry : estimate.inputs) {
        lines << entry.name + QStringLiteral(": ") + entry.value;
    }
    // Result lines alone are enough to bring the heading; with neither kind there is no results
    // section.
    if (!estimate.results.isEmpty() || !estimate.resultLines.isEmpty()) {
        lines << kResultsHeading;
        for (const EstimateEntry& entry : estimate.results) {
            lines << entry.name + QStringLiteral(": ") + entry.value;
            for (const QString& detail : entry.details) lines << kDetailIndent + detail;
        }
        lines << estimate.resultLines;
    }
    return lines;
}

QString fieldValue(const QString& text, const QString& unit) {
    if (text.isEmpty()) return QStringLiteral("не введено");
    // "250" with the unit "см" gives "250 см"; an empty unit leaves no trailing space.
    return unit.isEmpty() ? text : text + QLatin1Char(' ') + unit;
}

QString choiceValue(int index, const QString& text) {
    // The index decides, so any text passed with a negative index is ignored.
    return index < 0 ? QStringLiteral("не выбрано") : text;
}

QString estimateDateText(const QDate& date) { return date.toString(QStringLiteral("dd.MM.yyyy")); }

QString estimateText(const Estimate& estimate) {
    QStringList lines{estimate.calculator, dateLine(estimate.date), QString()};
    lines << estimateBodyLines(estimate) << QString() << kEstimateNote;
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString estimateListText(const QList<Estimate>& estimates, const QDate& date) {
    QStringList lines{kEstimateListTitle, dateLine(date)};
    // A blank line parts the entries, which are numbered from 1. Their own dates are not printed,
    // only the date given for the whole list.
    for (qsizetype i = 0; i < estimates.size(); ++i) {
        lines << QString()
              << QString::number(i + 1) + QStringLiteral(". ") + estimates[i].calculator;
        lines << estimateBodyLines(estimates[i]);
    }
    lines << QString() << kEstimateNote;
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

}  // namespace kladomer
