/*
 * Builds plain text from estimates and jobs as lists of lines, which are joined only at the very
 * end. The body of an item, its purchases and the shopping list each come as a list of their own,
 * and an empty list means there is nothing to show, heading included, so jobText can tell whether
 * to leave a blank line before the shopping list. An empty string in a list becomes a blank line
 * in the text.
 */
#include "estimate/estimate_text.h"

#include "estimate/purchase.h"
#include "estimate/rebar.h"

namespace kladomer {

namespace {

const QString kDetailIndent = QStringLiteral("    ");

QString figureLine(const EstimateFigure& figure) {
    return figure.name + QStringLiteral(": ") + valueWithUnit(figure);
}

// The last line gets its line end too, which the join alone would not give it.
QString joined(const QStringList& lines) {
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

}  // namespace

// The inputs heading is written even when there are no inputs; the results heading appears only
// when there is a figure or a line to put under it.
QStringList estimateBodyLines(const Estimate& estimate) {
    QStringList lines{kInputsHeading + QLatin1Char(':')};
    for (const EstimateFigure& figure : estimate.inputs) lines << figureLine(figure);
    if (!estimate.results.isEmpty() || !estimate.resultLines.isEmpty()) {
        lines << kResultsHeading + QLatin1Char(':');
        for (const EstimateFigure& figure : estimate.results) {
            lines << figureLine(figure);
            for (const QString& detail : figure.details) lines << kDetailIndent + detail;
        }
        lines << estimate.resultLines;
    }
    return lines;
}

QString resultsSentence(const Estimate& estimate) {
    QStringList parts;
    // Details are left out here, so the sentence has one part per figure and one per result line,
    // split by "; ".
    for (const EstimateFigure& figure : estimate.results) parts << figureLine(figure);
    parts << estimate.resultLines;
    if (parts.isEmpty()) return QString();
    return kResultsHeading + QStringLiteral(": ") + parts.join(QStringLiteral("; "));
}

QString estimateText(const Estimate& estimate) {
    QStringList lines{estimate.calculator, estimateDateLine(estimate.date), QString()};
    lines << estimateBodyLines(estimate) << QString() << kEstimateNote;
    return joined(lines);
}

namespace {

// Millimetres as metres with a decimal comma and no trailing zeros: "151,2".
QString metresText(std::int64_t millimetres) {
    // The number is read as thousandths, which turns millimetres into metres without floating
    // point: 151200 with three decimals is 151.2, then "151,2".
    return plainDecimalText({millimetres, 3}).replace(QLatin1Char('.'), QLatin1Char(','));
}

// A strip's rebar in metres and in stock bars, and its stirrups, under what it buys.
QStringList stripDetailLines(const Estimate& item) {
    const std::optional<StripReinforcement> strip = stripFigures(item);
    // An item for which stripFigures has no result adds no lines, so the caller can ask for every
    // item.
    if (!strip) return {};
    const StripScheme& scheme = item.scheme;
    const QString stock =
        QStringLiteral(" м, прутков по ") + metresText(scheme.stockBarMm) + QStringLiteral(" м: ");
    return {QStringLiteral("    Продольная арматура ") + rebarGrade(scheme.barDiameterMm) +
                QStringLiteral(": ") + metresText(strip->longitudinalMm) + stock +
                QString::number(strip->stockBars),
            QStringLiteral("    Хомуты ") + rebarGrade(scheme.stirrupDiameterMm) +
                QStringLiteral(": ") + QString::number(strip->stirrups) +
                QStringLiteral(" шт по ") + metresText(strip->stirrupMm) +
                QStringLiteral(" м, всего ") + metresText(strip->stirrupsMm) + stock +
                QString::number(strip->stirrupStockBars)};
}

}  // namespace

// The index must be that of an item in the job, as it is used without a check.
QStringList purchaseBodyLines(const Job& job, qsizetype index) {
    const Estimate& item = job.items[index];
    QStringList lines;
    for (const PurchaseLine& line : purchaseLines(job, index)) {
        lines << line.material + QStringLiteral(": ") + decimalText(line.quantity) +
                     QLatin1Char(' ') + line.countedUnit();
    }
    lines << stripDetailLines(item);
    // Tested before the heading is added, so an item with neither purchases nor strip details
    // gives an empty list and not a lone heading.
    if (lines.isEmpty()) return lines;
    // The waste is named only when it is above zero: 5 gives "(с запасом 5 %):" after the heading,
    // 0 gives just the heading and a colon.
    const QString heading = item.waste > 0
                                ? kPurchaseHeading + QStringLiteral(" (с запасом ") +
                                      QString::number(item.waste) + QStringLiteral(" %):")
                                : kPurchaseHeading + QLatin1Char(':');
    lines.prepend(heading);
    return lines;
}

QStringList shoppingListLines(const Job& job) {
    const ShoppingList list = shoppingList(job);
    if (list.lines.isEmpty()) return {};
    QStringList lines{kShoppingHeading + QLatin1Char(':')};
    for (const ShoppingLine& line : list.lines) {
        QString text = line.line.material + QStringLiteral(": ") + decimalText(line.line.quantity) +
                       QLatin1Char(' ') + line.line.countedUnit();
        // A line without a price ends after its quantity and unit. With a price but no cost, words
        // about the sum being too large stand where the cost would be.
        if (line.priceKopecks) {
            text += QStringLiteral(" × ") + moneyText(*line.priceKopecks) +
                    QStringLiteral(" руб. = ") +
                    (line.costKopecks ? moneyText(*line.costKopecks) + QStringLiteral(" руб.")
                                      : QStringLiteral("слишком большая сумма"));
        }
        lines << text;
    }
    // On overflow the total's figure is not shown at all.
    lines << (list.overflow ? QStringLiteral("Итого: слишком большая сумма")
                            : QStringLiteral("Итого: ") + moneyText(list.totalKopecks) +
                                  QStringLiteral(" руб."));
    return lines;
}

QString jobText(const Job& job, const QDate& date) {
    QStringList lines{job.name};
    if (!job.address.isEmpty()) lines << job.address;
    lines << estimateDateLine(date);
    for (qsizetype i = 0; i < job.items.size(); ++i) {
        // The empty string puts a blank line before each item, the first one included.
        lines << QString() << QString::number(i + 1) + QStringLiteral(". ") + job.items[i].title;
        lines << estimateBodyLines(job.items[i]) << purchaseBodyLines(job, i);
    }
    const QStringList shopping = shoppingListLines(job);
    if (!shopping.isEmpty()) lines << QString() << shopping;
    lines << QString() << kEstimateNote;
    return joined(lines);
}

}  // namespace kladomer
