// The Excel module's one exported function, loaded by the program on the
// first export of a workbook.
#include <QtGlobal>
#include <utility>

#include "estimate/job_xlsx.h"

extern "C" Q_DECL_EXPORT bool kladomer_job_xlsx_v1(const kladomer::Job& job, const QDate& date,
                                                   QByteArray& bytes) {
    std::optional<QByteArray> book = kladomer::jobXlsx(job, date);
    if (!book) return false;
    bytes = std::move(*book);
    return true;
}
