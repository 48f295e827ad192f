// Estimates as a table a spreadsheet takes: one row a figure, with the item it
// belongs to, its section, name, value and unit. The CSV file and the HTML
// table put on the clipboard are both made of these rows.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "estimate/estimate_job.h"

namespace kladomer {

struct FigureRow {
    QString item;
    QString section;
    QString name;
    QString value;
    QString unit;
    // The shopping list's price per unit and cost, in rubles with a comma.
    QString price = {};
    QString cost = {};
};

// The rows of one estimate under the item's name, and of a whole job, item
// by item ("1. Кирпичная кладка") with what each buys, then the shopping
// list with its prices and the total.
QList<FigureRow> estimateRows(const Estimate& estimate, const QString& item);
QList<FigureRow> jobRows(const Job& job);
// The items' rows alone, each with how it is bought (its waste, strip length
// and way), as the CSV and the workbook have them.
QList<FigureRow> jobItemRows(const Job& job);

// The job as CSV in the form Russian spreadsheets open directly: UTF-8 with a
// byte order mark, ";" between fields, a decimal comma in numbers, a header
// row, CRLF line ends, and fields quoted where they must be. Its columns:
// item, section, name, value, unit, price, cost. The job's name, address and
// the date come first; each item carries how it is bought: its waste, its
// strip length and its way where it has them.
QByteArray jobCsv(const Job& job, const QDate& date);

// An HTML table of the rows, with the results in bold, under a heading; for
// the clipboard beside the plain text.
QString estimateHtml(const Estimate& estimate);
QString jobHtml(const Job& job, const QDate& date);

}  // namespace kladomer
