// The job kept between runs: written whole to the user's data folder on every
// change and read back at the next start. A file that cannot be read is moved
// aside under a name of its own, kept and never deleted, and the job starts
// empty. One process writes it: the first to restore or save it takes a lock
// file beside it for as long as it lives, and any other is told so instead of
// writing behind its back.
#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "estimate/estimate_job.h"

class QLockFile;

namespace kladomer {

class JobAutosave {
public:
    // The file in the program's data folder (QStandardPaths::AppDataLocation).
    JobAutosave();
    explicit JobAutosave(QString fileName);
    ~JobAutosave();
    JobAutosave(const JobAutosave&) = delete;
    JobAutosave& operator=(const JobAutosave&) = delete;

    const QString& fileName() const { return fileName_; }

    struct Restored {
        Job job;
        // Where a damaged file was moved; empty when none was.
        QString setAside;
        // Why it could not be read.
        QString reason;
    };
    // The job last saved; an empty one when there is none yet. A damaged file
    // that cannot be moved aside is never written over: saving stops.
    Restored restore();

    // Nothing when it was written whole; otherwise why not.
    std::optional<QString> save(const Job& job);

private:
    // Whether this object holds the kept job's lock; it is tried once.
    bool ownsKeptJob();

    QString fileName_;
    std::unique_ptr<QLockFile> lock_;
    bool keepOff_ = false;
};

}  // namespace kladomer
