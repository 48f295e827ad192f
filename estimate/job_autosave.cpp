/*
 * Keeps the current job in one file between runs and guards it with a lock file beside it.
 * Restoring tries the lock first, then reads the file or renames a damaged one; saving needs the
 * lock and replaces the file's contents with the whole job as JSON. A failed rename blocks saving
 * for the rest of the object's life.
 */
#include "estimate/job_autosave.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#include "estimate/job_file.h"
#include "estimate/safe_file.h"

namespace kladomer {

namespace {

// A name beside the file that no other file has: the time, then a number.
QString asideName(const QString& fileName) {
    const QString stem = fileName + QStringLiteral(".damaged-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = stem;
    // Counting starts at 2, so a second damaged file within the same second gets "-2" after the
    // time.
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = stem + QLatin1Char('-') + QString::number(n);
    return name;
}

}  // namespace

JobAutosave::JobAutosave()
    : JobAutosave(QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                      .filePath(QStringLiteral("job.") + kJobFileExtension)) {}

JobAutosave::JobAutosave(QString fileName) : fileName_(std::move(fileName)) {}

// Defined here because the header only declares QLockFile, and unique_ptr needs the full type to
// delete it.
JobAutosave::~JobAutosave() = default;

bool JobAutosave::ownsKeptJob() {
    // The lock object stays even when the lock was not obtained, so later calls report that first
    // outcome and don't try again. Only a folder that can't be made leaves it unset for another
    // try.
    if (!lock_) {
        if (!QDir().mkpath(QFileInfo(fileName_).absolutePath())) return false;
        lock_ = std::make_unique<QLockFile>(fileName_ + QStringLiteral(".lock"));
        // Held for the program's whole run: never stale by age, only when the
        // process that took it is gone.
        lock_->setStaleLockTime(0);
        lock_->tryLock(0);
    }
    return lock_->isLocked();
}

JobAutosave::Restored JobAutosave::restore() {
    ownsKeptJob();
    if (!QFileInfo::exists(fileName_)) return {};
    auto read = readJobFromFile(fileName_);
    if (auto* job = std::get_if<Job>(&read)) return {std::move(*job), {}, {}};
    const QString reason = std::get<JobReadError>(read).reason;
    const QString aside = asideName(fileName_);
    if (!QFile::rename(fileName_, aside)) {
        keepOff_ = true;
        return {{}, fileName_, reason};
    }
    return {{}, aside, reason};
}

std::optional<QString> JobAutosave::save(const Job& job) {
    if (keepOff_) return QStringLiteral("Поврежденный файл сметы не удалось отложить в сторону.");
    if (!QDir().mkpath(QFileInfo(fileName_).absolutePath())) {
        return QStringLiteral("Не удалось создать папку ") +
               QDir::toNativeSeparators(QFileInfo(fileName_).absolutePath());
    }
    if (!ownsKeptJob()) {
        return QStringLiteral(
            "Кладомер открыт еще в одном окне, и смету для следующего запуска "
            "хранит то окно.");
    }
    return writeWholeFile(fileName_, jobToJson(job));
}

}  // namespace kladomer
