// The kept job written on a thread of its own, so that no change waits for
// the disk: the window hands over each new state of the job, and the writer
// writes the last one it was given, whole and atomically (JobAutosave);
// states handed over while it writes are skipped, the last wins. Destroying
// the keeper writes what is still pending first: no change is lost at exit.
#pragma once

#include <QObject>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "estimate/estimate_job.h"

namespace kladomer {

class JobAutosave;

class JobKeeper : public QObject {
    Q_OBJECT
public:
    // `autosave` must outlive the keeper; it is written from the keeper's
    // thread only once the first state has been handed over.
    explicit JobKeeper(JobAutosave& autosave, QObject* parent = nullptr);
    ~JobKeeper() override;
    JobKeeper(const JobKeeper&) = delete;
    JobKeeper& operator=(const JobKeeper&) = delete;

    // Hands over the job's new state; cheap, the job's data is shared.
    void keep(const Job& job);
    // Waits until every state handed over is written.
    void flush();

signals:
    // A write failed, and why; sent from the writer's thread.
    void failed(const QString& reason);

private:
    void write();

    JobAutosave& autosave_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Job> pending_;
    bool writing_ = false;
    bool stopping_ = false;
    // Started with the first state handed over, not at the program's start.
    std::thread writer_;
};

}  // namespace kladomer
