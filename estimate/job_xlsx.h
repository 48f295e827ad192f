// The job as an Excel workbook (.xlsx), which spreadsheets in any language
// read alike: figures are numbers with formats rather than texts with a
// decimal comma. Written with libxlsxwriter.
#pragma once

#include <QByteArray>
#include <QDate>
#include <optional>

#include "estimate/estimate_job.h"

namespace kladomer {

// Two sheets under the job's name, address and date: "Расчеты", each item's
// figures with how it is bought and what it buys, and "Закупка", the shopping
// list with its prices, each line's cost and "Итого". A cost is a formula of
// the quantity and the price, rounded to kopecks, so that a price changed in
// the spreadsheet counts; each formula carries its value as the list has it.
// None when the workbook could not be made.
std::optional<QByteArray> jobXlsx(const Job& job, const QDate& date);

// The Excel module's entry point (the program loads the module on the first
// export): the workbook's bytes into `bytes`; false when none could be made.
using JobXlsxEntry = bool (*)(const Job& job, const QDate& date, QByteArray& bytes);
inline constexpr char kJobXlsxEntryName[] = "kladomer_job_xlsx_v1";

}  // namespace kladomer
