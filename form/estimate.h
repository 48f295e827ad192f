// An estimate: what one calculator was given and what it worked out, as the
// panel shows it, ready to leave the window as text, paper or PDF.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace kladomer {

// One choice, size or figure: its name and its value with the unit. Details
// are lines the panel shows under the figure (the lot lines), word for word.
struct EstimateEntry {
    QString name;
    QString value;
    QStringList details = {};
};

struct Estimate {
    QString calculator;
    QList<EstimateEntry> inputs;
    // Empty until the panel shows a result.
    QList<EstimateEntry> results;
    // Lines shown with the results as they stand (the composition line).
    QStringList resultLines;
    QDate date;
};

// The value of a typed field with its unit; an empty field reads "не введено".
QString fieldValue(const QString& text, const QString& unit);
// The chosen item of a list; no choice reads "не выбрано".
QString choiceValue(int index, const QString& text);

// The heading of a list of estimates gathered for one job.
inline const QString kEstimateListTitle = QStringLiteral("Смета");
// Closes every estimate: the figures come from a simplified scheme.
inline const QString kEstimateNote =
    QStringLiteral("Все расчеты выполнены по упрощенной схеме и носят справочный характер.");

// The date as the estimate shows it: 16.12.2026.
QString estimateDateText(const QDate& date);

// The inputs and results of an estimate, one line each, without its name,
// date and note.
QStringList estimateBodyLines(const Estimate& estimate);

// Plain text of one estimate, and of a list of them as one document.
QString estimateText(const Estimate& estimate);
QString estimateListText(const QList<Estimate>& estimates, const QDate& date);

}  // namespace kladomer
