// The job file: a small, versioned JSON document (its format is described in
// estimate/JOB_FORMAT.md). Figures are kept as the exact texts the panels
// showed, never as numbers, so that a job reads back word for word.
#pragma once

#include <QByteArray>
#include <QString>
#include <variant>

#include "estimate/estimate_job.h"

namespace kladomer {

// The extension of job files and their MIME type.
inline const QString kJobFileExtension = QStringLiteral("kladomer");
inline const QString kJobMimeType = QStringLiteral("application/x-kladomer-job");
// 2 added the purchase: waste, strip length, bag size and prices. 3 added each
// item's quantities and way of buying, and keys prices by what is bought
// rather than by its name. A file of version 1 reads as a job without the
// purchase; files of 1 and 2 take their quantities from their figures and
// their prices over to the new keys.
inline constexpr int kJobFormatVersion = 4;

QByteArray jobToJson(const Job& job);

// Why a file is not a job this program can open, in words for the user.
struct JobReadError {
    QString reason;
};

// The job a file holds, or why it cannot be read: not JSON, not a job of this
// program, written by a newer version, or with a part missing or of the wrong
// kind. Nothing of a file that fails is taken.
std::variant<Job, JobReadError> jobFromJson(const QByteArray& bytes);

// The largest job file read. A job of 1,000 items, far more than a house
// needs, takes about 1.2 MB; this lets in some 6,000 of the largest items.
inline constexpr qint64 kJobFileSizeLimit = 8 * 1024 * 1024;

// The job a file holds, or why it cannot be read: besides jobFromJson's
// reasons, anything but a regular file of at most kJobFileSizeLimit bytes is
// refused before it is read.
std::variant<Job, JobReadError> readJobFromFile(const QString& fileName);

}  // namespace kladomer
