#include "estimate/estimate_text.h"

namespace kladomer {

namespace {

const QString kDetailIndent = QStringLiteral("    ");

QString dateLine(const QDate& date) { return QStringLiteral("Дата: ") + estimateDateText(date); }

QString figureLine(const EstimateFigure& figure) {
    return figure.name + QStringLiteral(": ") + valueWithUnit(figure);
}

QString joined(const QStringList& lines) {
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

}  // namespace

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

QString estimateText(const Estimate& estimate) {
    QStringList lines{estimate.calculator, dateLine(estimate.date), QString()};
    lines << estimateBodyLines(estimate) << QString() << kEstimateNote;
    return joined(lines);
}

QString jobText(const Job& job, const QDate& date) {
    QStringList lines{job.name};
    if (!job.address.isEmpty()) lines << job.address;
    lines << dateLine(date);
    for (qsizetype i = 0; i < job.items.size(); ++i) {
        lines << QString() << QString::number(i + 1) + QStringLiteral(". ") + job.items[i].title;
        lines << estimateBodyLines(job.items[i]);
    }
    lines << QString() << kEstimateNote;
    return joined(lines);
}

}  // namespace kladomer
