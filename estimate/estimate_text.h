// Estimates as plain text: one "name: value unit" line a figure, the details
// indented under their figure.
#pragma once

#include <QString>
#include <QStringList>

#include "estimate/estimate_job.h"

namespace kladomer {

// The inputs and results of an estimate, one line each, without its title,
// date and note.
QStringList estimateBodyLines(const Estimate& estimate);

// The results of an estimate in one line, as a screen reader tells them:
// "Результаты: Объем: 0.224 куб. м; Штук в 1 куб. м: 44.444 шт". Empty when
// it has none.
QString resultsSentence(const Estimate& estimate);

// An item's "К закупке" lines (heading first), none when it buys nothing.
QStringList purchaseBodyLines(const Job& job, qsizetype index);
// The job's shopping list with prices and "Итого", none when it buys nothing.
QStringList shoppingListLines(const Job& job);

// One estimate as a document: its calculator, the date, the body and the note.
QString estimateText(const Estimate& estimate);
// A job as one document: its name, the address line when given, the date, the
// numbered items and the note.
QString jobText(const Job& job, const QDate& date);

}  // namespace kladomer
